/*
 * Describes the pieces of a stage layout as field lists that ZK_TAG_CLASS turns into the members
 * of a class. A row names the storage kind, the C++ type, the member and the stored tag, and a few
 * rows carry one more argument. Records nest through List rows, so an element class stands above
 * the class that lists it: generation entries serve both block and generator records, and path
 * cells serve the path records. ZKBlockInfo is also the input of the stage layout checksum. The
 * two plain structs at the end hold values in memory and have no tags.
 */
#pragma once

// The small records a stage's board is built from. They are plain described
// data without behaviour, so they share this header; each keeps its own class
// tag and field order, which stage files depend on.

#include "ZKBoardEnums.h"
#include "ZKTagDescribe.h"

#include <cstdint>

// One weighted block-creation entry. Rate is a weight within its list.
#define ZK_GEN_DATA_INFO_FIELDS(F)                                                                           \
    F(Enum, ZKBlockColor, BlockType, "BlockType")                                                            \
    F(Enum, ZKBlockKind, BlockTypeExt, "BlockTypeExt")                                                       \
    F(Enum, ZKBlockOverlay, BlockPropType, "BlockPropType")                                                  \
    F(Enum, ZKBlockCover, BlockPropTypeExt, "BlockPropTypeExt")                                              \
    F(Int, int32_t, GimmickHP, "HP")                                                                         \
    F(Int, int32_t, PropHP, "PropHP")                                                                        \
    F(Int, int32_t, PropExtHP, "PropExtHP")                                                                  \
    F(Int, int32_t, Value01, "Value01")                                                                      \
    F(Int, int32_t, Value02, "Value02")                                                                      \
    F(Int, int32_t, Value03, "Value03")                                                                      \
    F(Int, int32_t, Rate, "Rate")                                                                            \
    F(Enum, ZKGenUse, GenUseType, "GenUseType")
// Two entries with Rate 30 and 10 in one list stand at 3 to 1; the rates need not add up to a
// fixed total. The four block enums have the same types and tags as in ZKBlockInfo, but here the
// hit points come before the Value fields and there they come after, so one field list cannot
// stand in for the other.
class ZKGenDataInfo : public ZKTagData
{
    // The member GimmickHP carries the tag HP. The two names are independent, so look for the tag
    // in stored data and for the member in C++ code.
    ZK_TAG_CLASS(ZKGenDataInfo, ZKTagData, "ZKGenDataInfo", ZK_GEN_DATA_INFO_FIELDS)
};

// BlockVariety is a number stored beside the list. Nothing here derives it from the length of
// GenList, so editing one leaves the other as it was.
#define ZK_BLOCK_GEN_INFO_FIELDS(F)                                                                          \
    F(Int, int32_t, BlockVariety, "BlockVariety")                                                            \
    F(List, ZKGenDataInfo, GenList, "GenList")
// Rates compare only inside this record's own GenList: a Rate of 5 here says nothing about a Rate
// of 5 in another record.
class ZKBlockGenInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKBlockGenInfo, ZKTagData, "ZKBlockGenInfo", ZK_BLOCK_GEN_INFO_FIELDS)
};

// One initial block of the board.
#define ZK_BLOCK_INFO_FIELDS(F)                                                                              \
    F(Int, int32_t, X, "X")                                                                                  \
    F(Int, int32_t, Y, "Y")                                                                                  \
    F(Enum, ZKBlockColor, BlockType, "BlockType")                                                            \
    F(Enum, ZKBlockKind, BlockTypeExt, "BlockTypeExt")                                                       \
    F(Enum, ZKBlockOverlay, BlockPropType, "BlockPropType")                                                  \
    F(Enum, ZKBlockCover, BlockPropTypeExt, "BlockPropTypeExt")                                              \
    F(Int, int32_t, Value01, "Value01")                                                                      \
    F(Int, int32_t, Value02, "Value02")                                                                      \
    F(Int, int32_t, Value03, "Value03")                                                                      \
    F(Int, int32_t, GimmickHP, "HP")                                                                         \
    F(Int, int32_t, PropHP, "PropHP")                                                                        \
    F(Int, int32_t, PropExtHP, "PropExtHP")
// The layout checksum takes all twelve fields, each as one byte, so a block with a field outside
// 0..255, such as a GimmickHP of 300 or an X of -1, makes the hash fail. A field added here stays
// out of the checksum until GetBlockBytes and BytesPerBlock take it in as well.
class ZKBlockInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKBlockInfo, ZKTagData, "ZKBlockInfo", ZK_BLOCK_INFO_FIELDS)
};

