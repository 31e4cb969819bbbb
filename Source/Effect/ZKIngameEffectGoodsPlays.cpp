// The lobby's goods directs: an amount split into pieces that fly one after
// another from points scattered about where they were earned into their
// counter, each credited as it lands.
#include "ZKIngameEffectManager.h"

#include "ZKGamePropertyData.h"
#include "ZKUIUtilText.h"

#include "engine/RoutineScheduler.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
// False for zero, negative, infinite and not-a-number widths. The scatter divides by half the
// width, so this check guards that division.
bool PositiveWidth(float width)
{
    return width > 0.0f && std::isfinite(width);
}

// An interval that is not a number would keep every piece waiting forever.
float IntervalOr0(float interval)
{
    return std::isfinite(interval) ? interval : 0.0f;
}
} // namespace

float ZKIngameEffectManager::UniformRange(float low, float high)
{
    return low + m_random.NextFloat(high - low);
}

engine::Vector3 ZKIngameEffectManager::ScatterInBox(engine::Vector3 p, float width, float height,
                                                    float offset)
{
    const float ex = width * 0.5f;
    const float ey = height * 0.5f;
    // Tests the half width, since that is the divisor below. Without a usable one the point is
    // only raised by the offset, and no random numbers are drawn.
    if (!PositiveWidth(ex))
        return {p.x, p.y + offset, p.z};
    // The sine scales the height by how far out the point lies: nothing at the centre, full at the
    // edges. With width 4, rx = 1 gives sin(pi / 4), about 0.71, so ry = 0.5 becomes about 0.35. A
    // negative rx flips the sign of ry.
    const float rx = UniformRange(-ex, ex);
    const float ry = UniformRange(-ey, ey);
    // The bow follows the piece's own offset from its start, so the same
    // scatter looks the same wherever on screen the goods were earned.
    return {p.x + rx, p.y + ry * std::sin(rx * std::numbers::pi_v<float> / (2.0f * ex)) + offset, p.z};
}

ZKIngameEffectManager::GoodsTuning ZKIngameEffectManager::GoldTuning() const
{
    // Without game properties the tuning keeps its default values.
    GoodsTuning t;
    if (const ZKGamePropertyData* g = m_gameProperties)
    {
        t.Divide = g->m_GoldDivideCount;
        t.Interval = g->m_GoldIncDirectInterval;
        t.Width = g->m_GoldIncStartLocalBoundWidth;
        t.Height = g->m_GoldIncStartLocalBoundHeight;
        t.Offset = g->m_GoldIncStartLocalBoundOffsetHeight;
    }
    return t;
}

engine::Vector3 ZKIngameEffectManager::ScatterGoldMiddlePoint(engine::Vector3 start)
{
    const GoodsTuning t = GoldTuning();
    return ScatterInBox(start, t.Width, t.Height, t.Offset);
}

float ZKIngameEffectManager::PlayGoodsPieceOnce(ZKIngameEffectKind kind, engine::Vector3 start,
                                                engine::Vector3 middle, engine::Vector3 target, int32_t depth,
                                                engine::Vector3 scale)
{
    auto* piece = GetEffect<ZKUIEffectMove>(kind);
    // With no effect to show, the flight takes 0 seconds, so the routine still goes on to credit
    // the amount.
    if (!piece)
        return 0.0f;
    // The goods directs pass the piece's index as depth, so later pieces get a higher sorting
    // order.
    piece->UpdateSortingOrder(SortingOrder + depth);
    piece->Set(start, target);
    piece->SetScale(scale);
    // Bowed so that the path passes the middle point's side of the line.
    const engine::Vector3 line = target - start;
    // The curve offset is the middle point's signed distance from the line, measured in x and y
    // only. From (0, 0) to (4, 0), a middle at (1, 2) gives 8 / 4 = 2, and one at (1, -2) gives
    // -2. When start and target coincide there is no side to bow to, and the division is skipped.
    const float length = line.xy().Length();
    if (length > 0.0f)
        piece->SetCurveOffset(((middle.x - start.x) * -line.y + (middle.y - start.y) * line.x) / length);
    piece->StartDirect(0.0f);
    return piece->GetArrivalTime();
}

float ZKIngameEffectManager::PlayGoldIncDirectOnce(engine::Vector3 start, engine::Vector3 middle,
                                                   engine::Vector3 target, int32_t depth)
{
    return PlayGoodsPieceOnce(ZKIngameEffectKind::GoldIncDirect, start, middle, target, depth, {1, 1, 1});
}

