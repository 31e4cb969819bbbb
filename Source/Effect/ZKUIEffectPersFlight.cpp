/*
 * Flies UI effects in an arc that seems to rise out of the board, using a pinhole projection. The
 * manager picks a camera from the target's x and an arc from the game tuning, then starts the move
 * and after it the show delay. From then on Step turns elapsed time into a progress from 0 to 1,
 * reads the curves at it, projects the point through the camera and places the picture. Arrival is
 * signalled once, from the step that reaches progress 1.
 */
#include "ZKUIEffectPersFlight.h"

#include "ZKGamePropertyData.h"
#include "ZKIngameEffectManager.h"
#include "ZKUIRoot.h"

#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

engine::Vector3 ZKEffectPinholeCamera::BoardToUi(engine::Vector3 point) const
{
    // A point at or behind the eye would flip or blow up: held just before it.
    const float depth = std::max(m_eye + point.z, m_eye * 0.05f);
    // The size factor is 1 on the board and grows as z falls: with the eye at 1280 and z at -640
    // the depth is 640 and the factor 2, so a point 100 right of the centre is seen 200 right of
    // it. The floor on depth caps the factor at 20.
    const float f = m_eye / depth;
    return {m_centreX + (point.x - m_centreX) * f, point.y * f, 0.0f};
}

std::array<ZKEffectPinholeCamera, 3> ZKEffectPinholeCamera::BoardCameras()
{
    // The UI is 1280 units high where the world is 2, and the eye stands a
    // screen's height in front of the board.
    constexpr float units = 640.0f;
    constexpr float eye = 2.0f * units;
    constexpr float half = 0.5f * units;
    // Left, centre and right in that order, centred on x of -320, 0 and 320. All share one eye
    // distance and one unit scale.
    return {ZKEffectPinholeCamera(eye, -half, 0.0f, units), ZKEffectPinholeCamera(eye, 0.0f, 0.0f, units),
            ZKEffectPinholeCamera(eye, half, 0.0f, units)};
}

namespace
{
// How much taller than laid out the UI is, max(M, A) / M; 1 without a UI.
float UiScreenFactor()
{
    const ZKUIRoot* root = ZKUIRoot::Instance();
    const engine::ui::UIRoot* ui = root ? root->UIRoot() : nullptr;
    if (!ui)
        return 1.0f;
    const float manual = static_cast<float>(engine::ui::UIRoot::ManualHeight);
    // An active height 1.25 times the manual one gives 1.25; a lower one gives 1, so arcs are not
    // shrunk.
    return std::max(manual, static_cast<float>(ui->GetActiveHeight())) / manual;
}
} // namespace

ZKEffectPerspectiveArc ZKEffectPerspectiveArc::FromGame(const ZKGamePropertyData* game)
{
    if (!game)
        return {};
    const ZKGamePropertyData& g = *game;
    // These fill the struct by position, so their order must match the order of its fields; all
    // are floats and a swap would still compile.
    return {g.m_DestroyBlockMoveMinGravityHeight,
            g.m_DestroyBlockMoveMaxGravityHeight,
            g.m_DestroyBlockMoveMaxGravityStandardDistance,
            g.m_DestroyBlockMoveMaxGravityHeightMinDistanceX,
            g.m_DestroyBlockMoveMaxGravityHeightMaxDistanceX,
            g.m_DestroyBlockMoveMaxGravityHeightMinFactor};
}

ZKEffectPerspectiveArc ZKEffectPerspectiveArc::RabbitCandy(const ZKGamePropertyData* game)
{
    if (!game)
        return {};
    const ZKGamePropertyData& g = *game;
    return {g.m_GimmickChangeRabbitCandyMoveMinGravityHeight,
            g.m_GimmickChangeRabbitCandyMoveMaxGravityHeight,
            g.m_GimmickChangeRabbitCandyMoveMaxGravityStandardDistance,
            g.m_GimmickChangeRabbitCandyMoveMaxGravityHeightMinDistanceX,
            g.m_GimmickChangeRabbitCandyMoveMaxGravityHeightMaxDistanceX,
            g.m_GimmickChangeRabbitCandyMoveMaxGravityHeightMinFactor};
}

