#pragma once

#include "ZKBoardTypes.h"

#include <cstdint>

// One row of the wing bomb's target-value list as the board helpers read it;
// the in-game common table fills these from its own records.
struct ZKBlockValuePointEntry
{
    bool IsOnlyPvp = false;
    bool IncludeUnbeatable = false;
    int32_t Value01 = 0;
    ZKBlockCover BlockPropTypeExt = ZKBlockCover::None;
    ZKBlockOverlay BlockPropType = ZKBlockOverlay::None;
    ZKBlockType BlockTypeExt = ZKBlockType::None;
    ZKCellFloor CellType = ZKCellFloor::None;
    ZKFishTarget FishTargetType = ZKFishTarget::None;
    ZKBlockColor BlockType = ZKBlockColor::None;
    int32_t Point = 0;
    int32_t PvpPoint = 0; // 0 = none
};
