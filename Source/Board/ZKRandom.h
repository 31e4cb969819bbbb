#pragma once

#include <cstdint>

class ZKRandomTrace;

// Where a draw was asked for. Built on the compiler builtins std::source_location
// also uses: libstdc++ 12 offers std::source_location only to compilers with the
// newest of them, and GCC and every Clang have these three. In a default argument
// they name the caller.
struct ZKCallSite
{
    const char* File = "";
    uint32_t Line = 0;
    const char* Function = "";

    static constexpr ZKCallSite Here(const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE(),
                                     const char* function = __builtin_FUNCTION())
    {
        return ZKCallSite{file, line, function};
    }
};

// Reads the local clock in 100-nanosecond ticks. Only a zero seed asks it, so
// the rules never see a clock: plays and tests inject their own.
using ZKTickSource = uint64_t (*)();

// The seeded generator of one play. Both PvP devices and every replay make the
// same draws in the same order from the same seed; docs/random.md fixes the
// algorithm, and tests/golden/zkrandom-sequence.txt freezes its output.
class ZKRandom final
{
public:
    static constexpr int32_t MaxValue = 0x7FFFFFFE; // every Next is in 0 .. MaxValue

    ZKRandom();
    explicit ZKRandom(ZKTickSource ticks);

    // Seed 0 takes the clock's ticks masked to 20 bits.
    void SetSeed(int32_t seed) { SeedWithMask(seed, 0xFFFFF); }
    // The same with the masks of the rank lists and the bot-name choice.
    void SetSeedMasked(int32_t seed) { SeedWithMask(seed, 0xC2); }
    void SetSeedNameMask(int32_t seed) { SeedWithMask(seed, 0xAD); }

    int32_t Next(ZKCallSite where = ZKCallSite::Here());
    // [min, max); min when min >= max or either is negative, without drawing.
    int32_t Range(int32_t min, int32_t max, ZKCallSite where = ZKCallSite::Here());
    int32_t RangeFromOne(int32_t min, int32_t max, ZKCallSite where = ZKCallSite::Here());
    // [0, scale) for a positive scale.
    float NextFloat(float scale, ZKCallSite where = ZKCallSite::Here());

    // The fraction NextFloat scales: the value's top 24 bits over 2^24, which
    // a float holds exactly, so it stays below 1 for every value.
    static float ToUnitFloat(int32_t value);

    bool IsValid() const { return true; }
    bool IsSeeded() const { return m_seeded; }
    void Release();

    int32_t GetSeed() const { return m_seed; }
    // Draws since the last seeding; a play digest records it per turn.
    uint64_t GetDrawCount() const { return m_draws; }
    uint64_t GetState() const { return m_state; }

    // Every draw from now on is also written to the trace (none to stop).
    void SetTrace(ZKRandomTrace* trace) { m_trace = trace; }

private:
    void SeedWithMask(int32_t seed, uint32_t clockMask);
    uint32_t Step();

    ZKTickSource m_ticks;
    ZKRandomTrace* m_trace = nullptr;
    uint64_t m_state = 0;
    uint64_t m_draws = 0;
    int32_t m_seed = 0;
    bool m_seeded = false;
    bool m_reportedUnseeded = false;
};