bool ZKEffectFliesInPerspective(ZKIngameEffectKind kind)
{
    using K = ZKIngameEffectKind;
    // A kind listed here also needs a case in ZKEffectPerspectiveCurvesOf. Without one its curves
    // are null, and its scale simply grows from 0 to 1 along the flight.
    switch (kind)
    {
    case K::BlockFish:
    case K::GimmickBeeMoveTarget:
    case K::GimmickLadyBugMoveTarget:
    case K::GimmickFireFly:
    case K::GimmickLightBottle:
    case K::GimmickFirecrackerMoveTarget:
    case K::LockKeyMoveToLockBox:
    case K::KeyMoveToCar:
    case K::GimmickChangeRabbitCandyMoveTarget:
        return true;
    default:
        return false;
    }
}

ZKEffectPerspectiveCurves ZKEffectPerspectiveCurvesOf(ZKIngameEffectKind kind, const ZKGamePropertyData* game)
{
    using K = ZKIngameEffectKind;
    if (!game)
        return {};
    // Takes the curves by reference because their addresses are kept, so the game data must
    // outlive the flight. One scale curve serves both axes, and Alpha stays null, which means
    // fully shown.
    const auto curves = [](const ZKCurve& scale, const ZKCurve& gravity, const ZKCurve& move)
    { return ZKEffectPerspectiveCurves{&gravity, &move, &scale, &scale}; };
    const ZKGamePropertyData& g = *game;
    switch (kind)
    {
    // The fish alone is stretched apart across and along, and fades.
    case K::BlockFish:
        return {&g.m_FishBlockMoveGravityAnim, &g.m_FishBlockMoveTimeAnim, &g.m_FishMoveTargetBlockScaleAnim,
                &g.m_FishMoveTargetBlockScaleAnimY, &g.m_FishBlockAlphaAnim};
    // The flocks fly as the bee does.
    case K::GimmickBeeMoveTarget:
    case K::GimmickLadyBugMoveTarget:
    case K::GimmickFireFly:
        return curves(g.m_GimmickBeeScaleAnim, g.m_GimmickBeeMoveGravityAnim, g.m_GimmickBeeMoveTimeAnim);
    case K::GimmickLightBottle:
        return curves(g.m_GimmickLightBottleScaleAnim, g.m_GimmickLightBottleMoveGravityAnim,
                      g.m_GimmickLightBottleMoveTimeAnim);
    case K::GimmickFirecrackerMoveTarget:
        return curves(g.m_GimmickFirecrackerScaleAnim, g.m_GimmickFirecrackerMoveGravityAnim,
                      g.m_GimmickFirecrackerMoveTimeAnim);
    case K::LockKeyMoveToLockBox:
        return curves(g.m_LockKeyMoveToLockBoxScaleAnim, g.m_LockKeyMoveToLockBoxGravityAnim,
                      g.m_LockKeyMoveToLockBoxMoveTimeAnim);
    case K::KeyMoveToCar:
        return curves(g.m_KeyMoveToCarScaleAnim, g.m_KeyMoveToCarGravityAnim, g.m_KeyMoveToCarMoveTimeAnim);
    case K::GimmickChangeRabbitCandyMoveTarget:
        return curves(g.m_GimmickChangeRabbitCandyScaleAnim, g.m_GimmickChangeRabbitCandyMoveGravityAnim,
                      g.m_GimmickChangeRabbitCandyMoveTimeAnim);
    default:
        return {};
    }
}

float ZKEffectPerspectiveArc::Height(engine::Vector3 start, engine::Vector3 end, float screenFactor) const
{
    // A factor that is not a positive finite number counts as 1. It scales both the whole distance
    // and the sideways part below.
    const float a = screenFactor > 0.0f && std::isfinite(screenFactor) ? screenFactor : 1.0f;
    const float distance = ((start - end) * a).xy().Length();
    // A standard distance of 0 would make every arc endless: the base height then.
    float h = MinHeight + (StandardDistance > 0.0f ? MaxHeight * distance / StandardDistance : 0.0f);
    const float x = std::abs(a * (end.x - start.x));
    if (x > MinDistanceX)
    {
        // A range of 0 or less: at the maximum as soon as past the minimum.
        const float range = MaxDistanceX - MinDistanceX;
        const float r = range > 0.0f ? std::min((x - MinDistanceX) / range, 1.0f) : 1.0f;
        const float w = 1.0f - r;
        // Blends from 1 at MinDistanceX down to MinFactor at MaxDistanceX. With the defaults and a
        // purely sideways run of 0.79, h is about 0.869, r and w are 0.5, the factor is 0.35 + 0.5
        // - 0.175 = 0.675, and the height ends near 0.586.
        h *= MinFactor + w - w * MinFactor;
    }
    return h;
}

