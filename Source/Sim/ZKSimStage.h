#pragma once

#include <cstdint>
#include <string>

// A stage the simulator found by the name given on its command line.
struct ZKSimStage
{
    uint32_t UID = 0;
    std::string Name;
};
