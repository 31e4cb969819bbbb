// The window's boot and its still screens, booted as zk-game boots (the SDL
// back end off-screen with its unchanged frames skipped, the built atlases
// and sounds, the game's parts): the boot of a player past the first level
// until the lobby's home is up, and the CPU a frame of the still lobby, of a
// board at rest in a play and of a new player's first board under its first
// tip costs at 60 frames a second, and how much of the screen such a frame
// draws again.
#include "ZKGameBoot.h"
#include "ZKHeadlessBoot.h"
#include "ZKIngameContext.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameSceneFramework.h"
#include "ZKTutorialMainUI.h"
#include "ZKUIFieldContents_Home.h"

#include "engine-sdl/SdlPlatform.h"
#include "engine/FramePacer.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace
{
constexpr double kFrame = 1.0 / 60.0;
constexpr double kBootLimitSeconds = 60.0;

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const std::filesystem::path& SavedAccount()
{
    static const auto folder = std::filesystem::temp_directory_path() / "zk-bench-window-account";
    return folder;
}

// One run of the window's game over a data folder copied from `account`
// (none: a new player's).
struct WindowGame
{
    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::optional<ZKGameBoot> boot;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "zk-bench-window-run";
    double cpu = 0.0;
    double wall = 0.0;
    int frames = 0;

    // The platform and the boot to `done`, timed in wall and CPU seconds
    // (the data folder's copy left out); false when it never came.
    template <class Done>
    bool Boot(const std::filesystem::path* account, uint32_t startStage, Done done, std::string& error)
    {
        const double cpu0 = CpuSeconds(), wall0 = WallSeconds();
        world.MakeCurrent();
        engine::SdlPlatform::Options options;
        options.offscreen = true;
        options.skipUnchangedFrames = true;
        auto created = engine::SdlPlatform::Create(options);
        if (!created.ok())
        {
            error = created.error().ToString();
            return false;
        }
        platform = std::move(created).value();
        const double cpu1 = CpuSeconds(), wall1 = WallSeconds();
        ZKHeadlessBoot::Prepare(world, *platform, data);
        if (account)
            std::filesystem::copy(*account, data, std::filesystem::copy_options::recursive);
        const double cpu2 = CpuSeconds(), wall2 = WallSeconds();
        boot.emplace(world, *platform,
                     ZKGameBoot::Folders{ZK_ASSETS_DIR, ZK_BUILD_ASSETS_DIR, ZK_BUILD_ASSETS_DIR, {}},
                     startStage);
        // As the window: each frame steps by the time since the last and the
        // loop waits for the next sixtieth of a second (not after a load's
        // counted frames), so the boot's timed waits (fades, the loading
        // screen) last as long as there and the CPU figure holds no frames
        // the window would not run.
        double last = WallSeconds();
        engine::FramePacer pacer;
        for (frames = 0; WallSeconds() - wall2 < kBootLimitSeconds && !done(); ++frames)
        {
            const double now = WallSeconds();
            world.RunFrame(now - last);
            last = now;
            pacer.AfterFrame(ZKGameBoot::MayRunNextFrameAtOnce());
        }
        cpu = (cpu1 - cpu0) + (CpuSeconds() - cpu2);
        wall = (wall1 - wall0) + (WallSeconds() - wall2);
        if (!done())
        {
            const ZKSceneFrameworkManager* m = Manager();
            error = "the boot never got there (scene " +
                    std::string(m ? ZKSceneTypeName(m->CurrentSceneType()) : "none") + ")";
            return false;
        }
        return true;
    }
    // As zk-game quits.
    ~WindowGame()
    {
        if (boot)
        {
            world.SendApplicationQuit();
            ZKSingleton<ZKSceneFrameworkManager>::DestroyInstance();
            boot.reset();
        }
        ZKHeadlessBoot::Release();
        platform.reset();
        std::filesystem::remove_all(data);
    }

    static ZKSceneFrameworkManager* Manager() { return ZKSingleton<ZKSceneFrameworkManager>::Instance(); }
    static bool InLobby()
    {
        const ZKUIFieldContents_Home* home = ZKUIFieldContents_Home::Get();
        const engine::Object* start = home ? home->m_LevelStartButton.Get() : nullptr;
        return ZKHeadlessBoot::IsInField(Manager()) && start && start->IsActiveInHierarchy();
    }
    static ZKIngameSceneFramework* Play()
    {
        ZKSceneFrameworkManager* m = Manager();
        auto* scene =
            m && !m->IsLoading() ? dynamic_cast<ZKIngameSceneFramework*>(m->CurrentFramework()) : nullptr;
        return scene && scene->IsLoaded() ? scene : nullptr;
    }
    static bool AtInput()
    {
        ZKIngameSceneFramework* s = Play();
        ZKIngameContext* c = s ? s->GetContext() : nullptr;
        return c && c->GetGameMode() && c->GetGameMode()->CurrentKind() == ZKIngameProcessKind::InputIdle;
    }
    // The board waits for a swap under a tutorial step's layer.
    static bool AtInputUnderTip()
    {
        const engine::World* world = engine::World::Current();
        const ZKTutorialMainUI* tip = world ? world->FindObjectOfType<ZKTutorialMainUI>() : nullptr;
        return AtInput() && tip && tip->GetActive() && tip->GetRow() != nullptr;
    }
};

// A player past the first level, made once per process: a new player's boot
// goes into level 1, which is booked as cleared.
const std::filesystem::path* AccountPastTheFirstLevel(std::string& error)
{
    static std::string failed;
    static bool made = false;
    if (!made && failed.empty())
    {
        WindowGame game;
        if (game.Boot(
                nullptr, 0, [] { return WindowGame::Play() != nullptr; }, failed))
        {
            ZKHeadlessBoot::SaveFirstLevelCleared();
            std::filesystem::remove_all(SavedAccount());
            std::filesystem::copy(game.data, SavedAccount(), std::filesystem::copy_options::recursive);
            made = true;
        }
    }
    error = failed;
    return made ? &SavedAccount() : nullptr;
}

void BM_WindowBootToLobby(benchmark::State& state)
{
    auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    std::string error;
    const std::filesystem::path* account = AccountPastTheFirstLevel(error);
    double cpu = 0.0;
    int frames = 0;
    for (auto _ : state)
    {
        WindowGame game;
        if (!account || !game.Boot(account, 0, WindowGame::InLobby, error))
        {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(game.wall);
        cpu += game.cpu;
        frames = game.frames;
    }
    engine::Log::SetSink(quiet);
    if (!error.empty())
        return;
    state.counters["cpu_ms"] = 1000.0 * cpu / static_cast<double>(state.iterations());
    state.counters["frames"] = frames;
    state.SetLabel("goal: boot to the lobby under 1 s");
}
BENCHMARK(BM_WindowBootToLobby)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A still screen's frames: `frames` frames of 1/60 s after `settle`, with the
// CPU each took and the share of them drawn at all.
void MeasureStill(benchmark::State& state, WindowGame& game)
{
    constexpr int kSettle = 600; // ten seconds, as the window is left still
    for (int i = 0; i < kSettle; ++i)
        game.world.RunFrame(kFrame);
    double cpu = 0.0;
    double drawn = 0.0;
    double redrawn = 0.0;
    for (auto _ : state)
    {
        const double before = CpuSeconds();
        game.world.RunFrame(kFrame);
        cpu += CpuSeconds() - before;
        drawn += game.platform->GetDrawStats().unchanged ? 0.0 : 1.0;
        redrawn += game.platform->GetDrawStats().redrawn;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["cpu_us_per_frame"] = 1e6 * cpu / n;
    state.counters["core_share_at_60fps"] = 60.0 * cpu / n;
    state.counters["drawn_share"] = drawn / n;
    state.counters["screen_redrawn"] = redrawn / n;
    state.SetLabel("goal: a still screen under 15% of one core");
}

// The account past the first level booted to `until`, then left still.
void MeasureStillAfterBoot(benchmark::State& state, uint32_t stage, bool (*until)())
{
    auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    std::string error;
    const std::filesystem::path* account = AccountPastTheFirstLevel(error);
    WindowGame game;
    if (account && game.Boot(account, stage, until, error))
        MeasureStill(state, game);
    engine::Log::SetSink(quiet);
    if (!error.empty())
        state.SkipWithError(error.c_str());
}

void BM_StillLobbyFrame(benchmark::State& state)
{
    MeasureStillAfterBoot(state, 0, WindowGame::InLobby);
}
BENCHMARK(BM_StillLobbyFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The next level's board at rest, waiting for the player's swap.
void BM_StillBoardFrame(benchmark::State& state)
{
    MeasureStillAfterBoot(state, 2, WindowGame::AtInput);
}
BENCHMARK(BM_StillBoardFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// A new player's first board waiting for a swap under the first tip: the
// dim, the operator and her words over the board.
void BM_StillTutorialBoardFrame(benchmark::State& state)
{
    auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    std::string error;
    {
        WindowGame game;
        if (game.Boot(nullptr, 0, WindowGame::AtInputUnderTip, error))
            MeasureStill(state, game);
    }
    engine::Log::SetSink(quiet);
    if (!error.empty())
        state.SkipWithError(error.c_str());
}
BENCHMARK(BM_StillTutorialBoardFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
} // namespace
