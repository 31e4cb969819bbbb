#pragma once

#include "ZKBoardTypes.h"

#include <cstdint>

// One block placed by the stage (the board builder reads these from the
// stage's block list).
struct ZKBlockPlacementData
{
    int32_t X = 0;
    int32_t Y = 0;
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockType Type = ZKBlockType::None;
    ZKBlockOverlay Overlay = ZKBlockOverlay::None;
    ZKBlockCover Cover = ZKBlockCover::None;
    int32_t Hp = 0;
    int32_t Value01 = 0;
    int32_t Value02 = 0;
    int32_t Value03 = 0;
    int32_t SubHp = 0;
    int32_t ThirdHp = 0;
};
