// Every stage the game ships, compiled as the build compiles it, builds its
// board and fills it without error and without a ready match.

#include "ZKBoardSetupReader.h"
#include "ZKGameDataTypes.h"
#include "ZKStageCategory.h"
#include "ZKTagTextReader.h"
#include "ZKTestPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace
{
std::vector<uint8_t> ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

// The stage table is read straight from its text and each stage goes through
// its own file form, as the table compiler splits it out.
TEST(SampleStages, EveryShippedStageBuildsAndFills)
{
    ZKRegisterGameDataTypes();
    const std::filesystem::path file =
        std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag" / "TagRoot_StageCategory.txt";
    const std::vector<uint8_t> bytes = ReadAll(file);
    auto table = ZKTagTextReader().ReadCategory(std::string(bytes.begin(), bytes.end()), file.string());
    ASSERT_TRUE(table.ok()) << table.error().ToString();
    const auto* stages = dynamic_cast<const ZKStageCategory*>(table->get());
    ASSERT_TRUE(stages);

    std::set<ZKStageMode> modes;
    for (const auto& [uid, authored] : stages->Datas)
    {
        SCOPED_TRACE("stage " + std::to_string(uid) + " " + authored->NameTool);
        auto written = ZKStageCategory::WriteStageFile(*authored);
        ASSERT_TRUE(written.ok()) << written.error().ToString();
        ZKStageData stage;
        const engine::Status read = ZKStageCategory::CreateByMemoryStream(stage, *written);
        ASSERT_TRUE(read.ok()) << read.error().ToString();
        modes.insert(stage.StageMode);
        const ZKBoardSetup setup = ZKBoardSetupReader::FromStage(stage);
        ZKTestPlay play(4242, stage.StageMode);
        const engine::Status filled = play.Fill(setup);
        EXPECT_TRUE(filled.ok()) << (filled.ok() ? "" : filled.error().ToString());
        if (filled.ok())
        {
            EXPECT_FALSE(play.gen.HasAnyMatch());
        }
    }
    EXPECT_GE(stages->Datas.Size(), 12u);
    EXPECT_EQ(modes.size(), 4u) << "every stage mode has a sample";
}
