#pragma once

#include "ZKDeviceClock.h"
#include "ZKUserDataModule.h"

#include <cstdint>
#include <string>

// Where the player is now, for the purchase analytics.
enum class ZKPlayPlace
{
    None = 0,
    Lobby = 1,
    NormalStage = 2,
    InfiniteStage = 3,
    PuzzleStage = 4,
    TriPeaksStage = 5,
    MergeMatchStage = 6,
    Pvp = 7,
};

const char* ZKPlayPlaceName(ZKPlayPlace place);

// One daily reward calendar as the save holds it: today's index, the end of
// the reward day (local seconds since the year 1) and whether today's reward
// was taken.
struct ZKDailyRewardMirror
{
    int32_t DailyRewardIndex = 0;
    int64_t DailyRewardEndTimeSec = 0;
    bool DailyRewardAccepted = false;

    void Set(int32_t index, int64_t endTimeSec, bool accepted)
    {
        DailyRewardIndex = index;
        DailyRewardEndTimeSec = endTimeSec;
        DailyRewardAccepted = accepted;
    }
    // Not taken yet and the reward day has not ended.
    bool CanTake(const ZKIDeviceClock& clock) const
    {
        return !DailyRewardAccepted && clock.LocalNowSeconds() < DailyRewardEndTimeSec;
    }
};

// The account's id, the daily reward state and the play place.
class ZKUserAccountInfo final : public ZKUserDataModule
{
public:
    explicit ZKUserAccountInfo(const ZKIDeviceClock& clock) : m_clock(clock) {}

    std::string UserID;
    ZKDailyRewardMirror Daily;
    ZKPlayPlace PlayPlace = ZKPlayPlace::None;
    int32_t PlayPlaceLevel = 0;

    // The id and the daily state; the play place stays, so the analytics of a
    // purchase right after a reset still name the scene the player is in.
    void Clear()
    {
        UserID.clear();
        Daily = {};
    }
    void SetDailyRewardState(int32_t index, int64_t endTimeSec, bool accepted)
    {
        Daily.Set(index, endTimeSec, accepted);
    }
    bool CanTakeDailyReward() const { return Daily.CanTake(m_clock); }
    void SetPlayPlace(ZKPlayPlace place, int32_t level)
    {
        PlayPlace = place;
        PlayPlaceLevel = level;
    }
    bool HasUserID() const { return !UserID.empty(); }

    void Release() override { Clear(); }
    void Reset() override { Clear(); }
    void Init() override { Clear(); }

private:
    const ZKIDeviceClock& m_clock;
};

// The summer (or Halloween) event's daily reward state.
class ZKSummerEventState final : public ZKUserDataModule
{
public:
    explicit ZKSummerEventState(const ZKIDeviceClock& clock) : m_clock(clock) {}

    ZKDailyRewardMirror Daily;

    void SetDailyRewardState(int32_t index, int64_t endTimeSec, bool accepted)
    {
        Daily.Set(index, endTimeSec, accepted);
    }
    bool CanTakeDailyReward() const { return Daily.CanTake(m_clock); }

    void Release() override { Daily = {}; }
    void Reset() override { Daily = {}; }
    void Init() override { Daily = {}; }

private:
    const ZKIDeviceClock& m_clock;
};

// Stars the star chests have used and how far this season's chests have come.
class ZKStarChestState final : public ZKUserDataModule
{
public:
    int32_t NormalAccumUseStar = 0;
    int32_t TicketAccumUseStar = 0;
    int32_t Season = 0;
    int32_t NormalIndex = 0;
    int32_t TicketIndex = 0;

    void Set(int32_t normalAccumUseStar, int32_t ticketAccumUseStar, int32_t season, int32_t normalIndex,
             int32_t ticketIndex)
    {
        NormalAccumUseStar = normalAccumUseStar;
        TicketAccumUseStar = ticketAccumUseStar;
        Season = season;
        NormalIndex = normalIndex;
        TicketIndex = ticketIndex;
    }
    // Star tickets live in the save's ticket state, not here.
    void AddStarTickets(int32_t /*count*/) {}

    void Release() override { Set(0, 0, 0, 0, 0); }
    void Reset() override { Set(0, 0, 0, 0, 0); }
    void Init() override { Set(0, 0, 0, 0, 0); }
};
