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
    const float f = m_eye / depth;
    return {m_centreX + (point.x - m_centreX) * f, point.y * f, 0.0f};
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
    return std::max(manual, static_cast<float>(ui->GetActiveHeight())) / manual;
}
} // namespace

ZKEffectPerspectiveArc ZKEffectPerspectiveArc::FromGame(const ZKGamePropertyData* game)
{
    ZKEffectPerspectiveArc arc;
    if (!game)
        return arc;
    arc.MinHeight = game->m_DestroyBlockMoveMinGravityHeight;
    arc.MaxHeight = game->m_DestroyBlockMoveMaxGravityHeight;
    arc.StandardDistance = game->m_DestroyBlockMoveMaxGravityStandardDistance;
    arc.MinDistanceX = game->m_DestroyBlockMoveMaxGravityHeightMinDistanceX;
    arc.MaxDistanceX = game->m_DestroyBlockMoveMaxGravityHeightMaxDistanceX;
    arc.MinFactor = game->m_DestroyBlockMoveMaxGravityHeightMinFactor;
    return arc;
}

float ZKEffectPerspectiveArc::Height(engine::Vector3 start, engine::Vector3 end, float screenFactor) const
{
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
        h *= MinFactor + w - w * MinFactor;
    }
    return h;
}

void ZKUIEffectPerspectiveMove::OnActivated()
{
    ZKUIEffectTimed::OnActivated();
    m_camera = nullptr;
    m_start = m_delta = {};
    m_speed = 1.0f;
    m_delay = 0.0f;
    m_arcHeight = 0.0f;
    m_arrived = false;
    m_gravity = m_move = m_scaleX = m_scaleY = ZKCurve::Linear();
    SetAlpha(1.0f);
}

void ZKUIEffectPerspectiveMove::OnDeactivated()
{
    m_camera = nullptr;
    m_onArrive = nullptr;
}

void ZKUIEffectPerspectiveMove::SetCurves(ZKCurve gravity, ZKCurve move, ZKCurve scaleX, ZKCurve scaleY)
{
    m_gravity = std::move(gravity);
    m_move = std::move(move);
    m_scaleX = std::move(scaleX);
    m_scaleY = std::move(scaleY);
}

void ZKUIEffectPerspectiveMove::StartPerspectiveMove(const ZKIEffectPerspectiveCamera* camera,
                                                     engine::Vector3 start, engine::Vector3 end,
                                                     float duration, const ZKEffectPerspectiveArc& arc,
                                                     float screenFactor)
{
    m_camera = camera;
    m_start = start;
    m_delta = end - start;
    m_arcHeight = arc.Height(start, end, screenFactor);
    // A second when there is no length to divide by; a negative one runs as long.
    m_speed = duration != 0.0f && std::isfinite(duration) ? std::abs(1.0f / duration) : 1.0f;
    SetWorldPosition(start);
    ResetTimer();
    // Placed on the first frame already.
    Step();
}

void ZKUIEffectPerspectiveMove::StartDirect(float delay)
{
    m_delay = delay > 0.0f && std::isfinite(delay) ? delay : 0.0f;
    SetAlpha(m_delay > 0.0f ? 0.0f : 1.0f);
    Step();
}

void ZKUIEffectPerspectiveMove::Step()
{
    const float flying = GetElapsed() - m_delay;
    if (flying < 0.0f || !m_camera)
        return;
    SetAlpha(1.0f);
    const float t = std::min(flying * m_speed, 1.0f);
    const float g = m_gravity.Evaluate(t);
    const float p = m_move.Evaluate(t);
    SetScale({m_scaleX.Evaluate(t), m_scaleY.Evaluate(t), 0.0f});
    const engine::Vector3 seen =
        m_camera->BoardToUi({m_start.x + m_delta.x * p, m_start.y + m_delta.y * p, -g * m_arcHeight});
    SetWorldPosition({seen.x + m_camera->GetNodeX(), seen.y, GetParentPositionZ()});
    if (t >= 1.0f && !m_arrived)
    {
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
    auto onArrive = std::move(m_onArrive);
    m_onArrive = nullptr;
    onArrive();
}

float ZKIngameEffectManager::StartPerspectiveFlight(ZKUIEffectPerspectiveMove& flight, engine::Vector3 start,
                                                    engine::Vector3 target, float duration, float showDelay)
{
    const auto camera = static_cast<size_t>(GetPerspectiveCamera(target.x));
    flight.StartPerspectiveMove(m_cameras[camera], start, target, duration,
                                ZKEffectPerspectiveArc::FromGame(m_gameProperties), UiScreenFactor());
    flight.StartDirect(showDelay);
    return flight.GetDuration();
}
