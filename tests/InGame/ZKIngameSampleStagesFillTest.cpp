// Bot plays of every sample stage, looking at each still board the player is
// handed: a usable cell left without a block there and again on the next
// still board is a hole the fall never reaches, a fault of the layout.

#include "ZKBoardCell.h"
#include "ZKIngamePlayFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace
{
using ZKIngamePlayTest::Play;
using ZKIngamePlayTest::Tables;

constexpr int PlaysPerStage = 20;
constexpr int MaxFrames = 20000;

// Stages whose gimmick rightly leaves cells empty between turns, and why.
const std::map<uint32_t, const char*> RightlyEmpty = {
    {114, "a puzzle level without generators: what is cleared stays empty until no move is left"},
};

// Layouts still holding holes the fall does not reach; each is a fault of the
// content waiting for its own mend, kept out so the rest stay checked.
const std::map<uint32_t, const char*> OpenHoles = {};

using Cells = std::set<std::pair<int, int>>;

// A cell whose block stays where it is: off the board's cells, unusable, or
// holding a block the fall does not move.
bool Holds(const ZKBoardModel& m, int x, int y)
{
    const ZKBoardCell* c = m.GetCell(x, y);
    const ZKBlock* b = m.GetBlock(x, y);
    return !c || c->Usable != ZKCellUsable::Usable || (b && !b->IsEmptyOrMovable());
}

bool IsChocolate(const ZKBoardModel& m, int x, int y)
{
    const ZKBlock* b = m.GetBlock(x, y);
    return b && b->Type == ZKBlockType::G_Chocolate;
}

Cells EmptyCells(const ZKBoardModel& m)
{
    Cells empty;
    for (int y = m.GetTop(); y < m.GetBottom(); ++y)
        for (int x = 0; x < m.GetWidth(); ++x)
        {
            const ZKBoardCell* c = m.GetCell(x, y);
            const ZKBlock* b = m.GetBlock(x, y);
            if (c && c->Usable == ZKCellUsable::Usable && (!b || b->Color == ZKBlockColor::Empty))
                empty.emplace(x, y);
        }
    return empty;
}

// Chocolate spreads onto a neighbouring block at a turn's end, and a spread
// can close the three cells over a hole: the hole then rightly waits until the
// player breaks one of them. Such holes are those every cell above of which
// holds its block (or is such a hole itself) with a chocolate the layout did
// not place among them; the layout's own pieces are checked before play.
Cells UnderGrownChocolate(const ZKBoardModel& m, const Cells& empty, const Cells& placed)
{
    Cells roofed;
    for (int y = m.GetTop() + 1; y < m.GetBottom(); ++y)
        for (int x = 0; x < m.GetWidth(); ++x)
        {
            if (!empty.contains({x, y}))
                continue;
            bool closed = true;
            bool grown = false;
            for (const int ax : {x - 1, x, x + 1})
            {
                const bool hole = roofed.contains({ax, y - 1});
                closed = closed && (hole || ax < 0 || ax >= m.GetWidth() || Holds(m, ax, y - 1));
                grown = grown || hole || (IsChocolate(m, ax, y - 1) && !placed.contains({ax, y - 1}));
            }
            if (closed && grown)
                roofed.emplace(x, y);
        }
    return roofed;
}

Cells Chocolates(const ZKBoardModel& m)
{
    Cells found;
    for (int y = m.GetTop(); y < m.GetBottom(); ++y)
        for (int x = 0; x < m.GetWidth(); ++x)
            if (IsChocolate(m, x, y))
                found.emplace(x, y);
    return found;
}

// The cells empty on two still boards in a row, over one seeded play.
Cells StuckCells(uint32_t stage, int32_t seed)
{
    Cells stuck;
    Play play;
    const ZKStageData* data = Tables::Get().Source.FindStage(stage);
    const bool pvp = data && data->StageMode == ZKStageMode::Pvp;
    EXPECT_TRUE(play.Setup(Play::MakeStart(stage, 0, pvp), seed).ok());
    EXPECT_TRUE(play.context.Start());
    const ZKIngameFrame frame;
    ZKIngameProcessKind last = ZKIngameProcessKind::None;
    Cells before;
    std::optional<Cells> placed;
    for (int f = 0; f < MaxFrames && !play.host.HasLeft(); ++f)
    {
        play.context.Update(frame);
        const ZKIngameProcessKind kind = play.Kind();
        if (kind == ZKIngameProcessKind::None)
            break;
        if (kind == ZKIngameProcessKind::InputIdle && last != kind)
        {
            const ZKBoardModel& board = play.context.GetBoard();
            if (!placed)
                placed = Chocolates(board); // nothing has spread before the first move
            Cells now = EmptyCells(board);
            for (const auto& cell : UnderGrownChocolate(board, now, *placed))
                now.erase(cell);
            for (const auto& cell : now)
                if (before.contains(cell))
                    stuck.insert(cell);
            before = now;
        }
        last = kind;
    }
    return stuck;
}
} // namespace

