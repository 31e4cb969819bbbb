/*
 * Tries the tutorial's parts one by one in a bare world, with no controller or table: the
 * typewriter texts, the focus objects found by name, the buttons switched as a group and the
 * placer of arrows and the like. Frames are stepped by hand with a chosen length, so the text's
 * progress can be counted in characters. Focus objects and ignored buttons are reached through
 * static functions, and the tests change what these find by enabling, disabling and destroying
 * objects.
 */
#include "ZKHudBuild.h"
#include "ZKFoundationStartup.h"
#include "ZKTutorialFocusObject.h"
#include "ZKTutorialIgnoreClickButton.h"
#include "ZKTutorialSeqPrefabObject.h"
#include "ZKTutorialStringAnimation.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct ZKTutorialParts : ::testing::Test
{
    ZKTutorialParts()
    {
        world.MakeCurrent();
        ZKFoundationStartup::Connect();
    }
    // Runs before the members are destroyed, so the world still exists while the foundation
    // disconnects.
    ~ZKTutorialParts() override { ZKFoundationStartup::Disconnect(); }
    void Frames(int n, double dt = 1.0 / 60)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    // A typewriter on a label with a background of 100 units.
    template <class T> T* Typewriter()
    {
        engine::Object* o = world.CreateObject("Words");
        // Kept inactive until the label and the background are assigned, so the component is first
        // enabled with both in place.
        o->SetActive(false);
        auto* bg = ZKHudBuild::AddSprite(*o, "BG", "", "", {400, 100});
        auto* label = ZKHudBuild::AddLabel(*o, "Label", 30, {380, 90});
        auto* t = o->AddComponent<T>();
        t->m_Label = label;
        t->m_BG = bg;
        o->SetActive(true);
        return t;
    }
    engine::World world;
};

