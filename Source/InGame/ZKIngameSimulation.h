#pragma once

#include "ZKHeadlessIngameHost.h"
#include "ZKHeadlessPresentation.h"
#include "ZKIngameContext.h"
#include "ZKIngameStartInfo.h"

#include "engine/Result.h"

#include <cstdint>
#include <vector>

// What one simulated play of a stage ended with.
struct ZKSimulationResult
{
    bool Finished = false; // reached its result within the frame limit
    bool Cleared = false;
    int32_t TurnsUsed = 0;
    int64_t Cascades = 0; // block steps that changed the board
    struct Mission
    {
        int32_t Current = 0;
        int32_t Target = 0;
        bool operator==(const Mission&) const = default;
    };
    std::vector<Mission> Missions;
    uint32_t BoardChecksum = 0; // the final board
    int32_t Frames = 0;
    int32_t FrameErrors = 0;

    bool operator==(const ZKSimulationResult&) const = default;
};

// The bot plays stages alone, with no presentation and nothing stored: the
// level designer's measure of a stage. One simulation wires its parts once
// and resets them for every play, so a run of plays allocates little; the
// same start and seed always give the same result.
class ZKIngameSimulation final
{
public:
    // The tables a play reads; the host and presentation are the simulation's own.
    using World = ZKIngameContext::Services;

    static constexpr int DefaultMaxFrames = 200000;

    explicit ZKIngameSimulation(const World& world);
    bool IsReady() const { return m_ready; }

    // Plays the stage of the start info from the seed to its result, or until
    // maxFrames frames have run (the result then says it did not finish).
    engine::Result<ZKSimulationResult> PlayStage(const ZKIngameStartInfo& start, int32_t seed,
                                                 int maxFrames = DefaultMaxFrames);

    // One play on a fresh simulation.
    static engine::Result<ZKSimulationResult> Play(const World& world, const ZKIngameStartInfo& start,
                                                   int32_t seed, int maxFrames = DefaultMaxFrames);

    ZKIngameContext& GetContext() { return m_context; }

private:
    ZKHeadlessIngameHost m_host;
    ZKHeadlessPresentation m_presentation;
    ZKIngameContext m_context;
    bool m_ready = false;
};
