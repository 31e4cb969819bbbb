#pragma once

// The sample stages, drawn as character grids so a layout reads at a glance.
//
// Block grid, one row per board row, top row first:
//   .  left to the fill          R G P Y S O  a fixed colour
//   #  unusable cell             B brick      C chocolate
//   K  cookie box 2x2 (top-left) X gift box   L balloon
//   F  frog                      A car        M merge block
// Layer grid (optional, same size), laid over the block grid:
//   j jelly   f freeze   w spider web   c cement   i ice floor   I ice floor, 2 hits
//
// Generators sit on every usable cell of the top row unless a stage names its own.

#include "ZKColorLetters.h"
#include "ZKStageCategory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZKSampleStages
{
template <class T> T& Add(std::vector<std::unique_ptr<T>>& list)
{
    list.push_back(std::make_unique<T>());
    return *list.back();
}

struct Layout
{
    uint32_t UID = 0;
    std::string Name;
    ZKStageMode Mode = ZKStageMode::MoveTurn;
    ZKStageType Type = ZKStageType::Normal;
    int Moves = 20;
    int Colors = 5;
    int VisibleRows = 0; // 0: the whole board
    ZKBlockFillMode Fill = ZKBlockFillMode::FullStepDown;
    std::vector<std::string> Blocks = {};
    std::vector<std::string> Layers = {};
    bool TopGenerators = true;
};

inline ZKBlockColor ColorOf(char c)
{
    return ZKColorOfLetter(c).value_or(ZKBlockColor::None);
}

inline ZKBlockKind GimmickOf(char c)
{
    switch (c)
    {
    case 'B':
        return ZKBlockKind::G_Brick;
    case 'C':
        return ZKBlockKind::G_Chocolate;
    case 'K':
        return ZKBlockKind::G_CookieBox2x2;
    case 'X':
        return ZKBlockKind::G_GiftBox;
    case 'L':
        return ZKBlockKind::G_Balloon;
    case 'F':
        return ZKBlockKind::G_Frog;
    case 'A':
        return ZKBlockKind::G_Car;
    case 'M':
        return ZKBlockKind::G_MergeMatch;
    default:
        return ZKBlockKind::None;
    }
}

// The stage record of a layout; the caller adds what a grid cannot draw.
inline std::unique_ptr<ZKStageData> Build(const Layout& l)
{
    auto s = std::make_unique<ZKStageData>();
    s->UID = l.UID;
    s->Version = 20250101;
    s->Author = "sample";
    s->NameTool = l.Name;
    s->StageMode = l.Mode;
    s->StageType = l.Type;
    s->MaxMoveTurnCountNormal = l.Moves;
    s->MaxMoveTurnCountInfinite = l.Moves + 10;
    s->GenInfo->BlockVariety = l.Colors;
    for (int c = 0; c < l.Colors; ++c)
    {
        auto& g = Add(s->GenInfo->GenList);
        g.BlockType = static_cast<ZKBlockColor>(static_cast<int>(ZKBlockColor::Red) + c);
        g.BlockTypeExt = ZKBlockKind::Normal;
        g.Rate = 1;
    }
    ZKLayerData& layer = *s->LayerData;
    layer.SizeY = static_cast<int32_t>(l.Blocks.size());
    layer.SizeX = l.Blocks.empty() ? 0 : static_cast<int32_t>(l.Blocks[0].size());
    layer.MaxBoardSizeYPerRound = l.VisibleRows ? l.VisibleRows : layer.SizeY;
    layer.BlockFillType = l.Fill;
    for (int y = 0; y < layer.SizeY; ++y)
        for (int x = 0; x < layer.SizeX; ++x)
        {
            const char b = l.Blocks[static_cast<size_t>(y)][static_cast<size_t>(x)];
            const char o = l.Layers.empty() ? '.' : l.Layers[static_cast<size_t>(y)][static_cast<size_t>(x)];
            auto entry = std::make_unique<ZKBlockInfo>();
            ZKBlockInfo& info = *entry;
            info.X = x;
            info.Y = y;
            if (b == '#')
                info.BlockType = ZKBlockColor::Unusable;
            else if (const ZKBlockKind g = GimmickOf(b); g != ZKBlockKind::None)
            {
                info.BlockType = ZKBlockColor::Gimmick;
                info.BlockTypeExt = g;
                info.GimmickHP = 1;
            }
            else if (const ZKBlockColor c = ColorOf(b); c != ZKBlockColor::None)
            {
                info.BlockType = c;
                info.BlockTypeExt = ZKBlockKind::Normal;
            }
            switch (o)
            {
            case 'j':
                info.BlockPropType = ZKBlockOverlay::Jelly;
                info.PropHP = 1;
                break;
            case 'f':
                info.BlockPropType = ZKBlockOverlay::Freeze;
                info.PropHP = 1;
                break;
            case 'w':
                info.BlockPropType = ZKBlockOverlay::SpiderWeb;
                info.PropHP = 1;
                break;
            case 'c':
                info.BlockPropTypeExt = ZKBlockCover::Cement;
                info.PropExtHP = 1;
                break;
            case 'i':
            case 'I':
            {
                auto& cell = Add(layer.CellList);
                cell.CoordX = x;
                cell.CoordY = y;
                cell.CellType = ZKCellFloor::Ice;
                cell.HP = o == 'I' ? 2 : 1;
                break;
            }
            default:
                break;
            }
            if (info.BlockType == ZKBlockColor::None)
            {
                // Without these colours the board builder drops a lone overlay or cover.
                if (info.BlockPropType != ZKBlockOverlay::None)
                    info.BlockType = ZKBlockColor::OnlyProp;
                else if (info.BlockPropTypeExt != ZKBlockCover::None)
                    info.BlockType = ZKBlockColor::OnlyPropExt;
                else
                    continue;
            }
            layer.BlockList.push_back(std::move(entry));
        }
    if (l.TopGenerators)
        for (int x = 0; x < layer.SizeX; ++x)
            if (l.Blocks[0][static_cast<size_t>(x)] != '#')
            {
                auto& g = Add(layer.SupplyList);
                g.X = x;
                g.Y = 0;
                g.SupplyType = ZKGeneratorKind::Normal;
            }
    return s;
}

// A gimmick the generator makes besides the colours, at the given weight.
inline void Supply(ZKStageData& s, ZKBlockKind kind, int rate, ZKGenUse phase)
{
    auto& g = Add(s.GenInfo->GenList);
    g.BlockType = ZKBlockColor::Gimmick;
    g.BlockTypeExt = kind;
    g.GimmickHP = 1;
    g.Rate = rate;
    g.GenUseType = phase;
}

inline ZKStageMissionData& Mission(ZKStageData& s, int count)
{
    auto& m = Add(s.MissionDataList);
    m.Count = count;
    return m;
}

inline void CollectColor(ZKStageData& s, ZKBlockColor color, int count)
{
    auto& m = Mission(s, count);
    m.BlockType = color;
    m.BlockTypeExt = ZKBlockKind::Normal;
}

inline void CollectGimmick(ZKStageData& s, ZKBlockKind kind, int count)
{
    auto& m = Mission(s, count);
    m.BlockType = ZKBlockColor::Gimmick;
    m.BlockTypeExt = kind;
}

inline void Wall(ZKStageData& s, int x, int y, ZKWallKind kind)
{
    auto& w = Add(s.LayerData->WallList);
    w.CoordX = x;
    w.CoordY = y;
    w.WallType = kind;
}

inline void Portal(ZKStageData& s, int fromX, int fromY, int toX, int toY)
{
    auto& p = Add(s.LayerData->PortalList);
    p.SrcCoordX = fromX;
    p.SrcCoordY = fromY;
    p.DestCoordX = toX;
    p.DestCoordY = toY;
}

inline void Fall(ZKStageData& s, int x, int y, ZKBoardDirection dir, bool start = false)
{
    auto& f = Add(s.LayerData->FulldownDirInfoList);
    f.X = x;
    f.Y = y;
    f.FullstepDownDirType = dir;
    f.FullstepDownNodeType = start ? ZKFallNodeKind::Start : ZKFallNodeKind::None;
}

// A stage that lists fall paths moves blocks only along the listed cells, so
// naming column 0 alone leaves every other column without a way down. A
// cell's direction names the side its block comes from (Top falls downwards)
// and a path starts where its blocks settle, on the bottom row.
inline void FallDownEveryColumn(ZKStageData& s, int width, int height)
{
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            Fall(s, x, y, ZKBoardDirection::Top, y == height - 1);
}

// The row of walls over row 4, split so that blocks can slide round each
// piece: a cell under a wall is reached diagonally only from a neighbour whose
// own drop is open, so no piece may be longer than two.
inline constexpr int SplitWallRun[] = {2, 3, 5, 6};

template <class Road, class Coord> void RoadOf(Road& road, const std::vector<std::pair<int, int>>& cells)
{
    for (const auto& [x, y] : cells)
    {
        auto& c = Add(road.CoordInfoList);
        c.X = x;
        c.Y = y;
    }
}

// A road ends one cell short of the board's side: the cell under its goal is
// reached only diagonally, and while the vehicle waits beside the goal it
// takes that side, so the other side must be a cell of the board.
inline void FrogRoad(ZKStageData& s, const std::vector<std::pair<int, int>>& cells)
{
    RoadOf<ZKLayerTrainRoadInfo, ZKLayerTrainRoadCoordInfo>(Add(s.LayerData->TrainRoadInfoList), cells);
}

inline void CarRoad(ZKStageData& s, const std::vector<std::pair<int, int>>& cells)
{
    RoadOf<ZKLayerCarRoadInfo, ZKLayerCarRoadCoordInfo>(Add(s.LayerData->CarRoadInfoList), cells);
}

inline void Balloons(ZKStageData& s, int x, int y, ZKSpawnColor color)
{
    auto& b = Add(s.LayerData->BalloonGenInfoList);
    b.X = x;
    b.Y = y;
    b.BalloonGenType = color;
}

inline void Curtain(ZKStageData& s, int x, int y, int w, int h, ZKBlockColor color, int count)
{
    auto& c = Add(s.LayerData->LayerCarpetInfoList);
    c.CoordX = x;
    c.CoordY = y;
    c.SizeX = w;
    c.SizeY = h;
    auto& need = Add(c.MissionDataList);
    need.BlockType = color;
    need.Count = count;
}

inline void Blackout(ZKStageData& s, int x, int y, int w, int h, bool closed)
{
    auto& b = Add(s.LayerData->LayerBlackoutInfoList);
    b.IsInitClose = closed;
    b.CoordX = x;
    b.CoordY = y;
    b.SizeX = w;
    b.SizeY = h;
}

// Map A's levels play stages MapAFirstStage .. MapAFirstStage + MapALevels - 1.
inline constexpr uint32_t MapAFirstStage = 301;
inline constexpr int MapALevels = 30;

// Map A's levels, one stage each, easiest first: the first levels are plain
// boards with small targets, then the gimmicks come a few at a time and the
// targets grow (docs/content.md lists how often the bot clears each).
inline void AddMapALevels(std::vector<std::unique_ptr<ZKStageData>>& out)
{
    const std::vector<std::string> open9(9, ".........");
    const auto add = [&out](const Layout& l) -> ZKStageData&
    {
        out.push_back(Build(l));
        return *out.back();
    };
    const auto iceMission = [](ZKStageData& s, int count) { Mission(s, count).CellType = ZKCellFloor::Ice; };

    { // 1: one colour on a plain board
        auto& s = add({.UID = 301, .Name = "First match", .Moves = 20, .Blocks = open9});
        CollectColor(s, ZKBlockColor::Red, 12);
    }
    { // 2: two colours at once
        auto& s = add({.UID = 302, .Name = "Two colours", .Moves = 18, .Blocks = open9});
        CollectColor(s, ZKBlockColor::Green, 12);
        CollectColor(s, ZKBlockColor::Yellow, 12);
    }
    { // 3: the corners are gone
        auto& s = add({.UID = 303,
                       .Name = "Round board",
                       .Moves = 20,
                       .Blocks = {"##.....##", "#.......#", ".........", ".........", ".........",
                                  ".........", ".........", "#.......#", "##.....##"}});
        CollectColor(s, ZKBlockColor::Purple, 20);
    }
    { // 4: colours placed at the start
        auto& s = add({.UID = 304,
                       .Name = "Placed colours",
                       .Moves = 17,
                       .Blocks = {"#.......#", ".........", "..R...G..", ".........", "...PYP...",
                                  ".........", "..G...R..", ".........", "#.......#"}});
        CollectColor(s, ZKBlockColor::Red, 15);
        CollectColor(s, ZKBlockColor::Green, 15);
    }
    { // 5: a narrow board leaves fewer matches
        auto& s = add({.UID = 305,
                       .Name = "Narrow board",
                       .Moves = 19,
                       .Blocks = std::vector<std::string>(9, "#.......#")});
        CollectColor(s, ZKBlockColor::Yellow, 20);
    }
    { // 6: jelly cells in the way
        auto& s = add({.UID = 306,
                       .Name = "Jelly",
                       .Moves = 17,
                       .Blocks = open9,
                       .Layers = {".........", ".........", ".........", ".jj.j.jj.", ".........",
                                  ".jj.j.jj.", ".........", ".........", "........."}});
        CollectColor(s, ZKBlockColor::Red, 20);
    }
    { // 7: the first ice, one hit each
        auto& s = add({.UID = 307,
                       .Name = "Thin ice",
                       .Moves = 27,
                       .Blocks = open9,
                       .Layers = {".........", ".........", ".........", "...iii...", "...iii...",
                                  "...iii...", ".........", ".........", "........."}});
        iceMission(s, 9);
    }
    { // 8: more ice, some of it two hits
        auto& s = add({.UID = 308,
                       .Name = "Thick ice",
                       .Moves = 27,
                       .Blocks = open9,
                       .Layers = {".........", ".........", ".........", "...iii...", "..iiIii..",
                                  "...iii...", ".........", ".........", "........."}});
        iceMission(s, 11);
    }
    { // 9: spider webs over blocks beside the ice
        auto& s = add({.UID = 309,
                       .Name = "Spider webs",
                       .Moves = 27,
                       .Blocks = open9,
                       .Layers = {".........", ".........", ".ww...ww.", ".wwiiiww.", "...iii...",
                                  "...iii...", "..iiiii..", ".........", "........."}});
        iceMission(s, 14);
    }
    { // 10: frozen cells to break through
        auto& s = add({.UID = 310,
                       .Name = "Frozen",
                       .Type = ZKStageType::Hard,
                       .Moves = 25,
                       .Blocks = open9,
                       .Layers = {".........", ".........", ".........", "..iiiii..", ".ffiiiff.",
                                  "..iiiii..", ".........", ".........", "........."}});
        iceMission(s, 13);
    }
    { // 11: cement over blocks
        auto& s = add({.UID = 311,
                       .Name = "Cement",
                       .Moves = 17,
                       .Blocks = open9,
                       .Layers = {".........", ".........", ".........", "..c.c.c..", "..c.c.c..",
                                  ".........", ".........", ".........", "........."}});
        CollectColor(s, ZKBlockColor::Green, 26);
        CollectColor(s, ZKBlockColor::Purple, 15);
    }
    { // 12: a row of walls splits the board
        auto& s = add({.UID = 312,
                       .Name = "Walls",
                       .Moves = 15,
                       .Blocks = {".........", ".........", ".........", "#.......#", ".........",
                                  ".........", ".........", ".........", "........."}});
        for (const int x : SplitWallRun)
            Wall(s, x, 4, ZKWallKind::TopBottom);
        CollectColor(s, ZKBlockColor::Yellow, 25);
    }
    { // 13: a portal carries a column across the walls
        auto& s = add({.UID = 313,
                       .Name = "Portal",
                       .Moves = 13,
                       .Blocks = {".........", ".........", ".........", "#.......#", ".........",
                                  ".........", ".........", ".........", "........."}});
        for (const int x : SplitWallRun)
            Wall(s, x, 4, ZKWallKind::TopBottom);
        Portal(s, 0, 2, 8, 4);
        CollectColor(s, ZKBlockColor::Yellow, 22);
    }
    { // 14: blocks come down their own path in the first column
        auto& s = add({.UID = 314, .Name = "Side falls", .Moves = 10, .Blocks = open9});
        FallDownEveryColumn(s, 9, 9);
        CollectColor(s, ZKBlockColor::Red, 15);
    }
    { // 15: a little chocolate
        auto& s = add({.UID = 315,
                       .Name = "First chocolate",
                       .Moves = 22,
                       .Blocks = {".........", ".........", ".........", ".........", "...CC....",
                                  "...CC....", ".........", ".........", "........."}});
        CollectGimmick(s, ZKBlockKind::G_Chocolate, 4);
    }
    { // 16: more chocolate, spreading from the middle
        auto& s = add({.UID = 316,
                       .Name = "Chocolate field",
                       .Type = ZKStageType::Hard,
                       .Moves = 26,
                       .Blocks = {".........", ".........", ".........", "..C.C.C..", "..C.C.C..",
                                  "..C.C.C..", ".........", ".........", "........."}});
        CollectGimmick(s, ZKBlockKind::G_Chocolate, 9);
    }
    { // 17: gift boxes
        auto& s = add({.UID = 317,
                       .Name = "Gift boxes",
                       .Moves = 11,
                       .Blocks = {".........", ".........", ".........", ".........", "..XX.XX..",
                                  ".........", "..X...X..", ".........", "........."}});
        CollectGimmick(s, ZKBlockKind::G_GiftBox, 6);
    }
    { // 18: cookie boxes beside the gift boxes
        auto& s = add({.UID = 318,
                       .Name = "Cookie boxes",
                       .Moves = 11,
                       .Blocks = {".........", ".........", ".K....K..", ".........", ".XX.X.XX.",
                                  ".........", "...K.....", ".........", "........."}});
        CollectGimmick(s, ZKBlockKind::G_GiftBox, 5);
        CollectGimmick(s, ZKBlockKind::G_CookieBox2x2, 3);
    }
    { // 19: bricks
        auto& s = add({.UID = 319,
                       .Name = "Bricks",
                       .Moves = 15,
                       .Blocks = {".........", ".........", ".........", "..B...B..", ".........",
                                  "B...B...B", ".........", "..B...B..", "........."}});
        CollectGimmick(s, ZKBlockKind::G_Brick, 7);
    }
    { // 20: bricks under a row of walls
        auto& s = add({.UID = 320,
                       .Name = "Bricks and walls",
                       .Type = ZKStageType::Hard,
                       .Moves = 21,
                       .Blocks = {".........", ".........", ".........", ".........", ".........",
                                  ".B.B.B.B.", ".........", "B.B.B.B.B", "........."}});
        for (int x = 0; x <= 8; x += 2)
            Wall(s, x, 4, ZKWallKind::TopBottom);
        CollectGimmick(s, ZKBlockKind::G_Brick, 9);
    }
    { // 21: balloons float up
        auto& s = add({.UID = 321,
                       .Name = "First balloons",
                       .Moves = 22,
                       .Blocks = {".........", ".........", ".........", ".........", "..L...L..",
                                  ".........", ".........", ".........", "........."}});
        Balloons(s, 2, 8, ZKSpawnColor::Global);
        Balloons(s, 6, 8, ZKSpawnColor::Global);
        s.LayerData->CheckBalloonInBoardCount = 3;
        CollectGimmick(s, ZKBlockKind::G_Balloon, 4);
    }
    { // 22: a frog hops along its road
        auto& s = add({.UID = 322,
                       .Name = "Frog",
                       .Moves = 21,
                       .Blocks = {".........", ".........", ".........", ".........", "F........",
                                  ".........", ".........", ".........", "........."}});
        FrogRoad(s, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}});
        CollectGimmick(s, ZKBlockKind::G_Frog, 1);
        CollectColor(s, ZKBlockColor::Red, 20);
    }
    { // 23: a car drives along its road on the keys that come during play
        auto& s = add({.UID = 323,
                       .Name = "Car",
                       .Moves = 13,
                       .Blocks = {".........", ".........", ".........", ".........", ".........",
                                  ".........", "A........", ".........", "........."}});
        CarRoad(s, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}});
        Supply(s, ZKBlockKind::G_Key, 1, ZKGenUse::Playing);
        CollectGimmick(s, ZKBlockKind::G_Car, 1);
    }
    { // 24: a frog and a car, with ice under them
        auto& s = add({.UID = 324,
                       .Name = "Frog, car and ice",
                       .Moves = 21,
                       .Blocks = {".........", "F........", ".........", ".........", ".........",
                                  ".........", "A........", ".........", "........."},
                       .Layers = {".........", ".........", ".........", "...iii...", "...iii...",
                                  ".........", ".........", ".........", "........."}});
        FrogRoad(s, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
        CarRoad(s, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}});
        Supply(s, ZKBlockKind::G_Key, 1, ZKGenUse::Playing);
        CollectGimmick(s, ZKBlockKind::G_Frog, 1);
        CollectGimmick(s, ZKBlockKind::G_Car, 1);
        iceMission(s, 6);
    }
    { // 25: a curtain that opens on red matches, six colours
        auto& s = add({.UID = 325,
                       .Name = "Curtain",
                       .Type = ZKStageType::Hard,
                       .Moves = 17,
                       .Colors = 6,
                       .Blocks = open9});
        Curtain(s, 3, 3, 3, 3, ZKBlockColor::Red, 10);
        CollectColor(s, ZKBlockColor::Orange, 18);
    }
    { // 26: a blacked-out corner over ice
        auto& s = add({.UID = 326,
                       .Name = "Blackout",
                       .Moves = 26,
                       .Blocks = open9,
                       .Layers = {".........", ".........", ".........", ".........", ".........",
                                  ".........", "iiiiiiiii", "iiiiiiiii", "iiiiiiiii"}});
        Blackout(s, 0, 6, 3, 3, true);
        iceMission(s, 24);
    }
    { // 27: a tall board played in two rounds, bricks in both
        auto& s =
            add({.UID = 327,
                 .Name = "Tall bricks",
                 .Moves = 18,
                 .VisibleRows = 9,
                 .Blocks = {".........", ".........", ".........", "..B...B..", ".........", "B...B...B",
                            ".........", ".........", ".........", ".........", ".........", ".........",
                            ".B..B..B.", ".........", "...B.B...", ".........", ".........", "........."}});
        CollectGimmick(s, ZKBlockKind::G_Brick, 10);
    }
    { // 28: boxes on cement and ice
        auto& s = add({.UID = 328,
                       .Name = "Boxes on ice",
                       .Type = ZKStageType::Hard,
                       .Moves = 13,
                       .Blocks = {".........", ".........", ".K....K..", ".........", "..X.X.X..",
                                  ".........", ".........", ".........", "........."},
                       .Layers = {".........", ".........", ".........", "..iiiii..", ".........",
                                  "..iiiii..", ".cc.c.cc.", ".........", "........."}});
        CollectGimmick(s, ZKBlockKind::G_GiftBox, 3);
        CollectGimmick(s, ZKBlockKind::G_CookieBox2x2, 2);
        iceMission(s, 10);
    }
    { // 29: balloons through chocolate
        auto& s = add({.UID = 329,
                       .Name = "Balloons and chocolate",
                       .Moves = 22,
                       .Blocks = {".........", ".........", ".........", "..C.C.C..", "..L...L..",
                                  "..C.C.C..", ".........", ".........", "........."}});
        Balloons(s, 2, 8, ZKSpawnColor::Global);
        Balloons(s, 6, 8, ZKSpawnColor::Global);
        s.LayerData->CheckBalloonInBoardCount = 3;
        CollectGimmick(s, ZKBlockKind::G_Balloon, 5);
        CollectGimmick(s, ZKBlockKind::G_Chocolate, 6);
    }
    { // 30: a curtain, a blackout and bricks, six colours
        auto& s = add({.UID = 330,
                       .Name = "Finale",
                       .Type = ZKStageType::Super,
                       .Moves = 18,
                       .Colors = 6,
                       .Blocks = {".........", ".........", ".........", ".........", ".........",
                                  ".........", ".B.....B.", ".........", "...B.B..."}});
        Curtain(s, 3, 2, 3, 2, ZKBlockColor::Red, 10);
        Blackout(s, 6, 0, 3, 3, true);
        CollectGimmick(s, ZKBlockKind::G_Brick, 4);
        CollectColor(s, ZKBlockColor::Orange, 20);
    }
}

