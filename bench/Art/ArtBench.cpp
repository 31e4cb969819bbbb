// The art's costs: drawing every atlas of the registry (what each build pays)
// and loading the drawn atlases with their grey copies (what every start-up pays).
#include "ZKAtlasBuilder.h"
#include "ZKAtlasLibrary.h"
#include "ZKSpriteRegistry.h"

#include "engine/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

namespace
{

void BM_DrawAllAtlases(benchmark::State& state)
{
    const ZKSpriteRegistry& registry = ZKSpriteRegistry::Get();
    for (auto _ : state)
    {
        auto atlases = ZKAtlasBuilder::BuildAll(registry);
        benchmark::DoNotOptimize(atlases.data());
    }
    state.counters["sprites"] = static_cast<double>(registry.GetEntries().size());
    state.counters["atlases"] = static_cast<double>(registry.GetAtlasPaths().size());
}
BENCHMARK(BM_DrawAllAtlases)->Unit(benchmark::kMillisecond);

void BM_LoadAtlasesAtStartUp(benchmark::State& state)
{
    for (auto _ : state)
    {
        engine::HeadlessPlatform platform;
        ZKAtlasLibrary library(platform);
        if (!library.LoadFolder(ZK_BUILD_ASSETS_DIR).ok())
        {
            state.SkipWithError("the build's atlases did not load");
            return;
        }
        benchmark::DoNotOptimize(library.GetSpriteCount());
    }
}
BENCHMARK(BM_LoadAtlasesAtStartUp)->Unit(benchmark::kMillisecond);

} // namespace
