/*
 * Answers questions about the player by combining three sources on the spot: the account save, the
 * runtime modules of the registry and the data tables. No result is cached, so each answer follows
 * the state at the moment of the call. A table or module may be null, and the methods then settle
 * for a neutral answer such as false, 0 or a default. Level gates all go through
 * GetBestClearStageLevel, and reward choices are built from a few private helpers that inspect a
 * drop and compare it with what the player owns. Quests and star chest seasons are timed in local
 * seconds, while hearts, ads and mail use unix time, so the two must not be mixed.
 */
#include "ZKLocalDataQuery.h"

#include "ZKChestData.h"
#include "ZKContentsCommonData.h"
#include "ZKDailyRewardData.h"
#include "ZKGameConstants.h"
#include "ZKLocalDataManager.h"
#include "ZKOptionSystem.h"
#include "ZKQuestData.h"
#include "ZKRewardData.h"
#include "ZKSNSState.h"
#include "ZKSavedIds.h"
#include "ZKShopData.h"
#include "ZKTimeUtil.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserAlbumState.h"
#include "ZKUserDataRegistry.h"
#include "ZKUserMailBox.h"
#include "ZKUserQuestList.h"


#include <algorithm>
#include <charconv>

namespace
{
// The summer event section's event types.
constexpr int32_t HalloweenEventType = 2;

// The option data stores this as a plain number that ShouldShowAppReview casts back, so the values
// have to stay as they are. A stored number outside the three matches no case there and ends in
// true.
enum class AppEvaluateShowType
{
    FirstShow = 0,
    AfterShow = 1,
    DontShow = 2,
};

// Callers have to test the result for null. The pointer is not const although the registry is,
// which is what lets GrantFreeWeapon change the inventory.
template <class T> T* Module(const ZKUserDataRegistry& registry, ZKUserDataSlot slot)
{
    return registry.GetModule<T>(slot);
}
} // namespace

// It can be const and still record the id, because m_saves is a reference and its UnknownIds list
// is not part of this object.
void ZKLocalDataQuery::LogUnknownOnce(const char* kind, int64_t id, const std::string& fallback) const
{
    m_saves.UnknownIds.ReportOnce(kind, id, fallback);
}

// Holds the saved level within the table's range without rewriting the save. With a last level of
// 200, a saved 250 is read as 200 and a saved -3 as 0, and both are logged. All level gates below
// rely on this held value, so reading the save directly would let a broken level unlock content.
int32_t ZKLocalDataQuery::GetBestClearStageLevel() const
{
    const int32_t best = m_saves.Account.UserData.BestClearStageLevel;
    const int32_t last = ZKGameConstants::Table.MaxNormalFieldLevel;
    if (best < 0)
    {
        LogUnknownOnce("best cleared level", best, "0");
        return 0;
    }
    // Without a stage table there is no last level to hold it to.
    if (last > 0 && best > last)
    {
        LogUnknownOnce("best cleared level", best, std::to_string(last));
        return last;
    }
    return best;
}

// Stops at the last level instead of going past it: with a last level of 200, a best of 57 gives
// 58 and a best of 200 gives 200 again. Without a last level the plain next number is returned.
int32_t ZKLocalDataQuery::GetNextStageLevel() const
{
    const int32_t next = GetBestClearStageLevel() + 1;
    const int32_t last = ZKGameConstants::Table.MaxNormalFieldLevel;
    return last > 0 ? std::min(next, last) : next;
}

int32_t ZKLocalDataQuery::GetTotalStarCount() const
{
    return m_saves.Account.UserData.TotalStarCount;
}

// Without the common table the start level is unknown, so the boost stays locked.
bool ZKLocalDataQuery::CanUseBoost() const
{
    const ZKContentsCommonCategory* common = m_registry.GetTables().Common;
    return common != nullptr && GetBestClearStageLevel() >= common->UseBoostStartLevel;
}

bool ZKLocalDataQuery::IsQuestUnlocked() const
{
    const ZKQuestCategory* quests = m_registry.GetTables().Quests;
    return quests != nullptr && GetBestClearStageLevel() >= quests->QuestStartStageLevel;
}

// The end time is compared with local seconds, not unix time, and the end second itself no longer
// counts as active.
bool ZKLocalDataQuery::AreQuestsActive() const
{
    return IsQuestUnlocked() && m_clock.LocalNowSeconds() < m_saves.Account.OnlyClientData.QuestEndTimeSec;
}

