// The lobby's other goods directs beside gold: chocolates and counted items,
// music plays, stars and the album's star. Each amount lands piece by piece,
// its total credited, on last after the last piece, whatever the effects
// switch says; a scatter without width credits at once.
#include "ZKEffectLobbyKit.h"

#include "ZKGamePropertyData.h"
#include "ZKUIUtilText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <string>

using V3 = engine::Vector3;
using ZKEffectTest::Lobby;

namespace
{
using Credit = std::function<void(int32_t)>;
using Last = std::function<void()>;

// One goods direct behind a common call shape, so that a test can loop over all five. The bool
// that play returns is the manager's own: the tests expect true where the direct was taken on and
// false where its tuning was refused.
struct Direct
{
    const char* name;
    std::function<bool(Lobby&, int32_t amount, Credit, Last)> play;
    // Whether it calls on last (stars have none).
    bool hasLast;
};

// The lambdas copy start and icon, so an entry stays usable after this function has returned. Both
// chocolate rows go through PlayChocoIncDirect and differ in its first flag and the item's
// numbers. The stars row takes a Last only to fit the common shape and drops it, which is why its
// hasLast is false and the tests expect no call.
std::vector<Direct> Directs()
{
    const V3 start{1, -2, 0}, icon{-1, 4, 0};
    return {
        {"gold",
         [=](Lobby& l, int32_t n, Credit c, Last z)
         { return l.screen.manager.PlayGoldIncDirect(start, icon, n, c, z); },
         true},
        {"chocolate",
         [=](Lobby& l, int32_t n, Credit c, Last z)
         { return l.screen.manager.PlayChocoIncDirect(true, 7, 78, 78, start, icon, n, c, z); },
         true},
        {"heart, not spread",
         [=](Lobby& l, int32_t n, Credit c, Last z)
         { return l.screen.manager.PlayChocoIncDirect(false, 9, 40, 40, start, icon, n, c, z); },
         true},
        {"music play",
         [=](Lobby& l, int32_t n, Credit c, Last z)
         { return l.screen.manager.PlayMusicPlayIncDirect(start, icon, n, c, z); },
         true},
        {"stars",
         [=](Lobby& l, int32_t n, Credit c, Last)
         { return l.screen.manager.PlayStarIncDirect(start, icon, n, c); },
         false},
    };
}

// What the callbacks of one play recorded. creditsAtLast is the number of credits already in when
// last ran: if it equals the final credits.size(), no credit came after last.
struct Landed
{
    std::vector<int32_t> credits;
    int lasts = 0;
    size_t creditsAtLast = 0;
};
} // namespace

// Plays two switch settings, five directs and four amounts, 40 plays in all, each in a Lobby of
// its own so that no piece or routine carries over into the next count.
TEST(EffectGoodsDirects, EveryAmountLandsPieceByPieceWithEffectsOnAndOff)
{
    struct Amount
    {
        int32_t amount;
        int32_t divide;
        // With 0 the expected count is asked of SplitIntoSteps, so the row of 25 in 10 checks that
        // the direct and the splitter agree, not a number written down here.
        size_t pieces; // 0: as the split gives
        // Independent of divide: 10 gives ten single stars and no rest, 2 gives two, 1 gives one,
        // and 25 gives ten plus one star of 15, so 11.
        size_t stars;  // a star direct's pieces
    };
    // Gold 10 in 3: 3, 3, 3, 1; 2 in 5: 1, 1. Stars: up to ten single ones,
    // the rest as one.
    const Amount amounts[] = {{10, 3, 4, 10}, {2, 5, 2, 2}, {25, 10, 0, 11}, {1, 10, 1, 1}};
    for (const bool off : {false, true})
        for (const Direct& d : Directs())
            for (const Amount& a : amounts)
            {
                SCOPED_TRACE(std::string(d.name) + " " + std::to_string(a.amount) + (off ? " off" : " on"));
                Lobby l(off);
                // All three counts get the row's value because the loop body does not know which
                // direct it is playing. They have to be set before play.
                l.game.m_GoldDivideCount = l.game.m_ChocoDivideCount = l.game.m_MusicPlayDivideCount =
                    a.divide;
                Landed got;
                // The callbacks hold got by reference and run inside the Frames calls below, so
                // got must stay in scope until the last of those.
                EXPECT_TRUE(d.play(
                    l, a.amount, [&](int32_t n) { got.credits.push_back(n); },
                    [&]
                    {
                        ++got.lasts;
                        got.creditsAtLast = got.credits.size();
                    }));
                // Nothing is credited before a piece lands.
                l.Frames(1);
                EXPECT_TRUE(got.credits.empty());
                // Tells "still flying" from "never started": without an active piece the empty
                // credits above would prove nothing.
                EXPECT_GT(l.screen.pool.GetActiveCount(), 0u);
                l.Frames(600);
                // The sum must hold however the amount was split, for example 3 + 3 + 3 + 1 = 10.
                EXPECT_EQ(std::accumulate(got.credits.begin(), got.credits.end(), 0), a.amount);
                const size_t pieces =
                    a.pieces ? a.pieces : ZKUIUtilText::SplitIntoSteps(a.amount, a.divide).size();
                EXPECT_EQ(got.credits.size(), d.hasLast ? pieces : a.stars);
                EXPECT_EQ(got.lasts, d.hasLast ? 1 : 0);
                // For stars the field keeps its initial 0, as no last is ever handed to them.
                EXPECT_EQ(got.creditsAtLast, d.hasLast ? got.credits.size() : 0u);
                EXPECT_EQ(l.screen.pool.GetActiveCount(), 0u);
                // An empty pool alone is not enough: a routine that outlived its pieces would
                // still be counted here.
                EXPECT_EQ(l.screen.manager.GetStartedRoutineCount(), 0u);
            }
}

