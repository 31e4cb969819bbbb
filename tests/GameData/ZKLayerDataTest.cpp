/*
 * Pins two decisions a ZKLayerData record derives from its fill mode: which block entries it
 * drops, and which replacement switches are in force. Both tests walk a table of cases and build a
 * fresh record for each row, so no row inherits a setting from the one before. Failure messages
 * print the enum values as integers, which is how a failing row is told from its neighbours.
 */
#include "ZKLayerData.h"

#include <gtest/gtest.h>

TEST(ZKLayerDataTest, EmptyBlockEntriesAreDroppedUnlessTheFillKeepsThem)
{
    struct Case
    {
        ZKBlockFillMode mode;
        bool keepEmptySwitch;
        ZKBlockColor color;
        bool dropped;
    };
    using M = ZKBlockFillMode;
    // Among the colours tried, Empty and None are dropped while Unusable and Red stay. Either a
    // mode that keeps empties or the record's own switch turns the drop off: the last row repeats
    // the first with the switch set and flips the answer.
    const Case cases[] = {
        {M::FullStepDown, false, ZKBlockColor::Empty, true},
        {M::FullStepDown, false, ZKBlockColor::None, true},
        {M::FullStepDown, false, ZKBlockColor::Unusable, false},
        {M::FullStepDown, false, ZKBlockColor::Red, false},
        {M::PlacementNotMatch, false, ZKBlockColor::Empty, true},
        {M::FullStepDownWithEmpty, false, ZKBlockColor::Empty, false},
        {M::PlacementWithEmpty, false, ZKBlockColor::Empty, false},
        {M::PlacementNotMatchExcludeSupplyQueue, false, ZKBlockColor::None, false},
        {M::FullStepDown, true, ZKBlockColor::Empty, false},
    };
    for (const Case& c : cases)
    {
        ZKLayerData layer;
        layer.BlockFillType = c.mode;
        layer.ReplacementEmptyExcludeSupplyQueue = c.keepEmptySwitch;
        ZKBlockInfo block;
        block.BlockType = c.color;
        EXPECT_EQ(layer.IsDroppedBlock(block), c.dropped)
            << static_cast<int>(c.mode) << " " << c.keepEmptySwitch << " " << static_cast<int>(c.color);
    }
}

TEST(ZKLayerDataTest, FillModesImplyTheirSwitchesWithoutChangingTheRecord)
{
    struct Case
    {
        ZKBlockFillMode mode;
        bool dontCheck, onemore, excludeQueue;
    };
    using M = ZKBlockFillMode;
    const Case cases[] = {
        {M::FullStepDown, false, false, false},
        {M::PlacementNotOnemoreSwapMatch, true, true, false},
        {M::PlacementNotMatchExcludeSupplyQueue, false, false, true},
        {M::FullStepDownDontCheckCandyRainbow, true, false, false},
    };
    for (const Case& c : cases)
    {
        ZKLayerData layer;
        layer.BlockFillType = c.mode;
        const auto s = layer.GetEffectiveSwitches();
        EXPECT_EQ(s.DontCheckCandyRainbow, c.dontCheck) << static_cast<int>(c.mode);
        EXPECT_EQ(s.ReplacementOnemoreSwapMatch, c.onemore) << static_cast<int>(c.mode);
        EXPECT_EQ(s.ReplacementEmptyExcludeSupplyQueue, c.excludeQueue) << static_cast<int>(c.mode);
        // The stored field stays false even for the rows whose effective value is true: the
        // implied switch lives in the returned set alone.
        EXPECT_FALSE(layer.DontCheckCandyRainbow);
    }
    // With both authored switches set and the mode left at its default, Dont wins over Force.
    ZKLayerData authored;
    authored.ForceCheckCandyRainbow = true;
    authored.DontCheckCandyRainbow = true;
    EXPECT_TRUE(authored.GetEffectiveSwitches().DontCheckCandyRainbow);
}
