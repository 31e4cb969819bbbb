#pragma once

#include "ZKRandom.h"

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKBoardTestSupport.h"

#include <string>
#include <vector>

// Boards drawn as rows of letters, one per cell:
//   R G P Y S O  colours       J joker       . Empty      # Unusable
//   w wing bomb  x y stripes   d diamond     r candy rainbow (all colourless)
//   B brick (an immovable gimmick)
inline ZKBlock* PutChar(ZKBoardModel& board, int x, int y, char c)
{
    ZKBlock* b = board.GetBlock(x, y);
    switch (c)
    {
    case 'R':
        return Put(board, x, y, ZKBlockColor::Red);
    case 'G':
        return Put(board, x, y, ZKBlockColor::Green);
    case 'P':
        return Put(board, x, y, ZKBlockColor::Purple);
    case 'Y':
        return Put(board, x, y, ZKBlockColor::Yellow);
    case 'S':
        return Put(board, x, y, ZKBlockColor::Sky);
    case 'O':
        return Put(board, x, y, ZKBlockColor::Orange);
    case 'J':
        return Put(board, x, y, ZKBlockColor::Joker);
    case 'w':
        return Put(board, x, y, ZKBlockColor::Gimmick, ZKBlockType::G_WingBomb, 1);
    case 'x':
        return Put(board, x, y, ZKBlockColor::Gimmick, ZKBlockType::G_StripeBomb_X, 1);
    case 'y':
        return Put(board, x, y, ZKBlockColor::Gimmick, ZKBlockType::G_StripeBomb_Y, 1);
    case 'd':
        return Put(board, x, y, ZKBlockColor::Gimmick, ZKBlockType::G_DiamondBomb, 1);
    case 'r':
        return Put(board, x, y, ZKBlockColor::Gimmick, ZKBlockType::G_CandyRainbow, 1);
    case 'B':
        return Put(board, x, y, ZKBlockColor::Gimmick, ZKBlockType::G_Brick, 1);
    case '#':
        b->Reset();
        b->Color = ZKBlockColor::Unusable;
        board.GetCell(x, y)->Usable = ZKCellUsable::Unusable;
        return b;
    default:
        b->Reset();
        return b;
    }
}

// The stage limits and switches come from base, the size from the rows.
inline void DrawBoard(ZKBoardModel& board, const std::vector<std::string>& rows, int visibleRows = 0,
                      ZKBoardSettings base = {})
{
    const int h = static_cast<int>(rows.size());
    const int w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
    SetUpBoard(board, w, h, visibleRows, base);
    board.ClampBottom();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            PutChar(board, x, y, rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
}

inline char CharOf(const ZKBlock* b)
{
    if (!b)
        return '?';
    if (b->Type == ZKBlockType::Normal || b->Type == ZKBlockType::None)
        switch (b->Color)
        {
        case ZKBlockColor::Red:
            return 'R';
        case ZKBlockColor::Green:
            return 'G';
        case ZKBlockColor::Purple:
            return 'P';
        case ZKBlockColor::Yellow:
            return 'Y';
        case ZKBlockColor::Sky:
            return 'S';
        case ZKBlockColor::Orange:
            return 'O';
        case ZKBlockColor::Joker:
            return 'J';
        case ZKBlockColor::Empty:
            return '.';
        case ZKBlockColor::Unusable:
            return '#';
        default:
            return '?';
        }
    switch (b->Type)
    {
    case ZKBlockType::G_WingBomb:
        return 'w';
    case ZKBlockType::G_StripeBomb_X:
        return 'x';
    case ZKBlockType::G_StripeBomb_Y:
        return 'y';
    case ZKBlockType::G_DiamondBomb:
        return 'd';
    case ZKBlockType::G_CandyRainbow:
        return 'r';
    case ZKBlockType::G_Brick:
        return 'B';
    default:
        return '*';
    }
}

inline std::vector<std::string> DumpBoard(const ZKBoardModel& board)
{
    std::vector<std::string> rows;
    for (int y = 0; y < board.GetHeight(); ++y)
    {
        std::string row;
        for (int x = 0; x < board.GetWidth(); ++x)
            row += CharOf(board.GetBlock(x, y));
        rows.push_back(row);
    }
    return rows;
}

// Every block of the board a random colour of red, green, purple and joker,
// now and then with a broken layer, a mark, a seal, cement, or as a jewel or
// merge block carrying a colour: the states the match keys tell apart.
inline void DrawSeededBlocks(ZKBoardModel& board, ZKRandom& rng)
{
    const ZKBlockColor colors[] = {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple,
                                   ZKBlockColor::Joker};
    for (ZKBlock* b : board.GetBlocks())
    {
        Put(board, b->Position.x, b->Position.y, colors[rng.Range(0, 4)]);
        switch (rng.Range(0, 12))
        {
        case 0:
            b->IsSubHpHit = true;
            break;
        case 1:
            b->IsMatched = true;
            break;
        case 2:
            b->Overlay = ZKBlockOverlay::Jelly;
            break;
        case 3:
            b->Cover = ZKBlockCover::Cement;
            break;
        case 4:
            b->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_Jewel, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0,
                     0, ZKToInt(b->Color), 0, 0);
            break;
        case 5:
            b->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_MergeMatch, ZKBlockOverlay::None, ZKBlockCover::None,
                     1, 0, 0, rng.Range(0, 2), 0, 0);
            break;
        case 6:
            b->IsThirdHpHit = true;
            break;
        default:
            break;
        }
    }
}
