#pragma once

#include "ZKLobbyPopups.h"
#include "ZKLobbyState.h"

#include <cstdint>
#include <functional>
#include <vector>

// What the lobby reaches outside itself: the account's facts, its popups,
// the goods counters, the entry request, the balloon and premium requests,
// the tutorial and quitting. The game fills it at boot (ZKLobbyBoot); a test
// fills it with its own state and a recording opener. Each hook may be
// empty: the lobby then skips that step.
struct ZKLobbyServices
{
    ZKLobbyState* State = nullptr;
    ZKILobbyPopups* Popups = nullptr;

    // The goods counters: shown values without the pending rewards, a flight
    // of gold, chocolate or watermelons from a point, and the saved values at once.
    std::function<void(int32_t gold, bool chocolate, bool watermelons)> InitHud;
    std::function<void(int32_t gold, int32_t chocolate, int32_t watermelons, std::function<void()> done)> FlyGoods;
    std::function<void()> SyncHud;
    // The HUD shows only stars (the decoration tab) and back.
    std::function<void(bool starsOnly)> HudStarsOnly;

    // Play in the stage enter popup: the entry for the level (or the endless
    // stage); the game changes scene on a granted entry.
    std::function<void(int32_t level, bool infinite, const std::vector<uint32_t>& boosts, uint32_t freeBoost)>
        SendEntry;
    // The balloon's request: granted chocolate and gold, or refused.
    std::function<void(std::function<void(bool ok, int32_t chocolate, int32_t gold)>)> GetBalloonReward;
    // The premium ticket's day reward: whether a reward bundle was granted.
    std::function<void(std::function<void(bool granted)>)> GetPremiumTicketReward;
    std::function<void(int32_t trigger, int32_t value)> TutorialTrigger;
    // Entering the lobby: no PvP room survives into it, and the day's
    // contents (daily reward, event days) are asked for again.
    std::function<void()> LeaveRoom;
    std::function<void()> UpdateDailyContents;
    // The screen a trigger's lesson stands on was left: that lesson goes.
    std::function<void(int32_t trigger)> PutAwayTutorial;

    static ZKLobbyServices& Get();
    static void Reset();
};
