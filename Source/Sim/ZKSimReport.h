#pragma once

#include "ZKSimPlayResult.h"
#include "ZKSimStage.h"
#include "ZKSimStatistics.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// How hard a stage is, from many bot plays of it: what a level designer
// reads to tune turn limits and missions.
class ZKSimReport final
{
public:
    struct Mission
    {
        int32_t TargetCount = 0; // of the first play that has this mission
        size_t Plays = 0;        // plays that have it
        size_t Completed = 0;
        double MeanProgress = 0; // share of the target reached, capped at 1
    };

    struct TurnCount
    {
        int32_t TurnsUsed = 0;
        size_t Plays = 0;
        size_t Clears = 0;
    };

    ZKSimStage Stage;
    uint32_t BaseSeed = 0;
    size_t Plays = 0;
    size_t Clears = 0;
    ZKSimStatistics::Interval ClearInterval;
    ZKSimStatistics::Summary TurnsUsed;
    double MeanCascades = 0;
    std::vector<Mission> Missions;
    // One entry per turn count that occurred, ascending.
    std::vector<TurnCount> Histogram;

    static ZKSimReport Make(const ZKSimStage& stage, uint32_t baseSeed,
                            const std::vector<ZKSimPlayResult>& plays);

    double ClearRate() const { return Plays ? static_cast<double>(Clears) / static_cast<double>(Plays) : 0; }

    // For people: a few aligned lines and a histogram of at most MaxBins rows.
    std::string ToText() const;
    // For machines: one object, the histogram unbinned.
    std::string ToJson() const;

    static constexpr int32_t MaxBins = 30;
    static constexpr int BarWidth = 40;
};
