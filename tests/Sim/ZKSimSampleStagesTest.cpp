// A few bot plays of every single-player sample stage: each play ends (a play
// that does not is an error of the run) and some of them clear the stage.

#include "ZKSimContent.h"
#include "ZKSimGame.h"
#include "ZKSimRunner.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKTagCategoryInstance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(SimSampleStages, EverySinglePlayerStageEndsAndTheBotClearsSomePlays)
{
    auto content = ZKSimContent::LoadText(std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag");
    ASSERT_TRUE(content.ok()) << content.error().ToString();
    const ZKSimGame game(**content);
    const ZKStageCategory* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
    ASSERT_NE(stages, nullptr);
    size_t played = 0;
    for (const auto& [uid, stage] : stages->Datas)
    {
        // A PvP map needs a second side; zk-sim refuses it.
        if (!stage || stage->StageMode == ZKStageMode::Pvp)
            continue;
        SCOPED_TRACE("stage " + std::to_string(uid) + " " + stage->NameTool);
        auto found = game.FindStage(std::to_string(uid));
        ASSERT_TRUE(found.ok()) << found.error().ToString();
        ZKSimRunner::Options options;
        options.Plays = 6;
        options.BaseSeed = 1;
        options.Jobs = 2;
        auto plays = ZKSimRunner::Run(options, [&](int32_t seed) { return game.Play(*found, seed); });
        ASSERT_TRUE(plays.ok()) << plays.error().ToString();
        size_t clears = 0;
        for (const ZKSimPlayResult& p : *plays)
            clears += p.IsClear ? 1 : 0;
        EXPECT_GT(clears, 0u);
        ++played;
    }
    EXPECT_GE(played, 13u);
}
