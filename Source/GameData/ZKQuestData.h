/*
 * Describes the quest table as field lists that macros turn into class members. A category keeps
 * its quests in a plain list, and two lookups scan it, one by UID alone and one by group and UID
 * together. The list goes on owning the rows: callers get raw pointers, which they must not delete
 * or use after the row is gone. Lookup code reads UID and GroupID by member name, so renaming a
 * field here has to reach that code too.
 */
#pragma once

// Quests: one quest of a slot group is drawn at a time, by Rate.

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <string>

// An X-macro list: an entry pairs a name with a written-out number, so entries can be added or
// moved without shifting the numbers of the others.
#define ZK_QUEST_TYPES(X) X(Normal, 0)
ZK_TAG_ENUM(ZKQuestType, ZK_QUEST_TYPES)

#define ZK_QUEST_COMPLEMENT_TYPES(X)                                                                         \
    X(None, 0)                                                                                               \
    X(CollectRed, 1)                                                                                         \
    X(CollectGreen, 2)                                                                                       \
    X(CollectPurple, 3)                                                                                      \
    X(CollectYellow, 4)                                                                                      \
    X(CollectSky, 5)                                                                                         \
    X(CollectOrange, 6)                                                                                      \
    X(WingMakeCount, 7)                                                                                      \
    X(StripeMakeCount, 8)                                                                                    \
    X(DiamondMakeCount, 9)                                                                                   \
    X(CandyRainbowMakeCount, 10)                                                                             \
    X(SpecialBlockMerge, 11)                                                                                 \
    X(StageClear, 12)                                                                                        \
    X(ClearQuest, 13)                                                                                        \
    X(CollectBalloon, 14)                                                                                    \
    X(CollectMusicReward, 15)
ZK_TAG_ENUM(ZKQuestComplementType, ZK_QUEST_COMPLEMENT_TYPES)

#define ZK_QUEST_DATA_FIELDS(F)                                                                              \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(Int, int32_t, GroupID, "GroupID")                                                                      \
    F(Float, float, Rate, "Rate")                                                                            \
    F(String, std::string, NameTool, "NameTool")                                                             \
    F(Translation, uint32_t, DescriptionUID, "DescriptionUID", Description)                                  \
    F(Atlas, std::string, IconAtlas, "IconAtlas")                                                            \
    F(Sprite, std::string, IconSprite, "IconSprite")                                                         \
    F(Enum, ZKQuestType, QuestType, "QuestType")                                                             \
    F(Enum, ZKQuestComplementType, ComplementType, "ComplementType", ZKQuestComplementType::CollectRed)      \
    F(Int, int32_t, CompleteValue01, "CompleteValue01")                                                      \
    F(UInt, uint32_t, RewardID, "RewardID")                                                                  \
    F(None, std::string, Description, "")
class ZKQuestData final : public ZKTagData
{
    // What the fifth argument of a field entry means depends on its kind: Translation names the
    // string field Description, which the list declares last, while Enum names an enumerator,
    // CollectRed.
    ZK_TAG_CLASS(ZKQuestData, ZKTagData, "QuestData", ZK_QUEST_DATA_FIELDS)
};

// QuestList is a List and not a Map keyed by UID, so the container does not stop two quests from
// carrying the same UID.
#define ZK_QUEST_CATEGORY_FIELDS(F)                                                                          \
    F(Int, int32_t, QuestStartStageLevel, "QuestStartStageLevel")                                            \
    F(List, ZKQuestData, QuestList, "QuestList")
class ZKQuestCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKQuestCategory, ZKTagCategory, "QuestCategory", ZK_QUEST_CATEGORY_FIELDS)

public:
    // The const covers the category only: the row comes back mutable, and a write to it changes
    // the shared table.
    ZKQuestData* GetQuestDataByUID(uint32_t uid) const;
    // The group comes first. Both arguments are integers that convert silently, so swapped ones
    // still compile. With rows (group 1, UID 10) and (group 2, UID 10), asking for 2, 10 gives the
    // second row, while the lookup by UID 10 alone gives the first.
    ZKQuestData* GetQuestDataByUID(int32_t groupID, uint32_t uid) const;
};
