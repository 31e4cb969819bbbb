/*
 * Finds the reward IDs of achievements, quests, daily gifts, premium ticket days and star chests,
 * rolls drops and applies some of the grants. Lookups read the data tables and the account behind
 * ZKContentsRules, and changes go back through that class or ZKContentsMissions. The object's own
 * input is m_services, which supplies the daily reward queries and may replace the daily table. A
 * reward ID of 0 stands for no reward, so callers check it before rolling. Star chest answers
 * follow the account's current season and spent stars, so ask again after either changes.
 */
#include "ZKContentsRewardRules.h"

#include "ZKContentsMissions.h"
#include "ZKContentsTables.h"
#include "ZKDailyRewardData.h"
#include "ZKGameConstants.h"
#include "ZKLocalDataQuery.h"
#include "ZKRewardLogic.h"
#include "ZKSharedRandom.h"

#include "engine/Log.h"

#include <set>
#include <string>

using namespace ZKContentsTables;

namespace
{
ZKRewardLogic::Tables RewardTables()
{
    return {Drops(), ZKContentsTables::Items(), &ZKGameConstants::Table};
}

// A chest's season reward while its drop still holds something new; else its
// default reward.
uint32_t SeasonReward(const std::vector<uint32_t>& list, int32_t index, uint32_t fallback)
{
    // An index outside the list is normal once a track has run through its seasons. With 3
    // entries, index 1 tries the second one, while index 3 goes straight to the fallback.
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return fallback;
    const uint32_t id = list[static_cast<size_t>(index)];
    return ZKContentsRules::HasNewItemInDrop(id) ? id : fallback;
}

// Warns on the first call and stays quiet for the rest of the run, as the daily lookups may come
// here many times.
void NoQuery()
{
    static bool said = false;
    if (!said)
        engine::Log::Warning("Reward rules: no local data queries; a daily reward grants nothing");
    said = true;
}
} // namespace

int64_t ZKContentsRewardRules::LocalNow() const
{
    return ZKContentsRules::LocalNow();
}

int64_t ZKContentsRewardRules::SecondsUntilNext0900(int32_t extraDays) const
{
    return ZKContentsRules::SecondsUntilNext0900(extraDays);
}

ZKRewardSummaryPtr ZKContentsRewardRules::RollRewardDrop(uint32_t dropID)
{
    return ZKRewardLogic::RollRewardDrop(RewardTables(), dropID, &ZKSharedRandom::Draw);
}

ZKRewardSummaryPtr ZKContentsRewardRules::MakeGoodsSummary(uint32_t itemUID, int32_t count) const
{
    return ZKRewardLogic::MakeGoodsSummary(RewardTables(), itemUID, count);
}

// Changes the summary in place. Without an item table it is left as it was, with no sign to the
// caller.
void ZKContentsRewardRules::MultiplySummary(ZKRewardSummary& summary, int32_t factor) const
{
    if (const ZKItemCategory* items = ZKContentsTables::Items())
        ZKRewardLogic::MultiplySummary(summary, *items, factor);
}

int32_t ZKContentsRewardRules::MissionEffect(bool chocolate, bool multiply) const
{
    const auto type = chocolate ? ZKCollectEffectType::Mission_Choco : ZKCollectEffectType::Mission_Gold;
    const auto calc = multiply ? ZKEffectCalcType::Multiply : ZKEffectCalcType::Add;
    return ZKContentsRules::GetCollectionEffectValue(static_cast<int32_t>(type), static_cast<int32_t>(calc));
}

// Saves at once, unlike the stage and grant rules' AddGold, which only forward the call.
void ZKContentsRewardRules::AddGold(int32_t n, bool countGold)
{
    ZKContentsRules::AddGold(n, countGold);
    ZKContentsRules::Save();
}

// True for the Goal state alone; every other state gives false.
bool ZKContentsRewardRules::IsAchievementAtGoal(uint32_t uid) const
{
    return ZKContentsMissions::GetAchievementState(uid) == ZKAchievementState::Goal;
}

uint32_t ZKContentsRewardRules::AchievementRewardID(uint32_t uid) const
{
    return ZKContentsMissions::GetAchievementRewardID(uid);
}

