#include "ZKBoardSetupReader.h"
#include "ZKStageCategory.h"
#include "ZKTestPlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

std::vector<uint8_t> ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
    if (!st.ok())
        return {};
    EXPECT_FALSE(play.gen.HasAnyMatch()) << name;
    EXPECT_FALSE(play.finder.HasMatchInArea(play.Window())) << name;
    auto crc = play.board.ComputeChecksum();
    return {crc.ok() ? *crc : 0u, play.rng.GetDrawCount()};
}

} // namespace

// The sample stages of the game data build and fill with no ready match,
// and two fills with one seed agree. Files the game data keeps broken on
// purpose (cut, garbage) are not stages and are left out.
TEST(SampleStageFill, EverySampleStageFillsWithoutAReadyMatch)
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
            const std::vector<uint8_t> bytes = ReadAll(path);
            ZKStageData stage;
            const engine::Status read = path.extension() == ".txt"
                                            ? ZKStageCategory::ReadTextStageFile(bytes, stage)
                                            : ZKStageCategory::CreateByMemoryStream(stage, bytes);
            if (!read.ok())
                continue;
            const ZKBoardSetup setup = ZKBoardSetupReader::FromStage(stage);
            const Filled a = Fill(setup, stage.StageMode, path.filename().string());
            const Filled b = Fill(setup, stage.StageMode, path.filename().string());
            EXPECT_EQ(a.Crc, b.Crc) << path;
            EXPECT_EQ(a.Draws, b.Draws) << path;
            ++seen;
        }
    }
    EXPECT_GE(seen, 4);
}
