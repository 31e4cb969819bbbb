/*
 * Answers the puzzle and TriPeaks requests from the local save; both modes run through the same
 * ticket, entry and payout helpers and are told apart by a ZKSideMode value. Entering checks the
 * level and the tickets, then writes the level and the tickets spent into OnlyClientData as the
 * play in progress. A clear or a failure takes that record back: a clear without it is refused,
 * while a failure without it is still answered but returns no ticket. The helpers hand out structs
 * of references into the account, so writing through them changes the save itself, which then has
 * to be marked dirty.
 */
#include "ZKSideModeHandlers.h"

#include "ZKISideModeRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"

#include "engine/Log.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{
using Kind = ZKRequestKind;

// The save fields a ticket mode keeps.
struct ModeSave
{
    // The members are references, so even a ModeSave declared const can be written through, and it
    // must not outlive the account it was made from.
    int32_t& tickets;
    int32_t& bestClearLevel;
    int64_t& nextOpenTimeSec;
};

ModeSave SaveOf(ZKLocalData_Account& account, ZKSideMode mode)
{
    // A mode other than Puzzle is read as TriPeaks, here and in EntryOf, so a third mode would
    // need its own branch in both.
    if (mode == ZKSideMode::Puzzle)
    {
        auto& p = account.PuzzleContentsData;
        return {p.PuzzleTicket, p.BestClearLevel, p.NextOpenTimeSec};
    }
    auto& t = account.TriPeaksData;
    return {t.Ticket, t.BestClearLevel, t.NextOpenTimeSec};
}

// The play each mode has in progress, kept in the save: a clear or a
// failure answers its own entry once, so neither a resent result nor a
// restart in the middle of the play can pay twice or lose the entry.
struct Entry
{
    // Level 0 stands for no play in progress.
    int32_t level = 0;
    int32_t ticketsSpent = 0;
};

struct EntrySave
{
    int32_t& level;
    int32_t& tickets;
};

EntrySave EntryOf(ZKLocalData_Account& account, ZKSideMode mode)
{
    auto& c = account.OnlyClientData;
    if (mode == ZKSideMode::Puzzle)
        return {c.LastTryPuzzleLevel, c.LastTryPuzzleTickets};
    return {c.LastTryTriPeaksLevel, c.LastTryTriPeaksTickets};
}

// The record holds one play per mode. Entering again overwrites the earlier one, whose result Take
// then turns down unless its level is the same.
void Begin(ZKLocalDataManager& data, ZKSideMode mode, int32_t level, int32_t ticketsSpent)
{
    const EntrySave entry = EntryOf(data.Account, mode);
    entry.level = level;
    entry.tickets = ticketsSpent;
    data.MarkAccountDirty();
}

// The entry of `level`, taken so it answers nothing again; none when that
// level is not the play in progress.
std::optional<Entry> Take(ZKLocalDataManager& data, ZKSideMode mode, int32_t level, const char* kind)
{
    const EntrySave entry = EntryOf(data.Account, mode);
    // Level 0 is tested by itself, because an emptied record also holds 0 and a request for level
    // 0 would otherwise match it.
    if (level == 0 || entry.level != level)
    {
        engine::Log::Warning(std::string(kind) + ": level " + std::to_string(level) +
                             " is not the play in progress (" + std::to_string(entry.level) + ")");
        return std::nullopt;
    }
    // Copied before the record is zeroed, since entry refers to the save and would read 0
    // afterwards.
    const Entry taken{entry.level, entry.tickets};
    entry.level = 0;
    entry.tickets = 0;
    data.MarkAccountDirty();
    return taken;
}

