/*
 * Lays out the bot profiles and the point table, and the query used to search that table. Each
 * field-list macro is handed to the ZK_TAG macro inside its class, which is where members such as
 * MissRate and Datas come from. A caller fills a ZKAIPointQuery and passes it with a point kind to
 * GetBlockPoint; the profile, found by its UID, then tells how often the bot overlooks its best
 * candidates.
 */
#pragma once

#include "ZKBoardEnums.h"
#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"
#include "ZKTagRowLookup.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The number stands beside each name, so a member added in between does not shift the others.
#define ZK_AI_BLOCK_CONTROL_KIND_MEMBERS(X) X(HighPoint, 0)
ZK_TAG_ENUM(ZKAIBlockControlKind, ZK_AI_BLOCK_CONTROL_KIND_MEMBERS)

#define ZK_AI_POINT_KIND_MEMBERS(X)                                                                          \
    X(Merge, 0)                                                                                              \
    X(SpecialBlockMatch, 1)                                                                                  \
    X(SpecialBlockMake, 2)                                                                                   \
    X(PvpSpecialBlockMake, 3)                                                                                \
    X(Gimmick, 4)                                                                                            \
    X(Animal, 5)                                                                                             \
    X(HeartRing, 6)                                                                                          \
    X(NormalBlock, 7)                                                                                        \
    X(Wall, 8)                                                                                               \
    X(BlackBlockMatch, 9)                                                                                    \
    X(ColorCurtain, 10)                                                                                      \
    X(Pull, 11)
ZK_TAG_ENUM(ZKAIPointKind, ZK_AI_POINT_KIND_MEMBERS)

#define ZK_AI_BLOCK_CONTROL_DATA_FIELDS(F)                                                                   \
    F(Enum, ZKAIBlockControlKind, AIBlockControlType, "AIBlockControlType")                                  \
    F(Float, float, Rate, "Rate")
class ZKAIBlockControlData : public ZKTagData
{
    ZK_TAG_CLASS(ZKAIBlockControlData, ZKTagData, "AIBlockControlData", ZK_AI_BLOCK_CONTROL_DATA_FIELDS)
};

// One bot profile.
#define ZK_AI_DATA_FIELDS(F)                                                                                 \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(String, std::string, Name, "Name")                                                                     \
    F(Float, float, MissRate, "MissRate")                                                                    \
    F(List, ZKAIBlockControlData, AIBlockControlDataList, "AIBlockControlTypeList")
// A negative MissRate never passes over a candidate, and at 0 only a draw of exactly 0 does. From
// 1 upward just the last candidate is left, since the draws stay below 1.
class ZKAIData : public ZKTagData
{
    ZK_TAG_CLASS(ZKAIData, ZKTagData, "AIData", ZK_AI_DATA_FIELDS)

public:
    // How many of the best-ranked candidates the bot passes over: with two or
    // more, each draw in [0, 1) that is not above MissRate drops the best one,
    // until one is left. The draw is the play's generator, so bots replay.
    size_t CountMissedCandidates(size_t candidates, const std::function<float()>& draw01) const;
};

// Which fields count depends on PointType. Merge compares both block types; the special block
// kinds and Pull compare BlockTypeExt alone. Gimmick can match by BlockTypeExt together with
// Value01, by BlockPropType, by BlockPropTypeExt or by CellType. The remaining kinds compare none
// of them.
#define ZK_AI_BLOCK_POINT_DATA_FIELDS(F)                                                                     \
    F(Int, int32_t, Point, "Point")                                                                          \
    F(Enum, ZKAIPointKind, PointType, "PointType")                                                           \
    F(Enum, ZKBlockKind, BlockTypeExt, "BlockTypeExt")                                                       \
    F(Enum, ZKBlockKind, BlockTypeExt2, "BlockTypeExt2")                                                     \
    F(Enum, ZKBlockOverlay, BlockPropType, "BlockPropType")                                                  \
    F(Enum, ZKBlockCover, BlockPropTypeExt, "BlockPropTypeExt")                                              \
    F(Enum, ZKCellFloor, CellType, "CellTypeype")                                                            \
    F(Int, int32_t, Value01, "Value01")
