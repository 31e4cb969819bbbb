/*
 * Works out hearts from one stored time instead of counting them up. Whole intervals since that
 * time are hearts, and the rest is progress on the next one. Update refreshes the cached progress
 * that the time-until-full estimate reads, while the heart count is computed on each call.
 */
#include "ZKGoodsState.h"

#include <algorithm>
#include <limits>

float ZKGoodsState::Partial() const
{
    const int64_t elapsed = m_rules.UnixNow() - m_heartModifyTime;
    if (elapsed < 1)
        return 0.0f;
    const int64_t interval = m_rules.HeartFillIntervalSec();
    // With a 600 s interval and 1,500 s elapsed, two hearts are done and 300 s count toward the
    // third.
    return static_cast<float>(interval > 0 ? elapsed % interval : elapsed);
}

void ZKGoodsState::SetHeartChargeTime(int64_t unixSeconds)
{
    m_heartModifyTime = unixSeconds;
    m_partial = Partial();
    m_chargeTimeSet = true;
}

void ZKGoodsState::UpdateHeartCharge()
{
    if (m_chargeTimeSet)
        m_partial = Partial();
    // Comes last, so full hearts show no progress.
    if (GetHeartCount() >= m_rules.HeartMaxCount())
        m_partial = 0.0f;
}

int32_t ZKGoodsState::GetHeartCount() const
{
    const int32_t max = m_rules.HeartMaxCount();
    if (IsInfiniteHeartActive())
        return max;
    const int64_t elapsed = m_rules.UnixNow() - m_heartModifyTime;
    const int64_t interval = m_rules.HeartFillIntervalSec();
    if (elapsed < 1 || interval <= 0)
        return 0;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return static_cast<int32_t>(std::clamp<int64_t>(elapsed / interval, 0, std::max(max, 0)));
}

float ZKGoodsState::GetTimeUntilHeartFullMs() const
{
    const int32_t count = GetHeartCount(), max = m_rules.HeartMaxCount();
    if (count >= max || IsInfiniteHeartActive())
        return 0.0f;
    const float interval = static_cast<float>(m_rules.HeartFillIntervalSec());
    float c = interval - m_partial;
    // With 2 of 5 hearts, a 600 s interval and 300 s progress: 300 + 600 + 600 = 1,500 s.
    for (int32_t n = max - count; n > 1; --n)
        c += interval;
    return c * 1000.0f;
}

int64_t ZKGoodsState::RemainTicks(int64_t end) const
{
    const int64_t now = m_rules.UnixNow();
    return now < end ? (end - now) * 10'000'000 : 0;
}

void ZKGoodsState::Clear()
{
    m_gold = m_chocolate = m_watermelon = m_continueTicket = m_adsSkipTicket = m_albumDecoUsedStar = 0;
    m_heartModifyTime = 0;
    m_chargeTimeSet = false;
    m_partial = 0.0f;
}
