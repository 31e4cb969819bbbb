/*
 * Checks that the game-data tables are registered by name and that compiling a text root gives one
 * binary file per stage. The second test builds a root in memory, writes it as text, compiles that
 * folder and reads each stage back.
 */
#include "ZKGameDataTypes.h"
#include "ZKStageCategory.h"
#include "ZKStageSamples.h"

#include "ZKFileUtil.h"
#include "ZKTagDataManager.h"
#include "ZKTagRoot.h"
#include "ZKTagTextWriter.h"
#include "ZKTagTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(ZKGameDataTablesTest, TablesArePluggedIntoTheManager)
{
    ZKRegisterGameDataTables();
    const auto names = ZKTagDataManager::GetRegisteredCategoryNames();
    for (const char* name :
         {"StageCategory", "ActorCategory", "SkillCategory", "AICategory", "IngameCommonCategory"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// Compiling the authored text tables writes every stage as a file of its own,
// in the form the stage table reads.
TEST(ZKGameDataTablesTest, CompiledTablesExportEachStageFile)
{
    ZKRegisterGameDataTables();
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("zk_gamedata_tables_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "text");

    ZKTagRoot root("TagRoot");
    ASSERT_TRUE(root.InitForLanguage(ZKLanguage::ENG, true, 0));
    auto stages = std::make_unique<ZKStageCategory>("StageCategory");
    ASSERT_TRUE(stages->AddStage(301, ZKStageSamples::MakeStage(301, 1)));
    ASSERT_TRUE(stages->AddStage(302, ZKStageSamples::MakeStage(302, 2)));
    // The root takes over the table here, so both stages must be added before this line and the
    // pointer is empty after it.
    ASSERT_TRUE(root.AddCategory(std::move(stages), false));
    ASSERT_TRUE(ZKTagTextWriter().WriteRootToFile(root, (folder / "text" / "TagRoot.txt").string()).ok());

    std::ostringstream out, err;
    ASSERT_EQ(ZKTagTool::Compile((folder / "text").string(), (folder / "bin").string(), out, err), 0)
        << err.str();
    for (uint32_t uid : {301u, 302u})
    {
        auto bytes =
            ZKFileUtil::ReadFile(folder / "bin" / "Stage" / ("Stage_" + std::to_string(uid) + ".bytes"));
        ASSERT_TRUE(bytes.ok()) << uid;
        ZKStageData read;
        ASSERT_TRUE(ZKStageCategory::CreateByMemoryStream(read, *bytes).ok()) << uid;
        // The second sample argument is rebuilt from the uid, 301 - 300 = 1 and 302 - 300 = 2, to
        // match the samples added above.
        EXPECT_EQ(*bytes, ZKStageSamples::Bytes(ZKStageSamples::MakeStage(uid, uid - 300)));
    }
    fs::remove_all(folder);
}
