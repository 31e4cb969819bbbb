#include "TweenColorGradient.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using engine::Color;
using engine::ui::Gradient;

class TweenTargetsTest : public ::testing::Test
{
protected:
    TweenTargetsTest() { world.MakeCurrent(); }
    engine::Renderer* WithMaterial(engine::Object& o, Color c)
    {
        auto* r = o.AddComponent<engine::Renderer>();
        auto m = std::make_shared<engine::Material>();
        m->color = c;
        r->SetSharedMaterial(m);
        return r;
    }
    engine::World world;
};

void ExpectColor(Color got, Color want, const char* what)
{
    EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-4f) << what;
}
} // namespace

TEST_F(TweenTargetsTest, AGradientColoursTheFirstTargetItFinds)
{
    const Gradient redToBlue({{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}}, {{0, 1}, {1, 0.5f}});

    // A widget of its own comes first, even with a renderer beside it.
    engine::Object* own = world.CreateObject("Own");
    auto* widget = own->AddComponent<engine::ui::Widget>();
    engine::Renderer* beside = WithMaterial(*own, {0, 1, 0, 1});
    auto* t = own->AddComponent<TweenColorGradient>();
    t->gradient = redToBlue;
    t->Sample(0.5f);
    ExpectColor(widget->GetColor(), {0.5f, 0, 0.5f, 0.75f}, "own widget");
    ExpectColor(beside->GetMaterial()->color, {0, 1, 0, 1}, "the renderer is left alone");
    ExpectColor(t->GetValue(), widget->GetColor(), "read back");

    // No widget: the renderer's material.
    engine::Object* lit = world.CreateObject("Lit");
    engine::Renderer* renderer = WithMaterial(*lit, {1, 1, 1, 1});
    auto* onMaterial = lit->AddComponent<TweenColorGradient>();
    onMaterial->gradient = redToBlue;
    onMaterial->Sample(1);
    ExpectColor(renderer->GetMaterial()->color, {0, 0, 1, 0.5f}, "material");

    // Neither: the first widget below.
    engine::Object* group = world.CreateObject("Group");
    auto* child = world.CreateObject("Label", world.CreateObject("Row", group))->AddComponent<engine::ui::Widget>();
    auto* onChild = group->AddComponent<TweenColorGradient>();
    onChild->gradient = redToBlue;
    onChild->Sample(0);
    ExpectColor(child->GetColor(), {1, 0, 0, 1}, "child widget");

    // Nothing at all: reads opaque black and writes nowhere.
    auto* alone = world.CreateObject("Alone")->AddComponent<TweenColorGradient>();
    alone->Sample(0.3f);
    ExpectColor(alone->GetValue(), {0, 0, 0, 1}, "no target");
}

TEST_F(TweenTargetsTest, IntensityBeginsFromWhereItStandsAndNeverBelowZero)
{
    engine::Object* glow = world.CreateObject("Glow");
    engine::Renderer* renderer = WithMaterial(*glow, {1, 0.5f, 0.2f, 0.2f});
    TweenIntensity* t = TweenIntensity::Begin(*glow, 1.0f, 0.8f);
    EXPECT_FLOAT_EQ(t->from, 0.2f);
    EXPECT_FLOAT_EQ(t->to, 0.8f);
    world.RunFrame(0.5);
    EXPECT_NEAR(renderer->GetMaterial()->color.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->color.r, 1.0f) << "the colour channels are kept";

    // Restarted towards a negative intensity: to 0, at once with no duration.
    EXPECT_EQ(TweenIntensity::Begin(*glow, 0, -3), t) << "the same tween restarts";
    EXPECT_FLOAT_EQ(t->to, 0.0f);
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->color.a, 0.0f);
    EXPECT_FALSE(t->IsEnabled());

    // A toolkit sprite is its target but keeps its own alpha.
    engine::Object* button = world.CreateObject("Button");
    auto* sprite = button->AddComponent<engine::ui::Sprite>();
    sprite->SetAlpha(0.6f);
    TweenIntensity* onSprite = TweenIntensity::Begin(*button, 0, 1);
    EXPECT_FLOAT_EQ(onSprite->GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(sprite->GetAlpha(), 0.6f);
}
