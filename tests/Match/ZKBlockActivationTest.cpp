/*
 * Sets off specials on small hand-written boards and checks which cells change, which effects are
 * queued for display and which flights are in the air. The usual path is Build for the board,
 * Special to put a special on a cell, HitCell to set it off, and Changed to compare the board with
 * a snapshot taken just before the hit. Flights need more calls: FinishStep launches them and they
 * then count as landing, until RunBlockStep or LandFlights brings them down. The helpers at the
 * top build the expected cells as (x, y) pairs, with y as the index of the row string.
 */
#include "ZKProcessTestSupport.h"

#include <algorithm>

namespace
{
using T = ZKBlockType;
using Cells = std::set<std::pair<int, int>>;

// No three of a colour in a line; red is the most common colour.
const std::vector<std::string> Board7 = {
    "RRPYRGP", "PYRGPYR", "RGPYRGP", "PYRGPYR", "RGPYRGP", "PYRGPYR", "RGPYRGP",
};

Cells Row(int y, int w = 7)
{
    Cells c;
    for (int x = 0; x < w; ++x)
        c.insert({x, y});
    return c;
}

Cells Column(int x, int h = 7)
{
    Cells c;
    for (int y = 0; y < h; ++y)
        c.insert({x, y});
    return c;
}

// The square of the given half size around (cx, cy) without its corners,
// clipped to a 7 x 7 board.
Cells Diamond(int cx, int cy, int r)
{
    Cells c;
    for (int x = cx - r; x <= cx + r; ++x)
        for (int y = cy - r; y <= cy + r; ++y)
        {
            // Corners belong to the full square, before it is clipped. Diamond(0, 0, 2) spans -2
            // to 2 both ways; nine of its cells are on the board, and dropping the corner (2, 2)
            // leaves eight.
            const bool corner = (x == cx - r || x == cx + r) && (y == cy - r || y == cy + r);
            if (!corner && x >= 0 && y >= 0 && x < 7 && y < 7)
                c.insert({x, y});
        }
    return c;
}

Cells CellsOf(const std::vector<std::string>& rows, char color)
{
    Cells c;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            if (rows[y][x] == color)
                c.insert({x, y});
    return c;
}

Cells Union(Cells a, const Cells& b)
{
    a.insert(b.begin(), b.end());
    return a;
}
} // namespace

TEST(ZKSpecial, EachSpecialChangesExactlyItsCells)
{
    // The changed cells include the special's own cell, and flights counts the shots in the air
    // once the step is finished.
    struct Case
    {
        const char* name;
        T type;
        Cells changed;
        size_t flights;
    };
    // The rainbow case hangs on a narrow lead: Board7 has 15 red blocks and 14 purple ones.
    // Editing the board can therefore change the colour taken. As it stands, 15 reds and the
    // rainbow's own cell make 16 changed cells.
    const Case cases[] = {
        {"stripe X clears its row", T::G_StripeBomb_X, Row(3), 0},
        {"stripe Y clears its column", T::G_StripeBomb_Y, Column(3), 0},
        {"diamond bomb clears 5 x 5 without corners", T::G_DiamondBomb, Diamond(3, 3, 2), 0},
        {"wing bomb hits its plus and sends one flight",
         T::G_WingBomb,
         {{3, 3}, {2, 3}, {4, 3}, {3, 2}, {3, 4}},
         1},
        {"candy rainbow takes the most common colour", T::G_CandyRainbow,
         Union(CellsOf(Board7, 'R'), {{3, 3}}), 0},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Board7);
        // The block at (3, 3) is green in Board7, so a green special keeps the colours of the
        // board as they were.
        play.Special(3, 3, c.type, c.type == T::G_CandyRainbow ? ZKBlockColor::Gimmick : ZKBlockColor::Green);
        const auto before = play.Snapshot();
        ASSERT_TRUE(play.Process.HitCell(play.Board.GetBlock(3, 3), 0.0f, false, 0)) << c.name;
        // The wing's shot is launched at the end of the step, so it has to be finished before
        // flights are counted.
        play.Process.FinishStep();
        EXPECT_EQ(play.Changed(before), c.changed) << c.name;
        EXPECT_EQ(play.Process.GetLandingFlightCount(), c.flights) << c.name;
    }
}

TEST(ZKSpecial, ADiamondInACornerHitsOnlyTheBoard)
{
    ZKProcessPlay play;
    play.Build(Board7);
    play.Special(0, 0, T::G_DiamondBomb);
    const auto before = play.Snapshot();
    ASSERT_TRUE(play.Process.HitCell(play.Board.GetBlock(0, 0), 0.0f, false, 0));
    EXPECT_EQ(play.Changed(before), Diamond(0, 0, 2)) << "(2, 2) is a corner of its square and stays";
}

