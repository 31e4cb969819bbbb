// The effects' cost per frame with 300 on screen (bursts, stripes, flights
// to their icons, callbacks), reported as frame CPU time (goal: under 2 ms),
// and the pool's instances after 10,000 play and finish cycles once warm
// (goal: no new instance).
#include "ZKBlockPropertyData.h"
#include "ZKIngameEffectManager.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr float Dt = 1.0f / 60.0f;
constexpr int Active = 300;

struct Screen
{
    ZKEffectParent poolParent{"Pool", {}};
    ZKEffectParent low{"Low", {}};
    ZKEffectPool pool;
    ZKBlockPropertyData block;
    ZKIngameEffectManager manager{pool};
    int next = 0;
    int callbacks = 0;

    Screen()
    {
        pool.Initialize(&poolParent);
        manager.Initialize(nullptr, {&low, &low, &low, &low}, nullptr);
        manager.SetProperties(nullptr, &block);
    }

    // One play of a rotating mix of the board's effects.
    void PlayOne()
    {
        const int i = next++;
        const engine::Vector3 at{static_cast<float>(i % 9) * 0.5f, static_cast<float>(i % 11) * -0.5f, 0.0f};
        switch (i % 6)
        {
        case 0:
            manager.PlayBlockDestroyed(ZKBlockColor::Red, at, 1.0f);
            break;
        case 1:
            manager.PlayBlockStripe(ZKBlockColor::Sky, at, (i & 1) != 0);
            break;
        case 2:
            manager.PlayGeneralMoveToMission(ZKBlockColor::Green, at, {1.0f, 4.0f, 0.0f});
            break;
        case 3:
            manager.PlayBlockSwapMove(at, at + engine::Vector3{0.5f, 0.0f, 0.0f}, 0.2f);
            break;
        case 4:
            manager.PlayMakeCellGrass({}, at, [this] { ++callbacks; });
            break;
        default:
            manager.PlayJellyDecreaseHP(at);
            break;
        }
    }

    // Keeps Active effects on screen: tops up what ended since last frame.
    void Frame()
    {
        while (pool.GetActiveCount() < static_cast<size_t>(Active))
            PlayOne();
        pool.Update(Dt);
    }
};

void BM_Frame300Active(benchmark::State& state)
{
    Screen s;
    for (int warm = 0; warm < 600; ++warm)
        s.Frame();
    // The reported time is one frame: top up to 300, step them all.
    for (auto _ : state)
        s.Frame();
    state.counters["active"] = static_cast<double>(Active);
    state.counters["instances"] = static_cast<double>(s.pool.GetInstanceCount());
    state.counters["particles"] = static_cast<double>(s.pool.GetParticles().GetCount());
}
BENCHMARK(BM_Frame300Active)->Unit(benchmark::kMicrosecond);

void BM_PlayFinishCycles(benchmark::State& state)
{
    Screen s;
    // Warm: every kind of the mix made as many times as ever on screen at once.
    for (int i = 0; i < 60; ++i)
        s.PlayOne();
    while (s.pool.GetActiveCount() > 0)
        s.pool.Update(Dt);
    const size_t warm = s.pool.GetInstanceCount();
    size_t grown = 0;
    for (auto _ : state)
    {
        for (int cycle = 0; cycle < 10000; ++cycle)
        {
            s.PlayOne();
            ZKUIEffect* effect = s.pool.GetActiveList().empty() ? nullptr : s.pool.GetActiveList().back();
            if (effect)
                effect->SetActive(false);
        }
        grown = s.pool.GetInstanceCount() - warm;
    }
    state.counters["instances"] = static_cast<double>(s.pool.GetInstanceCount());
    state.counters["new_after_warm"] = static_cast<double>(grown);
}
BENCHMARK(BM_PlayFinishCycles)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
