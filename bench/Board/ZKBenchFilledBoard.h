#pragma once

#include "ZKBoardModel.h"
#include "ZKBoardSetup.h"
#include "ZKIngameInfoData.h"

#include "ZKTestPlay.h"

#include <cstdlib>

namespace zkbench
{

// A filled board of width x height, refilled from its top row, five colours.
struct Play : ZKTestPlay
{
    Play(int width, int height) : ZKTestPlay(99)
    {
        ZKBoardSetup s;
        s.Settings.Width = width;
        s.Settings.Height = height;
        s.Settings.VisibleRows = height;
        for (ZKBlockColor c : {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple,
                               ZKBlockColor::Yellow, ZKBlockColor::Sky})
        {
            ZKBoardSetup::SupplyItem i;
            i.BlockType = c;
            i.Rate = 1.0f;
            s.GlobalSupply.push_back(i);
        }
        for (int x = 0; x < width; ++x)
            s.Generators.push_back({x, 0, ZKCellGeneratorKind::Normal, ZKGeneratorItem::None});
        if (!Fill(s).ok())
            std::abort();
        info.HasPlayStarted = true;
    }

    // Empties `holes` movable blocks spread over the board.
    void Punch(int holes)
    {
        const int n = board.GetBlockCount();
        for (int k = 0, i = 7; k < holes; ++k, i = (i + 37) % n)
            board.GetBlockAt(i)->Reset();
    }
};

} // namespace zkbench
