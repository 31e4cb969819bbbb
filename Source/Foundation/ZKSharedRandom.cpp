/*
 * Steps one shared 64-bit state by a fixed constant and mixes a copy of it into each draw.
 */
#include "ZKSharedRandom.h"

uint64_t ZKSharedRandom::s_state = ZKSharedRandom::DefaultSeed;

void ZKSharedRandom::Seed(uint64_t seed)
{
    s_state = seed;
}

uint64_t ZKSharedRandom::NextUInt64()
{
    s_state += 0x9E3779B97F4A7C15ull;
    uint64_t z = s_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float ZKSharedRandom::NextFloat01()
{
    // The shift leaves 24 bits, at most 16777215, so the largest result stays just below 1.
    constexpr float scale = 1.0f / 16777216.0f;
    return static_cast<float>(NextUInt64() >> 40) * scale;
}