// The parameters are taken by value because the coroutine keeps running after its caller has
// returned; references to the caller's locals would dangle.
engine::Routine ZKIngameEffectManager::GoodsPieceRoutine(ZKIngameEffectKind kind, float delay,
                                                         bool waitAtZero, int32_t amount, int32_t depth,
                                                         engine::Vector3 start, engine::Vector3 middle,
                                                         engine::Vector3 target, engine::Vector3 scale,
                                                         std::function<void(int32_t)> onIncrement,
                                                         std::function<void()> onLast)
{
    // Goods pieces pass waitAtZero and so await even a zero delay; stars pass false, and the first
    // one goes on without that wait.
    if (waitAtZero || delay > 0.0f)
        co_await engine::Seconds(delay);
    const float seconds = PlayGoodsPieceOnce(kind, start, middle, target, depth, scale);
    // The credit follows the flight's length in time, not a callback of the effect. The increment
    // runs before onLast, so the last piece is already counted when the end is reported.
    co_await engine::Seconds(seconds);
    if (onIncrement)
        onIncrement(amount);
    if (onLast)
        onLast();
}

// Returns false only when the tuning is unusable. In that case, and when no flight can be run, the
// whole amount is credited before returning, so the goods are not lost with the animation.
bool ZKIngameEffectManager::PlayGoodsDirect(const GoodsTuning& tuning, engine::Vector3 start,
                                            engine::Vector3 target, int32_t amount,
                                            std::function<void(int32_t)> onIncrement,
                                            std::function<void()> onLast)
{
    const auto creditAtOnce = [&]
    {
        if (amount > 0 && onIncrement)
            onIncrement(amount);
        if (onLast)
            onLast();
    };
    // Nothing to credit, but the caller still hears that the direct has ended.
    if (amount < 1)
    {
        if (onLast)
            onLast();
        return true;
    }
    // A scatter without width would divide by 0, and a height or offset that
    // is not a number would carry over: every point not a number.
    const bool startBox = tuning.StartWidth != 0.0f;
    // A start width of exactly 0 means no start box and is accepted; any other start width must be
    // positive and come with a finite height.
    if (!PositiveWidth(tuning.Width) || !std::isfinite(tuning.Height) || !std::isfinite(tuning.Offset) ||
        (startBox && (!PositiveWidth(tuning.StartWidth) || !std::isfinite(tuning.StartHeight))))
    {
        creditAtOnce();
        return false;
    }
    // Without a routine host or an effect table no piece can fly. This counts as handled, so
    // unlike bad tuning it returns true.
    if (!m_routineHost.Get() || !m_hasTable)
    {
        creditAtOnce();
        return true;
    }
    const std::vector<int32_t> pieces = ZKUIUtilText::SplitIntoSteps(amount, tuning.Divide);
    const float interval = IntervalOr0(tuning.Interval);
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        // Only the final piece carries onLast, so it is called once for the whole amount. With an
        // interval of 0.1 the pieces set off after 0, 0.1, 0.2 seconds and so on.
        const bool last = i + 1 == pieces.size();
        const engine::Vector3 from = tuning.StartWidth > 0.0f
                                         ? ScatterInBox(start, tuning.StartWidth, tuning.StartHeight, 0.0f)
                                         : start;
        // The pieces keep the start's depth.
        const engine::Vector3 end{target.x, target.y, from.z};
        // Scattered about the piece's own start rather than the common one, so each bow keeps its
        // shape when the starts are spread too.
        const engine::Vector3 middle = ScatterInBox(from, tuning.Width, tuning.Height, tuning.Offset);
        StartRoutine(GoodsPieceRoutine(tuning.Kind, interval * static_cast<float>(i), true, pieces[i],
                                       static_cast<int32_t>(i), from, middle, end, tuning.PieceScale,
                                       onIncrement, last ? onLast : std::function<void()>{}));
    }
    return true;
}

bool ZKIngameEffectManager::PlayGoldIncDirect(engine::Vector3 start, engine::Vector3 target, int32_t amount,
                                              std::function<void(int32_t)> onIncrement,
                                              std::function<void()> onLast)
{
    return PlayGoodsDirect(GoldTuning(), start, target, amount, std::move(onIncrement), std::move(onLast));
}

bool ZKIngameEffectManager::PlayChocoIncDirect(bool spread, uint32_t /*itemId*/, float iconWidth,
                                               float iconHeight, engine::Vector3 start,
                                               engine::Vector3 target, int32_t amount,
                                               std::function<void(int32_t)> onIncrement,
                                               std::function<void()> onLast)
{
    GoodsTuning t;
    t.Kind = ZKIngameEffectKind::ChocoIncDirect;
    if (const ZKGamePropertyData* g = m_gameProperties)
    {
        t.Divide = g->m_ChocoDivideCount;
        t.Interval = g->m_ChocoIncDirectInterval;
        t.Width = g->m_ChocoIncStartLocalBoundWidth;
        t.Height = g->m_ChocoIncStartLocalBoundHeight;
        t.Offset = g->m_ChocoIncStartLocalBoundOffsetHeight;
    }
    // Not spread, or a single piece: the pieces rise in one narrow column.
    if (!spread || (amount >= 1 && ZKUIUtilText::SplitIntoSteps(amount, t.Divide).size() == 1))
        t.Width = 0.01f;
    // The counted item's icon, at its size (a block's icon is 78 units).
    if (iconWidth > 0.0f && iconHeight > 0.0f && std::isfinite(iconWidth) && std::isfinite(iconHeight))
        t.PieceScale = {iconWidth / 78.0f, iconHeight / 78.0f, 1.0f};
    // The narrow column is 0.01 wide rather than 0, because PlayGoodsDirect takes a zero width as
    // unusable and would credit at once without any flight. A 39 by 78 icon gives a piece scale of
    // 0.5 by 1; a size that is not positive and finite leaves the default scale.
    return PlayGoodsDirect(t, start, target, amount, std::move(onIncrement), std::move(onLast));
}

