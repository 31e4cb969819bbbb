// The face: the smile's and the blink's random thresholds at their edges, no
// blink over a smile, one trigger for two smiles in a frame, and a part
// without an animator.
#include "MwInGameCharacterActionController.h"
#include "ZKCharacterAnimator.h"
#include "ZKCharacterPartTemplates.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <deque>

namespace
{
// Builds one face with an animator and the controller in a world of its own, and replaces both
// random sources so that a test decides each outcome. Time moves only through RunFrame, which
// makes the waits exact to a frame.
class MwInGameCharacterActionControllerTest : public ::testing::Test
{
protected:
    MwInGameCharacterActionControllerTest()
    {
        world.MakeCurrent();
        face = world.CreateObject("Face");
        animator = face->AddComponent<ZKCharacterAnimator>();
        animator->SetData(ZKCharacterPartTemplates::BuildData(ZKCharacterRenderType::Accessory, 1, ZKAvatarStateType::Sit));
        actions = face->AddComponent<MwInGameCharacterActionController>();
        // Hands out the numbers in ints front first, and 99 once they run out, so an unplanned
        // draw does not fail by itself. The checks pin the bounds the controller asks for on each
        // draw.
        actions->RandomInt = [this](int lo, int hi)
        {
            EXPECT_EQ(lo, 1);
            EXPECT_EQ(hi, 99);
            const int r = ints.empty() ? 99 : ints.front();
            if (!ints.empty())
                ints.pop_front();
            return r;
        };
        actions->RandomFloat = [](float lo, float hi)
        {
            EXPECT_EQ(lo, 2.0f);
            EXPECT_EQ(hi, 8.0f);
            // The shortest interval allowed, so a blink falls due after 2 s, or twenty default
            // frames.
            return 2.0f;
        };
    }
    void Frames(int n, double dt = 0.1)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    // Which face trigger is set, "" for none.
    std::string Trigger() const
    {
        // The first set name in this order wins, so two triggers set together would look like one.
        // A test that cares about both has to ask for each by name.
        for (const char* name : {"Smile1", "Smile2", "EyeTwinkle1", "EyeTwinkle2"})
            if (animator->GetBool(name))
                return name;
        return "";
    }

