// The 2D skeleton: bone hierarchy, skins by name, animations with curves,
// colours and events, mixing between animations, and drawing with a
// fallback picture.
#include "engine/Skeleton.h"
#include "engine/SkeletonAnimationState.h"
#include "engine/SkeletonRenderer.h"
#include "engine/ui/UIDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{
using namespace engine;

// Root at (100, 0); an arm 10 along it, rotated 90; a hand 5 along the arm.
std::shared_ptr<SkeletonData> ArmData()
{
    auto d = std::make_shared<SkeletonData>();
    d->bones = {{"root", -1, {100, 0, 0, 1, 1}}, {"arm", 0, {10, 0, 90, 1, 1}}, {"hand", 1, {5, 0, 0, 2, 2}}};
    d->slots = {{"body", 0, Color::White(), "body"}, {"glove", 2, {1, 0, 0, 1}, "glove"}};
    SkinData base{"default", {}};
    base.attachments[{0, "body"}] = {"Atlas/A", "body", "", 0, 0, 0, 10, 10};
    SkinData n{"N", {}};
    n.attachments[{1, "glove"}] = {"Atlas/A", "glove_n", "glove_default", 0, 0, 0, 4, 4};
    SkinData t{"T", {}};
    t.attachments[{1, "glove"}] = {"Atlas/A", "glove_t", "glove_default", 0, 0, 0, 4, 4};
    d->skins = {base, n, t};
    AnimationData wave{"wave", 1.0f, {}, {}, {}, {}, {}};
    wave.rotations.push_back({1, {{0, 0, {}}, {1, 90, {}}}});
    wave.translations.push_back({0, {{0, 0, 0, {KeyCurve::Kind::Stepped}}, {0.5f, 0, 20, {}}}});
    wave.colors.push_back({1, {{0, {1, 0, 0, 1}, {}}, {1, {0, 0, 1, 1}, {}}}});
    wave.events = {{0, "start"}, {0.5f, "strum"}};
    AnimationData still{"still", 1.0f, {}, {}, {}, {}, {}};
    still.rotations.push_back({1, {{0, -90, {}}}});
    d->animations = {wave, still};
    return d;
}

void ExpectPoint(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

Vector2 HandAt(const Skeleton& s) { return s.GetWorld()[2].Apply({0, 0}); }

TEST(SkeletonTest, ChildBonesFollowTheirParentsTurnAndScale)
{
    Skeleton s(ArmData());
    // The arm turns a quarter: the hand's 5 along it points up.
    ExpectPoint(s.GetWorld()[1].Apply({0, 0}), {110, 0});
    ExpectPoint(HandAt(s), {110, 5});
    // The hand's own scale of 2 doubles what it holds.
    ExpectPoint(s.GetWorld()[2].Apply({1, 0}), {110, 7});
    s.GetBones()[0].rotation = 180;
    s.UpdateWorldTransform();
    ExpectPoint(HandAt(s), {90, -5});
}

TEST(SkeletonTest, SkinsAreSetByNameAndAnUnknownNameKeepsTheSkin)
{
    Skeleton s(ArmData());
    // No skin yet: only the default skin's attachments.
    EXPECT_EQ(s.GetAttachment(1), nullptr);
    ASSERT_NE(s.GetAttachment(0), nullptr);
    EXPECT_TRUE(s.SetSkin("T"));
    ASSERT_NE(s.GetAttachment(1), nullptr);
    EXPECT_EQ(s.GetAttachment(1)->sprite, "glove_t");
    EXPECT_EQ(s.GetAttachment(0)->sprite, "body");
    EXPECT_FALSE(s.SetSkin("Missing"));
    EXPECT_EQ(s.GetSkinName(), "T");
    EXPECT_EQ(s.GetAttachment(1)->sprite, "glove_t");
    // The setup pose brings back a slot's attachment after it was hidden.
    s.GetSlots()[1].attachment.clear();
    EXPECT_EQ(s.GetAttachment(1), nullptr);
    s.SetSlotsToSetupPose();
    EXPECT_NE(s.GetAttachment(1), nullptr);
}

TEST(SkeletonTest, CurvesEaseBetweenKeys)
{
    struct Case
    {
        KeyCurve curve;
        float t;
        float expected;
    };
    const Case cases[] = {
        {{KeyCurve::Kind::Linear}, 0.25f, 0.25f},
        {{KeyCurve::Kind::Stepped}, 0.99f, 0.0f},
        {{KeyCurve::Kind::Stepped}, 1.0f, 1.0f},
        // An ease-in-out is symmetric: half the time is half the way, and it lags early.
        {{KeyCurve::Kind::Bezier, 0.42f, 0, 0.58f, 1}, 0.5f, 0.5f},
        {{KeyCurve::Kind::Bezier, 0.42f, 0, 0.58f, 1}, 0.0f, 0.0f},
        {{KeyCurve::Kind::Bezier, 0.42f, 0, 0.58f, 1}, 1.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.Apply(c.t), c.expected, 1e-3f) << c.t;
    EXPECT_LT((KeyCurve{KeyCurve::Kind::Bezier, 0.42f, 0, 0.58f, 1}.Apply(0.2f)), 0.15f);
}

TEST(SkeletonTest, AnAnimationTurnsMovesAndColours)
{
    auto data = ArmData();
    Skeleton s(data);
    SkeletonAnimationState state(data);
    ASSERT_TRUE(state.SetAnimation(0, "wave", true));
    EXPECT_FALSE(state.SetAnimation(0, "nothing", true));
    state.Update(0.25f);
    state.Apply(s);
    EXPECT_NEAR(s.GetBones()[1].rotation, 90 + 22.5f, 1e-3f);
    // A stepped key holds until the next key.
    EXPECT_NEAR(s.GetBones()[0].y, 0, 1e-3f);
    EXPECT_NEAR(s.GetSlots()[1].color.r, 0.75f, 1e-3f);
    EXPECT_NEAR(s.GetSlots()[1].color.b, 0.25f, 1e-3f);
    state.Update(0.5f);
    state.Apply(s);
    EXPECT_NEAR(s.GetBones()[0].y, 20, 1e-3f);
    // A loop wraps: 1.25 s is a quarter into the second lap.
    state.Update(0.5f);
    state.Apply(s);
    EXPECT_NEAR(state.GetCurrent(0).NormalizedTime(), 0.25f, 1e-3f);
    EXPECT_NEAR(s.GetBones()[1].rotation, 90 + 22.5f, 1e-3f);
}

TEST(SkeletonTest, EventsFireOncePerLapIncludingOneAtTheStart)
{
    auto data = ArmData();
    SkeletonAnimationState state(data);
    std::vector<std::string> heard;
    state.SetEventListener([&](int, const AnimationEvent& e) { heard.push_back(e.name); });
    state.SetAnimation(0, "wave", true);
    state.Update(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"start"}));
    state.Update(0.3f);
    EXPECT_EQ(heard.size(), 1u);
    // One long step over a lap end hears the strum, the next start, the next strum.
    state.Update(1.2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "strum", "start", "strum"}));
    // A one-shot stops hearing at its end.
    heard.clear();
    state.SetAnimation(0, "wave", false);
    state.Update(5.0f);
    state.Update(5.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "strum"}));
}