TEST(IngameSampleStagesFill, NoUsableCellStaysEmptyOverTwoStillBoards)
{
    const ZKStageCategory* stages = Tables::Get().Stages.get();
    ASSERT_NE(stages, nullptr);
    ASSERT_FALSE(stages->Datas.Empty());
    for (const auto& [uid, stage] : stages->Datas)
    {
        if (!stage || RightlyEmpty.contains(uid) || OpenHoles.contains(uid))
            continue;
        SCOPED_TRACE("stage " + std::to_string(uid) + " " + stage->NameTool);
        for (int32_t seed = 1; seed <= PlaysPerStage; ++seed)
        {
            const Cells stuck = StuckCells(uid, seed);
            std::string list;
            for (const auto& [x, y] : stuck)
                list += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
            EXPECT_TRUE(stuck.empty()) << "seed " << seed << ": empty over two still boards:" << list;
        }
    }
}

// A cell under a wall gets its block only by a slide from a neighbour whose own
// drop is open, so a run of three walls over a row leaves its middle cell to
// nothing but the cells beside it.
TEST(IngameSampleStagesFill, WallRunsOverARowAreAtMostTwoLong)
{
    const ZKStageCategory* stages = Tables::Get().Stages.get();
    ASSERT_NE(stages, nullptr);
    int walled = 0;
    for (const auto& [uid, stage] : stages->Datas)
    {
        if (!stage || !stage->LayerData)
            continue;
        std::set<std::pair<int, int>> walls;
        for (const auto& w : stage->LayerData->WallList)
            if (w && w->WallType == ZKWallKind::TopBottom)
                walls.emplace(w->CoordY, w->CoordX);
        walled += walls.empty() ? 0 : 1;
        for (const auto& [y, x] : walls)
            EXPECT_FALSE(walls.contains({y, x + 1}) && walls.contains({y, x + 2}))
                << "stage " << uid << ": walls over row " << y << " run on from column " << x;
    }
    EXPECT_GE(walled, 3); // 104, 312, 313 and 320 draw wall rows
}

namespace
{
// The cell under a road's goal gets its block only by a slide from beside the
// goal, and the vehicle waiting on its last step takes one side: the other
// side must be a cell of the board, so no road ends against the board's edge.
template <class Roads>
void ExpectRoadEndsOffTheEdge(uint32_t uid, const ZKLayerData& layer, const Roads& roads)
{
    for (const auto& road : roads)
    {
        if (!road || road->CoordInfoList.size() < 2)
            continue;
        const auto& list = road->CoordInfoList;
        const auto& goal = *list.back();
        const auto& last = *list[list.size() - 2];
        if (goal.Y + 1 >= layer.SizeY)
            continue; // nothing under the goal to fill
        int open = 0;
        for (const int x : {goal.X - 1, goal.X + 1})
            open += x >= 0 && x < layer.SizeX && !(x == last.X && goal.Y == last.Y) ? 1 : 0;
        EXPECT_GT(open, 0) << "stage " << uid << ": the road ending at (" << goal.X << "," << goal.Y
                           << ") leaves the cell under its goal nothing to slide from";
    }
}
} // namespace

TEST(IngameSampleStagesFill, NoRoadEndsAgainstTheBoardsEdge)
{
    const ZKStageCategory* stages = Tables::Get().Stages.get();
    ASSERT_NE(stages, nullptr);
    int roads = 0;
    for (const auto& [uid, stage] : stages->Datas)
    {
        if (!stage || !stage->LayerData || !stage->LayerData->FulldownDirInfoList.empty())
            continue;
        const ZKLayerData& layer = *stage->LayerData;
        ExpectRoadEndsOffTheEdge(uid, layer, layer.TrainRoadInfoList);
        ExpectRoadEndsOffTheEdge(uid, layer, layer.CarRoadInfoList);
        roads += static_cast<int>(layer.TrainRoadInfoList.size() + layer.CarRoadInfoList.size());
    }
    EXPECT_GE(roads, 6); // 108, 322, 323 and 324 draw frog and car roads
}

// A cell gets its block from the cell above it or by a slide from the two
// beside that one, so over every cell at least one of those three must be a
// cell of the board whose block can move: a run of three blocks that hold their
// place (chocolate, gift boxes, a cookie box, cement, jelly) closes the cell
// under its middle, and a run of two does so against the board's edge.
TEST(IngameSampleStagesFill, EveryCellHasAFeedThatMoves)
{
    const ZKStageCategory* stages = Tables::Get().Stages.get();
    ASSERT_NE(stages, nullptr);
    int checked = 0;
    for (const auto& [uid, stage] : stages->Datas)
    {
        if (!stage || !stage->LayerData || !stage->LayerData->FulldownDirInfoList.empty() ||
            stage->StageMode == ZKStageMode::Pvp || RightlyEmpty.contains(uid))
            continue; // fall paths of their own, falls that turn with the player, or no refill
        Play play;
        ASSERT_TRUE(play.Setup(Play::MakeStart(uid, 0, false), 1).ok()) << "stage " << uid;
        ASSERT_TRUE(play.context.Start()) << "stage " << uid;
        const ZKBoardModel& m = play.context.GetBoard();
        ++checked;
        for (int y = 1; y < m.GetHeight(); ++y)
            for (int x = 0; x < m.GetWidth(); ++x)
            {
                const ZKBoardCell* c = m.GetCell(x, y);
                if (!c || c->Usable != ZKCellUsable::Usable)
                    continue;
                bool fed = false;
                for (const int ax : {x - 1, x, x + 1})
                    fed = fed || (ax >= 0 && ax < m.GetWidth() && !Holds(m, ax, y - 1));
                EXPECT_TRUE(fed) << "stage " << uid << ": nothing above (" << x << "," << y
                                 << ") can move into it";
            }
    }
    EXPECT_GE(checked, 30);
}
