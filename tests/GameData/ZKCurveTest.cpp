/*
 * Checks what a curve returns between, on and outside its keys, and that parsing either replaces
 * the curve or leaves it as it was.
 */
#include "ZKCurve.h"

#include <gtest/gtest.h>

TEST(ZKCurveTest, EvaluatesInsideAndClampsOutsideTheKeys)
{
    const ZKCurve linear = ZKCurve::Linear();
    // Flat tangents at both ends make this 3t^2 - 2t^3 rather than a line: at 0.25 that is 0.1875
    // - 0.03125 = 0.15625.
    const ZKCurve ease({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    const ZKCurve steps({{0.0f, 2.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 1.0f, 1.0f}, {4.0f, 0.0f, 0.0f, 0.0f}});
    struct Case
    {
        const ZKCurve& curve;
        float at;
        float value;
    };
    const Case cases[] = {
        {linear, 0.5f, 0.5f}, {linear, 0.25f, 0.25f},  {linear, -3.0f, 0.0f}, {linear, 7.0f, 1.0f},
        {ease, 0.5f, 0.5f},   {ease, 0.25f, 0.15625f}, {ease, 1.0f, 1.0f},    {steps, -1.0f, 2.0f},
        {steps, 2.0f, 4.0f},  {steps, 9.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.curve.Evaluate(c.at), c.value) << c.at;

    EXPECT_EQ(ZKCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(ZKCurve({{3.0f, 7.0f, 0.0f, 0.0f}}).Evaluate(-10.0f), 7.0f);
    EXPECT_EQ(ZKCurve::Constant(0.0f).Evaluate(0.5f), 0.0f);
}

TEST(ZKCurveTest, ParsesKeysAndRefusesBadText)
{
    ZKCurve c;
    ASSERT_TRUE(c.Parse("0 0 1 1; 1 1 1 1"));
    EXPECT_EQ(c, ZKCurve::Linear());
    ASSERT_TRUE(c.Parse("0, 5; 2, 9"));
    EXPECT_FLOAT_EQ(c.Evaluate(3.0f), 9.0f);
    // In turn: three numbers in a key, a word for a number, times that run backwards, and five
    // numbers. A key takes two or four.
    for (const char* bad : {"0 1 2", "x 1", "1 0; 0 1", "0 1 0 0 0"})
    {
        ZKCurve kept = ZKCurve::Linear();
        EXPECT_FALSE(kept.Parse(bad)) << bad;
        EXPECT_EQ(kept, ZKCurve::Linear()) << bad;
    }
    ASSERT_TRUE(c.Parse(""));
    EXPECT_TRUE(c.Empty());
}
