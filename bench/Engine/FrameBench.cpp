#include "engine/World.h"

#include <benchmark/benchmark.h>

namespace
{
class Spinner final : public engine::Component
{
public:
    float angle = 0;

protected:
    void Update() override { angle += GetWorld().GetClock().GetDeltaTime(); }
};

engine::Routine WaitLong()
{
    for (;;)
        co_await engine::Seconds(1e9);
}

engine::Routine EveryFrame(int* ticks)
{
    for (;;)
    {
        co_await engine::NextFrame{};
        ++*ticks;
    }
}

// One frame of a world with 10,000 objects whose component updates and
// 10,000 routines that wait: on a long timer (arg 0) or for every next frame (arg 1).
void BM_FrameWithObjectsAndRoutines(benchmark::State& state)
{
    constexpr int kCount = 10000;
    engine::World world;
    int ticks = 0;
    for (int i = 0; i < kCount; ++i)
    {
        auto* s = world.CreateObject("spinner")->AddComponent<Spinner>();
        if (state.range(0) == 0)
            s->StartRoutine(WaitLong());
        else
            s->StartRoutine(EveryFrame(&ticks));
    }
    world.RunFrame(1.0 / 60); // starts
    for (auto _ : state)
        world.RunFrame(1.0 / 60);
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCount);
    state.SetLabel(state.range(0) == 0 ? "routines waiting on seconds" : "routines resumed every frame");
}
BENCHMARK(BM_FrameWithObjectsAndRoutines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace
