#pragma once

#include "ZKBoardEnums.h"
#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>

// The value of a target for wing bombs and fish, by what the target is.
#define ZK_INGAME_BLOCK_VALUE_POINT_FIELDS(F)                                                                \
    F(Bool, bool, IncludeUnbeatable, "IncludeUnbeatable")                                                    \
    F(Bool, bool, IsOnlyPvp, "IsOnlyPvp")                                                                    \
    F(Enum, ZKBlockColor, BlockType, "BlockType")                                                            \
    F(Enum, ZKBlockKind, BlockTypeExt, "BlockTypeExt")                                                       \
    F(Enum, ZKBlockOverlay, BlockPropType, "BlockPropType")                                                  \
    F(Enum, ZKBlockCover, BlockPropTypeExt, "BlockPropTypeExt")                                              \
    F(Enum, ZKCellFloor, CellType, "CellTypeype")                                                            \
    F(Enum, ZKFishTarget, FishTargetType, "FishTargetType")                                                  \
    F(Int, int32_t, Value01, "Value01")                                                                      \
    F(Int, int32_t, Point, "Point")                                                                          \
    F(Int, int32_t, PvpPoint, "PvpPoint")
class ZKIngameBlockValuePoint : public ZKTagData
{
    ZK_TAG_CLASS(ZKIngameBlockValuePoint, ZKTagData, "IngameBlockValuePoint",
                 ZK_INGAME_BLOCK_VALUE_POINT_FIELDS)
};

// What a wing bomb or fish looks at when it values a target.
struct ZKIngameTargetDescriptor
{
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockKind Kind = ZKBlockKind::None;
    ZKBlockOverlay Overlay = ZKBlockOverlay::None;
    ZKBlockCover Cover = ZKBlockCover::None;
    ZKCellFloor Floor = ZKCellFloor::None;
    ZKFishTarget FishTarget = ZKFishTarget::None;
};

#define ZK_INGAME_COMMON_CATEGORY_FIELDS(F)                                                                  \
    F(Int, int32_t, GradePointPerAttack, "GradePointPerAttack")                                              \
    F(Int, int32_t, GradePointPerMatchBlock, "GradePointPerMatchBlock")                                      \
    F(Int, int32_t, GradePointPerMakeSpecialBlockWing, "GradePointPerMakeSpecialBlockWing")                  \
    F(Int, int32_t, GradePointPerMakeSpecialBlockStripe, "GradePointPerMakeSpecialBlockStripe")              \
    F(Int, int32_t, GradePointPerMakeSpecialBlockDiamondBomb, "GradePointPerMakeSpecialBlockDiamondBomb")    \
    F(Int, int32_t, GradePointPerMakeSpecialBlockCandyRainbow, "GradePointPerMakeSpecialBlockCandyRainbow")  \
    F(Int, int32_t, GradePointPerMergeWingWing, "GradePointPerMergeWingWing")                                \
    F(Int, int32_t, GradePointPerMergeWingStripe, "GradePointPerMergeWingStripe")                            \
    F(Int, int32_t, GradePointPerMergeWingDiamond, "GradePointPerMergeWingDiamond")                          \
    F(Int, int32_t, GradePointPerMergeWingRainbow, "GradePointPerMergeWingRainbow")                          \
    F(Int, int32_t, GradePointPerMergeStripeStripe, "GradePointPerMergeStripeStripe")                        \
    F(Int, int32_t, GradePointPerMergeStripeDiamondBomb, "GradePointPerMergeStripeDiamondBomb")              \
    F(Int, int32_t, GradePointPerMergeStripeCandyRainbow, "GradePointPerMergeStripeCandyRainbow")            \
    F(Int, int32_t, GradePointPerMergeDiamondDiamond, "GradePointPerMergeDiamondDiamond")                    \
    F(Int, int32_t, GradePointPerMergeDiamondCandyRainbow, "GradePointPerMergeDiamondCandyRainbow")          \
    F(Int, int32_t, GradePointPerMergeCandyRainbowCandyRainbow,                                              \
      "GradePointPerMergeCandyRainbowCandyRainbow")                                                          \
    F(Int, int32_t, GradePointPerFinishTimeChangeSpecialBlock, "GradePointPerFinishTimeChangeSpecialBlock")  \
    F(Int, int32_t, GimmickBalloonDecMoveTurnCount, "GimmickBalloonDecMoveTurnCount", 5)                     \
    F(Int, int32_t, GradePointPerSpecialBlockMake, "GradePointPerSpecialBlockMake")                          \
    F(Int, int32_t, SkillDestroyFrogDamage, "SkillDestroyFrogDamage")                                        \
    F(List, int32_t, AddGradePointPerComboList, "AddGradePointPerComboList")                                 \
    F(Int, int32_t, WingTargetMissionBonusPoint, "WingTargetMissionBonusPoint")                              \
    F(List, ZKIngameBlockValuePoint, IngameWingTargetBlockValuePointList,                                    \
      "IngameWingTargetBlockValuePointList")
class ZKIngameCommonCategory : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKIngameCommonCategory, ZKTagCategory, "IngameCommonCategory",
                    ZK_INGAME_COMMON_CATEGORY_FIELDS)

public:
    // The value of a target: the first entry that applies to the play and
    // matches the target's first set part (cover, overlay, kind, floor, fish
    // target, colour, in that order) gives PvpPoint in PvP when set, else
    // Point; a target that serves an open mission gets the bonus on top.
    int32_t GetTargetValuePoint(const ZKIngameTargetDescriptor& target, bool unbeatable, int32_t value,
                                bool pvp, bool servesOpenMission) const;

    // Grade points of the n-th combo of a turn (the last entry serves every
    // higher combo); 0 for n <= 0 or no list.
    int32_t GetComboGradePoint(int32_t combo) const;
    int32_t GetAttackGradePoint(int32_t destroyedCount) const { return destroyedCount * GradePointPerAttack; }
    // Making a wing bomb, stripe bomb, diamond bomb or candy rainbow; 0 for others.
    int32_t GetMakeSpecialGradePoint(ZKBlockKind made) const;
    // Merging two special blocks, in either order; 0 for a pair without a field.
    int32_t GetMergeGradePoint(ZKBlockKind a, ZKBlockKind b) const;
};
