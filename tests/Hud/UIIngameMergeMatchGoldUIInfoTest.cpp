/*
 * Drives the gold track of the Merge Match screen through the screen itself and checks its rungs,
 * scroll target and slider. Each test fills the gold list, starts a play, and then changes
 * BestMergeLevel and asks the screen to update. The targets are read straight after an update,
 * while the shown slider value needs frames to reach its target.
 */
#include "ZKHudTestSupport.h"

#include "UIIngameMergeMatchGoldUIInfo.h"
#include "UIIngameMergeMatchGoldUIItemObject.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
class UIIngameMergeMatchGoldUIInfoTest : public ZKHudTest
{
protected:
    UIIngameMergeMatchGoldUIInfo& Track() { return *screen->m_MergeMatchGoldGroup.Get(); }
    // Counts the checked rungs by asking each item, so the result does not rely on a total kept by
    // the track.
    int Checked()
    {
        int n = 0;
        for (int i = 0; i < Track().GetItemCount(); ++i)
            n += Track().GetItem(i)->IsChecked() ? 1 : 0;
        return n;
    }
};
} // namespace

// Twelve paying kinds, two checked rungs before the strip scrolls, four in
// view, 100 units apart.
TEST_F(UIIngameMergeMatchGoldUIInfoTest, TheTrackChecksReachedKindsAndScrollsToTheNext)
{
    // The index is the block kind. Entry 0 pays nothing, so rung 0 stands for kind 1 and rung 10
    // for kind 11 with its 1,500 gold.
    properties.m_MergeMatchMakeBlockGoldList = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 1500, 2000};
    MakePlay(ZKStageMode::MergeMatch);
    ASSERT_TRUE(Track().GetObject().IsActiveSelf());
    ASSERT_EQ(Track().GetItemCount(), 12);
    EXPECT_EQ(Track().GetItem(0)->BlockType(), 1);
    EXPECT_EQ(Track().GetItem(10)->m_lbGoldCount.Get()->GetText(), "1,500");
    EXPECT_EQ(Track().GetItem(11)->m_MergeMatchIconSprite.Get()->GetSpriteName(), "G_MergeMatch12");
    EXPECT_TRUE(Track().GetItem(11)->m_GlowMaxGroup.Get()->IsActiveSelf());
    const struct
    {
        int level, checked;
        // At level 5 the strip moves by (5 - 2) x 100 = 300. At level 12 that would be 1000, but
        // with four of twelve rungs in view it stops at (12 - 4) x 100 = 800.
        float x, slider;
    } cases[] = {{0, 0, 0, 0}, {2, 2, 0, 2.0f / 12}, {5, 5, -300, 5.0f / 12}, {12, 12, -800, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.level);
        info.BestMergeLevel = c.level;
        screen->UpdateMergeMatchGoldGroupUI(0, 0);
        EXPECT_EQ(Checked(), c.checked);
        EXPECT_FLOAT_EQ(Track().GetTargetTrackPosition().x, c.x);
        EXPECT_FLOAT_EQ(Track().GetTargetSliderValue(), c.slider);
    }
    // The bar glides to its target.
    Frames(60);
    EXPECT_NEAR(Track().GetSliderValue(), 1.0f, 0.002f);
    // A new play keeps the rungs and starts from the first again at once.
    info.BestMergeLevel = 0;
    screen->Settings(play);
    EXPECT_EQ(Track().GetItemCount(), 12);
    EXPECT_EQ(Checked(), 0);
    EXPECT_EQ(Track().GetSliderValue(), 0.0f);
}

TEST_F(UIIngameMergeMatchGoldUIInfoTest, KindsWithoutGoldGetNoRung)
{
    // Only kinds 2 and 4 pay. Level 3 has reached kind 2 but not kind 4, so one rung of two is
    // checked and the slider target is 1/2.
    properties.m_MergeMatchMakeBlockGoldList = {0, 0, 20, 0, 40};
    MakePlay(ZKStageMode::MergeMatch);
    ASSERT_EQ(Track().GetItemCount(), 2);
    info.BestMergeLevel = 3;
    screen->UpdateMergeMatchGoldGroupUI(0, 0);
    EXPECT_EQ(Checked(), 1);
    EXPECT_FLOAT_EQ(Track().GetTargetSliderValue(), 0.5f);
}

// Outside Merge Match, and on its tutorial's stage map, the track stays hidden.
TEST_F(UIIngameMergeMatchGoldUIInfoTest, OnlyAMergeMatchPlayShowsTheTrack)
{
    properties.m_MergeMatchMakeBlockGoldList = {0, 10, 20};
    MakePlay(ZKStageMode::MoveTurn);
    EXPECT_FALSE(Track().GetObject().IsActiveSelf());
    // Reaching a level while the track is hidden must not check a rung either.
    info.BestMergeLevel = 2;
    screen->UpdateMergeMatchGoldGroupUI(0, 0);
    EXPECT_EQ(Checked(), 0);
    info.StageMode = ZKStageMode::MergeMatch;
    info.StageMapUID = 5;
    play.MergeMatchTutorialStageMapUID = 5;
    screen->Settings(play);
    EXPECT_FALSE(Track().GetObject().IsActiveSelf());
}
