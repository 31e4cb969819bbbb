#pragma once

#include <cstdint>

// The process-wide random source of helpers outside a play: reward rolls, quest
// choice, looks. It is never the play's generator, so drawing here cannot shift
// a play's sequence. SplitMix64, a fixed algorithm: a seed gives the same
// draws on every machine. The app seeds it once at start; tests seed it too.
// Main thread only.
class ZKSharedRandom final
{
public:
    static constexpr uint64_t DefaultSeed = 0x5A4B2D5348415245ull;

    static void Seed(uint64_t seed);
    static uint64_t NextUInt64();
    // Uniform in [0, 1): 24 random bits, so every value is exact in a float.
    static float NextFloat01();

    // The draw function that helpers take by default.
    static float Draw() { return NextFloat01(); }

private:
    static uint64_t s_state;
};
