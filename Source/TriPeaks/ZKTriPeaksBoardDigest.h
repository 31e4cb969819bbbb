#pragma once

#include <cstdint>
#include <string>

class ZKTriPeaksBoard;
class ZKTriPeaksComboBoard;

// Everything a move can change, as text and as a 64-bit hash: the cards with
// their flags, the main and slot piles, the deck's draw position, the
// records and (for the combo board) gold and combo. Two boards with the same
// digest play on alike.
class ZKTriPeaksBoardDigest final
{
public:
    static std::string Text(const ZKTriPeaksBoard& board);
    static std::string Text(const ZKTriPeaksComboBoard& board);
    static uint64_t Hash(const std::string& text);
    // "A" .. "K", "?" for Random, "-" for None.
    static std::string CardName(int32_t number);
};
