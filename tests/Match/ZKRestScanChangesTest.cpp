#include "ZKBoardPlayArea.h"
#include "ZKBoardSetupReader.h"
#include "ZKBoardTextFixture.h"
#include "ZKCurtainMissionInfo.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchFinder.h"
#include "ZKRandom.h"
#include "ZKStageCategory.h"
#include "ZKTestPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The at-rest scan keeps its keys between scans and tests only the origins a
// changed cell can reach. These tests play the same changes on two boards, one
// scanned by a finder that lives through every round, the other by a new
// finder each round (a full scan), and ask for the same points and marks.
namespace
{

using C = ZKBlockColor;

struct Side
{
    ZKBoardModel* board = nullptr;
    ZKIngameInfoData* info = nullptr;
    ZKIPlayAreaProvider* area = nullptr;
};

// One random change of a cell: what a block step, a fall or a gimmick leaves.
void Churn(ZKBoardModel& board, ZKRandom& rng)
{
    const C colors[] = {C::Red, C::Green, C::Purple, C::Joker};
    const int w = board.GetWidth();
    const int h = board.GetHeight();
    const int changes = rng.Range(1, 7);
    for (int i = 0; i < changes; ++i)
    {
        const int x = rng.Range(0, w);
        const int y = rng.Range(0, h);
        ZKBlock* b = board.GetBlock(x, y);
        switch (rng.Range(0, 11))
        {
        case 0:
            b->Color = C::Empty;
            break;
        case 1:
        case 2:
        case 3:
            b->Setup(colors[rng.Range(0, 3)], ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None,
                     1, 0, 0, 0, 0, 0);
            break;
        case 4:
            b->Color = colors[rng.Range(0, 4)];
            break;
        case 5:
            b->IsMatched = false;
            break;
        case 6:
            b->Cover = rng.Range(0, 2) ? ZKBlockCover::None : ZKBlockCover::Cement;
            break;
        case 7:
            b->Overlay = rng.Range(0, 2) ? ZKBlockOverlay::None : ZKBlockOverlay::Jelly;
            break;
        case 8:
            b->IsHeld = !b->IsHeld;
            break;
        case 9:
            if (x + 1 < w)
                board.SwapBlocks(x, y, x + 1, y);
            break;
        default:
            b->Setup(C::Gimmick, ZKBlockType::G_Jewel, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0,
                     ZKToInt(colors[rng.Range(0, 3)]), 0, 0);
            break;
        }
    }
    // Now and then a turn ends and every mark goes.
    if (rng.Range(0, 8) == 0)
        board.ClearHitFlags();
}

// Plays rounds of the same changes on both sides; the kept finder's points
// must be the full scan's, in the same order, with the same marks.
// After each round's scans, between(kept finder, full scan's finder, round)
// may ask more of them before the round's changes.
using Between = std::function<void(ZKMatchFinder&, const ZKMatchFinder&, int)>;

void ExpectSameScans(Side kept, Side full, int seed, int rounds, const std::string& what,
                     const Between& between = nullptr)
{
    ZKMatchFinder keptFinder;
    keptFinder.Init(kept.board, kept.info, kept.area);
    ZKRandom churnKept;
    ZKRandom churnFull;
    churnKept.SetSeed(seed);
    churnFull.SetSeed(seed);
    const ZKPlayArea window = kept.area->GetPlayArea(true);
    int found = 0;
    for (int round = 0; round < rounds; ++round)
    {
        std::vector<ZKGridPoint> a;
        std::vector<ZKGridPoint> b;
        keptFinder.CollectMatchPoints(window, a);
        ZKMatchFinder fresh;
        fresh.Init(full.board, full.info, full.area);
        fresh.CollectMatchPoints(window, b);
        ASSERT_EQ(a, b) << what << ", round " << round;
        for (int i = 0; i < kept.board->GetBlockCount(); ++i)
            ASSERT_EQ(kept.board->GetBlockAt(i)->IsMatched.Get(), full.board->GetBlockAt(i)->IsMatched.Get())
                << what << ", round " << round << ", cell " << i;
        found += static_cast<int>(a.size());
        if (between)
            between(keptFinder, fresh, round);
        Churn(*kept.board, churnKept);
        Churn(*full.board, churnFull);
    }
    EXPECT_GT(found, 0) << what << ": the rounds should find shapes";
}

// Between scans a match step asks the shapes at its points off the scan's kept
// keys while it changes the board. After each of a few changes the kept
// finder's shape of every shape pattern at every cell must be the one the full
// side's finder reads of its blocks; now and then another reader takes the
// kept board's changes first, which the kept keys must not miss, and now and
// then the board changes between two patterns asked at one cell, as a match
// found there changes it, which the joins kept for the cell must not miss.
void ExpectSameShapes(Side kept, Side full, int seed, int rounds, const std::string& what)
{
    ZKRandom churnKept;
    ZKRandom churnFull;
    ZKRandom other;
    ZKRandom between;
    churnKept.SetSeed(seed + 2);
    churnFull.SetSeed(seed + 2);
    other.SetSeed(seed + 1);
    between.SetSeed(seed + 3);
    int shapes = 0;
    ExpectSameScans(kept, full, seed, rounds, what,
                    [&](ZKMatchFinder& keptFinder, const ZKMatchFinder& fresh, int round)
                    {
                        for (int step = 0; step < 3; ++step)
                        {
                            if (step > 0)
                            {
                                Churn(*kept.board, churnKept);
                                Churn(*full.board, churnFull);
                            }
                            if (other.Range(0, 6) == 0)
                            {
                                ZKCellSet taken;
                                kept.board->TakeChanges(ZKChangeReader::RestScan, taken, &taken);
                            }
                            for (int i = 0; i < kept.board->GetBlockCount(); ++i)
                            {
                                const ZKBlock* block = kept.board->GetBlockAt(i);
                                const ZKBlockColor color = block->GetMatchColor();
                                for (int k = 0; k < keptFinder.GetPatternCount(); ++k)
                                {
                                    const ZKMatchPattern& p = *keptFinder.GetPattern(k);
                                    const ZKMatchPattern& q = *fresh.GetPattern(k);
                                    if (!p.IsShapeMatch())
                                        continue;
                                    if (between.Range(0, 97) == 0)
                                    {
                                        Churn(*kept.board, churnKept);
                                        Churn(*full.board, churnFull);
                                    }
                                    const ZKMatchPattern::Shape* got =
                                        keptFinder.FindRestShapeAt(p, block->Position, color);
                                    const ZKMatchPattern::Shape* want = q.FindShapeAt(block->Position, color);
                                    ASSERT_EQ(got ? got - p.GetShapes().data() : -1,
                                              want ? want - q.GetShapes().data() : -1)
                                        << what << ", round " << round << ", step " << step << ", cell "
                                        << block->Position.x << "," << block->Position.y << ", pattern " << k;
                                    shapes += want ? 1 : 0;
                                }
                            }
                        }
                    });
    EXPECT_GT(shapes, 0) << what << ": the rounds should find shapes";
}

// A 9 x 9 board, or a taller one scrolled, of jokers, carried and merge
// colours, broken layers, seals, marks and a curtain.
void DrawSeeded(ZKBoardModel& board, int seed, int height, int visible)
{
    ZKRandom rng;
    rng.SetSeed(seed);
    DrawBoard(board, std::vector<std::string>(static_cast<size_t>(height), std::string(9, '.')), visible);
    auto curtain = std::make_unique<ZKCurtainMissionInfo>();
    curtain->Set(1, rng.Range(0, 7), rng.Range(0, 7), 2, 2);
    curtain->AddRequirement(C::Red, 3);
    board.AddCurtain(std::move(curtain));
    DrawSeededBlocks(board, rng);
}

// Plays on two boards filled alike from every sample stage; how many there were.
int ForEachSampleStagePair(const std::function<void(Side, Side, const std::string&)>& play)
{
    return ForEachSampleStage(
        [&](const ZKStageData& stage, const std::filesystem::path& path)
        {
            const ZKBoardSetup setup = ZKBoardSetupReader::FromStage(stage);
            ZKTestPlay kept(4242, stage.StageMode);
            ZKTestPlay full(4242, stage.StageMode);
            ASSERT_TRUE(kept.Fill(setup).ok()) << path;
            ASSERT_TRUE(full.Fill(setup).ok()) << path;
            play({&kept.board, &kept.info, &kept.area}, {&full.board, &full.info, &full.area},
                 path.filename().string());
        });
}

} // namespace

