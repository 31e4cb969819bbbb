/*
 * Runs one note's flight as a state machine on time. Set stores the path and tuning, draws the
 * note's look and starts the first leg; Step then moves it through drift, wait, start clip and
 * swoop to End, where further steps change nothing. A Step makes at most one change of state, and
 * Enter zeroes the clock, so time left over from a phase is dropped.
 */
#include "ZKMusicPlayIncDirect.h"

#include "ZKMathUtil.h"

#include <algorithm>
#include <cmath>

// Without a generator the draw is 0, which gives the smallest icon, no colour mix and the negative
// bend.
float ZKMusicPlayIncDirect::Draw() const
{
    return std::clamp(m_draw ? m_draw() : 0.0f, 0.0f, 1.0f);
}

void ZKMusicPlayIncDirect::Enter(State state)
{
    m_state = state;
    m_elapsed = 0;
}

void ZKMusicPlayIncDirect::Set(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end, int depth,
                               const Tuning& tuning)
{
    m_tuning = tuning;
    m_colorMix = Draw();
    m_iconScale = tuning.IconMinScale + (tuning.IconMaxScale - tuning.IconMinScale) * Draw();
    m_depth = depth + InitDepth;
    m_start = m_position = start;
    m_middle = middle;
    m_end = end;
    m_scale = 1;
    m_alpha = 1;
    Enter(State::MovingToMid);
}

// The sum of the four phases. A real flight can run a little longer, since each phase ends on a
// whole Step.
float ZKMusicPlayIncDirect::GetTotalDirectTime() const
{
    return m_tuning.FirstLegDuration + m_tuning.SwoopDuration + m_tuning.WaitBeforeStartClip +
           m_tuning.StartClipLength;
}

void ZKMusicPlayIncDirect::Step(float deltaSeconds)
{
    m_elapsed += deltaSeconds;
    const float e = m_elapsed;
    switch (m_state)
    {
    case State::MovingToMid:
    {
        const float leg = m_tuning.FirstLegDuration;
        // A leg of no length counts as finished, which also avoids dividing by zero.
        const float t = leg > 0 ? std::clamp(e / leg, 0.0f, 1.0f) : 1.0f;
        m_position = {m_start.x + (m_middle.x - m_start.x) * t, m_start.y + (m_middle.y - m_start.y) * t,
                      m_start.z + (m_middle.z - m_start.z) * t};
        if (e >= leg)
        {
            m_position = m_middle;
            Enter(State::WaitMovingToEnd);
        }
        break;
    }
    case State::WaitMovingToEnd:
        if (e >= m_tuning.WaitBeforeStartClip)
            Enter(State::WaitStartAnim);
        break;
    case State::WaitStartAnim:
        if (e >= m_tuning.StartClipLength)
        {
            const engine::Vector3 d{m_end.x - m_middle.x, m_end.y - m_middle.y, m_end.z - m_middle.z};
            const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            const engine::Vector3 n = length > 0.00001f ? engine::Vector3{d.x / length, d.y / length, d.z / length}
                                                        : engine::Vector3{};
            // Each note bends to a side of its own.
            const float side = Draw() < 0.5f ? -m_tuning.CurveFactor : m_tuning.CurveFactor;
            // The swoop's direction turned a quarter in the plane: straight up with a side of 80
            // gives (-80, 0). Both control points shift by it, so the path's middle bends by three
            // quarters of that, 60.
            const engine::Vector3 offset{-n.y * side, n.x * side, 0};
            m_control1 = {m_middle.x + d.x / 3 + offset.x, m_middle.y + d.y / 3 + offset.y, m_middle.z + d.z / 3};
            m_control2 = {m_middle.x + 2 * d.x / 3 + offset.x, m_middle.y + 2 * d.y / 3 + offset.y,
                          m_middle.z + 2 * d.z / 3};
            Enter(State::MovingToEnd);
        }
        break;
    case State::MovingToEnd:
    {
        const float swoop = m_tuning.SwoopDuration;
        const float u = swoop > 0 ? e / swoop : 1.0f;
        m_position = ZKMathUtil::EvaluateCubicBezier(m_middle, m_control1, m_control2, m_end,
                                                     m_tuning.Move.Evaluate(std::min(u, 1.0f)));
        m_alpha = m_tuning.Alpha.Evaluate(u);
        m_scale = m_tuning.Scale.Evaluate(u);
        if (e >= swoop)
        {
            // Set outright, so the note ends on the gauge even if the Move curve stops short of 1.
            m_position = m_end;
            Enter(State::End);
        }
        break;
    }
    case State::End: break;
    }
}
