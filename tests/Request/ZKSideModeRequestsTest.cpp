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
    bool FailPuzzle(int32_t level, bool giveUp, bool moved)
    {
        auto q = std::make_shared<ZKFailedPuzzleStageLevelRequest>();
        q->Level = level;
        q->IsGiveUp = giveUp;
        q->HasMoved = moved;
        const auto r = Send<ZKFailedPuzzleStageLevelResponse>(q);
        return r && r->IsSuccess;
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
        world.data->Update();
        const auto r = EnterPuzzle(c.level);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->IsSuccess);
        EXPECT_EQ(r->ErrorCode, c.error);
        EXPECT_EQ(Puzzle().PuzzleTicket, c.tickets);
        EXPECT_FALSE(world.data->IsAccountDirty());
    }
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
        auto r = ClearPuzzle(4);
        EXPECT_EQ(Puzzle().NextOpenTimeSec, 0);
        EXPECT_EQ(Puzzle().BestClearLevel, 4);
        EXPECT_EQ(r->RewardGold, 20);
        rules.themeCleared = true;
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

    auto fail = std::make_shared<ZKFailedTriPeaksStageLevelRequest>();
    fail->IsGiveUp = true;
    fail->Level = 8;
    world.data->Update();
    ASSERT_TRUE(Send<ZKFailedTriPeaksStageLevelResponse>(fail)->IsSuccess);
    EXPECT_EQ(t.Ticket, 4);
    EXPECT_FALSE(world.data->IsAccountDirty());

    auto clear = std::make_shared<ZKClearTriPeaksStageLevelRequest>();
    clear->Level = 8;
    clear->Gold = 7;
    const auto c = Send<ZKClearTriPeaksStageLevelResponse>(clear);
    EXPECT_EQ(c->RewardGold, 15 + 7);
    EXPECT_EQ(t.Ticket, 5);
    EXPECT_EQ(t.BestClearLevel, 8);
}
} // namespace
