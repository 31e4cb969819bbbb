/*
 * Plays up to five turns on a loaded stage, each with an allowed swap, and checks that every
 * played turn leaves no match and nothing to fall or fill.
 */
#include "ZKProcessTestPlay.h"

#include <gtest/gtest.h>

namespace
{
using FinderPlay = ZKProcessTestPlay;
} // namespace

TEST(ZKProcessFinderPlay, SwapsTheFinderAllowsRunToAStillRefilledBoard)
{
    FinderPlay play;
    ASSERT_TRUE(play.Start("Stage_201.txt"));
    int turns = 0;
    for (int turn = 0; turn < 5; ++turn)
    {
        // Set only when RunBlockLoop returns more than 0; otherwise the scan goes on to the next
        // allowed swap.
        bool played = false;
        const ZKBoardModel& board = play.parts.board;
        for (int y = board.GetTop(); y < board.GetBottom() && !played; ++y)
            for (int x = board.GetLeft(); x < board.GetRight() && !played; ++x)
                for (const ZKGridPoint to : {ZKGridPoint{x + 1, y}, ZKGridPoint{x, y + 1}})
                    if (!played && play.parts.finder.CanSwap({x, y}, to))
                        played = play.process.RunBlockLoop({x, y}, to) > 0;
        // Running out of swaps is no failure, hence the demand for one turn at the end.
        if (!played)
            break;
        ++turns;
        EXPECT_FALSE(play.parts.finder.HasMatchInArea(play.parts.Window())) << "turn " << turn;
        EXPECT_FALSE(play.parts.gen.StepDownAll()) << "nothing is left to fall or fill, turn " << turn;
    }
    EXPECT_GE(turns, 1);
}
