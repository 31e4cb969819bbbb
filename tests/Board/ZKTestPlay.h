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

// Calls onStage(stage, path) for every sample stage of the game data, in
// name order per folder; answers how many. Files the game data keeps broken
// on purpose (cut, garbage) are not stages and are left out.
inline int ForEachSampleStage(const std::function<void(const ZKStageData&, const std::filesystem::path&)>& onStage)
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
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