TEST(SkeletonTest, AMixBlendsFromTheOldPoseIntoTheNewOne)
{
    auto data = ArmData();
    Skeleton s(data);
    SkeletonAnimationState state(data);
    state.SetMix("still", "wave", 0.4f);
    state.SetAnimation(0, "still", true);
    state.Update(0.1f);
    state.Apply(s);
    EXPECT_NEAR(s.GetBones()[1].rotation, 0, 1e-3f);
    state.SetAnimation(0, "wave", true);
    EXPECT_TRUE(state.IsMixing(0));
    state.Apply(s);
    // At the change nothing jumps: the old pose still shows.
    EXPECT_NEAR(s.GetBones()[1].rotation, 0, 1e-3f);
    state.Update(0.2f);
    state.Apply(s);
    // Half way: between still's 0 and wave's 90 + 18.
    EXPECT_NEAR(s.GetBones()[1].rotation, 0.5f * (90 + 18), 1e-3f);
    state.Update(0.2f);
    state.Apply(s);
    EXPECT_FALSE(state.IsMixing(0));
    EXPECT_NEAR(s.GetBones()[1].rotation, 90 + 36, 1e-3f);
    // Without a mix set (default 0) a change is immediate.
    state.SetAnimation(0, "still", true);
    EXPECT_FALSE(state.IsMixing(0));
}

TEST(SkeletonTest, AHigherTrackIsAppliedOverALowerOne)
{
    auto data = ArmData();
    Skeleton s(data);
    SkeletonAnimationState state(data);
    state.SetAnimation(0, "wave", true);
    state.SetAnimation(1, "still", true);
    state.Update(0.5f);
    state.Apply(s);
    EXPECT_NEAR(s.GetBones()[1].rotation, 0, 1e-3f);
    EXPECT_NEAR(s.GetBones()[0].y, 20, 1e-3f);
    state.ClearTrack(1);
    state.Apply(s);
    EXPECT_NEAR(s.GetBones()[1].rotation, 90 + 45, 1e-3f);
}

class FakeSprites final : public ui::SpriteSource
{
public:
    std::map<std::string, TextureId> known;
    bool FindSprite(std::string_view, std::string_view sprite, ui::SpriteFrame& out) override
    {
        const auto it = known.find(std::string(sprite));
        if (it == known.end())
            return false;
        out.texture = it->second;
        out.uv = {0, 0, 1, 1};
        return true;
    }
    TextureId FindTexture(std::string_view) override { return NoTexture; }
};

TEST(SkeletonTest, DrawingPlacesRegionsWithYDownAndFallsBackOnceLogged)
{
    auto data = ArmData();
    Skeleton s(data);
    s.SetSkin("N");
    FakeSprites sprites;
    sprites.known = {{"body", 1}, {"glove_default", 1}};
    SkeletonRenderer renderer;
    DrawList list;
    // glove_n is missing: its fallback draws, and the miss is noted once.
    EXPECT_EQ(renderer.Draw(s, sprites, list, {{360, 640}, 2}), 2);
    EXPECT_EQ(renderer.Draw(s, sprites, list, {{360, 640}, 2}), 2);
    EXPECT_EQ(renderer.GetMissing().size(), 1u);
    // Both regions share a picture: one call each frame.
    ASSERT_EQ(list.GetCommands().size(), 2u);
    const auto& v = list.GetVertices();
    ASSERT_EQ(v.size(), 16u);
    // The body's top-left corner: root (100, 0) plus (-5, 5), doubled, y down.
    ExpectPoint(v[0].position, {360 + 2 * 95, 640 - 2 * 5});
    // The glove sits on the hand at (110, 5), red from its slot.
    ExpectPoint({(v[4].position.x + v[6].position.x) / 2, (v[4].position.y + v[6].position.y) / 2}, {580, 630});
    EXPECT_EQ(v[4].color.r, 255);
    EXPECT_EQ(v[4].color.g, 0);
    // Without the fallback either, the region is left out.
    sprites.known.erase("glove_default");
    EXPECT_EQ(renderer.Draw(s, sprites, list, {{0, 0}, 1}), 1);
}

} // namespace
