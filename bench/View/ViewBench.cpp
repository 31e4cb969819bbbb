// The board views' cost: building a 9x9 and a tall 9x14 board on warm pools
// (what entering a stage after the first costs), and one frame of a full
// 9x9 board with a block view on every cell: the world's frame and the draw
// pass of every view.

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKUIBlock.h"
#include "ZKUIBoard.h"

#include "engine/DrawList.h"
#include "engine/World.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
// Sizes text by arithmetic alone, half the pixel size per byte, so the result does not depend on
// installed fonts.
class BenchMetrics final : public engine::ui::TextMetrics
{
public:
    engine::Vector2 Measure(std::string_view, std::string_view text, int pixelSize) override
    {
        return {static_cast<float>(text.size()) * static_cast<float>(pixelSize) * 0.5f,
                static_cast<float>(pixelSize)};
    }
};

// Finds any sprite and any texture, with one fixed answer for each, so views draw as if their art
// were loaded.
class BenchSprites final : public engine::ui::SpriteSource
{
public:
    bool FindSprite(std::string_view, std::string_view, engine::ui::SpriteFrame& out) override
    {
        out = engine::ui::SpriteFrame{1, {0, 0, 0.5f, 0.5f}, 2, {78, 78}, {}};
        return true;
    }
    engine::TextureId FindTexture(std::string_view) override { return 3; }
};

// A board of the six colours, usable everywhere.
void MakeBoard(ZKBoardModel& model, int height)
{
    ZKBoardSettings settings;
    settings.Width = 9;
    settings.Height = height;
    // All rows are visible, so the tall board has its full 14 rows in view and not a 9-row window
    // on them.
    settings.VisibleRows = height;
    // Setup runs after a successful Init only; a board that fails either would make the figures
    // worthless.
    if (!model.Init() || !model.Setup(settings).ok())
        std::abort();
    for (ZKBoardCell* c : model.GetCells())
        c->Usable = ZKCellUsable::Usable;
    // The colour steps by one along rows and columns: (0, 0) gives Red, (5, 3) gives 8 % 6 = 2
    // steps past it. Neighbours therefore differ, and no run of one colour forms. The cast relies
    // on the six colours following each other in the enum.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 9; ++x)
            model.GetBlock(x, y)->Setup(
                static_cast<ZKBlockColor>(static_cast<int>(ZKBlockColor::Red) + (x + y) % 6),
                ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None, 0, 0, 0, 0, 0, 0);
}

// World, model, board view and block pool, built in the order they depend on each other. The
// constructor ends with the board view already built once, which is what makes the later builds
// warm.
struct Board
{
    engine::World world;
    engine::Object* rootObject = nullptr;
    engine::ui::UIRoot* uiRoot = nullptr;
    ZKBoardModel model;
    ZKBoardCoordinateMapper mapper;
    ZKUIBoard* board = nullptr;
    ZKBlockViewPool pool;