TEST(ZKSpecial, SpecialsAStripeDestroysGoOffRainbowFirstThenDiamondThenWing)
{
    ZKProcessPlay play;
    play.Build(Board7);
    // The specials stand in the opposite order to the one expected: the wing is nearest to the
    // stripe at x 1, the diamond at x 3 and the rainbow at x 5. An order by distance would fail
    // here.
    play.Special(0, 6, T::G_StripeBomb_X);
    play.Special(1, 6, T::G_WingBomb);
    play.Special(3, 6, T::G_DiamondBomb);
    play.Special(5, 6, T::G_CandyRainbow, ZKBlockColor::Gimmick);
    ASSERT_TRUE(play.Process.HitCell(play.Board.GetBlock(0, 6), 0.0f, false, 0));
    std::vector<ZKRenderKind> order;
    // Other effects, such as the stripe's own, share the queue; only the order among these three
    // kinds matters.
    for (const ZKRenderData* r : play.Sink.GetQueue())
        if (r->GetKind() == ZKRenderKind::ProcessCandyRainbow ||
            r->GetKind() == ZKRenderKind::ProcessGimmickDiamondBomb ||
            r->GetKind() == ZKRenderKind::ProcessGimmickWingBomb)
            order.push_back(r->GetKind());
    const std::vector<ZKRenderKind> expected = {ZKRenderKind::ProcessCandyRainbow,
                                                ZKRenderKind::ProcessGimmickDiamondBomb,
                                                ZKRenderKind::ProcessGimmickWingBomb};
    EXPECT_EQ(order, expected);
}

TEST(ZKSpecial, ARainbowShowsItsTargetsNearestFirstWithAcceleratingSteps)
{
    ZKProcessPlay play;
    play.Build({"RGRGRGR"});
    play.Special(0, 0, T::G_CandyRainbow, ZKBlockColor::Gimmick);
    ASSERT_TRUE(play.Process.HitCell(play.Board.GetBlock(0, 0), 0.0f, false, 0));
    const auto* rainbow = play.Sink.FindQueued<ZKRenderData_ProcessCandyRainbow>();
    ASSERT_NE(rainbow, nullptr);
    ASSERT_EQ(rainbow->Records.size(), 3u) << "the red blocks at 2, 4 and 6";
    // The steps between targets shrink by 0.02: 0.1, then 0.08, then 0.06, which add up to 0.1,
    // 0.18 and 0.24.
    const float expected[] = {0.1f, 0.18f, 0.24f};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(rainbow->Records[i]->Position.x, static_cast<int>(2 * i + 2));
        EXPECT_NEAR(rainbow->Records[i]->MoveTime, expected[i], 1e-6f);
    }
}

TEST(ZKSpecial, MatchedBlackBlocksHitTheirNeighboursAndShowTheirJoinedShape)
{
    ZKProcessPlay play;
    // The three K blocks in row 1 match. Their neighbours are three cells above, three below and
    // (3, 1) on the right, so ten cells change in all; the left side is the board's edge.
    play.Build({"GPYRG", "KKKPY", "YRGYR", "PGRGP"});
    const auto before = play.Snapshot();
    ASSERT_TRUE(play.Process.RunMatchStep());
    EXPECT_EQ(play.Changed(before),
              (Cells{{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 1}, {0, 2}, {1, 2}, {2, 2}}));
    ASSERT_GE(play.Sink.CountQueued(ZKRenderKind::ProcessSpecialBlackBlock), 3u);
    const auto* first = play.Sink.FindQueued<ZKRenderData_ProcessSpecialBlackBlock>(0);
    EXPECT_EQ(first->Cell, (ZKGridPoint{0, 1}));
    EXPECT_EQ(first->Value, 4 + 8 + 2) << "up, down and right are shown too";
    EXPECT_TRUE(first->Flag);
}

TEST(ZKSpecial, WingTargetsAreTheSameForTheSameSeed)
{
    // Each call plays on a fresh board, so the seed is the only thing that can differ between two
    // results.
    auto targetFor = [](int seed)
    {
        ZKProcessPlay play;
        play.Build(Board7, seed);
        play.Special(3, 3, T::G_WingBomb);
        play.Process.HitCell(play.Board.GetBlock(3, 3), 0.0f, false, 0);
        play.Process.FinishStep();
        return play.Process.GetLandingFlights().empty()
                   ? ZKGridPoint::None()
                   : play.Process.GetLandingFlights().front()->TargetPosition;
    };
    const ZKGridPoint a = targetFor(11);
    EXPECT_FALSE(a.IsNone());
    EXPECT_EQ(targetFor(11), a);
    bool differs = false;
    // One seed may draw the same cell as seed 11 by chance, so up to eight others are tried, and
    // the loop ends at the first that differs.
    for (int seed = 12; seed < 20 && !differs; ++seed)
        differs = !(targetFor(seed) == a);
    EXPECT_TRUE(differs) << "the target is drawn, not fixed";
}

