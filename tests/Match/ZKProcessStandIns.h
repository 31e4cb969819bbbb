#pragma once

#include "ZKActorManager.h"
#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockValueEvaluator.h"
#include "ZKBoardModel.h"
#include "ZKIBoardRefill.h"
#include "ZKIMatchPatterns.h"
#include "ZKIQuestBook.h"
#include "ZKIngameInfoData.h"
#include "ZKManualEngineClock.h"
#include "ZKMatchFinder.h"
#include "ZKMatchFinderPatterns.h"
#include "ZKMatchedBlock.h"
#include "ZKRandom.h"
#include "ZKRenderSink.h"

#include <memory>

#include <vector>

// Stand-ins for the match finder and the block generator, shared by the
// process tests and the process benchmark.

// Straight runs of five, four and three through the tested cell, across
// and down: five makes a candy rainbow, four a stripe across the run.
class ZKTestLinePatterns final : public ZKIMatchPatterns
{
public:
    explicit ZKTestLinePatterns(ZKBoardModel& board) : m_board(board) {}

    int GetPatternCount() const override { return 6; }
    ZKMatchPatternKind GetPatternKind(int p) const override
    {
        return p < 2   ? ZKMatchPatternKind::Line5
               : p < 4 ? ZKMatchPatternKind::Line4
                       : ZKMatchPatternKind::Line3;
    }
    // A run through the cell, the leftmost (or topmost) one first.
    const std::vector<ZKGridPoint>* FindShapeAt(int p, ZKGridPoint cell, ZKBlockColor color) override
    {
        const int length = p < 2 ? 5 : p < 4 ? 4 : 3;
        const int dx = p % 2 == 1 ? 0 : 1;
        const int dy = 1 - dx;
        for (int start = -(length - 1); start <= 0; ++start)
        {
            m_shape.clear();
            bool whole = true;
            for (int i = start; i < start + length && whole; ++i)
            {
                const ZKBlock* b = m_board.GetBlock(cell.x + i * dx, cell.y + i * dy);
                whole =
                    b && m_board.IsPlayable(b->Position) && b->IsRecolorable() && b->GetMatchColor() == color;
                if (whole && i != 0)
                    m_shape.push_back({i * dx, i * dy});
            }
            if (whole)
                return &m_shape;
        }
        return nullptr;
    }
    const ZKMatchedBlock* MakeBlock(int p, const std::vector<ZKGridPoint>&, ZKGridPoint, ZKBlockColor color,
                                    int) override
    {
        if (p >= 4)
            return nullptr;
        const ZKBlockType type =
            p < 2 ? ZKBlockType::G_CandyRainbow
                  : (p % 2 == 0 ? ZKBlockType::G_StripeBomb_Y : ZKBlockType::G_StripeBomb_X);
        m_made.Setup(p < 2 ? ZKBlockColor::Gimmick : color, type, ZKBlockOverlay::None, ZKBlockCover::None, 1,
                     0, 0, 0, 0, 0);
        return &m_made;
    }

private:
    ZKBoardModel& m_board;
    std::vector<ZKGridPoint> m_shape;
    ZKMatchedBlock m_made;
};

// Blocks fall straight down their column onto emptied places; the top is
// refilled with colours drawn from the play's generator.
class ZKTestStraightFall final : public ZKIBoardRefill
{
public:
    ZKTestStraightFall(ZKBoardModel& board, ZKRandom& rng, int colors)
        : m_board(board), m_rng(rng), m_colors(colors)
    {
    }
    bool StepDownAll() override
    {
        bool moved = false;
        for (int x = 0; x < m_board.GetWidth(); ++x)
            for (int y = m_board.GetHeight() - 1; y >= 0; --y)
            {
                ZKBlock* b = m_board.GetBlock(x, y);
                if (b->Color != ZKBlockColor::Empty)
                    continue;
                int from = y - 1;
                while (from >= 0 && m_board.GetBlock(x, from)->Color == ZKBlockColor::Empty)
                    --from;
                if (from >= 0 && m_board.GetBlock(x, from)->IsMovable())
                    m_board.SwapBlocks(x, y, x, from);
                else if (from < 0)
                    b->Setup(static_cast<ZKBlockColor>(5 + m_rng.Range(0, m_colors)), ZKBlockType::Normal,
                             ZKBlockOverlay::None, ZKBlockCover::None, 0, 0, 0, 0, 0, 0);
                else
                    continue;
                moved = true;
            }
        return moved;
    }

private:
    ZKBoardModel& m_board;
    ZKRandom& m_rng;
    int m_colors;
};

// One play's parts wired together: a board of the given size, a Me actor
// owning all of it, the stand-ins and a block process.
struct ZKProcessParts
{
    ZKBoardModel Board;
    ZKIngameInfoData Info;
    ZKRandom Rng;
    ZKRenderSink Sink{ZKRenderSink::Mode::Record};
    ZKTestLinePatterns Patterns{Board};
    ZKTestStraightFall Fall{Board, Rng, 4};
    ZKBlockValueEvaluator Evaluator;
    ZKActorManager Actors;
    ZKBlockHitProcessor Process;
    ZKIQuestBook* Quests = nullptr; // set before Wire
    ZKManualEngineClock Clock;      // stepped by hand between block steps
    // The real match finder in place of the line stand-in, with the process
    // as its play area; set before Wire.
    bool UseFinder = false;
    ZKMatchFinder Finder;
    ZKMatchFinderPatterns FinderPatterns{Finder};

    bool Wire(int w, int h, int seed)
    {
        ZKBoardSettings s;
        s.Width = w;
        s.Height = h;
        s.VisibleRows = h;
        Board.Init();
        if (!Board.Setup(s).ok())
            return false;
        for (ZKBoardCell* c : Board.GetCells())
            c->Usable = ZKCellUsable::Usable;
        Rng.SetSeed(seed);
        Evaluator.Init(&Info, &Board, &Rng, {}, 0);
        auto me = std::make_unique<ZKActor>();
        me->Setup(ZKActorSide::Me, 1);
        me->SetupPlay(100, true, 0, w, 0, h);
        Actors.AddActor(std::move(me));
        Actors.CurrentActorId = 1;
        ZKBlockHitProcessor::References refs;
        refs.Board = &Board;
        refs.Info = &Info;
        refs.Render = &Sink;
        refs.Random = &Rng;
        refs.Patterns = UseFinder ? static_cast<ZKIMatchPatterns*>(&FinderPatterns) : &Patterns;
        refs.Refill = &Fall;
        refs.ValueEvaluator = &Evaluator;
        refs.Actors = &Actors;
        refs.Quests = Quests;
        refs.Clock = &Clock;
        return Process.Init(refs) && (!UseFinder || Finder.Init(&Board, &Info, &Process));
    }
};
