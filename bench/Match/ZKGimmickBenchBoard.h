#pragma once

#include "ZKBoardSetup.h"
#include "ZKMissionTarget.h"

#include <utility>
#include <vector>

// A 9 x 9 board of four colours with generators on the top row, filled by
// the real generator; with gimmicks, every family the rules know sits on
// it: hit-point gimmicks, the gimmicks that act on their own, the 2 x 2
// boxes, overlays and the cement cover, cell floors, a colour plate,
// balloon spawn cells, a frog road, a car road, a cell path, a curtain and
// a blackout.
namespace zkbench
{
inline ZKBoardSetup PlainBoard()
{
    ZKBoardSetup s;
    s.Settings.Width = 9;
    s.Settings.Height = 9;
    s.Settings.VisibleRows = 9;
    for (int x = 0; x < 9; ++x)
        s.Generators.push_back({x, 0, ZKCellGeneratorKind::Normal, ZKGeneratorItem::None});
    for (const ZKBlockColor c :
         {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple, ZKBlockColor::Yellow})
    {
        ZKBoardSetup::SupplyItem item;
        item.BlockType = c;
        item.Rate = 1.0f;
        s.GlobalSupply.push_back(item);
    }
    return s;
}

inline ZKBoardSetup GimmickBoard()
{
    using T = ZKBlockType;
    using O = ZKBlockOverlay;
    ZKBoardSetup s = PlainBoard();
    const auto gimmick = [&s](int x, int y, T type, int hp = 1, int value01 = 0)
    {
        ZKBlockPlacementData b;
        b.X = x;
        b.Y = y;
        b.Color = ZKBlockColor::Gimmick;
        b.Type = type;
        b.Hp = hp;
        b.Value01 = value01;
        s.Blocks.push_back(b);
    };
    const auto layered = [&s](int x, int y, ZKBlockColor color, O overlay, ZKBlockCover cover)
    {
        ZKBlockPlacementData b;
        b.X = x;
        b.Y = y;
        b.Color = color;
        b.Type = T::Normal;
        b.Overlay = overlay;
        b.Cover = cover;
        b.SubHp = overlay != O::None ? 1 : 0;
        b.ThirdHp = cover != ZKBlockCover::None ? 1 : 0;
        s.Blocks.push_back(b);
    };
    // Row 1: a frog road on the left, a cell path on the right.
    s.FrogRoads.push_back({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    s.MovingwalkInfoList.push_back({{5, 1, ZKMovingWalkType::Fill},
                                    {6, 1, ZKMovingWalkType::Fill},
                                    {7, 1, ZKMovingWalkType::Fill},
                                    {8, 1, ZKMovingWalkType::Fill}});
    // Rows 2 and 3: one-cell gimmicks.
    const std::pair<T, int> row2[] = {{T::G_Brick, 1},    {T::G_LinkBrick, 1},   {T::G_GiftBox, 1},
                                      {T::G_Mushroom, 2}, {T::G_Oven, 1},        {T::G_Mirror, 1},
                                      {T::G_Sweater, 1},  {T::G_Firecracker, 1}, {T::G_Clock, 1}};
    const std::pair<T, int> row3[] = {{T::G_Chocolate, 1}, {T::G_Butterfly, 1},     {T::G_Phone, 1},
                                      {T::G_Cuckoo, 2},    {T::G_LineDecreaser, 1}, {T::G_Duck1x1, 1},
                                      {T::G_Balloon, 1},   {T::G_Jewel, 1},         {T::G_Harp, 1}};
    for (int x = 0; x < 9; ++x)
    {
        gimmick(x, 2, row2[x].first, row2[x].second, x == 8 ? 2 : 0);
        gimmick(x, 3, row3[x].first, row3[x].second);
    }
    // Rows 4 and 5: the boxes, a ruler and a light bottle.
    gimmick(0, 4, T::G_CookieBox2x2, 2);
    gimmick(2, 4, T::G_IceBrickBox2x2, 1);
    gimmick(4, 4, T::G_BigCandy2x2, 1);
    gimmick(6, 4, T::G_LockBox2x2, 1);
    gimmick(8, 4, T::G_Ruler, 1);
    gimmick(8, 5, T::G_LightBottle, 1);
    // Row 6: more one-cell gimmicks.
    const std::pair<T, int> row6[] = {
        {T::G_HeartRingBox, 1}, {T::G_RabbitCandyBox, 1}, {T::G_Flowerpot, 1}, {T::G_LockKey, 1},
        {T::G_Key, 1},          {T::G_Gargoyle, 1},       {T::G_Pig, 1},       {T::G_Bee, 1},
        {T::G_Tambourine, 1}};
    for (int x = 0; x < 9; ++x)
        gimmick(x, 6, row6[x].first, row6[x].second);
    // Row 7: a car road. Row 8: overlays, the cement cover and floors.
    s.CarRoads.push_back({{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}});
    const O overlays[] = {O::Jelly, O::Freeze, O::Bubble, O::SpiderWeb, O::IceBrick, O::ColorBox};
    for (int x = 0; x < 6; ++x)
        layered(x, 8, x % 2 == 0 ? ZKBlockColor::Red : ZKBlockColor::Green, overlays[x], ZKBlockCover::None);
    layered(6, 8, ZKBlockColor::Purple, O::None, ZKBlockCover::Cement);
    const ZKCellFloor floors[] = {ZKCellFloor::Ice, ZKCellFloor::Oil, ZKCellFloor::Grass, ZKCellFloor::Carpet,
                                  ZKCellFloor::Jam};
    for (int x = 0; x < 5; ++x)
        s.Floors.push_back({x, 5, floors[x], 1});
    s.Plates.push_back({7, 8, ZKPlateColor::Red});
    s.SpawnCells.push_back({8, 8, ZKSpawnColor::Global});
    s.Curtains.push_back({0, 7, 3, 2, {{ZKBlockColor::Red, 6}}});
    s.Blackouts.push_back({true, 6, 7, 3, 2});
    return s;
}

// The goals a stage with these gimmicks names, so that what the gimmicks
// count has somewhere to go (a box or bottle counting toward nothing is a
// broken stage).
inline std::vector<ZKMissionTarget> GimmickMissions()
{
    std::vector<ZKMissionTarget> missions;
    for (const ZKBlockType type :
         {ZKBlockType::G_CookieBox2x2, ZKBlockType::G_LightBottle, ZKBlockType::G_Balloon})
    {
        ZKMissionTarget m;
        m.Init(99, ZKBlockColor::Gimmick, type, ZKBlockOverlay::None, ZKBlockCover::None, ZKCellFloor::None,
               false, false);
        missions.push_back(m);
    }
    return missions;
}
} // namespace zkbench
