// What the in-game system does for the tutorial and the effects: the
// tutorial is ticked with the play only once the scene has enabled it, a
// tutorial's focus request reaches the screen, and a stage's set-up stops
// every effect still playing from the play before.

#include "ZKTriPeaksPlayFixture.h"

#include <gtest/gtest.h>

TEST(TriPeaksSystemTutorial, TheTutorialIsTickedWithThePlayOnlyOnceEnabled)
{
    ZKTriPeaksPlayFixture f({"2 3 4"}, {"A", "9"});
    ASSERT_TRUE(f.Begin(f.Start(3)));
    for (int i = 0; i < 5; ++i)
        f.Frame();
    EXPECT_EQ(f.outside.tutorialTicks, 0) << "the scene has not enabled it yet";
    f.system.EnableTutorialTick();
    for (int i = 0; i < 5; ++i)
        f.Frame();
    EXPECT_EQ(f.outside.tutorialTicks, 5) << "once a frame, with the play";
}

TEST(TriPeaksSystemTutorial, AFocusRequestReachesTheScreen)
{
    ZKTriPeaksPlayFixture f({"2 3 4"}, {"A", "9"});
    ASSERT_TRUE(f.Begin(f.Start(3)));
    f.system.SetTutorialFocusGroup(42, 6, true);
    EXPECT_EQ(f.views.GetFocus().tutorialUID, 42u);
    EXPECT_EQ(f.views.GetFocus().step, 6);
    EXPECT_TRUE(f.views.GetFocus().on);
    f.system.SetTutorialFocusGroup(42, 6, false);
    EXPECT_FALSE(f.views.GetFocus().on);
}

TEST(TriPeaksSystemTutorial, EverySetUpStopsTheEffectsFirstEvenOneThatFails)
{
    ZKTriPeaksPlayFixture f({"2 3 4"}, {"A", "9"});
    ASSERT_TRUE(f.Begin(f.Start(3)));
    EXPECT_EQ(f.views.GetEffectStops(), 1);
    ZKTriPeaksStageStartInfo missing = f.Start(3);
    missing.stageUID = 999;
    EXPECT_FALSE(f.system.SetupStage(missing));
    EXPECT_EQ(f.views.GetEffectStops(), 2) << "stopped before the stage was looked up";
}
