// The possible-swap hint: which move of the area it names and which blocks
// it makes glow.

#include "ZKBlockTypeRule.h"
#include "ZKProcessTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using K = ZKMatchPatternKind;

ZKPossibleMove Move(K kind, int64_t value, int id)
{
    ZKPossibleMove m;
    m.Kind = kind;
    m.Value = value;
    m.First = {id, 0};
    return m;
}

std::vector<ZKGridPoint> Sorted(std::vector<ZKGridPoint> cells)
{
    std::sort(cells.begin(), cells.end(),
              [](ZKGridPoint a, ZKGridPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return cells;
}
} // namespace

// The kind's priority first (a merge of two specials over any shape, a
// shape over a rainbow swap), then the larger value; the earlier on ties.
TEST(ZKProcessHint, TheHintTakesTheMoveOfTheHighestPriorityThenTheHighestValue)
{
    struct Case
    {
        const char* name;
        std::vector<ZKPossibleMove> moves;
        int chosen; // First.x of the move named; -1 for none
    };
    const Case cases[] = {
        {"no move", {}, -1},
        {"a merge of two specials over a line of five",
         {Move(K::Line5, 500, 0), Move(K::Line2_Merge, 1, 1)},
         1},
        {"a line of four over a line of three", {Move(K::Line3, 900, 0), Move(K::Line4, 0, 1)}, 1},
        {"a line of three over a rainbow swap", {Move(K::Line2_Swap, 900, 0), Move(K::Line3, 0, 1)}, 1},
        {"the same kind: the larger value",
         {Move(K::Line3, 1, 0), Move(K::Line3, 67, 1), Move(K::Line3, 5, 2)},
         1},
        {"the same kind and value: the first", {Move(K::Line4, 7, 0), Move(K::Line4, 7, 1)}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ZKPossibleMove* best = ZKBlockHitProcessor::ChooseHint(c.moves);
        if (c.chosen < 0)
            EXPECT_EQ(best, nullptr);
        else
        {
            ASSERT_NE(best, nullptr);
            EXPECT_EQ(best->First.x, c.chosen);
        }
    }
}

TEST(ZKProcessHint, TheHintGlowsOnTheMovedBlockAndTheShapeItCompletesOrOnBothSpecialsOfAPair)
{
    // The red at (2, 1) moving up completes a line of four with the reds at
    // (0, 0), (1, 0) and (3, 0); nothing on the
    // board makes more. Two stripes side by side in the right column would
    // merge, and a merge comes first.
    const std::vector<std::string> board = {"RRGRP", "PSROY", "YOPSG", "GYSPO"};
    struct Case
    {
        const char* name;
        bool stripes;
        K kind;
        std::vector<ZKGridPoint> pair;
        std::vector<ZKGridPoint> glowing;
    };
    const Case cases[] = {
        {"a line of four", false, K::Line4, {{2, 0}, {2, 1}}, {{0, 0}, {1, 0}, {3, 0}}},
        {"two stripes that merge", true, K::Line2_Merge, {{4, 2}, {4, 3}}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKProcessPlay play;
        play.UseFinder = true;
        play.Build(board);
        if (c.stripes)
        {
            play.Special(4, 2, ZKBlockType::G_StripeBomb_X);
            play.Special(4, 3, ZKBlockType::G_StripeBomb_Y);
        }
        const auto crc = play.Board.ComputeChecksum();
        const uint64_t draws = play.Rng.GetDrawCount();
        ASSERT_TRUE(play.Process.ShowPossibleSwapHint(play.Process.GetPlayArea(true)));
        ASSERT_EQ(play.Sink.CountQueued(ZKRenderKind::PossibleMatch), 1u);
        const auto* hint = play.Sink.FindQueued<ZKRenderData_PossibleMatch>();
        EXPECT_EQ(hint->Value, ZKToInt(c.kind));
        EXPECT_EQ(Sorted({hint->Cell, hint->SecondCell}), c.pair);
        // A pair glows on its partner (the mover glows anyway); a shape on
        // the blocks the mover lines up with.
        EXPECT_EQ(Sorted(hint->Cells),
                  c.glowing.empty() ? std::vector<ZKGridPoint>{hint->SecondCell} : c.glowing);
        EXPECT_EQ(play.Board.ComputeChecksum().value(), crc.value())
            << "the search leaves the board as it was";
        EXPECT_EQ(play.Rng.GetDrawCount(), draws) << "and draws nothing";
    }
}

TEST(ZKProcessHint, ABoardWithoutAMoveShowsNoHint)
{
    ZKProcessPlay play;
    play.UseFinder = true;
    play.Build({"RGP", "YSO", "GPR"});
    EXPECT_FALSE(play.Process.ShowPossibleSwapHint(play.Process.GetPlayArea(true)));
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::PossibleMatch), 0u);
}
