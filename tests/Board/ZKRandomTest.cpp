/*
 * Fixes the exact behaviour of the seeded generator, because a replay holds only while every draw
 * gives the same value and the same calls draw. A golden file and the SplitMix64 algorithm pin the
 * values, and twin generators with equal seeds show whether a call moved the sequence. Injected
 * clocks make seeding with zero repeatable. The last test compares two recorded traces and expects
 * the first call where they part.
 */
#include "ZKRandom.h"
#include "ZKRandomTrace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

uint64_t ZeroTicks()
{
    return 0;
}
uint64_t FixedTicks()
{
    return 0x123456789ull;
}

// Blank lines and lines starting with # are skipped, so the golden file can carry notes.
std::vector<std::string> GoldenLines()
{
    std::ifstream in(ZK_GOLDEN_DIR "/zkrandom-sequence.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(ZKRandom, MatchesTheFrozenSequence)
{
    const auto lines = GoldenLines();
    // Without this stop a missing file would give no lines, and the loop below would pass having
    // compared nothing.
    ASSERT_EQ(lines.size(), 7u) << "tests/golden/zkrandom-sequence.txt is missing or changed shape";
    for (const std::string& line : lines)
    {
        std::istringstream in(line);
        std::string kind;
        int32_t seed = 0;
        in >> kind >> seed;
        ZKRandom r;
        r.SetSeed(seed);
        if (kind == "next")
        {
            // Extraction fails at the end of the line, which ends the loop, so a line may hold any
            // number of expected values.
            for (int32_t expected; in >> expected;)
                EXPECT_EQ(r.Next(), expected) << line;
        }
        else if (kind == "range")
        {
            int32_t lo = 0, hi = 0;
            in >> lo >> hi;
            for (int32_t expected; in >> expected;)
                EXPECT_EQ(r.Range(lo, hi), expected) << line;
        }
        else if (kind == "float")
        {
            float scale = 0;
            in >> scale;
            for (std::string hex; in >> hex;)
            {
                const float f = r.NextFloat(scale);
                uint32_t bits = 0;
                // The bits are compared, not the values, so a difference in the last place of the
                // float fails too.
                std::memcpy(&bits, &f, sizeof bits);
                EXPECT_EQ(bits, std::stoul(hex, nullptr, 16)) << line;
            }
        }
        else
            ADD_FAILURE() << "unknown golden line: " << line;
    }
}

TEST(ZKRandom, IsSplitMix64KeepingTheTop31Bits)
{
    // The published first output of SplitMix64 from state 0 is
    // 0xE220A8397B1DCDAF; a clock of 0 ticks seeds exactly that state.
    ZKRandom r(&ZeroTicks);
    r.SetSeed(0);
    EXPECT_EQ(r.GetSeed(), 0);
    // Shifting 64 bits right by 33 leaves 31, so the result fits an int32_t and is never negative.
    EXPECT_EQ(r.Next(), static_cast<int32_t>(0xE220A8397B1DCDAFull >> 33));
}

TEST(ZKRandom, RangeDrawsOnlyWhenTheRangeIsSound)
{
    struct Case
    {
        int32_t min, max;
        bool draws;
    } const cases[] = {{3, 3, false},   {5, 2, false}, {-1, 5, false}, {2, -3, false},
                       {-4, -1, false}, {0, 1, true},  {0, 6, true},   {10, 11, true}};
    // A draw needs a minimum of at least 0 and a maximum above it. The range 10 to 11 can only
    // give 10, yet it still uses up a draw.
    for (const Case& c : cases)
    {
        ZKRandom r;
        r.SetSeed(99);
        ZKRandom twin;
        twin.SetSeed(99);
        const int32_t v = r.Range(c.min, c.max);
        if (c.draws)
        {
            EXPECT_GE(v, c.min);
            EXPECT_LT(v, c.max);
            EXPECT_EQ(r.GetDrawCount(), 1u);
            EXPECT_EQ(v, c.min + twin.Next() % (c.max - c.min));
        }
        else
        {
            EXPECT_EQ(v, c.min) << c.min << ", " << c.max;
            EXPECT_EQ(r.GetDrawCount(), 0u);
            // The twin has not drawn yet, so equal first values show that the refused range left
            // the sequence where it was.
            EXPECT_EQ(r.Next(), twin.Next()) << "the sequence moved";
        }
        // On either branch both generators have made one draw by now, so their next answers can be
        // compared.
        EXPECT_EQ(r.RangeFromOne(c.min, c.max), twin.Range(c.min, c.max));
    }
}

TEST(ZKRandom, ValuesStayInRangeAndFloatsBelowTheirScale)
{
    ZKRandom r;
    r.SetSeed(7);
    for (int i = 0; i < 20000; ++i)
    {
        const int32_t v = r.Next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, ZKRandom::MaxValue);
    }
    // The largest values must still give a fraction below 1.
    for (int32_t v : {ZKRandom::MaxValue, ZKRandom::MaxValue - 1, ZKRandom::MaxValue - 127, 0})
        EXPECT_LT(ZKRandom::ToUnitFloat(v), 1.0f) << v;
    EXPECT_EQ(ZKRandom::ToUnitFloat(0), 0.0f);
    // The multiplication rounds as well, so the strict bound is checked again on the product, with
    // the largest draw as the worst case.
    for (float scale : {1.0f, 3.0f, 0.37f, 1000.0f})
        EXPECT_LT(ZKRandom::ToUnitFloat(ZKRandom::MaxValue) * scale, scale) << scale;
}

TEST(ZKRandom, SameSeedSameDrawsAndReseedingRestarts)
{
    ZKRandom a, b;
    a.SetSeed(31337);
    b.SetSeed(31337);
    for (int i = 0; i < 50; ++i)
    {
        ASSERT_EQ(a.Next(), b.Next());
        ASSERT_EQ(a.Range(2, 17), b.Range(2, 17));
        ASSERT_EQ(a.NextFloat(5.0f), b.NextFloat(5.0f));
    }
    // Three calls in each of 50 rounds, and each counts as one draw.
    EXPECT_EQ(a.GetDrawCount(), 150u);
    // A separate generator supplies the first value, since a and b have already moved on.
    const int32_t first = []
    {
        ZKRandom f;
        f.SetSeed(31337);
        return f.Next();
    }();
    a.SetSeed(31337);
    EXPECT_EQ(a.GetDrawCount(), 0u);
    EXPECT_EQ(a.Next(), first);
}

TEST(ZKRandom, ZeroSeedTakesTheInjectedClockUnderEachMask)
{
    struct Case
    {
        void (ZKRandom::*seed)(int32_t);
        uint32_t mask;
    } const cases[] = {
        {&ZKRandom::SetSeed, 0xFFFFF}, {&ZKRandom::SetSeedMasked, 0xC2}, {&ZKRandom::SetSeedNameMask, 0xAD}};
    for (const Case& c : cases)
    {
        ZKRandom r(&FixedTicks);
        (r.*c.seed)(0);
        // The ticks end in 0x56789, so the masks give 0x56789, 0x80 and 0x89.
        EXPECT_EQ(r.GetSeed(), static_cast<int32_t>(FixedTicks() & c.mask));
        ZKRandom twin;
        // None of the three seeds is zero, so the twin takes the value as it is and does not turn
        // to its own clock.
        twin.SetSeed(r.GetSeed());
        EXPECT_EQ(r.Next(), twin.Next());
        (r.*c.seed)(55);
        // A seed other than zero is not masked: 55 & 0xC2 would be 2.
        EXPECT_EQ(r.GetSeed(), 55);
    }
}

TEST(ZKRandom, DrawBeforeSeedingOrAfterReleaseAnswersZeroWithoutCounting)
{
    ZKRandom r;
    EXPECT_FALSE(r.IsSeeded());
    EXPECT_EQ(r.Next(), 0);
    // Without a seed the range answers its minimum, so callers still get a value inside the range.
    EXPECT_EQ(r.Range(4, 9), 4);
    EXPECT_EQ(r.GetDrawCount(), 0u);
    r.SetSeed(3);
    r.Next();
    r.Release();
    EXPECT_FALSE(r.IsSeeded());
    EXPECT_EQ(r.Next(), 0);
    // Release takes away the seed but not validity, so IsValid says nothing about whether draws
    // will work.
    EXPECT_TRUE(r.IsValid());
}

namespace
{

// Two "plays" that make the same draws until the second one takes an extra
// branch; the trace must name that call.
constexpr uint32_t DivergentLine = __LINE__ + 6;
void Play(ZKRandom& r, bool extra)
{
    r.Range(0, 6);
    r.Next();
    if (extra)
        r.Range(0, 3); // the divergent call
    // DivergentLine counts six lines from its own to the Range(0, 3) call. Adding or removing a
    // line between the two means changing that offset.
    r.NextFloat(1.0f);
}

} // namespace

TEST(ZKRandomTrace, NamesTheFirstDivergingDraw)
{
    ZKRandomTrace ta, tb;
    ZKRandom a, b;
    a.SetTrace(&ta);
    b.SetTrace(&tb);
    a.SetSeed(8);
    b.SetSeed(8);
    Play(a, false);
    Play(b, true);
    ASSERT_EQ(ta.GetCount(), 3u);
    ASSERT_EQ(tb.GetCount(), 4u);
    const auto at = ZKRandomTrace::FindFirstDivergence(ta, tb);
    ASSERT_TRUE(at.has_value());
    // Draws 0 and 1 agree. At index 2 one play calls NextFloat while the other calls Range(0, 3).
    EXPECT_EQ(*at, 2u);
    const std::string where = tb.Describe(*at);
    // The caller's own line and function, not a line inside the generator.
    EXPECT_NE(where.find("ZKRandomTest.cpp:" + std::to_string(DivergentLine) + " ("), std::string::npos)
        << where;
    EXPECT_EQ(tb.GetEntries()[*at].line, DivergentLine);
    EXPECT_NE(std::string(tb.GetEntries()[*at].function).find("Play"), std::string::npos) << where;
    EXPECT_NE(where.find("draw 2: "), std::string::npos) << where;
    EXPECT_EQ(ta.GetEntries()[0].index, 0u);

    ZKRandomTrace tc;
    ZKRandom c;
    c.SetTrace(&tc);
    c.SetSeed(8);
    Play(c, false);
    EXPECT_FALSE(ZKRandomTrace::FindFirstDivergence(ta, tc).has_value());
    // The trace has three entries, so index 10 is past its end and gets a text instead of failing.
    EXPECT_EQ(tc.Describe(10), "draw 10: none");
}
