/*
 * Decides whether a cell is uncovered and changes the card it holds. Openness is stored, so it
 * goes stale until RefreshOpen runs again after a linked cell changes. The savedNumber mark
 * outlives changes to info, which is how a copied hat can be turned back.
 */
#include "ZKTriPeaksBoardCard.h"

#include <algorithm>

bool ZKTriPeaksBoardCard::Init(int32_t cellIndex)
{
    index = cellIndex;
    info = ZKTriPeaksCardInfo{};
    return true;
}

void ZKTriPeaksBoardCard::RefreshOpen()
{
    open = false;
    if (IsEmpty())
        return;
    // Starting at -1 opens a card with no linked card left. Equal depth blocks: depth 2 beside
    // depth 2 stays closed, beside depth 1 it opens.
    int32_t highest = -1;
    for (const ZKTriPeaksBoardCard* l : links)
        if (!l->IsEmpty() && l->onBoard)
            highest = std::max(highest, l->depth);
    open = depth > highest;
}

bool ZKTriPeaksBoardCard::IsLinkedTo(const ZKTriPeaksBoardCard* card) const
{
    return card != nullptr && std::find(links.begin(), links.end(), card) != links.end();
}

void ZKTriPeaksBoardCard::NumberUp()
{
    // Wraps from K to A, so 13 becomes 1.
    const int32_t n = static_cast<int32_t>(info.Number);
    info.Number = static_cast<ZKTriPeaksCardNumber>(n == 13 ? 1 : n + 1);
}

void ZKTriPeaksBoardCard::NumberDown()
{
    const int32_t n = static_cast<int32_t>(info.Number);
    info.Number = static_cast<ZKTriPeaksCardNumber>(n == 1 ? 13 : n - 1);
}

bool ZKTriPeaksBoardCard::CopyMagicHat(const ZKTriPeaksCardInfo* main)
{
    if (info.Type != ZKTriPeaksCardType::MagicHat)
        return false;
    info.CopyFrom(main);
    // RestoreMagicHat goes by this mark, since info no longer tells that the cell was a hat.
    savedNumber = SavedNumber::MagicHat;
    return true;
}

bool ZKTriPeaksBoardCard::RestoreMagicHat()
{
    if (savedNumber != SavedNumber::MagicHat)
        return false;
    info.Type = ZKTriPeaksCardType::MagicHat;
    info.Number = ZKTriPeaksCardNumber::Random;
    // A hat is never dealt a suit: the copied one goes too, or an undone
    // copy would differ from the hat it was.
    info.Suit = ZKTriPeaksCardSuit::Random;
    return true;
}

void ZKTriPeaksBoardCard::SaveStartState()
{
    // Other types leave savedNumber as it was.
    if (info.Type == ZKTriPeaksCardType::Up || info.Type == ZKTriPeaksCardType::Down)
        savedNumber = ZKTriPeaksCardInfo::IsNumbered(info.Number) ? static_cast<SavedNumber>(info.Number)
                                                                  : SavedNumber::None;
    else if (info.Type == ZKTriPeaksCardType::MagicHat)
        savedNumber = SavedNumber::MagicHat;
}
