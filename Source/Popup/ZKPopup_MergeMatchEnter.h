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

class ZKPopupArgs_MergeMatchEnter final : public ZKPopupArgs
{
public:
    ZKPopupArgs_MergeMatchEnter() : ZKPopupArgs(ZKPopupType::MergeMatchEnter) {}

    // True: the backdrop stays on close and goes on play; the opener leaves it
    // false, so the backdrop covers the scene change after Play.
    bool BackgroundOnClose = false;
};

// Between the Merge Match tab and a play: the season's play time left and the
// keys owned; Play confirms (the caller starts the play), and without a key
// it opens the ticket refill instead. It spends nothing itself.
class ZKPopup_MergeMatchEnter final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_MergeMatchEnter";
    static constexpr uint32_t TimeTextId = 688130;
    static constexpr uint32_t TitleTextId = 901812;
    static constexpr uint32_t PlayTextId = 901813;
    static constexpr uint32_t KeysTextId = 901816;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    // Play runs `play` after the popup has hidden, the close button `closed`.
    static bool Open(std::function<void()> play, std::function<void()> closed);
    // The ticket refill Play opens without a key; none: nothing opens.
    static inline std::function<void(std::function<void()> closed)> OpenTicketBuy;

    engine::Handle<engine::ui::Label> m_TimeLabel;
    engine::Handle<engine::Object> m_BGPanel;
    engine::Handle<engine::ui::Label> m_lbKey;
    engine::Handle<engine::Object> m_EnterBtn;

    void UpdateUIState();
    void RefreshTimeLabel();
    void OnClickPlay();
    void OnClick_Close();
    bool IsEnterEnabled() const { return m_enterEnabled; }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override { return true; }
    void Update() override;

private:
    std::shared_ptr<ZKPopupArgs_MergeMatchEnter> m_record;
    float m_refreshLeft = 0;
    bool m_enterEnabled = false;
    bool m_goodsPushed = false;
};
