/*
 * Describes how skills are shown, as data nested in three levels: a presentation holds a list of
 * sequences, a sequence holds one main step and a list of sub steps, and a step names its action,
 * targets, effect, sound and curves. ZKSkillPropertyData owns the presentations and finds them by
 * ZKSkillDirectKind. Fields are written once in list macros as type, name, the word Keep and an
 * optional default, then expanded by ZK_PROPERTY_FIELDS inside the type. The types run from the
 * step outwards because the outer ones hold the inner ones by value.
 */
#pragma once

#include "ZKCurve.h"
#include "ZKPropertyValue.h"
#include "ZKSkillEnums.h"
#include "engine/Math.h"
#include "engine/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ZKSkillDirectAction : int32_t
{
    Normal = 0,
    MoveTarget = 1,
    MoveTargetCurve = 2,
    // The thunder actions start at 20, which leaves 3 to 19 free for further actions.
    Thunder01 = 20,
    Thunder02 = 21,
};

// A step uses this type twice, for its source and its destination. Both default to
// PlayerCurrCenter, so a step with neither one set begins and ends at the same target.
enum class ZKDirectTarget : int32_t
{
    PlayerCurrCenter = 0,
    PlayerCurrRandom = 1,
    PlayerOtherCenter = 2,
    PlayerOtherRandom = 3,
    Block01 = 4,
    Block02 = 5,
    SkillIconCenter = 6,
    SkillIconRandom = 7,
    ItemIconCenter = 8,
    ItemIconRandom = 9,
    // Numbered 10 and not 6, although it follows Block02 by name, because 6 already belongs to
    // SkillIconCenter. Code must not reach it by adding to Block01: 4 + 2 gives SkillIconCenter.
    Block03 = 10,
    WeaponIconCenter = 11,
    Block0102WorldCenter = 12,
};

enum class ZKSkillDirectEffect : int32_t
{
    None = 0,
    BlockDestroy = 1,
    Boom = 2,
    BoomExtend = 3,
    StripeX = 4,
    StripeY = 5,
    ChangeComplete = 6,
    Smoke = 7,
    CandyLightningHit = 8,
    CandyLightningSphere = 9,
    SkillPalette = 10,
    // A value of its own, separate from None: a test against None does not catch it.
    DontUse = 11,
};

// Shares some names with ZKSkillDirectEffect but not their numbers: StripeX is 3 here and 4 there,
// so the two must not be cast into each other.
enum class ZKVirtualShockShape : int32_t
{
    None = 0,
    Circle = 1,
    Around = 2,
    StripeX = 3,
    StripeY = 4,
    CandyRainbowHit = 5,
};

// How the object on the opponent's side is turned.
enum class ZKEnemyRotate : int32_t
{
    None = 0,
    RotateZ180 = 1,
    RotateY180 = 2,
};

// Which side a curved flight bends to.
enum class ZKCurveDirection : int32_t
{
    Left = 0,
    Right = 1,
    Random = 2,
    WorldPos = 3,
};

// What one step of a skill presentation shows.
#define ZK_SKILL_DIRECT_SEQUENCE_INFO_DATA_FIELDS(F)                                                         \
    F(ZKSkillDirectAction, m_ActionType, Keep, ZKSkillDirectAction::Normal)                                  \
    F(int32_t, m_SoundID, Keep, 0)                                                                           \
    F(float, m_SoundDelayPlayTime, Keep, 0.0f)                                                               \
    F(ZKDirectTarget, m_SrcTargetType, Keep, ZKDirectTarget::PlayerCurrCenter)                               \
    F(ZKDirectTarget, m_DestTargetType, Keep, ZKDirectTarget::PlayerCurrCenter)                              \
    F(ZKSkillDirectEffect, m_EffectType, Keep, ZKSkillDirectEffect::None)                                    \
    F(ZKVirtualShockShape, m_VirtualPosEffectType, Keep, ZKVirtualShockShape::None)                          \
    F(int32_t, m_Value01, Keep, 0)                                                                           \
    F(int32_t, m_Value02, Keep, 0)                                                                           \
    F(float, m_fValue1, Keep, 1.0f)                                                                          \
    F(float, m_fValue2, Keep, 1.0f)                                                                          \
    F(bool, m_bValue1, Keep, false)                                                                          \
    F(ZKEnemyRotate, _enemyRotateType, Keep, ZKEnemyRotate::None)                                            \
    F(float, m_MoveStandardDistance, Keep, 1.5f)                                                             \
    F(float, m_MoveMinTime, Keep, 1.0f)                                                                      \
    F(bool, m_LookAtForward, Keep, true)                                                                     \
    F(ZKStringList, m_SkillDirectObjectPrefabList, Keep)                                                     \
    F(engine::Color, m_Color, Keep, engine::Color::White())                                                  \
    F(float, m_Scale, Keep, 1.0f)                                                                            \
    F(ZKCurveDirection, m_CurveDirectionType, Keep, ZKCurveDirection::Left)                                  \
    F(float, m_CurveFactorMin, Keep, 0.4f)                                                                   \
    F(float, m_CurveFactorMax, Keep, 0.6f)                                                                   \
    F(float, m_BezierFactor1Min, Keep, 0.1f)                                                                 \
    F(float, m_BezierFactor1Max, Keep, 0.3f)                                                                 \
    F(float, m_BezierFactor2Min, Keep, 0.6f)                                                                 \
    F(float, m_BezierFactor2Max, Keep, 0.8f)                                                                 \
    F(ZKCurve, m_MoveAnim, Keep, ZKCurve::Linear())                                                          \
    F(ZKCurve, m_ScaleAnim, Keep, ZKCurve::Linear())                                                         \
    F(ZKCurve, m_AlphaAnim, Keep, ZKCurve::Linear())                                                         \
    F(ZKCurve, m_RotationAnimZ, Keep, ZKCurve::Constant(0.0f))