// One generator cell. The image tag's doubled ending is how stage files spell it.
#define ZK_SUPPLY_INFO_FIELDS(F)                                                                             \
    F(Int, int32_t, X, "X")                                                                                  \
    F(Int, int32_t, Y, "Y")                                                                                  \
    F(Enum, ZKGeneratorKind, SupplyType, "SupplyType")                                                       \
    F(Enum, ZKSupplyScope, StageSupplyGenType, "StageSupplyGenType")                                         \
    F(Enum, ZKGeneratorImage, StageSupplyImageType, "StageSupplyImageTypepe")                                \
    F(List, ZKGenDataInfo, GenList, "GenList")
// The GenList holds the same entry type as the one in ZKBlockGenInfo, so a change to ZKGenDataInfo
// alters the stored form of both records.
class ZKSupplyInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKSupplyInfo, ZKTagData, "ZKSupplyInfo", ZK_SUPPLY_INFO_FIELDS)
};

#define ZK_LAYER_CELL_INFO_FIELDS(F)                                                                         \
    F(Int, int32_t, CoordX, "CoordX")                                                                        \
    F(Int, int32_t, CoordY, "CoordY")                                                                        \
    F(Enum, ZKCellFloor, CellType, "CellType")                                                               \
    F(Int, int32_t, HP, "HP")
// HP is both member and tag here, unlike in ZKBlockInfo and ZKGenDataInfo, where the tag HP
// belongs to GimmickHP. It is the cell's own number, separate from that of a block at the same
// coordinates.
class ZKLayerCellInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerCellInfo, ZKTagData, "ZKLayerCellInfo", ZK_LAYER_CELL_INFO_FIELDS)
};

// The WallType row passes LeftRight as an extra argument, which the enum rows of the block records
// do not have. Keep it when the row is moved or copied.
#define ZK_LAYER_WALL_INFO_FIELDS(F)                                                                         \
    F(Int, int32_t, CoordX, "CoordX")                                                                        \
    F(Int, int32_t, CoordY, "CoordY")                                                                        \
    F(Enum, ZKWallKind, WallType, "WallType", ZKWallKind::LeftRight)
class ZKLayerWallInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerWallInfo, ZKTagData, "ZKLayerWallInfo", ZK_LAYER_WALL_INFO_FIELDS)
};

#define ZK_LAYER_BALLOON_GEN_INFO_FIELDS(F)                                                                  \
    F(Int, int32_t, X, "X")                                                                                  \
    F(Int, int32_t, Y, "Y")                                                                                  \
    F(Enum, ZKSpawnColor, BalloonGenType, "BalloonGenType", ZKSpawnColor::Global)
// The colour is a ZKSpawnColor, a different type from the ZKBlockColor of the blocks, so a block
// colour needs an explicit mapping before it can go in here. Its row also has an extra argument,
// Global.
class ZKLayerBalloonGenInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerBalloonGenInfo, ZKTagData, "ZKLayerBalloonGenInfo", ZK_LAYER_BALLOON_GEN_INFO_FIELDS)
};

#define ZK_LAYER_COLOR_PLATE_INFO_FIELDS(F)                                                                  \
    F(Int, int32_t, X, "X")                                                                                  \
    F(Int, int32_t, Y, "Y")                                                                                  \
    F(Enum, ZKPlateColor, ColorPlateType, "ColorPlateType")
// Plates use ZKPlateColor. Nothing here ties its numbers to those of ZKBlockColor, so compare a
// plate with a block through a mapping and not by raw value.
class ZKLayerColorPlateInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerColorPlateInfo, ZKTagData, "ZKLayerColorPlateInfo", ZK_LAYER_COLOR_PLATE_INFO_FIELDS)
};

#define ZK_LAYER_FULLDOWN_DIR_INFO_FIELDS(F)                                                                 \
    F(Int, int32_t, X, "X")                                                                                  \
    F(Int, int32_t, Y, "Y")                                                                                  \
    F(Enum, ZKFallNodeKind, FullstepDownNodeType, "FullstepDownNodeType")                                    \
    F(Enum, ZKBoardDirection, FullstepDownDirType, "FullstepDownDirType")
// Node kind and direction are two separate enums for the same (X, Y). Code that moves or copies an
// entry has to carry both along with the coordinates.
class ZKLayerFulldownDirInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerFulldownDirInfo, ZKTagData, "ZKLayerFulldownDirInfo",
                 ZK_LAYER_FULLDOWN_DIR_INFO_FIELDS)
};

