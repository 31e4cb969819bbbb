#pragma once

#include <cstdint>
#include <vector>

// What one mission target reached by the end of a play.
struct ZKSimMissionResult
{
    int32_t TargetCount = 0;
    int32_t CurrentCount = 0;

    bool IsComplete() const { return CurrentCount >= TargetCount; }
};

// The outcome of one whole play, as the simulator counts it.
struct ZKSimPlayResult
{
    bool IsClear = false;
    int32_t TurnsUsed = 0;
    // Fall-and-refill steps over the play: how much the board cascaded.
    int64_t Cascades = 0;
    uint32_t BoardChecksum = 0;
    std::vector<ZKSimMissionResult> Missions;
};