// Every sample stage.
inline std::vector<std::unique_ptr<ZKStageData>> All()
{
    std::vector<std::unique_ptr<ZKStageData>> out;
    // Map A's levels first: the table keeps this order, and lists that walk it
    // show level 1 at the top.
    AddMapALevels(out);
    const std::vector<std::string> open9(9, ".........");

    { // 101: a plain board to learn the swap
        auto s = Build({101,
                        "Plain 9x9",
                        ZKStageMode::MoveTurn,
                        ZKStageType::Normal,
                        16,
                        5,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        open9,
                        {},
                        true});
        CollectColor(*s, ZKBlockColor::Red, 20);
        out.push_back(std::move(s));
    }
    { // 102: a plain board with fixed colours and unusable corners
        auto s = Build({102,
                        "Corners",
                        ZKStageMode::MoveTurn,
                        ZKStageType::Normal,
                        14,
                        5,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        {"#.......#", ".........", "..R...G..", ".........", "...PYP...", ".........",
                         "..G...R..", ".........", "#.......#"},
                        {},
                        true});
        CollectColor(*s, ZKBlockColor::Green, 15);
        CollectColor(*s, ZKBlockColor::Purple, 15);
        out.push_back(std::move(s));
    }
    { // 103: lone jelly and freeze, spider web and cement over blocks, ice under them
        auto s = Build({103,
                        "Covers",
                        ZKStageMode::MoveTurn,
                        ZKStageType::Normal,
                        24,
                        5,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        open9,
                        {".........", ".........", ".jj.j.jj.", "..j...j..", "..j.c.j..", "f.fc.cf.f",
                         "iiiiIiiii", ".ww...ww.", "........."},
                        true});
        Mission(*s, 9).CellType = ZKCellFloor::Ice;
        out.push_back(std::move(s));
    }
    { // 104: walls split the board, a portal carries column 0 across
        auto s = Build({104,
                        "Walls and portal",
                        ZKStageMode::MoveTurn,
                        ZKStageType::Hard,
                        15,
                        5,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        {".........", ".........", ".........", "#.......#", ".........", ".........",
                         ".........", ".........", "........."},
                        {},
                        true});
        for (const int x : SplitWallRun)
            Wall(*s, x, 4, ZKWallKind::TopBottom);
        Portal(*s, 0, 2, 8, 4);
        CollectColor(*s, ZKBlockColor::Yellow, 25);
        out.push_back(std::move(s));
    }
    { // 105: blocks fall sideways along the bottom row before they settle
        auto s = Build({105,
                        "Custom falls",
                        ZKStageMode::MoveTurn,
                        ZKStageType::Normal,
                        14,
                        5,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        std::vector<std::string>(7, "......."),
                        {},
                        true});
        FallDownEveryColumn(*s, 7, 7);
        CollectColor(*s, ZKBlockColor::Sky, 20);
        out.push_back(std::move(s));
    }
    { // 106: chocolate spreads from the middle
        auto s = Build({106,
                        "Chocolate",
                        ZKStageMode::MoveTurn,
                        ZKStageType::Normal,
                        21,
                        5,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        {".........", ".........", ".........", "..C.C.C..", "..C.C.C..", "..C.C.C..",
                         ".........", ".........", "........."},
                        {},
                        true});
        CollectGimmick(*s, ZKBlockKind::G_Chocolate, 9);
        out.push_back(std::move(s));
    }
    { // 107: cookie boxes and gift boxes to break open
        auto s = Build({107,
                        "Boxes",
                        ZKStageMode::MoveTurn,
                        ZKStageType::Hard,
                        13,
                        5,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        {".........", ".........", ".K....K..", ".........", "..X.X.X..", ".........",
                         "..X...X..", ".........", "........."},
                        {},
                        true});
        CollectGimmick(*s, ZKBlockKind::G_GiftBox, 5);
        CollectGimmick(*s, ZKBlockKind::G_CookieBox2x2, 2);
        out.push_back(std::move(s));
    }
    { // 108: a frog hops along its road, a car drives along its own
        auto s = Build({108,
                        "Frogs and cars",
                        ZKStageMode::MoveTurn,
                        ZKStageType::Normal,
                        23,
                        5,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        {".........", "F........", ".........", ".........", ".........", ".........",
                         "A........", ".........", "........."},
                        {},
                        true});
        FrogRoad(*s, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
        CarRoad(*s, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}});
        // The car drives only on keys; they come during play, not in the first fill.
        Supply(*s, ZKBlockKind::G_Key, 1, ZKGenUse::Playing);
        CollectGimmick(*s, ZKBlockKind::G_Frog, 1);
        CollectGimmick(*s, ZKBlockKind::G_Car, 1);
        out.push_back(std::move(s));
    }
    { // 109: balloons float up from the spawn cells at the bottom
        auto s = Build({109,
                        "Balloons",
                        ZKStageMode::MoveTurn,
                        ZKStageType::Normal,
                        25,
                        5,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        {".........", ".........", ".........", ".........", "..L...L..", ".........",
                         ".........", ".........", "........."},
                        {},
                        true});
        Balloons(*s, 2, 8, ZKSpawnColor::Global);
        Balloons(*s, 6, 8, ZKSpawnColor::Red);
        s->LayerData->CheckBalloonInBoardCount = 3;
        CollectGimmick(*s, ZKBlockKind::G_Balloon, 8);
        out.push_back(std::move(s));
    }
    { // 110: a curtain that opens on red matches and a blacked-out corner
        auto s = Build({110,
                        "Curtains and blackouts",
                        ZKStageMode::MoveTurn,
                        ZKStageType::Super,
                        22,
                        6,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        open9,
                        {},
                        true});
        Curtain(*s, 2, 3, 3, 2, ZKBlockColor::Red, 12);
        Blackout(*s, 6, 6, 3, 3, true);
        // More orange than the cascades bring: a player who never goes for
        // it runs out of moves.
        CollectColor(*s, ZKBlockColor::Orange, 25);
        out.push_back(std::move(s));
    }
    { // 111: a tall board played in two rounds of nine rows, bricks in each
        auto s = Build({111,
                        "Tall two rounds",
                        ZKStageMode::MoveTurn,
                        ZKStageType::Normal,
                        24,
                        5,
                        9,
                        ZKBlockFillMode::FullStepDown,
                        {".........", ".........", ".........", "..B...B..", ".........", "B...B...B",
                         ".........", ".........", ".........", ".........", ".........", ".........",
                         ".B..B..B.", ".........", "...B.B...", ".........", ".........", "........."},
                        {},
                        true});
        CollectGimmick(*s, ZKBlockKind::G_Brick, 10);
        out.push_back(std::move(s));
    }
    { // 112: the PvP map
        auto s = Build({112,
                        "PvP arena",
                        ZKStageMode::Pvp,
                        ZKStageType::Normal,
                        20,
                        5,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        std::vector<std::string>(8, "........"),
                        {},
                        true});
        out.push_back(std::move(s));
    }
    { // 113: Merge Match
        auto s = Build({113,
                        "Merge Match",
                        ZKStageMode::MergeMatch,
                        ZKStageType::Normal,
                        30,
                        5,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        std::vector<std::string>(7, "......."),
                        {},
                        true});
        out.push_back(std::move(s));
    }
    { // 114: a puzzle-contents level: no refill, it ends when no move is left
        auto s = Build(
            {114,
             "Puzzle bricks",
             ZKStageMode::Puzzle,
             ZKStageType::Normal,
             15,
             4,
             0,
             ZKBlockFillMode::FullStepDown,
             {"........", "........", "..BBBB..", "........", "........", "..BBBB..", "........", "........"},
             {},
             false});
        CollectGimmick(*s, ZKBlockKind::G_Brick, 8);
        out.push_back(std::move(s));
    }
    { // 115: Merge Match off the tutorial's map: the gold track and the time show
        auto s = Build({115,
                        "Merge Match garden",
                        ZKStageMode::MergeMatch,
                        ZKStageType::Normal,
                        30,
                        5,
                        0,
                        ZKBlockFillMode::FullStepDown,
                        std::vector<std::string>(8, "......."),
                        {},
                        true});
        out.push_back(std::move(s));
    }
    return out;
}
} // namespace ZKSampleStages
