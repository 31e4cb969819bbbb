/*
 * Gives the board code its shared vocabulary: aliases for stored enumerations, board enumerations
 * with explicit int32_t values, and two constexpr helpers. ZKToInt yields the number behind a
 * value where plain integers are exchanged, as for wall settings and goal types, and
 * ZKHasWallFlags builds on it to test wall bits.
 */
#pragma once

#include "ZKBoardEnums.h"

#include <cstdint>

// The board's own names for the stored enumerations, and the enumerations
// that only the board logic uses.

using ZKBlockType = ZKBlockKind;
using ZKCellGeneratorKind = ZKGeneratorKind;
using ZKGeneratorItem = ZKGeneratorImage;
using ZKCellStart = ZKFallNodeKind;
using ZKMovingWalkType = ZKCellPathFill;
using ZKSupplyKind = ZKSupplyScope;
using ZKWallSetting = ZKWallKind;
using ZKValuePointTargetKind = ZKFishTarget;
using ZKSupplyPhase = ZKGenUse;

enum class ZKBlockChangeReason : int32_t
{
    None = 0,
    InitSetting = 1,
    ChangeByProp = 2,
    ChangeByColorPlate = 3,
};

enum class ZKCellUsable : int32_t
{
    None = 0, // free pooled cell
    Usable = 1,
    Unusable = 2,
};

// Flags: LeftRight is the wall on the cell's right edge, TopBottom the one on
// its bottom edge.
enum class ZKCellWall : int32_t
{
    None = 0,
    LeftRight = 1,
    TopBottom = 2,
    Both = 3,
};

enum class ZKPortalRole : int32_t
{
    None = 0,
    Src = 1,
    Dest = 2,
};

// Not interchangeable with ZKBoardSide by a cast: None takes 0 here, so each side is one higher.
// Left is 1 here and 0 there.
enum class ZKEntrySide : int32_t
{
    None = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
};

enum class ZKBoardSide : int32_t
{
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
};

enum class ZKMirrorMode : int32_t
{
    None = 0,
    TopBottom = 1,
};

// MaxType repeats the highest level and is not a further one.
enum class ZKMergeLevel : int32_t
{
    MergeMatchBlock0 = 0,
    MergeMatchBlock12 = 12,
    MaxType = 12,
};

enum class ZKColorCountKind : int32_t
{
    Color_4 = 0,
    Color_5 = 1,
    Color_6 = 2,
};

// One bit per colour, so a set of colours fits in one number: Red and Yellow together are 1 + 4 =
// 5.
enum class ZKColorFlag : int32_t
{
    None = 0,
    Red = 1,
    Green = 2,
    Yellow = 4,
    Sky = 8,
    Purple = 16,
    Orange = 32,
};

// PipeAll is PipeSrc and PipeDest combined (1 + 2 = 3). A moving walk gives it to the segments
// between the first and the last of a hidden stretch.
enum class ZKPipeRole : int32_t
{
    None = 0,
    PipeSrc = 1,
    PipeDest = 2,
    PipeAll = 3,
};

enum class ZKGradePointEvent : int32_t
{
    None = 0,
    DestroyBlock = 1,
    ContinuousMakeSpecialBlock = 2,
    MakeSpecialBlockWing = 3,
    MakeSpecialBlockStripe = 4,
    MakeSpecialBlockDiamondBomb = 5,
    MakeSpecialBlockCandyRainbow = 6,
    MergeWingWing = 7,
    MergeWingStripe = 8,
    MergeWingDiamondBomb = 9,
    MergeWingRainbow = 10,
    MergeStripeStripe = 11,
    MergeStripeDiamondBomb = 12,
    MergeStripeCandyRainbow = 13,
    MergeDiamondBombDiamondBomb = 14,
    MergeDiamondBombCandyRainbow = 15,
    MergeCandyRainbowCandyRainbow = 16,
    Combo = 17,
};

// The colours are numbered in another order than in ZKColorFlag: Purple comes before Yellow and
// Sky here. Converting between the two needs an explicit mapping.
enum class ZKQuestCountKind : int32_t
{
    None = 0,
    CollectRed = 1,
    CollectGreen = 2,
    CollectPurple = 3,
    CollectYellow = 4,
    CollectSky = 5,
    CollectOrange = 6,
    WingMakeCount = 7,
    StripeMakeCount = 8,
    DiamondMakeCount = 9,
    CandyRainbowMakeCount = 10,
    SpecialBlockMerge = 11,
    StageClear = 12,
    ClearQuest = 13,
    CollectBalloon = 14,
    CollectMusicReward = 15,
};

// The pattern kinds in the order the finder tries them.
enum class ZKMatchPatternKind : int32_t
{
    // The values run from 0 without gaps, so MaxCount equals the number of kinds and must move up
    // when one is added.
    Active_Self = 0,
    Active_Swap = 1,
    Line2_Merge = 2,
    Line2_Swap = 3,
    Line5 = 4,
    Cross5 = 5,
    Tree5 = 6,
    RightAngle5 = 7,
    Line4 = 8,
    Line2x2 = 9,
    Line3 = 10,
    MaxCount = 11,
};

template <class E>
constexpr int32_t ZKToInt(E value)
{
    return static_cast<int32_t>(value);
}

// True when all the asked flags are present, not just one: LeftRight asked for Both gives 1 & 3 =
// 1, which is not 3, so false. Asking for None gives true for any walls.
constexpr bool ZKHasWallFlags(ZKCellWall walls, ZKCellWall asked)
{
    return (ZKToInt(walls) & ZKToInt(asked)) == ZKToInt(asked);
}
