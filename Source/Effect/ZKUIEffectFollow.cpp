/*
 * Moves an effect along a timed list of points by interpolating between neighbours. Set copies,
 * filters and orders the points, then Follow places the effect from the elapsed time, at once and
 * again on later updates. The manager's play method creates the broom at the first given point and
 * then hands it the way.
 */
#include "ZKUIEffectFollow.h"

#include "ZKIngameEffectManager.h"

#include <algorithm>
#include <cmath>

void ZKUIEffectFollow::Set(const std::vector<ZKEffectFollowPoint>& way, float seconds)
{
    m_way.assign(way.begin(), way.end());
    // Times that are not numbers cannot be ordered; out of order ones would
    // make the way jump about.
    std::erase_if(m_way, [](const ZKEffectFollowPoint& p) { return !std::isfinite(p.Time); });
    // Stable, so two points with the same time keep their given order and WayAt jumps from the
    // first to the second.
    std::stable_sort(m_way.begin(), m_way.end(),
                     [](const ZKEffectFollowPoint& a, const ZKEffectFollowPoint& b) { return a.Time < b.Time; });
    SetDurationTime(seconds);
    Follow();
}

engine::Vector3 ZKUIEffectFollow::WayAt(float time) const
{
    if (m_way.empty())
        return GetWorldPosition();
    // Finds the first point strictly later than time. With points at 0 and 2 and a time of 0.5,
    // that is the second one, and u below becomes 0.25.
    const auto after = std::upper_bound(m_way.begin(), m_way.end(), time,
                                        [](float t, const ZKEffectFollowPoint& p) { return t < p.Time; });
    if (after == m_way.begin())
        return m_way.front().At;
    if (after == m_way.end())
        return m_way.back().At;
    const ZKEffectFollowPoint& a = *(after - 1);
    const ZKEffectFollowPoint& b = *after;
    const float span = b.Time - a.Time;
    const float u = span > 0.0f ? (time - a.Time) / span : 1.0f;
    return a.At + (b.At - a.At) * u;
}

void ZKUIEffectFollow::Follow()
{
    // Without points nothing is written, so the placed position stays.
    if (!m_way.empty())
        SetWorldPosition(WayAt(GetElapsed()));
}

bool ZKIngameEffectManager::PlaySkillBroomStickFollower(const std::vector<ZKEffectFollowPoint>& way,
                                                        float seconds, std::function<void()> onEnd)
{
    auto* broom = EffectsOff() ? nullptr
                               : Placed<ZKUIEffect_SkillBroomStickFollower>(
                                     ZKIngameEffectKind::SkillBroomStickFollower,
                                     way.empty() ? engine::Vector3{} : way.front().At);
    // Nothing shows: whoever waits for the broom must not be left waiting.
    if (!broom)
    {
        if (onEnd)
            onEnd();
        return true;
    }
    broom->SetEndCallback(std::move(onEnd));
    broom->Set(way, seconds);
    return true;
}
