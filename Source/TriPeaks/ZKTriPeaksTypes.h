#pragma once

// The small enumerations of the TriPeaks game. Card numbers and card kinds are
// the tables' own (ZKTriPeaksData.h); the rest are listed once here.

#include "ZKTriPeaksData.h"

#include <cstdint>
#include <string_view>

using ZKTriPeaksCardNumber = ZKTriPeaksCardNum;

enum class ZKTriPeaksCardSuit : int32_t
{
    Random = 0,
    Spade = 1,
    Diamond = 2,
    Heart = 3,
    Clover = 4,
};

// The recorded board changes: value, name. What value and valueExt carry is
// written beside each.
#define ZK_TRIPEAKS_COMMANDS(X)                                                                              \
    X(1, Merge)              /* card index, 0 */                                                             \
    X(2, PopSlot)            /* slot index, 0 */                                                             \
    X(3, UseWildCardItem)    /* 0, 0 */                                                                      \
    X(4, UseAddSlotCardItem) /* 5, 0 */                                                                      \
    X(5, OpenTwins)          /* twins-1 index, twins-2 index */                                              \
    X(6, SlotCard1)          /* card index, cards drawn */                                                   \
    X(7, SlotCard2)                                                                                          \
    X(8, SlotCard3)                                                                                          \
    X(9, CatDisappear) /* the cat's card index, 0 */                                                         \
    X(10, CatMove)     /* old index, new index */                                                            \
    X(11, NumberUp)    /* card index, 0 */                                                                   \
    X(12, NumberDown)                                                                                        \
    X(13, AddGold)      /* card index, gold */                                                               \
    X(14, AddJewel)     /* card index, 0 */                                                                  \
    X(15, BreakIce)     /* card index, 0 */                                                                  \
    X(16, CopyMagicHat) /* card index, 0 */                                                                  \
    X(17, AddCombo)     /* 1, card index */                                                                  \
    X(18, DelCombo)     /* combo count, rewards given */                                                     \
    X(19, ComboReward)  /* gold, 0 */

enum class ZKTriPeaksCommandType : int32_t
{
    None = 0,
#define ZK_TP_CMD_ENUM(v, n) n = v,
    ZK_TRIPEAKS_COMMANDS(ZK_TP_CMD_ENUM)
#undef ZK_TP_CMD_ENUM
};

inline std::string_view ZKTriPeaksCommandName(ZKTriPeaksCommandType t)
{
    switch (t)
    {
#define ZK_TP_CMD_NAME(v, n)                                                                                 \
    case ZKTriPeaksCommandType::n:                                                                           \
        return #n;
        ZK_TRIPEAKS_COMMANDS(ZK_TP_CMD_NAME)
#undef ZK_TP_CMD_NAME
    case ZKTriPeaksCommandType::None:
        break;
    }
    return "None";
}

// What a consume item does: the position of its referred item in the game's
// list of consume items.
enum class ZKTriPeaksConsumeKind : int32_t
{
    A = 0, // undo the last move
    B = 1, // five more slot cards
    C = 2, // a wild card on the main pile
};

enum class ZKTriPeaksInputType : int32_t
{
    SelectBoardCard = 0,
    SelectSlotCard = 1,
    SelectConsumeItem = 2,
};

enum class ZKTriPeaksProcessKind : int32_t
{
    None = 0,
    StartGame = 1,
    InputIdle = 2,
    EndGame = 3,
    FinishTimeDirect = 4,
    ResultGame = 5,
    MaxCount = 6,
};
