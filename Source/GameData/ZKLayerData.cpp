/*
 * Works out what a board plays with from its authored record: the fill mode is laid over the
 * stored switches, and a separate check decides whether an initial block entry is dropped.
 */
#include "ZKLayerData.h"

ZKLayerData::Switches ZKLayerData::GetEffectiveSwitches() const
{
    Switches s{DontCheckCandyRainbow, ReplacementOnemoreSwapMatch, ReplacementEmptyExcludeSupplyQueue};
    switch (BlockFillType)
    {
    case ZKBlockFillMode::PlacementNotOnemoreSwapMatch:
        s.DontCheckCandyRainbow = true;
        s.ReplacementOnemoreSwapMatch = true;
        break;
    case ZKBlockFillMode::PlacementNotMatchExcludeSupplyQueue:
        s.ReplacementEmptyExcludeSupplyQueue = true;
        break;
    case ZKBlockFillMode::FullStepDownDontCheckCandyRainbow:
        s.DontCheckCandyRainbow = true;
        break;
    default:
        break;
    }
    return s;
}

bool ZKLayerData::IsDroppedBlock(const ZKBlockInfo& block) const
{
    switch (BlockFillType)
    {
    case ZKBlockFillMode::FullStepDownWithEmpty:
    case ZKBlockFillMode::PlacementWithEmpty:
    case ZKBlockFillMode::PlacementNotMatchExcludeSupplyQueue:
        return false;
    default:
        break;
    }
    // The stored flag is enough here, since the fill mode that implies it has already returned
    // false above.
    if (ReplacementEmptyExcludeSupplyQueue)
        return false;
    return block.BlockType == ZKBlockColor::None || block.BlockType == ZKBlockColor::Empty;
}
