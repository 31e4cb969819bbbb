/*
 * Defines the stage record and the smaller records nested in it, using field lists that
 * ZK_TAG_CLASS turns into described classes. An entry gives the field kind, the C++ type, the
 * member name, the quoted name used in the description and, where needed, a default. Small records
 * come first because later lists name them as element or member types, ending with ZKStageData,
 * which ties them together. ZKStageCategory creates, reads and writes that record as one object,
 * so a change to a list here changes what its files hold.
 */
#pragma once

// One stage: the record that a stage file holds, with the small records it
// carries. A stage file stores the fields in exactly this order.

#include "ZKBoardEnums.h"
#include "ZKLayerData.h"
#include "ZKStageEnums.h"
#include "ZKStageLayerRecords.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <string>

#define ZK_STAGE_VERSION_INFO_FIELDS(F)                                                                      \
    F(Int, int32_t, Version, "Version")                                                                      \
    F(Int64, int64_t, SaveDateTimeSec, "SaveDateTimeSec")                                                    \
    F(String, std::string, AppVersionText, "AppVersionText")
// Not part of ZKStageData: the stage category keeps a list of these beside its stages.
class ZKStageVersionInfo : public ZKTagData
{
    ZK_TAG_CLASS(ZKStageVersionInfo, ZKTagData, "StageVersionInfo", ZK_STAGE_VERSION_INFO_FIELDS)
};

// The target counted in play is Count + AddCount.
#define ZK_STAGE_MISSION_DATA_FIELDS(F)                                                                      \
    F(Int, int32_t, Count, "Count")                                                                          \
    F(Int, int32_t, AddCount, "AddCount")                                                                    \
    F(Enum, ZKMissionKind, MissionType, "MissionType")                                                       \
    F(Enum, ZKBlockColor, BlockType, "BlockType")                                                            \
    F(Enum, ZKBlockKind, BlockTypeExt, "BlockTypeExt")                                                       \
    F(Enum, ZKBlockOverlay, BlockPropType, "BlockPropType")                                                  \
    F(Enum, ZKBlockCover, BlockPropTypeExt, "BlockPropTypeExt")                                              \
    F(Enum, ZKCellFloor, CellType, "CellType")                                                               \
    F(Bool, bool, IsAnimal, "IsAnimal")
// With Count 20 and AddCount 5, play counts towards 25, so code that shows or checks the target
// has to use the sum and not Count alone. The block and cell enums sit side by side in the record,
// and MissionType is stored separately from them.
class ZKStageMissionData : public ZKTagData
{
    ZK_TAG_CLASS(ZKStageMissionData, ZKTagData, "StageMissionData", ZK_STAGE_MISSION_DATA_FIELDS)
};

// The stage tool's seed search; carried as data only.
#define ZK_FIND_RANDOM_SEED_RATE_DATA_FIELDS(F)                                                              \
    F(Int, int32_t, Value, "Value")                                                                          \
    F(Float, float, MinRate, "MinRate")                                                                      \
    F(Float, float, MaxRate, "MaxRate")
// Ties one integer value to a lower and an upper rate. It is used in two places: directly in the
// list for remaining moves after a win, and inside the groups for remaining missions after a loss.
class ZKFindRandomSeedRateData : public ZKTagData
{
    ZK_TAG_CLASS(ZKFindRandomSeedRateData, ZKTagData, "FindRandomSeedRateData",
                 ZK_FIND_RANDOM_SEED_RATE_DATA_FIELDS)
};

// A list entry names one element type, so a list of lists needs a record in between. This one does
// nothing but wrap the inner list.
#define ZK_FIND_RANDOM_SEED_RATE_GROUP_DATA_FIELDS(F) F(List, ZKFindRandomSeedRateData, RateList, "RateList")
class ZKFindRandomSeedRateGroupData : public ZKTagData
{
    ZK_TAG_CLASS(ZKFindRandomSeedRateGroupData, ZKTagData, "FindRandomSeedRateGroupData",
                 ZK_FIND_RANDOM_SEED_RATE_GROUP_DATA_FIELDS)
};

// Four members differ from their quoted names: WinComboPerTurnCountMin and its Max are described
// as "WinComboCountMin" and "WinComboCountMax", and ShuffleAverageCountMin and its Max as
// "ShuffleRateMin" and "ShuffleRateMax". Renaming a member is therefore a different change from
// renaming its description. MaximumRandomSeed defaults to the largest int32_t, so a loop or range
// computation must not add 1 to it in 32 bits.
#define ZK_FIND_RANDOM_SEED_DATA_FIELDS(F)                                                                   \
    F(Int, int32_t, TestCount, "TestCount", 100)                                                             \
    F(Int, int32_t, FindCount, "FindCount", 10)                                                              \
    F(Int, int32_t, MinimumRandomSeed, "MinimumRandomSeed", 1)                                               \
    F(Int, int32_t, MaximumRandomSeed, "MaximumRandomSeed", 2147483647)                                      \
    F(Float, float, ClearRateMin, "ClearRateMin")                                                            \
    F(Float, float, ClearRateMax, "ClearRateMax", 1.0f)                                                      \
    F(Float, float, WinComboPerTurnCountMin, "WinComboCountMin")                                             \
    F(Float, float, WinComboPerTurnCountMax, "WinComboCountMax")                                             \
    F(Float, float, ShuffleAverageCountMin, "ShuffleRateMin")                                                \
    F(Float, float, ShuffleAverageCountMax, "ShuffleRateMax")                                                \
    F(List, ZKFindRandomSeedRateData, WinRemainMoveTurnRateList, "WinRemainMoveTurnRateList")                \
    F(List, ZKFindRandomSeedRateGroupData, LoseRemainMissionCountRateGroupList,                              \
      "LoseRemainMissionCountRateGroupList")
