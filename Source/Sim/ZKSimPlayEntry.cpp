/*
 * Runs one whole play on a pooled simulation and turns its raw outcome into a result or an error.
 * Play takes an idle simulation, or builds one when none is idle, and gives it back before judging
 * the outcome. The idle list is the only state that changes here, and the mutex guards it.
 */
#include "ZKSimPlayEntry.h"

#include <string>

ZKSimPlayEntry::ZKSimPlayEntry(const ZKIStartInfoSource& stages, const ZKAICategory* ai)
{
    m_world.Stages = &stages;
    m_world.AITable = ai;
}

ZKSimPlayEntry::~ZKSimPlayEntry() = default;

std::unique_ptr<ZKIngameSimulation> ZKSimPlayEntry::Take() const
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_idle.empty())
        {
            // The pointer must be moved out before pop_back destroys its slot.
            std::unique_ptr<ZKIngameSimulation> simulation = std::move(m_idle.back());
            m_idle.pop_back();
            return simulation;
        }
    }
    // Built after the lock is released, so other threads need not wait for the construction.
    return std::make_unique<ZKIngameSimulation>(m_world);
}

void ZKSimPlayEntry::Give(std::unique_ptr<ZKIngameSimulation> simulation) const
{
    std::lock_guard lock(m_mutex);
    m_idle.push_back(std::move(simulation));
}

engine::Result<ZKSimPlayResult> ZKSimPlayEntry::Play(const ZKIngameStartInfo& start, int32_t seed) const
{
    std::unique_ptr<ZKIngameSimulation> simulation = Take();
    auto played = simulation->PlayStage(start, seed, MaxFrames);
    // Given back ahead of the checks, so the error returns below do not lose it.
    Give(std::move(simulation));
    if (!played.ok())
        return played.error();
    if (!played->Finished)
        return engine::MakeError("no result after " + std::to_string(MaxFrames) + " frames (" +
                                 std::to_string(played->TurnsUsed) + " turns)");
    if (played->FrameErrors > 0)
        return engine::MakeError(std::to_string(played->FrameErrors) + " frames failed (see the log)");
    ZKSimPlayResult result;
    result.IsClear = played->Cleared;
    result.TurnsUsed = played->TurnsUsed;
    result.Cascades = played->Cascades;
    result.BoardChecksum = played->BoardChecksum;
    for (const ZKSimulationResult::Mission& m : played->Missions)
        result.Missions.push_back({m.Target, m.Current});
    return result;
}