bool ZKIngameEffectManager::PlayMusicPlayIncDirect(engine::Vector3 start, engine::Vector3 target,
                                                   int32_t amount, std::function<void(int32_t)> onIncrement,
                                                   std::function<void()> onLast)
{
    GoodsTuning t;
    t.Kind = ZKIngameEffectKind::MusicPlayIncDirect;
    if (const ZKGamePropertyData* g = m_gameProperties)
    {
        t.Divide = g->m_MusicPlayDivideCount;
        t.Interval = g->m_MusicPlayIncDirectInterval;
        t.Width = g->m_MusicPlayIncStartLocalBoundWidth;
        t.Height = g->m_MusicPlayIncStartLocalBoundHeight;
        t.Offset = g->m_MusicPlayIncStartLocalBoundOffsetHeight;
        // This direct also fills in the start box, so its pieces can set out from scattered points
        // as well as bow differently.
        t.StartWidth = g->m_MusicPlayIncRealStartLocalBoundWidth;
        t.StartHeight = g->m_MusicPlayIncRealStartLocalBoundHeight;
    }
    return PlayGoodsDirect(t, start, target, amount, std::move(onIncrement), std::move(onLast));
}

bool ZKIngameEffectManager::PlayStarIncDirect(engine::Vector3 start, engine::Vector3 target, int32_t count,
                                              std::function<void(int32_t)> onIncrement)
{
    const float interval = m_gameProperties ? IntervalOr0(m_gameProperties->m_StarIncDirectInterval) : 0.1f;
    const float height = m_gameProperties ? m_gameProperties->m_StarIncStartLocalBoundHeight : 0.4f;
    if (count < 1)
        return true;
    if (!m_routineHost.Get() || !m_hasTable)
    {
        if (onIncrement)
            onIncrement(count);
        return true;
    }
    // The middle is straight above the start, so the bow's sign follows the target's side:
    // positive for a target to the right, negative to the left, none straight up or down.
    const engine::Vector3 middle{start.x, start.y + height, start.z};
    const engine::Vector3 end{target.x, target.y, start.z};
    const auto launch = [&](float delay, int32_t amount)
    {
        StartRoutine(GoodsPieceRoutine(ZKIngameEffectKind::StarIncDirect, delay, false, amount, 0, start,
                                       middle, end, {1, 1, 1}, onIncrement, nullptr));
    };
    // Up to ten single stars; the rest arrives as one star after them.
    if (count >= 11)
    {
        // A count of 14 launches one star worth 4 after ten intervals, then ten single stars at
        // intervals 0 to 9, which adds up to 14.
        launch(interval * 10.0f, count - 10);
        count = 10;
    }
    for (int32_t i = 0; i < count; ++i)
        launch(interval * static_cast<float>(i), 1);
    return true;
}

bool ZKIngameEffectManager::PlayAlbumStarUseDirect(engine::Vector3 start, engine::Vector3 target,
                                                   std::function<void()> onEnd)
{
    auto* star = GetEffect<ZKUIEffectMove>(ZKIngameEffectKind::AlbumStarUseDirect);
    // With no star to fly the end is reported at once, so a caller waiting on it is not left
    // hanging.
    if (!star)
    {
        if (onEnd)
            onEnd();
        return true;
    }
    star->Set(start, target, m_gameProperties ? m_gameProperties->m_KitchenStarUseDirectDuration : -1.0f);
    star->SetCurveOffset(m_gameProperties ? m_gameProperties->m_KitchenStarUseDirectCurveFactor : 0.4f);
    // On arrival, or when the star is taken off screen first: once.
    auto once = std::make_shared<std::function<void()>>(std::move(onEnd));
    // Both callbacks share the one stored function. It is emptied before it is called, so if onEnd
    // itself takes the star off screen, the second call finds nothing to run.
    const auto run = [once]
    {
        if (*once)
            std::exchange(*once, nullptr)();
    };
    // Both callbacks are set before the start, so an arrival during StartDirect would still be
    // reported.
    star->SetArriveCallback(run);
    star->SetEndCallback(run);
    star->StartDirect(0.0f);
    return true;
}
