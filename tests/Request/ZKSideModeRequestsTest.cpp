/*
 * Sends puzzle and TriPeaks requests through a test world and checks both the answers and the save
 * they leave behind. The handlers are registered with one rules object, which fixes ticket costs,
 * clear gold, time and theme, and counts the gold and posts handed out. A test writes its starting
 * values straight into the account, sends requests through the fixture's helpers and reads the
 * same account again. The order of calls matters: an entry must come before the clear that is paid
 * for it, and a case ends its own play before the next one starts.
 */
#include "ZKRequestTestWorld.h"
#include "ZKSideModeHandlers.h"
#include "ZKSideModeTestRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr int64_t LocalNow = ZKSideModeTestRules::Now;

class ZKSideModeRequestsTest : public ::testing::Test
{
public:
    ZKRequestTestWorld world;
    // The registered handlers read this very object, so a test steers them by changing theme or
    // themeCleared between two requests and reads their effects back from gold and posts. It
    // outlives Restart(), so the counters run on across one.
    ZKSideModeTestRules rules;

    void SetUp() override { ZKSideModeHandlers::Register(*world.processor, rules); }
    ZKLocalData_Account& Account() { return world.data->Account; }
    ZKLocalPuzzleContentsData& Puzzle() { return Account().PuzzleContentsData; }

    template <class Resp> static std::shared_ptr<const Resp> Send(const ZKRequestRecordPtr& q)
    {
        return ZKRequestTestWorld::SendFor<Resp>(q);
    }
    std::shared_ptr<const ZKEnterPuzzleStageLevelResponse> EnterPuzzle(int32_t level, bool ignoreLock = false)
    {
        auto q = std::make_shared<ZKEnterPuzzleStageLevelRequest>();
        q->Level = level;
        q->IgnoreLevelLock = ignoreLock;
        return Send<ZKEnterPuzzleStageLevelResponse>(q);
    }
    std::shared_ptr<const ZKClearPuzzleStageLevelResponse> ClearPuzzle(int32_t level)
    {
        auto q = std::make_shared<ZKClearPuzzleStageLevelRequest>();
        q->Level = level;
        return Send<ZKClearPuzzleStageLevelResponse>(q);
    }
    std::shared_ptr<const ZKClearTriPeaksStageLevelResponse> ClearTriPeaks(int32_t level, int32_t gold = 0)
    {
        auto q = std::make_shared<ZKClearTriPeaksStageLevelRequest>();
        q->Level = level;
        q->Gold = gold;
        return Send<ZKClearTriPeaksStageLevelResponse>(q);
    }
    bool FailPuzzle(int32_t level, bool giveUp, bool moved)
    {
        auto q = std::make_shared<ZKFailedPuzzleStageLevelRequest>();
        q->Level = level;
        q->IsGiveUp = giveUp;
        q->HasMoved = moved;
        // A null answer yields false here, so callers can use the result without checking the
        // pointer.
        const auto r = Send<ZKFailedPuzzleStageLevelResponse>(q);
        return r && r->IsSuccess;
    }
    // The game ends and starts again.
    void Restart()
    {
        // The handlers have to be registered again on the processor that the restarted world
        // passes in. The same rules object is used, so only what the save carries over is put to
        // the test.
        world.Restart([this](ZKLocalRequestProcessor& p) { ZKSideModeHandlers::Register(p, rules); });
    }
    std::shared_ptr<const ZKEnterTriPeaksStageLevelResponse> EnterTriPeaks(int32_t level)
    {
        auto q = std::make_shared<ZKEnterTriPeaksStageLevelRequest>();
        q->Level = level;
        return Send<ZKEnterTriPeaksStageLevelResponse>(q);
    }
};

