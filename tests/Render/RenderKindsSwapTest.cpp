// Swaps, merges, shuffles, hints and made specials against the recording
// ports.

#include "ZKRenderKindScript.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

using namespace ZKRenderTest;
using ::testing::ElementsAreArray;

namespace
{
using T = ZKBlockType;
using K = ZKMatchPatternKind;

// A board of four columns and three rows, also used by the shuffle tests through
// RenderKindsShuffle.
class RenderKindsSwap : public KindScript
{
protected:
    void SetUp() override { StartKinds(4, 3); }
};

TEST_F(RenderKindsSwap, SwapsMoveNudgeOrPlaceTheirTwoBlocks)
{
    // Log names of two blocks in one column, (0,0) above (0,1), from which the expected lines are
    // built.
    const std::string a = U(0, 0), b = U(0, 1);
    struct Case
    {
        ZKRenderKind kind;
        // Decides the outcome for ReserveSwap: with it the first block is nudged, without it the
        // log stays empty.
        bool flag;
        // When false the record names uid 999999, which no block has. The successful swap then
        // plays its sound but moves nothing.
        bool secondBound;
        std::vector<std::string> log;
        bool exchanged; // the two render blocks changed places in the grid
    } cases[] = {
        {ZKRenderKind::SwapSuccess,
         false,
         true,
         {"0.000 block " + a + " swap (0,0)->(0,1) after 0.000 for 0.200 front",
          "0.000 block " + b + " swap (0,1)->(0,0) after 0.000 for 0.200",
          "0.000 swap effect (0.000,1.000)->(0.000,0.000) for 0.200", "0.000 sound Common_SwapSuccess"},
         true},
        {ZKRenderKind::SwapSuccess, false, false, {"0.000 sound Common_SwapSuccess"}, false},
        {ZKRenderKind::SwapFailed,
         false,
         true,
         {"0.000 block " + a + " refused (0,0)->(0,1) for 0.300 front",
          "0.000 block " + b + " refused (0,1)->(0,0) for 0.300",
          "0.000 swap effect (0.000,0.000)->(0.000,1.000) for 0.150", "0.000 sound Common_WrongSwap"},
         false},
        {ZKRenderKind::ReserveSwap,
         true,
         true,
         {"0.000 block " + a + " nudge (0.000,-10.000) for 0.100", "0.000 sound Common_WrongSwap"},
         false},
        {ZKRenderKind::ReserveSwap, false, true, {}, false},
        {ZKRenderKind::ReserveSwapSuccess,
         false,
         true,
         {"0.000 block " + a + " reset transfer root", "0.000 block " + b + " reset transfer root"},
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ZKRenderKindName(c.kind));
        Restart();
        FakeRenderBlock& first = *Blocks.Find(UidAt(0, 0));
        FakeRenderBlock& second = *Blocks.Find(UidAt(0, 1));
        // All four kinds are filled through the same swap fields, so one cast serves the whole
        // table.
        auto* r = static_cast<ZKRenderFields_Swap*>(Manager.CreateRenderData(c.kind));
        r->Set(first.Uid, c.secondBound ? second.Uid : 999999u, c.flag);
        Enqueue(r);
        Tick();
        // Order and number of lines both count, so an extra call to a port fails the case as
        // surely as a missing one.
        EXPECT_THAT(Log.Lines, ElementsAreArray(c.log));
        EXPECT_EQ(first.Grid, (c.exchanged ? ZKGridPoint{0, 1} : ZKGridPoint{0, 0}));
        EXPECT_EQ(second.Grid, (c.exchanged ? ZKGridPoint{0, 0} : ZKGridPoint{0, 1}));
        // This kind logs no movement, so the block itself is examined: it must already stand at
        // row 1, its new cell, with its row depth off.
        if (c.kind == ZKRenderKind::ReserveSwapSuccess)
        {
            EXPECT_EQ(first.Position.Y, 1.0f);
            EXPECT_FALSE(first.RowDepth);
        }
        // The work is done in the first step and the process is gone after the second.
        Tick();
        EXPECT_EQ(Running(), 0);
        // Back as the board has them, for the next case.
        Blocks.PlaceAt(first, 0, 0);
        Blocks.PlaceAt(second, 0, 1);
    }
}

TEST_F(RenderKindsSwap, AMergeSlidesTheFirstSpecialOverThenHidesBothOrExchangesALineDecreaser)
{
    Properties.m_SpecialBlockMergeSwapTime = 0.19f; // the twelfth step
    const std::string a = U(1, 1), b = U(2, 1);
    struct Case
    {
        T firstType;
        std::vector<std::string> atEnd;
        // Speaks of the first block only; the second is hidden in both cases.
        bool hidden;
        bool exchanged;
    } cases[] = {
        {T::G_WingBomb,
         {"0.200 block " + a + " reset position", "0.200 block " + b + " reset position", "0.200 combine (1,1) (2,1)"},
         true,
         false},
        {T::G_LineDecreaserMatch,
         {"0.200 block " + b + " reset position", "0.200 combine (1,1) (2,1)"},
         false,
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.firstType));
        Restart();
        FakeRenderBlock& first = *Blocks.Find(UidAt(1, 1));
        FakeRenderBlock& second = *Blocks.Find(UidAt(2, 1));
        auto* r = Queue<ZKRenderData_MergeSuccess>();
        r->RecordA = Snap(1, 1);
        // The type is set on the snapshot, not on the render block, and it alone decides how the
        // merge ends.
        r->RecordA->Type = c.firstType;
        r->RecordB = Snap(2, 1);
        r->RecordB->Type = T::StripeX;
        Enqueue(r);
        // The first step runs at time 0, so twelve steps reach 11/60 = 0.183, still short of 0.19.
        // The thirteenth, at 0.200, ends the slide.
        Ticks(12);
        EXPECT_THAT(Log.Lines, ElementsAreArray({"0.000 block " + a + " swap (1,1)->(2,1) after 0.000 for 0.190 front"}));
        EXPECT_EQ(Running(), 1);
        Tick();
        // The log keeps growing, so the slide's line is expected again ahead of the closing ones.
        std::vector<std::string> expected = {"0.000 block " + a + " swap (1,1)->(2,1) after 0.000 for 0.190 front"};
        expected.insert(expected.end(), c.atEnd.begin(), c.atEnd.end());
        EXPECT_THAT(Log.Lines, ElementsAreArray(expected));
        EXPECT_EQ(first.Visible, !c.hidden);
        EXPECT_FALSE(second.Visible);
        EXPECT_EQ(first.Grid, (c.exchanged ? ZKGridPoint{2, 1} : ZKGridPoint{1, 1}));
        if (c.exchanged)
        {
            // A line decreaser stays on the board, so its render block must carry the record's
            // type as well as the new cell.
            EXPECT_EQ(first.Type, T::G_LineDecreaserMatch);
            EXPECT_EQ(second.Grid, (ZKGridPoint{1, 1}));
        }
        Tick();
        EXPECT_EQ(Running(), 0);
        // Undoes by hand what the merge did to visibility and place, so the next case does not
        // read this one's result.
        first.Visible = second.Visible = true;
        Blocks.PlaceAt(first, 1, 1);
        Blocks.PlaceAt(second, 2, 1);
    }
}

