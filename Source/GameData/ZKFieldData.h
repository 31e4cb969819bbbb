#pragma once

// The lobby fields: per mode, the levels of the map in order (position k
// holds level k + 1) and the stage each plays.

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <string>
#include <vector>

#define ZK_NORMAL_FIELD_SELECT_TYPES(X) X(A, 0) X(B, 1) X(C, 2) X(D, 3) X(MaxCount, 4)
ZK_TAG_ENUM(ZKNormalFieldSelectType, ZK_NORMAL_FIELD_SELECT_TYPES)

#define ZK_PUZZLE_FIELD_TYPES(X) X(A, 0) X(MaxCount, 1)
ZK_TAG_ENUM(ZKPuzzleFieldType, ZK_PUZZLE_FIELD_TYPES)

#define ZK_FIELD_DATA_FIELDS(F)                                                                              \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(Int, int32_t, Level, "Level")                                                                          \
    F(UInt, uint32_t, StageMapUID, "StageMapUID")                                                            \
    F(UInt, uint32_t, RewardID, "RewardID")                                                                  \
    F(Atlas, std::string, IconAtlas, "IconAtlas")                                                            \
    F(Sprite, std::string, IconSprite, "IconSprite")                                                         \
    F(Bool, bool, UseInfiniteMode, "UseInfiniteMode")
class ZKFieldData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKFieldData, ZKTagData, "FieldData", ZK_FIELD_DATA_FIELDS)
};

#define ZK_FIELD_LIST_DATA_FIELDS(F) F(List, ZKFieldData, FieldList, "FieldList")
class ZKFieldListData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKFieldListData, ZKTagData, "FieldListData", ZK_FIELD_LIST_DATA_FIELDS)
};

#define ZK_FIELD_CATEGORY_FIELDS(F)                                                                          \
    F(List, ZKFieldListData, NormalFieldLists, "NormalFieldLists")                                           \
    F(List, ZKFieldListData, PuzzleFieldLists, "PuzzleFieldLists")                                           \
    F(List, ZKFieldData, MergeMatchFieldList, "MergeMatchFieldList")                                         \
    F(UInt, uint32_t, MMTutorialStageMapUID, "MMTutorialStageMapUID")                                        \
    F(UInt, uint32_t, PvpTutorialStageMapUID, "PvpTutorialStageMapUID")                                      \
    F(List, ZKFieldData, PVPFieldList, "PVPFieldList")
class ZKFieldCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKFieldCategory, ZKTagCategory, "FieldCategory", ZK_FIELD_CATEGORY_FIELDS)

public:
    using FieldList = std::vector<std::unique_ptr<ZKFieldData>>;

    // Filled by the linking pass: the endless-mode levels of map A.
    std::vector<ZKFieldData*> InfiniteFieldList_Normal_A;
    std::vector<ZKFieldData*> InfiniteFieldList_Puzzle_A;
    std::vector<ZKFieldData*> InfiniteFieldList_Normal_B;

    // Null for an index outside the lists.
    const FieldList* GetNormalFieldList(int32_t selectType) const;
    const FieldList* GetPuzzleFieldList(int32_t fieldType) const;

    // Null unless the row at the level's position carries that level.
    ZKFieldData* GetNormalFieldByLevel(int32_t mapSelectType, int32_t level) const;
    ZKFieldData* GetPuzzleFieldByLevel(int32_t mapSelectType, int32_t level) const;
    ZKFieldData* GetMergeMatchFieldByLevel(int32_t level) const;
    ZKFieldData* GetPVPFieldByLevel(int32_t level) const;
    ZKFieldData* GetPVPFieldByUID(uint32_t fieldUID) const;

    // After a load: the endless-mode levels of map A, from the first level up
    // to the first level that has no stage yet.
    void BuildInfiniteFieldLists();
    void Clear() override;
};