TEST_F(ZKSideModeRequestsTest, APuzzleEntryRefusesALockedLevelOrTooFewTicketsAndChangesNothing)
{
    using E = ZKEnterPuzzleStageLevelResponse::Error;
    struct Case
    {
        const char* name;
        int32_t level, tickets;
        E error;
    };
    // With a best level of 3 the highest open level is 4, so 5 fails on the lock, while 11 fails
    // because the rules have rows for levels 1 to 10 only. The last case asks for the open level
    // 4, which leaves the missing ticket as the one reason to refuse.
    const Case cases[] = {
        {"two levels past the best", 5, 3, E::CannotJoinStage},
        {"a level without a row", 11, 3, E::CannotJoinStage},
        {"no ticket", 4, 0, E::NotEnoughGoods},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Puzzle().BestClearLevel = 3;
        Puzzle().PuzzleTicket = c.tickets;
        // Writes the values just set, so that the dirty check below speaks only of the refused
        // entry.
        world.data->Update();
        const auto r = EnterPuzzle(c.level);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->IsSuccess);
        EXPECT_EQ(r->ErrorCode, c.error);
        EXPECT_EQ(Puzzle().PuzzleTicket, c.tickets);
        EXPECT_FALSE(world.data->IsAccountDirty());
    }
    // The last case left 0 tickets and the best level is now 0, so level 9 is both locked and
    // unpaid. The debug entry still succeeds, and the count must stay at 0 instead of going to -1.
    Puzzle().BestClearLevel = 0;
    EXPECT_TRUE(EnterPuzzle(9, true)->IsSuccess) << "the debug entry skips the lock and the tickets";
    EXPECT_EQ(Puzzle().PuzzleTicket, 0);
}

