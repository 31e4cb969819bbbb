// The whole game's frame while a stage is busy: booted as zk-game boots
// (HUD, effects, view ports, SDL's software renderer off-screen), stage 101
// played by its bot so the board cascades, and 300 effects kept on screen
// (and none, to tell their share).
// The figure is one world frame, drawing included: under 8 ms of CPU with
// 300 effects, and no frame over the 16.7 ms a frame may take at 60 fps.
// The play is kept going (moves and mission targets topped up), so every
// run and repetition measures the cascading board, not the stage's end.
#include "ZKAppContext.h"
#include "ZKAppView.h"
#include "ZKBlockAI.h"
#include "ZKGameParts.h"
#include "ZKGameScreen.h"
#include "ZKIngameContext.h"
#include "ZKIngameEffectScene.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameSceneFramework.h"
#include "ZKMain.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"

#include "engine-sdl/SdlPlatform.h"
#include "engine/Log.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>

namespace
{
constexpr double kFrame = 1.0 / 60.0;
constexpr double kGoalMs = 1000.0 / 60.0;

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Game
{
    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::PlatformLoop> loop;
    std::unique_ptr<ZKAppView> view;
    std::unique_ptr<ZKGameScreen> screen;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "zk-bench-busy-board";
    uint32_t seed = 1;

    bool Start(std::string& error)
    {
        world.MakeCurrent();
        world.GetResources().SetRoot(ZK_ASSETS_DIR);
        std::filesystem::remove_all(data);
        world.GetDataFolder().SetOverride(data);
        engine::SdlPlatform::Options options;
        options.offscreen = true;
        auto created = engine::SdlPlatform::Create(options);
        if (!created.ok())
        {
            error = created.error().ToString();
            return false;
        }
        platform = std::move(created).value();
        ZKAppContext& context = ZKAppContext::Get();
        context.AssetsRoot = ZK_ASSETS_DIR;
        context.SoundFolder = ZK_BUILD_ASSETS_DIR;
        context.AtlasFolder = ZK_BUILD_ASSETS_DIR;
        context.StartStage = 101;
        context.OpenEveryStage = true;
        context.Platform = platform.get();
        loop = std::make_unique<engine::PlatformLoop>(world, *platform);
        view = std::make_unique<ZKAppView>(world, *loop);
        screen = std::make_unique<ZKGameScreen>(world, *loop);
        ZKGameParts::Register();
        world.CreateObject("Main")->AddComponent<ZKMain>();
        for (int i = 0; i < 3000 && !AtInput(); ++i)
            world.RunFrame(kFrame);
        if (!AtInput())
        {
            error = "stage 101 never opened for input";
            return false;
        }
        // Its own bot swaps, so the board falls and cascades all along.
        ZKIngameSceneFramework* s = Scene();
        if (ZKBlockAI* bot = s->GetContext()->GetBlockAI(s->GetStartInfo().MyActorId))
            bot->IsOn = true;
        return true;
    }
    ~Game()
    {
        screen.reset();
        view.reset();
        world.SendApplicationQuit();
        ZKSingleton<ZKSceneFrameworkManager>::DestroyInstance();
        loop.reset();
        std::filesystem::remove_all(data);
    }
    ZKIngameSceneFramework* Scene() const
    {
        ZKSceneFrameworkManager* m = ZKSingleton<ZKSceneFrameworkManager>::Instance();
        return m && !m->IsLoading() ? dynamic_cast<ZKIngameSceneFramework*>(m->CurrentFramework()) : nullptr;
    }
    bool AtInput() const
    {
        ZKIngameSceneFramework* s = Scene();
        ZKIngameContext* c = s ? s->GetContext() : nullptr;
        return c && c->GetGameMode() && c->GetGameMode()->CurrentKind() == ZKIngameProcessKind::InputIdle;
    }
    // Moves and mission targets never run out, so the bot plays on and the
    // stage never reaches its end or result states.
    void KeepPlaying()
    {
        ZKIngameSceneFramework* s = Scene();
        if (!s || !s->GetContext())
            return;
        ZKIngameInfoData& info = s->GetContext()->GetInfo();
        if (info.RemainMoveTurn <= 3)
            info.RemainMoveTurn += 10;
        for (ZKMissionTarget& m : info.MissionTargets)
            if (m.GetRemain() <= 3)
                m.TargetCount += 20;
    }
    // Before the stage's end: a turn being played or waited for.
    bool InPlay() const
    {
        ZKIngameSceneFramework* s = Scene();
        ZKIngameContext* c = s ? s->GetContext() : nullptr;
        const ZKIngameProcessKind k =
            c && c->GetGameMode() ? c->GetGameMode()->CurrentKind() : ZKIngameProcessKind::None;
        return k != ZKIngameProcessKind::None &&
               static_cast<int32_t>(k) < static_cast<int32_t>(ZKIngameProcessKind::EndGame);
    }
    ZKIngameEffectManager* Effects() const
    {
        ZKIngameSceneFramework* s = Scene();
        auto* scene = s ? dynamic_cast<ZKIngameEffectScene*>(s->GetEffectManager()) : nullptr;
        return scene ? &scene->GetManager() : nullptr;
    }
    // Bursts, stripes and flights across the board, topped up to the count.
    void TopUpEffects(size_t count)
    {
        ZKIngameEffectManager* e = Effects();
        if (!e)
            return;
        while (e->GetPool().GetActiveCount() < count)
        {
            seed = seed * 1103515245u + 12345u;
            const engine::Vector3 at{static_cast<float>(seed % 9) * 0.1f - 0.4f,
                                     static_cast<float>((seed >> 8) % 9) * 0.1f - 0.4f, 0.0f};
            switch ((seed >> 16) % 3)
            {
            case 0:
                e->PlayBlockDestroyed(ZKBlockColor::Red, at, 1.0f);
                break;
            case 1:
                e->PlayBlockStripe(ZKBlockColor::Sky, at, (seed & 1) != 0);
                break;
            default:
                e->PlayGeneralMoveToMission(ZKBlockColor::Green, at, {0.3f, 0.9f, 0.0f});
                break;
            }
            if (e->GetPool().IsDraining() || !e->HasEffectTable())
                return;
        }
    }
};

// One game for both runs: the app frame boots once per process. It is torn
// down by main, not at exit: by then the services it quits into (the local
// data store, held statically; the block records' pools, held per thread) may
// be gone, and its quit would save into freed memory.
std::unique_ptr<Game> sharedGame;

Game* SharedGame(std::string& error)
{
    static std::string failed;
    if (!sharedGame && failed.empty())
    {
        sharedGame = std::make_unique<Game>();
        if (!sharedGame->Start(failed))
            sharedGame.reset();
    }
    error = failed;
    return sharedGame.get();
}

void BM_BusyBoardFrame(benchmark::State& state)
{
    auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    std::string error;
    Game* game = SharedGame(error);
    if (!game || !game->Scene())
    {
        engine::Log::SetSink(quiet);
        state.SkipWithError(game ? "the stage was left" : error.c_str());
        return;
    }
    const auto count = static_cast<size_t>(state.range(0));
    if (ZKIngameEffectManager* e = game->Effects(); e && count == 0)
        e->GetPool().DeactivateAll();
    double worst = 0.0, worstCpu = 0.0;
    double effects = 0.0, inPlay = 0.0;
    double busy = 0.0;
    // What the frames drew, to tell where the renderer's time goes.
    double quads = 0.0, scaled = 0.0, blended = 0.0, triangles = 0.0, texts = 0.0, pixels = 0.0, made = 0.0;
    for (auto _ : state)
    {
        game->TopUpEffects(count);
        if (ZKIngameEffectManager* e = game->Effects())
            effects += static_cast<double>(e->GetPool().GetActiveCount());
        game->KeepPlaying();
        busy += game->AtInput() ? 0.0 : 1.0;
        inPlay += game->InPlay() ? 1.0 : 0.0;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMs();
        game->world.RunFrame(kFrame);
        worstCpu = std::max(worstCpu, ThreadCpuMs() - cpuStart);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        const engine::SdlPlatform::DrawStats d = game->platform->GetDrawStats();
        quads += static_cast<double>(d.quads);
        scaled += static_cast<double>(d.scaled);
        blended += static_cast<double>(d.blended);
        triangles += static_cast<double>(d.triangles);
        texts += static_cast<double>(d.texts);
        pixels += d.pixels;
        made += static_cast<double>(d.copiesMade);
    }
    engine::Log::SetSink(quiet);
    const auto n = static_cast<double>(state.iterations());
    state.counters["effects"] = n > 0 ? effects / n : 0.0;
    // The share of frames the board was falling, matching or flying.
    state.counters["busy"] = n > 0 ? busy / n : 0.0;
    // The share of frames the stage was still in play (1 unless it ended).
    state.counters["in_play"] = n > 0 ? inPlay / n : 0.0;
    // The worst frame in CPU time (the goal's measure) and in wall time.
    state.counters["worst_cpu_ms"] = worstCpu;
    state.counters["worst_ms"] = worst;
    const auto perFrame = [n](double v) { return n > 0 ? v / n : 0.0; };
    state.counters["quads"] = perFrame(quads);
    state.counters["scaled"] = perFrame(scaled);
    state.counters["blended"] = perFrame(blended);
    state.counters["triangles"] = perFrame(triangles);
    state.counters["texts"] = perFrame(texts);
    // Pixels covered a frame, in screens of 720 x 1280.
    state.counters["screens"] = perFrame(pixels) / (720.0 * 1280.0);
    state.counters["copies_made"] = perFrame(made);
    state.counters["goal_ms"] = kGoalMs;
    state.SetLabel(
        count >= 300 ? "stage 101 cascading with 300 effects, SDL's software renderer; goal < 8 ms of CPU a "
                       "frame, worst frame < 16.7 ms"
                     : "stage 101 cascading with no effects, SDL's software renderer; worst frame goal "
                       "< 16.7 ms");
}
// Without effects too, to tell their share of the frame.
BENCHMARK(BM_BusyBoardFrame)->Arg(300)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(600);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    sharedGame.reset();
    benchmark::Shutdown();
    return 0;
}