TEST_F(ZKTutorialParts, TheDialogTypesPausesAtALineBreakAndEndsOnce)
{
    auto* t = Typewriter<ZKTutorialOperatorDialogStringAnimation>();
    int ends = 0, lines = 0;
    t->SetEventHandler([&] { ++ends; }, [&] { ++lines; });
    // An empty text is refused, and no typing begins.
    EXPECT_FALSE(t->PlayAnimationText(""));
    ASSERT_TRUE(t->PlayAnimationText("ab\ncd"));
    // 40 a second: the first three (the break among them) by 0.075 s.
    Frames(5, 0.016);
    // Five frames make 0.08 s, which at 40 a second is 3.2 characters: a, b and the line break.
    // The break counts as a character and calls the line handler.
    EXPECT_EQ(t->GetShownCount(), 3);
    EXPECT_EQ(lines, 1);
    Frames(25, 0.016); // within the half-second pause
    EXPECT_EQ(t->GetShownCount(), 3);
    // By now 0.64 s have passed. The pause ended at about 0.58 s, and the 0.06 s left are enough
    // for c and d at 0.025 s each.
    Frames(10, 0.016);
    EXPECT_EQ(t->GetShownCount(), 5);
    EXPECT_EQ(t->m_Label->GetText(), "ab\ncd");
    EXPECT_EQ(ends, 1);
    Frames(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(ZKTutorialParts, ForcingTheTextShowsItAllWithoutTheEndHandler)
{
    auto* t = Typewriter<ZKTutorialOperatorDialogStringAnimation>();
    int ends = 0;
    t->SetEventHandler([&] { ++ends; }, nullptr);
    EXPECT_FALSE(t->ForceAssignSetText()) << "not typing";
    ASSERT_TRUE(t->PlayAnimationText("한국어 글자"));
    // Two frames are 0.033 s, time for one of the six characters, so nearly all the text is still
    // to come when it is forced.
    Frames(2);
    ASSERT_TRUE(t->ForceAssignSetText());
    EXPECT_EQ(t->m_Label->GetText(), "한국어 글자");
    EXPECT_FALSE(t->IsPlayingAnimation());
    Frames(5);
    // Forcing stops the typing without calling the end handler, so code that forces the text has
    // to carry on by itself.
    EXPECT_EQ(ends, 0);
    // The fast mode shows all but the last at the next update.
    ASSERT_TRUE(t->PlayAnimationText("abcdefghij"));
    ASSERT_TRUE(t->SetSpeedMode(true));
    // One millisecond at the normal rate is 0.04 of a character, so the nine shown come from the
    // fast mode alone.
    Frames(1, 0.001);
    EXPECT_EQ(t->GetShownCount(), 9);
}

TEST_F(ZKTutorialParts, TheBackgroundsGrowWithTheLinesTheirPicturesDoNotHold)
{
    // The dialog's picture holds two lines and the balloon's one, so the same three lines add one
    // line to the first and two to the second.
    const struct
    {
        bool balloon;
        const char* text;
        int extraLines;
    } cases[] = {{false, "one\ntwo\nthree", 1}, {false, "one\ntwo", 0}, {true, "one\ntwo\nthree", 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The two typewriters are unrelated pointer types to the conditional operator, so one side
        // is cast to their common base.
        ZKTutorialStringAnimation* t = c.balloon ? static_cast<ZKTutorialStringAnimation*>(
                                                       Typewriter<ZKTutorialSeqTalkBalloonStringAnimation>())
                                                 : Typewriter<ZKTutorialOperatorDialogStringAnimation>();
        ASSERT_TRUE(t->PlayAnimationText(c.text));
        ASSERT_TRUE(t->ForceAssignSetText());
        const float line = static_cast<float>(t->m_Label->GetFontSize());
        // With a font size of 30 the three cases expect 130, 100 and 160. The tolerance of half a
        // line, 15, still catches a height that is one line off.
        EXPECT_NEAR(t->m_BG->GetHeight(), 100 + c.extraLines * line, line * 0.5f);
    }
}

TEST_F(ZKTutorialParts, FocusObjectsAreFoundByNameTheLastEnabledFirst)
{
    engine::Object* first = world.CreateObject("A");
    engine::Object* second = world.CreateObject("B");
    ZKTutorialFocusObject::Mark(*first, "Booster");
    ZKTutorialFocusObject::Mark(*second, "Booster");
    EXPECT_EQ(&ZKTutorialFocusObject::FindTutorialFocusObjectByName("Booster")->GetObject(), second);
    second->SetActive(false);
    EXPECT_EQ(&ZKTutorialFocusObject::FindTutorialFocusObjectByName("Booster")->GetObject(), first);
    world.DestroyImmediate(first);
    // The second object still exists but is inactive, so it is not found either.
    EXPECT_EQ(ZKTutorialFocusObject::FindTutorialFocusObjectByName("Booster"), nullptr);
    // An empty name takes the object's own.
    engine::Object* plain = world.CreateObject("BT_Album");
    plain->AddComponent<ZKTutorialFocusObject>();
    EXPECT_NE(ZKTutorialFocusObject::FindTutorialFocusObjectByName("BT_Album"), nullptr);
}

TEST_F(ZKTutorialParts, APlainTargetTakesTouchesOnlyDuringTheSearchAButtonKeepsItsOwn)
{
    engine::Object* root = world.CreateObject("Screen");
    auto* picture = ZKHudBuild::AddSprite(*root, "Picture", "", "", {50, 50});
    picture->SetHitTarget(true);
    auto* focus = ZKTutorialFocusObject::Mark(picture->GetObject(), "Picture");
    auto* button = ZKHudBuild::AddSprite(*root, "Button", "", "", {50, 50});
    button->SetHitTarget(true);
    ZKHudBuild::AddButton(*button, [] {});
    ZKTutorialFocusObject::Mark(button->GetObject(), "Button");
    // Gives the components a frame to settle before their touch state is read.
    Frames(1);
    EXPECT_TRUE(focus->IsPlain());
    // Marking a picture that has no button takes away the hit target it was given above; it takes
    // touches only while the lockers are enabled.
    EXPECT_FALSE(picture->IsHitTarget());
    ZKTutorialFocusObject::SetEnableLockerAll(true);
    EXPECT_TRUE(picture->IsHitTarget());
    ZKTutorialFocusObject::SetEnableLockerAll(false);
    EXPECT_FALSE(picture->IsHitTarget());
    // Ending the search must not touch a real button, or it would stay dead after the tutorial.
    EXPECT_TRUE(button->IsHitTarget());
}

TEST_F(ZKTutorialParts, IgnoredButtonsSwitchTogetherAndLeaveWhenDestroyed)
{
    engine::Object* root = world.CreateObject("Screen");
    auto* a = ZKHudBuild::AddSprite(*root, "A", "", "", {50, 50});
    auto* b = ZKHudBuild::AddSprite(*root, "B", "", "", {50, 50});
    // The register is static and may hold entries from elsewhere, so the test compares with this
    // count instead of zero.
    const int before = ZKTutorialIgnoreClickButton::RegisteredCount();
    for (auto* s : {a, b})
    {
        s->SetHitTarget(true);
        s->GetObject().AddComponent<ZKTutorialIgnoreClickButton>();
    }
    Frames(1);
    ZKTutorialIgnoreClickButton::SetEnableLockerAll(false);
    EXPECT_FALSE(a->IsHitTarget());
    EXPECT_FALSE(b->IsHitTarget());
    // Destruction has to take the button off the register, or the next switch would reach a sprite
    // that is gone.
    world.DestroyImmediate(&b->GetObject());
    ZKTutorialIgnoreClickButton::SetEnableLockerAll(true);
    EXPECT_TRUE(a->IsHitTarget());
    // Two joined and one was destroyed, which leaves one more than before.
    EXPECT_EQ(ZKTutorialIgnoreClickButton::RegisteredCount(), before + 1);
}

TEST_F(ZKTutorialParts, APlacedObjectTakesItsParentPlaceAndTurn)
{
    engine::Object* parent = world.CreateObject("Parent");
    parent->GetTransform().SetLocalPosition({10, 20, 0});
    engine::Object* arrow = world.CreateObject("Arrow");
    auto* placer = arrow->AddComponent<ZKTutorialSeqPrefabObject>();
    placer->SetParent(&parent->GetTransform());
    placer->SetLocalPosition(5, -5);
    placer->SetLocalRotationZ(90);
    // The position is an offset from the parent: 10 + 5 and 20 - 5.
    EXPECT_EQ(arrow->GetTransform().GetPosition(), engine::Vector3(15, 15, 0));
    const engine::Vector3 turned = arrow->GetTransform().GetLocalRotation() * engine::Vector3(1, 0, 0);
    // A quarter turn takes the x axis onto the y axis. The tolerance allows for rounding in the
    // rotation.
    EXPECT_NEAR(turned.y, 1, 1e-5);
    // Switching the placer switches the whole object it sits on.
    placer->SetActive(false);
    EXPECT_FALSE(arrow->IsActiveSelf());
}
} // namespace