TEST(ZKRestScanChanges, AScanOfTheChangedCellsFindsWhatAFullScanFindsOnSeededBoards)
{
    struct Case
    {
        int height;
        int visible;
    };
    for (const Case c : {Case{9, 9}, Case{14, 9}})
        for (int seed = 1; seed <= 40; ++seed)
        {
            ZKBoardModel keptBoard;
            ZKBoardModel fullBoard;
            ZKIngameInfoData info;
            ZKBoardPlayArea keptArea{keptBoard};
            ZKBoardPlayArea fullArea{fullBoard};
            DrawSeeded(keptBoard, seed, c.height, c.visible);
            DrawSeeded(fullBoard, seed, c.height, c.visible);
            ExpectSameScans({&keptBoard, &info, &keptArea}, {&fullBoard, &info, &fullArea}, seed, 60,
                            "seed " + std::to_string(seed) + ", height " + std::to_string(c.height));
        }
}

TEST(ZKRestScanChanges, AScanOfTheChangedCellsFindsWhatAFullScanFindsOnEverySampleStage)
{
    const int seen = ForEachSampleStagePair([](Side kept, Side full, const std::string& name)
                                            { ExpectSameScans(kept, full, 7, 80, name); });
    EXPECT_GE(seen, 4);
}

TEST(ZKRestScanChanges, TheShapesReadOffTheKeptKeysAreTheBlocksShapesAfterEveryChange)
{
    for (const int height : {9, 14})
        for (int seed = 1; seed <= 12; ++seed)
        {
            ZKBoardModel keptBoard;
            ZKBoardModel fullBoard;
            ZKIngameInfoData info;
            ZKBoardPlayArea keptArea{keptBoard};
            ZKBoardPlayArea fullArea{fullBoard};
            DrawSeeded(keptBoard, seed, height, 9);
            DrawSeeded(fullBoard, seed, height, 9);
            ExpectSameShapes({&keptBoard, &info, &keptArea}, {&fullBoard, &info, &fullArea}, seed, 25,
                             "seed " + std::to_string(seed) + ", height " + std::to_string(height));
        }
    const int seen = ForEachSampleStagePair([](Side kept, Side full, const std::string& name)
                                            { ExpectSameShapes(kept, full, 7, 20, name); });
    EXPECT_GE(seen, 4);
}

