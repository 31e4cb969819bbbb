// What the result requests and the in-play analytics events carry.

#include "ZKGamePropertyData.h"
#include "ZKIngameEvents.h"
#include "ZKIngamePlayFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using ZKIngamePlayTest::Play;

// The width counts digits and not the sign, so -12 at width 4 takes five characters, and a number
// wider than the width is not cut. The smallest int64_t is listed because its positive value does
// not fit the type, so plain negation would overflow.
TEST(IngameEvents, PaddedNumbersKeepTheirWidthAndSign)
{
    struct Case
    {
        int64_t value;
        int width;
        const char* text;
    };
    const Case cases[] = {
        {7, 4, "0007"},
        {0, 6, "000000"},
        {12345, 4, "12345"},
        {-12, 4, "-0012"},
        {1000000, 4, "1000000"},
        {std::numeric_limits<int64_t>::min(), 4, "-9223372036854775808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKIngameEvents::Digits(c.value, c.width), c.text) << c.value;
}

TEST(IngameEvents, EveryRecordedCommandKindHasItsOwnName)
{
    EXPECT_STREQ(ZKIngameEvents::CommandKindName(ZKPlayCommandKind::SwapBlock), "SwapBlock");
    EXPECT_STREQ(ZKIngameEvents::CommandKindName(ZKPlayCommandKind::BuyItemCashShop), "BuyItemCashShop");
    // The count converted to a kind lies just past the last real one and must give the fallback
    // name.
    EXPECT_STREQ(ZKIngameEvents::CommandKindName(static_cast<ZKPlayCommandKind>(ZKPlayCommandKindCount)),
                 "Unknown");
}

// A Merge Match clear reports the best level made and the gold its levels
// pay, so the season's best number can rise and the gold is granted.
TEST(IngameEvents, AMergeMatchClearCarriesItsBestLevelAndLevelGold)
{
    ZKGamePropertyData properties;
    ASSERT_TRUE(properties
                    .ApplyTemplateText("name = GamePropertyData\n"
                                       "[ZKGamePropertyData]\n"
                                       "m_MergeMatchMakeBlockGoldList = 1, 10, 100, 1000, 10000, 100000\n",
                                       "test.template")
                    .ok());
    // The context gets a pointer to the local table, which is declared first so that it outlives
    // the play.
    Play play([&](ZKIngameContext::Services& s) { s.Properties = &properties; });
    ZKIngameStartInfo start = Play::MakeStart(113);
    ASSERT_EQ(start.Setting.StageMode, ZKStageMode::MergeMatch);
    start.GameKind = ZKIngameGameKind::MergeMatch;
    start.FieldLevel = 3;
    ASSERT_TRUE(play.Setup(start, 4711).ok());
    ASSERT_TRUE(play.context.Start());
    play.RunToEnd(60000);
    const ZKIngameRequest* clear = play.FindRequest(ZKIngameRequestKind::ClearMergeMatch);
    ASSERT_NE(clear, nullptr) << "the play should end with no move left";
    const ZKIngameInfoData& info = play.context.GetInfo();
    ASSERT_GE(info.BestMergeLevel, 1) << "the moves should have merged blocks";
    // The list above pays levels 0 to 5, so a higher level would have no entry and the sum below
    // would not apply.
    ASSERT_LE(info.BestMergeLevel, 5);
    // Adds the pay of each level up to the best one, ten times more at each step: a best level of
    // 2 gives 1 + 10 + 100 = 111.
    int64_t gold = 0;
    for (int level = 0, pay = 1; level <= info.BestMergeLevel; ++level, pay *= 10)
        gold += pay;
    ASSERT_EQ(clear->Values.size(), 5u);
    // The field level put into the start info above, handed back unchanged.
    EXPECT_EQ(clear->Values[0], 3);
    EXPECT_EQ(clear->Values[1], info.BestMergeLevel);
    EXPECT_EQ(clear->Values[2], info.Score);
    EXPECT_EQ(clear->Values[3], gold);
}
