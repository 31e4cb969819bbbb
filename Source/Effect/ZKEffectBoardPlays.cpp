/*
 * Plays the board's effects: each playing function asks the manager for an effect of a kind, gives
 * it place, time and looks, and returns its seconds so the caller can wait for it. When effects
 * are off or none is to be had, the answer is 0. Straight flights go through Flight and then
 * Started, perspective ones through PlayInPerspective, and effects that stay in place through
 * Timed and Seconds. Tuning comes from the manager's game properties, or from defaults when it has
 * none.
 */
#include "ZKEffectBoardPlays.h"

#include "ZKBlockPropertyData.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameUtil.h"
#include "ZKSkillPropertyData.h"
#include "ZKUIEffectPersFlight.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace ZKEffectBoardPlays
{
namespace
{
// The line decreasers' effects outlast their time by this much.
constexpr float DecreaserDelay = 0.1f;
// Their sprite sheets run once per this many seconds of their time.
constexpr float MoveToLineSheetSeconds = 0.2f;
constexpr float LineLightSheetSeconds = 0.15f;
// The straight shots land this much before their time, and take at least it.
constexpr float MoveAdjustTime = 0.1f;
// The skills' fixed-length effects.
constexpr float SkillFixedDuration = 2.0f;
constexpr float AddScoreDuration = 1.7f;
// UI units to world units: the UI root's scale at 1280 units high.
constexpr float UiToWorld = 2.0f / 1280.0f;
constexpr float RadToDeg = 57.29578f;

const ZKGamePropertyData& Game(const ZKIngameEffectManager& m)
{
    // Static, so the reference handed out stays valid after the call.
    static const ZKGamePropertyData defaults;
    return m.GetGameProperties() ? *m.GetGameProperties() : defaults;
}

// The angle of a run from up, counter-clockwise, in degrees.
float RunAngle(Vector3 from, Vector3 to)
{
    // With x negated, a run to the left gives 90 and one to the right -90; two equal points give
    // 0.
    const Vector3 d = to - from;
    return std::atan2(-d.x, d.y) * RadToDeg;
}

// Fetches a flight and sets its path, time and bow without starting it, so the caller can still
// colour it or set a stay before Started. Null when effects are off or the manager has none.
template <class T>
T* Flight(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 from, Vector3 to, float moveTime,
          float bow = 0.0f)
{
    if (m.AreEffectsOff())
        return nullptr;
    T* flight = m.GetEffect<T>(kind);
    if (!flight)
        return nullptr;
    flight->Set(from, to, moveTime);
    flight->SetCurveOffset(bow);
    return flight;
}

// Takes Flight's result as it comes: null turns into 0 seconds. The arrival time is asked for only
// after the start has been given its delay.
template <class T> float Started(T* flight, float delay = 0.0f)
{
    if (!flight)
        return 0.0f;
    flight->StartDirect(delay);
    return flight->GetArrivalTime();
}

// The bee's and the firecracker's landing.
void LandInSmoke(ZKIngameEffectManager& m, Vector3 at)
{
    m.PlaySmoke(at);
    m.PlaySound(ZKIngameSoundKind::Block_FishTargetMoveEnd);
}

// A perspective flight of its kind from its start, seen through the camera
// of its target's side; on arrival, where its flight is then seen (a swing
// moves only the picture aside), arrive (if any)
// runs through the manager while it lives. Its seconds; 0 when none shows.
float PlayInPerspective(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 from, Vector3 to,
                        float duration, float delay, void (*arrive)(ZKIngameEffectManager&, Vector3),
                        const ZKEffectPerspectiveSwing* swing = nullptr,
                        const std::function<void(ZKUIEffectPerspectiveMove&)>& dress = {})
{
    if (m.AreEffectsOff())
        return 0.0f;
    auto* flight = m.GetEffect<ZKUIEffectPerspectiveMove>(kind);
    if (!flight)
        return 0.0f;
    // The dress, the callback, the curves and the swing all go in before the flight starts at the
    // end.
    if (dress)
        dress(*flight);
    if (arrive)
        flight->SetArriveCallback(m.Later([flight, arrive](ZKIngameEffectManager& manager)
                                          { arrive(manager, flight->GetFlightPoint()); }));
    // Game never yields null, so the curves can be picked without properties on the manager too.
    flight->SetCurves(ZKEffectPerspectiveCurvesOf(kind, &Game(m)));
    if (swing)
        flight->SetSwing(*swing);
    return m.StartPerspectiveFlight(*flight, from, to, duration, delay);
}

// Wing beats a second, two sheet frames each (up, then down): the fish's at
// speed 1, the bees' always.
constexpr float FishWingBeatsPerSecond = 3.0f;
// Two frames a beat make this 12 sheet frames a second.
constexpr float BeeWingBeatsPerSecond = 6.0f;
constexpr int32_t FishTrailFrames = 10;

// A flock faces the way it flies; the bees fly as a swarm.
void DressFlock(ZKUIEffectPerspectiveMove& flock)
{
    flock.SetTurnsToRun(true);
    // The other flock kinds only get the turning; their sprite is not touched here.
    if (flock.GetKind() == ZKIngameEffectKind::GimmickBeeMoveTarget)
    {
        flock.SetSprite("fx_bees");
        flock.SetSheetFps(2.0f * BeeWingBeatsPerSecond);
    }
}

// Kinds not listed, the bee among them, have no start sound of their own here.
ZKIngameSoundKind FlockStartSound(ZKIngameEffectKind kind)
{
    switch (kind)
    {
    case ZKIngameEffectKind::GimmickLadyBugMoveTarget:
        return ZKIngameSoundKind::Gimmick_LadyBugMoveTarget;
    case ZKIngameEffectKind::GimmickFireFly:
        return ZKIngameSoundKind::Gimmick_FireFlyMoveTarget;
    case ZKIngameEffectKind::GimmickLightBottle:
        return ZKIngameSoundKind::Gimmick_LightBottle;
    default:
        return ZKIngameSoundKind::None;
    }
}

// A timed effect placed at a point for the given seconds; 0 when none shows.
template <class T> T* Timed(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 at, float seconds)
{
    if (m.AreEffectsOff())
        return nullptr;
    T* effect = m.GetEffect<T>(kind);
    if (!effect)
        return nullptr;
    effect->SetWorldPosition(at);
    // A negative time, as PlayDryer and PlaySkillNormal pass, keeps the effect's own duration; 0
    // is set as given.
    if (seconds >= 0.0f)
        effect->SetDurationTime(seconds);
    return effect;
}

// The partner of Timed: its null becomes 0 seconds.
template <class T> float Seconds(const T* effect)
{
    return effect ? effect->GetDuration() : 0.0f;
}

// A bolt from one point to another, laid between them in world units.
void LayBolt(ZKUIEffectTimed& bolt, Vector3 from, Vector3 to)
{
    // Only turns and stretches the bolt; the caller has placed it. From (0, 0) to (3, 4) the
    // length is 5 and the angle about -36.9 degrees; z plays no part in the length.
    bolt.SetAngle(RunAngle(from, to));
    bolt.SetScale({1.0f, (to - from).xy().Length(), 1.0f});
}
} // namespace

float PlayFishMoveTarget(ZKIngameEffectManager& m, Vector3 from, Vector3 to, float duration,
                         ZKBlockColor color)
{
    // Asked for before the effects switch is looked at, so it does not depend on the fish being
    // shown.
    m.PlaySound(ZKIngameSoundKind::Block_FishTargetMoveStart);
    // Its wings beat at the tuning's fast speed; its trail follows from the
    // eleventh frame of the flight.
    const float beat = FishWingBeatsPerSecond * std::max(Game(m).m_FishWingAnimationFastFactor, 0.0f);
    // A fast factor of 2 gives 6 beats and so 12 sheet frames a second; a negative factor counts
    // as 0 and holds the wings still.
    return PlayInPerspective(m, ZKIngameEffectKind::BlockFish, from, to, duration, 0.0f, LandInSmoke, nullptr,
                             [color, beat](ZKUIEffectPerspectiveMove& fish)
                             {
                                 fish.SetColor(ZKIngameEffectManager::GetColorTint(color));
                                 fish.SetSprite("fx_fish");
                                 fish.SetSheetFps(2.0f * beat);
                                 fish.SetTrail("fx_fish_trail", FishTrailFrames);
                             });
}

float PlayBeeMoveTarget(ZKIngameEffectManager& m, Vector3 from, Vector3 to, float duration)
{
    // Dressed like the flocks, but with the caller's time, no delay, and smoke on landing instead
    // of the mission's end effect.
    return PlayInPerspective(m, ZKIngameEffectKind::GimmickBeeMoveTarget, from, to, duration, 0.0f,
                             LandInSmoke, nullptr, DressFlock);
}

bool FirecrackerSwingsRight(ZKIngameEffectManager& m, Vector3 from, Vector3 to)
{
    const ZKGamePropertyData& p = Game(m);
    const engine::Vector2 run = (to - from).xy();
    const float length = run.Length();
    // Start and target at one point give a zero direction instead of a division by zero; both
    // angles below are then 90 degrees.
    const engine::Vector2 d = length > 1e-5f ? run * (1.0f / length) : engine::Vector2{};
    // The angle between the run and the right (1) or the left (-1). Rounding can push the product
    // just past 1, where acos has no answer, hence the clamp. A run straight up measures 90 from
    // either side.
    const auto degreesFrom = [&](float x) { return std::acos(std::clamp(d.x * x, -1.0f, 1.0f)) * RadToDeg; };
    // Near an edge a steep flight swings away from the board's middle.
    if (from.x < p.m_GimmickFirecrackerRandomMinX && degreesFrom(1.0f) > p.m_GimmickFirecrackerRandomUnuseAngle)
        return d.y >= 0.0f;
    // The mirror of the left edge: the angle is taken from the left, and the same upward run that
    // gives true there gives false here.
    if (from.x > p.m_GimmickFirecrackerRandomMaxX && degreesFrom(-1.0f) > p.m_GimmickFirecrackerRandomUnuseAngle)
        return d.y < 0.0f;
    // Elsewhere, and for flat runs near an edge, a draw decides. The number is drawn only on this
    // path, so how many draws are used depends on where the flight starts.
    return m.DrawRange(0.0f, 1.0f) <= 0.5f;
}

float PlayFirecrackerMoveTarget(ZKIngameEffectManager& m, Vector3 from, Vector3 to, float duration)
{
    // It sounds as it sets off, whether effects are shown or not.
    m.PlaySound(ZKIngameSoundKind::Gimmick_Firecracker);
    // Looked at before the swing is worked out, so no random number is drawn for a flight that is
    // not shown.
    if (m.AreEffectsOff())
        return 0.0f;
    const ZKGamePropertyData& p = Game(m);
    ZKEffectPerspectiveSwing swing;
    // The tuned height is in UI units: 640 becomes 1 world unit.
    swing.Radius = p.m_GimmickFirecrackerHeight * UiToWorld;
    swing.RunAngle = RunAngle(from, to);
    swing.Side = FirecrackerSwingsRight(m, from, to);
    swing.Angle = p.m_GimmickFirecrackerAngle;
    // Both curves are pointed to in the tuning, so the tuning has to outlive the swing's use of
    // them.
    swing.Rotate = &p.m_GimmickFirecrackerRotateAnim;
    swing.SpriteScale = &p.m_GimmickFirecrackerSpriteScaleAnim;
    return PlayInPerspective(m, ZKIngameEffectKind::GimmickFirecrackerMoveTarget, from, to, duration, 0.0f,
                             LandInSmoke, &swing);
}

namespace
{
// What a shot sounds as it sets off; the ice brick's box sounds for all its bricks.
ZKIngameSoundKind ShotSound(ZKIngameEffectKind kind)
{
    switch (kind)
    {
    case ZKIngameEffectKind::GimmickRedbrickMoveToTarget:
        return ZKIngameSoundKind::Gimmick_RedbrickTargetMoveStart;
    case ZKIngameEffectKind::GimmickHeartRingBoxMoveTarget:
        return ZKIngameSoundKind::Gimmick_HeartRingMoveToTarget;
    case ZKIngameEffectKind::GimmickCannonMoveTarget:
        return ZKIngameSoundKind::Gimmick_CannonMoveToTarget;
    case ZKIngameEffectKind::GimmickSPCannonMoveTarget:
        return ZKIngameSoundKind::Gimmick_SPCannonMoveToTarget;
    default:
        return ZKIngameSoundKind::None;
    }
}

void PlayShotSound(ZKIngameEffectManager& m, ZKIngameEffectKind kind)
{
    const ZKIngameSoundKind sound = ShotSound(kind);
    // Unlike the firecracker and the flocks, a shot stays silent when effects are off.
    if (sound != ZKIngameSoundKind::None && !m.AreEffectsOff())
        m.PlaySound(sound);
}
} // namespace

float PlayLinearMoveTarget(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 from, Vector3 to,
                           float duration)
{
    PlayShotSound(m, kind);
    // A duration of 0.5 flies for 0.4 seconds; anything up to 0.2, negative times included, flies
    // for 0.1.
    const float moveTime = std::max(duration - MoveAdjustTime, MoveAdjustTime);
    // The ice brick has an effect class of its own; the remaining kinds share the heart ring
    // box's.
    if (kind == ZKIngameEffectKind::GimmickChangeIceBrickMoveTarget)
        return Started(Flight<ZKUIEffect_GimmickChangeIceBrickMoveTarget>(m, kind, from, to, moveTime));
    return Started(Flight<ZKUIEffect_GimmickHeartRingBoxMoveTarget>(m, kind, from, to, moveTime));
}

float PlayPerspectiveMoveTarget(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 from, Vector3 to,
                                float duration, std::string_view atlas, std::string_view sprite)
{
    // Both names are needed to change the picture; with either one empty the kind's own picture is
    // kept.
    if (atlas.empty() || sprite.empty())
        return PlayInPerspective(m, kind, from, to, duration, 0.0f, nullptr);
    // The lambda holds views of the names, not copies. That is enough because the dress runs
    // before this call returns.
    return PlayInPerspective(m, kind, from, to, duration, 0.0f, nullptr, nullptr,
                             [atlas, sprite](ZKUIEffectPerspectiveMove& piece)
                             { piece.SetPicture(atlas, sprite); });
}

float PlayTimedMoveTarget(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 from, Vector3 to,
                          float duration)
{
    PlayShotSound(m, kind);
    // Takes the full duration, without the early landing of the linear shots; a negative one
    // counts as 0.
    return Started(Flight<ZKUIEffectMove>(m, kind, from, to, std::max(duration, 0.0f)));
}

float PlayFlockMoveTarget(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 from, Vector3 to)
{
    // Each sounds as it sets off, whether effects are shown or not.
    m.PlaySound(FlockStartSound(kind));
    const ZKGamePropertyData& p = Game(m);
    const bool bottle = kind == ZKIngameEffectKind::GimmickLightBottle;
    // The bottle has its own tuning; the other kinds, ladybug and firefly included, fly by the
    // bee's.
    const float minimum = bottle ? p.m_GimmickLightBottleMoveMinSec : p.m_GimmickBeeMoveMinSec;
    const float standard = bottle ? p.m_GimmickLightBottleMoveStandardDistance : p.m_GimmickBeeMoveStandardDistance;
    const float factor = bottle ? p.m_GimmickLightBottleMoveDirectionTime : p.m_GimmickBeeMoveDirectionTime;
    // The tuning's distances are in world units, the board's cells 78 of
    // the view's. A standard distance of 0 would make the time endless: the
    // minimum then.
    const float units = m.GetUnitsPerWorld();
    // At 640 view units to a world unit, points 1280 apart count as 2 apart.
    const Vector3 a = from * (1.0f / units), b = to * (1.0f / units);
    const float moveTime =
        standard > 0.0f ? ZKIngameUtil::GetMoveDuration({a.x, a.y}, {b.x, b.y}, minimum, standard, factor) : minimum;
    // The light bottle is no flock.
    const std::function<void(ZKUIEffectPerspectiveMove&)> dress = bottle ? nullptr : DressFlock;
    // An empty dress is skipped, so the bottle is neither turned nor given a sprite here. The
    // delay is the bee's for all kinds, the bottle included.
    return PlayInPerspective(m, kind, from, to, moveTime, p.m_GimmickBeeDelayShowTime,
                             [](ZKIngameEffectManager& manager, Vector3 at) { manager.PlayMissionMoveEnd(at); },
                             nullptr, dress);
}

float PlaySkillCollectMoveTarget(ZKIngameEffectManager& m, Vector3 from, Vector3 to, ZKBlockColor color)
{
    // The caller gives no time here; the flight takes the tuning's minimum particle duration.
    auto* flight = Flight<ZKUIEffect_SkillCollectMoveTarget>(m, ZKIngameEffectKind::SkillCollectMoveTarget, from,
                                                             to, Game(m).m_SkillCollectParticleDurationMin);
    if (flight)
        flight->SetColor(ZKIngameEffectManager::GetColorTint(color));
    return Started(flight);
}

// Rounds to the nearest whole number of runs, halves going to the even one, and never below 1: a
// ratio of 1.4 gives 1, 2.5 gives 2, 2.6 gives 3 and 3.5 gives 4.
int32_t SheetCycles(float seconds, float perCycle)
{
    const float ratio = perCycle > 0.0f ? seconds / perCycle : 0.0f;
    // Written as a negated comparison so that a ratio that is not a number lands here too. An
    // infinite ratio also gives one run, as does a time per run of 0 or less.
    if (!(ratio >= 1.5f) || !std::isfinite(ratio))
        return 1;
    const float whole = std::floor(ratio);
    const float part = ratio - whole;
    // The cap keeps the conversion within the range of int32_t.
    const auto cycles = static_cast<int32_t>(std::min(whole, 1e9f));
    if (part > 0.5f || (part == 0.5f && cycles % 2 != 0))
        return cycles + 1;
    return cycles;
}

float PlayDecreaserFocus(ZKIngameEffectManager& m, Vector3 at, float duration)
{
    // A duration of 1 shows for 1.1 seconds; a negative one counts as 0 and leaves 0.1.
    return Seconds(Timed<ZKUIEffect_GimmickDecreaserFocus>(m, ZKIngameEffectKind::GimmickLineDecreaserFocus, at,
                                                           std::max(duration, 0.0f) + DecreaserDelay));
}

float PlayDecreaserMoveToLine(ZKIngameEffectManager& m, Vector3 at, Vector3 bar, float duration)
{
    if (m.AreEffectsOff())
        return 0.0f;
    auto* line = m.GetEffect<ZKUIEffect_GimmickDecreaserMoveToLine>(ZKIngameEffectKind::GimmickLineDecreaserMoveLine);
    if (!line)
        return 0.0f;
    // It stands on the block and reaches straight up or down to the bar:
    // up when the block is below it, down when above, none when level.
    const Vector3 end{at.x, bar.y, at.z};
    // A path from the block to itself in no time keeps the line in place; how long it shows comes
    // from the duration set next.
    line->Set(at, at, 0.0f);
    line->SetDurationTime(std::max(duration, 0.0f) + DecreaserDelay);
    line->SetAngle(bar.y >= at.y ? 0.0f : 180.0f);
    // The height is the distance to the bar. A block at y 2 with its bar at 5 gives angle 0 and
    // height 3; a bar at -1 gives 180 and again 3; on the same level the height is 0.
    line->SetScale({1.0f, std::abs(end.y - at.y), 1.0f});
    // Counted from the plain duration, without the added delay: 1 second gives 5 runs.
    line->SetSheetCycles(SheetCycles(duration, MoveToLineSheetSeconds));
    line->StartDirect(0.0f);
    return line->GetDuration();
}

float PlayDecreaserLineLight(ZKIngameEffectManager& m, Vector3 bar, float duration)
{
    auto* light = Timed<ZKUIEffect_GimmickDecreaserLineLight>(m, ZKIngameEffectKind::GimmickLineDecreaserLineLight,
                                                              bar, std::max(duration, 0.0f) + DecreaserDelay);
    // The same count with this sheet's own pace: 0.6 seconds give 4 runs.
    if (light)
        light->SetSheetCycles(SheetCycles(duration, LineLightSheetSeconds));
    return Seconds(light);
}

// In RunAngle's measure 0 points right, 1 left and 2 down; any other value points up.
float DryerAngle(int32_t direction)
{
    switch (direction)
    {
    case 0:
        return -90.0f;
    case 1:
        return 90.0f;
    case 2:
        return 180.0f;
    default:
        return 0.0f;
    }
}

float PlayDryer(ZKIngameEffectManager& m, Vector3 at, int32_t direction, ZKBlockColor color)
{
    m.PlaySound(ZKIngameSoundKind::Gimmick_DryerDestroy);
    // The -1 leaves the dryer the duration it comes with, which is then returned.
    auto* dryer = Timed<ZKUIEffect_GimmickDryer>(m, ZKIngameEffectKind::GimimckDryer, at, -1.0f);
    if (!dryer)
        return 0.0f;
    dryer->SetAngle(DryerAngle(direction));
    dryer->SetColor(ZKIngameEffectManager::GetColorTint(color));
    return dryer->GetDuration();
}

float PlayDummyBalloon(ZKIngameEffectManager& m, ZKBlockColor color, Vector3 from, Vector3 to, bool hide)
{
    const ZKGamePropertyData& p = Game(m);
    // Hiding and plain moves have separate tuned times; a negative one counts as 0.
    auto* balloon = Flight<ZKUIEffect_DummyBalloon>(
        m, ZKIngameEffectKind::DummyBalloon, from, to,
        std::max(hide ? p.m_BlockBalloonMoveHideSecondPerTurn : p.m_BlockBalloonMoveSecondPerTurn, 0.0f));
    if (!balloon)
        return 0.0f;
    balloon->SetColor(ZKIngameEffectManager::GetColorTint(color));
    // After it arrives it stays at its cell for the end delay.
    balloon->SetDurationTime(std::max(p.m_BlockBalloonMoveEndDelayTime, 0.0f));
    // The colour and the stay are set before this start. The arrival time it returns is dropped,
    // because the balloon remains after arriving and the caller gets its duration instead.
    Started(balloon, p.m_BlockBalloonMoveWaitTime);
    return balloon->GetDuration();
}

float PlaySkillMoveTarget(ZKIngameEffectManager& m, const SkillPlay& play)
{
    // The play's duration goes in as it stands, with no lower limit applied here.
    auto* flight = Flight<ZKUIEffect_SkillMoveTarget>(m, ZKIngameEffectKind::SkillMoveTarget, play.From, play.To,
                                                      play.Duration);
    if (flight)
        flight->SetColor(ZKIngameEffectManager::GetColorTint(play.Color));
    return Started(flight);
}

float PlaySkillPaletteMoveTarget(ZKIngameEffectManager& m, const SkillPlay& play)
{
    // The same steps as PlaySkillMoveTarget, with the palette's own effect class and kind.
    auto* flight = Flight<ZKUIEffect_SkillPaletteMoveTarget>(m, ZKIngameEffectKind::SkillPaletteMoveTarget,
                                                             play.From, play.To, play.Duration);
    if (flight)
        flight->SetColor(ZKIngameEffectManager::GetColorTint(play.Color));
    return Started(flight);
}

float PlaySkillMoveTargetCurve(ZKIngameEffectManager& m, const SkillPlay& play)
{
    // Checked ahead of Flight's own check so that no curve factor is drawn when nothing will show.
    if (m.AreEffectsOff())
        return 0.0f;
    const float low = play.Info ? play.Info->m_CurveFactorMin : 0.0f;
    const float high = play.Info ? play.Info->m_CurveFactorMax : 0.0f;
    // Sorting the limits lets the tuning hold them in either order. Without Info both are 0 and
    // the path has no bow.
    const float factor = m.DrawRange(std::min(low, high), std::max(low, high));
    // Flip bends the path to the other side: a drawn 0.3 becomes -0.3.
    return Started(Flight<ZKUIEffect_SkillMoveTargetCurve>(m, ZKIngameEffectKind::SkillMoveTargetCurve, play.From,
                                                           play.To, play.Duration, play.Flip ? -factor : factor));
}

float PlaySkillThunder(ZKIngameEffectManager& m, const SkillPlay& play, bool second)
{
    // The bolt stands at the target's x and y but keeps the start's z; LayBolt then turns and
    // stretches it along the run.
    auto* bolt = Timed<ZKUIEffect_SkillThunder>(
        m, second ? ZKIngameEffectKind::SkillThunder02 : ZKIngameEffectKind::SkillThunder01,
        {play.To.x, play.To.y, play.From.z}, play.Duration);
    if (bolt)
        LayBolt(*bolt, play.From, play.To);
    return Seconds(bolt);
}

float PlaySkillNormal(ZKIngameEffectManager& m, const SkillPlay& play)
{
    auto* effect = Timed<ZKUIEffect_SkillNormal>(m, ZKIngameEffectKind::SkillNormal, play.From, -1.0f);
    if (!effect)
        return 0.0f;
    // One factor for all three axes, so the picture keeps its proportions; 1 without Info.
    const float scale = play.Info ? play.Info->m_Scale : 1.0f;
    effect->SetScale({scale, scale, scale});
    // The play's duration is a hold time here, not the whole length: Timed was given -1 and left
    // that to the effect.
    effect->SetHoldTime(play.Duration);
    return effect->GetDuration();
}

float PlaySkillBlockChangeComplete(ZKIngameEffectManager& m, Vector3 at)
{
    // Takes no time from the caller; the fixed 2 seconds apply.
    return Seconds(Timed<ZKUIEffect_SkillBlockChangeComplete>(m, ZKIngameEffectKind::SkillBlockChangeComplete, at,
                                                              SkillFixedDuration));
}

float PlaySkillFinger(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 from, Vector3 to, float duration)
{
    auto* finger = Timed<ZKUIEffect_IngameAIFinger>(m, kind, from, duration);
    // Timed has put the finger at the start; the slide to the target then takes the same duration
    // it was given to show.
    if (finger)
        finger->Slide(from, to, duration);
    return Seconds(finger);
}

float PlayAddScoreDirect(ZKIngameEffectManager& m, Vector3 at)
{
    // Asks the manager's properties directly, not through Game, so without properties the switch
    // counts as off whatever the defaults hold.
    if (m.GetGameProperties() && m.GetGameProperties()->m_DebugDisableCommon2DEffect)
        return 0.0f;
    return Seconds(Timed<ZKUIEffect_AddScoreDirect>(m, ZKIngameEffectKind::AddScoreDirect, at, AddScoreDuration));
}
} // namespace ZKEffectBoardPlays
