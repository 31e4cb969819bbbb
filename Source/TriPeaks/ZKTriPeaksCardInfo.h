#pragma once

#include "ZKTriPeaksTypes.h"

// One card: number, suit and gimmick kind, copied by value.
class ZKTriPeaksCardInfo final
{
public:
    ZKTriPeaksCardNumber Number = ZKTriPeaksCardNumber::Random;
    ZKTriPeaksCardSuit Suit = ZKTriPeaksCardSuit::Random;
    ZKTriPeaksCardType Type = ZKTriPeaksCardType::None;

    // May the candidate go onto the main card? False when either is missing.
    static bool IsPlayable(const ZKTriPeaksCardInfo* main, const ZKTriPeaksCardInfo* candidate);
    bool IsPlayableOnNumber(ZKTriPeaksCardNumber number) const;

    // A missing card copies as an empty one of number None.
    void CopyFrom(const ZKTriPeaksCardInfo* other);
    // Kind and number from the stage's card; the suit is left alone.
    void SetFromData(const ZKTriPeaksCardData& data);

    bool NeedsRandomCard() const;
    bool HasFixedNumber() const;
    bool IsNone() const { return Number == ZKTriPeaksCardNumber::None; }

    static bool IsNumbered(ZKTriPeaksCardNumber n)
    {
        return n >= ZKTriPeaksCardNumber::_A && n <= ZKTriPeaksCardNumber::_K;
    }
    // Slot-card gimmicks, wild, magic hat and jokers are never dealt a card.
    static bool IsUndealtKind(ZKTriPeaksCardType t)
    {
        return t >= ZKTriPeaksCardType::SlotCard1 && t <= ZKTriPeaksCardType::JokerBlack;
    }
    static bool IsRed(ZKTriPeaksCardSuit s) { return s == ZKTriPeaksCardSuit::Diamond || s == ZKTriPeaksCardSuit::Heart; }
    static bool IsBlack(ZKTriPeaksCardSuit s) { return s == ZKTriPeaksCardSuit::Spade || s == ZKTriPeaksCardSuit::Clover; }

    bool operator==(const ZKTriPeaksCardInfo&) const = default;
};