// A reward left in the module is not announced once the quest time has run out, because
// AreQuestsActive has to hold as well.
bool ZKLocalDataQuery::HasQuestRewardReady() const
{
    const auto* quests = Module<ZKUserQuestList>(m_registry, ZKUserDataSlot::Quest);
    return AreQuestsActive() && quests != nullptr && quests->HasRewardReady();
}

bool ZKLocalDataQuery::HasOneTimePurchase() const
{
    return m_saves.Account.UserData.OnlyonePurchase01 == 1;
}

// Without the album table there is nothing to check against, so the saved id is returned as it is.
uint32_t ZKLocalDataQuery::GetCurrentAlbumUID() const
{
    const uint32_t saved = m_saves.Account.UserData.CurrAlbumUID;
    const ZKAlbumDataCategory* albums = m_registry.GetTables().Albums;
    return albums != nullptr ? ZKSavedIds::Album(saved, *albums, m_saves.UnknownIds) : saved;
}

// Looks up the row by the checked album id, so an unknown saved album shows the state of its
// replacement. Without a row the zero value of the enum is returned.
ZKAvatarStateType ZKLocalDataQuery::GetAlbumAvatarStateType() const
{
    const ZKAlbumDataCategory* albums = m_registry.GetTables().Albums;
    const ZKAlbumData* row = albums != nullptr ? albums->GetAlbumDataByUID(GetCurrentAlbumUID()) : nullptr;
    return row != nullptr ? row->UseAvatarStateType : ZKAvatarStateType{};
}

ZKAvatarSkinType ZKLocalDataQuery::GetAlbumAvatarSkinType() const
{
    const ZKAlbumDataCategory* albums = m_registry.GetTables().Albums;
    const ZKAlbumData* row = albums != nullptr ? albums->GetAlbumDataByUID(GetCurrentAlbumUID()) : nullptr;
    return row != nullptr ? row->UseAvatarSkinType : ZKAvatarSkinType::Normal;
}

// Scans from the end, so gaps between open albums do not matter: with albums open, closed, open,
// closed the result is 2. Without the module the loop starts at -1 and its body never runs.
int32_t ZKLocalDataQuery::LastOpenAlbumPosition() const
{
    const auto* albums = Module<ZKUserAlbumState>(m_registry, ZKUserDataSlot::AlbumCollection);
    for (int32_t i = albums != nullptr ? albums->GetCount() - 1 : -1; i >= 0; --i)
        if (albums->GetAlbumAt(i)->State == ZKAlbumState::Open)
            return i;
    return -1;
}

const ZKAlbumItemState* ZKLocalDataQuery::GetLastOpenAlbum() const
{
    const auto* albums = Module<ZKUserAlbumState>(m_registry, ZKUserDataSlot::AlbumCollection);
    return albums != nullptr ? albums->GetAlbumAt(LastOpenAlbumPosition()) : nullptr;
}

uint32_t ZKLocalDataQuery::GetLastOpenAlbumUID() const
{
    const ZKAlbumItemState* album = GetLastOpenAlbum();
    return album != nullptr ? album->GetUID() : 0;
}

// Turns the -1 for no open album into 0, so a caller cannot tell that case from the first album
// being the last open one. Use LastOpenAlbumPosition where the difference matters.
int32_t ZKLocalDataQuery::GetLastOpenAlbumIndex() const
{
    return std::max(LastOpenAlbumPosition(), 0);
}

int32_t ZKLocalDataQuery::GetOpenDecoCount() const
{
    const ZKAlbumItemState* album = GetLastOpenAlbum();
    return album != nullptr ? album->GetOpenDecoCount() : 0;
}

// One operand is widened to 64 bits first, so the subtraction cannot overflow before Clamped
// brings the result back.
int32_t ZKLocalDataQuery::GetFreeDecoStars() const
{
    const ZKLocalUserData& user = m_saves.Account.UserData;
    return ZKLocalUserData::Clamped(int64_t{user.TotalDecoStarCount} - user.AlbumDecoTotalUseStar);
}

