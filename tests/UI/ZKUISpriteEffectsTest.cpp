/*
 * Checks components that change sprites over time: grey converters for one sprite or a tree, a
 * light that tints a widget by its direction, and a controller that replays a tween at random
 * intervals. Their effect appears when a frame runs, so the tests change a field or a transform,
 * advance the world and read the result. The interval test counts replays through a small tween
 * that notes each sample at factor 0.
 */
#include "UIGemVirtualLight.h"
#include "UIGrayScaleConverter.h"
#include "ZKSharedRandom.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Counts the times it was started from its beginning.
class CountingTween final : public engine::ui::Tween
{
public:
    int samplesAtZero = 0;

protected:
    void OnSample(float factor) override
    {
        // Exact comparison is meant: a start from the beginning samples exactly 0, while later
        // steps of a running tween lie above it.
        if (factor == 0)
            ++samplesAtZero;
    }
};
} // namespace

class ZKUISpriteEffectsTest : public ::testing::Test
{
protected:
    ZKUISpriteEffectsTest() { world.MakeCurrent(); }
    // The caller picks the frame length, since the interval test depends on exact steps.
    void Frames(int n, double dt)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    engine::World world;
};

TEST_F(ZKUISpriteEffectsTest, GreyIntensityIsKeptInRangeOnOneSpriteOrATree)
{
    engine::Object* o = world.CreateObject("Icon");
    auto* sprite = o->AddComponent<engine::ui::Sprite>();
    auto* grey = o->AddComponent<UIGrayScaleConverter>();
    grey->m_Sprite = sprite;
    Frames(1, 0.1);
    // Nothing has set the intensity yet, so 0.8 is the converter's default.
    EXPECT_FLOAT_EQ(sprite->GetGreyIntensity(), 0.8f);
    grey->m_Intensity = 1.5f;
    Frames(1, 0.1);
    // The limit is written back to the field as well as applied to the sprite, so 1.5 does not
    // linger in m_Intensity.
    EXPECT_EQ(grey->m_Intensity, 1.0f);
    EXPECT_EQ(sprite->GetGreyIntensity(), 1.0f);
    grey->m_Intensity = -2;
    Frames(1, 0.1);
    EXPECT_EQ(sprite->GetGreyIntensity(), 0.0f);

    engine::Object* tree = world.CreateObject("Card");
    auto* top = tree->AddComponent<engine::ui::Sprite>();
    // Sits two levels below the converter, so the count of 2 needs a search of the whole tree,
    // including the converter's own object.
    auto* below =
        world.CreateObject("Face", world.CreateObject("Frame", tree))->AddComponent<engine::ui::Sprite>();
    auto* list = tree->AddComponent<UIGrayScaleListConverter>();
    Frames(1, 0.1);
    EXPECT_EQ(list->GetSpriteCount(), 2u);
    list->m_Intensity = 0.25f;
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(top->GetGreyIntensity(), 0.25f);
    EXPECT_FLOAT_EQ(below->GetGreyIntensity(), 0.25f);
}

TEST_F(ZKUISpriteEffectsTest, TheVirtualLightTintsByTheWayItFaces)
{
    engine::Object* gem = world.CreateObject("Gem");
    auto* widget = gem->AddComponent<engine::ui::Widget>();
    widget->SetColor({1, 1, 1, 0.4f});
    engine::Object* lamp = world.CreateObject("Lamp");
    auto* light = lamp->AddComponent<UIGemVirtualLight>();
    light->m_TargetWidget = widget;
    // Each colour channel is 0.5 + 0.5 x the matching part of the forward direction. Unturned,
    // forward is (0, 0, 1) and gives (0.5, 0.5, 1); a 90 degree turn about y makes it (1, 0, 0)
    // and gives (1, 0.5, 0.5). Alpha stays at the widget's own 0.4.
    struct Case
    {
        engine::Vector3 euler;
        engine::Color colour;
    } cases[] = {
        {{0, 0, 0}, {0.5f, 0.5f, 1, 0.4f}},
        {{0, 90, 0}, {1, 0.5f, 0.5f, 0.4f}},
        {{-90, 0, 0}, {0.5f, 1, 0.5f, 0.4f}},
    };
    for (const Case& c : cases)
    {
        lamp->GetTransform().SetLocalRotation(engine::Quaternion::Euler(c.euler));
        Frames(1, 0.1);
        const engine::Color got = widget->GetColor();
        EXPECT_NEAR(got.r, c.colour.r, 1e-5f) << c.euler.x << "," << c.euler.y;
        EXPECT_NEAR(got.g, c.colour.g, 1e-5f) << c.euler.x << "," << c.euler.y;
        EXPECT_NEAR(got.b, c.colour.b, 1e-5f) << c.euler.x << "," << c.euler.y;
        EXPECT_EQ(got.a, c.colour.a);
    }
    // Stopping sets full white, alpha included, so the widget's earlier 0.4 is not restored.
    light->Stop();
    EXPECT_EQ(widget->GetColor(), (engine::Color{1, 1, 1, 1}));
    lamp->GetTransform().SetLocalRotation({});
    Frames(1, 0.1);
    EXPECT_EQ(widget->GetColor(), (engine::Color{1, 1, 1, 1})) << "off: the tint stays white";
    light->Play();
    Frames(1, 0.1);
    EXPECT_NEAR(widget->GetColor().b, 1, 1e-5f);
}

TEST_F(ZKUISpriteEffectsTest, TheLightControllerReplaysItsTweenAtItsInterval)
{
    ZKSharedRandom::Seed(7);
    engine::Object* o = world.CreateObject("Board");
    auto* tween = o->AddComponent<CountingTween>();
    tween->SetDuration(1);
    // Disabled at first, so that a sample at 0 can come only from the controller starting it.
    tween->SetEnabled(false);
    auto* controller = o->AddComponent<UIGemVirtualLightController>();
    // Equal bounds take the chance out of the interval. 3.5 and 0.25 are exact in binary, so 14
    // frames add up to 3.5 s without rounding.
    controller->m_RandomMinTime = controller->m_RandomMaxTime = 3.5f;
    controller->m_Tweener = tween;
    // 0.25 s frames: a replay every 14 frames, the first 3.5 s in.
    Frames(13, 0.25);
    EXPECT_EQ(tween->samplesAtZero, 0);
    Frames(1, 0.25);
    EXPECT_EQ(tween->samplesAtZero, 1);
    EXPECT_TRUE(tween->IsEnabled());
    Frames(14, 0.25);
    EXPECT_EQ(tween->samplesAtZero, 2);

    controller->Stop();
    EXPECT_FALSE(tween->IsEnabled());
    const int stopped = tween->samplesAtZero;
    // 40 frames are 10 s, enough for two more replays at 3.5 s had the controller kept running.
    Frames(40, 0.25);
    EXPECT_EQ(tween->samplesAtZero, stopped) << "no replays once stopped";

    controller->m_RandomMinTime = 2;
    controller->m_RandomMaxTime = 4;
    controller->Play();
    // 50 frames are 12.5 s, long enough for several draws between 2 and 4 s. The time left may
    // fall below zero by at most one frame, hence the lower bound of -0.25.
    for (int i = 0; i < 50; ++i)
    {
        Frames(1, 0.25);
        EXPECT_GE(controller->GetTimeLeft(), -0.25f);
        EXPECT_LE(controller->GetTimeLeft(), 4.0f);
    }
}