// Clears what an earlier flight left behind, so curves, swing, trail and turning have to be set
// after activation. They should also be set before StartPerspectiveMove, which already takes a
// first step with them.
void ZKUIEffectPerspectiveMove::OnActivated()
{
    ZKUIEffectTimed::OnActivated();
    m_camera = nullptr;
    m_start = m_delta = m_seen = {};
    // One never started flies its clip's move time (a second without one).
    const float move = GetClip().MoveTime;
    // Kept as the inverse of the duration. GetMoveDuration divides by it, so it must not become 0.
    m_speed = move > 0.0f && std::isfinite(move) ? 1.0f / move : 1.0f;
    m_delay = 0.0f;
    m_arcHeight = 0.0f;
    m_arrived = false;
    m_curves = {};
    m_swing = {};
    m_trailSprite.clear();
    m_trailFrames = 0;
    m_framesFlown = 0;
    m_turnsToRun = false;
    SetAlpha(1.0f);
    SetAngle(0.0f);
}

void ZKUIEffectPerspectiveMove::OnUpdateEffect()
{
    const engine::Vector3 before = m_seen;
    Step();
    if (m_turnsToRun)
    {
        // Degrees from up, counter-clockwise: a run to the right turns it clockwise.
        constexpr float RadToDeg = 57.29578f;
        const engine::Vector2 v = (m_seen - before).xy();
        const float length = v.Length();
        // A frame without movement has no direction: the last angle is kept and the division by
        // zero avoided.
        if (length > 1e-5f)
        {
            // acos only covers 0 to 180, so runs to the right are mirrored: straight left gives
            // 90, straight right 270. The clamp keeps rounding from pushing the argument outside
            // the range of acos.
            const float a = std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * RadToDeg;
            SetAngle(v.x > 0.0f ? 360.0f - a : a);
        }
    }
    // The order of the tests matters: frames are counted only once the delay is over, and counting
    // stops after the change. With trailFrames 2 the third counted frame sets the sprite, leaving
    // the count at 3, so it is not set again.
    if (!m_trailSprite.empty() && GetElapsed() >= m_delay && m_framesFlown <= m_trailFrames &&
        ++m_framesFlown > m_trailFrames)
        SetSprite(m_trailSprite);
}

void ZKUIEffectPerspectiveMove::OnDeactivated()
{
    m_camera = nullptr;
    m_onArrive = nullptr;
}

void ZKUIEffectPerspectiveMove::StartPerspectiveMove(const ZKIEffectPerspectiveCamera* camera,
                                                     engine::Vector3 start, engine::Vector3 end,
                                                     float duration, const ZKEffectPerspectiveArc& arc,
                                                     float screenFactor)
{
    m_camera = camera;
    m_start = start;
    m_delta = end - start;
    // The arc is tuned in world units; the camera says how many of the
    // placed points' units make one.
    const float units = camera ? camera->GetUnitsPerWorld() : 1.0f;
    // The points are divided into world units for the tuning and the result is brought back. At
    // 640 units per world, a vertical run of 960 is 1.5 long; the default arc then gives 0.5 + 0.7
    // = 1.2, stored as 768.
    m_arcHeight = arc.Height(start * (1.0f / units), end * (1.0f / units), screenFactor) * units;
    // A second when there is no length to divide by; a negative one runs as long.
    m_speed = duration != 0.0f && std::isfinite(duration) ? std::abs(1.0f / duration) : 1.0f;
    SetWorldPosition(start);
    m_seen = GetWorldPosition();
    // Must come before Step, which reads the elapsed time.
    ResetTimer();
    // Placed on the first frame already.
    Step();
}

void ZKUIEffectPerspectiveMove::StartDirect(float delay)
{
    m_delay = delay > 0.0f && std::isfinite(delay) ? delay : 0.0f;
    // The step in StartPerspectiveMove may already have shown the picture, so it is hidden again
    // here. During the delay Step returns early and leaves the alpha at 0; without a delay it puts
    // the curve's value back at once.
    SetAlpha(m_delay > 0.0f ? 0.0f : 1.0f);
    Step();
}