// One step. Several fields come as Min and Max pairs, such as the curve factor from 0.4 to 0.6 and
// the two Bezier factors from 0.1 to 0.3 and from 0.6 to 0.8; an edit to one end has to keep the
// minimum at or below the maximum. The move, scale and alpha curves default to linear, while the
// rotation curve defaults to a constant 0.
struct ZKSkillDirectSequenceInfoData
{
    ZK_PROPERTY_FIELDS(ZK_SKILL_DIRECT_SEQUENCE_INFO_DATA_FIELDS)
};

// The main step is a single value, so a sequence has one even when nothing was set, and it then
// carries the step's own defaults. The sub steps are a list that may be empty.
#define ZK_SKILL_DIRECT_SEQUENCE_DATA_FIELDS(F)                                                              \
    F(float, m_StartDelayTime, Keep, 0.0f)                                                                   \
    F(float, m_Duration, Keep, 1.0f)                                                                         \
    F(ZKSkillDirectSequenceInfoData, m_SequenceInfoData, Keep)                                               \
    F(std::vector<ZKSkillDirectSequenceInfoData>, m_SubSequenceInfoDataList, Keep)
// The delay and the duration belong to the sequence and not to a step, so the main step and its
// sub steps share one pair of them. The defaults are no delay and a duration of 1.
struct ZKSkillDirectSequenceData
{
    ZK_PROPERTY_FIELDS(ZK_SKILL_DIRECT_SEQUENCE_DATA_FIELDS)
};

// One skill presentation, keyed by its kind.
#define ZK_SKILL_DIRECT_DATA_FIELDS(F)                                                                       \
    F(ZKSkillDirectKind, m_SkillDirectType, Keep, ZKSkillDirectKind::None)                                   \
    F(float, m_EndDelayTime, Keep, 0.0f)                                                                     \
    F(std::vector<ZKSkillDirectSequenceData>, m_SequenceDataList, Keep)
// The kind defaults to None, so an entry left without a kind is found by a lookup for None and
// makes AddSkillDirectData refuse a second one.
struct ZKSkillDirectData
{
    ZK_PROPERTY_FIELDS(ZK_SKILL_DIRECT_DATA_FIELDS)
};

// These defaults hold for the whole skill set, while delays and durations of a single presentation
// sit in its own sequences. The presentation list has no default and starts out empty.
#define ZK_SKILL_PROPERTY_FIELDS(F)                                                                          \
    F(float, m_SkillDirectDelayTime, Keep, 0.3f)                                                             \
    F(float, m_SkillAutoMatchingMoveTime, Keep, 1.0f)                                                        \
    F(float, m_SkillRotationStartRotationFactor, Keep, 180.0f)                                               \
    F(std::vector<ZKSkillDirectData>, m_SkillDirectDataList, Keep)

// Skill demonstration timings and the presentation of every skill kind.
class ZKSkillPropertyData final
{
public:
    // The three constants are static so that they can be read from the type alone: Create gives
    // CreateFromAssets this class as a template argument and passes it nothing else.
    static constexpr std::string_view TemplatePath = "Prefab/Common/SkillPropertyData";
    static constexpr std::string_view TypeName = "ZKSkillPropertyData";
    static constexpr std::string_view ObjectName = "SkillPropertyData";

    ZK_PROPERTY_FIELDS(ZK_SKILL_PROPERTY_FIELDS)

    static engine::Result<std::unique_ptr<ZKSkillPropertyData>> Create();

    // The first presentation of that kind in list order; null when none.
    const ZKSkillDirectData* GetSkillDirectData(ZKSkillDirectKind kind) const;
    // False for no data or a kind the list already holds.
    bool AddSkillDirectData(const ZKSkillDirectData* data);

    // Plain member assignment: the presentation list is replaced, not merged, so kinds that only
    // this object held are gone afterwards. Pointers taken earlier from this object's
    // GetSkillDirectData must be fetched again.
    void CopyFrom(const ZKSkillPropertyData& other) { *this = other; }
};
