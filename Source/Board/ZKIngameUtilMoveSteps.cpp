/*
 * Turns a block's recorded steps, each a move between two cells at a whole step time, into a
 * smooth position on the board. One group of functions searches a step list, by time, for a slide
 * or for the ends of a straight run; the other places a block within a step at linear, falling,
 * arced or via-point pace. Searches that find nothing return a step with Time -1, which the
 * callers here test before using the result. The time-based searches rely on the list being in
 * ascending Time order.
 */
#include "ZKIngameUtil.h"

#include "ZKBoardModel.h"
#include "ZKBoardTuning.h"

#include <algorithm>
#include <cmath>

namespace
{

using D = ZKBoardDirection;

bool IsVertical(D d)
{
    return d == D::Top || d == D::Bottom;
}

bool IsHorizontal(D d)
{
    return d == D::Left || d == D::Right;
}

ZKFloatPoint ToFloat(ZKGridPoint p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// The to cell moved one cell back against the move direction: where a
// portal step enters from.
ZKFloatPoint EntryOf(const ZKBlockMoveStep& s)
{
    return ToFloat(ZKIngameUtil::GetNeighbour(s.To, s.ToDirection));
}

} // namespace

// The "no step" value: Time -1 is the mark to test for, since the other fields say nothing about
// whether a step was found.
ZKBlockMoveStep ZKIngameUtil::EmptyMoveStep()
{
    ZKBlockMoveStep s;
    s.Time = -1;
    s.RecordedTime = 0;
    return s;
}

ZKBlockMoveStep ZKIngameUtil::FindMoveStep(const MoveSteps& list, int stepTime)
{
    for (const ZKBlockMoveStep& s : list)
        if (s.Time == stepTime)
            return s;
    return EmptyMoveStep();
}

ZKBlockMoveStep ZKIngameUtil::GetFirstMoveStep(const MoveSteps& list)
{
    return list.empty() ? EmptyMoveStep() : list.front();
}

ZKBlockMoveStep ZKIngameUtil::GetLastMoveStep(const MoveSteps& list)
{
    return list.empty() ? EmptyMoveStep() : list.back();
}

// Stops at the first later step, so the list must ascend by Time. With steps at 2, 3 and 6, a
// stepTime of 5 gives the step at 3, and a stepTime of 1 gives the empty step.
ZKBlockMoveStep ZKIngameUtil::FindLatestStepAtOrBefore(const MoveSteps& list, int stepTime)
{
    ZKBlockMoveStep found = EmptyMoveStep();
    for (const ZKBlockMoveStep& s : list)
    {
        if (s.Time > stepTime)
            break;
        found = s;
    }
    return found;
}

ZKBlockMoveStep ZKIngameUtil::FindFirstSlideStep(const MoveSteps& list)
{
    for (const ZKBlockMoveStep& s : list)
        if (s.IsSlide)
            return s;
    return EmptyMoveStep();
}

ZKBlockMoveStep ZKIngameUtil::FindNextSlideStep(const MoveSteps& list, const ZKBlockMoveStep& step)
{
    // A slide whose SlideUntil lies before its own Time is passed over, as is a step without a
    // real time.
    for (const ZKBlockMoveStep& s : list)
        if (s.Time >= 0 && s.Time > step.Time && s.IsSlide && s.SlideUntil >= s.Time)
            return s;
    return EmptyMoveStep();
}

bool ZKIngameUtil::IsNearLastStep(const MoveSteps& list, float stepTime)
{
    // Stays true up to one whole step past the last one: with a last Time of 5 it holds through
    // 6.0. An empty list is never near its end, yet counts as after it in IsAfterLastMoveStep.
    return !list.empty() && static_cast<float>(list.back().Time + 1) >= stepTime;
}

bool ZKIngameUtil::IsAfterLastMoveStep(const MoveSteps& list, float stepTime)
{
    return list.empty() || stepTime >= static_cast<float>(list.back().Time);
}

// Straight means the cell changes only along the axis of ToDirection; a vertical step that also
// changes column is a diagonal. Portal steps and directions outside the four sides count as
// straight, so they don't end a run in FindTurnStep or GetStraightRunEnd.
bool ZKIngameUtil::IsStraightStep(const ZKBlockMoveStep& s)
{
    if (s.IsPortal)
        return true;
    const int d = ZKToInt(s.ToDirection);
    if (d < 0 || d > 3)
        return true;
    if (IsVertical(s.ToDirection))
        return s.From.x == s.To.x;
    return s.From.y == s.To.y;
}

bool ZKIngameUtil::IsAtPoint(ZKFloatPoint p, ZKGridPoint g)
{
    // Exact comparison works for positions taken straight from a cell, as the step functions
    // return at their end; a position still between cells doesn't match.
    return p.X == static_cast<float>(g.x) && p.Y == static_cast<float>(g.y);
}

// Walks back from step to the earliest step of the unbroken straight run leading to it. With step
// at 7, straight steps at 6 and 5 and a diagonal at 4, the result is the step at 5. If nothing
// joins on, step itself comes back.
ZKBlockMoveStep ZKIngameUtil::FindTurnStep(const MoveSteps& list, const ZKBlockMoveStep& step,
                                           const ZKBoardModel& board)
{
    ZKBlockMoveStep run = step;
    for (size_t i = list.size(); i-- > 0;)
    {
        const ZKBlockMoveStep& s = list[i];
        if (s.Time >= step.Time)
            continue;
        // A step ending outside the play window is skipped without moving run, so the time gap it
        // leaves ends the run at the next older step.
        if (!board.IsInPlayWindow(s.To))
            continue;
        if (!IsStraightStep(s) || s.Time < run.Time - 1)
            break;
        run = s;
    }
    return run;
}

// The forward counterpart of FindTurnStep, without the window test. From a step at 3 with straight
// steps at 4, 5 and 7, it returns the one at 5, because 7 leaves a gap.
ZKBlockMoveStep ZKIngameUtil::GetStraightRunEnd(const MoveSteps& list, const ZKBlockMoveStep& step)
{
    ZKBlockMoveStep run = step;
    for (const ZKBlockMoveStep& s : list)
    {
        if (s.Time <= run.Time)
            continue;
        if (!IsStraightStep(s) || s.Time > run.Time + 1)
            break;
        run = s;
    }
    return run;
}

float ZKIngameUtil::GetJoinTimeOffset(const ZKBlockMoveStep& a, const ZKBlockMoveStep& b, float stepTime)
{
    if (IsVertical(a.ToDirection))
        return a.From.y == b.To.y ? static_cast<float>(a.Time) - stepTime : 0.0f;
    if (IsHorizontal(a.ToDirection))
        return a.From.x == b.To.x ? static_cast<float>(a.Time) - stepTime : 0.0f;
    return 0.0f;
}

// Takes the accumulated waits out of the times, each step's own wait included. Times 0, 3, 4 with
// waits 0, 2, 0 become 0, 1, 2. WaitCount is kept, so a second call on the same list would
// subtract the waits again.
void ZKIngameUtil::RebaseMoveStepTimes(MoveSteps& list)
{
    int sum = 0;
    for (ZKBlockMoveStep& s : list)
    {
        sum += s.WaitCount;
        s.Time -= sum;
    }
}

ZKFloatPoint ZKIngameUtil::MoveAlong(ZKFloatPoint p, ZKBoardDirection direction, float t)
{
    // The direction names the side the block comes from, so Top increases Y and Left increases X.
    // This matches EntryOf, which finds the cell before To by going towards ToDirection. Any other
    // value leaves the point where it is.
    switch (direction)
    {
    case D::Top:
        p.Y += t;
        break;
    case D::Bottom:
        p.Y -= t;
        break;
    case D::Left:
        p.X += t;
        break;
    case D::Right:
        p.X -= t;
        break;
    }
    return p;
}

ZKFloatPoint ZKIngameUtil::GetLinearStepPosition(const ZKBlockMoveStep& s, float stepTime)
{
    const float t = stepTime - static_cast<float>(s.Time);
    return t >= 1.0f ? ToFloat(s.To) : MoveAlong(ToFloat(s.From), s.ToDirection, t);
}

// Differs from GetLinearStepPosition only at exactly t = 1, where it still moves along the
// direction. For a Top step from (2,3) to (3,4) that instant gives (2,4) here and (3,4) there.
ZKFloatPoint ZKIngameUtil::GetLinearStepPositionOpenEnd(const ZKBlockMoveStep& s, float stepTime)
{
    const float t = stepTime - static_cast<float>(s.Time);
    return t > 1.0f ? ToFloat(s.To) : MoveAlong(ToFloat(s.From), s.ToDirection, t);
}

ZKFloatPoint ZKIngameUtil::GetStepPosition(const ZKBlockMoveStep& s, float stepTime)
{
    float t = stepTime - static_cast<float>(s.Time);
    if (t >= 1.0f)
        return ToFloat(s.To);
    // A portal step changes its base halfway while t runs on: at 0.5 the block is already half a
    // cell past the entry cell, and it reaches To at 1.
    ZKFloatPoint base = ToFloat(s.From);
    if (!s.IsPortal)
        t *= static_cast<float>(std::abs(s.From.y - s.To.y));
    else if (t >= 0.5f)
        base = EntryOf(s);
    return MoveAlong(base, s.ToDirection, t);
}

float ZKIngameUtil::GetFallDistance(float t, const ZKBoardTuning& tuning)
{
    return tuning.FallGravity * std::pow(t, tuning.FallPowFactor) / 2.0f;
}

// The inverse of GetFallDistance, so both must change together. With gravity 8 and power 2, a time
// of 0.5 gives a distance of 1, and a distance of 1 gives back 0.5.
float ZKIngameUtil::GetFallTime(float d, const ZKBoardTuning& tuning)
{
    return std::pow(2.0f * d / tuning.FallGravity, 1.0f / tuning.FallPowFactor);
}

ZKFloatPoint ZKIngameUtil::GetCurvedStepPosition(const ZKBlockMoveStep& s, float stepTime,
                                                 const ZKBoardTuning& tuning)
{
    const float t = stepTime - static_cast<float>(s.Time);
    // The step ends when one full cell has been fallen, not after one time unit, so its length
    // follows the tuning.
    if (t > GetFallTime(1.0f, tuning))
        return ToFloat(s.To);
    const float d = GetFallDistance(t, tuning);
    // The portal switch depends on distance, not time: the block leaves From along FromDirection
    // for half a cell, then arrives along ToDirection.
    if (s.IsPortal)
        return d >= 0.5f ? MoveAlong(EntryOf(s), s.ToDirection, d)
                         : MoveAlong(ToFloat(s.From), s.FromDirection, d);
    return MoveAlong(ToFloat(s.From), s.ToDirection, d);
}

ZKFloatPoint ZKIngameUtil::GetArcPoint(ZKBoardDirection direction, float fromA, float toA, float fromB,
                                       float toB, float offset, float progress, const ZKBoardTuning& tuning)
{
    // Coordinate a runs evenly while b follows a power curve. With fromB 3, toB 4, power 2, offset
    // 0.2 and progress 0.5, b is 0.1 + 0.25 + 3 = 3.35. A span near zero skips the division.
    const float span = std::fabs(toB - fromB);
    float bend = 0.0f;
    if (span > 0.01f)
    {
        bend = std::pow(progress / span, tuning.DiagonalPow);
        if (toB < fromB)
            bend = -bend;
    }
    float b = (1.0f - progress) * offset + bend + fromB;
    // Offset and bend together can pass the target, so b is capped at toB on the side the block is
    // heading for.
    if (direction == D::Top || direction == D::Left)
        b = std::min(b, toB);
    else if (direction == D::Bottom || direction == D::Right)
        b = std::max(b, toB);
    const float a = fromA + (toA - fromA) * progress;
    return {a, b};
}

ZKFloatPoint ZKIngameUtil::GetArcStepPosition(const ZKBlockMoveStep& s, float offset, float progress,
                                              const ZKBoardTuning& tuning)
{
    const D d = s.ToDirection;
    const bool vertical = !(d == D::Left || d == D::Right);
    // Bottom and Right run towards smaller coordinates, so the offset changes sign to keep its
    // meaning relative to the motion.
    if (d == D::Bottom || d == D::Right)
        offset = -offset;
    const ZKFloatPoint from = ToFloat(s.From);
    const ZKFloatPoint to = ToFloat(s.To);
    if (vertical)
        return GetArcPoint(d, from.X, to.X, from.Y, to.Y, offset, progress, tuning);
    // Horizontal steps swap the axes going in and again coming out, so the curve always lies along
    // the direction of the move.
    const ZKFloatPoint ab = GetArcPoint(d, from.Y, to.Y, from.X, to.X, offset, progress, tuning);
    return {ab.Y, ab.X};
}

// Two straight legs of half a step each: From to via, then second to To. Where via and second
// differ, the block jumps between them at the halfway point. A time before the step holds it at
// From.
ZKFloatPoint ZKIngameUtil::GetViaPointStepPosition(const ZKBlockMoveStep& s, float stepTime, ZKFloatPoint via,
                                                   ZKFloatPoint second)
{
    const float t = stepTime - static_cast<float>(s.Time);
    if (t >= 1.0f)
        return ToFloat(s.To);
    const ZKFloatPoint from = ToFloat(s.From);
    const ZKFloatPoint to = ToFloat(s.To);
    if (t <= 0.5f)
    {
        const float k = std::clamp(2.0f * t, 0.0f, 1.0f);
        return {from.X + (via.X - from.X) * k, from.Y + (via.Y - from.Y) * k};
    }
    const float k = std::clamp(2.0f * (t - 0.5f), 0.0f, 1.0f);
    return {second.X + (to.X - second.X) * k, second.Y + (to.Y - second.Y) * k};
}

// Treats the steps from start as one continuous fall, one cell per step time. With start.Time 4
// and a fallen distance of 2.3, the step at time 6 is used at fraction 0.3.
ZKFallResult ZKIngameUtil::EvaluateFallPosition(const MoveSteps& list, const ZKBlockMoveStep& start,
                                                const ZKBlockMoveStep& end, float stepTime,
                                                const ZKBoardTuning& tuning)
{
    ZKFallResult r;
    const float d = GetFallDistance(stepTime - static_cast<float>(start.Time), tuning);
    const int n = static_cast<int>(d);
    const int index = start.Time + n;
    r.Fraction = d - static_cast<float>(n);
    r.Step = FindMoveStep(list, index);
    if (r.Step.Time == -1)
    {
        // No step has this time: the block rests where the latest earlier step ended, or at the
        // end cell once the index reaches end.Time. The returned Step then keeps its Time of -1.
        r.Position = index < end.Time ? ToFloat(FindLatestStepAtOrBefore(list, index).To) : ToFloat(end.To);
        return r;
    }
    if (r.Step.Time > end.Time)
    {
        r.Position = ToFloat(end.To);
        return r;
    }
    const ZKBlockMoveStep& s = r.Step;
    ZKFloatPoint p;
    if (s.IsPortal)
        p = r.Fraction >= 0.5f ? MoveAlong(EntryOf(s), s.ToDirection, r.Fraction)
                               : MoveAlong(ToFloat(s.From), s.FromDirection, r.Fraction);
    else
        p = MoveAlong(ToFloat(s.From), s.ToDirection, r.Fraction);
    // On the final step the position may not pass end.To, but the cap applies only when the block
    // is already in that cell's column or row.
    if (s.Time == end.Time)
    {
        const ZKFloatPoint e = ToFloat(end.To);
        switch (s.ToDirection)
        {
        case D::Top:
            if (p.X == e.X)
                p.Y = std::min(p.Y, e.Y);
            break;
        case D::Bottom:
            if (p.X == e.X)
                p.Y = std::max(p.Y, e.Y);
            break;
        case D::Left:
            if (p.Y == e.Y)
                p.X = std::min(p.X, e.X);
            break;
        case D::Right:
            if (p.Y == e.Y)
                p.X = std::max(p.X, e.X);
            break;
        }
    }
    r.Position = p;
    return r;
}

float ZKIngameUtil::GetMoveDuration(ZKFloatPoint a, ZKFloatPoint b, float minimum, float standardDistance,
                                    float factor)
{
    const float dx = a.X - b.X;
    const float dy = a.Y - b.Y;
    // The minimum is added, not used as a floor. A distance of 5 with standardDistance 5, factor
    // 0.5 and minimum 0.2 gives 0.7. standardDistance must not be zero.
    return std::sqrt(dx * dx + dy * dy) / standardDistance * factor + minimum;
}

namespace
{

float DecayingSum(int n, float first, float step)
{
    float sum = 0.0f;
    float each = first;
    for (int i = 0; i < n; ++i)
    {
        // Terms stop at zero instead of going negative, so a large n can't shorten the total:
        // first 5 and step 2 over five items give 5 + 3 + 1 + 0 + 0 = 9.
        sum += std::max(0.0f, each);
        each -= step;
    }
    return sum;
}

} // namespace

float ZKIngameUtil::GetCandyDirectionTime(int n, const ZKBoardTuning& tuning)
{
    return n < 1 ? 0.0f
                 : DecayingSum(n, tuning.CandyDirectionPerTime, tuning.CandyDirectionPerTimeAcceleration);
}

float ZKIngameUtil::GetTambourineDirectionTime(int n, const ZKBoardTuning& tuning)
{
    return n < 1 ? 0.0f
                 : DecayingSum(n, tuning.TambourineDirectionPerTime,
                               tuning.TambourineDirectionPerTimeAcceleration);
}
