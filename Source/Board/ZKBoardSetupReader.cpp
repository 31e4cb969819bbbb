/*
 * Turns a stage record into the plain ZKBoardSetup that the board builder and the block generator
 * work from. FromStage copies the stage-wide values and supply lists first, then the values of the
 * layer, one source list after another, while ItemOf, AddItems and PointsOf do the conversions
 * that several lists share. Null entries are skipped and the order of the rest is kept, because
 * belts, roads and queues depend on it. The result holds copies, so the setup can be changed
 * without touching the stage.
 */
#include "ZKBoardSetupReader.h"

#include "ZKStageData.h"

namespace
{

// Shared by the global supply, the supply queue and the supply of each generator cell, so a new
// supply field has to be copied here once to reach all three.
ZKBoardSetup::SupplyItem ItemOf(const ZKGenDataInfo& g)
{
    ZKBoardSetup::SupplyItem i;
    i.BlockType = g.BlockType;
    i.BlockTypeExt = g.BlockTypeExt;
    i.BlockPropType = g.BlockPropType;
    i.BlockPropTypeExt = g.BlockPropTypeExt;
    i.GimmickHP = g.GimmickHP;
    i.PropHP = g.PropHP;
    i.PropExtHP = g.PropExtHP;
    i.Value01 = g.Value01;
    i.Value02 = g.Value02;
    i.Value03 = g.Value03;
    // The setup keeps weights as float, so the record's value is converted explicitly.
    i.Rate = static_cast<float>(g.Rate);
    i.GenUseType = g.GenUseType;
    return i;
}

// Appends to the target without clearing it. The template lets it take any list of pointer-like
// entries, whatever the container or pointer type; an empty list adds nothing.
template <class List> void AddItems(const List& from, std::vector<ZKBoardSetup::SupplyItem>& to)
{
    for (const auto& g : from)
        if (g)
            to.push_back(ItemOf(*g));
}

// Keeps the points in road order, which carries meaning: a frog road starts at the vehicle cell
// and ends at the goal. A road whose entries are all null gives an empty list.
template <class Road> std::vector<ZKGridPoint> PointsOf(const Road& road)
{
    std::vector<ZKGridPoint> points;
    for (const auto& c : road.CoordInfoList)
        if (c)
            points.push_back({c->X, c->Y});
    return points;
}

} // namespace

