#pragma once

#include "ZKPopupObject.h"
#include "ZKRequestRecord.h"
#include "ZKRequestShared.h"
#include "ZKRewardLogic.h"
#include "ZKUIDailyRewardItemObject.h"

#include "engine/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class TemplateLibrary;
}

class ZKPopup_DailyRewardArgs : public ZKPopupArgs
{
public:
    ZKPopup_DailyRewardArgs() : ZKPopupArgs(ZKPopupType::DailyReward) {}
    int32_t TodayIndex = 0;
    bool CanReceive = false;
};

// What the login calendars share once a day's reward was asked for.
namespace ZKCalendarReward
{
// The goods displays are told, and the granted reward becomes its entries.
std::shared_ptr<std::vector<ZKRewardEntry>> Granted(const ZKRewardResult* reward);
// Today's tile was ticked: only the close button is left, and what the day
// gave shows (one entry in the item get popup, more in the list) before the
// popup closes. Without entries nothing shows and the popup stays for the
// player to close.
// Today's tile shows as taken and no longer lit.
template <class Tile> void TickToday(const std::vector<engine::Handle<Tile>>& tiles, int32_t today)
{
    if (Tile* tile = today >= 0 && static_cast<size_t>(today) < tiles.size() ? tiles[static_cast<size_t>(today)].Get() : nullptr)
    {
        tile->UpdateCheckGroups(ZKDailyRewardDayState::AlreadyGetReward);
        tile->SetActiveEffect(false);
    }
}
// The day's drop name heads the list of two or more rewards.
std::string DropTitle(uint32_t rewardID);
void AfterTake(ZKPopupObject& popup, const engine::Handle<engine::Object>& closeButton,
               const engine::Handle<engine::Object>& takeButtons,
               const std::shared_ptr<std::vector<ZKRewardEntry>>& entries, std::string listTitle = {});
} // namespace ZKCalendarReward

// The login calendar: a tile a day, past days ticked, today's lit while its
// reward waits. Today's reward is taken once: plain or doubled.
class ZKPopup_DailyReward final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_DailyReward";
    static constexpr size_t TileCount = 7;
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901430;
        static constexpr uint32_t Take = 901431;
        static constexpr uint32_t TakeDouble = 901432;
        static constexpr uint32_t Close = 901433;
    };

    void OnClickNormalRewardBtn() { ReceiveReward(false); }
    void OnClickAdsRewardBtn() { ReceiveReward(true); }
    void OnClickRewardItem(int32_t dayIndex);
    void OnClickClose() { Close(); }

    std::vector<engine::Handle<ZKUIDailyRewardItemObject>> m_DailyRewardItemObjectList;
    engine::Handle<engine::Object> m_CloseButton;
    engine::Handle<engine::Object> m_ConfirmButton;

protected:
    bool CanShow(const ZKPopupArgs& args) override
    {
        return dynamic_cast<const ZKPopup_DailyRewardArgs*>(&args) != nullptr;
    }
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override { m_args = nullptr; }
    bool OnInitialize() override { return true; }
    bool TryClose() override;

private:
    void FillTiles();
    void ReceiveReward(bool isDouble);
    void OnRewardResult(const ZKRequestRecordPtr& answer);

    ZKPopup_DailyRewardArgs* m_args = nullptr;
    std::shared_ptr<std::vector<ZKRewardEntry>> m_entries;
    bool m_asked = false;
};
