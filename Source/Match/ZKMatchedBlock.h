#pragma once

#include "ZKBoardTypes.h"

#include <cstdint>

// The description of a block a match turns into (above all the special block
// a shape makes); the block process may change its colour and uid before use.
class ZKMatchedBlock final
{
public:
    uint32_t Uid = 0;
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockType Type = ZKBlockType::None;
    ZKBlockOverlay Overlay = ZKBlockOverlay::None;
    ZKBlockCover Cover = ZKBlockCover::None;
    int32_t Hp = 0;
    int32_t CarriedValue = 0;
    int32_t ValueB = 0;
    int32_t ValueC = 0;
    int32_t SubHp = 0;
    int32_t ThirdHp = 0;

    void Setup(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover, int32_t hp,
               int32_t carriedValue, int32_t valueB, int32_t valueC, int32_t subHp, int32_t thirdHp)
    {
        Color = color;
        Type = type;
        Overlay = overlay;
        Cover = cover;
        Hp = hp;
        CarriedValue = carriedValue;
        ValueB = valueB;
        ValueC = valueC;
        SubHp = subHp;
        ThirdHp = thirdHp;
    }
};
