/*
 * Decides which modes, shops and offers are open, which level or theme comes next, and whether a
 * reward would still give the player something. One stored context supplies the save, clocks,
 * switches and dirty callbacks, while the tables come from ZKContentsTables. Questions read the
 * save through Account(); changes go straight into it and need Save() to be marked for writing.
 * SetContext has to come first, because until then both reads and changes land in an empty
 * account. A missing table, clock or switch leads to a fallback answer rather than a failure.
 */
#include "ZKContentsRules.h"

#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKLocalDataManager.h"
#include "ZKStoredPrefs.h"
#include "ZKSeasonCalendar.h"
#include "ZKSharedRandom.h"
#include "ZKTimeUtil.h"


#include <algorithm>

using namespace ZKContentsTables;

namespace
{
// A function-local static is built on first use, so rules called during start-up of other statics
// still find a constructed context.
ZKContentsContext& Stored()
{
    static ZKContentsContext context;
    return context;
}
} // namespace

// Searches groups and their entries in table order and returns the first match. An entry whose
// item is unknown is skipped; 0 means the drop is unknown or holds no such item.
uint32_t ZKContentsTables::FirstItemOfType(uint32_t dropID, ZKItemType type)
{
    const ZKRewardDropAssign* drop = AssignDrop(dropID);
    if (!drop)
        return 0;
    for (const auto& group : drop->Datas)
        for (const auto& entry : group->Datas)
            if (const ZKItemData* item = Item(entry->ItemRefUID); item && item->itemType() == type)
                return entry->ItemRefUID;
    return 0;
}

namespace
{
// The position of uid in the list picks the counter: the second uid gives b. An unlisted uid, or
// one past the third place, gives null because there are three counters.
int32_t* SlotCount(const std::vector<uint32_t>& list, uint32_t uid, int32_t* a, int32_t* b, int32_t* c)
{
    const auto it = std::find(list.begin(), list.end(), uid);
    int32_t* counts[] = {a, b, c};
    return it == list.end() || it - list.begin() > 2 ? nullptr : counts[it - list.begin()];
}
} // namespace

// The result points into u, so writing through it changes the save data directly. Test for null
// first, and mark the account dirty after a change.
int32_t* ZKContentsTables::BoosterCount(ZKLocalUserData& u, uint32_t uid)
{
    return SlotCount(ZKGameConstants::Table.BoostItemUIDs, uid, &u.BoostCount01, &u.BoostCount02, &u.BoostCount03);
}

int32_t* ZKContentsTables::ConsumeCount(ZKLocalUserData& u, uint32_t uid)
{
    return SlotCount(ZKGameConstants::Table.ConsumeItemUIDs, uid, &u.RuneCount01, &u.RuneCount02, &u.RuneCount03);
}

// The context keeps pointers into the manager and callbacks that capture it by reference, so the
// manager must outlive the context. Clocks, switches, preference keys and the product check are
// not filled in here; set them on the result before SetContext if they are needed.
ZKContentsContext ZKContentsContext::FromManager(ZKLocalDataManager& manager)
{
    ZKContentsContext context;
    context.Account = &manager.Account;
    context.MMRank = &manager.MMRank;
    context.PvpRank = &manager.PvpRank;
    context.MarkAccountDirty = [&manager] { manager.MarkAccountDirty(); };
    context.MarkMMRankDirty = [&manager] { manager.MarkMMRankDirty(); };
    context.MarkPvpRankDirty = [&manager] { manager.MarkPvpRankDirty(); };
    context.UnknownIds = &manager.UnknownIds;
    return context;
}

// Replaces the whole context, so a field left unset in the new one loses its earlier value.
void ZKContentsRules::SetContext(ZKContentsContext context)
{
    Stored() = std::move(context);
}

ZKContentsContext& ZKContentsRules::Context()
{
    return Stored();
}

// Looks up the context on every call, so a new SetContext takes effect at once. Don't keep the
// reference across a SetContext, as it would still refer to the previous account.
ZKLocalData_Account& ZKContentsRules::Account()
{
    // Before a save is bound the rules work on an empty account of their own,
    // so an early caller reads zeros instead of crashing.
    static ZKLocalData_Account unbound;
    ZKContentsContext& context = Stored();
    return context.Account ? *context.Account : unbound;
}

