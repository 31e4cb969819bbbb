#pragma once

#include <cstdint>

// A generator for what only the presentation sees (the bot's thinking wait).
// It is never the play's ZKRandom: a draw here must not shift the play's
// sequence, which both PvP devices replay.
class ZKPresentationRandom final
{
public:
    explicit ZKPresentationRandom(uint64_t seed = 0x9E3779B97F4A7C15ull) : m_state(seed != 0 ? seed : 1) {}

    // Uniform in [min, max]; min when the range is empty or reversed.
    float Range(float min, float max)
    {
        if (!(max > min))
            return min;
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        const float unit = static_cast<float>(m_state >> 40) / static_cast<float>(1ull << 24);
        return min + (max - min) * unit;
    }

private:
    uint64_t m_state;
};