bool ZKLocalDataQuery::CanBuySaleDeco() const
{
    const ZKAlbumItemState* album = GetLastOpenAlbum();
    if (album == nullptr)
        return false;
    // 0 stands for no price found yet. The first decoration on sale replaces it, and later ones
    // only when they are cheaper but still above 0: prices 0, 8, 5, 0 end at 5.
    int32_t cheapest = 0;
    for (int32_t i = 0; i < album->GetDecoCount(); ++i)
    {
        const ZKAlbumDecoSlot* slot = album->GetDecoAt(i);
        if (slot->State != ZKAlbumDecoState::ReadyForSale || slot->Row == nullptr)
            continue;
        // A price of 0 never counts as the cheapest.
        if (cheapest <= 0 || (slot->Row->Price > 0 && slot->Row->Price < cheapest))
            cheapest = slot->Row->Price;
    }
    // A result of 0 means nothing with a price was on sale. Without this test zero free stars
    // would be enough to answer true.
    return cheapest > 0 && GetFreeDecoStars() >= cheapest;
}

// The chest's own stretch begins where the chest before it ends. With 20 stars for the chest
// before, a goal of 50 and a value of 35, the rate is 15 / 30 = 0.5. The result is not held to
// 0..1: a value below the base is negative and one past the goal is above 1.
float ZKLocalDataQuery::GetStarChestRate(int32_t value, int32_t goal, int32_t chestIndex) const
{
    const ZKChestCategory* chests = m_registry.GetTables().Chests;
    const auto* chest = Module<ZKStarChestState>(m_registry, ZKUserDataSlot::StarChest);
    // The season comes from the runtime module here, whereas the other star chest methods take it
    // from the save.
    const int32_t season = chest != nullptr ? chest->Season : 0;
    const ZKChestData* before = chests != nullptr ? chests->GetStarChestByIndex(chestIndex - 1) : nullptr;
    const int64_t base = before != nullptr ? before->GetMaxStarCount(season) : 0;
    // Guards the division below, as the stretch would have length zero.
    if (goal == base)
        return 0.0f;
    return static_cast<float>(static_cast<double>(value - base) / static_cast<double>(goal - base));
}

bool ZKLocalDataQuery::HasAvatarItem(uint32_t uid) const
{
    const auto& owned = m_saves.Account.AvatarData.AvatarItemList;
    return std::any_of(owned.begin(), owned.end(), [uid](const auto& a) { return a.ID == uid; });
}

bool ZKLocalDataQuery::HasNewItemInDrop(uint32_t dropID) const
{
    const ZKRewardDropCategory* drops = m_registry.GetTables().Drops;
    // A dynamic_cast of null gives null, so a missing table, an unknown drop and a drop of another
    // kind all end in the one test below.
    const auto* drop =
        dynamic_cast<const ZKRewardDropAssign*>(drops != nullptr ? drops->GetByID(dropID) : nullptr);
    if (drop == nullptr)
        return false;
    const ZKItemCategory& items = m_registry.GetContext().Items;
    for (const auto& group : drop->Datas)
    {
        if (!group)
            continue;
        for (const auto& entry : group->Datas)
        {
            const ZKItemData* item =
                entry && entry->ItemRefUID != 0 ? items.GetItemByUID(entry->ItemRefUID) : nullptr;
            // Ownership is asked for avatars only. One ordinary item is therefore enough to keep
            // the whole drop new for good.
            if (item != nullptr && (!item->IsAvatar() || !HasAvatarItem(item->UID)))
                return true;
        }
    }
    return false;
}

// An index outside the list gives the fallback even with force, since force only skips the
// question whether the drop holds something new. For a list of two rewards, index 1 is the last
// that can be chosen and index 2 gives the fallback.
uint32_t ZKLocalDataQuery::SeasonReward(const std::vector<uint32_t>& list, int32_t index, uint32_t fallback,
                                        bool force) const
{
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return fallback;
    const uint32_t id = list[static_cast<size_t>(index)];
    return force || HasNewItemInDrop(id) ? id : fallback;
}

uint32_t ZKLocalDataQuery::GetNormalChestRewardID(const ZKChestData* chest, bool force) const
{
    if (chest == nullptr)
        return 0;
    return SeasonReward(chest->NormalSeasonRewardIDList, m_saves.Account.UserData.StarChestSeason,
                        chest->NormalDefaultRewardID, force);
}

// The ticket track keeps its own index in the save, so it can point at a different list position
// than the normal track, which uses the season number.
uint32_t ZKLocalDataQuery::GetTicketChestRewardID(const ZKChestData* chest, bool force) const
{
    if (chest == nullptr)
        return 0;
    return SeasonReward(chest->TicketSeasonRewardIDList,
                        m_saves.Account.UserData.StarChestTicketSeasonRewardIndex,
                        chest->TicketDefaultRewardID, force);
}

