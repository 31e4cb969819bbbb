#pragma once

#include <cstdint>
#include <functional>

// The welcome-back gift a login after a long absence offers, from the last
// login time the save keeps: owed from that login until taken. Kept in memory
// only: the offer belongs to the lobby's entry and ends with the process.
struct ZKWelcomeBackLedger
{
    // A week since the previous login.
    static constexpr int64_t AbsenceSec = 604'800;
    bool Owed = false;
    // The backend's time agrees that the player was away; a device clock
    // alone is not trusted for a gift. Unset: the login's word is enough.
    std::function<bool()> ServerSign;
    bool HasServerSign() const { return !ServerSign || ServerSign(); }
};