// Does nothing when no callback is installed, which lets the rules run on a bare account.
void ZKContentsRules::Save()
{
    if (Stored().MarkAccountDirty)
        Stored().MarkAccountDirty();
}

const ZKIDeviceClock& ZKContentsRules::DeviceClock()
{
    static const ZKSystemDeviceClock system;
    const ZKIDeviceClock* clock = Stored().Clock;
    return clock ? *clock : system;
}

int64_t ZKContentsRules::UnixNow()
{
    return DeviceClock().UnixNow();
}

int64_t ZKContentsRules::LocalNow()
{
    return DeviceClock().LocalNowSeconds();
}

// Falls back to the device's UTC when no unbiased clock is installed. The global season checks use
// AvailableClock instead and have no such fallback.
int64_t ZKContentsRules::UnbiasedUtcNow()
{
    const ZKIUnbiasedClock* clock = Stored().Unbiased;
    return clock ? clock->UtcSeconds() : ZKTimeUtil::TicksToSeconds(DeviceClock().UtcNowTicks());
}

int64_t ZKContentsRules::UnbiasedLocalNow()
{
    const ZKIUnbiasedClock* clock = Stored().Unbiased;
    return clock ? clock->LocalSeconds() : LocalNow();
}

int64_t ZKContentsRules::SecondsUntilNext0900(int32_t extraDays)
{
    return DeviceClock().SecondsUntilDailyReset(extraDays);
}

// ---- Open rules ----

namespace
{
// Folds "not installed" and "not available" into null, so callers need a single test.
const ZKIUnbiasedClock* AvailableClock()
{
    const ZKIUnbiasedClock* clock = ZKContentsRules::Context().Unbiased;
    return clock && clock->IsAvailable() ? clock : nullptr;
}

int32_t Best()
{
    return ZKContentsRules::Account().UserData.BestClearStageLevel;
}

bool SignedIn()
{
    return !ZKContentsRules::Account().UserData.PlayGameID.empty();
}

// Sets a mark to false, saving only when it was set.
void ClearMark(bool& mark)
{
    if (!mark)
        return;
    mark = false;
    ZKContentsRules::Save();
}

int32_t PuzzlePerTheme()
{
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.PuzzleContentsLevelCountPerTheme; });
}

int32_t TriPeaksPerTheme()
{
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.TriPeaksLevelCountPerTheme; });
}

// Counts whole themes: with 20 levels per theme, a best level of 45 gives 2. The zero test avoids
// a division by zero when the per-theme count is 0.
int32_t ClearedTheme(int32_t best, int32_t perTheme)
{
    return perTheme == 0 ? 0 : best / perTheme;
}

// True while the entered theme still has levels to clear. With 20 per theme and theme 3 entered,
// best level 59 gives 2 cleared themes and true, while 60 gives 3 and false. Theme 0 means none
// entered, and reaching maxLevel closes the mode.
bool HasOpenTheme(int32_t best, int32_t maxLevel, int32_t theme, int32_t perTheme)
{
    return best < maxLevel && theme != 0 && ClearedTheme(best, perTheme) < theme;
}
} // namespace

// Without an available unbiased clock there is no season, so changing the device time cannot
// produce one here.
bool ZKContentsRules::HasPvpGlobalSeason()
{
    const ZKIUnbiasedClock* clock = AvailableClock();
    return clock && ZKSeasonCalendar::PvpSeasonNumber(clock->UtcSeconds()) > 0;
}

bool ZKContentsRules::HasMergeMatchGlobalSeason()
{
    const ZKIUnbiasedClock* clock = AvailableClock();
    return clock && ZKSeasonCalendar::MergeMatchSeasonStart(clock->UtcSeconds()) > 0;
}

// The order matters: the remote switch outranks everything, then a season must exist, and after
// that either earlier play or the clear level admits the player.
bool ZKContentsRules::IsPvpOpen()
{
    const ZKIRemoteSwitches* switches = Stored().Switches;
    // No switches installed counts as switched on.
    if (switches && !switches->IsPvpOn())
        return false;
    const ZKLocalPvpData& pvp = Account().PvpData;
    // A season start already in the save is enough, so the global clock is asked only when there
    // is none.
    if (pvp.SeasonStartTimeSec < 1 && !HasPvpGlobalSeason())
        return false;
    // Once played, always admitted, whatever the level.
    if (pvp.TotalPlayCount > 0)
        return true;
    return Best() >= CommonValue([](const ZKContentsCommonCategory& c) { return c.PvpOpenClearLevel; });
}

