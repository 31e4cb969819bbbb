// Bot plays of every single-player sample stage: each play ends (a play that
// does not is an error of the run), some of them clear the stage, and the
// stages that count moves can be lost.

#include "ZKSimContent.h"
#include "ZKSimGame.h"
#include "ZKSimRunner.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKTagCategoryInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Plays every sample stage that `wanted` picks `plays` times from seed 1 and
// hands each stage's results to `check`; answers how many stages it played.
size_t PlayEachStage(int plays, const std::function<bool(const ZKStageData&)>& wanted,
                     const std::function<void(const ZKStageData&, const std::vector<ZKSimPlayResult>&)>& check)
{
    auto content = ZKSimContent::LoadText(std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag");
    EXPECT_TRUE(content.ok()) << content.error().ToString();
    if (!content.ok())
        return 0;
    const ZKSimGame game(**content);
    const ZKStageCategory* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
    EXPECT_NE(stages, nullptr);
    if (stages == nullptr)
        return 0;
    size_t played = 0;
    for (const auto& [uid, stage] : stages->Datas)
    {
        if (!stage || !wanted(*stage))
            continue;
        SCOPED_TRACE("stage " + std::to_string(uid) + " " + stage->NameTool);
        auto found = game.FindStage(std::to_string(uid));
        EXPECT_TRUE(found.ok()) << found.error().ToString();
        if (!found.ok())
            continue;
        ZKSimRunner::Options options;
        options.Plays = plays;
        options.BaseSeed = 1;
        options.Jobs = 2;
        auto results = ZKSimRunner::Run(options, [&](int32_t seed) { return game.Play(*found, seed); });
        EXPECT_TRUE(results.ok()) << results.error().ToString();
        if (!results.ok())
            continue;
        check(*stage, *results);
        ++played;
    }
    return played;
}
} // namespace

TEST(SimSampleStages, EverySinglePlayerStageEndsAndTheBotClearsSomePlays)
{
    // A PvP map needs a second side; zk-sim refuses it.
    const size_t played = PlayEachStage(
        6, [](const ZKStageData& s) { return s.StageMode != ZKStageMode::Pvp; },
        [](const ZKStageData&, const std::vector<ZKSimPlayResult>& plays)
        {
            size_t clears = 0;
            for (const ZKSimPlayResult& p : plays)
                clears += p.IsClear ? 1 : 0;
            EXPECT_GT(clears, 0u);
        });
    EXPECT_GE(played, 13u);
}

// The stages that count moves are no walkover: the bot, which plays more
// carefully than a new player, loses some plays of each, and its clears end
// with few moves to spare, so a careless player runs out of moves.
TEST(SimSampleStages, EveryStageThatCountsMovesCanBeLost)
{
    const size_t played = PlayEachStage(
        40, [](const ZKStageData& s) { return s.StageMode == ZKStageMode::MoveTurn; },
        [](const ZKStageData& stage, const std::vector<ZKSimPlayResult>& plays)
        {
            std::vector<int32_t> left;
            long losses = 0;
            for (const ZKSimPlayResult& p : plays)
            {
                left.push_back(p.IsClear ? stage.MaxMoveTurnCountNormal - p.TurnsUsed : 0);
                losses += p.IsClear ? 0 : 1;
            }
            EXPECT_GT(losses, 0) << "the bot never ran out of moves";
            EXPECT_LT(losses, static_cast<long>(left.size())) << "the bot never cleared it";
            std::nth_element(left.begin(), left.begin() + static_cast<long>(left.size() / 2), left.end());
            EXPECT_LE(left[left.size() / 2], 6) << "the median play ends with moves to spare";
        });
    EXPECT_GE(played, 11u);
}