// Adds a reader for the shuffle lines of the log. The lines are keyed by order value, so the tests
// do not depend on the sequence in which blocks were told to move.
class RenderKindsShuffle : public RenderKindsSwap
{
protected:
    struct Move
    {
        std::string to;
        std::string delay;
    };
    // Each block's destination and end delay by its order value, from the
    // log's shuffle lines.
    std::map<int, Move> Moves()
    {
        // Two blocks with the same order value would overwrite each other here, so the tests'
        // checks on the map's size also prove that the values differ.
        std::map<int, Move> moves;
        for (const std::string& line : Log.Lines)
        {
            // The board-wide effect logs " shuffle (" too, as in "0.000 shuffle (1.000,0.000)";
            // only the lines that also say "block" are moves.
            const size_t at = line.find(" shuffle (");
            if (at == std::string::npos || line.find("block") == std::string::npos)
                continue;
            // The last arrow leads to the destination, which is cut out up to and including its
            // closing bracket. Both " after " and " order " are seven characters long, hence the
            // 7s below; a change to the log's wording has to be followed here.
            const size_t to = line.rfind("->") + 2;
            const size_t after = line.find(" after ");
            const size_t order = line.find(" order ");
            moves[std::stoi(line.substr(order + 7))] = {line.substr(to, line.find(')', to) + 1 - to),
                                                        line.substr(after + 7, order - after - 7)};
        }
        return moves;
    }
};

