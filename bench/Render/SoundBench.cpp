// The sound's costs: a frame in which 25 effect voices start through the
// in-game sound system (on the null device, so our layer's own cost), and the
// memory the decoded music takes.
#include "ZKAudioClipLoader.h"
#include "ZKContentTypes.h"
#include "ZKFoundationStartup.h"
#include "ZKGameDataTypes.h"
#include "ZKIngameSoundSystem.h"
#include "ZKResourceCache.h"
#include "ZKSoundData.h"
#include "ZKSoundManager.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTagDataManager.h"
#include "ZKTagFileSource.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace
{
// Table types are registered before the manager reads the text, so the loader already knows them
// when it meets their rows. A failed load comes back as null, which both benchmarks turn into a
// skip. On success the caller owns the manager, and both benchmarks hold it in a local until they
// return.
std::unique_ptr<ZKTagDataManager> LoadTables()
{
    ZKRegisterGameDataTables();
    ZKRegisterContentTables();
    auto tables = std::make_unique<ZKTagDataManager>(std::make_unique<ZKTagDiskSource>());
    const auto root = std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources/Tag/TagRoot.txt";
    if (!tables->LoadText(root.string(), ZKLanguage::ENG, false, 0).ok())
        return nullptr;
    return tables;
}

// Every effect clip of the table in the cache; the ids of the first 25.
std::vector<uint32_t> CacheEffects()
{
    ZKAudioClipLoader loader(ZK_BUILD_ASSETS_DIR);
    std::vector<uint32_t> ids;
    for (const auto& [uid, row] : ZKTagCategoryInstance<ZKSoundCategory>::Get()->Datas)
        if (row->SoundType == ZKSoundType::Effect)
            if (auto clip = loader.Load(row->SoundClip, typeid(engine::AudioClip)))
            {
                // The clip goes in under the row's own SoundClip string and the AudioClip type,
                // the same pair the loader was asked for. Loading here keeps the decoding out of
                // the timed loop.
                ZKResourceCache::Add(row->SoundClip, clip, typeid(engine::AudioClip));
                // Clips past the twenty-fifth are still cached, only their ids are dropped. A
                // table with fewer loadable effects gives a shorter list, so the voices counter
                // reports the real size instead of assuming 25.
                if (ids.size() < 25)
                    ids.push_back(uid);
            }
    return ids;
}

void BM_FrameWith25EffectVoicesStarting(benchmark::State& state)
{
    auto tables = LoadTables();
    if (!tables)
    {
        state.SkipWithError("the shipped tables did not load");
        return;
    }
    engine::World world;
    world.MakeCurrent();
    ZKFoundationStartup::Connect();
    const std::vector<uint32_t> ids = CacheEffects();
    world.CreateObject(ZKSoundManager::ObjectName)->AddComponent<ZKSoundManager>();
    for (auto _ : state)
    {
        // Building the host, initializing the system and running one frame stay off the clock.
        // What is timed is the PlaySound calls and the single frame after them.
        state.PauseTiming();
        engine::Object* host = world.CreateObject(ZKIngameSoundSystem::ObjectName);
        auto* system = host->AddComponent<ZKIngameSoundSystem>();
        system->Initialize();
        world.RunFrame(1.0 / 60.0);
        state.ResumeTiming();
        for (uint32_t id : ids)
            system->PlaySound(id, 0.0f);
        world.RunFrame(1.0 / 60.0);
        state.PauseTiming();
        // Each iteration tears its system down and starts the next on a new host, so voices
        // started in one pass do not add to the cost of the following one.
        system->Release();
        world.DestroyImmediate(host);
        world.RunFrame(1.0 / 60.0);
        state.ResumeTiming();
    }
    state.counters["voices"] = static_cast<double>(ids.size());
    // The cache and the startup connection are reached through static calls, not through locals
    // that clean up after themselves, so they are undone by hand. The early return above comes
    // before either is filled and needs no such step.
    ZKResourceCache::Clear();
    ZKFoundationStartup::Disconnect();
}
BENCHMARK(BM_FrameWith25EffectVoicesStarting)->Unit(benchmark::kMicrosecond);

void BM_DecodedMusicMemory(benchmark::State& state)
{
    auto tables = LoadTables();
    if (!tables)
    {
        state.SkipWithError("the shipped tables did not load");
        return;
    }
    ZKAudioClipLoader loader(ZK_BUILD_ASSETS_DIR);
    double bytes = 0, seconds = 0, tracks = 0;
    for (auto _ : state)
    {
        // The totals restart in each iteration, so the counters describe one pass over the music
        // and not the sum of the three.
        bytes = seconds = tracks = 0;
        for (const auto& [uid, row] : ZKTagCategoryInstance<ZKSoundCategory>::Get()->Datas)
            if (row->SoundType == ZKSoundType::BGM)
                if (auto clip = std::static_pointer_cast<engine::AudioClip>(
                        loader.Load(row->SoundClip, typeid(engine::AudioClip))))
                {
                    bytes += static_cast<double>(clip->GetMemoryBytes());
                    seconds += clip->GetLength();
                    ++tracks;
                }
    }
    state.counters["music_tracks"] = tracks;
    state.counters["music_seconds"] = seconds;
    state.counters["music_decoded_bytes"] =
        benchmark::Counter(bytes, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK(BM_DecodedMusicMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
