#pragma once

#include "ZKCount.h"
#include "ZKUserDataModule.h"

#include <cstdint>

// What the goods module asks of the clock and the contents rules.
class ZKIHeartRules
{
public:
    virtual ~ZKIHeartRules() = default;
    // Device UTC seconds since 1970.
    virtual int64_t UnixNow() const = 0;
    // Seconds per heart, never below 0.
    virtual int32_t HeartFillIntervalSec() const = 0;
    virtual int32_t HeartMaxCount() const = 0;
};

// The runtime goods: currencies, tickets, decoration stars spent and the
// heart recharge clock. Counts stay within 0 and the largest int: an add
// that would pass it stops there instead of wrapping.
class ZKGoodsState final : public ZKUserDataModule
{
public:
    explicit ZKGoodsState(const ZKIHeartRules& rules) : m_rules(rules) {}

    int32_t GetGold() const { return m_gold; }
    void SetGold(int32_t v) { m_gold = Clamped(v); }
    void AddGold(int32_t n) { m_gold = Clamped(int64_t{m_gold} + n); }
    int32_t GetChocolate() const { return m_chocolate; }
    void SetChocolate(int32_t v) { m_chocolate = Clamped(v); }
    void AddChocolate(int32_t n) { m_chocolate = Clamped(int64_t{m_chocolate} + n); }
    int32_t GetWatermelone() const { return m_watermelon; }
    void SetWatermelone(int32_t v) { m_watermelon = Clamped(v); }
    void AddWatermelone(int32_t n) { m_watermelon = Clamped(int64_t{m_watermelon} + n); }
    int32_t GetContinueTicket() const { return m_continueTicket; }
    void SetContinueTicket(int32_t v) { m_continueTicket = Clamped(v); }
    void AddContinueTicket(int32_t n) { m_continueTicket = Clamped(int64_t{m_continueTicket} + n); }
    int32_t GetAdsSkipTicket() const { return m_adsSkipTicket; }
    void SetAdsSkipTicket(int32_t v) { m_adsSkipTicket = Clamped(v); }
    void AddAdsSkipTicket(int32_t n) { m_adsSkipTicket = Clamped(int64_t{m_adsSkipTicket} + n); }
    int32_t GetAlbumDecoUsedStar() const { return m_albumDecoUsedStar; }
    void SetAlbumDecoUsedStar(int32_t v) { m_albumDecoUsedStar = Clamped(v); }
    void AddAlbumDecoUsedStar(int32_t n) { m_albumDecoUsedStar = Clamped(int64_t{m_albumDecoUsedStar} + n); }

    // Stores the time and works out how far the current heart has come.
    void SetHeartChargeTime(int64_t unixSeconds);
    int64_t GetHeartChargeTime() const { return m_heartModifyTime; }
    int32_t GetHeartCount() const;
    bool IsHeartFull() const { return GetHeartCount() >= m_rules.HeartMaxCount(); }
    bool WouldExceedHeartMax(int32_t k) const
    {
        return int64_t{GetHeartCount()} + k > m_rules.HeartMaxCount();
    }
    int32_t GetHeartChargeInterval() const { return m_rules.HeartFillIntervalSec(); }
    float GetPartialRecharge() const { return m_partial; }
    float GetTimeUntilHeartFullMs() const;

    void SetInfiniteHeartEndTime(int64_t t) { m_infiniteHeartEnd = t; }
    bool IsInfiniteHeartActive() const { return m_rules.UnixNow() < m_infiniteHeartEnd; }
    // In ticks of 100 ns; 0 when not active.
    int64_t GetInfiniteHeartRemainTicks() const { return RemainTicks(m_infiniteHeartEnd); }
    void SetHeartMaxUpEndTime(int64_t t) { m_heartMaxUpEnd = t; }
    bool IsHeartMaxUpActive() const { return m_rules.UnixNow() < m_heartMaxUpEnd; }
    int64_t GetHeartMaxUpRemainTicks() const { return RemainTicks(m_heartMaxUpEnd); }

    // Counts and the heart clock back to 0; the two end times stay.
    void Clear();

    void Update() override { UpdateHeartCharge(); }
    void Reset() override { Clear(); }
    void Release() override { Clear(); }

private:
    static int32_t Clamped(int64_t v) { return ZKClampedCount(v); }
    void UpdateHeartCharge();
    float Partial() const;
    int64_t RemainTicks(int64_t end) const;

    const ZKIHeartRules& m_rules;
    int64_t m_heartModifyTime = 0;
    int64_t m_infiniteHeartEnd = 0;
    int64_t m_heartMaxUpEnd = 0;
    bool m_chargeTimeSet = false;
    float m_partial = 0.0f;
    int32_t m_gold = 0;
    int32_t m_chocolate = 0;
    int32_t m_watermelon = 0;
    int32_t m_continueTicket = 0;
    int32_t m_adsSkipTicket = 0;
    int32_t m_albumDecoUsedStar = 0;
};