// Matches the item in every group of the drop, not just the first one. Drops of another kind count
// as not containing it.
bool ZKLocalDataQuery::DropContainsItem(uint32_t dropID, uint32_t itemUID) const
{
    const ZKRewardDropCategory* drops = m_registry.GetTables().Drops;
    const auto* drop =
        dynamic_cast<const ZKRewardDropAssign*>(drops != nullptr ? drops->GetByID(dropID) : nullptr);
    if (drop == nullptr)
        return false;
    for (const auto& group : drop->Datas)
        if (group && std::any_of(group->Datas.begin(), group->Datas.end(),
                                 [itemUID](const auto& e) { return e && e->ItemRefUID == itemUID; }))
            return true;
    return false;
}

bool ZKLocalDataQuery::IsStarChestNextSeasonReached() const
{
    const int64_t next = m_saves.Account.UserData.StarChestNextSeasonStartTimeSec;
    // On whole seconds the second test means that now has reached the start: a start of 1000 is
    // still waiting at 999 and reached at 1000. A start of 0 means that no date is set, which
    // counts as reached.
    return next == 0 || next - m_clock.LocalNowSeconds() < 1;
}

// Star totals run on across seasons, so the share of the finished ones is taken off: in season 2
// with 100 stars for the last chest, 230 stars become 30. The product is formed in 64 bits.
// Without the chest table the stars are returned unreduced.
int64_t ZKLocalDataQuery::StarsInSeason(int64_t stars) const
{
    const ZKChestCategory* chests = m_registry.GetTables().Chests;
    const int32_t season = m_saves.Account.UserData.StarChestSeason;
    return chests != nullptr ? stars - int64_t{season} * chests->GetLastStarChestMaxStarCount(season) : stars;
}

bool ZKLocalDataQuery::IsStarChestTicketActive() const
{
    const int32_t state = m_saves.Account.UserData.StarChestTicketState;
    return state >= 1 && state <= 3;
}

int32_t ZKLocalDataQuery::GetStarChestStars() const
{
    return ZKLocalUserData::Clamped(StarsInSeason(m_saves.Account.UserData.TotalStarCount));
}

// Searches the rewards that would be given now, because force is false: once a season's drop holds
// nothing new for the player, the chest's default drop is searched instead. The single ticket
// chest is tried before the list, and a null chest contributes reward id 0.
bool ZKLocalDataQuery::IsStarChestRewardItem(uint32_t itemUID) const
{
    const ZKChestCategory* chests = m_registry.GetTables().Chests;
    if (chests == nullptr || !IsStarChestNextSeasonReached())
        return false;
    if (DropContainsItem(GetTicketChestRewardID(chests->StarTicketChestData.get(), false), itemUID))
        return true;
    return std::any_of(chests->StarChestList.begin(), chests->StarChestList.end(),
                       [&](const auto& chest)
                       {
                           return DropContainsItem(GetTicketChestRewardID(chest.get(), false), itemUID) ||
                                  DropContainsItem(GetNormalChestRewardID(chest.get(), false), itemUID);
                       });
}

// Walks the chest list and compares each goal with the season's stars. The chest at position p can
// only be ready when it is the one the module's normal or ticket index points at, so chests
// already passed do not light the icon again.
bool ZKLocalDataQuery::HasStarChestRewardReady() const
{
    constexpr int32_t ReadyForTicketReward = 2;
    const ZKChestCategory* chests = m_registry.GetTables().Chests;
    const auto* module = Module<ZKStarChestState>(m_registry, ZKUserDataSlot::StarChest);
    if (chests == nullptr || module == nullptr || !IsStarChestNextSeasonReached())
        return false;
    const ZKLocalUserData& user = m_saves.Account.UserData;
    // This state is enough by itself, whatever the star counts are.
    if (user.StarChestTicketState == ReadyForTicketReward)
        return true;
    const int64_t all = StarsInSeason(user.TotalStarCount);
    const int64_t normal = StarsInSeason(user.StarChestNormalAccumUseStar);
    const int64_t ticket = user.StarChestTicketAccumUseStar;
    const bool hasTicket = IsStarChestTicketActive();
    const int32_t n = module->NormalIndex;
    const int32_t k = module->TicketIndex;
    for (int32_t p = 0; p < static_cast<int32_t>(chests->StarChestList.size()); ++p)
    {
        const ZKChestData* chest = chests->StarChestList[static_cast<size_t>(p)].get();
        if (chest == nullptr)
            continue;
        const int64_t goal = chest->GetMaxStarCount(user.StarChestSeason);
        // The normal chest reached; with a ticket it waits until the ticket chest caught up.
        if (normal < goal && n == p && all >= goal && (k >= n || !hasTicket))
            return true;
        // The ticket chest is offered once the normal index has reached the same chest. With the
        // normal index at 1 and the ticket index at 0, the first chest is ready on the ticket
        // track only, and the normal test above fails for it.
        if (hasTicket && ticket < goal && n >= p && k == p && all >= goal)
            return true;
    }
    return false;
}

