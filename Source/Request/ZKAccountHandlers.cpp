/*
 * Answers account requests from locally held data: a handler reads its request from the frame,
 * asks the rules object for clocks and table values, edits the account and fills the response.
 * MarkAccountDirty flags a change to that data. A handler that cannot serve a request calls Refuse
 * and returns before it has altered the account. Register ties the handlers to their request kinds
 * and keeps references to the rules, so the rules object must outlive the processor's use of them.
 */
#include "ZKAccountHandlers.h"

#include "ZKIAccountRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"
#include "ZKWelcomeBackLedger.h"

#include "ZKAssert.h"

#include "engine/Log.h"

namespace
{
using Kind = ZKRequestKind;

// A due time of zero counts as due at any clock reading. The boundary is included: with a due time
// of 100, a reading of 99 is early and 100 is due.
bool IsDue(int64_t now, int64_t dueTime)
{
    return dueTime == 0 || now >= dueTime;
}

std::shared_ptr<ZKDailyRewardState> DailyState(int32_t day, bool accepted, int64_t endTimeSec)
{
    // The record takes day, end time, accepted, while the parameters come as day, accepted, end
    // time. Filling the braces in parameter order would swap the last two.
    return std::make_shared<ZKDailyRewardState>(ZKDailyRewardState{day, endTimeSec, accepted});
}

// Each renewal fires at most once a local day: it moves its own due time to
// the next 09:00.
void UpdateDailyContents(ZKRequestFrame<Kind::UpdateDailyContents>& frame, ZKIAccountRules& rules)
{
    auto& data = frame.Processor().Data();
    auto& account = data.Account;
    auto& client = account.OnlyClientData;
    auto& r = frame.GetResponse();
    // One clock reading serves the account checks and the due times built from it, so a renewal
    // cannot be judged at one moment and rescheduled from another.
    const int64_t a = rules.LocalNow();
    const int64_t untilReset = rules.SecondsUntilNext0900(0);

    if (IsDue(a, client.EndDailyRewardTimeSec))
    {
        // A day whose reward was not taken keeps its place in the calendar.
        if (client.DailyRewardAccepted)
        {
            // One step is taken however many days went by, because the due time then jumps past
            // now. With a seven-day calendar, a taken day 6 becomes 7, reaches the limit and wraps
            // to 0; an untaken day 6 stays 6.
            client.TodayDailyRewardIdx += 1;
            if (client.TodayDailyRewardIdx >= rules.DailyRewardDays(false))
                client.TodayDailyRewardIdx = 0;
        }
        client.EndDailyRewardTimeSec = a + untilReset;
        client.DailyRewardAccepted = false;
        data.MarkAccountDirty();
    }
    if (IsDue(a, client.CollectNextMailRewardTimeSec))
    {
        rules.ResendCollectionMails();
        client.CollectNextMailRewardTimeSec = a + untilReset;
        data.MarkAccountDirty();
    }
    // No zero check is needed here, since an end time of zero is already behind any positive clock
    // reading.
    if (a >= client.QuestEndTimeSec)
    {
        client.QuestEndTimeSec = a + untilReset;
        // The list is created before the loop, so it is present in the response even when the
        // account holds no quests. The receiver takes that presence as the sign that the end time
        // is new.
        auto& list = r.QuestUpdateList.emplace();
        for (ZKLocalQuestData& q : client.QuestList)
        {
            // Reset comes before the pick so that the new quest id is written onto the cleared
            // entry, and the copy for the response is made last so that it shows both.
            q.Reset();
            q.DuringQuestID = rules.PickQuestOfGroup(q.QuestGroupID);
            list.push_back(
                {q.QuestGroupID, q.DuringQuestID, q.QuestValue, q.IsComplete, q.IsNewCanGetReward, 0});
        }
        r.QuestEndTimeSec = client.QuestEndTimeSec;
        data.MarkAccountDirty();
    }
    // These calls are made on each request, outside the due checks above.
    rules.RenewSideModes(a);
    rules.OpenSaleShopWhenDue();
    rules.CheckSeasonalEvent();

    auto& event = account.SummerEventData;
    // The event's due times are compared with this second clock, so a reading from LocalNow must
    // not be put in its place.
    const int64_t b = rules.UnbiasedLocalNow();
    if (IsDue(b, event.EndDailyRewardTimeSec))
    {
        if (rules.IsSummerEventActive())
        {
            // The event calendar does not start over: its last day stays taken.
            if (event.DailyRewardAccepted && event.TodayDailyRewardIdx + 1 < rules.DailyRewardDays(true))
            {
                // With seven event days, a taken day 5 moves on to day 6 and can be taken again,
                // while a taken day 6 fails the range test and keeps its accepted flag.
                event.DailyRewardAccepted = false;
                event.TodayDailyRewardIdx += 1;
            }
            event.EndDailyRewardTimeSec = b + untilReset;
            data.MarkAccountDirty();
        }
        else
        {
            event.EndDailyRewardTimeSec = 0;
            event.DailyRewardAccepted = true;
        }
    }
    if (rules.IsSummerEventActive() && IsDue(b, event.NextEventMailRewardSec))
    {
        rules.MailSummerEventReward();
        event.NextEventMailRewardSec = b + untilReset;
        data.MarkAccountDirty();
    }
    rules.RefreshRankLists();

    // Both calendar states are sent even when nothing was renewed. They are built after the
    // renewals, so the client gets the moved day and due time.
    r.DailyRewardState =
        DailyState(client.TodayDailyRewardIdx, client.DailyRewardAccepted, client.EndDailyRewardTimeSec);
    r.EventDailyRewardState =
        DailyState(event.TodayDailyRewardIdx, event.DailyRewardAccepted, event.EndDailyRewardTimeSec);
}

// The beginner gift is owed once, while it is offered. The welcome-back gift
// after a long absence gives the same reward without counting as it, once per
// absence a login found.
void GetBeginUserReward(ZKRequestFrame<Kind::GetBeginUserReward>& frame, ZKIAccountRules& rules,
                        ZKWelcomeBackLedger* welcomeBack)
{
    const auto& q = frame.GetRequest();
    auto& processor = frame.Processor();
    auto& client = processor.Data().Account.OnlyClientData;
    // This refusal leaves the gift owed, so a later request can still be paid once the ledger has
    // its server sign.
    if (q.IsLongTimeNoSee && welcomeBack && welcomeBack->Owed && !welcomeBack->HasServerSign())
    {
        engine::Log::Warning("Welcome-back gift: no backend time shows the absence; nothing is paid");
        return frame.Refuse();
    }
    // The two gifts have separate conditions: the welcome-back one needs a ledger with an owed
    // gift, the beginner one asks the rules. A null ledger therefore refuses the welcome-back gift
    // but not the beginner gift.
    if (q.IsLongTimeNoSee ? !(welcomeBack && welcomeBack->Owed) : !rules.CanGetBeginUserReward())
        return frame.Refuse();
    auto& r = frame.GetResponse();
    r.IsLongTimeNoSee = q.IsLongTimeNoSee;
    // The claim is used up before the reward is granted. The welcome-back branch leaves
    // BeginUserRewardCount alone, so taking that gift does not add to the beginner count.
    if (q.IsLongTimeNoSee)
        welcomeBack->Owed = false;
    else
        client.BeginUserRewardCount += 1;
    processor.Data().MarkAccountDirty();
    r.RewardID = rules.BeginUserRewardID();
    r.GiftReward = processor.GrantRewardDrop(r.RewardID, true, false);
}

// The compensation is owed while the account holds a forced PvP loss to make
// good, once.
void GetBugFixReward(ZKRequestFrame<Kind::GetBugFixReward>& frame, ZKIAccountRules& rules)
{
    auto& processor = frame.Processor();
    auto& client = processor.Data().Account.OnlyClientData;
    // The count works as a yes or no: a count of 3 pays one reward and is then set to 0, so the
    // next request stops here.
    if (client.PvpForceLoseRewardCount <= 0)
        return frame.Refuse();
    auto& r = frame.GetResponse();
    r.RewardDropID = rules.CollectionErrorRewardID();
    r.GiftReward = processor.GrantRewardDrop(r.RewardDropID, true, false);
    client.PvpForceLoseRewardCount = 0;
    processor.Data().MarkAccountDirty();
}

void StartTutorial(ZKRequestFrame<Kind::StartTutorial>& frame, ZKIAccountRules& rules)
{
    // Starting a tutorial records nothing; the request only checks that the rules know the id.
    if (!rules.HasTutorial(frame.GetRequest().TutorialID))
        frame.Refuse();
}

void ClearTutorial(ZKRequestFrame<Kind::ClearTutorial>& frame)
{
    const uint32_t id = frame.GetRequest().TutorialID;
    auto& data = frame.Processor().Data();
    data.Account.TutorialData.AddComplete(id);
    data.MarkAccountDirty();
    frame.GetResponse().TutorialID = id;
}

void SaveLocalData(ZKRequestFrame<Kind::SaveLocalData>& frame)
{
    const ZKSaveKind kind = frame.GetRequest().SaveKind;
    auto& data = frame.Processor().Data();
    auto& user = data.Account.UserData;
    // The flag goes from 0 to 1 once. A repeated request gets the same answer but does not mark
    // the account as changed again.
    if (kind == ZKSaveKind::AppEvaluation && user.AppEvaluation == 0)
    {
        user.AppEvaluation = 1;
        data.MarkAccountDirty();
    }
    frame.GetResponse().SaveKind = kind;
}

#if ZK_DEBUG_BUILD
// A reward the table lacks changes nothing and is refused. Only a debug
// build has it.
void CheatKey(ZKRequestFrame<Kind::CheatKey>& frame, ZKIAccountRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& processor = frame.Processor();
    auto& r = frame.GetResponse();
    r.CheatKind = q.CheatKind;
    if (q.CheatKind == ZKCheatKind::GetReward)
    {
        if (!rules.HasRewardDrop(q.Value1))
            return frame.Refuse();
        // The response keeps the rolled summary, and the grant works from that same summary, so
        // what is reported and what is paid come from a single roll.
        r.RewardSummary = rules.RollRewardDrop(q.Value1);
        r.CheatReward = processor.GrantRewardSummary(r.RewardSummary.get(), true, false);
        r.Value1 = 0;
    }
    else
        r.Value1 = rules.ApplyCheat(q.CheatKind, q.Value1);
    processor.Data().MarkAccountDirty();
}
#endif
} // namespace

void ZKAccountHandlers::Register(ZKLocalRequestProcessor& processor, ZKIAccountRules& rules,
                                 ZKWelcomeBackLedger* welcomeBack)
{
    // The wrapper gives two-argument handlers the shape the processor calls, with the frame alone.
    // The rules are held by reference and the handler by value, so the stored callable does not
    // depend on this local lambda.
    const auto with = [&rules](auto handler)
    { return [&rules, handler](auto& frame) { handler(frame, rules); }; };
    processor.Register<Kind::UpdateDailyContents>(with(UpdateDailyContents));
    processor.Register<Kind::GetBeginUserReward>([&rules, welcomeBack](auto& frame)
                                                 { GetBeginUserReward(frame, rules, welcomeBack); });
    processor.Register<Kind::GetBugFixReward>(with(GetBugFixReward));
    processor.Register<Kind::StartTutorial>(with(StartTutorial));
    processor.Register<Kind::ClearTutorial>(ClearTutorial);
    processor.Register<Kind::SaveLocalData>(SaveLocalData);
    // The console's commands pay anything; a player's build answers them as
    // not built.
#if ZK_DEBUG_BUILD
    processor.Register<Kind::CheatKey>(with(CheatKey));
#endif
}
