/*
 * Carries the numbers and curves that shape how blocks move and animate, and the animation states
 * of a block view. The tuning members come from one F(...) list with their defaults, and Create
 * returns either an owned object or an error. GetStateClipName is static and needs no such object,
 * because the clip names are fixed in code and indexed by the state's value. CopyFrom moves a set
 * of tuning values onto an existing object without replacing what belongs to that object alone.
 */
#pragma once

#include "ZKBoardEnums.h"
#include "ZKCurve.h"
#include "ZKPropertyValue.h"
#include "engine/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The animation states of a block view; the block property record names
// the clip of each.
enum class ZKBlockObjectAnimState : int32_t
{
    // The state values double as positions in the name table of GetStateClipName, so they have to
    // run from 0 without gaps. None occupies position 0 with an empty name.
    None = 0,
    PossibleSwap = 1,
    MakeSpecialBlock = 2,
    Emotion = 3,
    Damage = 4,
    Execute = 5,
    MoveShort = 6,
    MoveLong = 7,
    Hit01 = 8,
    Hit02 = 9,
    Hit03 = 10,
    // Each HitIdle value lies three above the Hit of the same number: Hit02 is 9 and HitIdle02 is
    // 12.
    HitIdle01 = 11,
    HitIdle02 = 12,
    HitIdle03 = 13,
    Show = 14,
    Hide = 15,
    ShowIdle = 16,
    // One past the last state, so it equals the number of states with None included, and also the
    // length of the name table. A new state takes the value 17 and moves this one to 18; the table
    // must grow with it, or the new state gets an empty name.
    MaxCount = 17,
};

// The shapes a ZKMatchedBlockMakeInfo can be filed under. There is no None member: 0 is a real
// shape and also the default of MatchType, so an entry left at its default reads as Match_2x2.
enum class ZKMatchMakeKind : int32_t
{
    Match_2x2 = 0,
    Match_Line4_H = 1,
    Match_Line4_V = 2,
    Match_BombCandy = 3,
    Match_RainbowCandy = 4,
};

// What a match shape makes; kept with the block properties for the authors.
#define ZK_MATCHED_BLOCK_MAKE_INFO_FIELDS(F)                                                                 \
    F(ZKMatchMakeKind, MatchType, Keep, ZKMatchMakeKind::Match_2x2)                                          \
    F(ZKBlockColor, MakeInfoBlockType, Keep, ZKBlockColor::None)                                             \
    F(ZKBlockKind, MakeInfoBlockExtType, Keep, ZKBlockKind::None)                                            \
    F(ZKBlockOverlay, MakeInfoBlockPropType, Keep, ZKBlockOverlay::None)                                     \
    F(int32_t, MakeInfoValue01, Keep, 0)                                                                     \
    F(int32_t, MakeInfoValue02, Keep, 0)                                                                     \
    F(int32_t, MakeInfoValue03, Keep, 0)                                                                     \
    F(int32_t, MakeInfoGimmickHP, Keep, 0)                                                                   \
    F(int32_t, MakeInfoPropHP, Keep, 0)
// Ties one match shape to the block it yields. Colour, kind and overlay use the board's own
// enumerations and start at None; the three values and the two HP numbers start at 0.
struct ZKMatchedBlockMakeInfo
{
    // Declares the members from the list above, so a field is added or removed there and not in
    // the struct body.
    ZK_PROPERTY_FIELDS(ZK_MATCHED_BLOCK_MAKE_INFO_FIELDS)
};