ZKBoardSetup ZKBoardSetupReader::FromStage(const ZKStageData& stage)
{
    ZKBoardSetup s;
    s.IsPvp = stage.StageMode == ZKStageMode::Pvp;
    // Either source of a seed counts as fixed. ZKBoardStageBuilder then leaves out its candy
    // rainbow check, together with the random draw that may precede it.
    s.HasFixedRandomSeed = stage.RandomSeed != 0 || !stage.SubRandomSeedList.empty();
    if (stage.GenInfo)
        AddItems(stage.GenInfo->GenList, s.GlobalSupply);
    AddItems(stage.SupplyGenQueueList, s.SupplyQueue);
    // Without a layer the caller still gets the PvP flag, the seed flag and the two stage-wide
    // supply lists; the settings stay at their defaults, with a width and height of 0.
    if (!stage.LayerData)
        return s;
    const ZKLayerData& l = *stage.LayerData;

    ZKBoardSettings& t = s.Settings;
    t.Width = l.SizeX;
    t.Height = l.SizeY;
    t.VisibleRows = l.MaxBoardSizeYPerRound;
    t.DuckLimit = l.CheckDuck1x1InBoardCount;
    t.BalloonLimit = l.CheckBalloonInBoardCount;
    t.RabbitCandyBoxLimit = l.CheckRabbitCandyBoxInBoardCount;
    t.CarpetBundleLimit = l.CheckCarpetBundleInBoardCount;
    t.FlowerpotLimit = l.CheckFlowerpotInBoardCount;
    t.GenerateOverMissionCount = l.IsGenOverMissionBlockCount;
    t.DuckSupplyNotSameLine = l.IsDuckSupplyNotSameLine;
    t.NoBubbleInFirstFill = l.IsBubbleNotInitGen;
    t.NoButterflyInFirstFill = l.IsButterFlyNotInitGen;
    // These two flags look at the source lists, null entries included. A list with one null entry
    // gives true here although nothing is copied from it; ZKBoardStageBuilder works both flags out
    // again from the copied lists.
    t.HasFallDirections = !l.FulldownDirInfoList.empty();
    t.HasPortals = !l.PortalList.empty();

    s.BlockFillType = l.BlockFillType;
    // Three switches are taken from the effective set and not from the raw layer fields.
    // ForceCheckCandyRainbow is read straight from the layer.
    const ZKLayerData::Switches sw = l.GetEffectiveSwitches();
    s.DontCheckCandyRainbow = sw.DontCheckCandyRainbow;
    s.ReplacementOnemoreSwapMatch = sw.ReplacementOnemoreSwapMatch;
    s.ReplacementEmptyExcludeSupplyQueue = sw.ReplacementEmptyExcludeSupplyQueue;
    s.ForceCheckCandyRainbow = l.ForceCheckCandyRainbow;

    for (const auto& b : l.BlockList)
    {
        // The null test has to come first, since IsDroppedBlock takes the block by reference.
        if (!b || l.IsDroppedBlock(*b))
            continue;
        // The three hit-point values change names on the way: GimmickHP becomes Hp, PropHP becomes
        // SubHp and PropExtHP becomes ThirdHp.
        ZKBlockPlacementData p;
        p.X = b->X;
        p.Y = b->Y;
        p.Color = b->BlockType;
        p.Type = b->BlockTypeExt;
        p.Overlay = b->BlockPropType;
        p.Cover = b->BlockPropTypeExt;
        p.Hp = b->GimmickHP;
        p.Value01 = b->Value01;
        p.Value02 = b->Value02;
        p.Value03 = b->Value03;
        p.SubHp = b->PropHP;
        p.ThirdHp = b->PropExtHP;
        s.Blocks.push_back(p);
    }
    // Each supply record gives two entries, one in Generators for the cell itself and one in
    // SupplyList for what it hands out. Both are added in the same pass, so equal indexes in the
    // two lists belong to the same cell.
    for (const auto& g : l.SupplyList)
    {
        if (!g)
            continue;
        s.Generators.push_back({g->X, g->Y, g->SupplyType, g->StageSupplyImageType});
        ZKBoardSetup::CellSupply cell;
        cell.X = g->X;
        cell.Y = g->Y;
        cell.StageSupplyGenType = g->StageSupplyGenType;
        AddItems(g->GenList, cell.GenList);
        s.SupplyList.push_back(std::move(cell));
    }
    // The wall kind travels as a plain number, so a value outside the enumeration is carried along
    // unchanged instead of being rejected here.
    for (const auto& w : l.WallList)
        if (w)
            s.Walls.push_back({w->CoordX, w->CoordY, ZKToInt(w->WallType)});
    // The source point must stay in front, because First and Second decide which role each cell
    // gets.
    for (const auto& p : l.PortalList)
        if (p)
            s.Portals.push_back({{p->SrcCoordX, p->SrcCoordY}, {p->DestCoordX, p->DestCoordY}});
    for (const auto& b : l.BalloonGenInfoList)
        if (b)
            s.SpawnCells.push_back({b->X, b->Y, b->BalloonGenType});
    for (const auto& c : l.ColorPlateInfoList)
        if (c)
            s.Plates.push_back({c->X, c->Y, c->ColorPlateType});
    for (const auto& c : l.CellList)
        if (c)
            s.Floors.push_back({c->CoordX, c->CoordY, c->CellType, c->HP});
    for (const auto& a : l.AnimalList)
        if (a)
            s.Animals.push_back({a->CoordX, a->CoordY, a->AnimalType});
    for (const auto& r : l.TrainRoadInfoList)
        if (r)
            s.FrogRoads.push_back(PointsOf(*r));
    for (const auto& r : l.CarRoadInfoList)
        if (r)
            s.CarRoads.push_back(PointsOf(*r));
    for (const auto& k : l.LayerCarpetInfoList)
    {
        if (!k)
            continue;
        ZKBoardSetup::Curtain c;
        c.X = k->CoordX;
        c.Y = k->CoordY;
        c.Width = k->SizeX;
        c.Height = k->SizeY;
        for (const auto& m : k->MissionDataList)
            if (m)
                c.Colors.push_back({m->BlockType, m->Count});
        s.Curtains.push_back(std::move(c));
    }
    // The braces fill Blackout by member order. The four numbers share one type, so reordering
    // them in the struct would still compile and would mix up position and size.
    for (const auto& b : l.LayerBlackoutInfoList)
        if (b)
            s.Blackouts.push_back({b->IsInitClose, b->CoordX, b->CoordY, b->SizeX, b->SizeY});
    for (const auto& f : l.FulldownDirInfoList)
        if (f)
            s.FulldownDirInfoList.push_back({f->X, f->Y, f->FullstepDownNodeType, f->FullstepDownDirType});
    // A null walk is left out, but a walk whose cells are all null still adds an empty list.
    for (const auto& w : l.MovingWalkInfoList)
    {
        if (!w)
            continue;
        std::vector<ZKBoardSetup::MovingWalkCell> cells;
        for (const auto& c : w->CoordInfoList)
            if (c)
                cells.push_back({c->X, c->Y, c->MovingwalkType});
        s.MovingwalkInfoList.push_back(std::move(cells));
    }
    return s;
}
