/*
 * Defines the plain value records that a stage layout is copied into, one type per kind of board
 * item. The start info builder creates many of them by brace lists, so the member order is part of
 * their contract: swapping two members of the same type would still compile and exchange their
 * values. Equality is defaulted everywhere, so two layouts compare member by member, and lists
 * compare in order.
 */
#pragma once

// The entries of a play's copy of the stage layout. Plain data, each copied
// one to one from the stage record of the same meaning, so they share this
// header.

#include "ZKBoardEnums.h"
#include "ZKGridPoint.h"

#include <cstdint>
#include <vector>

// A block placed at the start. Color takes the stage record's BlockType and BlockType its
// BlockTypeExt; CoverType and CementType likewise take BlockPropType and BlockPropTypeExt.
struct ZKStartBlockEntry
{
    int32_t X = 0, Y = 0;
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockKind BlockType = ZKBlockKind::None;
    ZKBlockOverlay CoverType = ZKBlockOverlay::None;
    ZKBlockCover CementType = ZKBlockCover::None;
    int32_t GimmickHP = 0, Value01 = 0, Value02 = 0, Value03 = 0, PropHP = 0, PropExtHP = 0;
    bool operator==(const ZKStartBlockEntry&) const = default;
};

// Rate is this entry's share of its list: its weight over the list's total.
struct ZKGenDataEntry
{
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockKind BlockType = ZKBlockKind::None;
    ZKBlockOverlay CoverType = ZKBlockOverlay::None;
    ZKBlockCover CementType = ZKBlockCover::None;
    ZKGenUse GenUseType = ZKGenUse::All;
    int32_t GimmickHP = 0, Value01 = 0, Value02 = 0, Value03 = 0, PropHP = 0, PropExtHP = 0;
    // Weights 1 and 3 give 0.25 and 0.75. Compared exactly as a float, so a NaN here would make an
    // entry unequal even to itself.
    float Rate = 0.0f;
    bool operator==(const ZKGenDataEntry&) const = default;
};

// GenList is filled only for a generator with its own list.
struct ZKSettingSupplyEntry
{
    int32_t X = 0, Y = 0;
    ZKGeneratorKind SupplyType = ZKGeneratorKind::None;
    ZKSupplyScope StageSupplyGenType = ZKSupplyScope::Global;
    ZKGeneratorImage StageSupplyImageType = ZKGeneratorImage::None;
    // Its rates are shares of this list alone, not of the stage-wide list.
    std::vector<ZKGenDataEntry> GenList;
    bool operator==(const ZKSettingSupplyEntry&) const = default;
};

struct ZKFulldownDirEntry
{
    int32_t X = 0, Y = 0;
    ZKBoardDirection FullstepDownDirType = ZKBoardDirection::Top;
    ZKFallNodeKind FullstepDownNodeType = ZKFallNodeKind::None;
    bool operator==(const ZKFulldownDirEntry&) const = default;
};

struct ZKWallEntry
{
    int32_t X = 0, Y = 0;
    ZKWallKind WallType = ZKWallKind::LeftRight;
    bool operator==(const ZKWallEntry&) const = default;
};

struct ZKBalloonGenEntry
{
    int32_t X = 0, Y = 0;
    ZKSpawnColor BalloonGenType = ZKSpawnColor::Global;
    bool operator==(const ZKBalloonGenEntry&) const = default;
};

struct ZKColorPlateEntry
{
    int32_t X = 0, Y = 0;
    ZKPlateColor ColorPlateType = ZKPlateColor::None;
    bool operator==(const ZKColorPlateEntry&) const = default;
};

// One-way as stored: a source cell and a destination cell.
struct ZKPortalEntry
{
    int32_t SrcX = 0, SrcY = 0, DestX = 0, DestY = 0;
    bool operator==(const ZKPortalEntry&) const = default;
};

// HP stands before CellType, the order in which the builder lists them.
struct ZKStartCellEntry
{
    int32_t X = 0, Y = 0, HP = 0;
    ZKCellFloor CellType = ZKCellFloor::None;
    bool operator==(const ZKStartCellEntry&) const = default;
};

struct ZKAnimalEntry
{
    int32_t X = 0, Y = 0;
    ZKAnimalSize AnimalType = ZKAnimalSize::None;
    bool operator==(const ZKAnimalEntry&) const = default;
};

// Points are pairs made from the stage's separate X and Y lists, so their number is that of the
// shorter list.
struct ZKRandomAnimalEntry
{
    std::vector<ZKGridPoint> Points;
    int32_t MakeCount = 0;
    ZKAnimalSize AnimalType = ZKAnimalSize::None;
    bool operator==(const ZKRandomAnimalEntry&) const = default;
};

// Train and car roads: the cells in path order.
struct ZKRoadEntry
{
    std::vector<ZKGridPoint> Points;
    bool operator==(const ZKRoadEntry&) const = default;
};
using ZKTrainRoadEntry = ZKRoadEntry;
using ZKCarRoadEntry = ZKRoadEntry;

// The type comes before the coordinates here, unlike in the other entries with a cell.
struct ZKMovingWalkPoint
{
    ZKCellPathFill MovingwalkType = ZKCellPathFill::None;
    int32_t X = 0, Y = 0;
    bool operator==(const ZKMovingWalkPoint&) const = default;
};

// The builder stores only walks of three or more points, in the stage's order.
struct ZKMovingWalkEntry
{
    std::vector<ZKMovingWalkPoint> Points;
    bool operator==(const ZKMovingWalkEntry&) const = default;
};

struct ZKRulerPoint
{
    int32_t X = 0, Y = 0;
    bool operator==(const ZKRulerPoint&) const = default;
};

struct ZKRulerEntry
{
    std::vector<ZKRulerPoint> Points;
    bool operator==(const ZKRulerEntry&) const = default;
};

// Color is taken from the BlockType of the stage's carpet mission.
struct ZKCarpetMission
{
    ZKBlockColor Color = ZKBlockColor::None;
    int32_t Count = 0;
    bool operator==(const ZKCarpetMission&) const = default;
};

// One carpet: its cell, its size in both directions and its own missions, which are kept apart
// from the stage's mission list.
struct ZKCarpetEntry
{
    int32_t X = 0, Y = 0, SizeX = 0, SizeY = 0;
    std::vector<ZKCarpetMission> Missions;
    bool operator==(const ZKCarpetEntry&) const = default;
};

// The flag leads the brace list, ahead of the cell and size.
struct ZKBlackoutEntry
{
    bool IsInitClose = false;
    int32_t X = 0, Y = 0, SizeX = 0, SizeY = 0;
    bool operator==(const ZKBlackoutEntry&) const = default;
};

// A copy of one stage mission, so that a start info outlives a table reload.
struct ZKMissionEntry
{
    int32_t Count = 0;
    int32_t AddCount = 0;
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockKind BlockType = ZKBlockKind::None;
    ZKBlockOverlay CoverType = ZKBlockOverlay::None;
    ZKBlockCover CementType = ZKBlockCover::None;
    ZKCellFloor CellType = ZKCellFloor::None;
    bool IsAnimal = false;
    bool operator==(const ZKMissionEntry&) const = default;
};
