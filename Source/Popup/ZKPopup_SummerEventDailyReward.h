#pragma once

#include "ZKPopupRepeat.h"
#include "ZKPopupObject.h"
#include "ZKRequestRecord.h"
#include "ZKRequestShared.h"
#include "ZKRewardLogic.h"
#include "ZKUISummerEventDailyRewardItemObject.h"

#include "engine/Handle.h"

#include <memory>
#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
}
} // namespace engine

class ZKPopup_SummerEventDailyRewardArgs : public ZKPopupArgs
{
public:
    // SummerEventDailyReward or HalloweenDailyReward.
    explicit ZKPopup_SummerEventDailyRewardArgs(ZKPopupType type) : ZKPopupArgs(type) {}
    int32_t TodayIndex = 0;
    bool CanReceive = false;
};

// The seasonal event's login calendar, beside the daily one: a tile a day,
// the time the event has left, and today's reward taken once. It has no
// doubled reward: both of its take buttons take the plain one. One class
// serves the summer and the Halloween calendar, each under its own template.
class ZKPopup_SummerEventDailyReward final : public ZKPopupObject
{
public:
    static constexpr const char* SummerTemplatePath = "Prefab/UI/Popup/UIPopup_SummerEventDailyReward";
    static constexpr const char* HalloweenTemplatePath = "Prefab/UI/Popup/UIPopup_HalloweenDailyReward";
    static constexpr size_t TileCount = 14;
    static constexpr float RefreshSeconds = 0.2f;
    static constexpr uint32_t TimeText = 688130;
    static void RegisterTemplates(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t SummerTitle = 901440;
        static constexpr uint32_t HalloweenTitle = 901441;
        static constexpr uint32_t Take = 901442;
        static constexpr uint32_t TakeToo = 901443;
        static constexpr uint32_t Close = 901433;
    };

    void OnClickNormalRewardBtn() { ReceiveReward(); }
    void OnClickAdsRewardBtn() { ReceiveReward(); }
    void OnClickRewardItem(ZKUISummerEventDailyRewardItemObject& tile);
    void OnClickClose() { Close(); }

    // 1 the summer calendar, 2 the Halloween one.
    int32_t _periodType = 1;
    engine::Handle<engine::ui::Label> m_TimeLabel;
    engine::Handle<engine::Object> m_CloseButton;
    engine::Handle<engine::Object> m_ConfirmButton;
    std::vector<engine::Handle<ZKUISummerEventDailyRewardItemObject>> m_DailyRewardItemObjectList;

protected:
    bool CanShow(const ZKPopupArgs& args) override
    {
        return dynamic_cast<const ZKPopup_SummerEventDailyRewardArgs*>(&args) != nullptr;
    }
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override { m_args = nullptr; }
    bool OnInitialize() override { return true; }
    bool TryClose() override;
    void Update() override;

private:
    void RefreshEventTime();
    void FillTiles();
    void ReceiveReward();
    void OnRewardResult(const ZKRequestRecordPtr& answer);

    ZKPopup_SummerEventDailyRewardArgs* m_args = nullptr;
    std::shared_ptr<std::vector<ZKRewardEntry>> m_entries;
    bool m_asked = false;
    ZKPopupRepeat m_refresh{RefreshSeconds};
};
