#pragma once

#include <cstdint>

// Kinds 0 .. 7; a play record packs a kind into four bits.
enum class ZKPlayCommandKind : int32_t
{
    SwapBlock = 0,
    SwapBlockInDirect = 1,
    ExecuteSelectActiveBlock = 2,
    UseItem = 3,
    UseSkill = 4,
    BuyItemConsumeItemShop = 5,
    Revival = 6,
    BuyItemCashShop = 7,
};

inline constexpr int32_t ZKPlayCommandKindCount = 8;

// One committed action of a turn: what a resumed play replays. The play record
// keeps one byte of each argument and refuses a value that needs more.
struct ZKPlayCommand
{
    ZKPlayCommandKind Kind = ZKPlayCommandKind::SwapBlock;
    uint32_t Value01 = 0;
    uint32_t Value02 = 0;
    uint32_t Value03 = 0;

    static ZKPlayCommand Create(ZKPlayCommandKind kind, uint32_t value01 = 0, uint32_t value02 = 0,
                                uint32_t value03 = 0)
    {
        return ZKPlayCommand{kind, value01, value02, value03};
    }

    bool operator==(const ZKPlayCommand&) const = default;
};