TEST_F(ZKSideModeRequestsTest, APuzzleTicketIsSpentOnEntryAndComesBackOnAClearOrAnEarlyGiveUp)
{
    struct Case
    {
        const char* name;
        std::function<bool(ZKSideModeRequestsTest&)> end;
        int32_t ticketsAfter;
    };
    // Each case starts with one ticket, which the entry takes: 1 - 1 = 0. A clear or an unmoved
    // give-up brings it back to 1, while a single move is enough to lose it, even on a give-up.
    const Case cases[] = {
        {"a clear", [](ZKSideModeRequestsTest& t) { return t.ClearPuzzle(1)->IsSuccess; }, 1},
        {"a failure after a move", [](ZKSideModeRequestsTest& t) { return t.FailPuzzle(1, false, true); }, 0},
        {"a give-up after a move", [](ZKSideModeRequestsTest& t) { return t.FailPuzzle(1, true, true); }, 0},
        {"a give-up before the first move", [](ZKSideModeRequestsTest& t) { return t.FailPuzzle(1, true, false); },
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Puzzle() = {};
        Puzzle().PuzzleTicket = 1;
        const auto entered = EnterPuzzle(1);
        ASSERT_TRUE(entered && entered->IsSuccess);
        // TicketCount is the cost of the entry as the rules' table gives it, not the tickets left,
        // which are 0 by now.
        EXPECT_EQ(entered->TicketCount, 1);
        EXPECT_EQ(entered->StageMapUID, 3001u);
        EXPECT_EQ(Puzzle().PuzzleTicket, 0);
        ASSERT_TRUE(c.end(*this));
        EXPECT_EQ(Puzzle().PuzzleTicket, c.ticketsAfter);
    }
}

TEST_F(ZKSideModeRequestsTest, ClearingTheEnteredThemeRestsTheModeAndPostsOnlyTheFirstTheme)
{
    for (const int32_t theme : {1, 2})
    {
        SCOPED_TRACE(theme);
        Puzzle() = {};
        rules.posts = 0;
        rules.theme = theme;
        rules.themeCleared = false;
        // The debug entry reaches levels 4 and 2 without a best level or tickets being set up, and
        // it still counts as the entry that the clear needs.
        ASSERT_TRUE(EnterPuzzle(4, true)->IsSuccess);
        auto r = ClearPuzzle(4);
        EXPECT_EQ(Puzzle().NextOpenTimeSec, 0);
        EXPECT_EQ(Puzzle().BestClearLevel, 4);
        EXPECT_EQ(r->RewardGold, 20);
        // Changed only between the two clears. The first clear finds the theme unfinished and
        // leaves the mode open; the second finds it cleared and sets the next opening to 3600 + 2
        // * 86400 = 176400 seconds after LocalNow, although level 2 is no new best.
        rules.themeCleared = true;
        ASSERT_TRUE(EnterPuzzle(2, true)->IsSuccess);
        r = ClearPuzzle(2);
        EXPECT_EQ(Puzzle().BestClearLevel, 4) << "the best level stays";
        EXPECT_EQ(Puzzle().NextOpenTimeSec, LocalNow + 3600 + 2 * 86400);
        EXPECT_EQ(rules.posts, theme == 1 ? 1 : 0);
        EXPECT_EQ(bool(r->NewSNSPost), theme == 1);
    }
}

TEST_F(ZKSideModeRequestsTest, TriPeaksKeepsTheLastFiveLayoutsAndAFailureKeepsItsTicketsSpent)
{
    auto& t = Account().TriPeaksData;
    t.Ticket = 20;
    // Level n draws layout 4999 + n and costs 2 tickets, so eight entries take 16 of the 20.
    // Without the tutorial layout seven are left, 5000 to 5005 and 5007, and the two oldest drop
    // out of the list of five. The best level is moved up by hand because nothing is cleared in
    // this loop.
    for (int32_t level = 1; level <= 8; ++level)
    {
        SCOPED_TRACE(level);
        t.BestClearLevel = level - 1;
        const auto r = EnterTriPeaks(level);
        ASSERT_TRUE(r && r->IsSuccess);
        EXPECT_EQ(r->TicketCount, 2);
        EXPECT_EQ(t.BestEnteredLevel, level);
    }
    // Layouts 5000 to 5007 were drawn; level 7's tutorial layout (5006) is not kept.
    EXPECT_EQ(Account().OnlyClientData.EnterTPSStageList, (std::vector<uint32_t>{5002, 5003, 5004, 5005, 5007}));
    EXPECT_EQ(t.Ticket, 4);

    // HasMoved is not set here, so the same request in puzzle mode would give the ticket back. A
    // TriPeaks failure gives back none, and the count stays at 4.
    auto fail = std::make_shared<ZKFailedTriPeaksStageLevelRequest>();
    fail->IsGiveUp = true;
    fail->Level = 8;
    world.data->Update();
    ASSERT_TRUE(Send<ZKFailedTriPeaksStageLevelResponse>(fail)->IsSuccess);
    EXPECT_EQ(t.Ticket, 4);
    // The failure writes only the end of the play in progress.
    EXPECT_EQ(Account().OnlyClientData.LastTryTriPeaksLevel, 0);

    t.BestClearLevel = 7;
    ASSERT_TRUE(EnterTriPeaks(8)->IsSuccess);
    EXPECT_EQ(t.Ticket, 2);
    // The 7 gold collected in play is added to the table's 15. A TriPeaks clear returns one of the
    // two tickets the entry cost, so the count goes from 2 to 3.
    const auto c = ClearTriPeaks(8, 7);
    ASSERT_TRUE(c && c->IsSuccess);
    EXPECT_EQ(c->RewardGold, 15 + 7);
    EXPECT_EQ(t.Ticket, 3);
    EXPECT_EQ(t.BestClearLevel, 8);
}

// A clear or a give-up answers its own entry once: a resend, a result of
// another level or one without an entry pays nothing. The entry lives in the
// save, so a restart in the middle of a play changes none of that.
TEST_F(ZKSideModeRequestsTest, AClearOrAGiveUpPaysOncePerEntry)
{
    using Step = std::function<bool(ZKSideModeRequestsTest&)>;
    const Step enter = [](ZKSideModeRequestsTest& t) { return t.EnterPuzzle(1)->IsSuccess; };
    const Step debugEnter = [](ZKSideModeRequestsTest& t) { return t.EnterPuzzle(1, true)->IsSuccess; };
    const Step clear = [](ZKSideModeRequestsTest& t) { return t.ClearPuzzle(1)->IsSuccess; };
    const Step enterNext = [](ZKSideModeRequestsTest& t) { return t.EnterPuzzle(2)->IsSuccess; };
    const Step clearOther = [](ZKSideModeRequestsTest& t) { return t.ClearPuzzle(2)->IsSuccess; };
    const Step giveUp = [](ZKSideModeRequestsTest& t) { return t.FailPuzzle(1, true, false); };
    const Step enterTP = [](ZKSideModeRequestsTest& t) { return t.EnterTriPeaks(1)->IsSuccess; };
    const Step clearTP = [](ZKSideModeRequestsTest& t) { return t.ClearTriPeaks(1)->IsSuccess; };
    const Step restart = [](ZKSideModeRequestsTest& t)
    {
        t.Restart();
        return true;
    };
    struct Case
    {
        const char* name;
        std::vector<std::pair<Step, bool>> steps; // each with the success it answers
        int32_t puzzleTickets, triPeaksTickets, gold;
    };
    // A puzzle play that is cleared ends with 5 - 1 + 1 = 5 tickets, a TriPeaks play with 5 - 2 +
    // 1 = 4. A clear of another level is refused and leaves the entry's ticket spent, hence 4.
    // Give-ups answer with success even when there is nothing to return, so a double refund would
    // show only in the ticket columns, as 6 instead of 5.
    const Case cases[] = {
        {"a puzzle clear sent twice", {{enter, true}, {clear, true}, {clear, false}}, 5, 5, 20},
        {"a puzzle clear without an entry", {{clear, false}}, 5, 5, 0},
        {"a puzzle clear of another level", {{enter, true}, {clearOther, false}}, 4, 5, 0},
        {"a clear after the play's give-up", {{enter, true}, {giveUp, true}, {clear, false}}, 5, 5, 0},
        {"three give-ups without an entry", {{giveUp, true}, {giveUp, true}, {giveUp, true}}, 5, 5, 0},
        {"an entry then two give-ups", {{enter, true}, {giveUp, true}, {giveUp, true}}, 5, 5, 0},
        {"a give-up of a debug entry, which spent none", {{debugEnter, true}, {giveUp, true}}, 5, 5, 0},
        {"two plays, each cleared", {{enter, true}, {clear, true}, {enterNext, true}, {clearOther, true}}, 5, 5, 40},
        {"a TriPeaks clear sent twice", {{enterTP, true}, {clearTP, true}, {clearTP, false}}, 5, 4, 15},
        {"a TriPeaks clear without an entry", {{clearTP, false}}, 5, 5, 0},
        {"a puzzle clear after a restart", {{enter, true}, {restart, true}, {clear, true}}, 5, 5, 20},
        {"a puzzle clear resent after a restart", {{enter, true}, {clear, true}, {restart, true}, {clear, false}}, 5, 5, 20},
        {"an early give-up after a restart", {{enter, true}, {restart, true}, {giveUp, true}}, 5, 5, 0},
        {"a give-up resent after a restart", {{enter, true}, {giveUp, true}, {restart, true}, {giveUp, true}}, 5, 5, 0},
        {"a TriPeaks clear after a restart", {{enterTP, true}, {restart, true}, {clearTP, true}}, 5, 4, 15},
        {"a TriPeaks clear resent after a restart", {{enterTP, true}, {clearTP, true}, {restart, true}, {clearTP, false}}, 5, 4, 15},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Puzzle() = {};
        Puzzle().PuzzleTicket = 5;
        Account().TriPeaksData = {};
        Account().TriPeaksData.Ticket = 5;
        rules.gold = 0;
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(c.steps[i].first(*this), c.steps[i].second) << "step " << i;
        EXPECT_EQ(Puzzle().PuzzleTicket, c.puzzleTickets);
        EXPECT_EQ(Account().TriPeaksData.Ticket, c.triPeaksTickets);
        EXPECT_EQ(rules.gold, c.gold);
        // Whatever the case left in progress ends here.
        FailPuzzle(1, false, true);
        FailPuzzle(2, false, true);
        // TriPeaksData is reset at the top of the loop, but the level in play is kept in
        // OnlyClientData. A TriPeaks play therefore has to be ended by a request of its own, or
        // its entry could pay for a clear in the next case.
        auto endTP = std::make_shared<ZKFailedTriPeaksStageLevelRequest>();
        endTP->Level = 1;
        Send<ZKFailedTriPeaksStageLevelResponse>(endTP);
    }
}

} // namespace
