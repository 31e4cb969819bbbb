#pragma once

#include "ZKActorManager.h"
#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBlockValueEvaluator.h"
#include "ZKBoardModel.h"
#include "ZKColorLetters.h"
#include "ZKIBoardRefill.h"
#include "ZKIMatchPatterns.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchedBlock.h"
#include "ZKProcessStandIns.h"
#include "ZKRandom.h"
#include "ZKRenderSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// One play's parts wired together on a hand-built board.
struct ZKProcessPlay : ZKProcessParts
{
    // Each row is a string, one letter per cell: R G P Y S O (colours), K
    // (black), H (SP heart), J (HP potion), '.' an empty place, '#' a place
    // that is not used.
    void Build(const std::vector<std::string>& rows, int seed = 7)
    {
        const int h = static_cast<int>(rows.size());
        const int w = static_cast<int>(rows.front().size());
        ASSERT_TRUE(Wire(w, h, seed));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                if (rows[y][x] == '#')
                    Board.GetCell(x, y)->Usable = ZKCellUsable::Unusable;
                const ZKBlockColor c = ColorOf(rows[y][x]);
                if (c != ZKBlockColor::Empty)
                    Board.GetBlock(x, y)->Setup(c, ZKBlockType::Normal, ZKBlockOverlay::None,
                                                ZKBlockCover::None, 0, 0, 0, 0, 0, 0);
            }
    }

    static ZKBlockColor ColorOf(char c)
    {
        if (const std::optional<ZKBlockColor> color = ZKColorOfLetter(c))
            return *color;
        switch (c)
        {
        case 'K':
            return ZKBlockColor::Black;
        case 'H':
            return ZKBlockColor::SpHeart;
        case 'J':
            return ZKBlockColor::HpPotion;
        default:
            return ZKBlockColor::Empty;
        }
    }

    ZKBlock* Special(int x, int y, ZKBlockType type, ZKBlockColor color = ZKBlockColor::Red)
    {
        ZKBlock* b = Board.GetBlock(x, y);
        b->Setup(color, type, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0, 0, 0, 0);
        return b;
    }

    // Colour and type of every slot, to tell which cells an effect changed.
    struct Slot
    {
        ZKBlockColor Color;
        ZKBlockType Type;
        bool operator==(const Slot&) const = default;
    };
    std::vector<Slot> Snapshot() const
    {
        std::vector<Slot> out;
        for (const ZKBlock* b : Board.GetBlocks())
            out.push_back({b->Color, b->Type});
        return out;
    }
    std::set<std::pair<int, int>> Changed(const std::vector<Slot>& before) const
    {
        std::set<std::pair<int, int>> out;
        const std::vector<Slot> now = Snapshot();
        for (size_t i = 0; i < now.size(); ++i)
            if (!(now[i] == before[i]))
                out.insert({static_cast<int>(i) % Board.GetWidth(), static_cast<int>(i) / Board.GetWidth()});
        return out;
    }
};

// The cells of a board that are empty places now.
inline std::set<std::pair<int, int>> EmptyCells(const ZKBoardModel& board)
{
    std::set<std::pair<int, int>> out;
    for (const ZKBlock* b : board.GetBlocks())
        if (b->Color == ZKBlockColor::Empty)
            out.insert({b->Position.x, b->Position.y});
    return out;
}
