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
