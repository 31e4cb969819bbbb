/*
 * Shows the login calendar, asks for today's reward once and shows what it gave. OnShow checks the
 * arguments and fills the tiles; the take buttons, today's tile and a close attempt all lead to
 * ReceiveReward, whose answer arrives in OnRewardResult. From there the ZKCalendarReward helpers
 * tick the tile, swap the buttons and open the reward list. Whether the close button is shown
 * doubles as the popup's state: shown, there is nothing left to take.
 */
#include "ZKPopup_DailyReward.h"

#include "ZKAccountRecords.h"
#include "ZKContentsTables.h"
#include "ZKDailyRewardData.h"
#include "ZKGameConstants.h"
#include "ZKLocalDataQuery.h"
#include "ZKMessageSender.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKUIMessages.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_DailyReward;
using State = ZKDailyRewardDayState;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {660, 760});
    PB::Caption(panel, "Label_Title", 46, {560, 60}, {0, 320, 0}, ZKPopupText::Get(P::Texts::Title, "Daily reward"));
    // The order matters: a tile's place in the list is its day index, which FillTiles, the tap
    // listener and TickToday rely on.
    for (size_t i = 0; i < P::TileCount; ++i)
    {
        // Four days above, three below.
        const bool top = i < 4;
        // Both rows are centred on 0 with a step of 150: days 0 to 3 run from -225 to 225, days 4
        // to 6 from -150 to 150.
        const float x = top ? -225.0f + 150.0f * static_cast<float>(i) : -150.0f + 150.0f * static_cast<float>(i - 4);
        engine::Object* tile = PB::B::Child(panel, "Tile_" + std::to_string(i), {x, top ? 175.0f : -20.0f, 0});
        popup->m_DailyRewardItemObjectList.emplace_back(ZKUIDailyRewardItemObject::Build(*tile));
    }
    // The take buttons and the close button share the same strip of the panel, so OnShow and
    // AfterTake show one and hide the other.
    engine::Object* confirm = PB::B::Child(panel, "Group_Confirm", {0, -250, 0});
    popup->m_ConfirmButton = confirm;
    PB::TextButton(*confirm, "Button_Take", "UI_Button_Green", {-140, 0, 0}, ZKPopupText::Get(P::Texts::Take, "Take"),
                   PB::On(popup, &P::OnClickNormalRewardBtn));
    PB::TextButton(*confirm, "Button_TakeDouble", "UI_Button_Blue", {140, 0, 0},
                   ZKPopupText::Get(P::Texts::TakeDouble, "Take x2"), PB::On(popup, &P::OnClickAdsRewardBtn));
    engine::Object* close = PB::TextButton(panel, "Button_Close", "UI_Button_Grey", {0, -250, 0},
                                           ZKPopupText::Get(P::Texts::Close, "Close"), PB::On(popup, &P::OnClickClose));
    popup->m_CloseButton = close;
    close->SetActive(false);
}

const ZKLocalDataQuery* Query()
{
    const auto& query = ZKPopupServices::Get().Query;
    return query ? query() : nullptr;
}

// The first entry of one reward group, still owned by the drop. Null when the group is absent,
// null or empty: with one group in the drop, asking for group 1 gives null.
const ZKRewardDropAssignItem* FirstEntry(const ZKRewardDropAssign& drop, size_t group)
{
    if (drop.Datas.size() <= group || !drop.Datas[group] || drop.Datas[group]->Datas.empty())
        return nullptr;
    return drop.Datas[group]->Datas.front().get();
}
} // namespace

std::shared_ptr<std::vector<ZKRewardEntry>> ZKCalendarReward::Granted(const ZKRewardResult* reward)
{
    // The displays are told whatever the reward holds. The returned list is never null, but it can
    // be empty, and AfterTake checks for that.
    ZKMessageSender::Send(std::make_shared<ZKUpdateUIAllByRewardMessage>());
    return std::make_shared<std::vector<ZKRewardEntry>>(
        ZKRewardLogic::GetRewardEntryList(reward, false, ZKGameConstants::Table));
}

std::string ZKCalendarReward::DropTitle(uint32_t rewardID)
{
    const ZKRewardDropAssign* drop = ZKContentsTables::AssignDrop(rewardID);
    return drop ? drop->DisplayName : std::string{};
}

void ZKCalendarReward::AfterTake(ZKPopupObject& popup, const engine::Handle<engine::Object>& closeButton,
                                 const engine::Handle<engine::Object>& takeButtons,
                                 const std::shared_ptr<std::vector<ZKRewardEntry>>& entries, std::string listTitle)
{
    // The buttons are swapped before the entries are looked at, so the player can close the popup
    // even when there is nothing to list.
    PB::SetShown(closeButton, true);
    PB::SetShown(takeButtons, false);
    if (!entries || entries->empty())
        return;
    // The list gets a bare pointer, so the callback captures the shared pointer too and keeps the
    // entries alive as long as it exists. The popup is held by handle because it may be gone or
    // already hidden when the list closes.
    ZKPopupOpener::OpenRewardList(
        entries.get(),
        [entries, shown = engine::Handle<ZKPopupObject>(&popup)]
        {
            if (ZKPopupObject* p = shown.Get(); p && p->IsShow())
                p->Close();
        },
        std::move(listTitle));
}

