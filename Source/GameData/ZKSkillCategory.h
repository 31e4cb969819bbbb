/*
 * Defines the skill table: rows of enum-coded behaviour with generic number slots, kept in a map
 * by UID and read through one lookup.
 */
#pragma once

#include "ZKSkillEnums.h"
#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"
#include "ZKTagRowLookup.h"

#include <cstdint>
#include <string>

// One ability of the character, a consume item or a booster. What the six
// values mean depends on the behaviour; its executer reads them.
#define ZK_SKILL_DATA_FIELDS(F)                                                                              \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(String, std::string, NameTool, "NameTool")                                                             \
    F(String, std::string, DescriptionTool, "DescriptionTool")                                               \
    F(Enum, ZKSkillActivateKind, ActivateType, "ActivateType")                                               \
    F(Enum, ZKSkillApplyKind, ApplyType, "ApplyType")                                                        \
    F(Enum, ZKSkillBoardKind, UseBoardType, "UseBoardType")                                                  \
    F(Enum, ZKSkillDirectKind, SkillDirectType, "SkillDirectType")                                           \
    F(Enum, ZKSkillBehaviourKind, BehaviourType, "BehaviourType")                                            \
    F(Float, float, Value01, "Value01")                                                                      \
    F(Float, float, Value02, "Value02")                                                                      \
    F(Int, int32_t, Value03, "Value03")                                                                      \
    F(Int, int32_t, Value04, "Value04")                                                                      \
    F(Int, int32_t, Value05, "Value05")                                                                      \
    F(Int, int32_t, Value06, "Value06")                                                                      \
    F(UInt, uint32_t, ExplainStageMapUID, "ExplainStageMapUID")
// Behaviours share the same slots, so changing the type or order of a Value field affects each
// behaviour that reads it. Value01 and Value02 are floats and can hold fractions such as 0.5;
// Value03 to Value06 are integers and cannot.
class ZKSkillData : public ZKTagData
{
    ZK_TAG_CLASS(ZKSkillData, ZKTagData, "SkillData", ZK_SKILL_DATA_FIELDS)
};

// The key type is uint32_t, the same as the row's UID field, so an id from another table can be
// passed to the lookup without conversion.
#define ZK_SKILL_CATEGORY_FIELDS(F) F(Map, uint32_t, Datas, "Datas", ZKSkillData)
class ZKSkillCategory : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKSkillCategory, ZKTagCategory, "SkillCategory", ZK_SKILL_CATEGORY_FIELDS)

public:
    // Returns a pointer to const, so callers can read a skill but not change the shared row
    // through it. The search itself is left to ZKFindRow.
    const ZKSkillData* GetDataByUID(uint32_t uid) const { return ZKFindRow(Datas, uid); }
};