// The seed range starts at 1 by default, which leaves out 0, and the clear rate runs from its
// unset minimum up to 1.0. The win and loss lists differ in depth: the first holds rates directly,
// the second holds groups of rates.
class ZKFindRandomSeedData : public ZKTagData
{
    ZK_TAG_CLASS(ZKFindRandomSeedData, ZKTagData, "FindRandomSeedData", ZK_FIND_RANDOM_SEED_DATA_FIELDS)
};

// Stage author default: the word for "nobody" that the stage tool writes.
inline constexpr const char* ZKStageDefaultAuthor = "\xEC\x97\x86\xEB\x8B\xA4";

// Inserting, removing, moving or retyping an entry changes the stored layout, so existing stage
// files have to be written again to match. Two versions are kept: the 64-bit Version of the stage,
// and CategoryVersion, which is described as "DataVersion"; the download log prints them as V and
// CV. SupplyGenQueueList likewise goes by another quoted name, "SupplyGenList". Entries without a
// fifth argument have no default of their own here, whereas PlayerHP starts at 100 and
// FinishTimeDropMatchingCheckRate at 1.0.
#define ZK_STAGE_DATA_FIELDS(F)                                                                              \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(Int, int32_t, CategoryVersion, "DataVersion")                                                          \
    F(Int64, int64_t, Version, "Version")                                                                    \
    F(String, std::string, Author, "Author", ZKStageDefaultAuthor)                                           \
    F(String, std::string, NameTool, "NameTool")                                                             \
    F(Int, int32_t, RandomSeed, "RandomSeed")                                                                \
    F(UInt, uint32_t, ForceWeaponUID, "ForceWeaponUID")                                                      \
    F(List, int32_t, SubRandomSeedList, "SubRandomSeedList")                                                 \
    F(Bool, bool, UseOnlySubRandomSeedList, "UseOnlySubRandomSeedList")                                      \
    F(Class, ZKBlockGenInfo, GenInfo, "GenInfo")                                                             \
    F(Class, ZKLayerData, LayerData, "LayerData")                                                            \
    F(List, ZKGenDataInfo, RandomChangeBlockList, "RandomChangeBlockList")                                   \
    F(Float, float, PlayerReFulldownRate, "PlayerReFulldownRate")                                            \
    F(Float, float, PlayerReFulldownRateFactor, "PlayerReFulldownRateFactor")                                \
    F(Float, float, PlayerDropMatchingCheckRate, "PlayerDropMatchingCheckRate")                              \
    F(Float, float, PlayerDropMatchingCheckRateFactor, "PlayerDropMatchingCheckRateFactor")                  \
    F(Float, float, FinishTimeDropMatchingCheckRate, "FinishTimeDropMatchingCheckRate", 1.0f)                \
    F(Float, float, FinishTimeDropMatchingCheckRateFactor, "FinishTimeDropMatchingCheckRateFactor")          \
    F(String, std::string, DataPath, "DataPath")                                                             \
    F(Enum, ZKStageMode, StageMode, "StageMode")                                                             \
    F(Enum, ZKStageType, StageType, "StageType")                                                             \
    F(Enum, ZKStageRule, StageRule, "StageRule")                                                             \
    F(Int, int32_t, StageRuleValue01, "StageRuleValue01")                                                    \
    F(Int, int32_t, PlayerHP, "PlayerHP", 100)                                                               \
    F(Int, int32_t, MaxMoveTurnCountNormal, "MaxMoveTurnCountNormal")                                        \
    F(Int, int32_t, MaxMoveTurnCountInfinite, "MaxMoveTurnCountInfinite")                                    \
    F(List, ZKGenDataInfo, SupplyGenQueueList, "SupplyGenList")                                              \
    F(List, ZKStageMissionData, MissionDataList, "MissionDataList")                                          \
    F(Class, ZKFindRandomSeedData, FindRandomSeedData, "FindRandomSeedData")                                 \
    F(UInt, uint32_t, PlayerAIRefUID, "PlayerAIRefUID")
// The loaders make an empty record first and fill it afterwards, and ReadTextStageFile moves a
// finished one into the caller's, so this class must stay default constructible and move
// assignable. A member that can be neither moved nor copied would break the text path.
class ZKStageData : public ZKTagData
{
    ZK_TAG_CLASS(ZKStageData, ZKTagData, "StageData", ZK_STAGE_DATA_FIELDS)
};