#define ZK_LAYER_PORTAL_INFO_FIELDS(F)                                                                       \
    F(Int, int32_t, SrcCoordX, "SrcCoordX")                                                                  \
    F(Int, int32_t, SrcCoordY, "SrcCoordY")                                                                  \
    F(Int, int32_t, DestCoordX, "DestCoordX")                                                                \
    F(Int, int32_t, DestCoordY, "DestCoordY")
// Both ends sit in one record, source first: a link from (2, 8) to (5, 0) is stored as 2, 8, 5, 0.
// Swapping the pairs reverses the link.
class ZKLayerPortalInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerPortalInfo, ZKTagData, "ZKLayerPortalInfo", ZK_LAYER_PORTAL_INFO_FIELDS)
};

// An animal whose top-left cell is (CoordX, CoordY).
#define ZK_LAYER_ANIMAL_INFO_FIELDS(F)                                                                       \
    F(Int, int32_t, CoordX, "CoordX")                                                                        \
    F(Int, int32_t, CoordY, "CoordY")                                                                        \
    F(Enum, ZKAnimalSize, AnimalType, "AnimalType")
// Only one corner is stored. The cells an animal covers depend on AnimalType too, so a test for
// occupied cells needs all three fields.
class ZKLayerAnimalInfo : public ZKTagData
{
    // The class tag lacks the ZK of the class name, while that of ZKLayerPortalInfo has it. Tags
    // are spelled out for each class, so do not derive one from the class name.
    ZK_TAG_CLASS(ZKLayerAnimalInfo, ZKTagData, "LayerAnimalInfo", ZK_LAYER_ANIMAL_INFO_FIELDS)
};

// Candidate cells are the pairs (CoordXList[i], CoordYList[i]).
#define ZK_LAYER_RANDOM_ANIMAL_INFO_FIELDS(F)                                                                \
    F(List, int32_t, CoordXList, "CoordXList")                                                               \
    F(List, int32_t, CoordYList, "CoordYList")                                                               \
    F(Enum, ZKAnimalSize, AnimalType, "AnimalType")                                                          \
    F(Int, int32_t, MakeCount, "MakeCount")
// The lists are matched by index and must have the same length: {1, 4} with {2, 5} means the cells
// (1, 2) and (4, 5), never (1, 5). Sorting or erasing in one list alone pairs the wrong
// coordinates. MakeCount is stored on its own and does not follow from the list lengths.
class ZKLayerRandomAnimalInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerRandomAnimalInfo, ZKTagData, "LayerRandomAnimalInfo",
                 ZK_LAYER_RANDOM_ANIMAL_INFO_FIELDS)
};

#define ZK_LAYER_BLACKOUT_INFO_FIELDS(F)                                                                     \
    F(Bool, bool, IsInitClose, "IsInitClose")                                                                \
    F(Int, int32_t, CoordX, "CoordX")                                                                        \
    F(Int, int32_t, CoordY, "CoordY")                                                                        \
    F(Int, int32_t, SizeX, "SizeX")                                                                          \
    F(Int, int32_t, SizeY, "SizeY")
// Position and size match those of ZKLayerCarpetInfo, but IsInitClose comes before them, so the
// two field orders differ from the first row on.
class ZKLayerBlackoutInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerBlackoutInfo, ZKTagData, "ZKLayerBlackoutInfo", ZK_LAYER_BLACKOUT_INFO_FIELDS)
};

#define ZK_LAYER_CARPET_MISSION_DATA_FIELDS(F)                                                               \
    F(Int, int32_t, Count, "Count")                                                                          \
    F(Enum, ZKBlockColor, BlockType, "BlockType")
// One colour requirement of a curtain, with the count first and the colour second.
// ZKLayerColorCount holds the same pair the other way round, so copy by member name and not by
// position.
class ZKLayerCarpetMissionData : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerCarpetMissionData, ZKTagData, "LayerCarpetMissionData",
                 ZK_LAYER_CARPET_MISSION_DATA_FIELDS)
};

// A curtain area; it opens once every listed colour count is collected.
#define ZK_LAYER_CARPET_INFO_FIELDS(F)                                                                       \
    F(Int, int32_t, CoordX, "CoordX")                                                                        \
    F(Int, int32_t, CoordY, "CoordY")                                                                        \
    F(Int, int32_t, SizeX, "SizeX")                                                                          \
    F(Int, int32_t, SizeY, "SizeY")                                                                          \
    F(List, ZKLayerCarpetMissionData, MissionDataList, "MissionDataList")
// With Red 10 and Green 5 listed, 10 red and 4 green collected leave the curtain closed; the fifth
// green opens it.
class ZKLayerCarpetInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerCarpetInfo, ZKTagData, "ZKLayerCarpetInfo", ZK_LAYER_CARPET_INFO_FIELDS)
};