bool ZKContentsRules::IsPvpOpenSignedIn()
{
    return SignedIn() && IsPvpOpen();
}

// Follows the PvP checks but has no exception for earlier play, so the clear level applies to
// everyone.
bool ZKContentsRules::IsMergeMatchOpen()
{
    const ZKIRemoteSwitches* switches = Stored().Switches;
    if (switches && !switches->IsMergeMatchOn())
        return false;
    if (Account().MergeMatchData.SeasonStartTimeSec < 1 && !HasMergeMatchGlobalSeason())
        return false;
    return Best() >= CommonValue([](const ZKContentsCommonCategory& c) { return c.MMOpenClearLevel; });
}

bool ZKContentsRules::IsMergeMatchOpenSignedIn()
{
    return SignedIn() && IsMergeMatchOpen();
}

bool ZKContentsRules::HasPuzzleOpenTheme()
{
    const ZKLocalPuzzleContentsData& p = Account().PuzzleContentsData;
    return HasOpenTheme(p.BestClearLevel, ZKGameConstants::Table.MaxPuzzleFieldLevel, p.CurrEnterTheme,
                        PuzzlePerTheme());
}

bool ZKContentsRules::HasTriPeaksOpenTheme()
{
    const ZKLocalTriPeaksData& t = Account().TriPeaksData;
    return HasOpenTheme(t.BestClearLevel, ZKGameConstants::Table.MaxTriPeaksFieldLevel, t.CurrEnterTheme,
                        TriPeaksPerTheme());
}

bool ZKContentsRules::IsQuestOpen()
{
    const ZKQuestCategory* quests = Quests();
    // Without a quest table the required level is 0.
    return Best() >= (quests ? quests->QuestStartStageLevel : 0);
}

bool ZKContentsRules::IsPiggyBankOpen()
{
    return Best() >= CommonValue([](const ZKContentsCommonCategory& c) { return c.PiggyBankStartClearLevel; });
}

// The level must match exactly: with a start level of 10, the reward is open at best level 10 and
// closed again at 11. The claim count limits it to one.
bool ZKContentsRules::CanGetBeginUserReward()
{
    return Account().OnlyClientData.BeginUserRewardCount < 1 &&
           Best() == CommonValue([](const ZKContentsCommonCategory& c) { return c.BeginUserRewardStartLevel; });
}

bool ZKContentsRules::HasPvpForceLoseReward()
{
    return Account().OnlyClientData.PvpForceLoseRewardCount > 0;
}

bool ZKContentsRules::IsSaleShopOpen()
{
    return GetSaleShopRemainSec() > 0;
}

// A non-zero state covers both an event not yet seen (1) and one already seen (2); the time window
// is checked last.
bool ZKContentsRules::IsSummerEventActive()
{
    const ZKLocalSummerEventData& e = Account().SummerEventData;
    return e.EventState != 0 && e.EventType != 0 && IsSummerEventTimeActive();
}

// After the event the shop stays open for its remaining time, but just for players holding at
// least the minimum number of watermelons.
bool ZKContentsRules::IsWatermelonShopOpen()
{
    if (IsSummerEventActive())
        return true;
    return Account().UserData.Watermelone >= ZKGameConstants::WatermelonShopMinCount &&
           GetSummerEventShopRemainSec() > 0;
}

bool ZKContentsRules::IsAppEvaluated()
{
    return Account().UserData.AppEvaluation == 1;
}

bool ZKContentsRules::HasBoughtOnlyOnePurchase()
{
    return Account().UserData.OnlyonePurchase01 == 1;
}