// The level check and the tickets, before anything is spent; the field of
// the level when the entry may go on.
template <Kind K>
std::optional<ZKSideModeField> PayEntry(ZKRequestFrame<K>& frame, ZKISideModeRules& rules, ZKSideMode mode)
{
    using Error = typename ZKRequestFrame<K>::Response::Error;
    const auto& q = frame.GetRequest();
    const auto field = rules.Field(mode, q.Level);
    if (!field)
    {
        frame.Refuse(Error::CannotJoinStage);
        return std::nullopt;
    }
    // Ignoring the lock skips the ticket price together with the level order, so TicketCount is
    // not set on that path.
    if (!q.IgnoreLevelLock)
    {
        const ModeSave save = SaveOf(frame.Processor().Data().Account, mode);
        // Just the level after the best clear is open: with bestClearLevel 7, level 8 passes while
        // 7 and 9 are refused.
        if (q.Level != save.bestClearLevel + 1)
        {
            frame.Refuse(Error::CannotJoinStage);
            return std::nullopt;
        }
        const int32_t cost = rules.Table(mode).UseTickets;
        // Compared before subtracting, so a refusal leaves the balance as it was: with 1 ticket
        // and a cost of 2 nothing is taken.
        if (save.tickets < cost)
        {
            frame.Refuse(Error::NotEnoughGoods);
            return std::nullopt;
        }
        save.tickets -= cost;
        // The callers hand this count to Begin, which is how a later puzzle failure knows whether
        // its entry paid.
        frame.GetResponse().TicketCount = cost;
    }
    frame.GetResponse().IsRetry = q.IsRetry;
    return field;
}

// A clear gives the ticket back and pays the gold and the level's reward;
// clearing the entered theme rests the mode, and theme 1 is posted.
template <Kind K>
void PayClear(ZKRequestFrame<K>& frame, ZKISideModeRules& rules, ZKSideMode mode, int32_t gold,
              ZKSNSPostType post)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    const ModeSave save = SaveOf(data.Account, mode);
    r.Level = q.Level;
    // Widened to 64 bits so that adding one to the largest int32 value cannot overflow before
    // Clamped sees the sum.
    save.tickets = ZKLocalUserData::Clamped(int64_t{save.tickets} + 1);
    // The best level must not drop when an entry that ignored the lock clears a lower one: a best
    // of 12 and a clear of 5 leave 12.
    save.bestClearLevel = std::max(save.bestClearLevel, q.Level);
    rules.AddGold(gold, true);
    r.RewardGold = gold;
    // A reward ID of 0 means the level has no reward, and ClearReward is then left unset.
    if (const uint32_t reward = rules.LevelRewardID(mode, q.Level); reward != 0)
        r.ClearReward = frame.Processor().GrantRewardDrop(reward, true, false);
    if (rules.IsThemeCleared(mode))
    {
        // Stored as an absolute moment, the rules' LocalNow plus a span in seconds, so code that
        // compares it has to use the same clock.
        save.nextOpenTimeSec = rules.LocalNow() + rules.SecondsUntilNext0900(rules.Table(mode).ResetDays);
        if (rules.CurrentTheme(mode) == 1)
            r.NewSNSPost = rules.AddSNSPost(post, 0, 0);
    }
    data.MarkAccountDirty();
}

void EnterTriPeaks(ZKRequestFrame<Kind::EnterTriPeaksStage_Level>& frame, ZKISideModeRules& rules)
{
    const auto field = PayEntry(frame, rules, ZKSideMode::TriPeaks);
    if (!field)
        return;
    auto& data = frame.Processor().Data();
    auto& t = data.Account.TriPeaksData;
    // The last argument tells whether this level lies above the highest one recorded as entered,
    // so the pick has to come before BestEnteredLevel is overwritten below.
    const uint32_t layout = rules.PickTriPeaksStageMap(field->Level, t.BestClearLevel,
                                                       t.BestEnteredLevel < frame.GetRequest().Level);
    if (!field->HasTutorialLayout)
    {
        // The layouts entered last, at most five.
        auto& recent = data.Account.OnlyClientData.EnterTPSStageList;
        // Trimming to the newest four before the push keeps the cap even if the list was longer:
        // of five entries the oldest goes, and the new layout becomes the fifth.
        if (recent.size() > 4)
            recent.erase(recent.begin(), recent.end() - 4);
        recent.push_back(layout);
    }
    t.BestEnteredLevel = frame.GetRequest().Level;
    frame.GetResponse().Level = field->Level;
    frame.GetResponse().StageMapUID = layout;
    data.MarkAccountDirty();
}
} // namespace

