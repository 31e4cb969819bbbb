/*
 * Registers the handlers that pay achievements, quests, daily calendars, the premium ticket, star
 * chests and the clear bonus. The usual path is to read the saved account, refuse if nothing is
 * due, roll a summary through the rules, let the processor grant it, then store the progress and
 * mark the account dirty. Refusals come before the handler changes the save, so a refused request
 * leaves no half-done payment. The handlers keep no state of their own: it lives in the save, the
 * rules and the clear bonus ledger.
 */
#include "ZKRewardHandlers.h"

#include "ZKClearBonusLedger.h"
#include "ZKIRewardRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"

#include "ZKGameDataQuery.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
using Kind = ZKRequestKind;
constexpr int64_t SecondsPerDay = 86'400;

// The star-chest ticket states of the save.
enum class TicketState : int32_t
{
    // The numbers are stored in the save, and GetStarChestReward also compares them by size: each
    // value above HasTicket blocks the opening of chests. Keep both in mind when adding or
    // renumbering a state.
    None = 0,
    HasTicket = 1,
    ReadyForTicketReward = 2,
    TicketComplete = 3,
    AskToTicketBuy = 4,
};

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int32_t Clamp32(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Achievement and quest rewards grow by the owned mission effects.
void AddMissionBonus(ZKRewardSummary& s, const ZKIRewardRules& rules)
{
    // The first flag of MissionEffect is false for gold and true for chocolate; the second picks
    // between the two effects that are combined. A currency that was not rolled stays at 0, and
    // the rest of the summary gets no bonus.
    if (s.GoldCount != 0)
        s.GoldCount = ZKGameDataQuery::ApplyPercentBonus(s.GoldCount, rules.MissionEffect(false, false),
                                                         rules.MissionEffect(false, true));
    if (s.ChocolateCount != 0)
        s.ChocolateCount = ZKGameDataQuery::ApplyPercentBonus(
            s.ChocolateCount, rules.MissionEffect(true, false), rules.MissionEffect(true, true));
}

ZKRewardSummaryPtr RollMission(ZKIRewardRules& rules, uint32_t dropID)
{
    // A drop that rolls nothing becomes an empty summary, so callers get a valid pointer and the
    // mission still counts as paid. The bonus goes in before the grant, so the summary shown and
    // the amount granted agree.
    ZKRewardSummaryPtr summary = rules.RollRewardDrop(dropID);
    if (!summary)
        summary = std::make_shared<ZKRewardSummary>();
    AddMissionBonus(*summary, rules);
    return summary;
}

ZKQuestServerItem ToServerItem(const ZKLocalQuestData& q)
{
    // Filled by position, so the values must follow the field order of ZKQuestServerItem. The last
    // one, PrevQuestValue, is not known here and stays 0.
    return {q.QuestGroupID, q.DuringQuestID, q.QuestValue, q.IsComplete, q.IsNewCanGetReward, 0};
}

void GetAchievementReward(ZKRequestFrame<Kind::GetAchievementReward>& frame, ZKIRewardRules& rules)
{
    const uint32_t uid = frame.GetRequest().AchievementUID;
    auto& processor = frame.Processor();
    auto& achievements = processor.Data().Account.AchievementData;
    const ZKLocalAchievementItemData* entry = achievements.FindItem(uid);
    if (!entry || !rules.IsAchievementAtGoal(uid))
        return frame.Refuse();
    // Read before the grant and the recomputation, while DuringIndex still names the step being
    // paid.
    const int64_t goal = rules.AchievementGoal(uid, entry->DuringIndex);
    auto& r = frame.GetResponse();
    r.AchievementUID = uid;
    // The response is filled from the entry now, because the pointer must not be used after the
    // grant below.
    r.AccumUseValue = entry->AccumUseValue;
    r.DuringIndex = entry->DuringIndex;
    r.DuringValue = entry->DuringValue;
    const ZKRewardSummaryPtr summary = RollMission(rules, rules.AchievementRewardID(uid));
    r.Reward = processor.GrantRewardSummary(summary.get(), true, false);
    // Found again: the grant's own achievement counting may have touched the list.
    if (ZKLocalAchievementItemData* paid = achievements.FindItem(uid))
        paid->AccumUseValue = Clamp32(goal);
    // Comes after the new AccumUseValue is stored, so the recomputation sees this step as paid.
    rules.RecomputeAchievementSteps();
    processor.Data().MarkAccountDirty();
}

// Days missed skip their rewards but still pay their continue tickets.
void GetPremiumTicketReward(ZKRequestFrame<Kind::GetPremiumTicketReward>& frame, ZKIRewardRules& rules)
{
    auto& processor = frame.Processor();
    auto& user = processor.Data().Account.UserData;
    const int64_t now = rules.LocalNow();
    // Either time at 0 means that no ticket is running; the expiry below stores exactly that.
    if (user.PremiumTicketEndTimeSec <= 0 || user.PremiumTicketNextRewardTimeSec <= 0 ||
        now < user.PremiumTicketNextRewardTimeSec)
        return frame.Refuse();
    const int32_t day = rules.PremiumTicketDayIndex();
    // Whole days past the due time; a claim within the first 24 hours has 0. With day 3 and a
    // claim 2.5 days late, late is 2: the reward of day 5 is paid, and 3 continue tickets are
    // mailed for days 3 to 5.
    const int64_t late = (now - user.PremiumTicketNextRewardTimeSec) / SecondsPerDay;
    const uint32_t rewardID = rules.PremiumTicketRewardID(Clamp32(day + late));
    // Capped by the days the ticket has left: at day 28 of 30 and 5 days late, 2 tickets are
    // mailed, not 6. Past the end the count can drop to 0 or below, and none are sent.
    const int64_t tickets = std::min<int64_t>(rules.PremiumTicketDurationDay() - day, late + 1);
    if (tickets > 0)
        rules.MailPremiumContinueTickets(Clamp32(tickets));
    if (rewardID != 0)
        frame.GetResponse().Reward = processor.GrantRewardDrop(rewardID, true, true);
    // Counted from now, not from the old due time, so the skipped days cannot be claimed one by
    // one afterwards.
    user.PremiumTicketNextRewardTimeSec = now + rules.SecondsUntilNext0900(0);
    // Checked after the payment, so a last claim made after the end still pays once. Clearing both
    // times then refuses the next one.
    if (now >= user.PremiumTicketEndTimeSec)
    {
        user.PremiumTicketEndTimeSec = 0;
        user.PremiumTicketNextRewardTimeSec = 0;
    }
    processor.Data().MarkAccountDirty();
}

void UpdateQuest(ZKRequestFrame<Kind::UpdateQuest>& frame, ZKIRewardRules& rules)
{
    using Error = ZKUpdateQuestResponse::Error;
    auto& data = frame.Processor().Data();
    auto& client = data.Account.OnlyClientData;
    const int64_t now = rules.LocalNow();
    if (now < client.QuestEndTimeSec)
        return frame.Refuse(Error::DonotNeedUdpate);
    client.QuestEndTimeSec = now + rules.SecondsUntilNext0900(0);
    auto& r = frame.GetResponse();
    // The list starts absent; creating it here makes it present even for an account without
    // quests.
    auto& list = r.QuestUpdateList.emplace();
    for (ZKLocalQuestData& q : client.QuestList)
    {
        // Reset comes first, so that it cannot undo the newly picked quest. Completed and
        // unfinished quests are replaced alike.
        q.Reset();
        q.DuringQuestID = rules.PickQuestOfGroup(q.QuestGroupID);
        list.push_back(ToServerItem(q));
    }
    r.QuestEndTimeSec = client.QuestEndTimeSec;
    data.MarkAccountDirty();
}

void ClearQuest(ZKRequestFrame<Kind::ClearQuest>& frame, ZKIRewardRules& rules)
{
    using Error = ZKClearQuestResponse::Error;
    const int32_t group = frame.GetRequest().QuestGroupID;
    auto& processor = frame.Processor();
    auto& client = processor.Data().Account.OnlyClientData;
    const ZKLocalQuestData* entry = client.FindQuest(group);
    if (!entry)
        return frame.Refuse(Error::NotExistQuest);
    if (entry->IsComplete)
        return frame.Refuse(Error::AlreadyComplete);
    const auto row = rules.QuestRow(entry->DuringQuestID);
    // A quest the table no longer has cannot say what completes it.
    if (!row || row->CompleteValue > entry->QuestValue)
        return frame.Refuse(Error::CanNotComplete);
    auto& r = frame.GetResponse();
    // Reached once the value meets the goal: with a CompleteValue of 10, 9 is refused and 10 pays.
    r.RewardSummary = RollMission(rules, row->RewardID);
    r.GrantedReward = processor.GrantRewardSummary(r.RewardSummary.get(), true, false);
    // Looked up again because the grant may have changed the quest list. The copy for the response
    // is taken after the flags are set, so it shows the quest as complete.
    if (ZKLocalQuestData* cleared = client.FindQuest(group))
    {
        cleared->IsComplete = true;
        cleared->IsNewCanGetReward = false;
        r.ClearedQuest = std::make_shared<ZKQuestServerItem>(ToServerItem(*cleared));
    }
    // Clearing a quest can itself move other quests; this runs after the cleared one is marked,
    // and the moved ones go into the response.
    rules.AddClearQuestProgress(r.QuestUpdateList);
    processor.Data().MarkAccountDirty();
}

std::shared_ptr<ZKDailyRewardState> DailyState(int32_t day, bool accepted, int64_t endTimeSec)
{
    // The struct holds the end time before the flag, while this function takes the flag first.
    return std::make_shared<ZKDailyRewardState>(ZKDailyRewardState{day, endTimeSec, accepted});
}

// The grant of a calendar's day and its answer: the day, its reward and the
// calendar after it.
template <class R, class Calendar>
void PayDay(R& r, ZKLocalRequestProcessor& processor, const ZKRewardSummary* summary, uint32_t rewardID,
            const Calendar& day, std::shared_ptr<ZKDailyRewardState>& state)
{
    // The summary may be null when the drop rolled nothing; it is handed on as it is. The calendar
    // is any type with the three fields read here, and the state comes as a reference because the
    // two responses name that field differently.
    r.DailyReward = processor.GrantRewardSummary(summary, true, false);
    r.TodayDailyRewardIdx = day.TodayDailyRewardIdx;
    r.RewardID = rewardID;
    state = DailyState(day.TodayDailyRewardIdx, day.DailyRewardAccepted, day.EndDailyRewardTimeSec);
}

// The day is marked taken before its reward is rolled and granted.
void GetNormalDailyReward(ZKRequestFrame<Kind::GetNormalDailyReward>& frame, ZKIRewardRules& rules)
{
    using Error = ZKGetNormalDailyRewardResponse::Error;
    auto& processor = frame.Processor();
    auto& client = processor.Data().Account.OnlyClientData;
    if (client.DailyRewardAccepted)
        return frame.Refuse(Error::AlreadyRewardAccepted);
    const uint32_t rewardID = rules.DailyRewardID(client.TodayDailyRewardIdx);
    // Whatever the grant sets off already finds the day taken, and a roll that gives nothing still
    // uses up the day.
    client.DailyRewardAccepted = true;
    processor.Data().MarkAccountDirty();
    // Doubled before PayDay, so the grant itself is doubled: 100 rolled gold is paid as 200.
    ZKRewardSummaryPtr summary = rules.RollRewardDrop(rewardID);
    if (summary && frame.GetRequest().IsDouble)
        rules.MultiplySummary(*summary, 2);
    auto& r = frame.GetResponse();
    PayDay(r, processor, summary.get(), rewardID, client, r.DailyRewardState);
}

void GetSummerEventDailyReward(ZKRequestFrame<Kind::GetSummerEventDailyReward>& frame, ZKIRewardRules& rules)
{
    using Error = ZKGetSummerEventDailyRewardResponse::Error;
    auto& processor = frame.Processor();
    auto& event = processor.Data().Account.SummerEventData;
    // Outside an event its calendar owes nothing, even before the daily
    // renewal has closed it.
    if (!rules.IsSummerEventActive())
        return frame.Refuse(Error::TimeIsOver);
    if (event.DailyRewardAccepted)
        return frame.Refuse(Error::AlreadyRewardAccepted);
    bool hasAlternative = false;
    const uint32_t rewardID = rules.EventDailyRewardID(event.TodayDailyRewardIdx, hasAlternative);
    // EventDailyRewardID sets the flag through its reference argument; only an alternative reward
    // is noted as bought.
    if (hasAlternative)
        rules.AddBoughtAlternativeReward(rewardID);
    event.DailyRewardAccepted = true;
    processor.Data().MarkAccountDirty();
    const ZKRewardSummaryPtr summary = rules.RollRewardDrop(rewardID);
    auto& r = frame.GetResponse();
    PayDay(r, processor, summary.get(), rewardID, event, r.SummerDailyRewardState);
}

template <class R> void AnswerStarChest(R& r, const ZKLocalUserData& user, const ZKIRewardRules& rules)
{
    // Callers run this after a possible season change, so the figures then describe the new
    // season.
    r.StarChestNormalAccumUseStar = user.StarChestNormalAccumUseStar;
    r.StarChestTicketAccumUseStar = user.StarChestTicketAccumUseStar;
    r.StarChestSeason = user.StarChestSeason;
    r.StarChestNormalIndex = rules.StarChestNormalIndex();
    r.StarChestTicketIndex = rules.StarChestTicketIndex();
}

void GetStarChestReward(ZKRequestFrame<Kind::GetStarChestReward>& frame, ZKIRewardRules& rules)
{
    using Error = ZKGetStarChestRewardResponse::Error;
    using State = TicketState;
    const ZKStarChestKind kind = frame.GetRequest().ChestType;
    auto& processor = frame.Processor();
    auto& user = processor.Data().Account.UserData;
    auto& r = frame.GetResponse();
    const auto state = static_cast<State>(user.StarChestTicketState);
    // Without a ticket only the normal track can be claimed; this also refuses the final ticket
    // reward.
    if (kind != ZKStarChestKind::NormalChest && state == State::None)
        return frame.Refuse(Error::InvalidData);
    if (kind == ZKStarChestKind::TicketComplete)
    {
        if (state != State::ReadyForTicketReward)
            return frame.Refuse(Error::InvalidData);
        bool isDefault = true;
        r.RewardDropID = rules.TicketCompleteRewardID(isDefault);
        // Only a reward that is not the default one gets a feed post. It reads the season's reward
        // index here, before the season can be turned further down.
        if (!isDefault)
            r.NewSNSPost =
                rules.AddSNSPost(ZKSNSPostType::StarTicket, user.StarChestTicketSeasonRewardIndex, 0);
        r.RewardSummary = rules.RollRewardDrop(r.RewardDropID);
        r.GrantedReward = processor.GrantRewardSummary(r.RewardSummary.get(), true, false);
        user.StarChestTicketState = static_cast<int32_t>(State::TicketComplete);
    }
    else
    {
        // Past HasTicket the ticket track waits for its final reward, is
        // complete or asks for a purchase: no chest opens.
        if (static_cast<int32_t>(state) > static_cast<int32_t>(State::HasTicket))
            return frame.Refuse(Error::InvalidData);
        const bool ticket = kind == ZKStarChestKind::TicketChest;
        // A filled track has no shut chest left; its last chest is not paid again.
        const auto chest = rules.NextStarChest(ticket);
        if (!chest)
            return frame.Refuse(Error::NotExistStageChest);
        if (rules.SeasonTotalStars() < chest->Threshold)
            return frame.Refuse(Error::NotYetReward);
        // With a ticket both tracks open a step before either opens the next.
        if (state == State::HasTicket)
        {
            // With normal at 3 and ticket at 2, a normal chest is refused and the ticket chest
            // opens; at equal indices either may go first. Without a ticket the check is skipped,
            // as the ticket track stands still and would block the normal one.
            const int32_t normal = rules.StarChestNormalIndex();
            const int32_t tickets = rules.StarChestTicketIndex();
            if (ticket ? tickets > normal : normal > tickets)
                return frame.Refuse(Error::NotYetReward);
        }
        r.RewardDropID = chest->RewardID;
        r.RewardSummary = rules.RollRewardDrop(chest->RewardID);
        r.GrantedReward = processor.GrantRewardSummary(r.RewardSummary.get(), true, false);
        // Opening uses up the chest's StarGap on its own track only: 20 used and a gap of 10 give
        // 30. The sum is made in 64 bits so that it cannot overflow before Clamp32 limits it.
        int32_t& used = ticket ? user.StarChestTicketAccumUseStar : user.StarChestNormalAccumUseStar;
        used = Clamp32(int64_t{used} + chest->StarGap);
        // The state is read from the save again, since the grant ran after it was first read. A
        // ticket holder moves on to the final reward; a player without one is offered the ticket.
        if (rules.IsStarChestSeasonComplete())
            user.StarChestTicketState =
                static_cast<int32_t>(static_cast<State>(user.StarChestTicketState) == State::HasTicket
                                         ? State::ReadyForTicketReward
                                         : State::AskToTicketBuy);
    }
    // Asked after the counters and the ticket state are stored, because either kind of claim can
    // be the one that finishes the season.
    r.IsSeasonChanged = rules.CanChangeStarChestSeason();
    if (r.IsSeasonChanged)
        rules.StartNextStarChestSeason();
    processor.Data().MarkAccountDirty();
    AnswerStarChest(r, user, rules);
}

// Due once the season's normal chests are all open and no ticket reward is
// pending: a season turned early would take the stars of the chests still shut.
void ChangeStarChestSeason(ZKRequestFrame<Kind::ChangeStarChestSeason>& frame, ZKIRewardRules& rules)
{
    using State = TicketState;
    auto& data = frame.Processor().Data();
    auto& user = data.Account.UserData;
    const auto state = static_cast<State>(user.StarChestTicketState);
    // The states that pass are no ticket, a completed ticket and an open purchase offer, so
    // turning the season is also the way past an offer that was not taken.
    if (rules.NextStarChest(false) || state == State::HasTicket || state == State::ReadyForTicketReward)
        return frame.Refuse();
    rules.StartNextStarChestSeason();
    data.MarkAccountDirty();
    AnswerStarChest(frame.GetResponse(), user, rules);
}

// The bonus is owed by the last main-stage clear, once; the request must name
// that clear's gold.
void GetClearBonusReward(ZKRequestFrame<Kind::GetClearBonusReward>& frame, ZKIRewardRules& rules,
                         ZKClearBonusLedger* ledger)
{
    const int32_t gold = frame.GetRequest().Gold;
    // The amount must match what the ledger holds, so a request that names the gold of an earlier,
    // different clear is refused.
    if (!ledger || ledger->OwedGold <= 0 || gold != ledger->OwedGold)
        return frame.Refuse();
    // Only the part above the factor 1 is paid, as the clear's gold is the base. Rounding matters:
    // a factor of 1.29999995 on 100 gold gives 29.999995, which is paid as 30, where a plain cast
    // would pay 29.
    const double bonus = std::nearbyint((double{rules.ClearBonusFactor()} - 1.0) * gold);
    const int32_t paid = bonus > 0 ? Clamp32(static_cast<int64_t>(bonus)) : 0;
    // Cleared before the payment and also when the bonus comes to 0, so a repeated request is
    // refused. A factor of 1 or less succeeds with 0 gold and leaves the account unmarked.
    ledger->OwedGold = 0;
    if (paid > 0)
    {
        rules.AddGold(paid, true);
        frame.Processor().Data().MarkAccountDirty();
    }
    frame.GetResponse().Gold = paid;
}
} // namespace