    engine::World world;
    engine::Object* face = nullptr;
    ZKCharacterAnimator* animator = nullptr;
    MwInGameCharacterActionController* actions = nullptr;
    std::deque<int> ints;
};

TEST_F(MwInGameCharacterActionControllerTest, TheRandomSmileSplitsAtFifty)
{
    // Both ends of the range and both sides of the split: 50 still gives Smile2, 51 already
    // Smile1.
    const std::pair<int, const char*> cases[] = {{1, "Smile2"}, {50, "Smile2"}, {51, "Smile1"}, {99, "Smile1"}};
    for (const auto& [r, expected] : cases)
    {
        ints = {r};
        actions->PlaySmile();
        // Set at the end of the frame, not at once.
        EXPECT_EQ(Trigger(), "");
        // The frames are kept tiny so that all four cases take 0.04 s, far from the first blink,
        // which would draw a number too.
        world.RunFrame(0.01);
        EXPECT_EQ(Trigger(), expected) << r;
        // Left set, the trigger would break the next case, which expects none before its frame has
        // run.
        animator->ResetTrigger(expected);
    }
}

TEST_F(MwInGameCharacterActionControllerTest, TheBlinkSplitsAtTenAndWaitsItsInterval)
{
    const std::pair<int, const char*> cases[] = {{10, "EyeTwinkle2"}, {11, "EyeTwinkle1"}};
    // Each interval runs from the blink before.
    float from = world.GetClock().GetTime();
    for (const auto& [r, expected] : cases)
    {
        ints = {r};
        int frames = 0;
        // The cap of 50 frames is 5 s, so a blink that never comes fails the check below instead
        // of hanging the test.
        while (Trigger().empty() && frames < 50)
            Frames(1), ++frames;
        // The interval drawn was 2 s: the blink comes once 2 s have passed, not before.
        EXPECT_EQ(Trigger(), expected) << r;
        EXPECT_GE(world.GetClock().GetTime() - from, 2.0f - 1e-4f);
        // Allows about two frames beyond the 2 s for the frame in which the blink is noticed.
        EXPECT_LT(world.GetClock().GetTime() - from, 2.25f);
        EXPECT_EQ(actions->GetTwinkleElapsed(), 0.0f);
        from = world.GetClock().GetTime();
        // The trigger only asks for the blink; one more frame lets the animator enter the state.
        Frames(1);
        EXPECT_EQ(animator->GetCurrentState(ZKCharacterAnimator::FaceLayer).name, expected);
        // With the frame above this makes 1.1 s, short of the 2 s interval, so the next blink
        // cannot slip in here.
        Frames(10); // let the blink end
    }
}

TEST_F(MwInGameCharacterActionControllerTest, NoBlinkWhileSmilingButANewInterval)
{
    // This number is bait: a blink would take it and leave ints empty.
    ints = {50};
    for (int i = 0; i < 25; ++i)
    {
        // Restarted before each frame, so the smile cannot run out during the test.
        animator->Play("Smile1", ZKCharacterAnimator::FaceLayer, 0);
        Frames(1);
        EXPECT_EQ(Trigger(), "");
    }
    // The interval ran out inside those 2.5 s and started again.
    EXPECT_LT(actions->GetTwinkleElapsed(), 0.6f);
    EXPECT_EQ(ints.size(), 1u) << "no number drawn for a blink";
}

TEST_F(MwInGameCharacterActionControllerTest, TwoSmilesInOneFrameSetOnlyTheSecond)
{
    // The first request alone would give Smile2 and the second Smile1, so the result shows which
    // one stood.
    ints = {1, 99};
    actions->PlaySmile();
    actions->PlaySmile();
    world.RunFrame(0.01);
    EXPECT_TRUE(animator->GetBool("Smile1"));
    EXPECT_FALSE(animator->GetBool("Smile2"));
}

TEST_F(MwInGameCharacterActionControllerTest, APartWithoutAnAnimatorIgnoresEveryRequest)
{
    engine::Object* bare = world.CreateObject("Bare");
    auto* lonely = bare->AddComponent<MwInGameCharacterActionController>();
    int drawn = 0;
    // Counts the draws of this controller alone; the fixture's face runs in the same frames with
    // its own RandomInt.
    lonely->RandomInt = [&](int, int) { return ++drawn; };
    lonely->PlaySmile();
    lonely->PlayAction(MwCharacterAction::EyeTwinkle1);
    Frames(30);
    EXPECT_EQ(drawn, 0);
}

TEST_F(MwInGameCharacterActionControllerTest, ASmileShowsTheSmilingFaceThenTheOpenEyesAgain)
{
    // Built from the same data as the animator's, so the pose it applies finds the same slots.
    engine::Skeleton skeleton(
        ZKCharacterPartTemplates::BuildData(ZKCharacterRenderType::Accessory, 1, ZKAvatarStateType::Sit));
    const int open = skeleton.GetData().FindSlot("eyes_open");
    const int smile = skeleton.GetData().FindSlot("eyes_smile");
    ints = {1};
    actions->PlaySmile();
    Frames(3);
    animator->ApplyTo(skeleton);
    EXPECT_EQ(skeleton.GetSlots()[static_cast<size_t>(open)].color.a, 0.0f);
    EXPECT_EQ(skeleton.GetSlots()[static_cast<size_t>(smile)].color.a, 1.0f);
    // This brings the total to 1.7 s, still before the first blink at 2 s, which could otherwise
    // disturb the open eyes.
    Frames(14);
    animator->ApplyTo(skeleton);
    EXPECT_EQ(skeleton.GetSlots()[static_cast<size_t>(open)].color.a, 1.0f);
    EXPECT_EQ(skeleton.GetSlots()[static_cast<size_t>(smile)].color.a, 0.0f);
}

} // namespace