// The handlers that use rules hold a reference to it, so it has to live as long as the processor
// can still call them.
void ZKSideModeHandlers::Register(ZKLocalRequestProcessor& processor, ZKISideModeRules& rules)
{
    processor.Register<Kind::EnterPuzzleStage_Level>(
        [&rules](ZKRequestFrame<Kind::EnterPuzzleStage_Level>& f)
        {
            const auto field = PayEntry(f, rules, ZKSideMode::Puzzle);
            if (!field)
                return;
            // Reached only when PayEntry succeeded, so a refused entry leaves the earlier play in
            // progress as it was.
            Begin(f.Processor().Data(), ZKSideMode::Puzzle, field->Level, f.GetResponse().TicketCount);
            f.GetResponse().Level = field->Level;
            f.GetResponse().StageMapUID = field->StageMapUID;
            f.Processor().Data().MarkAccountDirty();
        });
    processor.Register<Kind::ClearPuzzleStage_Level>(
        [&rules](ZKRequestFrame<Kind::ClearPuzzleStage_Level>& f)
        {
            if (!Take(f.Processor().Data(), ZKSideMode::Puzzle, f.GetRequest().Level, "ClearPuzzleStage_Level refused"))
                return f.Refuse();
            f.GetResponse().PlayTimeSec = f.GetRequest().PlayTimeSec;
            PayClear(f, rules, ZKSideMode::Puzzle, rules.Table(ZKSideMode::Puzzle).ClearGold,
                     ZKSNSPostType::MG_PuzzleContents);
        });
    processor.Register<Kind::FailedPuzzleStage_Level>(
        [](ZKRequestFrame<Kind::FailedPuzzleStage_Level>& f)
        {
            const auto& q = f.GetRequest();
            auto& r = f.GetResponse();
            r.Level = q.Level;
            r.RemainBlockCount = q.RemainBlockCount;
            r.IsGiveUp = q.IsGiveUp;
            r.PlayTimeSec = q.PlayTimeSec;
            // Only the ticket this play's own entry spent comes back.
            const auto entry = Take(f.Processor().Data(), ZKSideMode::Puzzle, q.Level, "FailedPuzzleStage_Level: no ticket back");
            // An entry recorded with 0 tickets spent gets nothing back, even if the player gave up
            // before moving.
            if (q.IsGiveUp && !q.HasMoved && entry && entry->ticketsSpent > 0)
            {
                auto& tickets = f.Processor().Data().Account.PuzzleContentsData.PuzzleTicket;
                tickets = ZKLocalUserData::Clamped(int64_t{tickets} + 1);
                f.Processor().Data().MarkAccountDirty();
            }
        });
    processor.Register<Kind::EnterTriPeaksStage_Level>(
        [&rules](ZKRequestFrame<Kind::EnterTriPeaksStage_Level>& f)
        {
            EnterTriPeaks(f, rules);
            // EnterTriPeaks returns no result, so the frame is asked whether it refused; recording
            // a refused entry would replace the play still in progress.
            if (!f.IsRefused())
                Begin(f.Processor().Data(), ZKSideMode::TriPeaks, f.GetResponse().Level,
                      f.GetResponse().TicketCount);
        });
    processor.Register<Kind::ClearTriPeaksStage_Level>(
        [&rules](ZKRequestFrame<Kind::ClearTriPeaksStage_Level>& f)
        {
            const auto& q = f.GetRequest();
            if (!Take(f.Processor().Data(), ZKSideMode::TriPeaks, q.Level, "ClearTriPeaksStage_Level refused"))
                return f.Refuse();
            f.GetResponse().StageMapUID = q.StageMapUID;
            f.GetResponse().RemainSurplusCount = q.RemainSurplusCount;
            // Unlike in the puzzle, the gold found in the play is paid on top of the table's
            // amount: a ClearGold of 50 and 30 from the play give 80.
            PayClear(f, rules, ZKSideMode::TriPeaks, rules.Table(ZKSideMode::TriPeaks).ClearGold + q.Gold,
                     ZKSNSPostType::MG_TriPeaks);
        });
    processor.Register<Kind::FailedTriPeaksStage_Level>(
        [](ZKRequestFrame<Kind::FailedTriPeaksStage_Level>& f)
        {
            // A failed TriPeaks play keeps its ticket spent, and ends the play.
            const auto& q = f.GetRequest();
            (void)Take(f.Processor().Data(), ZKSideMode::TriPeaks, q.Level, "FailedTriPeaksStage_Level");
            auto& r = f.GetResponse();
            r.IsGiveUp = q.IsGiveUp;
            r.Level = q.Level;
            r.StageMapUID = q.StageMapUID;
            r.RemainSurplusCount = q.RemainSurplusCount;
            r.RemainBoardCardCount = q.RemainBoardCardCount;
        });
}
