// Bot plays of every single-player sample stage: each play ends (a play that
// does not is an error of the run), some of them clear the stage, and the
// stages that count moves can be lost; map A's levels get harder as they go.

#include "ZKFieldData.h"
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
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// The stages of map A's levels, in level order.
std::vector<uint32_t> MapAStages()
{
    std::vector<uint32_t> stages;
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    if (const auto* levels = fields ? fields->GetNormalFieldList(0) : nullptr)
        for (const auto& f : *levels)
            stages.push_back(f ? f->StageMapUID : 0);
    return stages;
}

bool OnMapA(const ZKStageData& s)
{
    const std::vector<uint32_t> mapA = MapAStages();
    return std::find(mapA.begin(), mapA.end(), s.UID) != mapA.end();
}

// Plays every sample stage that `wanted` picks `plays` times from seed 1 and
// hands each stage's results to `check`; answers how many stages it played.
size_t
PlayEachStage(int plays, const std::function<bool(const ZKStageData&)>& wanted,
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
    // Map A's levels are played below.
    const size_t played = PlayEachStage(
        6, [](const ZKStageData& s) { return s.StageMode != ZKStageMode::Pvp && !OnMapA(s); },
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
// with few moves to spare, so a careless player runs out of moves. Map A's
// first levels are easy on purpose; the next test holds its curve.
TEST(SimSampleStages, EveryStageThatCountsMovesCanBeLost)
{
    const size_t played = PlayEachStage(
        40, [](const ZKStageData& s) { return s.StageMode == ZKStageMode::MoveTurn && !OnMapA(s); },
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

// Map A's levels each play a stage of their own that the bot clears in some
// plays; a new player clears the first with moves to spare, and each third
// of the map is cleared clearly less often than the third before it. Few
// plays per level keep this cheap: docs/content.md lists 500 of each.
TEST(SimSampleStages, MapALevelsGetHarderAsTheyGo)
{
    constexpr int Plays = 12;
    struct Played
    {
        int32_t moves = 0;
        std::vector<ZKSimPlayResult> plays;
    };
    std::map<uint32_t, Played> byStage;
    std::vector<uint32_t> mapA; // read while the tables are loaded
    PlayEachStage(
        Plays,
        [&mapA](const ZKStageData& s)
        {
            mapA = MapAStages();
            return OnMapA(s);
        },
        [&](const ZKStageData& stage, const std::vector<ZKSimPlayResult>& plays)
        {
            EXPECT_EQ(stage.StageMode, ZKStageMode::MoveTurn);
            byStage[stage.UID] = {stage.MaxMoveTurnCountNormal, plays};
        });
    ASSERT_GE(mapA.size(), 30u);
    EXPECT_EQ(std::set<uint32_t>(mapA.begin(), mapA.end()).size(), mapA.size()) << "a stage per level";

    std::vector<int> clears(mapA.size(), 0);
    for (size_t level = 0; level < mapA.size(); ++level)
    {
        SCOPED_TRACE("level " + std::to_string(level + 1) + ", stage " + std::to_string(mapA[level]));
        const auto found = byStage.find(mapA[level]);
        ASSERT_NE(found, byStage.end()) << "the level's stage is shipped";
        const Played& played = found->second;
        for (const ZKSimPlayResult& p : played.plays)
            clears[level] += p.IsClear ? 1 : 0;
        EXPECT_GT(clears[level], 0) << "the bot never cleared it";
        if (level == 0)
        {
            EXPECT_EQ(clears[level], Plays) << "a new player's first level";
            std::vector<int32_t> left;
            for (const ZKSimPlayResult& p : played.plays)
                left.push_back(played.moves - p.TurnsUsed);
            std::nth_element(left.begin(), left.begin() + static_cast<long>(left.size() / 2), left.end());
            EXPECT_GE(left[left.size() / 2], 8) << "the first level leaves moves to spare";
        }
    }
    // Clears per hundred plays, third by third.
    const size_t third = mapA.size() / 3;
    std::vector<int> rate;
    for (size_t t = 0; t < 3; ++t)
    {
        int sum = 0;
        for (size_t level = t * third; level < (t + 1) * third; ++level)
            sum += clears[level];
        rate.push_back(100 * sum / (static_cast<int>(third) * Plays));
    }
    EXPECT_GE(rate[0], 85) << "the first third is for new players";
    EXPECT_LE(rate[1], rate[0] - 10) << "the second third is no harder than the first";
    EXPECT_LE(rate[2], rate[1] - 10) << "the last third is no harder than the second";
    EXPECT_LT(clears.back(), Plays) << "the last level can be lost";
}
