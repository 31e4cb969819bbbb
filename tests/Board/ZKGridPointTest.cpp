/*
 * Checks grid point arithmetic against fixed cases: rotation about the origin with its rounding
 * and overflow, then distance, sums, text and hash.
 */
#include "ZKGridPoint.h"

#include <gtest/gtest.h>

TEST(ZKGridPoint, RotatesExactlyByRightAnglesWithYDown)
{
    // A turn by 90 degrees takes (x, y) to (y, -x), so (-1, 2) becomes (2, 1).
    struct Case
    {
        ZKGridPoint p;
        float degrees;
        ZKGridPoint expected;
    } const cases[] = {
        {{1, 0}, 90, {0, -1}},   {{0, 1}, 90, {1, 0}},  {{2, 1}, 180, {-2, -1}}, {{1, 0}, 270, {0, 1}},
        {{3, -2}, 360, {3, -2}}, {{-1, 2}, 90, {2, 1}}, {{0, 0}, 90, {0, 0}},    {{5, 7}, 0, {5, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKGridPoint::Rotate(c.p, c.degrees), c.expected) << c.p.ToString() << " by " << c.degrees;
}

TEST(ZKGridPoint, RotationRoundsHalvesToEven)
{
    // At 30 degrees, (1, 0) goes to (0.866, -0.5) and (3, 0) to (2.598, -1.5):
    // -0.5 rounds to 0 and -1.5 to -2, the even neighbours.
    EXPECT_EQ(ZKGridPoint::Rotate({1, 0}, 30), ZKGridPoint(1, 0));
    // Both checks are needed: rounding halves away from zero would fail the first with -1, and
    // rounding them upwards would fail this one with -1.
    EXPECT_EQ(ZKGridPoint::Rotate({3, 0}, 30), ZKGridPoint(3, -2));
}

TEST(ZKGridPoint, RotationOutOfTheIntRangeGivesNoPoint)
{
    // A wrapped coordinate would name some real cell.
    EXPECT_TRUE(ZKGridPoint::Rotate({2147483647, 2147483647}, 45).IsNone());
}

TEST(ZKGridPoint, DistanceArithmeticAndText)
{
    // A point lies at distance 1 from itself, not 0, so a test for zero distance would not detect
    // equal points.
    EXPECT_EQ(ZKGridPoint::Distance({2, 2}, {2, 2}), 1.0f);
    EXPECT_FLOAT_EQ(ZKGridPoint::Distance({0, 0}, {1, 1}), 1.4142135f);
    EXPECT_EQ(ZKGridPoint::Distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_EQ(ZKGridPoint::Add({1, 2}, {3, -5}), ZKGridPoint(4, -3));
    EXPECT_EQ(ZKGridPoint::Subtract({1, 2}, {3, -5}), ZKGridPoint(-2, 7));
    EXPECT_EQ(ZKGridPoint(3, 7).ToString(), "X : 3, Y : 7");
    EXPECT_TRUE(ZKGridPoint::None().IsNone());
    EXPECT_EQ(ZKGridPoint(4, 1).GetHashCode(), ZKGridPoint(4, 1).GetHashCode());
    // Swapped coordinates must hash apart here.
    EXPECT_NE(ZKGridPoint(4, 1).GetHashCode(), ZKGridPoint(1, 4).GetHashCode());
}
