/*
 * Turns elapsed fall time into positions and one-off notices for a block that follows a list of
 * timed move steps. AdvanceTo converts seconds to a time counted in steps, and Step hands it to
 * the active phase: a single straight step, a turn, or a run over several steps. The phases keep
 * state between calls, so Init must come first and times are expected to rise. A phase that ends
 * on the last step calls Land, which marks the path done; running past the steps does so without a
 * landing.
 */
#include "ZKFallPath.h"

#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameUtil.h"

#include <cmath>

ZKFallTuning ZKFallTuning::From(const ZKGamePropertyData* p)
{
    ZKFallTuning t;
    if (!p)
        return t;
    t.Board = ZKBoardTuning::From(*p);
    t.SecondsPerStep = p->m_BlockFulldownstepMoveSecondPerTurn;
    t.FreezeTime = p->m_BlockFulldownstepFreezeTime;
    t.UseAnimation = p->m_UseBlockAnimation;
    t.PipeSrcStart = p->m_FullstepdownPipeSrcStartTurnInterval;
    t.PipeDestStart = p->m_FullstepdownPipeDestStartTurnInterval;
    t.PipeScale = p->m_FullstepdownPipeScale;
    t.PipeScaleBig = p->m_FullstepdownPipeScaleForBigSprite;
    t.PipeScaleDuration = p->m_FullstepdownPipeScaleDuration;
    return t;
}

bool ZKFallPath::Init(const std::vector<ZKBlockMoveStep>& steps, const ZKBoardModel* board,
                      const ZKFallTuning& tuning, ZKIFallView* view)
{
    m_steps.assign(steps.begin(), steps.end());
    m_board = board;
    m_view = view;
    m_tuning = tuning;
    m_done = m_landed = m_shown = false;
    m_timeOffset = 0.0f;
    m_straightActive = m_turnActive = m_turnDepthRaised = m_afterRun = m_runPending = false;
    m_lastLandTime = m_lastPortalTime = m_lastScaleTime = m_lastGenSwitchTime = -1;
    m_lastLandPoint = {-1, -1};
    // The side comes from the last list element, so the steps are expected in time order.
    m_lastSide = m_steps.empty() ? ZKBoardDirection::Top : m_steps.back().ToDirection;
    // Without a step time, a board or a valid (finite, positive) one the
    // path has no length: it is over at once rather than never.
    if (m_steps.empty() || !m_board || !(m_tuning.SecondsPerStep > 0.0f) ||
        !std::isfinite(m_tuning.SecondsPerStep))
        m_done = true;
    // True even for a path that is already over; IsDone tells the two apart.
    return true;
}

void ZKFallPath::Release()
{
    // The flags are kept, so IsDone and HasLanded still answer after a release.
    m_steps.clear();
    m_board = nullptr;
    m_view = nullptr;
}

bool ZKFallPath::AdvanceTo(float seconds)
{
    // Also guards the division below: Init marks a path with an unusable step time as done.
    if (m_done)
        return true;
    // At 0.16 s per step, 0.40 s gives 2.5: step time 2, halfway through. The offset is in steps
    // too, so 0.3 makes it 2.8.
    float t = seconds / m_tuning.SecondsPerStep;
    if (m_timeOffset > 0.0f)
        t += m_timeOffset;
    Step(t);
    // Whole step time only, so this end test changes at step boundaries. HasLanded stays false
    // when the path ends here.
    if (!m_done && !ZKIngameUtil::IsNearLastStep(m_steps, static_cast<float>(static_cast<int>(t))))
        m_done = true;
    return m_done;
}

bool ZKFallPath::IsLast(const ZKBlockMoveStep& s) const
{
    return ZKIngameUtil::IsAfterLastMoveStep(m_steps, static_cast<float>(s.Time));
}

ZKBlockMoveStep ZKFallPath::FindNextTurnStep(const ZKBlockMoveStep& after) const
{
    // The first match in list order is the next turn only while the list is sorted by time.
    // Callers read a Time of -1 as no turn left.
    for (const ZKBlockMoveStep& s : m_steps)
        if (s.Time > after.Time && !ZKIngameUtil::IsStraightStep(s))
            return s;
    return ZKIngameUtil::EmptyMoveStep();
}

void ZKFallPath::SetPosition(ZKFloatPoint p)
{
    if (m_view)
        m_view->OnFallPosition(p);
}

