// The lobby's gold pieces: split, flown one after another, credited as each
// lands; a scatter without width flies nothing and credits at once.
#include "ZKEffectLobbyKit.h"

#include "ZKGamePropertyData.h"
#include "ZKUIUtilText.h"

#include <gtest/gtest.h>

#include <cmath>

using ZKEffectTest::Lobby;

// Follows one amount of 25 from play to the last callback with the default split, comparing the
// number of credits with what SplitIntoSteps gives for the same count.
TEST(EffectGoods, GoldIsCreditedPieceByPieceAsItLandsAndOnLastAfterTheLast)
{
    Lobby l;
    std::vector<int32_t> credited;
    int lasts = 0;
    size_t creditedAtLast = 0;
    EXPECT_TRUE(l.screen.manager.PlayGoldIncDirect(
        {2, -3, 0}, {0, 4, 0}, 25, [&](int32_t n) { credited.push_back(n); },
        [&]
        {
            ++lasts;
            creditedAtLast = credited.size();
        }));
    // Nothing is credited before the first piece lands.
    l.Frames(2);
    EXPECT_TRUE(credited.empty());
    l.Frames(240);
    int32_t sum = 0;
    for (int32_t n : credited)
        sum += n;
    EXPECT_EQ(sum, 25);
    EXPECT_EQ(credited.size(), ZKUIUtilText::SplitIntoSteps(25, l.game.m_GoldDivideCount).size());
    // Guards the test itself: if the default count gave one piece, landing piece by piece and last
    // coming after the last would not be told apart.
    EXPECT_GT(credited.size(), 1u);
    EXPECT_EQ(lasts, 1);
    EXPECT_EQ(creditedAtLast, credited.size());
    EXPECT_EQ(l.screen.pool.GetActiveCount(), 0u);
}

// Release gives up the pieces in flight without crediting them, neither at once nor in later
// frames. The one frame before it lets the play get under way.
TEST(EffectGoods, ReleasingTheManagerStopsThePiecesNotYetLanded)
{
    Lobby l;
    int credited = 0;
    l.screen.manager.PlayGoldIncDirect(
        {0, 0, 0}, {0, 4, 0}, 10, [&](int32_t) { ++credited; }, nullptr);
    l.Frames(1);
    l.screen.manager.Release();
    l.Frames(240);
    EXPECT_EQ(credited, 0);
}

// Compares the offsets of two managers call by call. That works only while both draw the same
// random sequence, so each must be asked equally often and nothing else may scatter on either of
// them.
TEST(EffectGoods, TheScatterIsTakenFromTheStartWhereverTheStartIs)
{
    ZKGamePropertyData game;
    ZKEffectTest::Screen a;
    ZKEffectTest::Screen b;
    a.manager.SetProperties(&game, nullptr);
    b.manager.SetProperties(&game, nullptr);
    const engine::Vector3 near{0.1f, 0.2f, 0.0f};
    const engine::Vector3 far{3.7f, -2.9f, 1.0f};
    for (int i = 0; i < 20; ++i)
    {
        const engine::Vector3 da = a.manager.ScatterGoldMiddlePoint(near) - near;
        const engine::Vector3 db = b.manager.ScatterGoldMiddlePoint(far) - far;
        // A tolerance, because adding the offset to 3.7 and taking 3.7 off again rounds
        // differently than at 0.1.
        EXPECT_NEAR(da.x, db.x, 1e-5f);
        EXPECT_NEAR(da.y, db.y, 1e-5f);
        EXPECT_FLOAT_EQ(db.z, 0.0f);
        // The width spans both sides of the start, so an offset may reach half of it either way.
        EXPECT_LE(std::abs(da.x), game.m_GoldIncStartLocalBoundWidth * 0.5f);
    }
}

TEST(EffectGoods, AScatterWithoutWidthIsRefusedAndCreditsAtOnce)
{
    for (float width : {0.0f, -1.0f, NAN})
    {
        Lobby l;
        l.game.m_GoldIncStartLocalBoundWidth = width;
        int32_t credited = 0;
        int lasts = 0;
        EXPECT_FALSE(l.screen.manager.PlayGoldIncDirect(
            {1, 1, 0}, {0, 4, 0}, 7, [&](int32_t n) { credited += n; }, [&] { ++lasts; }))
            << width;
        EXPECT_EQ(credited, 7);
        EXPECT_EQ(lasts, 1);
        EXPECT_EQ(l.screen.pool.GetActiveCount(), 0u);
        // The point is also asked for directly: even a NaN width must not come through into the
        // coordinates.
        const engine::Vector3 middle = l.screen.manager.ScatterGoldMiddlePoint({1, 1, 0});
        EXPECT_FALSE(std::isnan(middle.x) || std::isnan(middle.y));
    }
}

// The credit belongs to the arrival, not to the moment the piece leaves the pool.
TEST(EffectGoods, APieceIsCreditedAsItArrivesWhileItsArrivalClipPlaysOn)
{
    Lobby l;
    int credited = 0;
    l.screen.manager.PlayGoldIncDirect(
        {0, 0, 0}, {0, 4, 0}, 25, [&](int32_t) { ++credited; }, nullptr);
    l.Frames(1);
    ASSERT_FALSE(l.screen.pool.GetActiveList().empty());
    auto* first = dynamic_cast<ZKUIEffectMove*>(l.screen.pool.GetActiveList().front());
    ASSERT_NE(first, nullptr);
    // Pooled objects are used again, so the pointer alone cannot show that this is still the same
    // play; the activation number can.
    const uint32_t play = first->GetActivation();
    // Stops on the very frame of the first credit, so the checks below see the piece just as it
    // lands.
    for (int frame = 0; credited == 0 && frame < 600; ++frame)
        l.Frames(1);
    EXPECT_EQ(credited, 1);
    // Still the same play, at its target, and still on screen.
    EXPECT_EQ(first->GetActivation(), play);
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(first->HasArrived());
}

// If ended routines were kept, the count would grow with every round, towards 50 times the pieces
// of one. The 240 frames let each round finish before the next.
TEST(EffectGoods, TheManagerForgetsTheRoutinesThatEnded)
{
    Lobby l;
    const size_t pieces = ZKUIUtilText::SplitIntoSteps(25, l.game.m_GoldDivideCount).size();
    int32_t credited = 0;
    for (int round = 0; round < 50; ++round)
    {
        l.screen.manager.PlayGoldIncDirect({0, 0, 0}, {1, 3, 0}, 25, [&](int32_t n) { credited += n; }, {});
        // At most the pieces that may still fly are kept.
        EXPECT_LE(l.screen.manager.GetStartedRoutineCount(), pieces);
        l.Frames(240);
    }
    EXPECT_EQ(credited, 50 * 25);
    EXPECT_EQ(l.screen.manager.GetStartedRoutineCount(), 0u);
}
