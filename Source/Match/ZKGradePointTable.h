#pragma once

#include <cstdint>
#include <vector>

// The grade-point values of the in-game common table, handed to the
// calculator by whoever loaded the table. There are no built-in defaults.
struct ZKGradePointTable
{
    int32_t GradePointPerAttack = 0;
    int32_t GradePointPerSpecialBlockMake = 0;
    int32_t GradePointPerMakeSpecialBlockWing = 0;
    int32_t GradePointPerMakeSpecialBlockStripe = 0;
    int32_t GradePointPerMakeSpecialBlockDiamondBomb = 0;
    int32_t GradePointPerMakeSpecialBlockCandyRainbow = 0;
    int32_t GradePointPerMergeWingWing = 0;
    int32_t GradePointPerMergeWingStripe = 0;
    int32_t GradePointPerMergeWingDiamond = 0;
    int32_t GradePointPerMergeWingRainbow = 0;
    int32_t GradePointPerMergeStripeStripe = 0;
    int32_t GradePointPerMergeStripeDiamondBomb = 0;
    int32_t GradePointPerMergeStripeCandyRainbow = 0;
    int32_t GradePointPerMergeDiamondDiamond = 0;
    int32_t GradePointPerMergeDiamondCandyRainbow = 0;
    int32_t GradePointPerMergeCandyRainbowCandyRainbow = 0;
    std::vector<int32_t> AddGradePointPerComboList; // may be empty
};
