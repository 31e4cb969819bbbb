#include "ZKRenderBlockIdleRandom.h"

#include <random>

namespace
{
// splitmix64: small, fast and good enough for when a block blinks.
uint64_t Next(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

ZKRenderBlockIdleRandom::ZKRenderBlockIdleRandom()
{
    std::random_device device;
    m_state = (static_cast<uint64_t>(device()) << 32) ^ device();
}

ZKRenderBlockIdleRandom::ZKRenderBlockIdleRandom(uint64_t seed) : m_state(seed) {}

float ZKRenderBlockIdleRandom::Value01()
{
    ++m_draws;
    // 24 bits over 2^24 - 1, so that both 0 and 1 can come out.
    const auto bits = static_cast<uint32_t>(Next(m_state) >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}
