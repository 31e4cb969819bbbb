/*
 * Checks several small UI components by stepping the world in frames of 0.1 s and reading their
 * state afterwards. Components that read their fields when enabled are built on an inactive
 * object, filled in and then switched on, so they start with complete data. The timed tests turn
 * clip lengths and pauses into frame counts and look on both sides of the moment when something
 * should change.
 */
#include "ZKUITestSupport.h"

#include "ZKSharedRandom.h"
#include "ZKUIAnimationEventAutoHide.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIFollowObject.h"
#include "ZKUIGlobalTextureLight.h"
#include "ZKUILetterBox.h"
#include "ZKUIMenuOpenButton.h"
#include "ZKUIShowEffect.h"

#include "engine/ui/Sprite.h"

namespace
{
using CommonComponentsTest = ZKUITest;

TEST_F(CommonComponentsTest, AFollowerTakesItsTargetsPlaceOnTheUIPlane)
{
    engine::Object* target = world.CreateObject("Target");
    // The depth of 50 shows that x and y are copied while z is put to 0, the UI plane.
    target->GetTransform().SetPosition({10, 20, 50});
    target->GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, 30));
    auto* follower = world.CreateObject("Follower")->AddComponent<ZKUIFollowObject>();
    follower->m_TargetObject = target;
    Frames(1);
    EXPECT_EQ(follower->GetTransform().GetPosition(), (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(follower->GetTransform().GetRotation(), target->GetTransform().GetRotation());
}

class ShowEffectTest : public ZKUITest
{
protected:
    // Builds an effect whose main target and single sub target are children of its own object.
    // Without hideClip the hide clip stays at its default, which the effect treats as having
    // nothing to play.
    ZKUIShowEffect* Effect(ZKUIShowEffect::HideEvent event, bool hideClip)
    {
        engine::Object* o = world.CreateObject("Effect");
        o->SetActive(false);
        auto* effect = o->AddComponent<ZKUIShowEffect>();
        effect->m_ShowClip = ZKUIClip{"Show", 0.3f};
        if (hideClip)
            effect->m_HideClip = ZKUIClip{"Hide", 0.2f};
        effect->m_HideEvent = event;
        effect->m_HideTarget = world.CreateObject("Target", o);
        effect->m_SubHideTargetList = {world.CreateObject("Sub", o)};
        o->SetActive(true);
        return effect;
    }
};

TEST_F(ShowEffectTest, TargetsHideWhenTheChosenClipHasPlayedOut)
{
    struct Case
    {
        const char* name;
        ZKUIShowEffect::HideEvent event;
        bool hideClip;
        bool callHide;
        int framesShown; // 0.1 s frames the targets stay after the call
    };
    // With 0.1 s frames the 0.3 s show clip keeps the targets for 3 frames and the 0.2 s hide clip
    // for 2; the next frame hides them. With no hide clip, no frame is needed.
    const Case cases[] = {
        {"one-shot show", ZKUIShowEffect::HideEvent::ShowEnd, true, false, 3},
        {"hide clip", ZKUIShowEffect::HideEvent::HideEnd, true, true, 2},
        {"no hide clip hides at once", ZKUIShowEffect::HideEvent::HideEnd, false, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKUIShowEffect* effect = Effect(c.event, c.hideClip);
        // Hides the targets first, so that PlayShow has to be what makes them visible.
        effect->SetActiveImmediata(false);
        effect->PlayShow();
        EXPECT_TRUE(effect->IsActive());
        EXPECT_TRUE(effect->m_SubHideTargetList[0]->IsActiveSelf());
        if (c.callHide)
            effect->PlayHide();
        Frames(c.framesShown);
        if (c.framesShown > 0)
        {
            EXPECT_TRUE(effect->IsActive());
            Frames(1);
        }
        EXPECT_FALSE(effect->IsActive());
        EXPECT_FALSE(effect->m_SubHideTargetList[0]->IsActiveSelf());
        EXPECT_FALSE(effect->IsStartHide());
    }
}

TEST_F(CommonComponentsTest, TheTextureLightShinesAtRandomPausesOnlyWhileRunning)
{
    // A fixed seed makes the random pause the same on each run.
    ZKSharedRandom::Seed(7);
    ZKUILetterBox* letterBox = ZKUILetterBox::Create();
    ASSERT_NE(letterBox, nullptr);
    ZKUIGlobalTextureLight* light = ZKUIGlobalTextureLight::CreateInstance();
    ASSERT_NE(light, nullptr);
    // A distinct layer on the parent shows that SetParent hands the layer down as well as moving
    // the light.
    letterBox->m_GlobalLightParent->SetLayer(5);
    light->SetParent(letterBox->m_GlobalLightParent.Get());
    EXPECT_EQ(light->GetObject().GetParent(), letterBox->m_GlobalLightParent.Get());
    EXPECT_EQ(light->GetObject().GetLayer(), 5);
    Frames(1);
    EXPECT_FALSE(light->m_Widget->IsEnabled());
    EXPECT_FALSE(light->IsRunning());
    // Ten seconds is longer than the longest pause of 7 s, so a light that had started by itself
    // would have played by now.
    Frames(100);
    EXPECT_FALSE(light->m_Animation->IsPlaying()) << "idle until a scene starts it";

    light->StopAndPlay();
    const float countdown = light->GetCountdown();
    EXPECT_GE(countdown, 3.5f);
    EXPECT_LE(countdown, 7.0f);
    // Stops short of the end, then steps past it. A countdown of 4.26 s gives 42 - 1 = 41 quiet
    // frames, or 4.1 s, and two more reach 4.3 s.
    const int quiet = static_cast<int>(countdown * 10) - 1;
    Frames(quiet);
    EXPECT_FALSE(light->m_Animation->IsPlaying());
    Frames(2);
    EXPECT_TRUE(light->m_Animation->IsPlaying());
    light->Stop();
    EXPECT_FALSE(light->m_Animation->IsPlaying());
    EXPECT_FALSE(light->IsRunning());
}

TEST_F(CommonComponentsTest, TheMenuAlarmNeverShowsAndAnEndEventHidesItsObject)
{
    engine::Object* o = world.CreateObject("Menu");
    o->SetActive(false);
    auto* button = o->AddComponent<ZKUIMenuOpenButton>();
    button->m_MenuOpenAlarmGroup = world.CreateObject("Alarm", o);
    o->SetActive(true);
    // Enabling the button is enough to hide the alarm, which was active when it was created.
    EXPECT_FALSE(button->m_MenuOpenAlarmGroup->IsActiveSelf());
    EXPECT_FALSE(button->IsPossiblePlayMenuOpenAlarm());
    button->SetActive(false);
    EXPECT_FALSE(o->IsActiveSelf());

    auto* autoHide = world.CreateObject("Flash")->AddComponent<ZKUIAnimationEventAutoHide>();
    // Called directly in place of the animation that would raise the event at its end.
    autoHide->OnEndAnimationEvent();
    EXPECT_FALSE(autoHide->GetObject().IsActiveSelf());
}
} // namespace