bool ZKLocalDataQuery::IsDailyRewardAvailable() const
{
    const auto* account = Module<ZKUserAccountInfo>(m_registry, ZKUserDataSlot::Account);
    const ZKContentsCommonCategory* common = m_registry.GetTables().Common;
    return account != nullptr && common != nullptr && account->CanTakeDailyReward() &&
           GetBestClearStageLevel() >= common->DailyRewardStartStageLevel;
}

uint32_t ZKLocalDataQuery::GetDailyRewardShownID(int32_t dayIndex) const
{
    const ZKUserDataTables& tables = m_registry.GetTables();
    if (tables.Daily == nullptr)
        return 0;
    const uint32_t alternative = tables.Daily->AlternativeRewardID;
    const auto& days = tables.Daily->RewardList;
    // The table's lookup wraps a day past the list to day 0; here it is no day.
    if (dayIndex < 0 || static_cast<size_t>(dayIndex) >= days.size() || !days[static_cast<size_t>(dayIndex)])
        return alternative;
    const uint32_t reward = days[static_cast<size_t>(dayIndex)]->RewardID;
    const auto* drop = dynamic_cast<const ZKRewardDropAssign*>(
        tables.Drops != nullptr ? tables.Drops->GetByID(reward) : nullptr);
    if (drop == nullptr)
        return alternative;
    // A single group leaves no second one to compare with the player's avatars, so the reward
    // stands.
    if (drop->Datas.size() < 2)
        return reward;
    // Only the first entry of the second group decides here, unlike IsRewardItemNew, which looks
    // at the first group. The order of groups and entries in the drop table therefore matters.
    const auto& second = drop->Datas[1];
    if (!second || second->Datas.empty() || !second->Datas.front())
        return alternative;
    const uint32_t itemUID = second->Datas.front()->ItemRefUID;
    const ZKItemData* item = m_registry.GetContext().Items.GetItemByUID(itemUID);
    if (item == nullptr)
        return alternative;
    const auto& owned = m_saves.Account.AvatarData.AvatarItemList;
    const bool ownedAvatar =
        item->IsAvatar() &&
        std::any_of(owned.begin(), owned.end(), [itemUID](const auto& a) { return a.ID == itemUID; });
    return ownedAvatar ? alternative : reward;
}

// Avatars and music are checked against their own lists in the save, and an item of another type
// always counts as new. A drop without a readable first item is not new, which makes
// RewardOrAlternative choose the alternative.
bool ZKLocalDataQuery::IsRewardItemNew(uint32_t dropID) const
{
    const ZKRewardDropCategory* drops = m_registry.GetTables().Drops;
    const auto* drop =
        dynamic_cast<const ZKRewardDropAssign*>(drops != nullptr ? drops->GetByID(dropID) : nullptr);
    if (drop == nullptr || drop->Datas.empty() || !drop->Datas.front() ||
        drop->Datas.front()->Datas.empty() || !drop->Datas.front()->Datas.front())
        return false;
    const uint32_t uid = drop->Datas.front()->Datas.front()->ItemRefUID;
    const ZKItemData* item = uid != 0 ? m_registry.GetContext().Items.GetItemByUID(uid) : nullptr;
    if (item == nullptr)
        return false;
    if (item->IsAvatar())
        return !HasAvatarItem(uid);
    if (item->itemType() == ZKItemType::Music)
    {
        const auto& music = m_saves.Account.MusicData.MusicItemList;
        return std::none_of(music.begin(), music.end(), [uid](const auto& m) { return m.ID == uid; });
    }
    return true;
}

// The list is searched for whatever id is passed in, so RewardOrAlternative can ask about the main
// reward as well. Id 0 never counts as bought, which keeps an entry without an alternative from
// matching.
bool ZKLocalDataQuery::IsAlternativeRewardBought(uint32_t rewardID) const
{
    const auto& bought = m_saves.Account.SummerEventData.BuyAlternativeRewardIdList;
    return rewardID != 0 && std::find(bought.begin(), bought.end(), rewardID) != bought.end();
}