// Asking has a side effect: a true answer flags the current level as shown, so call it when the
// offer will really be displayed. A second call at the same level is then refused by the
// preference keys.
bool ZKContentsRules::CheckAdsBuyInduce()
{
    const ZKContentsContext& context = Stored();
    // HasInAppProduct is tested before it is called, because calling an empty std::function
    // throws.
    if (!context.HasInAppProduct || !context.HasInAppProduct(ZKGameConstants::Table.OnceShopItemUID) ||
        HasBoughtOnlyOnePurchase() || !context.PrefKeys)
        return false;
    const ZKContentsCommonCategory* common = Common();
    if (!common || common->AdsBuyInduceShowClearLevelList.size() < 3)
        return false;
    const auto& levels = common->AdsBuyInduceShowClearLevelList;
    const int32_t best = Best();
    if (best < levels.front())
        return false;
    // Up to the last listed level the best level must be in the list. The front and back tests
    // rely on the list being in ascending order.
    if (best <= levels.back())
    {
        if (std::find(levels.begin(), levels.end(), best) == levels.end())
            return false;
    }
    else
    {
        // Past the list the offer repeats at a fixed interval from the last entry: with 30 last
        // and an interval of 15, levels 45 and 60 qualify and 50 does not. The test for a positive
        // interval also keeps the remainder from dividing by zero.
        const int32_t interval = common->AdsBuyInduceLevelInterval;
        if (interval <= 0 || (int64_t{best} - levels.back()) % interval != 0)
            return false;
    }
    if (!context.PrefKeys->ShouldShowAdsInduce(best))
        return false;
    // Flagged after every other condition has passed, so a refused offer does not use up the
    // level.
    context.PrefKeys->SetAdsInduceShown(best);
    return true;
}

// The saved mark counts only while the mode is open to a signed-in player, so a mark set earlier
// stays hidden until then.
bool ZKContentsRules::IsPvpNewOpen()
{
    return IsPvpOpenSignedIn() && Account().PvpData.IsNewOpen;
}

bool ZKContentsRules::IsMergeMatchNewOpen()
{
    return IsMergeMatchOpenSignedIn() && Account().MergeMatchData.IsNewOpen;
}

bool ZKContentsRules::IsPuzzleNewOpen()
{
    return HasPuzzleOpenTheme() && Account().PuzzleContentsData.IsNewOpen;
}

bool ZKContentsRules::IsTriPeaksNewOpen()
{
    return HasTriPeaksOpenTheme() && Account().TriPeaksData.IsNewOpen;
}

bool ZKContentsRules::IsSaleShopNewOpen()
{
    return GetSaleShopRemainSec() >= 1 && Account().UserData.IsSaleShopNewOpen;
}

bool ZKContentsRules::IsSummerEventNew()
{
    const ZKLocalSummerEventData& e = Account().SummerEventData;
    return e.EventState == 1 && e.EventType != 0 && IsSummerEventTimeActive();
}

// Clears the stored mark whether or not the mode is open, unlike IsPvpNewOpen, which needs both.
void ZKContentsRules::ClearPvpNewOpen()
{
    ClearMark(Account().PvpData.IsNewOpen);
}

void ZKContentsRules::ClearMergeMatchNewOpen()
{
    ClearMark(Account().MergeMatchData.IsNewOpen);
}

void ZKContentsRules::ClearPuzzleNewOpen()
{
    ClearMark(Account().PuzzleContentsData.IsNewOpen);
}

void ZKContentsRules::ClearTriPeaksNewOpen()
{
    ClearMark(Account().TriPeaksData.IsNewOpen);
}

void ZKContentsRules::ClearSaleShopNewOpen()
{
    ClearMark(Account().UserData.IsSaleShopNewOpen);
}

// Moving the state from 1 to 2 ends IsSummerEventNew but leaves IsSummerEventActive true, since
// that accepts any non-zero state. Repeated calls do not save again.
void ZKContentsRules::MarkSummerEventSeen()
{
    int32_t& state = Account().SummerEventData.EventState;
    if (state == 2)
        return;
    state = 2;
    Save();
}

int32_t ZKContentsRules::GetBestClearStageLevel()
{
    return Best();
}

int32_t ZKContentsRules::GetPuzzleBestClearLevel()
{
    return Account().PuzzleContentsData.BestClearLevel;
}

int32_t ZKContentsRules::GetTriPeaksBestClearLevel()
{
    return Account().TriPeaksData.BestClearLevel;
}

int32_t ZKContentsRules::GetPuzzleNextLevel()
{
    return GetPuzzleBestClearLevel() + 1;
}

int32_t ZKContentsRules::GetTriPeaksNextLevel()
{
    return GetTriPeaksBestClearLevel() + 1;
}

int32_t ZKContentsRules::GetPuzzleCurrentTheme()
{
    return Account().PuzzleContentsData.CurrEnterTheme;
}