// In a Gimmick row a target left at None is not tested: a row with only CellType set matches by
// the floor alone.
class ZKAIBlockPointData : public ZKTagData
{
    ZK_TAG_CLASS(ZKAIBlockPointData, ZKTagData, "AIBlockPointData", ZK_AI_BLOCK_POINT_DATA_FIELDS)
};

// What the AI's move simulator asks a point for: the block involved (Kind2
// is the second block of a merge) and what the play still needs.
struct ZKAIPointQuery
{
    // The two stripe bombs are interchangeable in the comparison: a query for G_StripeBomb_Y also
    // matches a row that names G_StripeBomb_X.
    ZKBlockKind Kind = ZKBlockKind::None;
    // Read for Merge only, and the order counts: Kind is compared with BlockTypeExt and Kind2 with
    // BlockTypeExt2, so a row holding the pair the other way round does not match.
    ZKBlockKind Kind2 = ZKBlockKind::None;
    // Overlay, Cover and Floor are read for Gimmick only. Left at None, they match no row.
    ZKBlockOverlay Overlay = ZKBlockOverlay::None;
    ZKBlockCover Cover = ZKBlockCover::None;
    ZKCellFloor Floor = ZKCellFloor::None;
    // Has to equal the row's Value01 when a gimmick matches by its block kind; matches by overlay,
    // cover or floor ignore it.
    int32_t Value01 = 0;
    // Pull rows match only while this is set; the other kinds do not look at it.
    bool IsPullPlay = false;
    // Whether the play's mission for that target is already complete; unset
    // means "no such mission is complete".
    std::function<bool(ZKBlockKind)> IsKindMissionComplete;
    // Like the kind check above, this is called with the query's own value, and only after a row's
    // field has matched it.
    std::function<bool(ZKBlockOverlay)> IsOverlayMissionComplete;
    std::function<bool(ZKBlockCover)> IsCoverMissionComplete;
    std::function<bool(ZKCellFloor)> IsFloorMissionComplete;
    // Once set, no Animal row matches and GetBlockPoint gives 0 for that kind. The heart flag
    // below does the same for HeartRing.
    bool IsAnimalMissionComplete = false;
    bool IsHeartMissionComplete = false;
};

// The five numbers at the top do not enter GetBlockPoint, which returns a row's bare Point. The
// order of AIBlockPointDataList matters: if two rows worth 10 and 25 both match, the later one
// decides, so a general row has to stand before its exceptions.
#define ZK_AI_CATEGORY_FIELDS(F)                                                                             \
    F(Int, int32_t, GimmickMultiplyPoint, "GimmickMultiplyPoint")                                            \
    F(Int, int32_t, FishMultiplyPoint, "FishMultiplyPoint")                                                  \
    F(Int, int32_t, BestYLowPosPoint, "BestYLowPosPoint")                                                    \
    F(Int, int32_t, PowerupBlockPointFactor, "PowerupBlockPointFactor")                                      \
    F(Int, int32_t, PvpSPBlockPoint, "PvpSPBlockPoint")                                                      \
    F(Map, uint32_t, Datas, "Datas", ZKAIData)                                                               \
    F(List, ZKAIBlockPointData, AIBlockPointDataList, "AIBlockPointDataList")
class ZKAICategory : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKAICategory, ZKTagCategory, "AICategory", ZK_AI_CATEGORY_FIELDS)

public:
    // The row stays in Datas; the caller gets a pointer to it and does not own it.
    const ZKAIData* GetDataByUID(uint32_t uid) const { return ZKFindRow(Datas, uid); }

    // The Point of the last entry of that kind that matches the query; 0
    // when none does.
    int32_t GetBlockPoint(ZKAIPointKind kind, const ZKAIPointQuery& query) const;
};