// An amount of 0 counts as played, not as refused, so true is expected. No frame is run in this
// test, so last has to come from within the play call itself, and credit must not be called at
// all, not even with 0.
TEST(EffectGoodsDirects, NothingToCreditCallsOnLastAtOnce)
{
    for (const Direct& d : Directs())
    {
        SCOPED_TRACE(d.name);
        Lobby l;
        Landed got;
        EXPECT_TRUE(d.play(
            l, 0, [&](int32_t n) { got.credits.push_back(n); }, [&] { ++got.lasts; }));
        EXPECT_EQ(got.lasts, d.hasLast ? 1 : 0);
        EXPECT_TRUE(got.credits.empty());
        EXPECT_EQ(l.screen.pool.GetActiveCount(), 0u);
    }
}

TEST(EffectGoodsDirects, TheLargeStarArrivesAfterTheTenSingleOnes)
{
    Lobby l;
    std::vector<int32_t> credits;
    l.screen.manager.PlayStarIncDirect({0, 0, 0}, {0, 3, 0}, 25, [&](int32_t n) { credits.push_back(n); });
    l.Frames(600);
    // An assertion that stops the test, since back() on an empty vector is undefined.
    ASSERT_EQ(credits.size(), 11u);
    // 25 less the ten single stars leaves 15 for the large one. Being last in the vector shows
    // that it landed last.
    EXPECT_EQ(credits.back(), 15);
    EXPECT_EQ(std::count(credits.begin(), credits.end(), 1), 10);
}

