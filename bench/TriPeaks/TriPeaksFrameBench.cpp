// One frame of a TriPeaks play on its table: the play's tick (machine,
// render steps, flights, combo and gold effects) and the table's views
// following it, then the draw pass of the whole table. A greedy player taps
// as soon as the play rests, so flights, flips and combos keep playing; a
// finished play is dealt again outside the timing.

#include "ZKManualEngineClock.h"
#include "ZKSampleTableReader.h"
#include "ZKTimeUtil.h"
#include "ZKTriPeaksData.h"
#include "ZKTriPeaksHeadlessOutside.h"
#include "ZKTriPeaksIngameSystem.h"
#include "ZKTriPeaksSimplePlayer.h"
#include "ZKUITPSIngameMain.h"
#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Widget.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// Stands in for font measuring: a byte is half the pixel size wide, so ten bytes at size 20
// measure 100 by 20. No font has to be loaded.
class FrameMetrics final : public engine::ui::TextMetrics
{
public:
    engine::Vector2 Measure(std::string_view, std::string_view text, int pixelSize) override
    {
        return {static_cast<float>(text.size()) * static_cast<float>(pixelSize) * 0.5f,
                static_cast<float>(pixelSize)};
    }
};

// Answers any name with the same frame, so no lookup fails for want of an atlas and the draw pass
// gets a sprite for each request.
class FrameSprites final : public engine::ui::SpriteSource
{
public:
    bool FindSprite(std::string_view, std::string_view, engine::ui::SpriteFrame& out) override
    {
        out = engine::ui::SpriteFrame{1, {0, 0, 0.5f, 0.5f}, 2, {100, 140}, {}};
        return true;
    }
    engine::TextureId FindTexture(std::string_view) override { return 3; }
};

// A whole play with its view, clock and world, without a window. The callbacks and the layout
// pointer refer to members of this object, so it must stay where it was built.
struct Table
{
    engine::World world;
    ZKManualEngineClock clock;
    std::unique_ptr<ZKTriPeaksStageCategory> stages;
    engine::Object* rootObject = nullptr;
    engine::ui::UIRoot* uiRoot = nullptr;
    ZKUITPSIngameMain main;
    ZKTriPeaksHeadlessOutside outside;
    ZKTriPeaksIngameSystem system;
    ZKTriPeaksStageStartInfo start;
    int32_t taps = 0;

    Table()
    {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        // World and clock are put in place before the view and the system are made, so that these
        // are built and run against them.
        world.MakeCurrent();
        ZKTimeUtil::SetEngineClock(&clock);
        stages = ZKReadSampleTable<ZKTriPeaksStageCategory>("TagRoot_TriPeaksStageCategory.txt");
        rootObject = world.CreateObject("UI Root");
        uiRoot = rootObject->AddComponent<engine::ui::UIRoot>();
        rootObject->AddComponent<engine::ui::Panel>();
        main.Create(rootObject);
        // Taps on the view go to the system's sender. The benchmark's own player skips the view
        // and calls the same sender directly in Frame.
        main.Initialize({}, {[this](int32_t cell) { system.GetSender().SelectBoardCard(cell); },
                             [this] { system.GetSender().SelectSlotCard(); }, nullptr});
        ZKTriPeaksTables tables;
        tables.stages = stages.get();
        main.SetLayout(&system.GetLayout());
        system.Initialize(&main, &outside, tables);
        start.level = 3;
        start.stageUID = 201;
        start.testPlay = true;
        Deal();
    }
    ~Table()
    {
        // Released in the destructor's body, while the view, the outside and the world it was
        // given still exist.
        system.Release();
        // The clock is a member, so the global pointer to it has to go before the member does.
        ZKTimeUtil::SetEngineClock(nullptr);
    }
    void Deal()
    {
        // Cleared before the new deal, or Ended would still report the finished play and the loop
        // would deal again on each frame.
        outside.ended = false;
        if (!system.SetupStage(start))
            std::abort();
        system.StartGame();
    }
    // Besides the outside's word, a cleared or stuck board counts as an end, so the benchmark does
    // not spend frames on a table with nothing left to tap.
    bool Ended() { return outside.ended || system.GetBoard().IsCleared() || system.GetBoard().IsNoMoveLeft(); }
    // One step of 1/60 s in a fixed order: time moves first, the play ticks on it, the views
    // follow the play, the player may tap, and the table is drawn last.
    void Frame(engine::DrawList& list, engine::ui::SpriteSource& sprites, engine::ui::TextMetrics& metrics)
    {
        constexpr float dt = 1.0f / 60.0f;
        clock.Step(dt);
        system.Update();
        main.Update(dt);
        // A tap as soon as the machine takes one: board taps go through mid-flight.
        if (system.IsIdle() && !system.GetInfo().IsBusy())
            if (const auto choice = ZKTriPeaksSimplePlayer::Greedy(system.GetBoard(), system.GetInfo()))
            {
                ++taps;
                if (choice->kind == ZKTriPeaksChoice::Kind::Board)
                    system.GetSender().SelectBoardCard(choice->cardIndex);
                else if (choice->kind == ZKTriPeaksChoice::Kind::Slot)
                    system.GetSender().SelectSlotCard();
            }
        // The list is reused from frame to frame; without the clear, the commands of earlier
        // frames would pile up and drawing would seem to grow slower.
        list.Clear();
        engine::ui::DrawUI(*rootObject, *uiRoot, {}, list, sprites, metrics);
    }
};

void BM_TriPeaksFrameWithEffects(benchmark::State& state)
{
    Table table;
    FrameSprites sprites;
    FrameMetrics metrics;
    engine::DrawList list;
    int64_t flying = 0;
    for (auto _ : state)
    {
        table.Frame(list, sprites, metrics);
        // Summed over the frames and averaged at the end: 300 cards counted over 100 frames give 3
        // in the air per frame.
        flying += table.main.GetFlyingCount();
        benchmark::DoNotOptimize(list);
        if (table.Ended())
        {
            // Dealing is far from a normal frame's work, so the timer is stopped around it.
            state.PauseTiming();
            table.Deal();
            state.ResumeTiming();
        }
    }
    state.counters["taps"] = static_cast<double>(table.taps);
    // The floor of 1 keeps the division defined when no round ran.
    state.counters["cards in the air per frame"] =
        static_cast<double>(flying) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.SetLabel("one frame of a played table: tick, views, effects and draw (budget 8 ms)");
}
BENCHMARK(BM_TriPeaksFrameWithEffects)->Unit(benchmark::kMicrosecond);
} // namespace
