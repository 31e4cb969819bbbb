#pragma once

#include <cstdint>

// The welcome-back gift a login after a long absence offers, from the last
// login time the save keeps: owed from that login until taken. Kept in memory
// only: the offer belongs to the lobby's entry and ends with the process.
struct ZKWelcomeBackLedger
{
    // A week since the previous login.
    static constexpr int64_t AbsenceSec = 604'800;
    bool Owed = false;
};
