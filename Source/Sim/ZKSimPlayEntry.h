#pragma once

#include "ZKIngameSimulation.h"
#include "ZKIngameStartInfo.h"
#include "ZKSimPlayResult.h"

#include "engine/Result.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class ZKAICategory;
class ZKIStartInfoSource;

// One whole headless play in the simulation mode (ZKIngameSimulation): the
// bot plays, nothing is presented or stored, frames run until the result.
// Each simulation serves one play at a time and is reused by the next, so
// threads share nothing but the read-only tables.
class ZKSimPlayEntry final
{
public:
    ZKSimPlayEntry(const ZKIStartInfoSource& stages, const ZKAICategory* ai);
    ~ZKSimPlayEntry();

    engine::Result<ZKSimPlayResult> Play(const ZKIngameStartInfo& start, int32_t seed) const;

    // A play past this is stuck, not slow: the sample stages end within a
    // thousand frames.
    static constexpr int MaxFrames = 20000;

private:
    std::unique_ptr<ZKIngameSimulation> Take() const;
    void Give(std::unique_ptr<ZKIngameSimulation> simulation) const;

    ZKIngameSimulation::World m_world;
    mutable std::mutex m_mutex;
    mutable std::vector<std::unique_ptr<ZKIngameSimulation>> m_idle;
};
