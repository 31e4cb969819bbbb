/*
 * Writes a board out as one line of text and hashes such text. The board's cells come first, then
 * the main pile, the slot cards still to be drawn and the counters; the combo overload appends its
 * own values to that. The order and separators are part of the result, so changing either changes
 * the hash of an unchanged board.
 */
#include "ZKTriPeaksBoardDigest.h"

#include "ZKTriPeaksComboBoard.h"

namespace
{
void Card(std::string& out, const ZKTriPeaksCardInfo& c)
{
    out += ZKTriPeaksBoardDigest::CardName(static_cast<int32_t>(c.Number));
    // Suit values count from 1, hence the minus one. Random borrows index 0 only to keep the
    // lookup in range, and the next step overwrites that letter with '*'. A queen with suit value
    // 1 and no type gives "QS".
    out += "SDHC"[c.Suit == ZKTriPeaksCardSuit::Random ? 0 : static_cast<int32_t>(c.Suit) - 1];
    if (c.Suit == ZKTriPeaksCardSuit::Random)
        out.back() = '*';
    if (c.Type != ZKTriPeaksCardType::None)
        out += "/" + std::to_string(static_cast<int32_t>(c.Type));
}
} // namespace

std::string ZKTriPeaksBoardDigest::CardName(int32_t number)
{
    static const char* names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    if (number >= 1 && number <= 13)
        return names[number - 1];
    return number == 0 ? "?" : "-";
}

std::string ZKTriPeaksBoardDigest::Text(const ZKTriPeaksBoard& board)
{
    std::string out = "board";
    const ZKTriPeaksBoardGrid& g = board.GetGrid();
    for (int32_t i = 0; i < g.GetCardCount(); ++i)
    {
        const ZKTriPeaksBoardCard* c = g.GetCard(i);
        if (c->IsEmpty())
            continue;
        out += " " + std::to_string(i) + ":";
        Card(out, c->info);
        // A card off the board shows "x" whatever its open flag says.
        out += c->onBoard ? (c->open ? "o" : "c") : "x";
        if (c->locked)
            out += "L";
    }
    out += " | main";
    for (int32_t n = board.GetMainCount() - 1; n >= 0; --n)
    {
        out += " ";
        if (const ZKTriPeaksCardInfo* m = board.GetMainCard(n))
            Card(out, *m);
        else
            out += "-";
    }
    out += " | slot " + std::to_string(board.GetNextSlot()) + "/" + std::to_string(board.GetSlotCount());
    // Slot cards before the next one show only through the count, as in "slot 3/10".
    for (int32_t i = board.GetNextSlot(); i < board.GetSlotCount(); ++i)
    {
        out += " ";
        Card(out, *board.GetSlotCard(i));
    }
    out += " | deck " + std::to_string(board.GetDeckRemainCount()) + " | records " +
           std::to_string(board.GetCommands().GetCount());
    return out;
}

std::string ZKTriPeaksBoardDigest::Text(const ZKTriPeaksComboBoard& board)
{
    // The cast picks the base overload; without it this function would call itself endlessly.
    return Text(static_cast<const ZKTriPeaksBoard&>(board)) + " | gold " + std::to_string(board.GetGold()) +
           " combo " + std::to_string(board.GetComboCount()) + "/" + std::to_string(board.GetRewardsGiven());
}

uint64_t ZKTriPeaksBoardDigest::Hash(const std::string& text)
{
    uint64_t h = 1469598103934665603ull; // FNV-1a
    // Unsigned bytes keep values above 127 from being sign-extended into the high bits of h.
    for (unsigned char ch : text)
    {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return h;
}
