#pragma once

#include "ZKBlockGenerator.h"
#include "ZKBoardModel.h"
#include "ZKBoardPlayArea.h"
#include "ZKBoardSetup.h"
#include "ZKBoardStageBuilder.h"
#include "ZKBoardTuning.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchFinder.h"
#include "ZKRandom.h"
#include "ZKStageCategory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

// The board-side parts of one play, wired as a play wires them, for tests
// that build and fill whole stages.
struct ZKTestPlay
{
    ZKBoardModel board;
    ZKIngameInfoData info;
    ZKRandom rng;
    ZKBoardTuning tuning;
    ZKBlockGenerator gen;
    ZKMatchFinder finder;
    ZKBoardPlayArea area{board};

    explicit ZKTestPlay(int32_t seed, ZKStageMode mode = ZKStageMode::MoveTurn)
    {
        board.Init();
        info.StageMode = mode;
        rng.SetSeed(seed);
        finder.Init(&board, &info, &area);
        gen.Init(&board, &rng, &info);
        gen.SetTuning(&tuning);
    }
    engine::Status Fill(const ZKBoardSetup& setup)
    {
        return ZKBoardStageBuilder::BuildAndFill(setup, {board, gen, finder, rng, info, tuning});
    }
    ZKPlayArea Window() const { return area.GetPlayArea(true); }
};

// One round of holes on a filled board (a run of a row or a column, a square
// or scattered cells), drawn from the test's own sequence so the play's draws
// stay the refill's.
inline void ZKPunchHoles(ZKBoardModel& board, ZKRandom& holes)
{
    const int w = board.GetWidth();
    const int h = board.GetHeight();
    const int kind = holes.Range(0, 4);
    const int x0 = holes.Range(0, w);
    const int y0 = holes.Range(0, h);
    const int n = holes.Range(1, 12);
    for (ZKBlock* b : board.GetBlocks())
    {
        const int x = b->Position.x;
        const int y = b->Position.y;
        bool hit = false;
        switch (kind)
        {
        case 0:
            hit = y == y0 && x >= x0 && x < x0 + n;
            break;
        case 1:
            hit = x == x0 && y >= y0 && y < y0 + n / 2 + 1;
            break;
        case 2:
            hit = x >= x0 && x < x0 + 3 && y >= y0 && y < y0 + 3;
            break;
        default:
            hit = holes.Range(0, 9) == 0;
            break;
        }
        if (hit && b->IsMovable())
            b->Reset();
        b->SetMatchCheck(b->Color == ZKBlockColor::Empty);
    }
}

// Calls onStage(stage, path) for every sample stage of the game data, in
// name order per folder; answers how many. Files the game data keeps broken
// on purpose (cut, garbage) are not stages and are left out.
inline int
ForEachSampleStage(const std::function<void(const ZKStageData&, const std::filesystem::path&)>& onStage)
{
    int seen = 0;
    const std::filesystem::path root = std::filesystem::path(ZK_FIXTURE_DIR) / "gamedata";
    for (const char* folder : {"Stages", "Downloads", "Resources/Exteral Resources/Tag/Binary/Stage"})
    {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(root / folder))
            files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& path : files)
        {
            std::ifstream in(path, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
            ZKStageData stage;
            const engine::Status read = path.extension() == ".txt"
                                            ? ZKStageCategory::ReadTextStageFile(bytes, stage)
                                            : ZKStageCategory::CreateByMemoryStream(stage, bytes);
            if (!read.ok())
                continue;
            onStage(stage, path);
            ++seen;
        }
    }
    return seen;
}
