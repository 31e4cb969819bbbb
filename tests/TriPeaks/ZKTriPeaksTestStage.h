#pragma once

// Small boards for the rules tests, drawn as text. One token per cell, rows
// from the top; a row's depth is its row number unless the token says
// otherwise:
//   .      no card
//   7      a plain 7 (A 2 .. 10 J Q K), ?  a card the deck deals
//   7g     with a gimmick letter: g gold, j jewel, i ice, t twins-1, T twins-2,
//          c cat, u up, d down, 1 2 3 slot cards, w wild, m magic hat,
//          r red joker, b black joker
//   7@5    at depth 5
// Odd rows lie half a cell right of even rows, as the link rule expects.

#include "ZKTriPeaksData.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

inline ZKTriPeaksCardNum ZKTestCardNum(const std::string& t)
{
    static const char* names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    if (t == "?")
        return ZKTriPeaksCardNum::Random;
    for (int i = 0; i < 13; ++i)
        if (t == names[i])
            return static_cast<ZKTriPeaksCardNum>(i + 1);
    return ZKTriPeaksCardNum::Random;
}

inline ZKTriPeaksCardType ZKTestCardType(char c)
{
    using T = ZKTriPeaksCardType;
    switch (c)
    {
    case 'g': return T::Gold;
    case 'j': return T::Jewel;
    case 'i': return T::Ice;
    case 't': return T::Twins1;
    case 'T': return T::Twins2;
    case 'c': return T::Cat;
    case 'u': return T::Up;
    case 'd': return T::Down;
    case '1': return T::SlotCard1;
    case '2': return T::SlotCard2;
    case '3': return T::SlotCard3;
    case 'w': return T::Wild;
    case 'm': return T::MagicHat;
    case 'r': return T::JokerRed;
    case 'b': return T::JokerBlack;
    default: return T::None;
    }
}

inline void ZKTestSetCard(ZKTriPeaksCardData& d, std::string token, int32_t depth)
{
    if (const auto at = token.find('@'); at != std::string::npos)
    {
        depth = std::stoi(token.substr(at + 1));
        token = token.substr(0, at);
    }
    if (token == ".")
    {
        d.Depth = -1;
        d.CardNum = ZKTriPeaksCardNum::None;
        return;
    }
    d.Depth = depth;
    std::string num = token;
    if (token.size() > 1 && token != "10" && ZKTestCardType(token.back()) != ZKTriPeaksCardType::None)
    {
        d.CardTypeEx = ZKTestCardType(token.back());
        num = token.substr(0, token.size() - 1);
    }
    d.CardNum = ZKTestCardNum(num);
}

// rows: the board, top row first; slots: the slot pile, first popped first.
inline std::unique_ptr<ZKTriPeaksStageData> ZKTestStage(const std::vector<std::string>& rows,
                                                        const std::vector<std::string>& slots, int32_t seed = 7,
                                                        int32_t catMove = 3, int32_t catLeave = 12)
{
    auto s = std::make_unique<ZKTriPeaksStageData>();
    s->UID = 1;
    s->RandomSeed = seed;
    s->CatMoveCount = catMove;
    s->CatDisappearCount = catLeave;
    std::vector<std::vector<std::string>> cells;
    size_t width = 0;
    for (const auto& r : rows)
    {
        std::istringstream in(r);
        cells.emplace_back();
        for (std::string t; in >> t;)
            cells.back().push_back(t);
        width = std::max(width, cells.back().size());
    }
    s->BoardData->ResizeBoard(static_cast<int32_t>(width), static_cast<int32_t>(rows.size()));
    for (int32_t y = 0; y < static_cast<int32_t>(cells.size()); ++y)
        for (int32_t x = 0; x < static_cast<int32_t>(width); ++x)
        {
            ZKTriPeaksCardData* d = s->BoardData->GetCard(x, y);
            const auto& row = cells[static_cast<size_t>(y)];
            ZKTestSetCard(*d, static_cast<size_t>(x) < row.size() ? row[static_cast<size_t>(x)] : ".", y);
        }
    for (size_t i = 0; i < slots.size(); ++i)
    {
        s->BoardData->IncSlotCard();
        ZKTestSetCard(*s->BoardData->GetSlotCard(static_cast<int32_t>(i)), slots[i], 0);
    }
    return s;
}
