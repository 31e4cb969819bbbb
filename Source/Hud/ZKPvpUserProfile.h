#pragma once

#include <cstdint>
#include <string>

// What the user-info popup shows of a PvP player. The name and country come
// from the other device.
struct ZKPvpUserProfile
{
    std::string UserId;
    std::string Name;
    int64_t Score = 0;
    int32_t Win = 0;
    int32_t Lose = 0;
    std::string Country;
    uint32_t PortraitUID = 0;
};
