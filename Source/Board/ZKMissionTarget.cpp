/*
 * Sets up one stage goal, counts towards it and decides whether a given block or cell belongs to
 * it. Matching goes from the special kinds of goal down to plain colour and type, and the first
 * test that applies settles the answer.
 */
#include "ZKMissionTarget.h"

void ZKMissionTarget::Init(int targetCount, ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                           ZKBlockCover cement, ZKCellFloor cell, bool isAnimal, bool isAny)
{
    TargetCount = targetCount;
    CurrentCount = 0;
    BlockType = type == ZKBlockType::None ? ZKBlockType::Normal : type;
    // Type values above 7 override the colour passed in; Matches applies the same split, so both
    // must agree.
    Color = ZKToInt(BlockType) > 7 ? ZKBlockColor::Gimmick : color;
    CoverType = cover;
    CementType = cement;
    CellType = cell;
    IsAnimal = isAnimal;
    IsAny = isAny;
}

bool ZKMissionTarget::AddCount()
{
    // Counting stops at the target; RaiseTarget makes room again.
    if (CurrentCount >= TargetCount)
        return false;
    ++CurrentCount;
    return true;
}

ZKBlockType ZKMissionTarget::CanonicalCountType(ZKBlockType type)
{
    switch (type)
    {
    case ZKBlockType::None:
        return ZKBlockType::Normal;
    case ZKBlockType::G_Ticket1x2:
        return ZKBlockType::G_Ticket2x1;
    case ZKBlockType::G_Duck2x2:
        return ZKBlockType::G_Duck1x1;
    default:
        return type;
    }
}

bool ZKMissionTarget::Matches(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover, ZKBlockCover cement,
                              ZKCellFloor cell, bool isAnimal, bool any) const
{
    if (any && IsAny)
        return true;
    if (CellType != ZKCellFloor::None && cell == CellType)
        return true;
    // An overlay goal is decided here alone, whatever the colour or type.
    if (CoverType != ZKBlockOverlay::None)
        return cover == CoverType;
    // An IceBrick overlay also ends here, so such a block can't count for a colour goal.
    if (CementType != ZKBlockCover::None || cover == ZKBlockOverlay::IceBrick)
        return CementType != ZKBlockCover::None && cement == CementType;
    if (isAnimal && IsAnimal)
        return true;
    const ZKBlockColor counted = ZKToInt(type) < 8 ? color : ZKBlockColor::Gimmick;
    if (Color != counted)
        return false;
    // A special block counts for the target of its colour.
    const int t = ZKToInt(type);
    const int c = ZKToInt(counted);
    if (t >= 2 && t <= 6 && c >= 4 && c <= 13)
        return true;
    // A matching floor has already returned above, so this passes only when both floors are None.
    return BlockType == CanonicalCountType(type) && cell == CellType;
}