uint32_t ZKLocalDataQuery::RewardOrAlternative(uint32_t reward, uint32_t alternative) const
{
    // Purchases are tested before ownership. A bought reward may have put its item into the
    // player's lists, and IsRewardItemNew would then switch the display to the alternative that
    // was not bought.
    if (IsAlternativeRewardBought(reward))
        return reward;
    if (IsAlternativeRewardBought(alternative))
        return alternative;
    return IsRewardItemNew(reward) ? reward : alternative;
}

uint32_t ZKLocalDataQuery::GetEventDailyRewardID(int32_t dayIndex) const
{
    const ZKDailyRewardCategory* daily = m_registry.GetTables().Daily;
    if (daily == nullptr)
        return 0;
    const ZKLocalSummerEventData& event = m_saves.Account.SummerEventData;
    // The type alone is not enough: with event state 0 the summer list is used even if the saved
    // type is still Halloween.
    const bool halloween = event.EventState != 0 && event.EventType == HalloweenEventType;
    const auto& days = halloween ? daily->HalloweenEventRewardList : daily->SummerEventRewardList;
    // As for the normal calendar, a day past the list is no day.
    if (dayIndex < 0 || static_cast<size_t>(dayIndex) >= days.size() || !days[static_cast<size_t>(dayIndex)])
        return daily->AlternativeRewardID;
    const ZKDailyRewardData& day = *days[static_cast<size_t>(dayIndex)];
    return RewardOrAlternative(day.RewardID, day.AlternativeRewardID);
}

uint32_t ZKLocalDataQuery::GetShopRewardID(const ZKShopItemData* entry) const
{
    return entry != nullptr ? RewardOrAlternative(entry->RewardID, entry->AlternativeRewardID) : 0;
}

// During free heart time the answer is true whatever the need, even without the goods module.
// Outside it a missing module counts as being short and opens the popup.
bool ZKLocalDataQuery::CheckHeartsOrShowShortage(int32_t need) const
{
    const auto* goods = Module<ZKGoodsState>(m_registry, ZKUserDataSlot::Goods);
    const bool freeTime = m_clock.UnixNow() < m_saves.Account.OnlyClientData.EndHeartFreeTimeSec;
    if (freeTime || (goods != nullptr && goods->GetHeartCount() >= need))
        return true;
    if (m_screens != nullptr)
        m_screens->OpenHeartShortage();
    return false;
}

// The gold, chocolate and watermelon checks all end here, so each of them opens the gold shop. A
// missing goods module arrives as 0, which still covers a need of 0.
bool ZKLocalDataQuery::EnoughOrGoldShop(int32_t have, int32_t need) const
{
    if (have >= need)
        return true;
    if (m_screens != nullptr)
        m_screens->OpenGoldShop();
    return false;
}

bool ZKLocalDataQuery::CheckGoldOrOpenShop(int32_t need) const
{
    const auto* goods = Module<ZKGoodsState>(m_registry, ZKUserDataSlot::Goods);
    return EnoughOrGoldShop(goods != nullptr ? goods->GetGold() : 0, need);
}

bool ZKLocalDataQuery::CheckChocolateOrOpenShop(int32_t need) const
{
    const auto* goods = Module<ZKGoodsState>(m_registry, ZKUserDataSlot::Goods);
    return EnoughOrGoldShop(goods != nullptr ? goods->GetChocolate() : 0, need);
}

bool ZKLocalDataQuery::CheckWatermelonOrOpenShop(int32_t need) const
{
    const auto* goods = Module<ZKGoodsState>(m_registry, ZKUserDataSlot::Goods);
    return EnoughOrGoldShop(goods != nullptr ? goods->GetWatermelone() : 0, need);
}

int32_t ZKLocalDataQuery::GetContinueTicketCount() const
{
    const auto* goods = Module<ZKGoodsState>(m_registry, ZKUserDataSlot::Goods);
    return goods != nullptr ? goods->GetContinueTicket() : 0;
}

int64_t ZKLocalDataQuery::GetAdsHeartRefillRemainSec() const
{
    const ZKContentsCommonCategory* common = m_registry.GetTables().Common;
    const int64_t interval = common != nullptr ? common->RewardAdsHeartFillIntervalTimeSec : 0;
    if (interval <= 0)
        return 0;
    // Hearts fall due at fixed steps counted from the saved time, not from the last look. With an
    // interval of 600 and 1450 seconds passed, 1450 % 600 = 250 leaves 350. An exact multiple
    // gives the full 600, so 0 is only returned when there is no interval.
    const int64_t since = m_clock.UnixNow() - m_saves.Account.OnlyClientData.RewardAdsHeartModifyTimeSec;
    return interval - since % interval;
}