// An unknown achievement or a missing table gives 0, so a caller that compares progress with the
// goal must not take that 0 as reached.
int64_t ZKContentsRewardRules::AchievementGoal(uint32_t uid, int32_t step) const
{
    const ZKAchievementCategory* achievements = Achievements();
    const ZKAchievementData* row = achievements ? achievements->GetByID(uid) : nullptr;
    return row ? row->GetGoalValue(step) : 0;
}

void ZKContentsRewardRules::RecomputeAchievementSteps()
{
    ZKContentsMissions::RecomputeAchievementSteps();
}

int32_t ZKContentsRewardRules::PremiumTicketDayIndex() const
{
    return ZKContentsRules::GetPremiumTicketDayIndex();
}

int32_t ZKContentsRewardRules::PremiumTicketDurationDay() const
{
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.PremiumTicketDurationDay; });
}

// Days count from 0: in a list of 30, day 29 is the last and day 30 gives 0. An empty row gives 0
// too.
uint32_t ZKContentsRewardRules::PremiumTicketRewardID(int32_t day) const
{
    const ZKDailyRewardCategory* daily = Daily();
    if (!daily || day < 0 || static_cast<size_t>(day) >= daily->PremiumTicketRewardList.size())
        return 0;
    const auto& row = daily->PremiumTicketRewardList[static_cast<size_t>(day)];
    return row ? row->RewardID : 0;
}

void ZKContentsRewardRules::MailPremiumContinueTickets(int32_t count)
{
    ZKContentsMissions::MailPremiumContinueTickets(count);
}

uint32_t ZKContentsRewardRules::PickQuestOfGroup(int32_t groupID)
{
    return ZKContentsRules::PickQuestOfGroup(groupID);
}

// Copies the three values the handlers need, so they hold no pointer into the quest table.
std::optional<ZKQuestRow> ZKContentsRewardRules::QuestRow(uint32_t questUID) const
{
    const ZKQuestCategory* quests = Quests();
    const ZKQuestData* row = quests ? quests->GetQuestDataByUID(questUID) : nullptr;
    if (!row)
        return std::nullopt;
    return ZKQuestRow{row->UID, row->CompleteValue01, row->RewardID};
}

void ZKContentsRewardRules::AddClearQuestProgress(ZKOptionalList<ZKQuestServerItem>& changed)
{
    ZKContentsMissions::AddQuestProgress(changed, ZKQuestComplementType::ClearQuest, 1);
}

uint32_t ZKContentsRewardRules::DailyRewardID(int32_t day) const
{
    // Query is a callable that may be unset and may also return null, so both are tested. It is
    // asked on every call, so a query object that becomes available later is picked up.
    const ZKLocalDataQuery* query = m_services.Query ? m_services.Query() : nullptr;
    if (!query)
        NoQuery();
    return query ? query->GetDailyRewardShownID(day) : 0;
}

uint32_t ZKContentsRewardRules::EventDailyRewardID(int32_t day, bool& hasAlternative) const
{
    // Set before the first return, so the caller never reads an old value when there is no query.
    hasAlternative = false;
    const ZKLocalDataQuery* query = m_services.Query ? m_services.Query() : nullptr;
    if (!query)
    {
        NoQuery();
        return 0;
    }
    if (const ZKDailyRewardCategory* daily = Daily())
    {
        // Event type 2 uses the Halloween list and any other type the summer list. The list only
        // tells whether the day has an alternative; the reward ID comes from the query, even for a
        // day outside the list.
        const bool halloween = ZKContentsRules::GetSummerEventType() == 2;
        const auto& days = halloween ? daily->HalloweenEventRewardList : daily->SummerEventRewardList;
        if (day >= 0 && static_cast<size_t>(day) < days.size() && days[static_cast<size_t>(day)])
            hasAlternative = days[static_cast<size_t>(day)]->AlternativeRewardID != 0;
    }
    return query->GetEventDailyRewardID(day);
}

void ZKContentsRewardRules::AddBoughtAlternativeReward(uint32_t rewardID)
{
    ZKContentsRules::AddBoughtAlternativeReward(rewardID);
}