    explicit Board(int height)
    {
        world.MakeCurrent();
        rootObject = world.CreateObject("UI Root");
        uiRoot = rootObject->AddComponent<engine::ui::UIRoot>();
        rootObject->AddComponent<engine::ui::Panel>();
        board = ZKUIBoard::Create(world, rootObject);
        MakeBoard(model, height);
        // A few floors, so the pieces are built too.
        for (int y = 0; y < height; y += 4)
        {
            // Every fourth row gets these, so rows 0, 4 and 8 on the 9-high board and also row 12
            // on the tall one. They are set before SetBoardInfo, so that the build finds them in
            // the model.
            model.GetCell(1, y)->Floor = ZKCellFloor::Jam;
            model.GetCell(4, y)->Floor = ZKCellFloor::Ice;
            model.GetCell(7, y)->Walls = ZKCellWall::Both;
        }
        board->Initialize(&mapper, &model, false);
        board->SetBoardInfo();
        pool.Initialize(world, world.CreateObject("Cache"));
        // The parents come from the board view, so this follows its Initialize.
        pool.SetBoardParents(board->GetBlockParent(), board->GetHighBlockParent());
    }
    // A block view on every cell, as the render blocks leave them.
    void PlaceBlocks()
    {
        // Kept out of the constructor, so the build benchmarks measure the board without any block
        // views.
        for (int y = 0; y < model.GetHeight(); ++y)
            for (int x = 0; x < model.GetWidth(); ++x)
            {
                const ZKBlock* b = model.GetBlock(x, y);
                ZKIBlockView* v = pool.CreateAndActive();
                v->SetInfo(b->Uid);
                v->CalcOffsetPosition(b->Type, 0);
                v->ClearBlockObjectExcludeTypeInRange(ZKUIBlockObjectType::Normal, 1, 63);
                v->ShowBlockObjectType(ZKUIBlockObjectType::Normal);
                v->PushComponentData(ZKUIBlockObjectType::Normal, ZKBlockComponentPush::SetBlockInfo,
                                     static_cast<int32_t>(b->Color), 0, 0, 0);
                v->SetLocalPosition(mapper.CellToLocal(x, y));
                // Each row gets its own band of 500: row 0 is raised by 500 and row 8 by 4500,
                // which leaves room for the layers within a block.
                v->AddSpriteDepth(500 * (y + 1));
                v->SetVisible(true);
            }
    }
};

// Times SetBoardInfo alone. The Board constructor has run it once before the loop, so the rounds
// find the pools filled.
void BuildOnWarmPools(benchmark::State& state, int height)
{
    Board b(height);
    for (auto _ : state)
    {
        b.board->SetBoardInfo();
        benchmark::DoNotOptimize(b.board->GetCellObject(8, height - 1));
    }
    // One cell object per cell is expected, 81 for 9x9 and 126 for 9x14. The counter stays at 0 as
    // long as rebuilding reuses them; anything above is a view made anew.
    state.counters["views made after the first build"] =
        static_cast<double>(b.board->GetCreatedCellObjects() - 9 * height);
}

void BM_BuildBoard9x9(benchmark::State& state)
{
    BuildOnWarmPools(state, 9);
    state.SetLabel("9x9 board view build");
}
BENCHMARK(BM_BuildBoard9x9)->Unit(benchmark::kMicrosecond);

void BM_BuildBoard9x14(benchmark::State& state)
{
    BuildOnWarmPools(state, 14);
    state.SetLabel("9x14 board view build");
}
BENCHMARK(BM_BuildBoard9x14)->Unit(benchmark::kMicrosecond);

// The first build, on empty pools: what entering the first stage costs.
void BM_BuildBoard9x9Cold(benchmark::State& state)
{
    for (auto _ : state)
    {
        // The whole Board is made and destroyed in each round, so filling the model and the
        // teardown are in the time as well.
        Board b(9);
        benchmark::DoNotOptimize(b.board);
    }
    state.SetLabel("9x9 board view, world and pools made");
}
BENCHMARK(BM_BuildBoard9x9Cold)->Unit(benchmark::kMicrosecond);

void BM_FrameOfFullBoard9x9(benchmark::State& state)
{
    Board b(9);
    // Placed once before the loop; the rounds then update and draw the same 81 views.
    b.PlaceBlocks();
    BenchSprites sprites;
    BenchMetrics metrics;
    engine::DrawList list;
    for (auto _ : state)
    {
        // The world's frame comes before the draw pass, so the views are drawn in the state this
        // frame left them in.
        b.world.RunFrame(1.0 / 60);
        list.Clear();
        engine::ui::DrawUI(*b.rootObject, *b.uiRoot, {}, list, sprites, metrics);
        benchmark::DoNotOptimize(list);
    }
    state.SetLabel("frame and draw of a 9x9 board with 81 block views");
}
BENCHMARK(BM_FrameOfFullBoard9x9)->Unit(benchmark::kMicrosecond);
} // namespace
