/*
 * A plain record of one supply item, whose Set overwrites every field so that nothing from an
 * earlier use remains.
 */
#pragma once

#include "ZKBoardTypes.h"

// One block the supply can make, as the stage's supply item gives it.
struct ZKSupplyEntry
{
    ZKSupplyKind Kind = ZKSupplyKind::Global;
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockType Type = ZKBlockType::None;
    ZKBlockOverlay Overlay = ZKBlockOverlay::None;
    ZKBlockCover Cover = ZKBlockCover::None;
    int Hp = 0;
    int SubHp = 0;
    int ThirdHp = 0;
    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;
    float Weight = 0.0f;
    bool Queued = false; // made for, or taken from, the supply queue
    ZKSupplyPhase Phase = ZKSupplyPhase::All;

    // Many neighbouring parameters are numbers that convert silently, so a swapped pair still
    // compiles: hp comes before weight, subHp and thirdHp after it.
    void Set(ZKSupplyKind kind, ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay,
             ZKBlockCover cover, ZKSupplyPhase phase, int hp, float weight, int subHp, int thirdHp,
             int value1, int value2, int value3)
    {
        Kind = kind;
        Color = color;
        Type = type;
        Overlay = overlay;
        Cover = cover;
        Phase = phase;
        Hp = hp;
        Weight = weight;
        SubHp = subHp;
        ThirdHp = thirdHp;
        Value1 = value1;
        Value2 = value2;
        Value3 = value3;
        // The flag has no parameter and is reset here, so set it after this call.
        Queued = false;
    }
};
