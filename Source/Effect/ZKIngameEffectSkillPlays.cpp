// The skill effects of the characters and the AI's hints, the score and
// quest counters, and the TriPeaks flights.
#include "ZKIngameEffectManager.h"
#include "ZKUIEffectDirects.h"

#include "ZKBlockPropertyData.h"
#include "ZKGamePropertyData.h"

#include <cmath>
#include <memory>
#include <utility>

namespace
{
// The turn a skill's picture takes on the opponent's side (about y: mirrored).
float RotateAngle(ZKEnemyRotate rotate)
{
    // Only RotateZ180 turns the picture; RotateY180 gives 0 here because Mirrored handles it, so
    // callers apply both helpers together and at most one of them changes anything.
    return rotate == ZKEnemyRotate::RotateZ180 ? 180.0f : 0.0f;
}

// The result is a factor for the x scale only. On a flat picture a half turn about y looks the
// same as a negated x, so no real y rotation is needed.
float Mirrored(ZKEnemyRotate rotate)
{
    return rotate == ZKEnemyRotate::RotateY180 ? -1.0f : 1.0f;
}

// A scale the play hands over: below 0, 0 or not a number keeps 1.
float ScaleOr1(float scale)
{
    // The comparison with 0 already rejects NaN, and isfinite is there for infinity. So -1, 0, NaN
    // and infinity all give 1, while 0.5 stays 0.5.
    return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

// The finger slides from the block it takes to the one it swaps with.
void PointFinger(ZKUIEffect_IngameAIFinger* finger, engine::Vector3 from, engine::Vector3 to, ZKEnemyRotate rotate,
                 float time)
{
    // Callers pass the result of Placed straight in, so a missing effect has to be accepted here.
    if (!finger)
        return;
    finger->SetAngle(RotateAngle(rotate));
    finger->SetScale({Mirrored(rotate), 1.0f, 1.0f});
    // The same time feeds both the hold and the slide, so a caller changing one changes the other.
    finger->SetHoldTime(time);
    finger->Slide(from, to, time);
}
} // namespace

// Takes the effect, gives it its ends and move time, and starts it with no delay. Callers
// therefore set colour, angle, scale or curve offset on a flight that has already started;
// anything that must be in place before the start cannot go through here. The template is defined
// in this source file, so only code here can instantiate it implicitly.
template <class T>
T* ZKIngameEffectManager::PlayFlight(ZKIngameEffectKind kind, engine::Vector3 start, engine::Vector3 target,
                                     float moveTime)
{
    // Also none when the kind's effect is of another class than T, since GetEffect switches such
    // an effect off and returns null.
    T* flight = GetEffect<T>(kind);
    if (!flight)
        return nullptr;
    flight->Set(start, target, moveTime);
    flight->StartDirect(0.0f);
    return flight;
}

float ZKIngameEffectManager::PlaySkillCollectMoveTarget(engine::Vector3 start, engine::Vector3 target,
                                                        ZKBlockColor color)
{
    if (EffectsOff())
        return 0.0f;
    // The -1 asks for the clip's own move time, so the seconds answered below have to be read back
    // from the flight.
    auto* flight = PlayFlight<ZKUIEffect_SkillCollectMoveTarget>(ZKIngameEffectKind::SkillCollectMoveTarget,
                                                                 start, target, -1);
    if (!flight)
        return 0.0f;
    flight->SetColor(ColorTint(color));
    return flight->GetArrivalTime();
}

bool ZKIngameEffectManager::PlaySkillActorDirect(engine::Vector3 position)
{
    // The effect pointer is not needed: placing it is the whole play, and the answer is true even
    // when none was available.
    Placed<ZKUIEffect_SkillActorDirect>(ZKIngameEffectKind::SkillActorDirect, position);
    return true;
}

bool ZKIngameEffectManager::PlaySkillMoveTarget(engine::Vector3 start, engine::Vector3 target,
                                                ZKEnemyRotate rotate, ZKBlockColor color, float scale,
                                                float time)
{
    if (auto* flight =
            PlayFlight<ZKUIEffect_SkillMoveTarget>(ZKIngameEffectKind::SkillMoveTarget, start, target, time))
    {
        flight->SetColor(ColorTint(color));
        flight->SetAngle(RotateAngle(rotate));
        // The cleaned scale applies to all axes and the mirror to x alone: scale 0.5 with
        // RotateY180 gives {-0.5, 0.5, 0.5} at angle 0, while RotateZ180 gives {0.5, 0.5, 0.5} at
        // angle 180.
        const float s = ScaleOr1(scale);
        flight->SetScale({s * Mirrored(rotate), s, s});
    }
    return true;
}

bool ZKIngameEffectManager::PlaySkillMoveTargetCurve(engine::Vector3 start, engine::Vector3 target,
                                                     bool turned, float time)
{
    if (EffectsOff())
        return true;
    // The sign of the offset picks the side the path bends to, so turned and unturned flights
    // between the same points mirror each other.
    if (auto* flight = PlayFlight<ZKUIEffect_SkillMoveTargetCurve>(ZKIngameEffectKind::SkillMoveTargetCurve,
                                                                   start, target, time))
        flight->SetCurveOffset(turned ? -0.5f : 0.5f);
    return true;
}

bool ZKIngameEffectManager::PlaySkillPaletteMoveTarget(ZKBlockColor color, engine::Vector3 start,
                                                       engine::Vector3 target, float scale, float time)
{
    if (auto* flight = PlayFlight<ZKUIEffect_SkillPaletteMoveTarget>(
            ZKIngameEffectKind::SkillPaletteMoveTarget, start, target, time))
    {
        flight->SetColor(ColorTint(color));
        const float s = ScaleOr1(scale);
        flight->SetScale({s, s, s});
    }
    return true;
}

bool ZKIngameEffectManager::PlaySkillNormal(engine::Vector3 position, float scale, ZKEnemyRotate rotate,
                                            float time)
{
    if (auto* effect = Placed<ZKUIEffect_SkillNormal>(ZKIngameEffectKind::SkillNormal, position))
    {
        // ScaleOr1 must come before the mirror: a negative factor passed through it would be
        // replaced by 1 and the mirroring lost.
        const float s = ScaleOr1(scale);
        effect->SetScale({s * Mirrored(rotate), s, s});
        effect->SetAngle(RotateAngle(rotate));
        effect->SetHoldTime(time);
    }
    return true;
}

bool ZKIngameEffectManager::PlaySkillThunder(engine::Vector3 from, engine::Vector3 to, float time,
                                             bool second)
{
    const ZKIngameEffectKind kind =
        second ? ZKIngameEffectKind::SkillThunder02 : ZKIngameEffectKind::SkillThunder01;
    // Stood between its ends like a candy's bolt, its length in world units.
    if (auto* bolt = Placed<ZKUIEffect_SkillThunder>(kind, from + (to - from) * 0.5f))
    {
        // The picture runs along y at angle 0, hence atan2(-x, y), with 57.29578 turning radians
        // into degrees. From (0, 0) to (3, 4) the bolt stands at (1.5, 2), turned by about -36.9
        // degrees and stretched to 5 along y. Only x and y count for the length, and equal ends
        // give a length of 0.
        const engine::Vector3 d = to - from;
        bolt->SetAngle(std::atan2(-d.x, d.y) * 57.29578f);
        bolt->SetScale({1.0f, d.xy().Length(), 1.0f});
        bolt->SetHoldTime(time);
    }
    return true;
}

bool ZKIngameEffectManager::PlaySkillBlockChangeComplete(engine::Vector3 position)
{
    if (!EffectsOff())
        Placed<ZKUIEffect_SkillBlockChangeComplete>(ZKIngameEffectKind::SkillBlockChangeComplete, position);
    return true;
}

float ZKIngameEffectManager::PlaySkillAutoSwapUpward(engine::Vector3 position, bool flipped)
{
    if (EffectsOff())
        return 0.0f;
    // Played before the effect is fetched, so the sound is heard even when no effect is available,
    // but not when effects are switched off.
    PlaySound(ZKIngameSoundKind::Skill_MirrorRotate);
    auto* effect = Placed<ZKUIEffect_SkillAutoSwapUpward>(ZKIngameEffectKind::SkillAutoSwapUpward, position);
    if (!effect)
        return 0.0f;
    // Turned about z before it plays.
    effect->SetAngle(flipped ? 180.0f : 0.0f);
    return effect->GetClip().Length;
}

bool ZKIngameEffectManager::PlaySkillRotateBoard(engine::Vector3 position)
{
    if (!EffectsOff())
        Placed<ZKUIEffect_SimpleDestroyWithTweener>(ZKIngameEffectKind::SkillRotateBoard, position);
    return true;
}

float ZKIngameEffectManager::PlayReadyForActiveSkill(engine::Vector3 start, engine::Vector3 target,
                                                     std::function<void()> onEnd,
                                                     std::string_view weaponAtlas,
                                                     std::string_view weaponSprite)
{
    // Effects switched off and a missing effect both end up as null, so one exit below serves
    // both.
    auto* flight =
        EffectsOff() ? nullptr : GetEffect<ZKUIEffect_ReadyForActiveSkill>(ZKIngameEffectKind::ReadyForActiveSkill);
    // Nothing shows: the skill must not be left waiting.
    if (!flight)
    {
        // Calling an empty std::function throws, so a caller that passed no callback needs this
        // check.
        if (onEnd)
            onEnd();
        return 0.0f;
    }
    // Atlas and sprite are only useful as a pair; with either one empty the flight keeps its
    // default look.
    if (!weaponAtlas.empty() && !weaponSprite.empty())
        flight->SetPicture(weaponAtlas, weaponSprite);
    // Without block tuning the duration is -1, which leaves the time to the clip, and the curves
    // below are not set either.
    flight->Set(start, target, m_blockProperties ? m_blockProperties->m_ReadyForActiveSKillDuration : -1.0f);
    // Its curves shape the first frame too.
    if (m_blockProperties)
        flight->SetCurves(m_blockProperties->m_ReadyForActiveSkillMoveTimeAnim,
                          m_blockProperties->m_ReadyForActiveSkillScaleTimeAnim);
    // Called back on arrival only: a flight taken off screen first (the
    // stage left, the pool released) forgets its caller.
    flight->SetArriveCallback(std::move(onEnd));
    // Started last, after ends, curves and callback are set. PlayFlight is not used because it
    // would start the flight before the curves could be given.
    flight->StartDirect(0.0f);
    return flight->GetArrivalTime();
}

bool ZKIngameEffectManager::PlayAIFinger(engine::Vector3 from, engine::Vector3 to, float time)
{
    PointFinger(Placed<ZKUIEffect_IngameAIFinger>(ZKIngameEffectKind::AIFinger, from), from, to,
                ZKEnemyRotate::None, time);
    return true;
}

bool ZKIngameEffectManager::PlaySkillFinger(engine::Vector3 from, engine::Vector3 to, ZKEnemyRotate rotate,
                                            float time)
{
    // Differs from the AI's finger only in its kind and in honouring the side's rotation; both
    // share one effect class.
    PointFinger(Placed<ZKUIEffect_IngameAIFinger>(ZKIngameEffectKind::SkillFinger, from), from, to, rotate,
                time);
    return true;
}

float ZKIngameEffectManager::PlayAddScoreDirect(engine::Vector3 position, int32_t /*score*/)
{
    // Two switches can silence this one: the general one and the game tuning's own for common 2D
    // effects, which counts only when tuning is set.
    if (EffectsOff() || (m_gameProperties && m_gameProperties->m_DebugDisableCommon2DEffect))
        return 0.0f;
    auto* effect = Placed<ZKUIEffect_AddScoreDirect>(ZKIngameEffectKind::AddScoreDirect, position);
    return effect ? effect->GetDuration() : 0.0f;
}

bool ZKIngameEffectManager::PlayQuestAddValue(engine::Vector3 position, int32_t value, bool completes)
{
    // A value of 5 shows "+5"; once the quest completes, the value is ignored and the done text is
    // shown instead.
    if (auto* effect = Placed<ZKUIEffect_QuestAddValue>(ZKIngameEffectKind::QuestAddValue, position))
        effect->SetText(completes ? ZKEffectText(QuestDoneText, "Done!") : "+" + std::to_string(value));
    return true;
}

bool ZKIngameEffectManager::PlayMakeSpecialBlockExplain(engine::Vector3 position, bool turned,
                                                        std::function<bool()> acted)
{
    auto* hint = Placed<ZKUIEffect_MakeSpecialBlockExplain>(ZKIngameEffectKind::SpecialblockMakeExplain, position);
    // Unlike most plays here, a missing effect is reported as false, so the caller can tell that
    // no hint is standing.
    if (!hint)
        return false;
    hint->SetAngle(turned ? 90.0f : 0.0f);
    hint->StartUntil(std::move(acted));
    return true;
}

float ZKIngameEffectManager::PlayMergeMatchIncScore(engine::Vector3 start, engine::Vector3 target)
{
    if (EffectsOff())
        return 0.0f;
    // Sounds ahead of the flight, so it is heard even if no flight can be had and the answer is 0.
    PlaySound(ZKIngameSoundKind::Gimmick_FrogOnGoal);
    const float moveTime = m_gameProperties ? m_gameProperties->m_MergeMatchIncScoreMoveTime : -1.0f;
    auto* flight = PlayFlight<ZKUIEffect_MergeMatchScoreIncDirect>(ZKIngameEffectKind::MergeMatchIncScore,
                                                                   start, target, moveTime);
    return flight ? flight->GetArrivalTime() : 0.0f;
}

bool ZKIngameEffectManager::PlayTriPeaksMoveBoardCard(const ZKTriPeaksCardMove& move)
{
    // The bow is worked out only when a card really flies, so a missing effect uses up no random
    // draw.
    if (auto* card = PlayFlight<ZKUIEffect_TriPeaksMoveBoardCard>(ZKIngameEffectKind::TPSMoveBoardCard,
                                                                  move.Start, move.Target, move.MoveTime))
        card->SetCurveOffset(TriPeaksBow(move.Side));
    return true;
}

bool ZKIngameEffectManager::PlayTriPeaksAddCombo(int32_t /*combo*/, engine::Vector3 start,
                                                 engine::Vector3 /*target*/, float time)
{
    if (auto* combo = Placed<ZKUIEffect_TripeaksAddCombo>(ZKIngameEffectKind::TPSAddCombo, start))
        combo->SetHoldTime(time);
    return true;
}

float ZKIngameEffectManager::PlayTriPeaksAddGold(ZKEffectSide side, engine::Vector3 start,
                                                 engine::Vector3 target, float time)
{
    auto* gold = PlayFlight<ZKUIEffect_TripeaksAddGold>(ZKIngameEffectKind::TPSAddGold, start, target, time);
    // Leaving here also skips TriPeaksBow, and 0 tells the caller there is no landing to wait for.
    if (!gold)
        return 0.0f;
    gold->SetCurveOffset(TriPeaksBow(side));
    return gold->GetArrivalTime();
}

float ZKIngameEffectManager::TriPeaksBow(ZKEffectSide side)
{
    constexpr float Bow = 0.3f;
    // Only Random consumes a draw from the manager's generator; a fixed side leaves its sequence
    // untouched. A draw of 0.2 becomes Left and a bow of 0.3, a draw of 0.7 becomes Right and
    // -0.3.
    if (side == ZKEffectSide::Random)
        side = m_random.NextFloat(1.0f) < 0.5f ? ZKEffectSide::Left : ZKEffectSide::Right;
    return side == ZKEffectSide::Left ? Bow : -Bow;
}
