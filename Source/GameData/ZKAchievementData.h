#pragma once

// Achievements: step k has a goal; the goals climb by per-step increases that
// the add-value entries set from a step on.

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <string>

#define ZK_ACHIEVEMENT_TYPES(X)                                                                              \
    X(DecoCollect, 0)                                                                                        \
    X(CostumeCollect, 1)                                                                                     \
    X(GuitarCollect, 2)                                                                                      \
    X(AccumGold, 3)                                                                                          \
    X(MusicCollect, 4)                                                                                       \
    X(AccessoryCollect, 5)                                                                                   \
    X(WingMakeCount, 6)                                                                                      \
    X(StripeMakeCount, 7)                                                                                    \
    X(DiamondMakeCount, 8)                                                                                   \
    X(PvpPlay, 9)
ZK_TAG_ENUM(ZKAchievementType, ZK_ACHIEVEMENT_TYPES)

#define ZK_ACHIEVEMENT_REWARD_ITEM_DATA_FIELDS(F)                                                            \
    F(Int, int32_t, Index, "Index")                                                                          \
    F(UInt, uint32_t, RewardID, "RewardID")
class ZKAchievementRewardItemData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKAchievementRewardItemData, ZKTagData, "AchievementRewardItemData",
                 ZK_ACHIEVEMENT_REWARD_ITEM_DATA_FIELDS)
};

#define ZK_ACHIEVEMENT_ADD_VALUE_INFO_DATA_FIELDS(F)                                                         \
    F(Int, int32_t, Index, "Index")                                                                          \
    F(Int, int32_t, AddValue, "AddValue")
class ZKAchievementAddValueInfoData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKAchievementAddValueInfoData, ZKTagData, "AchievementAddValueInfoData",
                 ZK_ACHIEVEMENT_ADD_VALUE_INFO_DATA_FIELDS)
};

#define ZK_ACHIEVEMENT_DATA_FIELDS(F)                                                                        \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(Translation, uint32_t, DescriptionUID, "DescriptionUID", Description)                                  \
    F(Enum, ZKAchievementType, AchievementType, "AchievementType", ZKAchievementType::AccumGold)             \
    F(Int, int32_t, StartValue, "StartValue")                                                                \
    F(Int, int32_t, DefaultAddValue, "AddValue")                                                             \
    F(Int, int32_t, UIOrder, "UIOrder")                                                                      \
    F(List, ZKAchievementRewardItemData, AchievementRewardItemDatas, "AchievementRewardItemDatas")           \
    F(List, ZKAchievementAddValueInfoData, AchievementAddValueInfoDatas, "AchievementAddValueInfoDatas")     \
    F(None, std::string, Description, "")
class ZKAchievementData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKAchievementData, ZKTagData, "AchievementData", ZK_ACHIEVEMENT_DATA_FIELDS)

public:
    ZKAchievementRewardItemData* GetAchievementItemDataByIndex(int32_t index) const;
    // The add value of the last entry whose Index is not above the step; 0
    // when none applies.
    int32_t GetFirstAchievementAddValueByIndex(int32_t index) const;
    // The increase of one step: DefaultAddValue where no entry gives one.
    int32_t GetAddValue(int32_t idx) const;
    // Goal of step idx (0 for a negative step); step 0's goal is StartValue.
    int64_t GetGoalValue(int32_t idx) const;
    // How many goals the accumulated value reaches. A step that does not
    // raise the goal ends the count there instead of counting forever.
    int32_t GetDuringIndex(int64_t accumUseValue) const;
};

#define ZK_ACHIEVEMENT_CATEGORY_FIELDS(F) F(Map, uint32_t, Datas, "Datas", ZKAchievementData)
class ZKAchievementCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKAchievementCategory, ZKTagCategory, "AchievementCategory",
                    ZK_ACHIEVEMENT_CATEGORY_FIELDS)

public:
    ZKAchievementCategory() : ZKTagCategory("AchievementCategory") {}

    ZKAchievementData* GetByID(uint32_t uid) const;
    ZKAchievementData* GetByAchievementType(ZKAchievementType type) const;
};
