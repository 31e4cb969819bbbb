#pragma once

#include "ZKIngameElapsedTimeMode.h"

// A play the bot makes alone with no presentation: nothing waits, nothing is
// stored, and the result goes to nobody.
class ZKIngameMode_Simulation final : public ZKIngameElapsedTimeMode
{
public:
    bool IsSimulation() const override { return true; }
};
