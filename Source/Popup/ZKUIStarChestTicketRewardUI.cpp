/*
 * Adds up what a season's ticket rewards contain and shows the totals in one panel. Build creates
 * the widgets once and keeps handles to those that change later; until UpdateUIState runs, the
 * counters hold placeholder text. UpdateUIState collects the drop IDs through the query service,
 * resolves each one in the contents tables, and sorts its entries into running totals or the
 * avatar list. It then writes the labels and fits the frame's height to whether there are avatars.
 * The heart cap's duration comes from a separate source, the drop of the ticket's shop item.
 */
#include "ZKUIStarChestTicketRewardUI.h"

#include "ZKChestData.h"
#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKLocalDataQuery.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKShopData.h"
#include "ZKTimeUtil.h"
#include "ZKUIUtilText.h"

#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using V = ZKUIStarChestTicketRewardUI;

// Stacks three widgets downward from `at`: the icon, the caption 44 units below it and the number
// 74 below. With `at.y` = 220 the caption sits at 176 and the number at 146. Only the number's
// label is returned, as it is the one part that changes later.
engine::ui::Label* Counter(engine::Object& parent, const char* name, const char* sprite, std::string caption,
                           engine::Vector3 at)
{
    PB::B::AddSprite(parent, std::string(name) + "_Icon", PB::B::CommonAtlas, sprite, {56, 56}, at, 22);
    PB::Caption(parent, std::string(name) + "_Caption", 22, {150, 28}, {at.x, at.y - 44, 0}, std::move(caption), 22);
    return PB::Caption(parent, name, 28, {150, 34}, {at.x, at.y - 74, 0}, "x0", 22);
}

// What a missing group of a drop holds.
const std::vector<std::unique_ptr<ZKRewardDropAssignItem>>& NoEntries()
{
    // Static, so the returned reference stays valid after the call. Returning a reference also
    // lets the callers' `?:` choose between two existing vectors; a vector of unique_ptr could not
    // be copied into a temporary.
    static const std::vector<std::unique_ptr<ZKRewardDropAssignItem>> none;
    return none;
}

// Null means either that no query service is installed or that the service has nothing to give, so
// callers need a single check.
const ZKLocalDataQuery* Query()
{
    const auto& query = ZKPopupServices::Get().Query;
    return query ? query() : nullptr;
}
} // namespace

ZKUIStarChestTicketRewardUI* ZKUIStarChestTicketRewardUI::Build(engine::Object& root)
{
    auto* view = root.AddComponent<V>();
    // This purchase popup is smaller than the view's own defaults.
    view->m_HeightForAvatar = 580;
    // The header gives both heights the same default, 970, so without these two values the frame
    // would not change size when there are no avatars.
    view->m_HeightForNoneAvatar = 420;
    engine::ui::Sprite* bg = PB::B::AddSprite(root, "BG_Height", PB::B::CommonAtlas, "UI_Frame", {600, 560}, {}, 15);
    // With the pivot at the top edge, fixed at y = 280, a height change moves only the bottom
    // edge: 580 puts it at -300 and 420 at -140. The counters therefore keep their place under the
    // frame's top, and the avatar group at -160 is covered only by the taller frame.
    bg->SetPivot(engine::ui::Pivot::Top);
    bg->GetTransform().SetLocalPosition({0, 280, 0});
    view->m_HeightBG = bg;
    view->m_GoldLabel = Counter(root, "Label_Gold", "t_Coin", ZKPopupText::Get(Texts::Gold, "Gold"), {-200, 220, 0});
    view->m_ChocoLabel = Counter(root, "Label_Choco", "t_choco", ZKPopupText::Get(Texts::Choco, "Chocolate"), {0, 220, 0});
    view->m_BoosterLabel =
        Counter(root, "Label_Booster", "Icon_Booster", ZKPopupText::Get(Texts::Booster, "Boosters"), {200, 220, 0});
    view->m_ConsumeLabel =
        Counter(root, "Label_Consume", "Icon_Mission", ZKPopupText::Get(Texts::Consume, "Items"), {-200, 80, 0});
    view->m_AdsSkipTicketLabel =
        Counter(root, "Label_AdsSkip", "Icon_Ticket", ZKPopupText::Get(Texts::AdsSkip, "Ad skips"), {0, 80, 0});
    view->m_HeartTimeLabel =
        Counter(root, "Label_HeartTime", "Icon_Heart", ZKPopupText::Get(Texts::HeartTime, "Free hearts"), {200, 80, 0});
    PB::Caption(root, "Label_HeartMaxUpCaption", 24, {300, 30}, {-120, -40, 0},
                ZKPopupText::Get(Texts::HeartMaxUp, "Heart cap raised to"), 22);
    view->m_HeartMaxUpCountLabel = PB::Caption(root, "Label_HeartMaxUp", 28, {80, 34}, {60, -40, 0}, "0", 22);
    view->m_MaxUpTimeLabel = PB::Caption(root, "Label_MaxUpTime", 24, {160, 30}, {190, -40, 0}, {}, 22);
    engine::Object* avatars = PB::B::Child(root, "Group_Avatar", {0, -160, 0}, false);
    view->m_AvatarRewardGroup = avatars;
    engine::Object* gridObject = PB::B::Child(*avatars, "Grid", {-225, -10, 0});
    auto* grid = gridObject->AddComponent<engine::ui::Grid>();
    grid->SetCellSize(90, 110);
    view->m_AvatarRewardGroupGrid = grid;
    // The slots are created once and reused by each update. They need no position of their own
    // because the grid arranges them.
    for (size_t i = 0; i < AvatarSlotCount; ++i)
        view->m_AvatarIconSetter.push_back(PB::ItemIcon(*gridObject, "Avatar_" + std::to_string(i), {}, 80, 22));
    return view;
}