// Shared by the train, car and ruler cells, so a row added here changes the stored form of all
// three. A field meant for one of them needs a list of its own, as the moving walk cells have.
#define ZK_LAYER_XY_FIELDS(F)                                                                                \
    F(Int, int32_t, X, "X")                                                                                  \
    F(Int, int32_t, Y, "Y")

// Path records: each a list of cells in path order.
class ZKLayerTrainRoadCoordInfo : public ZKTagData
{
    // Train, car and ruler cells have equal fields but stay separate classes because each has its
    // own class tag. A single shared class could carry only one of the three.
    ZK_TAG_CLASS(ZKLayerTrainRoadCoordInfo, ZKTagData, "TrainRoadCoordInfo", ZK_LAYER_XY_FIELDS)
};
#define ZK_LAYER_TRAIN_ROAD_INFO_FIELDS(F) F(List, ZKLayerTrainRoadCoordInfo, CoordInfoList, "CoordInfoList")
// The position in the list is the only record of the order: (0, 0), (0, 1), (1, 1) is a path that
// turns at its second cell. Sorting the cells or dropping one describes another path.
class ZKLayerTrainRoadInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerTrainRoadInfo, ZKTagData, "LayerTrainRoadInfo", ZK_LAYER_TRAIN_ROAD_INFO_FIELDS)
};

class ZKLayerCarRoadCoordInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerCarRoadCoordInfo, ZKTagData, "CarRoadCoordInfo", ZK_LAYER_XY_FIELDS)
};
#define ZK_LAYER_CAR_ROAD_INFO_FIELDS(F) F(List, ZKLayerCarRoadCoordInfo, CoordInfoList, "CoordInfoList")
// Shaped like the train path, yet its elements are car cells, a type of their own, so the lists of
// the two cannot be exchanged.
class ZKLayerCarRoadInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerCarRoadInfo, ZKTagData, "LayerCarRoadInfo", ZK_LAYER_CAR_ROAD_INFO_FIELDS)
};

#define ZK_LAYER_MOVINGWALK_COORD_INFO_FIELDS(F)                                                             \
    F(Int, int32_t, X, "X")                                                                                  \
    F(Int, int32_t, Y, "Y")                                                                                  \
    F(Enum, ZKCellPathFill, MovingwalkType, "MovingwalkType")
// The fill is stored for each cell and not for the whole path, so cells of one path may differ in
// it.
class ZKLayerMovingwalkCoordInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerMovingwalkCoordInfo, ZKTagData, "LayerMovingwalkCoordInfo",
                 ZK_LAYER_MOVINGWALK_COORD_INFO_FIELDS)
};
#define ZK_LAYER_MOVINGWALK_INFO_FIELDS(F) F(List, ZKLayerMovingwalkCoordInfo, CoordInfoList, "CoordInfoList")
class ZKLayerMovingwalkInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerMovingwalkInfo, ZKTagData, "LayerMovingwalkInfo", ZK_LAYER_MOVINGWALK_INFO_FIELDS)
};

class ZKLayerRulerCoordInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerRulerCoordInfo, ZKTagData, "LayerRulerCoordInfo", ZK_LAYER_XY_FIELDS)
};
// The tag is CoordInfo here, while the train, car and moving walk paths use CoordInfoList for the
// same member name. A row copied from one of them would change the stored tag.
#define ZK_LAYER_RULER_INFO_FIELDS(F) F(List, ZKLayerRulerCoordInfo, CoordInfoList, "CoordInfo")
class ZKLayerRulerInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKLayerRulerInfo, ZKTagData, "LayerRulerInfo", ZK_LAYER_RULER_INFO_FIELDS)
};

// Set-up records of the in-game setting info; never stored in a table.
struct ZKLayerCoord
{
    // A fresh record reads (0, 0), the same as one set to that cell, so a caller that needs to
    // know whether it was set must track that itself.
    int32_t X = 0;
    int32_t Y = 0;
    // Replaces both coordinates at once, so no half-updated pair remains from an earlier use.
    void Set(int32_t x, int32_t y)
    {
        X = x;
        Y = y;
    }
};

// Starts as no colour with a count of zero, so unlike a fresh ZKLayerCoord it can be told from an
// entry set to a real colour.
struct ZKLayerColorCount
{
    ZKBlockColor Color = ZKBlockColor::None;
    int32_t Count = 0;
    // Overwrites the count and does not add to it: Red 3 followed by Red 2 leaves 2.
    void Set(ZKBlockColor color, int32_t count)
    {
        Color = color;
        Count = count;
    }
};
