// What a play counts for the player's quests and achievements, and what its
// clear tells the request that pays it.

#include "ZKIngamePlayFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

using ZKIngamePlayTest::ClearingStage;
using ZKIngamePlayTest::Play;
using ZKIngamePlayTest::Seed;

namespace
{
// Checks the counters a play keeps, once through a whole bot play and once by feeding them by
// hand. Both tests flatten the counters into this one array, so a single comparison covers them
// all and a stray count in an unrelated field also fails. The order is shared: ColourCount pairs
// entries by index and the second test's expected values are written in it, so a field moved here
// must move there too.
std::array<int32_t, 15> Fields(const ZKStagePlayStats& s)
{
    return {s.CollectRed,        s.CollectGreen,     s.CollectPurple,          s.CollectYellow,
            s.CollectSky,        s.CollectOrange,    s.WingMakeCount,          s.StripeXMakeCount,
            s.StripeYMakeCount,  s.DiamondMakeCount, s.CandyRainbowMakeCount,  s.SpecialBlockMergeCount,
            s.ItemSlot0UseCount, s.ItemSlot1UseCount, s.ItemSlot2UseCount};
}

// Counting the colour once into fresh stats leaves a 1 only in that colour's entry, and
// multiplying by that mask picks the same entry out of s. Red gives a 1 at index 0, so the sum is
// CollectRed; a colour that is not counted gives 0.
int32_t ColourCount(const ZKStagePlayStats& s, ZKBlockColor colour)
{
    ZKStagePlayStats one;
    one.CountColor(colour);
    const auto mask = Fields(one);
    const auto all = Fields(s);
    int32_t n = 0;
    for (size_t i = 0; i < all.size(); ++i)
        n += mask[i] * all[i];
    return n;
}
} // namespace

TEST(IngamePlayStats, AClearTellsWhatThePlayDestroyedAndMadeAndTheFinishAddsNothing)
{
    Play play;
    ASSERT_TRUE(play.Setup(Play::MakeStart(ClearingStage), Seed).ok());
    ASSERT_TRUE(play.context.Start());
    std::optional<ZKStagePlayStats> atFinish;
    const ZKIngameInfoData& info = play.context.GetInfo();
    play.RunToEnd(20000,
                  [&]
                  {
                      // The condition is polled before each update, so this copies the counters at
                      // the first poll that sees the finish time; without the atFinish check later
                      // frames would overwrite the copy and hide anything the finish added.
                      if (info.IsFinishTime && !atFinish)
                          atFinish = info.PlayStats;
                      return play.CountRequests(ZKIngameRequestKind::ClearNormalStage_Level) > 0;
                  });
    // Points into the host's request list, so the play must not run on while it is in use.
    const ZKIngameRequest* clear = play.FindRequest(ZKIngameRequestKind::ClearNormalStage_Level);
    ASSERT_TRUE(clear) << "the sample stage is cleared on this seed";
    ASSERT_TRUE(atFinish) << "the clear went through the finish phase";
    EXPECT_EQ(Fields(clear->PlayStats), Fields(info.PlayStats));
    EXPECT_EQ(Fields(clear->PlayStats), Fields(*atFinish)) << "the finish phase's bursts count for nothing";
    // Every colour the missions asked for was destroyed at least as often as
    // the missions counted it.
    int32_t destroyed = 0;
    for (const ZKBlockColor c : {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple,
                                 ZKBlockColor::Yellow, ZKBlockColor::Sky, ZKBlockColor::Orange})
        destroyed += ColourCount(clear->PlayStats, c);
    EXPECT_GT(destroyed, 0);
    for (const ZKMissionTarget& t : info.MissionTargets)
    {
        if (ZKBlock::IsMatchColor(t.Color))
        {
            EXPECT_GE(ColourCount(clear->PlayStats, t.Color), t.CurrentCount)
                << "colour " << static_cast<int>(t.Color);
        }
    }
    const ZKStagePlayStats& s = clear->PlayStats;
    EXPECT_GT(s.WingMakeCount + s.StripeXMakeCount + s.StripeYMakeCount + s.DiamondMakeCount +
                  s.CandyRainbowMakeCount,
              0)
        << "the bot's play makes special blocks";
}

TEST(IngamePlayStats, OnlyTheSixMatchColoursTheFiveSpecialsAndThreeItemSlotsCount)
{
    ZKStagePlayStats s;
    for (const ZKBlockColor c : {ZKBlockColor::Red, ZKBlockColor::Orange, ZKBlockColor::Empty,
                                 ZKBlockColor::SpHeart, ZKBlockColor::Black})
        s.CountColor(c);
    for (const ZKBlockType t : {ZKBlockType::G_StripeBomb_X, ZKBlockType::G_StripeBomb_Y, ZKBlockType::G_CandyRainbow,
                                ZKBlockType::Normal, ZKBlockType::G_MergeMatch})
        s.CountSpecialMade(t);
    // Slots 3 and -1 lie just outside the valid 0 to 2 and must leave every entry alone.
    for (const int slot : {0, 2, 2, 3, -1})
        s.CountItemSlotUse(slot);
    s.CountSpecialMerge();
    // Red and orange land at 0 and 5, the specials at 7, 8 and 10, the merge at 11, and the slots
    // at 12 to 14.
    const std::array<int32_t, 15> expected{1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 0, 2};
    EXPECT_EQ(Fields(s), expected);
    EXPECT_EQ(s.GetCount(ZKQuestComplementType::StripeMakeCount), 2) << "both directions";
    EXPECT_EQ(s.GetCount(ZKQuestComplementType::StageClear), 0) << "a play does not count clears";
}