bool ZKLocalDataQuery::HasValidMail() const
{
    // The time is read once, so all mails are measured against the same instant. A mail expiring
    // exactly now no longer counts.
    const int64_t now = m_clock.UnixNow();
    const auto& mails = m_saves.Account.MailData.MailItemList;
    return std::any_of(mails.begin(), mails.end(),
                       [now](const auto& m) { return ZKMailExpireTime(m.SendTimeSec, m.LifeTimeSec) > now; });
}

bool ZKLocalDataQuery::HasNewMail() const
{
    const int64_t now = m_clock.UnixNow();
    const auto& mails = m_saves.Account.MailData.MailItemList;
    return std::any_of(mails.begin(), mails.end(),
                       [now](const auto& m)
                       { return m.IsNewMail && ZKMailExpireTime(m.SendTimeSec, m.LifeTimeSec) > now; });
}

// Clears the mark on expired mails too. The account is marked dirty afterwards, even when the list
// was empty or nothing changed.
void ZKLocalDataQuery::MarkAllMailRead()
{
    for (auto& mail : m_saves.Account.MailData.MailItemList)
        mail.IsNewMail = false;
    m_saves.MarkAccountDirty();
}

bool ZKLocalDataQuery::HasSNSPosts() const
{
    const auto* feed = Module<ZKSNSState>(m_registry, ZKUserDataSlot::SNS);
    return feed != nullptr && feed->GetCount() > 0;
}

// The shop is searched by the item's link id, not by its own UID. The null test has to come first,
// because the tests after it read the item.
const ZKShopItemData* ZKLocalDataQuery::ShopEntryOfAvatar(const ZKItemData* item) const
{
    const ZKShopCategory* shops = m_registry.GetTables().Shops;
    if (item == nullptr || item->GetterOwnLinkID() == 0 || !item->IsAvatar() ||
        item->GetterOwnType() != ZKGetterOwnType::Shop || shops == nullptr)
        return nullptr;
    return shops->GetShopItemDataByItemUID(item->GetterOwnLinkID());
}

// False also covers items the shop does not sell, so not being locked does not mean that the item
// can be bought.
bool ZKLocalDataQuery::IsShopAvatarLevelLocked(const ZKItemData* item) const
{
    const ZKShopItemData* entry = ShopEntryOfAvatar(item);
    return entry != nullptr && GetBestClearStageLevel() < entry->BuyNeedLevel;
}

bool ZKLocalDataQuery::IsShopAvatarBuyable(const ZKItemData* item) const
{
    const ZKShopItemData* entry = ShopEntryOfAvatar(item);
    // The entry is tested first because it is null for a null item, which keeps the UID from being
    // read in that case.
    if (entry == nullptr || HasAvatarItem(item->UID))
        return false;
    if (item->LockCollecionUID() != 0)
    {
        const auto* collections =
            Module<ZKUserCollectionState>(m_registry, ZKUserDataSlot::AvatarCollectionManager);
        const ZKCollectionEntry* lock =
            collections != nullptr ? collections->FindCollection(item->LockCollecionUID()) : nullptr;
        // Only a collection that was found and is incomplete blocks the purchase. One the module
        // does not know, or a missing module, does not.
        if (lock != nullptr && lock->State != ZKCollectionState::Complete)
            return false;
    }
    return GetBestClearStageLevel() >= entry->BuyNeedLevel &&
           (item->GetAvatarState() != ZKAvatarStateType::Stand || GetLastOpenAlbumIndex() > 0);
}

uint32_t ZKLocalDataQuery::GetSelectedWeaponUID() const
{
    return ZKSavedIds::Weapon(m_saves.Account.WeaponData.SelectWeaponID, m_registry.GetTables().Common,
                              m_registry.GetContext().Items, m_saves.UnknownIds);
}