void ZKUIEffectPerspectiveMove::Step()
{
    const float flying = GetElapsed() - m_delay;
    if (flying < 0.0f || !m_camera)
        return;
    // For a duration of 0.5 the speed is 2: with a delay of 0.2 and 0.45 elapsed, 0.25 has been
    // flown and t is 0.5. Late frames are held at 1, so the flight does not overshoot.
    const float t = std::min(flying * m_speed, 1.0f);
    const auto at = [t](const ZKCurve* curve) { return curve ? curve->Evaluate(t) : t; };
    SetAlpha(m_curves.Alpha ? std::max(m_curves.Alpha->Evaluate(t), 0.0f) : 1.0f);
    const float g = at(m_curves.Gravity);
    const float p = at(m_curves.Move);
    // Only x and y follow the run; the rise goes into z, negative because that is toward the
    // camera. The z of the start and end points plays no part.
    const engine::Vector3 seen =
        m_camera->BoardToUi({m_start.x + m_delta.x * p, m_start.y + m_delta.y * p, -g * m_arcHeight});
    m_seen = {seen.x + m_camera->GetNodeX(), seen.y, GetParentPositionZ()};
    engine::Vector3 placed = m_seen;
    float scale = 1.0f;
    if (m_swing.Radius > 0.0f)
    {
        // The pivot lies a quarter turn off the run (the other side for
        // Side); the picture hangs from it and swings by r.
        constexpr float DegToRad = 0.01745329f;
        const float r = at(m_swing.Rotate) * m_swing.Angle * (m_swing.Side ? -1.0f : 1.0f);
        // For a run straight up the pivot angle is 90, which puts w at (-radius, 0), to the left;
        // Side makes it 270 and puts it to the right.
        const float pivot = (m_swing.RunAngle + (m_swing.Side ? 180.0f : 0.0f) + 90.0f) * DegToRad;
        const float radius = m_swing.Radius * m_camera->GetUnitsPerWorld();
        const engine::Vector3 w{-std::sin(pivot) * radius, std::cos(pivot) * radius, 0.0f};
        const float c = std::cos(r * DegToRad), s = std::sin(r * DegToRad);
        // Rotates the picture by r about the pivot at w. At r = 0 both terms cancel and it sits on
        // the flight line. m_seen is left alone, so turning and GetFlightPoint ignore the swing.
        placed += w - engine::Vector3{w.x * c - w.y * s, w.x * s + w.y * c, 0.0f};
        SetAngle(m_swing.RunAngle + r);
        scale = at(m_swing.SpriteScale);
    }
    SetScale({at(m_curves.ScaleX) * scale, at(m_curves.ScaleY) * scale, 0.0f});
    SetWorldPosition(placed);
    if (t >= 1.0f && !m_arrived)
    {
        // Set before the call, so a step reached from inside OnArrive cannot signal a second
        // arrival.
        m_arrived = true;
        OnArrive();
    }
}

void ZKUIEffectPerspectiveMove::OnArrive()
{
    if (!m_onArrive)
    {
        Finish();
        return;
    }
    // Moved into a local so the callable stays alive while it runs, even if it leads to
    // OnDeactivated, which clears the member. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    auto onArrive = std::move(m_onArrive);
    m_onArrive = nullptr;
    onArrive();
}

float ZKIngameEffectManager::GetUnitsPerWorld() const
{
    const ZKIEffectPerspectiveCamera* centre = m_cameras[static_cast<size_t>(ZKEffectCamera::Centre)];
    return centre ? centre->GetUnitsPerWorld() : 1.0f;
}

ZKEffectCamera ZKIngameEffectManager::GetPlacedCamera(float placedX) const
{
    // The placed x is brought back to world units first, using the centre camera's scale for the
    // whole board.
    return GetPerspectiveCamera(placedX / GetUnitsPerWorld());
}

float ZKIngameEffectManager::StartPerspectiveFlight(ZKUIEffectPerspectiveMove& flight, engine::Vector3 start,
                                                    engine::Vector3 target, float duration, float showDelay)
{
    // The target, not the start, picks the camera, and it is kept for the whole flight even when
    // the run crosses the board.
    const auto camera = static_cast<size_t>(GetPlacedCamera(target.x));
    const ZKEffectPerspectiveArc arc = flight.GetKind() == ZKIngameEffectKind::GimmickChangeRabbitCandyMoveTarget
                                           ? ZKEffectPerspectiveArc::RabbitCandy(m_gameProperties)
                                           : ZKEffectPerspectiveArc::FromGame(m_gameProperties);
    flight.StartPerspectiveMove(m_cameras[camera], start, target, duration, arc, UiScreenFactor());
    flight.StartDirect(showDelay);
    // Includes the show delay, so it must be read after StartDirect has stored it.
    return flight.GetDuration();
}
