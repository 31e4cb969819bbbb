#pragma once

#include "ZKBoardSetupReader.h"
#include "ZKStageFixture.h"
#include "ZKTestPlay.h"

#include <functional>
#include <string>

// The boards the fall's two-play checks run on: the fall fixtures (seed 7)
// and every sample stage (seed 99). Answers how many sample stages ran.
inline int ForEachFallFixtureAndSampleStage(
    const std::function<void(const ZKBoardSetup&, ZKStageMode, int32_t, const std::string&)>& play)
{
    for (const char* stage :
         {"classic-9x9.stage", "bricks-and-portal.stage", "tall-pvp.stage", "tall-scroll.stage"})
    {
        const ZKBoardSetup setup = zkstage::Load(stage);
        play(setup, setup.IsPvp ? ZKStageMode::Pvp : ZKStageMode::MoveTurn, 7, stage);
    }
    return ForEachSampleStage(
        [&play](const ZKStageData& stage, const std::filesystem::path& path)
        { play(ZKBoardSetupReader::FromStage(stage), stage.StageMode, 99, path.filename().string()); });
}