bool ZKContentsRewardRules::IsSummerEventActive() const
{
    return ZKContentsRules::IsSummerEventActive();
}

// Finds the first chest in table order whose star limit is above what the track has spent this
// season. nullopt means that there is no chest table or that every chest is used up.
std::optional<ZKStarChestSlot> ZKContentsRewardRules::NextStarChest(bool ticketTrack) const
{
    const ZKChestCategory* chests = Chests();
    if (!chests)
        return std::nullopt;
    const ZKLocalUserData& user = ZKContentsRules::Account().UserData;
    const int32_t season = user.StarChestSeason;
    // The stars a track has spent in this season: the normal track counts
    // over every season, the ticket track starts each season at 0.
    const int64_t spent = ticketTrack ? int64_t{user.StarChestTicketAccumUseStar}
                                      : int64_t{user.StarChestNormalAccumUseStar} -
                                            int64_t{season} * chests->GetLastStarChestMaxStarCount(season);
    for (size_t i = 0; i < chests->StarChestList.size(); ++i)
    {
        const ZKChestData* chest = chests->StarChestList[i].get();
        // A limit equal to the spent stars counts as done. With limits of 20, 50 and 100 and 30
        // spent, the chest at 20 is passed over and the one at 50 is returned, as index 1.
        if (!chest || chest->GetMaxStarCount(season) <= spent)
            continue;
        const auto index = static_cast<int32_t>(i);
        const uint32_t reward =
            ticketTrack ? SeasonReward(chest->TicketSeasonRewardIDList, user.StarChestTicketSeasonRewardIndex,
                                       chest->TicketDefaultRewardID)
                        : SeasonReward(chest->NormalSeasonRewardIDList, season, chest->NormalDefaultRewardID);
        return ZKStarChestSlot{index, chest->GetMaxStarCount(season),
                               chests->GetStarChestPrevStarMaxCountGap(index, season), reward};
    }
    return std::nullopt;
}

int32_t ZKContentsRewardRules::SeasonTotalStars() const
{
    return ZKContentsRules::GetSeasonTotalStars();
}

int32_t ZKContentsRewardRules::StarChestNormalIndex() const
{
    return ZKContentsRules::GetStarChestNormalIndex();
}

int32_t ZKContentsRewardRules::StarChestTicketIndex() const
{
    return ZKContentsRules::GetStarChestTicketIndex();
}

bool ZKContentsRewardRules::IsStarChestSeasonComplete() const
{
    return ZKContentsRules::IsStarChestSeasonComplete();
}

bool ZKContentsRewardRules::CanChangeStarChestSeason() const
{
    return ZKContentsRules::CanChangeStarChestSeason();
}

void ZKContentsRewardRules::StartNextStarChestSeason()
{
    ZKContentsRules::StartNextStarChestSeason();
}

uint32_t ZKContentsRewardRules::TicketCompleteRewardID(bool& isDefault) const
{
    // Stays true when the ticket row is missing, in which case the ID is 0.
    isDefault = true;
    const ZKChestCategory* chests = Chests();
    const ZKChestData* row = chests ? chests->StarTicketChestData.get() : nullptr;
    if (!row)
        return 0;
    const uint32_t id = SeasonReward(row->TicketSeasonRewardIDList,
                                     ZKContentsRules::Account().UserData.StarChestTicketSeasonRewardIndex,
                                     row->TicketDefaultRewardID);
    // Compares IDs, so a season entry that equals the default reward is also reported as the
    // default.
    isDefault = id == row->TicketDefaultRewardID;
    return id;
}

ZKSNSServerItemPtr ZKContentsRewardRules::AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2)
{
    return ZKContentsMissions::AddSNSPost(type, value1, value2);
}

float ZKContentsRewardRules::ClearBonusFactor() const
{
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.IngameClearRewardGoldAdsMulFactor; });
}

// A table given in the services wins over the shared instance. The lookups above call this method,
// so they all follow the same choice. The result can be null.
const ZKDailyRewardCategory* ZKContentsRewardRules::Daily() const
{
    return m_services.Daily ? m_services.Daily : ZKTagCategoryInstance<ZKDailyRewardCategory>::Get();
}
