// The shock wave of a blast swings and pulses the blocks around it, by its
// shape's reach, weaker and later the farther a block stands.

#include "ZKRenderFrameScript.h"

#include "ZKSkillPropertyData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

using namespace ZKRenderTest;

namespace
{
using Shape = ZKVirtualShockShape;

// Tests here set the effect properties, play a wave on a nine by nine board and read the outcome
// from the fake blocks, which keep a list of their swings and pulses. Swung turns those lists into
// offsets from the centre, so expected cells can be written without board coordinates. The lists
// pile up until Clear empties them, which matters wherever a second wave is compared with a set of
// cells. No frame is run: timing is checked through the delay and duration stored with each entry.
class RenderShockWave : public FrameScript
{
protected:
    void SetUp() override { StartOnRedBoard(9, 9); }
    // The cells whose block swung, as offsets from the centre.
    std::set<std::pair<int, int>> Swung(ZKGridPoint centre)
    {
        std::set<std::pair<int, int>> cells;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (!At(x, y).Swings.empty())
                    cells.insert({x - centre.x, y - centre.y});
        return cells;
    }
    void Clear()
    {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
            {
                At(x, y).Swings.clear();
                At(x, y).Pulses.clear();
            }
    }
};

TEST_F(RenderShockWave, EachShapeReachesItsCells)
{
    // The two stripe distances differ, so a mix-up of the row and column settings would show as a
    // wrong set of cells.
    Properties.m_BlockVirtualEffectCircleDistance = 2;
    Properties.m_BlockVirtualEffectAroundDistance = 2;
    Properties.m_BlockVirtualEffectStripeXDistance = 2;
    Properties.m_BlockVirtualEffectStripeYDistance = 1;
    const ZKGridPoint centre{4, 4};
    std::set<std::pair<int, int>> circle, around, stripeX, stripeXEx, stripeY;
    for (int j = -2; j <= 2; ++j)
        for (int i = -2; i <= 2; ++i)
        {
            // The centre cell itself is expected to stay still in both shapes.
            if (i == 0 && j == 0)
                continue;
            around.insert({i, j});
            // Offset (2, 0) gives 4 and is in, while (2, 1) gives 5 and is out, so the circle
            // keeps 12 of the square's 24 cells.
            if (i * i + j * j <= 4)
                circle.insert({i, j});
        }
    // From a centre at 4, offsets -4 to 4 cover cells 0 to 8: a stripe runs the full length of the
    // board, and its distance only counts the lines to each side. The stripe's own line is not
    // expected to swing.
    for (int dx = -4; dx <= 4; ++dx)
    {
        for (const int dy : {-2, -1, 1, 2})
            stripeX.insert({dx, dy});
        for (const int dy : {-2, 2})
            stripeXEx.insert({dx, dy});
        // For the column stripe the loop variable serves as the row offset.
        for (const int side : {-1, 1})
            stripeY.insert({side, dx});
    }
    const struct
    {
        const char* name;
        Shape shape;
        bool isEx;
        std::set<std::pair<int, int>> cells;
    } cases[] = {
        {"a circle of reach 2 leaves the corners out", Shape::Circle, false, circle},
        {"around of reach 2 takes the whole square", Shape::Around, false, around},
        {"a row's stripe, two rows each side", Shape::StripeX, false, stripeX},
        {"an extended one skips the rows beside it", Shape::StripeX, true, stripeXEx},
        {"a column's stripe, one column each side", Shape::StripeY, false, stripeY},
        {"no shape", Shape::None, false, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear();
        Manager.PlayShockWave(centre, c.shape, c.isEx);
        // Comparing whole sets fails on an extra cell as well as on a missing one.
        EXPECT_EQ(Swung(centre), c.cells);
    }
}

TEST_F(RenderShockWave, ABlockSwingsAwayWeakerAndLaterTheFartherItStands)
{
    Properties.m_BlockVirtualEffectCircleDistance = 3;
    Properties.m_BlockCircleVirtualEffectFactor = 0.4f;
    Properties.m_BlockCircleVirtualScaleEffectFactor = 0.2f;
    Properties.m_BlockVirtualEffectDistanceFactor = 1.0f;
    Properties.m_BlockVirtualEffectShockWaveInterval = 0.05f;
    Properties.m_BlockVirtualScaleEffectShockWaveInterval = 0.1f;
    Properties.m_BlockVirtualEffectDuration = 0.6f;
    Properties.m_BlockVirtualScaleEffectDuration = 0.7f;
    Manager.PlayShockWave({4, 4}, Shape::Circle, false);
    const struct
    {
        // The last cell is two steps off on both axes, about 2.83 away, so it still lies within
        // the reach of 3.
        int x, y;
        float distance;
    } cells[] = {{5, 4, 1.0f}, {6, 4, 2.0f}, {6, 6, std::sqrt(8.0f)}};
    for (const auto& c : cells)
    {
        SCOPED_TRACE(c.distance);
        const FakeRenderBlock& b = At(c.x, c.y);
        ASSERT_EQ(b.Swings.size(), 1u);
        ASSERT_EQ(b.Pulses.size(), 1u);
        EXPECT_EQ(b.Swings[0].Origin, ZKGridPoint(4, 4));
        // At distance 2 the swing has power 0.4 / 2 = 0.2 and delay 0.05 * 2 = 0.1; the duration
        // does not change with distance.
        EXPECT_NEAR(b.Swings[0].Power, 0.4f / c.distance, 1e-5f);
        EXPECT_NEAR(b.Swings[0].Delay, 0.05f * c.distance, 1e-5f);
        EXPECT_NEAR(b.Swings[0].Duration, 0.6f, 1e-6f);
        // The pulse follows the same rule with its own factor and interval: at distance 2 its
        // power is 0.2 / 2 = 0.1 and its delay 0.1 * 2 = 0.2.
        EXPECT_NEAR(b.Pulses[0].Power, 0.2f / c.distance, 1e-5f);
        EXPECT_NEAR(b.Pulses[0].Delay, 0.1f * c.distance, 1e-5f);
        EXPECT_NEAR(b.Pulses[0].Duration, 0.7f, 1e-6f);
    }
}

TEST_F(RenderShockWave, AroundTakesItsDirectNeighboursAsFartherInStrengthOnly)
{
    Properties.m_BlockVirtualEffectAroundDistance = 1;
    Properties.m_BlockAroundVirtualEffectFactor = 1.0f;
    Properties.m_BlockVirtualEffectDistanceFactor = 1.0f;
    Properties.m_BlockVirtualUnbeatableGimmickAdjustFactor = 0.5f;
    Properties.m_BlockVirtualEffectShockWaveInterval = 0.1f;
    Manager.PlayShockWave({4, 4}, Shape::Around, false, 2.0f);
    ASSERT_EQ(At(5, 4).Swings.size(), 1u);
    // The adjustment of 0.5 is added to the real distance of 1 before dividing, which leaves
    // 0.667, less than the diagonal neighbour's 0.707 below.
    EXPECT_NEAR(At(5, 4).Swings[0].Power, 1.0f / 1.5f, 1e-5f);
    // The delay keeps the unadjusted distance: 0.1 * 1, times the 2.0 passed to the call. With the
    // adjusted 1.5 it would be 0.3.
    EXPECT_NEAR(At(5, 4).Swings[0].Delay, 0.2f, 1e-5f);
    ASSERT_EQ(At(5, 5).Swings.size(), 1u);
    EXPECT_NEAR(At(5, 5).Swings[0].Power, 1.0f / std::sqrt(2.0f), 1e-5f);
}

TEST_F(RenderShockWave, BlocksThatCannotSwingOrEmptyCellsAreLeftOut)
{
    Properties.m_BlockVirtualEffectCircleDistance = 1;
    // A circle of reach 1 has four cells, and these three lines each rule out one for a different
    // reason, leaving only the cell above the centre in the set, at offset (0, -1).
    At(5, 4).CanSwing = false;
    At(3, 4).Active = false;
    Board.GetBlock(4, 5)->Color = ZKBlockColor::Empty;
    Manager.PlayShockWave({4, 4}, Shape::Circle, false);
    EXPECT_EQ(Swung({4, 4}), (std::set<std::pair<int, int>>{{0, -1}}));
    Manager.RenderDisabled = true;
    // Without this the swing from the first wave would still be listed and the check for an empty
    // set would fail.
    Clear();
    Manager.PlayShockWave({4, 4}, Shape::Around, false);
    EXPECT_TRUE(Swung({4, 4}).empty());
    Manager.RenderDisabled = false;
}

TEST_F(RenderShockWave, ADiagonalPlaysCircleWavesAlongItsFourRays)
{
    Properties.m_BlockVirtualEffectCircleDistance = 1;
    Manager.PlayDiagonalShockWave({0, 0});
    // From a corner only one ray stays inside: waves at (1,1) .. (8,8), and
    // their circles swing the cells beside that diagonal.
    EXPECT_FALSE(At(1, 0).Swings.empty());
    // This cell lies beside both (7, 7) and (8, 8), so it shows that the ray gets to the far end
    // of the board, not which of the two waves swung it.
    EXPECT_FALSE(At(8, 7).Swings.empty());
    // The other two corners are far from every wave on the ray, so a swing there would mean a wave
    // off the diagonal.
    EXPECT_TRUE(At(0, 8).Swings.empty());
    EXPECT_TRUE(At(8, 0).Swings.empty());
}
} // namespace
