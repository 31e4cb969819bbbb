#pragma once

#include "ZKBlockPlacementData.h"
#include "ZKBoardSettings.h"
#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"

#include <cstdint>
#include <vector>

// What building a board from a stage layer needs, as plain values: the stage
// layer records fill it (or a test by hand), ZKBoardBuilder applies it.
struct ZKBoardSetup
{
    struct Generator
    {
        int32_t X = 0, Y = 0;
        ZKCellGeneratorKind Kind = ZKCellGeneratorKind::None;
        ZKGeneratorItem Item = ZKGeneratorItem::None;
    };
    struct Wall
    {
        int32_t X = 0, Y = 0;
        int32_t Setting = 0; // the stage's wall setting; 0 or an unknown value adds no wall
    };
    // The stage's source point is First: its cell takes the Dest role, the
    // other point's cell the Src role, each linked to the other.
    struct Portal
    {
        ZKGridPoint First, Second;
    };
    struct SpawnCell
    {
        int32_t X = 0, Y = 0;
        ZKSpawnColor Color = ZKSpawnColor::None;
    };
    struct Plate
    {
        int32_t X = 0, Y = 0;
        ZKPlateColor Color = ZKPlateColor::None;
    };
    struct Floor
    {
        int32_t X = 0, Y = 0;
        ZKCellFloor Kind = ZKCellFloor::None;
        int32_t Count = 0;
    };
    struct Animal
    {
        int32_t X = 0, Y = 0;
        ZKAnimalSize Size = ZKAnimalSize::None;
    };
    struct CurtainColor
    {
        ZKBlockColor Color = ZKBlockColor::Red;
        int32_t Count = 0;
    };
    struct Curtain
    {
        int32_t X = 0, Y = 0, Width = 0, Height = 0;
        std::vector<CurtainColor> Colors;
    };
    struct Blackout
    {
        bool IsOn = false;
        int32_t X = 0, Y = 0, Width = 0, Height = 0;
    };

    // One item of a supply list (the stage's generator data).
    struct SupplyItem
    {
        ZKBlockColor BlockType = ZKBlockColor::None; // the colour
        ZKBlockType BlockTypeExt = ZKBlockType::Normal;
        ZKBlockOverlay BlockPropType = ZKBlockOverlay::None;
        ZKBlockCover BlockPropTypeExt = ZKBlockCover::None;
        int32_t GimmickHP = 0;
        int32_t PropHP = 0;
        int32_t PropExtHP = 0;
        int32_t Value01 = 0, Value02 = 0, Value03 = 0;
        float Rate = 0.0f; // the weight
        ZKSupplyPhase GenUseType = ZKSupplyPhase::All;
    };
    // The supply of one generator cell.
    struct CellSupply
    {
        int32_t X = 0, Y = 0;
        ZKSupplyKind StageSupplyGenType = ZKSupplyKind::Manual;
        std::vector<SupplyItem> GenList;
    };
    // One custom fall link: the cell takes its block from the Dir side.
    struct FallLink
    {
        int32_t X = 0, Y = 0;
        ZKCellStart FullstepDownNodeType = ZKCellStart::None;
        ZKBoardDirection FullstepDownDirType = ZKBoardDirection::Top;
    };
    // One cell of a moving walk, in belt order.
    struct MovingWalkCell
    {
        int32_t X = 0, Y = 0;
        ZKMovingWalkType MovingwalkType = ZKMovingWalkType::Fill;
    };

    ZKBoardSettings Settings;
    bool IsPvp = false;
    std::vector<Generator> Generators;
    std::vector<Wall> Walls;
    std::vector<Portal> Portals;
    std::vector<SpawnCell> SpawnCells;
    std::vector<Plate> Plates;
    std::vector<Floor> Floors;
    std::vector<Animal> Animals;
    std::vector<ZKBlockPlacementData> Blocks;
    std::vector<std::vector<ZKGridPoint>> FrogRoads; // vehicle cell first, goal last
    std::vector<std::vector<ZKGridPoint>> CarRoads;
    std::vector<Curtain> Curtains;
    std::vector<Blackout> Blackouts;

    // The generator's part of a stage.
    std::vector<SupplyItem> GlobalSupply;
    std::vector<SupplyItem> SupplyQueue;
    std::vector<CellSupply> SupplyList;
    std::vector<FallLink> FulldownDirInfoList;
    std::vector<std::vector<MovingWalkCell>> MovingwalkInfoList;
    ZKBlockFillMode BlockFillType = ZKBlockFillMode::FullStepDown;
    bool ReplacementEmptyExcludeSupplyQueue = false;
    bool ReplacementOnemoreSwapMatch = false;
    bool ForceCheckCandyRainbow = false;
    bool DontCheckCandyRainbow = false;
    bool HasFixedRandomSeed = false; // RandomSeed or SubRandomSeedList set
};
