#include "ZKRandom.h"

#include "ZKRandomTrace.h"
#include "ZKSystemTicks.h"

#include "engine/Log.h"

ZKRandom::ZKRandom() : ZKRandom(&ZKSystemTicks::Now) {}

ZKRandom::ZKRandom(ZKTickSource ticks) : m_ticks(ticks ? ticks : &ZKSystemTicks::Now) {}

void ZKRandom::SeedWithMask(int32_t seed, uint32_t clockMask)
{
    if (seed == 0)
        seed = static_cast<int32_t>(static_cast<uint32_t>(m_ticks()) & clockMask);
    m_seed = seed;
    // The seed's 32 bits as an unsigned number start the counter.
    m_state = static_cast<uint64_t>(static_cast<uint32_t>(seed));
    m_draws = 0;
    m_seeded = true;
}

void ZKRandom::Release()
{
    m_seeded = false;
    m_state = 0;
}

// SplitMix64: a Weyl counter through a fixed 64-bit mixer; the top 31 bits are
// kept and the one value 2^31 - 1 is drawn again, so Next is uniform on
// 0 .. 2^31 - 2.
uint32_t ZKRandom::Step()
{
    for (;;)
    {
        m_state += 0x9E3779B97F4A7C15ull;
        uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        const auto v = static_cast<uint32_t>(z >> 33);
        if (v != 0x7FFFFFFFu)
            return v;
    }
}

int32_t ZKRandom::Next(ZKCallSite where)
{
    if (!m_seeded)
    {
        // A draw before seeding is a wiring fault; it answers 0 and leaves the
        // sequence alone rather than inventing one.
        if (!m_reportedUnseeded)
        {
            m_reportedUnseeded = true;
            engine::Log::Error(std::string("ZKRandom: draw before SetSeed at ") + where.File + ":" +
                               std::to_string(where.Line));
        }
        return 0;
    }
    const auto value = static_cast<int32_t>(Step());
    if (m_trace)
        m_trace->Record(m_draws, value, where);
    ++m_draws;
    return value;
}

int32_t ZKRandom::Range(int32_t min, int32_t max, ZKCallSite where)
{
    if (min >= max || min < 0 || max < 0)
        return min;
    return min + Next(where) % (max - min);
}

int32_t ZKRandom::RangeFromOne(int32_t min, int32_t max, ZKCallSite where)
{
    return Range(min, max, where);
}

float ZKRandom::ToUnitFloat(int32_t value)
{
    // Next * 2^-31 rounded to a float would give exactly 1 for the top
    // values; dropping the low 7 bits first keeps the fraction below 1.
    const auto top24 = static_cast<uint32_t>(value) >> 7;
    return static_cast<float>(top24) * (1.0f / 16777216.0f);
}

float ZKRandom::NextFloat(float scale, ZKCallSite where)
{
    return ToUnitFloat(Next(where)) * scale;
}