TEST(ZKSpecial, AWingShotLandsInTheNextBlockStepAndDestroysItsTarget)
{
    ZKProcessPlay play;
    play.Build(Board7);
    play.Special(3, 3, T::G_WingBomb);
    play.Process.HitCell(play.Board.GetBlock(3, 3), 0.0f, false, 0);
    play.Process.FinishStep();
    ASSERT_EQ(play.Process.GetLandingFlightCount(), 1u);
    // The target and its block are noted before the block step, because the flight is gone from
    // the list afterwards.
    const ZKGridPoint target = play.Process.GetLandingFlights().front()->TargetPosition;
    const uint32_t uid = play.Board.GetBlock(target)->Uid;
    const ZKBlockColor color = play.Board.GetBlock(target)->Color;
    EXPECT_NE(color, ZKBlockColor::Empty);
    EXPECT_TRUE(play.Process.RunBlockStep());
    EXPECT_EQ(play.Process.GetLandingFlightCount(), 0u);
    // The cell may stand empty or have been taken by another block by now, so either an empty
    // colour or a new uid counts as destroyed.
    EXPECT_TRUE(play.Board.GetBlock(target)->Color == ZKBlockColor::Empty ||
                play.Board.GetBlock(target)->Uid != uid);
}

TEST(ZKSpecial, ALandingStartsEarlierByTheTimeThatPassedSinceItsLaunch)
{
    // A stripe sets off a wing at the far end of its row, so the shot is
    // launched at the end of a step that lasts a while.
    for (const float share : {0.0f, 0.5f, 2.0f})
    {
        ZKProcessPlay play;
        play.Build(Board7);
        play.Special(0, 3, T::G_StripeBomb_X);
        play.Special(6, 3, T::G_WingBomb);
        play.Process.HitCell(play.Board.GetBlock(0, 3), 0.0f, false, 0);
        play.Process.FinishStep();
        ASSERT_EQ(play.Process.GetLandingFlightCount(), 1u);
        const float arrival = play.Process.GetLandingFlights().front()->ArrivalTime;
        ASSERT_GT(arrival, 0.2f) << "the launching step's length";
        // The shot lands on a special, which goes off where it lands.
        const ZKGridPoint target = play.Process.GetLandingFlights().front()->TargetPosition;
        // The stripe makes the landing visible in the queue: it goes off when hit, and its effects
        // carry the delay that is measured below.
        play.Special(target.x, target.y, T::G_StripeBomb_Y);

        // The flow shows the launching step before the next one starts.
        play.Sink.Clear();
        // With an arrival of 0.4, the shares 0, 0.5 and 2 let 0, 0.2 and 0.8 pass, which leaves
        // delays of 0.4, 0.2 and 0. The last case shows that a late landing starts at once and
        // never gets a negative delay.
        play.Clock.Step(arrival * share);
        ASSERT_TRUE(play.Process.LandFlights());
        // A negative value means that no delay has been read yet. If the queue is empty it stays
        // at -1 and the check below fails.
        float first = -1.0f;
        for (const ZKRenderData* r : play.Sink.GetQueue())
            first = first < 0.0f ? r->GetDelayTime() : std::min(first, r->GetDelayTime());
        EXPECT_NEAR(first, std::max(0.0f, arrival - arrival * share), 1e-4f) << "passed: " << share;
        EXPECT_GT(play.Sink.CountQueued(ZKRenderKind::ProcessStripe), 0u) << "passed: " << share;
    }
}

TEST(ZKSpecial, BeesDrawOneNumberPerBeeWithCandidatesWhenTheFlightsLaunch)
{
    for (const bool candidates : {true, false})
    {
        ZKProcessPlay play;
        play.Build(candidates ? std::vector<std::string>{"RGP", "GPY"}
                              : std::vector<std::string>{"...", "..."});
        ZKBlock bee;
        bee.Setup(ZKBlockColor::Gimmick, T::G_Bee, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0, 0, 0,
                  0);
        bee.SetPosition(0, 0);
        ZKBlockRecord* record = ZKBlockRecord::Create(bee, 0.0f);
        play.Process.QueueFlight(record, false);
        play.Process.QueueFlight(record, false);
        // The test gives up its own hold on the record before the launch, so the queued flights
        // have to do without it.
        ZKBlockRecord::Release(record);
        // Counting starts after queueing, so the two draws expected below, one for each queued
        // bee, can only come from the launch. On the empty board nothing is drawn, though
        // LaunchFlights still returns true.
        const uint64_t before = play.Rng.GetDrawCount();
        EXPECT_TRUE(play.Process.LaunchFlights());
        EXPECT_EQ(play.Rng.GetDrawCount() - before, candidates ? 2u : 0u);
        if (candidates)
        {
            ZKGridPoint first = play.Process.GetLandingFlights()[0]->TargetPosition;
            ZKGridPoint second = play.Process.GetLandingFlights()[1]->TargetPosition;
            EXPECT_FALSE(first == second) << "a targeted block is no candidate for the next bee";
        }
    }
}