// Returns an empty list when the tables or the query are not available. IDs are neither checked
// nor made unique here: a drop used by two steps is listed twice and so counts twice in the
// totals, and UpdateUIState skips an ID that has no drop.
std::vector<uint32_t> ZKUIStarChestTicketRewardUI::SeasonTicketRewardIDs()
{
    std::vector<uint32_t> ids;
    const ZKChestCategory* chests = ZKContentsTables::Chests();
    const ZKLocalDataQuery* query = Query();
    if (!chests || !query)
        return ids;
    ids.push_back(query->GetTicketChestRewardID(chests->StarTicketChestData.get(), false));
    for (const auto& chest : chests->StarChestList)
        ids.push_back(query->GetTicketChestRewardID(chest.get(), false));
    return ids;
}

// Each call starts from zero: the ID list is replaced, the avatar list cleared and the totals are
// locals, so repeated calls do not add up.
void ZKUIStarChestTicketRewardUI::UpdateUIState()
{
    RewardIDList = SeasonTicketRewardIDs();
    AvatarItemList.clear();
    int64_t gold = 0, choco = 0, adsSkip = 0, boosters = 0, consumes = 0, heartSeconds = 0;
    for (uint32_t id : RewardIDList)
    {
        const ZKRewardDropAssign* drop = ZKContentsTables::AssignDrop(id);
        if (!drop)
            continue;
        for (const auto& group : drop->Datas)
            for (const auto& entry : group ? group->Datas : NoEntries())
            {
                // A null entry and an item missing from the table both end up as a null item and
                // are skipped.
                const ZKItemData* item = entry ? ZKContentsTables::Item(entry->ItemRefUID) : nullptr;
                if (!item)
                    continue;
                // Counted kinds add the entry's MinCount, so two gold entries of 500 and 1500 give
                // 2000. Avatar items ignore the count and add one picture per entry.
                switch (item->itemType())
                {
                case ZKItemType::Costume:
                case ZKItemType::Guitar:
                case ZKItemType::Accessory: AvatarItemList.push_back(item->UID); break;
                case ZKItemType::Boost: boosters += entry->MinCount; break;
                case ZKItemType::Consume: consumes += entry->MinCount; break;
                case ZKItemType::Money:
                    if (const auto* money = dynamic_cast<const ZKItemData_Money*>(item))
                    {
                        if (money->MoneyType == ZKMoneyType::Gold)
                            gold += entry->MinCount;
                        else if (money->MoneyType == ZKMoneyType::Chocolate)
                            choco += entry->MinCount;
                        else if (money->MoneyType == ZKMoneyType::AdsSkipTicket)
                            adsSkip += entry->MinCount;
                    }
                    break;
                case ZKItemType::Event:
                    // Value01 is a duration in seconds and is added once per entry, whatever the
                    // entry's count: two entries of 3600 give 7200 seconds.
                    if (const auto* timed = dynamic_cast<const ZKItemData_Event*>(item))
                        heartSeconds += timed->Value01;
                    break;
                default: break;
                }
            }
    }
    PB::SetText(m_HeartTimeLabel, ZKUIUtilText::FormatHourOrMinute(heartSeconds));
    PB::SetText(m_GoldLabel, "x" + ZKUIUtilText::FormatThousands(gold));
    PB::SetText(m_ConsumeLabel, "x" + std::to_string(consumes));
    PB::SetText(m_BoosterLabel, "x" + std::to_string(boosters));
    PB::SetText(m_ChocoLabel, "x" + std::to_string(choco));
    PB::SetText(m_AdsSkipTicketLabel, "x" + std::to_string(adsSkip));
    const ZKContentsCommonCategory* common = ZKContentsTables::Common();
    // Shows the resulting cap, not the increase: a normal maximum of 5 with a raise of 3 reads 8.
    // Without the common table it reads 0.
    PB::SetText(m_HeartMaxUpCountLabel, std::to_string(common ? common->HeartMaxCount + common->HeartMaxUpCount : 0));
    UpdateMaxUpTimeLabel();
    engine::ui::Sprite* bg = m_HeightBG.Get();
    // This branch returns early, so whatever must be refreshed with or without avatars has to come
    // before it.
    if (AvatarItemList.empty())
    {
        if (bg)
            bg->SetHeight(static_cast<float>(m_HeightForNoneAvatar));
        PB::SetShown(m_AvatarRewardGroup, false);
        return;
    }
    PB::SetShown(m_AvatarRewardGroup, true);
    if (bg)
        bg->SetHeight(static_cast<float>(m_HeightForAvatar));
    for (size_t i = 0; i < m_AvatarIconSetter.size(); ++i)
    {
        ZKPopupItemIcon& slot = m_AvatarIconSetter[i];
        // The loop runs over slots, not items, so this test must precede the lookup in
        // AvatarItemList. With two avatars, slots 0 and 1 are filled and 2 to 5 hidden; avatars
        // beyond the sixth get no picture.
        if (i >= AvatarItemList.size())
        {
            PB::SetShown(slot.Root, false);
            continue;
        }
        const ZKItemData* item = ZKContentsTables::Item(AvatarItemList[i]);
        PB::SetIcon(slot, AvatarItemList[i], 1, item ? item->IconAtlas : std::string(),
                    item ? item->IconSprite : std::string());
    }
    // Comes last because the layout should follow the final choice of filled and hidden slots.
    if (engine::ui::Grid* grid = m_AvatarRewardGroupGrid.Get())
        grid->Reposition();
}