// Raises the count in the save first and then copies that number to the inventory, so both show
// the same amount. A weapon without a save entry is refused, not added. No clock is read here, so
// deciding that a grant is due rests with the caller.
bool ZKLocalDataQuery::GrantFreeWeapon(uint32_t weaponUID)
{
    ZKLocalWeaponItemData* saved = m_saves.Account.WeaponData.FindItem(weaponUID);
    if (saved == nullptr)
        return false;
    if (!ZKSavedIds::IsWeapon(m_registry.GetContext().Items, weaponUID))
    {
        LogUnknownOnce("weapon", weaponUID, "nothing");
        return false;
    }
    // The sum is formed in 64 bits, so adding one to the largest count cannot overflow before
    // Clamped handles it.
    saved->Count = ZKLocalUserData::Clamped(int64_t{saved->Count} + 1);
    // The runtime inventory may be absent or lack the item. The grant still counts, because the
    // save already holds it.
    if (auto* inventory = Module<ZKInventoryState>(m_registry, ZKUserDataSlot::Inven))
        if (ZKInventoryItem* item = inventory->FindItemByUID(weaponUID))
            item->SetCount(saved->Count);
    m_saves.MarkAccountDirty();
    return true;
}

std::string ZKLocalDataQuery::FormatDate(int64_t unixSeconds, bool numeric) const
{
    // Held inside the calendar, so an absurd time still names a date.
    constexpr int64_t lastSecond = ZKDateTime::MaxTicks / ZKDateTime::TicksPerSecond;
    const int64_t epochSeconds = ZKTimeUtil::GetEpochTicks() / ZKDateTime::TicksPerSecond;
    // The clamp comes before the epoch is added, as adding it to a huge input could overflow. The
    // largest possible input thus ends exactly at lastSecond, and an input of 0 ends at the epoch
    // itself.
    const int64_t utc =
        std::clamp<int64_t>(unixSeconds, -epochSeconds, lastSecond - epochSeconds) + epochSeconds;
    // The offset is asked for the date being shown, not for now, so a date in another part of the
    // year gets the offset valid then.
    const int64_t offset = m_clock.ZoneOffsetSecondsAt(utc * ZKDateTime::TicksPerSecond);
    // The offset can push a time at either end of the calendar out of range, so the sum is held a
    // second time.
    const int64_t local = std::clamp<int64_t>(utc + offset, 0, lastSecond);
    const ZKDateTime date(local * ZKDateTime::TicksPerSecond, ZKDateTimeKind::Local);
    const auto twoDigits = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (numeric)
        return std::to_string(date.Year()) + "-" + twoDigits(date.Month()) + "-" + twoDigits(date.Day());
    // An empty std::function throws when called, so without a lookup the words are left out and
    // the numbers still appear.
    const auto word = [this](uint32_t id) { return m_text ? m_text(id) : std::string(); };
    return std::to_string(date.Year()) + word(ZKTimeUtil::YearTextId) + " " + twoDigits(date.Month()) +
           word(ZKTimeUtil::MonthTextId) + " " + twoDigits(date.Day()) + word(ZKTimeUtil::DayTextId);
}

bool ZKLocalDataQuery::IsAppReviewLevelReached() const
{
    const ZKContentsCommonCategory* common = m_registry.GetTables().Common;
    return common != nullptr && GetBestClearStageLevel() >= common->AppEvaluateFirstShowClearStageLevel;
}

bool ZKLocalDataQuery::ShouldShowAppReview(const ZKAppEvaluateOptionData& option) const
{
    // A saved 1 ends the question before the option is looked at, so no show type can bring the
    // prompt back.
    if (m_saves.Account.UserData.AppEvaluation == 1)
        return false;
    switch (static_cast<AppEvaluateShowType>(option.AppEvaluateShowType))
    {
    case AppEvaluateShowType::DontShow:
        return false;
    case AppEvaluateShowType::FirstShow:
        return IsAppReviewLevelReached();
    case AppEvaluateShowType::AfterShow:
    {
        if (!IsAppReviewLevelReached())
            return false;
        const std::string& text = option.AfterShowCheckStartUtcTicks;
        int64_t start = 0;
        // The whole text has to be a number: trailing characters leave end short of the text's
        // end, and a number too large for 64 bits sets an error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), start);
        // A start that cannot be read waits rather than prompting at once.
        if (text.empty() || error != std::errc{} || end != text.data() + text.size())
            return false;
        const ZKContentsCommonCategory* common = m_registry.GetTables().Common;
        // Divides the ticks passed by the ticks of one hour, so 72,000,000,000 ticks are 2.0
        // hours. Fractions are kept, and a delay of 2 is met exactly at that point.
        const double hours = static_cast<double>(m_clock.UtcNowTicks() - start) / 36'000'000'000.0;
        return common != nullptr && hours >= common->AppEvaluateAfterShowDelayHour;
    }
    }
    return true;
}