void ZKFallPath::Step(float t)
{
    const ZKBlockMoveStep s = ZKIngameUtil::FindMoveStep(m_steps, static_cast<int>(t));
    // A phase that returns false has also switched itself off, so the code below can start the
    // next one at the same t. One that returns true has placed the block, and a waiting run must
    // not move it again.
    if (StraightStep(s, t) || Turn(s, t))
    {
        m_runPending = false;
        return;
    }
    if (s.Time != -1)
    {
        if (!m_shown)
        {
            m_shown = true;
            if (m_view)
                m_view->OnFallShown();
        }
        if (ZKIngameUtil::IsStraightStep(s))
        {
            StartRun(s, t);
            return;
        }
        if (m_turnActive)
            m_afterRun = false;
        m_turnStep = s;
        m_turnActive = true;
        // Played at once, so the step's first call already reports a position on the arc.
        Turn(s, t);
        return;
    }
    // No step has this time, yet an unfinished run still has ground to cover. While steps are
    // found, StartRun rebuilds the run on each call instead.
    if (m_runPending)
        Run(m_runStart, m_runEnd, t);
}

void ZKFallPath::StartRun(const ZKBlockMoveStep& s, float t)
{
    m_afterRun = false;
    m_runPending = true;
    const ZKBlockMoveStep a = ZKIngameUtil::FindTurnStep(m_steps, s, *m_board);
    const ZKBlockMoveStep b = ZKIngameUtil::GetStraightRunEnd(m_steps, s);
    // A run that starts and ends on one step is left to StraightStep from the next call on.
    // Clearing the pending flag also keeps Run from shifting the time for it.
    if (ZKIngameUtil::IsSameStepTime(a, b))
    {
        m_straightActive = true;
        m_runPending = false;
        m_straightStep = b;
    }
    Run(a, b, t);
    // Run clears the flag on arrival, so only an unfinished run is remembered.
    if (m_runPending)
    {
        m_runStart = a;
        m_runEnd = b;
    }
}

void ZKFallPath::Run(const ZKBlockMoveStep& a, const ZKBlockMoveStep& b, float t)
{
    const ZKFallResult r = ZKIngameUtil::EvaluateFallPosition(m_steps, a, b, t, m_tuning.Board);
    if (ZKIngameUtil::IsAtPoint(r.Position, b.To))
    {
        if (m_runPending)
        {
            const ZKBlockMoveStep n = FindNextTurnStep(b);
            if (n.Time != -1)
            {
                m_runPending = false;
                // The block arrived early by its acceleration: it resumes at
                // the corner without waiting for the corner's turn.
                m_timeOffset += ZKIngameUtil::GetJoinTimeOffset(n, b, t);
            }
        }
        if (IsLast(b))
        {
            m_runPending = false;
            // Both ends count towards the height: a run from time 3 to time 6 is 4 steps high.
            Land(b.To, b.Time, b.Time - a.Time + 1, b.ToDirection);
        }
    }
    SetPosition(r.Position);
    if (r.Step.Time != -1)
        StepEffects(r.Step, r.Fraction);
}

bool ZKFallPath::StraightStep(const ZKBlockMoveStep& s, float t)
{
    if (!m_straightActive)
        return false;
    if (s.Time != -1 && ZKIngameUtil::IsStraightStep(s))
    {
        m_afterRun = true;
        const int a = m_straightStep.Time;
        const int b = static_cast<int>(t);
        // A single straight step may take two step times: one at time 3 plays while t is below 5,
        // with a fraction that can pass 1. After that it is put at its end.
        if (b - a < 2)
        {
            const ZKFloatPoint p = ZKIngameUtil::GetCurvedStepPosition(m_straightStep, t, m_tuning.Board);
            SetPosition(p);
            StepEffects(m_straightStep, t - static_cast<float>(a));
            if (ZKIngameUtil::IsAtPoint(p, m_straightStep.To))
            {
                if (IsLast(m_straightStep))
                    Land(m_straightStep.To, b, 1, m_straightStep.ToDirection);
                m_straightActive = false;
            }
            return true;
        }
        SetPosition(ZKIngameUtil::GetArcStepPosition(m_straightStep, 0.0f, 1.0f, m_tuning.Board));
        if (IsLast(m_straightStep))
            Land(m_straightStep.To, b, 1, m_straightStep.ToDirection);
    }
    m_straightActive = false;
    return false;
}

