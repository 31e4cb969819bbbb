/*
 * Decides whether one card may go onto another and how a card is filled from stage data.
 * IsPlayable tries the gimmick kinds first and falls back to IsPlayableOnNumber, which compares
 * the numbers.
 */
#include "ZKTriPeaksCardInfo.h"

bool ZKTriPeaksCardInfo::IsPlayable(const ZKTriPeaksCardInfo* main, const ZKTriPeaksCardInfo* candidate)
{
    using T = ZKTriPeaksCardType;
    if (main == nullptr || candidate == nullptr)
        return false;
    if (main->Type == T::Wild || candidate->Type == T::Wild)
        return true;
    // A joker matches by colour; when the colour differs, the test goes on to the rules below
    // instead of failing here.
    if ((main->Type == T::JokerBlack && IsBlack(candidate->Suit)) ||
        (main->Type == T::JokerRed && IsRed(candidate->Suit)))
        return true;
    if ((candidate->Type == T::JokerBlack && IsBlack(main->Suit)) ||
        (candidate->Type == T::JokerRed && IsRed(main->Suit)))
        return true;
    if (main->Type == T::MagicHat || candidate->Type == T::MagicHat)
        return true;
    return candidate->IsPlayableOnNumber(main->Number);
}

bool ZKTriPeaksCardInfo::IsPlayableOnNumber(ZKTriPeaksCardNumber number) const
{
    if (Type == ZKTriPeaksCardType::Wild)
        return true;
    // A number outside A to K matches nothing, so the difference below is taken between real ranks
    // only.
    if (!IsNumbered(Number) || !IsNumbered(number))
        return false;
    const int32_t d = static_cast<int32_t>(Number) - static_cast<int32_t>(number);
    // 5 and 6 give 1, while K and A give 13 - 1 = 12.
    const int32_t a = d < 0 ? -d : d;
    return a == 1 || a == 12; // K and A are neighbours both ways
}

void ZKTriPeaksCardInfo::CopyFrom(const ZKTriPeaksCardInfo* other)
{
    if (other == nullptr)
    {
        Number = ZKTriPeaksCardNumber::None;
        Suit = ZKTriPeaksCardSuit::Random;
        Type = ZKTriPeaksCardType::None;
        return;
    }
    *this = *other;
}

void ZKTriPeaksCardInfo::SetFromData(const ZKTriPeaksCardData& data)
{
    Type = data.CardTypeEx;
    // A wild card drops the stage's own number, and its kind keeps NeedsRandomCard false although
    // the number is Random.
    Number = Type == ZKTriPeaksCardType::Wild ? ZKTriPeaksCardNumber::Random : data.CardNum;
}

bool ZKTriPeaksCardInfo::NeedsRandomCard() const
{
    return !IsUndealtKind(Type) && Number == ZKTriPeaksCardNumber::Random;
}

bool ZKTriPeaksCardInfo::HasFixedNumber() const
{
    return !IsUndealtKind(Type) && IsNumbered(Number);
}
