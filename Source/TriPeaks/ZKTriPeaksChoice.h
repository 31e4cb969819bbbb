/*
 * Holds one player action as a kind plus the one value that kind needs. The Board, Slot and Item
 * factories set the unused field to its default, so two choices of the same action compare equal
 * under ==.
 */
#pragma once

#include <cstdint>
#include <string>

// One thing a player can do: tap a board card, tap the slot, use an item.
struct ZKTriPeaksChoice
{
    enum class Kind : int32_t
    {
        Board = 0,
        Slot = 1,
        Item = 2,
    };
    Kind kind = Kind::Slot;
    int32_t cardIndex = -1;
    uint32_t itemUID = 0;

    static ZKTriPeaksChoice Board(int32_t i) { return {Kind::Board, i, 0}; }
    static ZKTriPeaksChoice Slot() { return {Kind::Slot, -1, 0}; }
    static ZKTriPeaksChoice Item(uint32_t uid) { return {Kind::Item, -1, uid}; }
    std::string ToString() const
    {
        switch (kind)
        {
        case Kind::Board:
            return "card " + std::to_string(cardIndex);
        case Kind::Slot:
            return "slot";
        case Kind::Item:
            return "item " + std::to_string(itemUID);
        }
        // Reached only by a kind cast from a value outside the three above.
        return "?";
    }
    bool operator==(const ZKTriPeaksChoice&) const = default;
};
