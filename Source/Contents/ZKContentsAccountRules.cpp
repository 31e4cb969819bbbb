/*
 * Answers questions about the player's account and applies its timed changes: side mode themes,
 * the sale shop, event and collection mails, rank seasons. The work rests on the one account that
 * ZKContentsRules::Account() hands out, with limits and item ids read from the contents tables and
 * game constants. The renewal, shop and mail methods check whether anything is due, change the
 * account or add the mail, and then call ZKContentsRules::Save(). Rank lists go through the mode
 * managers when these exist. Reward drops are rolled here but not paid out.
 */
#include "ZKContentsAccountRules.h"

#include "ZKContentsMissions.h"
#include "ZKContentsRankLines.h"
#include "ZKContentsTables.h"
#include "ZKDailyRewardData.h"
#include "ZKGameConstants.h"
#include "ZKGameDataQuery.h"
#include "ZKMergeMatchContentsManager.h"
#include "ZKPvpContentsManager.h"
#include "ZKRewardLogic.h"
#include "ZKSeasonalEvents.h"
#include "ZKSharedRandom.h"
#include "ZKUserMailBox.h"

#include "engine/Log.h"

#include <algorithm>
#include <limits>

using namespace ZKContentsTables;

namespace
{
// The cheat rules below use these two only in developer builds.
[[maybe_unused]] int32_t Clamp32(int64_t v)
{
    // A value outside the 32-bit range stops at the nearest limit: 3,000,000,000 becomes
    // 2,147,483,647 instead of wrapping to a negative number.
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// One side mode's theme turns once its rest is over: a new theme with the new
// theme's full ticket stock, or, with every level cleared, no new theme at all.
template <class Mode, class Refill>
void RenewSideMode(Mode& mode, int32_t& tickets, int64_t localNow, bool themeCleared, int32_t openLevel,
                   int32_t restDays, int32_t maxLevel, Refill refill)
{
    const int32_t best = ZKContentsRules::Account().UserData.BestClearStageLevel;
    // All three must hold: the theme is cleared, its rest is over (a time equal to NextOpenTimeSec
    // counts as over) and the player's best stage has reached openLevel. A theme cleared before
    // the rest ends waits; one cleared later turns at the next call.
    if (!themeCleared || localNow < mode.NextOpenTimeSec || best < openLevel)
        return;
    // The next rest is counted from this turn, not from when the new theme gets cleared. It is
    // also set when no theme is left, which keeps this block from running and saving again at each
    // call until that time has come.
    mode.NextOpenTimeSec = localNow + ZKContentsRules::SecondsUntilNext0900(restDays);
    if (mode.BestClearLevel < maxLevel)
    {
        mode.IsNewOpen = true;
        mode.CurrEnterTheme += 1;
        // The stock is replaced, not added to: 2 tickets left and a refill of 5 make 5. The theme
        // number goes up first, so that refill() counts for the new theme.
        tickets = refill();
    }
    else
        mode.IsNewOpen = false;
    // Needed in both cases, as NextOpenTimeSec has moved even when no theme opened.
    ZKContentsRules::Save();
}

[[maybe_unused]] void AddRewardMail(uint32_t itemUID, int32_t count)
{
    const int64_t life = CommonValue([](const ZKContentsCommonCategory& c) { return c.MailLifeTimeSec; });
    ZKContentsMissions::AddMail(itemUID, count, static_cast<int32_t>(ZKMailType::NormalRewardItem), life);
}
} // namespace

int64_t ZKContentsAccountRules::LocalNow() const
{
    return ZKContentsRules::LocalNow();
}

int64_t ZKContentsAccountRules::UnbiasedLocalNow() const
{
    return ZKContentsRules::UnbiasedLocalNow();
}

int64_t ZKContentsAccountRules::SecondsUntilNext0900(int32_t extraDays) const
{
    return ZKContentsRules::SecondsUntilNext0900(extraDays);
}

int32_t ZKContentsAccountRules::DailyRewardDays(bool event) const
{
    // A table set in Daily goes before the shared one; with neither, the answer is 0 days.
    const ZKDailyRewardCategory* daily = Daily ? Daily : ZKTagCategoryInstance<ZKDailyRewardCategory>::Get();
    if (!daily)
        return 0;
    return static_cast<int32_t>(event ? daily->SummerEventRewardList.size() : daily->RewardList.size());
}

// Sends one mail for each owned collection whose effect is paid by mail, with the effect's type
// choosing the item and its value the count. No record of the sending is kept here, so the caller
// decides how often the mails go out.
void ZKContentsAccountRules::ResendCollectionMails()
{
    const ZKCollectionCategory* collections = Collections();
    if (!collections)
        return;
    const int64_t life =
        CommonValue([](const ZKContentsCommonCategory& c) { return c.CollectMailLifeTimeSec; });
    bool sent = false;
    for (const auto& row : collections->DataList)
        if (row && row->IsMailEffectType() && ZKContentsRules::HasAvatarCollection(row->UID))
        {
            ZKContentsMissions::AddMail(ZKGameDataQuery::GetCollectMailItemUID(row->EffectType),
                                        row->EffectValue, static_cast<int32_t>(ZKMailType::CollectRewardItem),
                                        life);
            sent = true;
        }
    // One save after the loop covers all the mails, and an account that got none is not written.
    if (sent)
        ZKContentsRules::Save();
}

uint32_t ZKContentsAccountRules::PickQuestOfGroup(int32_t groupID)
{
    return ZKContentsRules::PickQuestOfGroup(groupID);
}

void ZKContentsAccountRules::RenewSideModes(int64_t localNow)
{
    ZKLocalData_Account& account = ZKContentsRules::Account();
    const auto& table = ZKGameConstants::Table;
    // The ticket count is passed apart from the mode because its field has a different name in
    // each. The refill goes in as a function, not a number, so it is called after the theme has
    // moved on.
    RenewSideMode(
        account.PuzzleContentsData, account.PuzzleContentsData.PuzzleTicket, localNow,
        ZKContentsRules::IsPuzzleThemeCleared(), ZKContentsRules::GetPuzzleNextThemeOpenLevel(),
        CommonValue([](const ZKContentsCommonCategory& c) { return c.PuzzleContentsResetIntervalDay; }),
        table.MaxPuzzleFieldLevel, &ZKContentsRules::GetPuzzleTicketRefillCount);
    RenewSideMode(account.TriPeaksData, account.TriPeaksData.Ticket, localNow,
                  ZKContentsRules::IsTriPeaksThemeCleared(), ZKContentsRules::GetTriPeaksOpenLevel(),
                  CommonValue([](const ZKContentsCommonCategory& c) { return c.TriPeaksResetIntervalDay; }),
                  table.MaxTriPeaksFieldLevel, &ZKContentsRules::GetTriPeaksTicketRefillCount);
}

void ZKContentsAccountRules::OpenSaleShopWhenDue()
{
    ZKLocalUserData& user = ZKContentsRules::Account().UserData;
    // While a sale is open nothing changes, so its start time and open count stay as they are.
    if (ZKContentsRules::IsSaleShopOpen() ||
        user.BestClearStageLevel < ZKContentsRules::GetSaleShopNextOpenLevel())
        return;
    // Kept in Unix time, unlike the side modes' NextOpenTimeSec, which is compared with local
    // time; the two must not be mixed.
    user.SaleShopOpenTimeSec = ZKContentsRules::UnixNow();
    user.IsSaleShopNewOpen = true;
    user.SaleShopOpenCount += 1;
    ZKContentsRules::Save();
}

void ZKContentsAccountRules::CheckSeasonalEvent()
{
    const int32_t level =
        CommonValue([](const ZKContentsCommonCategory& c) { return c.SummereventOpenClearLevel; });
    // The level itself is enough: with 20 in the table, a best level of 20 runs the check and 19
    // does not.
    if (ZKContentsRules::Account().UserData.BestClearStageLevel >= level)
        ZKSeasonalEvents::CheckSeasonalEvent();
}

bool ZKContentsAccountRules::IsSummerEventActive() const
{
    return ZKContentsRules::IsSummerEventActive();
}

void ZKContentsAccountRules::MailSummerEventReward()
{
    const int32_t type = ZKContentsRules::GetSummerEventType();
    const auto& table = ZKGameConstants::Table;
    // An event type other than these two gives item 0, which ends the method below with no mail
    // and no save.
    const uint32_t item = type == ZKSeasonalEvents::SummerEvent ? table.WatermeloneItemUID
                          : type == ZKSeasonalEvents::Halloween ? table.HalloweenCandyItemUID
                                                                : 0;
    if (item == 0)
        return;
    const int32_t count =
        CommonValue([](const ZKContentsCommonCategory& c) { return c.SummereventMailRewardItemCount; });
    // The mail's life is the time the event has left, not the usual mail life from the common
    // table.
    ZKContentsMissions::AddMail(item, count, static_cast<int32_t>(ZKMailType::SummereventRewardItem),
                                ZKContentsRules::GetSummerEventRemainSec());
    ZKContentsRules::Save();
}

void ZKContentsAccountRules::RefreshRankLists()
{
    // The open modes' managers turn the season and take the lists; without
    // a manager (no game around the rules) the season still turns here.
    ZKMergeMatchContentsManager* mm = ZKMergeMatchContentsManager::Instance();
    // Three cases: a manager with the mode open and signed in syncs; a manager without that does
    // nothing, not even turn the season; no manager turns the season directly.
    if (mm && ZKContentsRules::IsMergeMatchOpenSignedIn())
        mm->UpdateSync(true);
    else if (!mm)
        ZKContentsRankLines::ChangeMergeMatchSeason();
    ZKPvpContentsManager* pvp = ZKPvpContentsManager::Instance();
    // The same three cases for PvP, decided apart from the merge match above.
    if (pvp && ZKContentsRules::IsPvpOpenSignedIn())
        pvp->UpdateSync(true);
    else if (!pvp)
        ZKContentsRankLines::ChangePvpSeason();
}

bool ZKContentsAccountRules::CanGetBeginUserReward() const
{
    return ZKContentsRules::CanGetBeginUserReward();
}

uint32_t ZKContentsAccountRules::BeginUserRewardID() const
{
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.BeginUserRewardID; });
}