// If the shop item, its drop or an event entry is missing, the label is not touched and keeps its
// earlier text, which is empty after Build.
void ZKUIStarChestTicketRewardUI::UpdateMaxUpTimeLabel()
{
    const auto& find = ZKPopupServices::Get().FindShopItem;
    const ZKShopItemData* shop = find ? find(ZKGameConstants::Table.StarTicketShopItemUID) : nullptr;
    const ZKRewardDropAssign* drop = shop ? ZKContentsTables::AssignDrop(shop->RewardID) : nullptr;
    if (!drop)
        return;
    // The last group that holds an event entry gives the days.
    for (const auto& group : drop->Datas)
        for (const auto& entry : group ? group->Datas : NoEntries())
        {
            const auto* timed =
                entry ? dynamic_cast<const ZKItemData_Event*>(ZKContentsTables::Item(entry->ItemRefUID)) : nullptr;
            if (!timed)
                continue;
            PB::SetText(m_MaxUpTimeLabel, ZKPopupText::Format(ZKPopupText::Get(MaxUpDaysText, "{0} days"),
                                                              std::to_string(ZKTimeUtil::SecondsToDays(timed->Value01))));
            // Leaves only the entry loop: the first event entry of a group counts, and a later
            // group may still overwrite the text. A Value01 of 172800 seconds gives 2 days.
            break;
        }
}
