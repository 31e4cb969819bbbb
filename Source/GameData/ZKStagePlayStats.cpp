/*
 * Tallies what happens in one play and reads it back by quest kind. The counting methods raise
 * their fields through Inc, and GetCount maps a kind to a field or to a sum of two. The item slot
 * counters have no case in GetCount, so they are read from the fields directly.
 */
#include "ZKStagePlayStats.h"

#include <limits>

namespace
{
// A counter stops at its top rather than wrap.
void Inc(int32_t& n)
{
    if (n < std::numeric_limits<int32_t>::max())
        ++n;
}

int32_t Sum(int32_t a, int32_t b)
{
    // Added in 64 bits because signed 32-bit overflow is undefined: 2000000000 twice gives
    // 4000000000, which is returned as 2147483647.
    const int64_t s = int64_t{a} + b;
    return s > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(s);
}
} // namespace

// A further colour needs a field, a case here and a case in GetCount; without the first case it is
// silently not counted, without the second it reads as 0.
void ZKStagePlayStats::CountColor(ZKBlockColor color)
{
    using C = ZKBlockColor;
    switch (color)
    {
    case C::Red:
        return Inc(CollectRed);
    case C::Green:
        return Inc(CollectGreen);
    case C::Purple:
        return Inc(CollectPurple);
    case C::Yellow:
        return Inc(CollectYellow);
    case C::Sky:
        return Inc(CollectSky);
    case C::Orange:
        return Inc(CollectOrange);
    default:
        return;
    }
}

void ZKStagePlayStats::CountSpecialMade(ZKBlockKind type)
{
    using T = ZKBlockKind;
    switch (type)
    {
    case T::G_WingBomb:
        return Inc(WingMakeCount);
    case T::G_StripeBomb_X:
        return Inc(StripeXMakeCount);
    case T::G_StripeBomb_Y:
        return Inc(StripeYMakeCount);
    case T::G_DiamondBomb:
        return Inc(DiamondMakeCount);
    case T::G_CandyRainbow:
        return Inc(CandyRainbowMakeCount);
    default:
        return;
    }
}

void ZKStagePlayStats::CountSpecialMerge()
{
    Inc(SpecialBlockMergeCount);
}

void ZKStagePlayStats::CountItemSlotUse(int slot)
{
    // Negative slots match no branch either and count nothing.
    if (slot == 0)
        Inc(ItemSlot0UseCount);
    else if (slot == 1)
        Inc(ItemSlot1UseCount);
    else if (slot == 2)
        Inc(ItemSlot2UseCount);
}

int32_t ZKStagePlayStats::GetCount(ZKQuestComplementType kind) const
{
    using K = ZKQuestComplementType;
    switch (kind)
    {
    case K::CollectRed:
        return CollectRed;
    case K::CollectGreen:
        return CollectGreen;
    case K::CollectPurple:
        return CollectPurple;
    case K::CollectYellow:
        return CollectYellow;
    case K::CollectSky:
        return CollectSky;
    case K::CollectOrange:
        return CollectOrange;
    case K::WingMakeCount:
        return WingMakeCount;
    case K::StripeMakeCount:
        // Quests do not tell the stripe directions apart: 3 X stripes and 2 Y stripes count as 5.
        return Sum(StripeXMakeCount, StripeYMakeCount);
    case K::DiamondMakeCount:
        return DiamondMakeCount;
    case K::CandyRainbowMakeCount:
        return CandyRainbowMakeCount;
    case K::SpecialBlockMerge:
        return SpecialBlockMergeCount;
    default:
        return 0;
    }
}
