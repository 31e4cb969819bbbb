#pragma once

#include "ZKIngameStartInfo.h"
#include "ZKSimPlayResult.h"

#include "engine/Result.h"

#include <cstdint>

class ZKAICategory;
class ZKIStartInfoSource;

// One whole headless play in the simulation mode: a context of its own,
// the bot on the player's side, no presentation, frames until the result.
// Nothing is shared between calls but the read-only tables.
class ZKSimPlayEntry final
{
public:
    ZKSimPlayEntry(const ZKIStartInfoSource& stages, const ZKAICategory* ai) : m_stages(stages), m_ai(ai) {}

    engine::Result<ZKSimPlayResult> Play(const ZKIngameStartInfo& start, int32_t seed) const;

    // A play past these is stuck, not slow: the sample stages end within
    // 50 turns and a thousand frames.
    static constexpr int MaxFrames = 100000;
    static constexpr int32_t MaxTurns = 500;

private:
    const ZKIStartInfoSource& m_stages;
    const ZKAICategory* m_ai;
};
