// Every TriPeaks stage the game ships deals its real deal and can be
// cleared: a search over the player's choices finds a way.

#include "ZKSampleTableReader.h"
#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksData.h"
#include "ZKTriPeaksSolver.h"

#include <gtest/gtest.h>

TEST(TriPeaksSampleStages, EachShippedStageDealsItsSeedAndCanBeCleared)
{
    auto stages = ZKReadSampleTable<ZKTriPeaksStageCategory>("TagRoot_TriPeaksStageCategory.txt");
    ASSERT_TRUE(stages);
    ASSERT_FALSE(stages->Datas.Empty());
    const ZKTriPeaksBoardValues values = ZKTriPeaksBoardValues::From(*stages);
    for (const auto& [uid, stage] : stages->Datas)
    {
        ZKTriPeaksComboBoard board;
        ASSERT_TRUE(board.SetUp(1.0f, *stage, values, false)) << uid;
        EXPECT_NE(stage->RandomSeed, 0) << uid << ": a shipped stage deals the same every time";
        EXPECT_EQ(board.GetSeed(), stage->RandomSeed) << uid;
        ASSERT_TRUE(board.PopSlotCard()) << uid;
        const auto r = ZKTriPeaksSolver::Solve(board);
        EXPECT_TRUE(r.cleared) << "stage " << uid << " cannot be cleared with its deal (" << r.nodes
                               << " states searched" << (r.budgetSpent ? ", budget spent" : "") << ")";
        EXPECT_TRUE(board.IsCleared()) << uid;
    }
}