TEST_F(RenderKindsShuffle, EveryBlockGathersAndLeavesForItsNewCellWithDelaysGrowingByItsTurn)
{
    Properties.m_BlockShuffleDirectDelayTime = 0.09f; // the sixth step
    struct Case
    {
        float weight;
        std::vector<std::string> delays; // by order value n, n - 1, ...
    } cases[] = {
        {0.02f, {"0.100", "0.180", "0.260"}}, // 0.1 + (0.1 - min(0.02, 0.02 i)) i
        {0.0f, {"0.100", "0.200", "0.300"}},  // evenly spaced
    };
    // With weight 0.02 the formula gives 0.1 for i = 0, 0.1 + 0.08 = 0.18 for i = 1 and 0.1 + 0.08
    // * 2 = 0.26 for i = 2, as min caps the reduction at 0.02.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.weight);
        Restart();
        Properties.m_BlockShuffleMoveIntervalWeight = c.weight;
        // Read before the first snapshot is taken, so that the comparison at the end covers all of
        // them.
        const int32_t pooled = ZKBlockRecord::GetPoolCount();
        // The top row's blocks go one cell to the right, the last to the
        // first column.
        auto* r = Queue<ZKRenderData_Shuffle>();
        // The ends are exclusive: columns 0 to 2 of row 0, whose middle is the (1.000,0.000) in
        // the effect's line.
        r->Area = {0, 3, 0, 1};
        // Noted by uid before the shuffle, since afterwards these cells hold other blocks.
        const uint32_t uids[] = {UidAt(0, 0), UidAt(1, 0), UidAt(2, 0)};
        for (int x = 0; x < 3; ++x)
        {
            ZKBlockRecord* s = Snap(x, 0);
            // The snapshot holds the destination while the render block still stands in its old
            // cell: 0 goes to 1, 1 to 2 and 2 to 0.
            s->Position = {(x + 1) % 3, 0};
            r->Records.push_back(s);
        }
        Enqueue(r);
        // Six steps reach 5/60 = 0.083, just under the 0.09 wait, so only the effect may have been
        // logged.
        Ticks(6);
        EXPECT_THAT(Log.Lines, ElementsAreArray({"0.000 shuffle (1.000,0.000)"}));
        Tick();
        const std::map<int, Move> moves = Moves();
        // Has to stop the test on failure, because at() below throws for a missing order value.
        ASSERT_EQ(moves.size(), 3u);
        // The highest order value leaves first: 3 reads delay 0 of the list, 1 reads delay 2.
        for (int order = 3; order >= 1; --order)
            EXPECT_EQ(moves.at(order).delay, c.delays[static_cast<size_t>(3 - order)]) << order;
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Blocks.Find(uids[x])->Grid, (ZKGridPoint{(x + 1) % 3, 0}));
        Tick();
        EXPECT_EQ(Running(), 0);
        EXPECT_EQ(ZKBlockRecord::GetPoolCount(), pooled) << "the snapshots are back in their pool";
        for (int x = 0; x < 3; ++x)
            Blocks.PlaceAt(*Blocks.Find(uids[x]), x, 0);
    }
}

TEST_F(RenderKindsShuffle, BlocksWithoutARenderBlockAreSkippedAndTheOthersStillMove)
{
    Properties.m_BlockShuffleDirectDelayTime = 0.0f;
    auto* r = Queue<ZKRenderData_Shuffle>();
    r->Area = {0, 4, 0, 3};
    for (int i = 0; i < 6; ++i)
    {
        // Fills row 0 with the first four and puts the last two at (0,1) and (1,1).
        ZKBlockRecord* s = Snap(i % 4, i / 4);
        // One unknown uid in the middle of each row's run, so the loop must carry on past it; six
        // records less these two leave four moves.
        if (i == 1 || i == 4)
            s->Uid = 900000u + static_cast<uint32_t>(i); // gone from the render blocks
        r->Records.push_back(s);
    }
    Enqueue(r);
    Tick();
    Tick();
    EXPECT_EQ(Moves().size(), 4u);
}

TEST_F(RenderKindsShuffle, AnEmptyShuffleShowsItsEffectWaitsAndEnds)
{
    Properties.m_BlockShuffleDirectDelayTime = 0.09f;
    auto* r = Queue<ZKRenderData_Shuffle>();
    r->Area = {0, 4, 0, 3};
    Enqueue(r);
    Ticks(6);
    EXPECT_EQ(Running(), 1);
    // The seventh step, at 0.100, passes the 0.09 wait and the eighth finds the process gone. With
    // no records the wait still applies.
    Ticks(2);
    EXPECT_EQ(Running(), 0);
    EXPECT_THAT(Log.Lines, ElementsAreArray({"0.000 shuffle (1.500,1.000)"}));
}

