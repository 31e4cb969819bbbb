#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
} // namespace ui
} // namespace engine

// The modes that cost tickets, and the PvP which has none to refill.
enum class ZKPlayContentsKind : int32_t
{
    Puzzle = 0,
    Tripeaks = 1,
    MergeMatch = 2,
    Pvp = 3,
};

class ZKPopupArgs_PuzzleTicketBuy final : public ZKPopupArgs
{
public:
    ZKPopupArgs_PuzzleTicketBuy() : ZKPopupArgs(ZKPopupType::PuzzleTicketBuy) {}
    ZKPlayContentsKind ContentsKind = ZKPlayContentsKind::Puzzle;
};

// A mode's tickets ran out: one refill for a rewarded advert (or an owned
// ad-skip ticket). After the advert the mode's refill request is sent, the
// tickets gained are shown and the popup closes.
class ZKPopup_TicketRefill final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PuzzleTicketBuy";
    static constexpr uint32_t TitleTextId = 901820;
    static constexpr uint32_t RefillTextId = 901821;
    static constexpr uint32_t AdsSkipTextId = 901822;
    static constexpr uint32_t WatchTextId = 901823;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    // `closed` runs whichever way the popup ends; false when it did not show.
    static bool Open(ZKPlayContentsKind kind, std::function<void()> closed);
    // The tickets one refill gives to a mode; 0 for PvP, which has none.
    static int32_t RefillCount(ZKPlayContentsKind kind);

    engine::Handle<engine::ui::Label> m_AdsRewardCountLabel;
    engine::Handle<engine::Object> m_AdsSkipGroup;
    engine::Handle<engine::ui::Label> m_AdsSkipLabel;

    void UpdateAdsSkip();
    void OnClickStaminaAdsBtn();
    void OnClickClose() { Close(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override { m_record.reset(); }
    bool OnInitialize() override { return true; }

private:
    void OnAdResult(ZKPlayContentsKind kind, bool rewarded);
    void OnRefillResponse(bool ok, int32_t tickets);

    std::shared_ptr<ZKPopupArgs_PuzzleTicketBuy> m_record;
};