// Emotion timings are random ranges in seconds between idle animations;
// frogs and cars speed up per jump up to their maximum speed.
#define ZK_BLOCK_PROPERTY_FIELDS(F)                                                                          \
    F(float, m_HarpEmotionAnimationStartTimeMin, Keep, 20.0f)                                                \
    F(float, m_HarpEmotionAnimationStartTimeMax, Keep, 30.0f)                                                \
    F(float, m_SweaterEmotionAnimationStartTimeMin, Keep, 20.0f)                                             \
    F(float, m_SweaterEmotionAnimationStartTimeMax, Keep, 30.0f)                                             \
    F(float, m_FrogEmotionAnimationStartTimeMin, Keep, 1.0f)                                                 \
    F(float, m_FrogEmotionAnimationStartTimeMax, Keep, 4.0f)                                                 \
    F(ZKCurve, m_FrogMoveAnimCurve, Keep, ZKCurve::Linear())                                                 \
    F(float, m_FrogSpeedFactorPerJump, Keep, 1.1f)                                                           \
    F(float, m_FrogMaxJumpSpeed, Keep, 2.0f)                                                                 \
    F(float, m_FrogSwapDelayFactor, Keep, 0.2f)                                                              \
    F(float, m_FrogSwapMoveFactor, Keep, 0.6f)                                                               \
    F(float, m_CarEmotionAnimationStartTimeMin, Keep, 1.0f)                                                  \
    F(float, m_CarEmotionAnimationStartTimeMax, Keep, 4.0f)                                                  \
    F(ZKCurve, m_CarMoveAnimCurve, Keep, ZKCurve::Linear())                                                  \
    F(float, m_CarSpeedFactorPerJump, Keep, 1.1f)                                                            \
    F(float, m_CarMaxJumpSpeed, Keep, 2.0f)                                                                  \
    F(float, m_CarSwapDelayFactor, Keep, 0.2f)                                                               \
    F(float, m_CarSwapMoveFactor, Keep, 0.6f)                                                                \
    F(float, m_OvenEmotionAnimationStartTimeMin, Keep, 1.0f)                                                 \
    F(float, m_OvenEmotionAnimationStartTimeMax, Keep, 4.0f)                                                 \
    F(float, m_BlockScaleInProp, Keep, 0.9f)                                                                 \
    F(float, m_BlockScaleDuration, Keep, 0.1f)                                                               \
    F(float, m_AnimalCurveFactor, Keep, 1.0f)                                                                \
    F(float, m_AnimalMoveStandardDistance, Keep, 1.5f)                                                       \
    F(float, m_AnimalMoveDirectionTime, Keep, 0.4f)                                                          \
    F(float, m_AnimalMoveMinSec, Keep, 0.5f)                                                                 \
    F(float, m_AnimalShowDelayTime, Keep, 0.0f)                                                              \
    F(ZKCurve, m_AnimalMoveToMissionMoveTimeAnim, Keep, ZKCurve::Linear())                                   \
    F(ZKCurve, m_AnimalMoveToMissionScaleTimeAnim, Keep, ZKCurve::Linear())                                  \
    F(ZKCurve, m_StageStartMoveToMissionScaleTimeAnim, Keep, ZKCurve::Linear())                              \
    F(ZKCurve, m_SkillCollectMoveTimeAnim, Keep, ZKCurve::Linear())                                          \
    F(ZKCurve, m_SkillCollectScaleTimeAnim, Keep, ZKCurve::Linear())                                         \
    F(float, m_ReadyForActiveSKillDuration, Keep, 0.2f)                                                      \
    F(ZKCurve, m_ReadyForActiveSkillMoveTimeAnim, Keep, ZKCurve::Linear())                                   \
    F(ZKCurve, m_ReadyForActiveSkillScaleTimeAnim, Keep, ZKCurve::Linear())                                  \
    F(float, m_StripeBombHStartTime, Keep, 1.2f)                                                             \
    F(float, m_StripeBombVStartTime, Keep, 1.2f)                                                             \
    F(std::string, m_CarRoadColorTween, Keep)

// The block presentation tuning: clip names of block objects, gimmick
// emotion timings, frog and car moves, animal and skill-collect flights.
class ZKBlockPropertyData final
{
public:
    // This string and the two below belong to the type, not to an object, so template code such as
    // CreateFromAssets can read them before an object exists.
    static constexpr std::string_view TemplatePath = "Prefab/Common/BlockPropertyData";
    static constexpr std::string_view TypeName = "ZKBlockPropertyData";
    static constexpr std::string_view ObjectName = "BlockPropertyData";

    // A row gives type, member name, the Keep mark and a default; m_CarRoadColorTween has no
    // default argument. CopyFrom assigns the whole object, so a new row is copied without further
    // code. A field that should stay with its object has to be saved and restored there, as the
    // road tween is.
    ZK_PROPERTY_FIELDS(ZK_BLOCK_PROPERTY_FIELDS)

    static engine::Result<std::unique_ptr<ZKBlockPropertyData>> Create();

    // The clip of a state; empty for None, MaxCount and unknown values.
    static std::string_view GetStateClipName(ZKBlockObjectAnimState state);

    // Starts out false. The flag is a matter of the single object, so tuning taken over with
    // CopyFrom does not change the answer.
    bool GetUIBlockObjectCache() const { return m_uiBlockObjectCache; }
    void SetUIBlockObjectCache(bool cache) { m_uiBlockObjectCache = cache; }

    // Every editor field but the car road tween, which belongs to this object's own scene.
    void CopyFrom(const ZKBlockPropertyData& other);

    // The time of a flight to a mission icon: distance over the standard
    // distance, times the direction time, plus the minimum.
    float GetAnimalMoveTime(float distance) const
    {
        // With the defaults, a distance of 3 gives 3 / 1.5 * 0.4 + 0.5 = 1.3 seconds, and a
        // distance of 0 gives the minimum of 0.5. The time grows in a straight line with no upper
        // limit. m_AnimalMoveStandardDistance is the divisor and must not be 0, or the result is
        // infinite or not a number.
        return distance / m_AnimalMoveStandardDistance * m_AnimalMoveDirectionTime + m_AnimalMoveMinSec;
    }

private:
    // Kept out of the field list, so CopyFrom has to save and restore it by hand around the
    // assignment.
    bool m_uiBlockObjectCache = false; // not an editor field
};