void ZKPopup_DailyReward::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_DailyReward";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_DailyReward::OnShow(ZKPopupArgs& args)
{
    // m_args points into the opener's arguments and is valid only while shown; OnHide clears it.
    // With seven tiles, a TodayIndex of 0 to 6 is accepted and 7 refuses the showing.
    m_args = dynamic_cast<ZKPopup_DailyRewardArgs*>(&args);
    if (!m_args || m_args->TodayIndex < 0 ||
        static_cast<size_t>(m_args->TodayIndex) >= m_DailyRewardItemObjectList.size())
        return false;
    // The popup object can be shown again: an m_asked left true would block the next day's
    // request, and old entries would be listed again after a failed answer.
    m_entries.reset();
    m_asked = false;
    FillTiles();
    PB::SetShown(m_CloseButton, !m_args->CanReceive);
    PB::SetShown(m_ConfirmButton, m_args->CanReceive);
    return true;
}

bool ZKPopup_DailyReward::TryClose()
{
    // Once the close button is there, closing works as usual. Before that, an attempt to close
    // takes the plain reward and leaves the popup open, and while input is locked it asks for
    // nothing.
    if (PB::IsShown(m_CloseButton))
        return ZKPopupObject::TryClose();
    if (!ZKPopupRequest::IsInputLocked())
        ReceiveReward(false);
    return true;
}

void ZKPopup_DailyReward::FillTiles()
{
    const auto& tablesOf = ZKPopupServices::Get().DailyRewards;
    const ZKDailyRewardCategory* table = tablesOf ? tablesOf() : nullptr;
    const ZKLocalDataQuery* query = Query();
    // Without a table there are no rows, and all tiles are hidden.
    const size_t rows = table ? table->RewardList.size() : 0;
    for (size_t i = 0; i < m_DailyRewardItemObjectList.size(); ++i)
    {
        ZKUIDailyRewardItemObject* tile = m_DailyRewardItemObjectList[i].Get();
        if (!tile)
            continue;
        // Days past the calendar's rows are not shown.
        tile->SetActive(i < rows);
        if (i >= rows)
            continue;
        const auto day = static_cast<int32_t>(i);
        // The listener holds a handle, so a tap that comes after the popup is gone does nothing.
        tile->SetEventListener([popup = engine::Handle<P>(this)](int32_t index)
                               {
                                   if (P* p = popup.Get())
                                       p->OnClickRewardItem(index);
                               });
        const ZKRewardDropAssign* drop = query ? ZKContentsTables::AssignDrop(query->GetDailyRewardShownID(day)) : nullptr;
        const ZKRewardDropAssignItem* first = drop ? FirstEntry(*drop, 0) : nullptr;
        if (!first)
            continue;
        // Today has the same state as the days to come; the effect below sets it apart. With
        // TodayIndex 2, days 0 and 1 are ticked, 2 to 6 are not, and day 2 is lit if its reward
        // can be received.
        tile->Set(day < m_args->TodayIndex ? State::AlreadyGetReward : State::Tomorrow, first->ItemRefUID, day,
                  first->MaxCount, drop->IconAtlas, drop->IconSprite);
        tile->SetActiveEffect(m_args->CanReceive && day == m_args->TodayIndex);
        // A second reward comes from the drop's second group. Its icon is the item's own, while
        // the first reward uses the drop's icon.
        if (const ZKRewardDropAssignItem* second = FirstEntry(*drop, 1))
        {
            const ZKItemData* item = ZKContentsTables::Item(second->ItemRefUID);
            tile->UpdateRewardIcon2(second->ItemRefUID, item ? item->IconAtlas : std::string(),
                                    item ? item->IconSprite : std::string(), second->MaxCount);
        }
        else
            // A day that became the alternative must not keep showing the
            // avatar it no longer gives.
            PB::SetShown(tile->m_RewardIconSetter02.Root, false);
    }
}

void ZKPopup_DailyReward::OnClickRewardItem(int32_t dayIndex)
{
    // Taps on other days do nothing; today's tile works like the plain take button until the close
    // button appears.
    if (m_args && dayIndex == m_args->TodayIndex && !PB::IsShown(m_CloseButton))
        ReceiveReward(false);
}

void ZKPopup_DailyReward::ReceiveReward(bool isDouble)
{
    // Today is asked for once: a second press before the answer, or after it,
    // asks nothing.
    if (!m_args || m_asked || PB::IsShown(m_CloseButton))
        return;
    // Set before the request goes out and cleared only by OnShow, so one showing sends one request
    // at most.
    m_asked = true;
    ZKRequestSender::GetNormalDailyReward(isDouble,
                                          ZKPopupRequest::LockedFor(this, &P::OnRewardResult));
}

void ZKPopup_DailyReward::OnRewardResult(const ZKRequestRecordPtr& answer)
{
    const auto* response = dynamic_cast<const ZKGetNormalDailyRewardResponse*>(answer.get());
    std::string title;
    // A failed answer, or one of another type, leaves m_entries null, and AfterTake then only
    // swaps the buttons.
    if (answer && answer->IsSuccess && response)
    {
        m_entries = ZKCalendarReward::Granted(response->DailyReward.get());
        title = ZKCalendarReward::DropTitle(response->RewardID);
    }
    // OnHide clears m_args, so it is null if the popup was hidden before the answer came.
    if (m_args)
        ZKCalendarReward::TickToday(m_DailyRewardItemObjectList, m_args->TodayIndex);
    ZKCalendarReward::AfterTake(*this, m_CloseButton, m_ConfirmButton, m_entries, std::move(title));
}
