/*
 * Checks that a run gives the same answer however many threads share it. Each play's seed comes
 * from the base seed and the play's index through SeedOf, so the tests can work out any play's
 * expected result on their own and compare it with the slot at that index. Failures, exceptions,
 * progress calls and an empty run are covered with the fake game or small lambdas. The braces
 * passed to Run hold the number of plays, the base seed and the number of jobs, in that order.
 */
#include "ZKSimRunner.h"
#include "ZKSimFakeGame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>

namespace
{
// Compares field by field, missions included and in order, so a result from another play's seed is
// noticed.
bool Same(const ZKSimPlayResult& a, const ZKSimPlayResult& b)
{
    if (a.IsClear != b.IsClear || a.TurnsUsed != b.TurnsUsed || a.Cascades != b.Cascades ||
        a.BoardChecksum != b.BoardChecksum || a.Missions.size() != b.Missions.size())
        return false;
    for (size_t m = 0; m < a.Missions.size(); ++m)
        if (a.Missions[m].TargetCount != b.Missions[m].TargetCount ||
            a.Missions[m].CurrentCount != b.Missions[m].CurrentCount)
            return false;
    return true;
}

// The returned function keeps a reference, so the game must outlive the run.
ZKSimRunner::PlayFunction FakePlay(const ZKSimFakeGame& game)
{
    return [&game](int32_t seed) { return game.Play(ZKSimStage{101, "Plain 9x9"}, seed); };
}
} // namespace

TEST(SimRunner, EachPlayGetsItsOwnSeedAndLandsAtItsIndexForAnyThreadCount)
{
    ZKSimFakeGame game;
    for (unsigned jobs : {1u, 2u, 3u, 8u, 64u})
    {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        auto results = ZKSimRunner::Run({200, 77, jobs}, FakePlay(game));
        ASSERT_TRUE(results.ok()) << results.error().ToString();
        ASSERT_EQ(results->size(), 200u);
        for (size_t i = 0; i < results->size(); ++i)
        {
            // The expected result is worked out here on one thread. The empty name does no harm,
            // since the fake's Play uses only the uid.
            const ZKSimPlayResult want = game.Play({101, ""}, ZKSimRunner::SeedOf(77, i)).value();
            ASSERT_TRUE(Same((*results)[i], want)) << "play " << i;
        }
    }
}

TEST(SimRunner, SeedsAreInTheGeneratorsRangeDistinctAndFollowTheBaseSeed)
{
    std::set<int32_t> seen;
    for (uint64_t i = 0; i < 20000; ++i)
    {
        const int32_t seed = ZKSimRunner::SeedOf(5, i);
        ASSERT_GE(seed, 1);
        ASSERT_LE(seed, 2147483646);
        seen.insert(seed);
    }
    // A set drops duplicates, so its size equals the number of plays only if no seed came up
    // twice.
    EXPECT_EQ(seen.size(), 20000u);
    // Base seeds next to each other do not give shifted copies of one list.
    std::set<int32_t> other;
    for (uint64_t i = 0; i < 1000; ++i)
        other.insert(ZKSimRunner::SeedOf(6, i));
    size_t shared = 0;
    // count is 0 or 1 for a set, so this sums how many seeds of base 6 also appear among those of
    // base 5.
    for (int32_t s : other)
        shared += seen.count(s);
    EXPECT_EQ(shared, 0u);
    EXPECT_EQ(ZKSimRunner::SeedOf(0, 0), ZKSimRunner::SeedOf(0, 0));
    EXPECT_NE(ZKSimRunner::SeedOf(0, 0), ZKSimRunner::SeedOf(UINT32_MAX, 0));
}

TEST(SimRunner, TheFirstFailedPlayIsReportedWhateverTheThreadCount)
{
    ZKSimFakeGame game;
    // Play 41 or 90 may well fail before play 12 when several threads run, yet the error must name
    // the lowest index. Messages count plays from one, so index 12 is reported as play 13.
    game.FailingSeeds = {ZKSimRunner::SeedOf(9, 41), ZKSimRunner::SeedOf(9, 12), ZKSimRunner::SeedOf(9, 90)};
    for (unsigned jobs : {1u, 2u, 7u, 32u})
    {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        auto results = ZKSimRunner::Run({100, 9, jobs}, FakePlay(game));
        ASSERT_FALSE(results.ok());
        EXPECT_EQ(results.error().message,
                  "play 13 (seed " + std::to_string(ZKSimRunner::SeedOf(9, 12)) + "): the board broke");
    }
}

TEST(SimRunner, APlayThatThrowsBecomesAnErrorNotACrash)
{
    auto results = ZKSimRunner::Run({10, 1, 3},
                                    [](int32_t seed) -> engine::Result<ZKSimPlayResult>
                                    {
                                        // Index 4 is play 5 in the message. An exception that left
                                        // a std::thread would end the whole process, so the runner
                                        // has to catch it and keep its text.
                                        if (seed == ZKSimRunner::SeedOf(1, 4))
                                            throw std::runtime_error("out of blocks");
                                        return ZKSimPlayResult{};
                                    });
    ASSERT_FALSE(results.ok());
    EXPECT_NE(results.error().message.find("play 5 "), std::string::npos) << results.error().message;
    EXPECT_NE(results.error().message.find("out of blocks"), std::string::npos) << results.error().message;
}

TEST(SimRunner, ProgressRunsOnTheCallersThreadAndEndsAtTheTotal)
{
    ZKSimFakeGame game;
    const std::thread::id caller = std::this_thread::get_id();
    size_t last = 0;
    size_t calls = 0;
    // The callback writes these locals without a lock, which is sound only because it runs on the
    // thread that called Run.
    bool onCaller = true;
    bool rising = true;
    auto results = ZKSimRunner::Run({500, 3, 4}, FakePlay(game),
                                    [&](size_t done, size_t total)
                                    {
                                        onCaller = onCaller && std::this_thread::get_id() == caller;
                                        // Each call must report more than the one before. As last
                                        // starts at 0, a call with nothing done also counts as a
                                        // failure.
                                        rising = rising && done > last && total == 500;
                                        last = done;
                                        ++calls;
                                    });
    ASSERT_TRUE(results.ok());
    EXPECT_TRUE(onCaller);
    EXPECT_TRUE(rising);
    EXPECT_EQ(last, 500u);
    // How often progress is reported is left open; only the final total is fixed.
    EXPECT_GE(calls, 1u);
}

TEST(SimRunner, ZeroPlaysCallNothing)
{
    // Atomic because the play function may be called from several threads at once.
    std::atomic<int> calls{0};
    auto results = ZKSimRunner::Run({0, 1, 4},
                                    [&](int32_t)
                                    {
                                        ++calls;
                                        return engine::Result<ZKSimPlayResult>(ZKSimPlayResult{});
                                    });
    ASSERT_TRUE(results.ok());
    EXPECT_TRUE(results->empty());
    EXPECT_EQ(calls.load(), 0);
}