// A match step unmarks only the blocks of the points the scan answers, so the
// scan must mark those and no other block, round by round as its kept keys
// follow the changes.
TEST(ZKRestScanChanges, AScanMarksExactlyTheBlocksOfThePointsItAnswers)
{
    const auto expectMarksArePoints = [](ZKBoardModel& board, ZKIngameInfoData& info,
                                         ZKIPlayAreaProvider& area, int seed, const std::string& what)
    {
        ZKMatchFinder kept;
        kept.Init(&board, &info, &area);
        ZKRandom churn;
        churn.SetSeed(seed);
        const ZKPlayArea window = area.GetPlayArea(true);
        int found = 0;
        for (int round = 0; round < 60; ++round)
        {
            board.ClearHitFlags();
            std::vector<ZKGridPoint> points;
            kept.CollectMatchPoints(window, points);
            std::vector<ZKGridPoint> marked;
            for (const ZKBlock* b : board.GetBlocks())
                if (b->HasTurnFlags())
                    marked.push_back(b->Position);
            ASSERT_EQ(marked.size(), points.size()) << what << ", round " << round;
            for (const ZKGridPoint p : points)
                ASSERT_TRUE(std::find(marked.begin(), marked.end(), p) != marked.end())
                    << what << ", round " << round << ", point " << p.x << "," << p.y;
            found += static_cast<int>(points.size());
            Churn(board, churn);
        }
        EXPECT_GT(found, 0) << what << ": the rounds should find shapes";
    };
    for (int seed = 1; seed <= 30; ++seed)
    {
        ZKBoardModel board;
        ZKIngameInfoData info;
        ZKBoardPlayArea area{board};
        DrawSeeded(board, seed, seed % 2 ? 9 : 14, 9);
        expectMarksArePoints(board, info, area, seed, "seed " + std::to_string(seed));
    }
    const int seen = ForEachSampleStage(
        [&](const ZKStageData& stage, const std::filesystem::path& path)
        {
            ZKTestPlay play(4242, stage.StageMode);
            ASSERT_TRUE(play.Fill(ZKBoardSetupReader::FromStage(stage)).ok()) << path;
            expectMarksArePoints(play.board, play.info, play.area, 7, path.filename().string());
        });
    EXPECT_GE(seen, 4);
}