// Each case spoils a single property of a fresh lobby. A refusal returns false and flies nothing,
// yet the whole amount is credited and last runs once before play returns, so a caller waiting on
// either is not left hanging.
TEST(EffectGoodsDirects, AScatterWithoutWidthOrNotANumberIsRefusedAndCreditsAtOnce)
{
    using Tune = std::function<void(ZKGamePropertyData&, float)>;
    struct Case
    {
        const char* name;
        Tune tune;
        std::function<bool(Lobby&, Credit, Last)> play;
        // The values that this one property must be refused for; each is tried in a lobby of its
        // own.
        std::vector<float> refused;
    };
    const V3 start{1, 1, 0}, icon{0, 4, 0};
    const auto gold = [=](Lobby& l, Credit c, Last z)
    { return l.screen.manager.PlayGoldIncDirect(start, icon, 9, c, z); };
    const auto choco = [=](Lobby& l, Credit c, Last z)
    { return l.screen.manager.PlayChocoIncDirect(true, 1, 78, 78, start, icon, 9, c, z); };
    const auto music = [=](Lobby& l, Credit c, Last z)
    { return l.screen.manager.PlayMusicPlayIncDirect(start, icon, 9, c, z); };
    // A start box is only scattered in when it has a width.
    const auto withStartBox = [](Tune tune)
    {
        // Copies tune into the returned function, because the parameter is gone by the time a case
        // calls it. The width is set first, so that the height under test belongs to a box that is
        // really scattered in.
        return [tune](ZKGamePropertyData& g, float v)
        {
            g.m_MusicPlayIncRealStartLocalBoundWidth = 0.5f;
            tune(g, v);
        };
    };
    const std::vector<float> width{0.0f, -1.0f, NAN};
    // Heights and offsets are tried with these three only. Zero and negative heights are not in
    // the table, so it says nothing about them.
    const std::vector<float> notANumber{NAN, INFINITY, -INFINITY};
    // Gold's width is not listed here, as AScatterWithoutWidthIsRefusedAndCreditsAtOnce covers it.
    const Case cases[] = {
        {"chocolate width", [](ZKGamePropertyData& g, float v) { g.m_ChocoIncStartLocalBoundWidth = v; }, choco,
         width},
        {"music play width", [](ZKGamePropertyData& g, float v) { g.m_MusicPlayIncStartLocalBoundWidth = v; },
         music, width},
        // A start box of 0 is no start scatter at all, not a fault.
        {"music play's start width",
         [](ZKGamePropertyData& g, float v) { g.m_MusicPlayIncRealStartLocalBoundWidth = v; }, music,
         {-1.0f, NAN}},
        {"gold height", [](ZKGamePropertyData& g, float v) { g.m_GoldIncStartLocalBoundHeight = v; }, gold,
         notANumber},
        {"gold offset", [](ZKGamePropertyData& g, float v) { g.m_GoldIncStartLocalBoundOffsetHeight = v; },
         gold, notANumber},
        {"chocolate height", [](ZKGamePropertyData& g, float v) { g.m_ChocoIncStartLocalBoundHeight = v; },
         choco, notANumber},
        {"chocolate offset",
         [](ZKGamePropertyData& g, float v) { g.m_ChocoIncStartLocalBoundOffsetHeight = v; }, choco,
         notANumber},
        {"music play height",
         [](ZKGamePropertyData& g, float v) { g.m_MusicPlayIncStartLocalBoundHeight = v; }, music, notANumber},
        {"music play offset",
         [](ZKGamePropertyData& g, float v) { g.m_MusicPlayIncStartLocalBoundOffsetHeight = v; }, music,
         notANumber},
        {"music play's start height",
         withStartBox([](ZKGamePropertyData& g, float v) { g.m_MusicPlayIncRealStartLocalBoundHeight = v; }),
         music, notANumber},
    };
    for (const Case& c : cases)
        for (const float value : c.refused)
        {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(value));
            Lobby l;
            c.tune(l.game, value);
            int32_t credited = 0;
            int lasts = 0;
            EXPECT_FALSE(c.play(
                l, [&](int32_t n) { credited += n; }, [&] { ++lasts; }));
            // Adds up the credits, so it does not matter whether the 9 comes in one call or in
            // several.
            EXPECT_EQ(credited, 9);
            EXPECT_EQ(lasts, 1);
            EXPECT_EQ(l.screen.pool.GetActiveCount(), 0u);
        }
}

// Unlike a spoilt scatter, a spoilt interval does not refuse the play: true is expected and all 12
// are credited. The routine count is the telling check, since a wait for a NaN or infinite time
// that never ended would leave its routine counted.
TEST(EffectGoodsDirects, AnIntervalThatIsNotANumberLandsEveryPieceAtOnce)
{
    for (const float interval : {NAN, INFINITY})
        for (const Direct& d : Directs())
        {
            SCOPED_TRACE(std::string(d.name) + " " + std::to_string(interval));
            Lobby l;
            l.game.m_GoldIncDirectInterval = l.game.m_ChocoIncDirectInterval = l.game.m_MusicPlayIncDirectInterval =
                l.game.m_StarIncDirectInterval = interval;
            Landed got;
            EXPECT_TRUE(d.play(
                l, 12, [&](int32_t n) { got.credits.push_back(n); }, [&] { ++got.lasts; }));
            l.Frames(600);
            EXPECT_EQ(std::accumulate(got.credits.begin(), got.credits.end(), 0), 12);
            EXPECT_EQ(got.lasts, d.hasLast ? 1 : 0);
            EXPECT_EQ(l.screen.manager.GetStartedRoutineCount(), 0u);
            EXPECT_EQ(l.screen.pool.GetActiveCount(), 0u);
        }
}

