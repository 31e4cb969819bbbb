#include "engine/DrawList.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

// Every allocation of this program is counted, so each benchmark shows what a
// frame of a warm screen still allocates.
#include "ZKCountingAllocator.h"

namespace
{
using namespace engine;
using namespace engine::ui;

// A glyph is half the pixel size wide, as a font of the game's look roughly is.
class BenchMetrics final : public TextMetrics
{
public:
    Vector2 Measure(std::string_view, std::string_view text, int pixelSize) override
    {
        // Width follows the byte count, not the glyphs: 10 bytes at pixel size 24 measure 120 by
        // 24.
        return {static_cast<float>(text.size()) * static_cast<float>(pixelSize) * 0.5f,
                static_cast<float>(pixelSize)};
    }
};

class BenchSprites final : public SpriteSource
{
public:
    bool FindSprite(std::string_view, std::string_view, SpriteFrame& out) override
    {
        // Every lookup succeeds with the same frame whatever names are asked for, so drawing never
        // takes a missing-sprite path.
        out = SpriteFrame{1, {0, 0, 0.5f, 0.5f}, 2, {64, 64}, {8, 8, 8, 8}};
        return true;
    }
    TextureId FindTexture(std::string_view) override { return 3; }
};

// A screen of 1,000 widgets: nine panels of a popup-like layout (frames,
// icons, captions, buttons) and one clipped scroll list of 100 rows.
struct Screen
{
    static constexpr int PanelCount = 10;
    static constexpr int PerPanel = 100;

    World world;
    Object* rootObject = nullptr;
    UIRoot* root = nullptr;
    Grid* grid = nullptr;
    BenchMetrics metrics;
    BenchSprites sprites;
    // Lives as long as the screen, so the draw benchmark can reuse its storage from one step to
    // the next. The other two benchmarks leave it empty.
    DrawList list;

    Screen()
    {
        world.MakeCurrent();
        rootObject = world.CreateObject("UI Root");
        root = rootObject->AddComponent<UIRoot>();
        world.CreateObject("Camera", rootObject)->AddComponent<UICamera>();
        for (int p = 0; p < PanelCount; ++p)
        {
            Object* po = world.CreateObject("Panel" + std::to_string(p), rootObject);
            auto* panel = po->AddComponent<Panel>();
            panel->SetDepth(p);
            Object* parent = po;
            // Only the last panel becomes the clipped list. Its widgets go under the Grid object
            // instead of the panel itself, so the grid has 100 children to sort and place.
            if (p == PanelCount - 1)
            {
                panel->SetClipping(Clipping::SoftClip);
                panel->SetClipSize({600, 800});
                po->AddComponent<ScrollView>()->SetMovement(ScrollView::Movement::Vertical);
                parent = world.CreateObject("Grid", po);
                grid = parent->AddComponent<Grid>();
                grid->SetSorting(ChildSorting::Alphabetic);
                grid->SetCellSize(600, 80);
                grid->SetMaxPerLine(1);
            }
            for (int i = 0; i < PerPanel; ++i)
                AddWidget(*parent, p, i);
        }
        // Without this frame the hit test and draw benchmarks would work on a screen never laid
        // out, since neither runs a frame itself.
        world.RunFrame(1.0 / 60); // starts and first layout
    }

    void AddWidget(Object& parent, int p, int i)
    {
        char name[16];
        // 37 and 100 share no factor, so the 100 names are all different while their order is
        // shuffled: i = 1, 2, 3 gives W037, W074, W011. The grid's alphabetic sort therefore has
        // real work to do.
        std::snprintf(name, sizeof name, "W%03d", (i * 37) % PerPanel); // out of name order
        Object* o = world.CreateObject(name, &parent);
        // Ten columns 64 apart and ten rows 110 apart: i = 57 is column 7, row 5, at (128, 0).
        o->GetTransform().SetLocalPosition(
            {static_cast<float>((i % 10) * 64 - 320), static_cast<float>((i / 10) * 110 - 550), 0});
        Widget* w = nullptr;
        // Each ten widgets hold six plain sprites, three labels and one button, so a panel has 60,
        // 30 and 10 of them.
        switch (i % 10)
        {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        {
            auto* s = o->AddComponent<Sprite>();
            s->SetAtlas("Common");
            s->SetSpriteName("Icon");
            s->SetType(i % 3 == 0 ? Sprite::Type::Sliced : Sprite::Type::Simple);
            w = s;
            break;
        }
        case 6:
        case 7:
        case 8:
        {
            auto* l = o->AddComponent<Label>();
            l->SetFont("Font_CommonUI");
            l->SetFontSize(24);
            // The number differs for every label on the screen (panel 2, widget 17 reads 217), so
            // no two labels share a text.
            l->SetText("[FFCC00]Reward[-] " + std::to_string(p * PerPanel + i));
            w = l;
            break;
        }
        default:
        {
            auto* s = o->AddComponent<Sprite>();
            s->SetSpriteName("Button");
            s->SetHitTarget(true);
            o->AddComponent<Button>();
            w = s;
            break;
        }
        }
        w->SetDimensions(60, 40);
        w->SetDepth(i);
    }
};

template <class Step> void Run(benchmark::State& state, Screen& s, Step step, int itemsPerStep)
{
    // The warm-up lets buffers and caches grow before the count is taken; otherwise first-use
    // allocations would be spread over the frames and hide whether a steady frame allocates.
    for (int warm = 0; warm < 10; ++warm)
        step();
    const size_t before = ZKCountingAllocator::Count();
    for (auto _ : state)
        step();
    state.counters["allocs/frame"] = static_cast<double>(ZKCountingAllocator::Count() - before) /
                                     static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * itemsPerStep);
    benchmark::DoNotOptimize(s.list.GetCommands().size());
}

// One frame of the screen (every widget's layout, the scroll view's step)
// with the list laid out again.
void BM_UiScreenLayout(benchmark::State& state)
{
    Screen s;
    Run(
        state, s,
        [&]
        {
            s.grid->Reposition();
            s.world.RunFrame(1.0 / 60);
        },
        Screen::PanelCount * Screen::PerPanel);
    state.SetLabel("frame of 1,000 widgets");
}
BENCHMARK(BM_UiScreenLayout)->Unit(benchmark::kMicrosecond);

// Sixteen pointer hit tests across the screen.
void BM_UiScreenHitTest(benchmark::State& state)
{
    Screen s;
    Run(
        state, s,
        [&]
        {
            // The points run down a diagonal from (0, 0) to (675, 1200), so the tests meet
            // different parts of the screen.
            for (int i = 0; i < 16; ++i)
                benchmark::DoNotOptimize(HitTest(*s.rootObject, *s.root,
                                                 {static_cast<float>(45 * i), static_cast<float>(80 * i)}));
        },
        16);
    state.SetLabel("hit tests");
}
BENCHMARK(BM_UiScreenHitTest)->Unit(benchmark::kMicrosecond);

// The draw pass onto a draw list that keeps its storage.
void BM_UiScreenDraw(benchmark::State& state)
{
    Screen s;
    Run(
        state, s,
        [&]
        {
            // Without the clear, each step would append to the commands of the last, and the list
            // would grow for as long as the benchmark runs.
            s.list.Clear();
            DrawUI(*s.rootObject, *s.root, {}, s.list, s.sprites, s.metrics);
        },
        Screen::PanelCount * Screen::PerPanel);
    state.SetLabel("draw of 1,000 widgets");
}
BENCHMARK(BM_UiScreenDraw)->Unit(benchmark::kMicrosecond);
} // namespace
