/*
 * Fills each sample stage twice from one seed and holds the two results against each other. Fill
 * makes a fresh ZKTestPlay per call, so no state passes from the first run to the second. The
 * board checksum compares where the runs ended, and the draw count also tells apart runs that took
 * different numbers of draws to reach the same board.
 */
#include "ZKBoardSetupReader.h"
#include "ZKStageCategory.h"
#include "ZKTestPlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

struct Filled
{
    uint32_t Crc = 0;
    uint64_t Draws = 0;
};

Filled Fill(const ZKBoardSetup& setup, ZKStageMode mode, const std::string& name)
{
    ZKTestPlay play(31337, mode);
    const engine::Status st = play.Fill(setup);
    EXPECT_TRUE(st.ok()) << name << ": " << (st.ok() ? "" : st.error().ToString());
    // The failure is already reported above; the zeros only give the comparison something to read.
    if (!st.ok())
        return {};
    EXPECT_FALSE(play.gen.HasAnyMatch()) << name;
    EXPECT_FALSE(play.finder.HasMatchInArea(play.Window())) << name;
    auto crc = play.board.ComputeChecksum();
    return {crc.ok() ? *crc : 0u, play.rng.GetDrawCount()};
}

} // namespace

// The sample stages of the game data build and fill with no ready match,
// and two fills with one seed agree.
TEST(SampleStageFill, EverySampleStageFillsWithoutAReadyMatch)
{
    const int seen = ForEachSampleStage(
        [](const ZKStageData& stage, const std::filesystem::path& path)
        {
            const ZKBoardSetup setup = ZKBoardSetupReader::FromStage(stage);
            const Filled a = Fill(setup, stage.StageMode, path.filename().string());
            const Filled b = Fill(setup, stage.StageMode, path.filename().string());
            EXPECT_EQ(a.Crc, b.Crc) << path;
            EXPECT_EQ(a.Draws, b.Draws) << path;
        });
    // Without this, a walk that read no stages would pass.
    EXPECT_GE(seen, 4);
}