// Watches the shape of the paths instead of the credits. On a straight run the middle point's x is
// the mean of the start's and the target's x, so the distance from that mean measures how far a
// piece swings out sideways.
TEST(EffectGoodsDirects, ItemsNotSpreadRiseInOneColumnAndEveryPointIsANumber)
{
    struct Case
    {
        const char* name;
        bool spread;
        bool music;
        // The 1e9 of the music play row is no real limit; that row is there for the finite check
        // on its points.
        float maxSideways; // of the path's middle from the straight run
    };
    const Case cases[] = {
        {"not spread", false, false, 0.005f},
        {"spread", true, false, 0.2f},
        {"music play", false, true, 1e9f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Lobby l;
        // Gives the music play a box to scatter its starts in, so that those points are checked
        // too.
        l.game.m_MusicPlayIncRealStartLocalBoundWidth = 0.5f;
        l.game.m_MusicPlayIncRealStartLocalBoundHeight = 0.5f;
        const V3 start{0, 0, 0}, icon{0, 4, 0};
        if (c.music)
            l.screen.manager.PlayMusicPlayIncDirect(start, icon, 40, nullptr, nullptr);
        else
            l.screen.manager.PlayChocoIncDirect(c.spread, 1, 78, 78, start, icon, 40, nullptr, nullptr);
        float widest = 0.0f;
        for (int frame = 0; frame < 120; ++frame)
        {
            l.Frames(1);
            // Looked at on every frame, because pieces start one after another and leave the pool
            // when done, so no single frame shows them all.
            for (const ZKUIEffect* e : l.screen.pool.GetActiveList())
            {
                // The cast to a reference throws if an active effect is not a move, which fails
                // the test instead of skipping the effect.
                const auto& piece = dynamic_cast<const ZKUIEffectMove&>(*e);
                const V3 mid = piece.PathPoint(0.5f);
                ASSERT_TRUE(std::isfinite(mid.x) && std::isfinite(mid.y));
                // With a start x of -0.1 and a target x of 0.3 the straight middle is 0.1; a path
                // middle of 0.25 then counts as 0.15.
                widest = std::max(widest, std::abs(mid.x - (piece.GetStart().x + piece.GetTarget().x) / 2));
            }
        }
        EXPECT_LE(widest, c.maxSideways);
        // Spread pieces do fan out.
        if (c.spread)
        {
            // The same 0.005 that caps the column, so one shape cannot pass for both settings of
            // the flag.
            EXPECT_GT(widest, 0.005f);
        }
    }
}

// Pins down that the end callback runs exactly once however the star goes: on arrival, when it is
// taken off the screen early, or at once when there is no star to show.
TEST(EffectGoodsDirects, TheAlbumStarCallsOnEndOnceWhenItArrives)
{
    struct Case
    {
        const char* name;
        bool missing;
        bool takenOff;
        // Calls expected by the time play has returned, before any frame has run.
        int atOnce;
    };
    const Case cases[] = {
        {"arrives", false, false, 0},
        {"taken off first", false, true, 0},
        {"no star to show", true, false, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Lobby l;
        // Half a second puts the arrival after the first 20 frames below and within the next 20.
        l.game.m_KitchenStarUseDirectDuration = 0.5f;
        // A check that answers false for every template leaves the manager without a star to show.
        // Play still returns true then.
        if (c.missing)
            l.screen.manager.SetTemplateCheck([](std::string_view) { return false; });
        int ended = 0;
        EXPECT_TRUE(l.screen.manager.PlayAlbumStarUseDirect({0, 0, 0}, {2, 2, 0}, [&] { ++ended; }));
        EXPECT_EQ(ended, c.atOnce);
        if (c.takenOff)
            l.screen.pool.DeactivateAll();
        // Not before it arrives.
        l.Frames(20);
        // Being taken off counts as an end as well: that case goes from 0 to 1 here without
        // arriving, while the undisturbed star is still at 0 and the one never shown stays at 1.
        EXPECT_EQ(ended, c.atOnce + (c.takenOff ? 1 : 0));
        l.Frames(20);
        EXPECT_EQ(ended, 1);
        // Runs on well past the end to catch a second call.
        l.Frames(60);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(l.screen.pool.GetActiveCount(), 0u);
    }
}
