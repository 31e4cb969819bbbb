#pragma once

#include "ZKBlockGenerator.h"
#include "ZKBoardTextFixture.h"
#include "ZKBoardTuning.h"
#include "ZKIngameInfoData.h"
#include "ZKRandom.h"

#include <gtest/gtest.h>

// A drawn board with a generator bound to it and a Global supply; 'g' in a
// row marks a Normal generator over an Empty cell, 'v' a Reverse one.
class GeneratorFixture : public ::testing::Test
{
protected:
    void Build(std::vector<std::string> rows, std::vector<ZKBlockColor> colors = {ZKBlockColor::Red})
    {
        std::vector<ZKGridPoint> normal, reverse;
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x)
            {
                char& c = rows[y][x];
                if (c == 'g' || c == 'v')
                {
                    (c == 'g' ? normal : reverse).push_back({static_cast<int>(x), static_cast<int>(y)});
                    c = '.';
                }
            }
        DrawBoard(board, rows, 0, limits);
        for (ZKGridPoint p : normal)
            board.SetGenerator(p.x, p.y, ZKCellGeneratorKind::Normal, ZKGeneratorItem::None);
        for (ZKGridPoint p : reverse)
            board.SetGenerator(p.x, p.y, ZKCellGeneratorKind::Reverse, ZKGeneratorItem::None);
        rng.SetSeed(7);
        ASSERT_TRUE(gen.Init(&board, &rng, &info));
        gen.SetTuning(&tuning);
        gen.Reset();
        ZKSupplySetting* s = gen.AddSupplySetting(ZKSupplyKind::Global, 0, 0);
        for (ZKBlockColor c : colors)
        {
            s->AddEntry(ZKSupplyKind::Global, c, ZKBlockType::Normal, ZKBlockOverlay::None,
                        ZKBlockCover::None, ZKSupplyPhase::All, 0, 1.0f, 0, 0, 0, 0, 0);
            gen.AddColor(c);
        }
        gen.BuildFallLinks();
        gen.CollectGeneratorCells();
    }

    // The steps of a block as compact text: "t:(fx,fy)>(tx,ty)" with s for
    // a slide and p for a portal.
    static std::string Steps(const ZKBlock* b)
    {
        std::string out;
        for (const ZKBlockMoveStep& s : b->MoveSteps)
        {
            if (!out.empty())
                out += ' ';
            out += std::to_string(s.Time) + ":(" + std::to_string(s.From.x) + "," + std::to_string(s.From.y) +
                   ")>(" + std::to_string(s.To.x) + "," + std::to_string(s.To.y) + ")";
            if (s.IsSlide)
                out += 's';
            if (s.IsPortal)
                out += 'p';
        }
        return out;
    }
    std::string StepsAt(int x, int y) const { return Steps(board.GetBlock(x, y)); }

    ZKBoardModel board;
    ZKIngameInfoData info;
    ZKRandom rng;
    ZKBoardTuning tuning;
    ZKBoardSettings limits; // stage limits and switches for Build
    ZKBlockGenerator gen;
};
