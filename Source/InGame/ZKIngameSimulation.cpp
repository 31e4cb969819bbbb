/*
 * Runs stages to their result with a headless host and presentation and measures the outcome. The
 * constructor wires the context once; each PlayStage then sets up, starts and updates it frame by
 * frame before reading the final state. Errors in setup, start or the board checksum are returned
 * in place of a result.
 */
#include "ZKIngameSimulation.h"

#include "ZKIngameGameMode.h"
#include "ZKIngameMode_Simulation.h"

#include <algorithm>

ZKIngameSimulation::ZKIngameSimulation(const World& world)
{
    // A copy, as the caller's services stay untouched while the host and presentation are
    // replaced.
    World services = world;
    services.Host = &m_host;
    services.Presentation = &m_presentation;
    services.SubSeeds = nullptr; // the seed given is the seed played
    m_ready = m_context.Wire(services);
    m_context.SetModeFactory([](const ZKIngameStartInfo&)
                             { return std::make_unique<ZKIngameMode_Simulation>(); });
}

engine::Result<ZKSimulationResult> ZKIngameSimulation::PlayStage(const ZKIngameStartInfo& start, int32_t seed,
                                                                 int maxFrames)
{
    if (!m_ready)
        return engine::MakeError("simulation: the play could not be wired");
    ZKIngameStartInfo played = start;
    // A simulation is a fresh play: nothing to resume.
    played.LoadType = ZKIngameLoadType::None;
    // Left in, the recorded actions would travel into a play meant to start from nothing.
    played.Commands.clear();
    m_host.Clear();
    if (engine::Status setup = m_context.SetupGame(played, seed); !setup)
        return setup.error();
    if (!m_context.Start())
        return engine::MakeError("simulation: the play did not start");
    ZKIngameGameMode& mode = *m_context.GetGameMode();
    const ZKIngameFrame frame;
    ZKSimulationResult result;
    // The kind is read before each update, so Frames counts updates that ran; a limit of 0 runs
    // none and leaves Finished false.
    for (; result.Frames < maxFrames; ++result.Frames)
    {
        const ZKIngameProcessKind kind = mode.CurrentKind();
        if (kind == ZKIngameProcessKind::ResultGame || kind == ZKIngameProcessKind::None)
        {
            result.Finished = true;
            break;
        }
        m_context.Update(frame);
    }
    const ZKIngameInfoData& info = m_context.GetInfo();
    const ZKIngamePlayState& state = m_context.GetState();
    result.Cleared = result.Finished && state.IsClear;
    result.TurnsUsed = info.Turn;
    result.Cascades = state.BlockSteps;
    // Counts are capped at the target: 12 collected of 10 is reported as 10 of 10.
    for (const ZKMissionTarget& t : info.MissionTargets)
        result.Missions.push_back({std::min(t.CurrentCount, t.TargetCount), t.TargetCount});
    result.FrameErrors = m_context.GetFrameErrorCount();
    const engine::Result<uint32_t> checksum = m_context.GetBoard().ComputeChecksum();
    if (!checksum)
        return checksum.error();
    result.BoardChecksum = *checksum;
    return result;
}

engine::Result<ZKSimulationResult>
ZKIngameSimulation::Play(const World& world, const ZKIngameStartInfo& start, int32_t seed, int maxFrames)
{
    ZKIngameSimulation simulation(world);
    return simulation.PlayStage(start, seed, maxFrames);
}
