/*
 * Checks how grade events turn into points, a running score and a grade, and when they are
 * refused. Each test builds its own fixture, and the calculator writes its results into the
 * fixture's info, which the assertions read back.
 */
#include "ZKGradePointCalculator.h"
#include "ZKGradePointTable.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"

#include <gtest/gtest.h>

using E = ZKGradePointEvent;

namespace
{

// Init receives pointers to the sibling members, and later changes to info steer the calculator,
// so a copied fixture would still work on the original's info.
struct GradeFixture
{
    ZKIngameInfoData info;
    ZKGradePointTable table;
    ZKGradePointCalculator calc;

    GradeFixture()
    {
        table.GradePointPerAttack = 3;
        table.GradePointPerSpecialBlockMake = 7;
        table.GradePointPerMergeCandyRainbowCandyRainbow = 50;
        table.AddGradePointPerComboList = {1, 2, 3, 4, 5};
        info.GradeThresholds = {10, 40, 100};
        calc.Init(&info, &table);
    }
};

} // namespace

TEST(ZKGradePoints, EventsBookIntoTheirPhaseAndSetTheGrade)
{
    GradeFixture f;
    EXPECT_EQ(f.calc.AddGradePoint(E::DestroyBlock, 7), 21);
    EXPECT_EQ(f.info.PlayGradePoint, 21);
    EXPECT_EQ(f.info.FinishGradePoint, 0);
    EXPECT_EQ(f.info.Grade, 1);
    // The count of 99 does not multiply the award: one call gives the flat 7 and raises the streak
    // by one.
    EXPECT_EQ(f.calc.AddGradePoint(E::ContinuousMakeSpecialBlock, 99), 7);
    EXPECT_EQ(f.info.ContinuousSpecialCount, 1);
    EXPECT_EQ(f.calc.AddGradePoint(E::Combo, 9), 5) << "the last entry serves longer combos";
    EXPECT_EQ(f.info.PlayGradePoint, 28) << "combos never reach the play counter";
    EXPECT_EQ(f.calc.AddGradePoint(E::None, 3), 0);

    f.info.IsFinishTime = true;
    EXPECT_EQ(f.calc.AddGradePoint(E::MergeCandyRainbowCandyRainbow, 1), 50);
    EXPECT_EQ(f.info.PlayGradePoint, 28);
    EXPECT_EQ(f.info.FinishGradePoint, 0) << "merges never reach the finish counter";
    // Score takes every award, whichever counter it skips: 21 + 7 + 5 + 50 = 83, past the
    // threshold of 40 but short of 100, hence grade 2.
    EXPECT_EQ(f.info.Score, 83);
    EXPECT_EQ(f.info.Grade, 2);
    f.calc.AddGradePoint(E::DestroyBlock, 1);
    EXPECT_EQ(f.info.FinishGradePoint, 3);

    EXPECT_EQ(ZKIngameUtil::GetComboGradePoint(f.table.AddGradePointPerComboList, 0), 0);
    EXPECT_EQ(ZKIngameUtil::GetComboGradePoint({}, 3), 0);
    // Combos count from one, so combo 2 reads the second entry.
    EXPECT_EQ(ZKIngameUtil::GetComboGradePoint(f.table.AddGradePointPerComboList, 2), 2);
}

TEST(ZKGradePoints, NothingIsBookedOutsideSoloPlayOrWithoutInit)
{
    for (ZKStageMode mode : {ZKStageMode::Pvp, ZKStageMode::MergeMatch})
    {
        GradeFixture f;
        f.info.StageMode = mode;
        EXPECT_EQ(f.calc.AddGradePoint(E::DestroyBlock, 7), 0);
        EXPECT_EQ(f.info.Score, 0);
    }
    ZKGradePointCalculator demo;
    EXPECT_EQ(demo.AddGradePoint(E::DestroyBlock, 7), 0);
    GradeFixture f;
    f.calc.Release();
    EXPECT_EQ(f.calc.AddGradePoint(E::DestroyBlock, 7), 0);
}