int32_t ZKContentsRules::GetTriPeaksCurrentTheme()
{
    return Account().TriPeaksData.CurrEnterTheme;
}

int32_t ZKContentsRules::GetPuzzleClearedTheme()
{
    return ClearedTheme(GetPuzzleBestClearLevel(), PuzzlePerTheme());
}

int32_t ZKContentsRules::GetTriPeaksClearedTheme()
{
    return ClearedTheme(GetTriPeaksBestClearLevel(), TriPeaksPerTheme());
}

// Also true when no theme has been entered, because 0 cleared themes is not less than theme 0.
bool ZKContentsRules::IsPuzzleThemeCleared()
{
    return GetPuzzleClearedTheme() >= GetPuzzleCurrentTheme();
}

bool ZKContentsRules::IsTriPeaksThemeCleared()
{
    return GetTriPeaksClearedTheme() >= GetTriPeaksCurrentTheme();
}

// Themes count from 1: with 20 levels per theme, theme 3 starts at 20 * 2 + 1 = 41. Meant for an
// entered theme.
int32_t ZKContentsRules::GetPuzzleThemeFirstLevel()
{
    return PuzzlePerTheme() * (GetPuzzleCurrentTheme() - 1) + 1;
}

int32_t ZKContentsRules::GetTriPeaksThemeFirstLevel()
{
    return TriPeaksPerTheme() * (GetTriPeaksCurrentTheme() - 1) + 1;
}

// This is a stage level, not a puzzle level. With a first opening at 30 and an interval of 10, no
// theme gives 30, theme 1 gives 40 and theme 2 gives 50.
int32_t ZKContentsRules::GetPuzzleNextThemeOpenLevel()
{
    const int32_t open =
        CommonValue([](const ZKContentsCommonCategory& c) { return c.PuzzleContentsOpenStageClearLevel; });
    const int32_t theme = GetPuzzleCurrentTheme();
    if (theme < 1)
        return open;
    return open + theme * CommonValue([](const ZKContentsCommonCategory& c)
                                      { return c.PuzzleContentsOpenClearLevelInterval; });
}

int32_t ZKContentsRules::GetTriPeaksOpenLevel()
{
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.TriPeaksOpenStageClearLevel; });
}

// ---- Reward newness ----

namespace
{
// Whether the player could still get something from this item: avatar items
// and music count only while not held.
bool IsItemStillNew(const ZKItemData& item)
{
    if (item.IsAvatar())
        return !ZKContentsRules::HasAvatarItem(item.UID);
    if (item.itemType() == ZKItemType::Music)
        return !ZKContentsRules::HasMusic(item.UID);
    return true;
}
} // namespace

// Judges the drop by the first entry of its first group. An unknown drop, an empty first group or
// an unknown item counts as not new.
bool ZKContentsRules::IsRewardItemNew(uint32_t rewardID)
{
    const ZKRewardDropAssign* drop = AssignDrop(rewardID);
    if (!drop || drop->Datas.empty() || drop->Datas.front()->Datas.empty())
        return false;
    const ZKItemData* item = Item(drop->Datas.front()->Datas.front()->ItemRefUID);
    return item && IsItemStillNew(*item);
}

// Looks at the whole drop and stops at the first item worth having. Ownership is checked for
// avatar items alone, so any other known item, music included, makes the drop count as new.
bool ZKContentsRules::HasNewItemInDrop(uint32_t rewardID)
{
    const ZKRewardDropAssign* drop = AssignDrop(rewardID);
    if (!drop)
        return false;
    for (const auto& group : drop->Datas)
        for (const auto& entry : group->Datas)
        {
            const ZKItemData* item = Item(entry->ItemRefUID);
            if (item && (!item->IsAvatar() || !HasAvatarItem(item->UID)))
                return true;
        }
    return false;
}

bool ZKContentsRules::IsAlternativeRewardBought(uint32_t rewardID)
{
    const auto& list = Account().SummerEventData.BuyAlternativeRewardIdList;
    // Id 0 stands for no reward, so it is reported as not bought without a search.
    return rewardID != 0 && std::find(list.begin(), list.end(), rewardID) != list.end();
}

bool ZKContentsRules::CanBuyAlternativeReward(uint32_t rewardID)
{
    return !IsAlternativeRewardBought(rewardID) && IsRewardItemNew(rewardID);
}

