#pragma once

#include <cstdint>

// The presentation's own random source, for the intervals of idle emotions
// (and the order shuffled blocks start to move). It is not the play's
// ZKRandom and shares no state with it, so idle animations can never change
// what the board logic draws, a replay or a checksum.
class ZKRenderBlockIdleRandom final
{
public:
    // Seeded from the platform's entropy.
    ZKRenderBlockIdleRandom();
    // Seeded for tests and benchmarks.
    explicit ZKRenderBlockIdleRandom(uint64_t seed);

    // Uniform in [0, 1], both ends included.
    float Value01();
    uint64_t GetDrawCount() const { return m_draws; }

private:
    uint64_t m_state;
    uint64_t m_draws = 0;
};