bool ZKFallPath::Turn(const ZKBlockMoveStep& s, float t)
{
    if (!m_turnActive)
        return false;
    // The turn holds while the current step stays in one column or ends in the turn's column. Any
    // other step abandons it below.
    if (s.From.x == s.To.x || s.To.x == m_turnStep.To.x)
    {
        const int a = m_turnStep.Time;
        const int b = static_cast<int>(t);
        if (b - a < 1)
        {
            // A finished turn leaves this flag set, so the next turn sends no second raise. Only
            // an abandoned turn or Init clears it.
            if (!m_turnDepthRaised)
            {
                m_turnDepthRaised = true;
                if (m_view)
                    m_view->OnFallCornerRaise();
            }
            // After a single straight step the arc gets the distance by which one step of falling
            // exceeds a cell: 1.25 cells would give 0.25.
            const float c = m_afterRun ? ZKIngameUtil::GetFallDistance(1.0f, m_tuning.Board) - 1.0f : 0.0f;
            const float progress = t - static_cast<float>(a);
            const ZKFloatPoint p = ZKIngameUtil::GetArcStepPosition(m_turnStep, c, progress, m_tuning.Board);
            SetPosition(p);
            StepEffects(m_turnStep, progress);
            // An exact comparison: the arc must return the target row itself to end the turn here,
            // otherwise the time limit below ends it.
            if (p.Y != static_cast<float>(m_turnStep.To.y))
                return true;
            if (IsLast(m_turnStep))
                Land(m_turnStep.To, b, 1, m_turnStep.ToDirection);
            else
                m_lastLandPoint = {-1, -1};
            m_turnActive = m_afterRun = false;
            return true;
        }
        m_turnActive = m_afterRun = false;
        SetPosition(ZKIngameUtil::GetArcStepPosition(m_turnStep, 0.0f, 1.0f, m_tuning.Board));
        if (IsLast(m_turnStep))
            Land(m_turnStep.To, b, 1, m_turnStep.ToDirection);
        else
            m_lastLandPoint = {-1, -1};
        return false;
    }
    m_turnDepthRaised = m_turnActive = m_afterRun = false;
    m_lastLandPoint = {-1, -1};
    return false;
}

bool ZKFallPath::Land(ZKGridPoint point, int time, int height, ZKBoardDirection side)
{
    // One notice per step time and per column. A phase can land and still return false, after
    // which Step may start a run that ends in the same column within the same call. Turns that
    // aren't last reset the point, so a later landing there counts.
    if (time == m_lastLandTime || point.x == m_lastLandPoint.x)
        return false;
    m_landed = true;
    m_lastLandPoint = point;
    m_lastLandTime = time;
    if (m_view)
        m_view->OnFallLand(height, side);
    m_done = true;
    return true;
}

void ZKFallPath::StepEffects(const ZKBlockMoveStep& step, float fraction)
{
    if (!m_view)
        return;
    float scale = 1.0f;
    bool play = true;
    const float big = m_view->IsBigSprite() ? m_tuning.PipeScaleBig : m_tuning.PipeScale;
    switch (step.PipeRole)
    {
    case ZKPipeRole::PipeSrc:
        play = fraction >= m_tuning.PipeSrcStart;
        break;
    case ZKPipeRole::PipeDest:
        scale = big;
        play = fraction >= m_tuning.PipeDestStart;
        break;
    case ZKPipeRole::PipeAll:
        scale = big;
        break;
    default:
        break;
    }
    // The time is stored only when the scale plays, so a pipe step below its start fraction is
    // tried again on the next call.
    if (play && step.Time != m_lastScaleTime)
    {
        m_lastScaleTime = step.Time;
        m_view->OnFallPipeScale(step, scale, m_tuning.PipeScaleDuration);
    }
    if (step.IsPortal && step.Time != -1 && step.Time != m_lastPortalTime)
    {
        m_lastPortalTime = step.Time;
        m_view->OnFallPortal(step);
    }
    // Sent once for each new step, whatever the step holds; the view has to pick out the ones that
    // matter to it.
    if (step.Time != -1 && step.Time != m_lastGenSwitchTime)
    {
        m_lastGenSwitchTime = step.Time;
        m_view->OnFallGenerator(step);
    }
}
