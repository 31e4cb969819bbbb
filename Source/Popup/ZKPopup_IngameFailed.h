#pragma once

#include "ZKMissionTarget.h"
#include "ZKPopupObject.h"
#include "ZKStageEnums.h"

#include "engine/Handle.h"

#include <vector>

#include <cstdint>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKUIMissionIconGroup;
class ZKUISound;

class ZKPopup_IngameFailedArgs final : public ZKPopupArgs
{
public:
    ZKPopup_IngameFailedArgs() : ZKPopupArgs(ZKPopupType::IngameFailed) {}

    int32_t ContinueTicketCount = 0;
    // The turns a continue adds, the play's revival bonus included.
    int32_t RevivalMoveTurn = 0;
    int32_t RevivalCost = 0;
    bool IsInfinite = false;
    ZKStageType StageType = ZKStageType::Normal;
    // The play's missions as they stand.
    std::vector<ZKMissionTarget> MissionTargets;
};

// A lost main stage: the extra turns a continue gives and its price, one
// ticket while the player holds any, else gold. Continue confirms, giving up
// closes; the play's result step sends the revival or the fail. The back key
// leaves it open.
class ZKPopup_IngameFailed final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_IngameFailed";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 900330;
        static constexpr uint32_t Continue = 900331;
        static constexpr uint32_t GiveUp = 900332;
        static constexpr uint32_t Offer = 900333;
    };

    void OnClickContinue();
    void OnClickGiveUp() { Close(); }
    bool IsTicketPriceShown() const;
    bool IsGoldPriceShown() const;

    engine::Handle<engine::ui::Sprite> m_BGSprite;
    engine::Handle<engine::ui::Label> m_RevivalMoveTurnCountLabel;
    engine::Handle<engine::ui::Label> m_RevivalCostLabel;
    engine::Handle<engine::Object> m_RevivalGoods_Gold;
    engine::Handle<engine::Object> m_RevivalGoods_ContinueTicket;
    engine::Handle<engine::ui::Label> m_RevivalGoodsContinueTicketCostLabel;
    engine::Handle<ZKUIMissionIconGroup> m_MissionIconGroup;
    engine::Handle<ZKUISound> m_FailedSound;
    // The lost play's message sound.
    static constexpr uint32_t FailedSoundID = 23299;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool TryClose() override { return true; }
    void OnHide() override;
};
