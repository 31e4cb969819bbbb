/*
 * Keeps the presentation steps in one macro list of number and name, from which the enum, the name
 * lookup and the record aliases are generated, so they can't drift apart. A new kind needs a line
 * in the list and MaxCount raised by hand.
 */
#pragma once

#include <cstdint>
#include <string_view>

// The presentation steps, each with one record class and one processor class
// (ZKTriPeaksRenderData.h, ZKTriPeaksRenderProcessors.cpp).
#define ZK_TRIPEAKS_RENDER_KINDS(X)                                                                          \
    X(1, PopSlotCard)                                                                                        \
    X(2, PopSlotCard_R)                                                                                      \
    X(3, MergeMainCard)                                                                                      \
    X(4, MergeMainCard_R)                                                                                    \
    X(5, UseWildCard)                                                                                        \
    X(6, AddSlotCardByConsume)                                                                               \
    X(7, UpdateCardNumber)                                                                                   \
    X(8, AddSlotCardByGimmick)                                                                               \
    X(9, AddSlotCardByGimmick_R)                                                                             \
    X(10, GameWin)                                                                                           \
    X(11, AddGoldByGimmick)                                                                                  \
    X(12, AddCombo)                                                                                          \
    X(13, AddComboReward)

// MaxCount must stay one above the highest number, now 13 + 1 = 14, because the render manager
// fills its pools for 1 up to MaxCount - 1.
enum class ZKTriPeaksRenderKind : int32_t
{
    None = 0,
#define ZK_TP_RENDER_ENUM(v, n) n = v,
    ZK_TRIPEAKS_RENDER_KINDS(ZK_TP_RENDER_ENUM)
#undef ZK_TP_RENDER_ENUM
    MaxCount = 14,
};

// The view points at a string literal, so it stays valid for the whole run.
inline std::string_view ZKTriPeaksRenderKindName(ZKTriPeaksRenderKind k)
{
    switch (k)
    {
// X(12, AddCombo) becomes a case that returns "AddCombo". Two entries with the same number would
// give equal case labels and not compile.
#define ZK_TP_RENDER_NAME(v, n)                                                                              \
    case ZKTriPeaksRenderKind::n:                                                                            \
        return #n;
        ZK_TRIPEAKS_RENDER_KINDS(ZK_TP_RENDER_NAME)
#undef ZK_TP_RENDER_NAME
    case ZKTriPeaksRenderKind::None:
    // Listed in place of a default, so None, MaxCount and a value outside the enum all reach the
    // final return.
    case ZKTriPeaksRenderKind::MaxCount:
        break;
    }
    return "None";
}