TEST_F(RenderKindsSwap, AHintWobblesTheMoverItsPartnerAndTheCellsThatWouldMatch)
{
    struct Case
    {
        const char* name;
        K pattern;
        ZKGridPoint mover;
        // Gets no line of its own in the log, yet one off the board cancels the whole hint. The
        // self-firing pattern is the exception and works with (-1,-1).
        ZKGridPoint target;
        // A cell off the board, like (9,9) in the line of three, is skipped and the others still
        // wobble.
        std::vector<ZKGridPoint> hints;
        std::vector<std::string> log;
    } cases[] = {
        {"a block that fires itself", K::Active_Self, {1, 1}, {-1, -1}, {}, {"0.000 block " + U(1, 1) + " hint"}},
        {"a line of three",
         K::Line3,
         {0, 0},
         {1, 0},
         {{1, 1}, {1, 2}, {9, 9}},
         {"0.000 block " + U(0, 0) + " hint", "0.000 block " + U(1, 1) + " hint", "0.000 block " + U(1, 2) + " hint"}},
        {"a mover off the board", K::Line3, {9, 9}, {1, 0}, {{1, 1}}, {}},
        {"a partner off the board", K::Line3, {0, 0}, {9, 9}, {{1, 1}}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        auto* r = Queue<ZKRenderData_PossibleMatch>();
        r->Cell = c.mover;
        r->SecondCell = c.target;
        r->Cells = c.hints;
        r->Value = ZKToInt(c.pattern);
        Enqueue(r);
        Tick();
        EXPECT_THAT(Log.Lines, ElementsAreArray(c.log));
        Tick();
        EXPECT_EQ(Running(), 0) << "a hint ends as it starts";
    }
}

TEST_F(RenderKindsSwap, MadeSpecialsMarkTheirCellsAndInPvpOneMoreMoveShowsBesideTheSwap)
{
    // One made special. The cascade case has two of them in a single record.
    struct Entry
    {
        K kind;
        ZKGridPoint own;
        std::vector<ZKGridPoint> cells;
        // The two swapped cells in either order: the special's own cell is swapA in the row case
        // and swapB in the column case. Both are none when no swap made it, as in a cascade.
        ZKGridPoint swapA;
        ZKGridPoint swapB;
    };
    const ZKGridPoint none = ZKGridPoint::None();
    struct Case
    {
        const char* name;
        bool pvp;
        bool mirrored;
        // The cascade shows the choice: Line5 wins over Line4, and its cells (2,1) and (2,2)
        // average to (2.000,1.500). Line4's cells would have given (0.500,0.000).
        std::vector<Entry> entries;
        std::string oneMore; // empty: none
    } cases[] = {
        {"solo", false, false, {{K::Line4, {1, 1}, {{0, 1}, {1, 1}}, {1, 1}, {1, 0}}}, ""},
        {"a row of four, the partner above",
         true,
         false,
         {{K::Line4, {1, 1}, {{0, 1}, {1, 1}}, {1, 1}, {1, 0}}},
         "one more (1.000,1.000) (0.000,-80.000) 0.000"},
        {"a column of four, the partner on the left, mirrored",
         true,
         true,
         {{K::Line4, {1, 1}, {{1, 0}, {1, 1}}, {0, 1}, {1, 1}}},
         "one more (1.000,1.000) (100.000,0.000) -100.000"},
        {"a square below the partner",
         true,
         false,
         {{K::Line2x2, {1, 1}, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, {1, 1}, {1, 0}}},
         "one more (1.500,1.000) (0.000,80.000) 0.000"},
        {"a cascade: the strongest pattern, at the mean of its cells",
         true,
         false,
         {{K::Line4, {0, 0}, {{0, 0}, {1, 0}}, none, none}, {K::Line5, {2, 2}, {{2, 1}, {2, 2}}, none, none}},
         "one more (2.000,1.500) (0.000,0.000) 0.000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        // Set in every case, not just the mirrored one, so the value never carries over to the
        // next.
        KindFx.Mirrored = c.mirrored;
        auto* r = Queue<ZKRenderData_MakeSpecialBlock>();
        r->IsPvp = c.pvp;
        std::vector<std::string> expected;
        for (const Entry& e : c.entries)
        {
            ZKBlockRecord* own = Snap(e.own.x, e.own.y);
            r->Entries.emplace_back().Setup(e.kind, own, ZKMatchedBlock{}, e.cells, e.swapA, e.swapB);
            // The own cell is marked first and then every cell of the pattern, itself included, so
            // the solo case logs (1,1), (0,1), (1,1).
            expected.push_back("0.000 made " + KindLog::Cell(e.own));
            for (const ZKGridPoint& cell : e.cells)
                expected.push_back("0.000 made " + KindLog::Cell(cell));
        }
        // At most one such line for a record, after the marks of all its entries, however many
        // specials were made.
        if (!c.oneMore.empty())
            expected.push_back("0.000 " + c.oneMore);
        Enqueue(r);
        Tick();
        EXPECT_THAT(Log.Lines, ElementsAreArray(expected));
        Tick();
        EXPECT_EQ(Running(), 0);
    }
}
} // namespace
