// The app frame's costs: a whole boot from the entry into the field scene,
// and one frame of many textured quads drawn by the SDL back end off-screen.
#include "ZKAppView.h"
#include "ZKHeadlessBoot.h"

#include "engine-sdl/SdlPlatform.h"
#include "engine/HeadlessPlatform.h"
#include "engine/Log.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

// One boot, headless, from the entry to the field with its load over; the
// figure is the wall time of the boot and the frames it took.
void BM_BootToField(benchmark::State& state)
{
    const auto data = std::filesystem::temp_directory_path() / "zk-bench-boot";
    auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    int frames = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            engine::World world;
            engine::HeadlessPlatform platform;
            engine::PlatformLoop loop{world, platform};
            ZKHeadlessBoot::Prepare(world, platform, data);
            auto view = std::make_unique<ZKAppView>(world, loop);
            state.ResumeTiming();

            ZKSceneFrameworkManager* m = ZKHeadlessBoot::Start(world);
            frames = 0;
            while (frames < 6000 && !ZKHeadlessBoot::IsInField(m))
            {
                world.RunFrame(kFrame);
                ++frames;
            }

            state.PauseTiming();
            if (frames >= 6000)
                state.SkipWithError("the boot never reached the field");
            view.reset();
            ZKHeadlessBoot::Release();
        }
        state.ResumeTiming();
    }
    engine::Log::SetSink(quiet);
    std::filesystem::remove_all(data);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToField)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of 2,000 textured, tinted quads drawn by SDL's software renderer
// off-screen, as zk-game --screenshot draws.
void BM_FrameOf2000TexturedQuads(benchmark::State& state)
{
    engine::SdlPlatform::Options options;
    options.offscreen = true;
    auto created = engine::SdlPlatform::Create(options);
    if (!created.ok())
    {
        state.SkipWithError(created.error().ToString().c_str());
        return;
    }
    engine::SdlPlatform& platform = **created;
    engine::Texture2D picture(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.SetPixel(x, y, {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 128, 255});
    const engine::TextureId texture = platform.CreateTexture(picture);
    constexpr int kQuads = 2000;
    engine::DrawList list;
    for (int i = 0; i < kQuads; ++i)
    {
        const float x = static_cast<float>((i * 37) % 656);
        const float y = static_cast<float>((i * 91) % 1216);
        list.Quad({x, y, 64, 64}, {255, static_cast<uint8_t>(i % 256), 255, 200}, texture);
    }
    for (auto _ : state)
        platform.Render(list);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kQuads);
    state.counters["quads"] = kQuads;
}
BENCHMARK(BM_FrameOf2000TexturedQuads)->Unit(benchmark::kMillisecond);
} // namespace