// Returns false for an id already listed, which keeps the list free of duplicates. It does not
// call Save, so the caller has to do that after a true result.
bool ZKContentsRules::AddBoughtAlternativeReward(uint32_t rewardID)
{
    auto& list = Account().SummerEventData.BuyAlternativeRewardIdList;
    if (std::find(list.begin(), list.end(), rewardID) != list.end())
        return false;
    list.push_back(rewardID);
    return true;
}

// ---- Progress marks ----

bool ZKContentsRules::AreAllQuestsComplete()
{
    const auto& quests = Account().OnlyClientData.QuestList;
    // An empty quest list counts as complete, as all_of is true for an empty range.
    return std::all_of(quests.begin(), quests.end(), [](const ZKLocalQuestData& q) { return q.IsComplete; });
}

bool ZKContentsRules::HasQuestRewardMark()
{
    const auto& quests = Account().OnlyClientData.QuestList;
    return std::any_of(quests.begin(), quests.end(),
                       [](const ZKLocalQuestData& q) { return q.IsNewCanGetReward; });
}

bool ZKContentsRules::HasAvatarCollectionRewardPending()
{
    const auto& list = Account().AvatarCollectionData.AvatarCollectionItemList;
    return std::any_of(list.begin(), list.end(),
                       [](const ZKLocalAvatarCollectionItemData& c) { return !c.IsRewardComplete; });
}

// A collection missing from the save is not pending; HasAvatarCollection tells that case from one
// already rewarded.
bool ZKContentsRules::IsAvatarCollectionRewardPending(uint32_t collectionUID)
{
    const ZKLocalAvatarCollectionItemData* entry = Account().AvatarCollectionData.FindItem(collectionUID);
    return entry && !entry->IsRewardComplete;
}

bool ZKContentsRules::HasAvatarCollection(uint32_t collectionUID)
{
    return Account().AvatarCollectionData.HasItem(collectionUID);
}

// ---- Level to table rows ----

const ZKFieldData* ZKContentsRules::GetNormalFieldByLevel(int32_t level)
{
    const ZKFieldCategory* fields = Fields();
    return fields ? fields->GetNormalFieldByLevel(GetMapSelectType(), level) : nullptr;
}

const ZKFieldData* ZKContentsRules::GetPuzzleFieldByLevel(int32_t level)
{
    const ZKFieldCategory* fields = Fields();
    return fields ? fields->GetPuzzleFieldByLevel(GetMapSelectType(), level) : nullptr;
}

const ZKTriPeaksFieldData* ZKContentsRules::GetTriPeaksFieldByLevel(int32_t level)
{
    const ZKTriPeaksFieldCategory* fields = TriPeaksFields();
    return fields ? fields->GetFieldByLevel(level) : nullptr;
}

// Returns null for an empty list before drawing, which also keeps size() - 1 below from wrapping
// around.
const ZKFieldData* ZKContentsRules::PickInfiniteField()
{
    const ZKFieldCategory* fields = Fields();
    if (!fields || fields->InfiniteFieldList_Normal_A.empty())
        return nullptr;
    const auto& list = fields->InfiniteFieldList_Normal_A;
    // The clamp covers a product that reaches the list size: with 5 fields, a draw of 1.0 gives 5
    // and is cut to index 4.
    const auto index = std::min(list.size() - 1, static_cast<size_t>(ZKSharedRandom::NextFloat01() *
                                                                     static_cast<float>(list.size())));
    return list[index];
}

uint32_t ZKContentsRules::GetPuzzleLevelRewardID(int32_t level)
{
    const ZKFieldData* field = GetPuzzleFieldByLevel(level);
    if (!field)
        return 0;
    // A field without a reward stays at 0 and gets no alternative. A reward that IsRewardItemNew
    // rejects, including one whose drop is unknown, is replaced below.
    if (field->RewardID == 0 || IsRewardItemNew(field->RewardID))
        return field->RewardID;
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.PuzzleContentsAlternativeRewardID; },
                       uint32_t{0});
}

// Unlike the puzzle version, this returns the field's reward even when the player already owns the
// item.
uint32_t ZKContentsRules::GetTriPeaksLevelRewardID(int32_t level)
{
    const ZKTriPeaksFieldData* field = GetTriPeaksFieldByLevel(level);
    return field ? field->RewardID : 0;
}
