#include "ZKMathUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

using engine::Vector2;
using engine::Vector3;

namespace
{
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Replays fixed draws, so every walk through the weights is chosen by hand.
struct FixedDraws
{
    std::vector<float> values;
    size_t next = 0;
    float operator()() { return values.at(next++); }
};
} // namespace

TEST(ZKMathUtil, GridIndexRoundTrip)
{
    EXPECT_EQ(ZKMathUtil::GridToIndex(2, 5, 3), 17);
    EXPECT_EQ(ZKMathUtil::GridToIndex(-1, 5, 0), -1);
    // No bounds check, but no undefined overflow either: it wraps.
    EXPECT_EQ(ZKMathUtil::GridToIndex(INT32_MAX, 1, 1), INT32_MIN);

    struct Case
    {
        int32_t index, width;
        Vector2 grid;
    };
    const Case cases[] = {
        {17, 5, {2, 3}},  {0, 5, {0, 0}},    {4, 5, {4, 0}},
        {5, 5, {0, 1}},   {7, 0, {7, 0}},    {7, -1, {0, -7}},
        {-1, 5, {-1, 0}}, {-6, 5, {-1, -1}}, {INT32_MIN, -1, {0, 2147483648.0f}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKMathUtil::IndexToGrid(c.index, c.width), c.grid) << c.index << " / " << c.width;
}

TEST(ZKMathUtil, CubicBezier)
{
    const Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 1}, p3{4, 0, 8};
    struct Case
    {
        float t;
        Vector3 expected;
    };
    const Case cases[] = {
        {-0.5f, p0},
        {0.0f, p0},
        {2.0f, p3},
        {1.0f, p3},
        {0.5f, (p0 + p1 * 3 + p2 * 3 + p3) / 8},
        {0.25f, p0 * (27.0f / 64) + p1 * (27.0f / 64) + p2 * (9.0f / 64) + p3 * (1.0f / 64)},
    };
    for (const auto& c : cases)
        ExpectNear(ZKMathUtil::EvaluateCubicBezier(p0, p1, p2, p3, c.t), c.expected);
}

TEST(ZKMathUtil, RotateAroundPivotTurnsZThenXThenY)
{
    const Vector3 pivot{1, 1, 1};
    struct Case
    {
        Vector3 point, euler, expected;
    };
    const Case cases[] = {
        {{2, 1, 1}, {0, 0, 90}, {1, 2, 1}},
        {{1, 2, 1}, {90, 0, 0}, {1, 1, 2}},
        {{1, 1, 2}, {0, 90, 0}, {2, 1, 1}},
        // z first: (1,0,0) -> (0,1,0); then x: -> (0,0,1); then y: -> (1,0,0).
        {{2, 1, 1}, {90, 90, 90}, {2, 1, 1}},
        {{5, 5, 5}, {0, 0, 0}, {5, 5, 5}},
    };
    for (const auto& c : cases)
        ExpectNear(ZKMathUtil::RotateAroundPivot(c.point, pivot, c.euler), c.expected);
}

TEST(ZKMathUtil, PickWeightedIndexRules)
{
    struct Case
    {
        std::vector<float> weights;
        float draw;
        int32_t index;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {{}, 0.5f, -1},
        {{0, 0, 0}, 0.5f, 0},
        {{-1, -2}, 0.9f, 0},
        {{1, 3}, 0.0f, 0},
        {{1, 3}, 0.2499f, 0},
        {{1, 3}, 0.25f, 1},
        {{1, 3}, 0.9999f, 1},
        // A zero or negative weight is never picked, even by a draw of exactly 0.
        {{0, 2}, 0.0f, 1},
        {{2, 0}, 0.9999f, 0},
        {{1, -5, 1}, 0.5f, 2},
        {{1, nan, inf, 1}, 0.75f, 3},
        // Draws outside [0, 1) are clamped: never past the last weighted index.
        {{1, 1, 0}, 1.0f, 1},
        {{1, 1, 0}, 7.0f, 1},
        {{1, 1}, -3.0f, 0},
        {{1, 1}, nan, 0},
        // Float weights too large to sum in a float still pick.
        {{3e38f, 3e38f}, 0.75f, 1},
    };
    for (const auto& c : cases)
    {
        FixedDraws draws{{c.draw}};
        EXPECT_EQ(ZKMathUtil::PickWeightedIndex(c.weights, std::ref(draws)), c.index)
            << "case with " << c.weights.size() << " weights, draw " << c.draw;
    }
}

TEST(ZKMathUtil, PickWeightedIndexFollowsWeightsOnTheSharedSource)
{
    ZKSharedRandom::Seed(12345);
    const std::array<float, 2> weights = {1, 3};
    int ones = 0;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i)
        ones += ZKMathUtil::PickWeightedIndex(weights) == 1;
    EXPECT_NEAR(static_cast<double>(ones) / draws, 0.75, 0.02);

    // The same seed gives the same picks.
    std::vector<int32_t> first, second;
    const std::array<float, 4> four = {1, 2, 3, 4};
    ZKSharedRandom::Seed(7);
    for (int i = 0; i < 50; ++i)
        first.push_back(ZKMathUtil::PickWeightedIndex(four));
    ZKSharedRandom::Seed(7);
    for (int i = 0; i < 50; ++i)
        second.push_back(ZKMathUtil::PickWeightedIndex(four));
    EXPECT_EQ(first, second);
}

TEST(ZKSharedRandom, FrozenSequenceInUnitRange)
{
    // SplitMix64's published first outputs for seed 0: the algorithm is frozen.
    ZKSharedRandom::Seed(0);
    EXPECT_EQ(ZKSharedRandom::NextUInt64(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(ZKSharedRandom::NextUInt64(), 0x6E789E6AA1B965F4ull);
    ZKSharedRandom::Seed(1);
    for (int i = 0; i < 10000; ++i)
    {
        const float f = ZKSharedRandom::NextFloat01();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    ZKSharedRandom::Seed(ZKSharedRandom::DefaultSeed);
}

TEST(ZKMathUtil, CountDigits)
{
    struct Case
    {
        int32_t value, digits;
    };
    const Case cases[] = {{0, 1}, {9, 1}, {10, 2}, {-305, 3}, {99999, 5}, {INT32_MAX, 10}, {INT32_MIN, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(ZKMathUtil::CountDigits(c.value), c.digits) << c.value;
}

TEST(ZKMathUtil, RotateAndRound)
{
    struct Case
    {
        Vector2 in;
        float degrees;
        Vector2 out;
    };
    const Case cases[] = {
        {{3, 1}, 0, {3, 1}},
        {{1, 0}, 90, {0, -1}},
        {{0, 1}, 90, {1, 0}},
        {{2, 3}, 180, {-2, -3}},
        // Halves go to even.
        {{2.5f, 0}, 0, {2, 0}},
        {{3.5f, -0.5f}, 0, {4, -0}},
    };
    for (const auto& c : cases)
    {
        auto r = ZKMathUtil::RotateAndRound(c.in, c.degrees);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(*r, c.out) << c.in.x << "," << c.in.y << " by " << c.degrees;
    }
    EXPECT_FALSE(ZKMathUtil::RotateAndRound({3e9f, 0}, 0).ok());
    EXPECT_FALSE(ZKMathUtil::RotateAndRound({0, -3e9f}, 0).ok());
    EXPECT_FALSE(ZKMathUtil::RotateAndRound({std::numeric_limits<float>::quiet_NaN(), 0}, 0).ok());
}