uint32_t ZKContentsAccountRules::CollectionErrorRewardID() const
{
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.CollectionErrorRewardID; });
}

bool ZKContentsAccountRules::HasTutorial(uint32_t tutorialID) const
{
    const ZKTutorialCategory* tutorials = Tutorials();
    // Without a tutorial table the answer is false, the same as for an unknown id.
    return tutorials && tutorials->GetDataByUID(tutorialID);
}

#if ZK_DEBUG_BUILD
// Applies one cheat to the account and returns a number that depends on the kind: the resulting
// level or time, the amount asked for, or 0. It does not call Save itself.
int64_t ZKContentsAccountRules::ApplyCheat(ZKCheatKind kind, uint32_t value)
{
    ZKLocalData_Account& account = ZKContentsRules::Account();
    ZKLocalUserData& user = account.UserData;
    // The value is unsigned, so v runs from 0 to 2,147,483,647 and the cheats that use it cannot
    // take anything away.
    const int32_t v = Clamp32(value);
    switch (kind)
    {
    case ZKCheatKind::OpenAllStage:
        // When the table has no field at the top level, the best level stays as it was and is
        // returned unchanged.
        if (const ZKFieldData* last =
                ZKContentsRules::GetNormalFieldByLevel(ZKGameConstants::Table.MaxNormalFieldLevel))
            user.BestClearStageLevel = last->Level;
        return user.BestClearStageLevel;
    case ZKCheatKind::GetFullHeart:
    {
        // With room for 5 hearts and a refill count of 3, 2 are added; at or over the maximum the
        // difference is below 1 and nothing is.
        const int32_t missing = ZKContentsRules::GetHeartMaxCount() -
                                ZKContentsRules::GetHeartRefillCount(user.HeartModifyTimeSec);
        if (missing >= 1)
            ZKContentsRules::AddHearts(missing);
        return user.HeartModifyTimeSec;
    }
    case ZKCheatKind::GetConsumeItemAll:
        for (int32_t* count : {&user.RuneCount01, &user.RuneCount02, &user.RuneCount03, &user.BoostCount01,
                               &user.BoostCount02, &user.BoostCount03})
            *count = Clamp32(int64_t{*count} + v);
        // Each sum is made in 64 bits before it is clamped: 2,147,483,600 + 100 ends at
        // 2,147,483,647, where a 32-bit sum would overflow.
        return v;
    case ZKCheatKind::GetRewardMail:
    {
        const auto& table = ZKGameConstants::Table;
        // The value is not used for mails: these three go out with 100 each, and a fourth joins
        // them when the event type is one of the two below.
        for (uint32_t item : {table.GoldItemUID, table.AdsSkipTicketItemUID, table.ChocolateItemUID})
            AddRewardMail(item, 100);
        const int32_t type = ZKContentsRules::GetSummerEventType();
        if (type == ZKSeasonalEvents::SummerEvent)
            AddRewardMail(table.WatermeloneItemUID, 100);
        else if (type == ZKSeasonalEvents::Halloween)
            AddRewardMail(table.HalloweenCandyItemUID, 100);
        return 0;
    }
    case ZKCheatKind::AddGold:
        ZKContentsRules::AddGold(v, true);
        return v;
    case ZKCheatKind::AddChoco:
        ZKContentsRules::AddChocolate(v);
        return v;
    case ZKCheatKind::AddStar:
        // Stars count in two totals, and the cheat raises both by the same amount.
        ZKContentsRules::AddTotalStars(v);
        ZKContentsRules::AddTotalDecoStars(v);
        return 0;
    case ZKCheatKind::StartFreeHeartTime:
    {
        int64_t& end = account.OnlyClientData.EndHeartFreeTimeSec;
        // A running free time gets an hour more, so 1,000 seconds left become 4,600; otherwise the
        // hour starts now. Adding to an end already past could leave it in the past.
        end = ZKContentsRules::IsHeartFreeTime() ? end + 3600 : ZKContentsRules::UnixNow() + 3600;
        return end;
    }
    case ZKCheatKind::EndFreeHeartTime:
        account.OnlyClientData.EndHeartFreeTimeSec = 0;
        return 0;
    case ZKCheatKind::GetWeaponAll:
    {
        std::vector<ZKItemData*> weapons;
        // Without an item table the list stays empty and no weapon changes, though v is still
        // returned.
        if (const ZKItemCategory* items = ZKContentsTables::Items())
            items->GetItemListByType(ZKItemType::Weapon, weapons);
        for (const ZKItemData* weapon : weapons)
        {
            // A weapon already held has its count raised, within the 32-bit limit; one not yet
            // held is added with v as its count.
            if (ZKLocalWeaponItemData* held = account.WeaponData.FindItem(weapon->UID))
                held->Count = Clamp32(int64_t{held->Count} + v);
            else
                account.WeaponData.AddItem(weapon->UID, false, v);
        }
        return v;
    }
    case ZKCheatKind::GetReward:
    case ZKCheatKind::ClearAchievement:
        // These two kinds change nothing here and return 0.
        break;
    }
    return 0;
}
#endif

bool ZKContentsAccountRules::HasRewardDrop(uint32_t dropID) const
{
    const ZKRewardDropCategory* drops = Drops();
    // False both for an unknown id and when there is no drop table.
    return drops && drops->GetByID(dropID);
}

ZKRewardSummaryPtr ZKContentsAccountRules::RollRewardDrop(uint32_t dropID)
{
    // The tables and the draw function are handed in, so the roll takes its chances from
    // ZKSharedRandom. The result is a summary of what was rolled; this method itself adds nothing
    // to the account and does not save.
    return ZKRewardLogic::RollRewardDrop({Drops(), ZKContentsTables::Items(), &ZKGameConstants::Table},
                                         dropID, &ZKSharedRandom::Draw);
}