void ZKRewardHandlers::Register(ZKLocalRequestProcessor& processor, ZKIRewardRules& rules,
                                ZKClearBonusLedger* ledger)
{
    // Wraps a handler with two arguments into the one-argument form the processor calls. The
    // handler is copied but the rules are held by reference, so they must outlive the
    // registration.
    const auto with = [&rules](auto handler)
    { return [&rules, handler](auto& frame) { handler(frame, rules); }; };
    processor.Register<Kind::GetAchievementReward>(with(GetAchievementReward));
    processor.Register<Kind::GetPremiumTicketReward>(with(GetPremiumTicketReward));
    processor.Register<Kind::UpdateQuest>(with(UpdateQuest));
    processor.Register<Kind::ClearQuest>(with(ClearQuest));
    processor.Register<Kind::GetNormalDailyReward>(with(GetNormalDailyReward));
    processor.Register<Kind::GetSummerEventDailyReward>(with(GetSummerEventDailyReward));
    processor.Register<Kind::GetStarChestReward>(with(GetStarChestReward));
    processor.Register<Kind::ChangeStarChestSeason>(with(ChangeStarChestSeason));
    // Registered by hand because it needs the ledger as a third argument. The pointer is copied
    // and may be null, in which case each claim is refused; otherwise the ledger must live as long
    // as the rules.
    processor.Register<Kind::GetClearBonusReward>(
        [&rules, ledger](ZKRequestFrame<Kind::GetClearBonusReward>& f)
        { GetClearBonusReward(f, rules, ledger); });
}
