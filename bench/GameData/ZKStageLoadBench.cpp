#include "ZKPathUtil.h"
#include "ZKStageCategory.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
constexpr uint32_t FixtureStage = 101; // a 6x8 stage touching every layer list

// The packaged stage fixtures stand in for the game's resources.
void UseFixtures()
{
    ZKPathUtil::SetApplicationDataPath(std::string(ZK_FIXTURE_DIR) + "/gamedata");
    ZKStageCategory::Environment env = ZKStageCategory::MakeDefaultEnvironment();
    env.LoadType = ZKTagLoadType::Release;
    ZKStageCategory::SetEnvironment(std::move(env));
}
} // namespace

// First request of a stage: find, read and decode its file.
static void BM_StageFileRead(benchmark::State& state)
{
    UseFixtures();
    for (auto _ : state)
    {
        ZKStageCategory table;
        const ZKStageData* stage = table.GetStageByUID(FixtureStage);
        if (!stage)
        {
            state.SkipWithError("the fixture stage did not load");
            break;
        }
        benchmark::DoNotOptimize(stage->Version);
    }
}
BENCHMARK(BM_StageFileRead);

// Every later request of the same stage.
static void BM_StageCacheHit(benchmark::State& state)
{
    UseFixtures();
    ZKStageCategory table;
    if (!table.GetStageByUID(FixtureStage))
    {
        state.SkipWithError("the fixture stage did not load");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(table.GetStageByUID(FixtureStage));
}
BENCHMARK(BM_StageCacheHit);
