// The effects' looks drawn in the game as the UI toolkit's sprite widgets.
#include "ZKEffectLookView.h"
#include "ZKEffectTestKit.h"
#include "ZKIngameEffectScene.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIEffectFamilies.h"
#include "ZKUIRoot.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace
{
using engine::Vector3;

// The in-game scene over the UI root, stepped by the world's frames.
struct EffectLookScene : ::testing::Test
{
    // Declared before scene, so it is still there when the members are destroyed in reverse order.
    engine::World world;
    std::unique_ptr<ZKIngameEffectScene> scene;

    // Keep this order: the root and the scene are handed no world, so they are made only once the
    // world is current and has its templates.
    EffectLookScene()
    {
        world.MakeCurrent();
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKUIRoot::Create();
        scene = std::make_unique<ZKIngameEffectScene>();
        scene->Initialize(nullptr, nullptr);
    }
    // The scene goes first, while the root it was built over still exists. The pool is shared by
    // the whole process, so effects left in it would show up in the next test's counts.
    ~EffectLookScene() override
    {
        scene.reset();
        ZKEffectPool::Shared().Release();
        ZKUIRoot::FreeInstance();
    }
    ZKIngameEffectManager& Manager() { return scene->GetManager(); }
    const ZKEffectLookView& View() const { return scene->GetLookView(); }
    // Sixty steps a second, so frame counts in these tests turn into time directly: 18 frames are
    // 0.3 s.
    void Frame() { world.RunFrame(1.0 / 60.0); }
    // Counts the active widgets only. The view keeps its widgets when effects end and hides them,
    // so GetWidgetCount does not fall and cannot answer this.
    size_t ShownWidgets() const
    {
        size_t shown = 0;
        for (size_t i = 0; i < View().GetWidgetCount(); ++i)
            shown += View().GetWidget(i)->GetObject().IsActiveSelf() ? 1 : 0;
        return shown;
    }
};

// Sprite sizes as an atlas would give them.
struct SizedSprites final : engine::ui::SpriteSource
{
    // The transparent std::less<> lets find take a string_view without building a string first.
    std::map<std::string, engine::Vector2, std::less<>> sizes;
    // Looks up by sprite name alone, whatever the atlas. An unknown name returns false and leaves
    // out as it was; a known one fills in the size only.
    bool FindSprite(std::string_view, std::string_view sprite, engine::ui::SpriteFrame& out) override
    {
        const auto it = sizes.find(sprite);
        if (it == sizes.end())
            return false;
        out.size = it->second;
        return true;
    }
    engine::TextureId FindTexture(std::string_view) override { return engine::NoTexture; }
};
} // namespace

// Takes each effect through its whole way: play puts it in the shared pool, the next frame lays a
// widget for it, and the widget is hidden again once the pool lets the effect go. The four cases
// run in one scene on purpose, so that the widget count at the end can show the reuse.
TEST_F(EffectLookScene, AnEffectPlayedInTheSceneShowsOneWidgetWithItsLookAtItsPlaceUntilItEnds)
{
    struct Case
    {
        const char* name;
        std::function<void(ZKIngameEffectManager&)> play;
    };
    const Case cases[] = {
        {"a block bursting", [](ZKIngameEffectManager& m) { m.PlayBlockDestroyed(ZKBlockColor::Red, {78, -156, 0}, 1.0f); }},
        {"a bolt between two cells", [](ZKIngameEffectManager& m) { m.PlayBlockCandyLightning({0, 0, 0}, {156, 156, 0}); }},
        {"a stripe across a row", [](ZKIngameEffectManager& m) { m.PlayBlockStripe(ZKBlockColor::Purple, {-78, 0, 0}, true); }},
        {"a combo count", [](ZKIngameEffectManager& m) { m.PlayComboPlus({0, 234, 0}, 4); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKEffectPool& pool = ZKEffectPool::Shared();
        c.play(Manager());
        ASSERT_EQ(pool.GetActiveCount(), 1u);
        Frame();
        ASSERT_EQ(pool.GetActiveCount(), 1u);
        const ZKUIEffect& effect = *pool.GetActiveList().front();
        const ZKEffectLook& look = effect.GetLook();
        ASSERT_EQ(ShownWidgets(), 1u);
        ASSERT_EQ(View().GetShown().size(), 1u);
        EXPECT_EQ(View().GetShown().front(), &effect);
        const engine::ui::Sprite& w = *View().GetWidget(0);
        EXPECT_EQ(w.GetAtlas(), look.Atlas);
        // The sprite itself, or the frame of its sheet the effect is at.
        EXPECT_EQ(w.GetSpriteName(), effect.GetShownSprite());
        // rfind from position 0 is a starts-with test: it accepts both the plain sprite name and a
        // sheet frame's name built on it.
        EXPECT_EQ(w.GetSpriteName().rfind(look.Sprite, 0), 0u);
        // An empty name would pass the starts-with test above for any widget.
        EXPECT_FALSE(look.Sprite.empty());
        // The scene places effects in the board view's units, one to one.
        const engine::Transform& t = w.GetObject().GetTransform();
        EXPECT_EQ(t.GetLocalPosition(), effect.GetWorldPosition());
        EXPECT_EQ(t.GetLocalRotation(), engine::Quaternion::Euler(0, 0, look.Angle));
        EXPECT_FLOAT_EQ(w.GetColor().r, look.Tint.r);
        EXPECT_FLOAT_EQ(w.GetColor().b, look.Tint.b);
        // The two alphas multiply: a tint of 0.5 on a look faded to 0.5 would show at 0.25.
        EXPECT_FLOAT_EQ(w.GetColor().a, look.Tint.a * look.Alpha);
        EXPECT_GT(w.GetWidth(), 0.0f);
        EXPECT_GT(w.GetHeight(), 0.0f);

        // At most ten seconds, so an effect that never ends fails the next check instead of
        // hanging the run.
        for (int frame = 0; frame < 600 && pool.GetActiveCount() > 0; ++frame)
            Frame();
        EXPECT_EQ(pool.GetActiveCount(), 0u);
        // No extra frame is run first, so the widget has to be hidden in the same frame in which
        // the effect leaves the pool.
        EXPECT_EQ(ShownWidgets(), 0u);
        EXPECT_TRUE(View().GetShown().empty());
    }
    // One widget served every play in turn.
    EXPECT_EQ(View().GetWidgetCount(), 1u);
}

// The widget is placed by its middle: between y 0 and y 234 it lies at 117 and is 234 high.
TEST_F(EffectLookScene, ABoltIsAsLongAsTheWayBetweenItsEnds)
{
    Manager().PlayBlockCandyLightning({0, 0, 0}, {0, 234, 0});
    Frame();
    ASSERT_EQ(ShownWidgets(), 1u);
    EXPECT_FLOAT_EQ(View().GetWidget(0)->GetHeight(), 234.0f);
    EXPECT_EQ(View().GetWidget(0)->GetObject().GetTransform().GetLocalPosition(), (Vector3{0, 117, 0}));
}

// The finish-time streak's tail is drawn under its head, one stretched
// sprite from each of its points to the next, until the streak ends.
TEST_F(EffectLookScene, TheFinishStreaksTailIsLaidPointToPointUntilItEnds)
{
    Manager().PlayFinishTimeMoveToTarget({0, 0, 0}, {0, -468, 0}, ZKBlockColor::Yellow);
    // Three quarters of its 0.4 s: having swung back, the head is about
    // half-way down.
    for (int frame = 0; frame < 18; ++frame)
        Frame();
    // A reference to the pool's live list, not a copy, so that the loop further down sees it
    // become empty.
    const auto& active = ZKEffectPool::Shared().GetActiveList();
    ASSERT_EQ(active.size(), 1u);
    const ZKEffectLine* tail = active.front()->GetLine();
    ASSERT_NE(tail, nullptr);
    ASSERT_EQ(tail->Points.size(), 20u);
    // Twenty points make 19 stretches. These are counted apart from the widgets, which is why only
    // the head shows up in ShownWidgets.
    ASSERT_EQ(View().GetLineSegmentCount(), 19u);
    EXPECT_EQ(ShownWidgets(), 1u) << "the head";
    for (size_t i = 0; i + 1 < tail->Points.size(); ++i)
    {
        SCOPED_TRACE(i);
        const Vector3 a = tail->Points[i], b = tail->Points[i + 1];
        const engine::ui::Sprite* segment = View().GetLineSegment(i);
        ASSERT_NE(segment, nullptr);
        EXPECT_TRUE(segment->GetObject().IsActiveSelf());
        // Length is measured in the plane, leaving z out, and the segment sits half-way between
        // its two points.
        EXPECT_NEAR(segment->GetHeight(), (b - a).xy().Length(), 1e-3f);
        const Vector3 at = segment->GetObject().GetTransform().GetLocalPosition();
        EXPECT_NEAR(at.x, 0.5f * (a.x + b.x), 1e-3f);
        EXPECT_NEAR(at.y, 0.5f * (a.y + b.y), 1e-3f);
    }
    EXPECT_NEAR(tail->Points.front().y, 0.0f, 1e-3f) << "from the label";
    EXPECT_LT(tail->Points.back().y, -200.0f) << "to the head, well on its way";
    for (int frame = 0; frame < 120 && !active.empty(); ++frame)
        Frame();
    ASSERT_TRUE(active.empty());
    // One more frame gives the view a draw with the effect gone before its segments are counted.
    Frame();
    EXPECT_EQ(View().GetLineSegmentCount(), 0u);
    // An index past the segment count gives null, so callers have to check the count or the
    // pointer.
    EXPECT_EQ(View().GetLineSegment(0), nullptr);
}

// A sheet's frames follow the effect's time: the lightning runs its four
// frames once per its cycles over its life and ends on its last; a flock
// beats on at its own rate however long it flies.
TEST_F(EffectLookScene, ASpriteSheetShowsTheFrameItsTimeHasReached)
{
    ZKEffectPool& pool = ZKEffectPool::Shared();
    Manager().PlayBlockCandyLightning({0, 0, 0}, {0, 234, 0});
    ASSERT_EQ(pool.GetActiveCount(), 1u);
    const ZKUIEffect& bolt = *pool.GetActiveList().front();
    ASSERT_EQ(bolt.GetLook().Sprite, "fx_bolt");
    ASSERT_EQ(ZKEffectSheetFrames("fx_bolt"), 4);
    std::vector<std::string> seen;
    while (pool.GetActiveCount() > 0 && seen.size() < 600)
    {
        Frame();
        // Once the effect is gone the widget no longer follows it, so comparing the two names
        // would mean nothing.
        if (pool.GetActiveCount() == 0)
            break;
        ASSERT_EQ(View().GetWidget(0)->GetSpriteName(), bolt.GetShownSprite());
        // Notes a name only when it changes, so a frame held over several draws counts once. A
        // second cycle is still seen, because going from the last frame back to the first is a
        // change as well.
        if (seen.empty() || seen.back() != bolt.GetShownSprite())
            seen.push_back(bolt.GetShownSprite());
    }
    // Read after the bolt has ended. No other effect is played in this test, so the pooled object
    // has not been given a new look in between.
    const int32_t cycles = bolt.GetLook().SheetCycles;
    ASSERT_GE(cycles, 1);
    std::vector<std::string> expected;
    // Two cycles, for example, would expect the frames 0, 1, 2, 3, 0, 1, 2, 3.
    for (int32_t c = 0; c < cycles; ++c)
        for (int32_t f = 0; f < 4; ++f)
            expected.push_back(ZKEffectSheetFrameName("fx_bolt", f));
    EXPECT_EQ(seen, expected) << "every frame in order, once per cycle, none skipped at 60 frames a second";
}

// The first round may create whatever it needs; the two after it must get by with that. Counting
// the world's objects as well catches growth outside the view's own list of widgets.
TEST_F(EffectLookScene, ThreeHundredEffectsThenNoneMakeNoNewWidgetAfterTheFirstRound)
{
    ZKEffectPool& pool = ZKEffectPool::Shared();
    const auto round = [&]
    {
        // The bursts share nine columns, x from 0 to 624, and so lie on top of each other. Each
        // still needs a widget of its own.
        for (int i = 0; i < 300; ++i)
            Manager().PlayBlockDestroyed(ZKBlockColor::Green, {static_cast<float>(i % 9) * 78.0f, 0, 0}, 1.0f);
        Frame();
        EXPECT_EQ(ShownWidgets(), 300u);
        for (int frame = 0; frame < 600 && pool.GetActiveCount() > 0; ++frame)
            Frame();
        EXPECT_EQ(pool.GetActiveCount(), 0u);
        EXPECT_EQ(ShownWidgets(), 0u);
    };
    round();
    // Taken after the round has died down, so these are hidden widgets kept for later use.
    const size_t widgets = View().GetWidgetCount();
    const size_t objects = world.GetObjectCount();
    EXPECT_EQ(widgets, 300u);
    round();
    round();
    EXPECT_EQ(View().GetWidgetCount(), widgets);
    EXPECT_EQ(world.GetObjectCount(), objects);
}

// The pool holds two effects while the view shows one, so the number of active effects must not be
// taken for the number of widgets.
TEST_F(EffectLookScene, ABannerThatDrawsItselfIsNotDrawnAgain)
{
    ZKEffectPool& pool = ZKEffectPool::Shared();
    Manager().PlayOneMoreTime({0, 0, 0}, 0.0f);
    Manager().PlayBlockDestroyed(ZKBlockColor::Red, {78, 0, 0}, 1.0f);
    ASSERT_EQ(pool.GetActiveCount(), 2u);
    for (int frame = 0; frame < 10; ++frame)
        Frame();
    // Only the burst, by the look view.
    ASSERT_EQ(View().GetShown().size(), 1u);
    EXPECT_EQ(View().GetShown().front()->GetKind(), ZKIngameEffectKind::BlockDestroyed);
    EXPECT_EQ(ShownWidgets(), 1u);
}

// Uses the view without the scene, so the test itself updates the pool and calls Draw. Each
// effect's x is different and serves as its label when the drawing order is read back.
TEST(EffectLookView, EffectsDrawFloorFirstThenLowMediumAndHighAtTheirSpritesSizes)
{
    engine::World world;
    world.MakeCurrent();
    engine::Object* parent = world.CreateObject("Ingame");
    ZKEffectTest::Screen s;
    SizedSprites sprites;
    sprites.sizes = {{"fx_burst", {120, 120}}, {"fx_stripe", {40, 702}}, {"fx_bolt", {16, 156}}};
    // The factor 2 stretches places: the effect at x 5 is expected at 10.
    ZKEffectLookView view(2.0f);
    view.SetSpriteSource(&sprites);
    view.SetParent(parent);

    struct Case
    {
        ZKEffectDepthType depth;
        Vector3 at;
    };
    // Started in this order; drawn floor, low, medium, high, and in start
    // order within one depth.
    const Case cases[] = {{ZKEffectDepthType::High, {1, 0, 0}},   {ZKEffectDepthType::Floor, {2, 0, 0}},
                          {ZKEffectDepthType::Medium, {3, 0, 0}}, {ZKEffectDepthType::Low, {4, 0, 0}},
                          {ZKEffectDepthType::Floor, {5, 0, 0}}};
    for (const Case& c : cases)
    {
        s.manager.PlayBlockDestroyed(ZKBlockColor::Red, c.at, 0.5f);
        // The newest effect is at the back of the active list. Its depth is changed before the
        // first Draw, so the sorting already sees it.
        s.pool.GetActiveList().back()->m_DepthType = c.depth;
    }
    s.pool.Update(ZKEffectTest::Dt);
    view.Draw(s.pool.GetActiveList());
    ASSERT_EQ(view.GetWidgetCount(), 5u);
    // The x values by depth: 2 and 5 on the floor in the order they were started, then 4 low, 3
    // medium and 1 high.
    const float order[] = {2, 5, 4, 3, 1};
    for (size_t i = 0; i < 5; ++i)
    {
        const engine::ui::Sprite* w = view.GetWidget(i);
        // The widgets' own order is the drawing order.
        EXPECT_EQ(w->GetObject().GetTransform().GetSiblingIndex(), i);
        EXPECT_EQ(w->GetObject().GetTransform().GetLocalPosition().x, order[i] * 2.0f) << i;
        const ZKEffectLook& look = view.GetShown()[i]->GetLook();
        // The lookup throws for a sprite not in the table, so a look with an unlisted name fails
        // the test here.
        const engine::Vector2 size = sprites.sizes.at(look.Sprite);
        EXPECT_FLOAT_EQ(w->GetWidth(), size.x * 0.5f * look.Size) << i;
        EXPECT_FLOAT_EQ(w->GetHeight(), size.y * 0.5f * look.Size) << i;
    }
    // Taking the parent away takes the widgets with it.
    view.SetParent(nullptr);
    // Five effects are still active at this point. Without a parent, Draw must make no widgets for
    // them.
    EXPECT_EQ(view.GetWidgetCount(), 0u);
    view.Draw(s.pool.GetActiveList());
    EXPECT_EQ(view.GetWidgetCount(), 0u);
}

// A mission piece with a picture of its own flies at the picture's size and
// turns into the mission icon's 78 x 78 by its arrival, evenly over its move.
TEST(EffectLookView, AMissionPiecesPictureTurnsIntoTheIconsSizeOnItsWay)
{
    engine::World world;
    world.MakeCurrent();
    engine::Object* parent = world.CreateObject("Ingame");
    ZKEffectTest::Screen s;
    SizedSprites sprites;
    sprites.sizes = {{"G_Jewel_Red", {120, 60}}};
    ZKEffectLookView view(1.0f);
    view.SetSpriteSource(&sprites);
    view.SetParent(parent);
    ASSERT_GT(s.manager.PlayGeneralMoveToMission(ZKBlockColor::Red, {0, 0, 0}, {0, 300, 0},
                                                 ZKMissionMoveEnd::MissionEnd,
                                                 {"Atlas/IngameAtlas", "G_Jewel_Red"}, 0.0f),
              0.0f);
    ASSERT_EQ(s.pool.GetActiveCount(), 1u);
    const auto* flight = dynamic_cast<const ZKUIEffectMove*>(s.pool.GetActiveList().front());
    ASSERT_NE(flight, nullptr);
    // Draws first and measures afterwards, so each call sees the flight as it is now. Without a
    // widget it gives a zero size, which fails the comparisons instead of reading through null.
    const auto sizeNow = [&]
    {
        view.Draw(s.pool.GetActiveList());
        const engine::ui::Sprite* w = view.GetWidget(0);
        return w ? engine::Vector2{w->GetWidth(), w->GetHeight()} : engine::Vector2{};
    };
    EXPECT_EQ(sizeNow(), (engine::Vector2{120, 60})) << "at its start, the picture's own size";
    bool halfSeen = false;
    while (!flight->HasArrived() && s.pool.GetActiveCount() > 0)
    {
        s.pool.Update(ZKEffectTest::Dt);
        // The share of the move that is done, with the delay taken off first. It is capped at 1
        // because the last step may run past the end of the move.
        const float t = std::min((flight->GetElapsed() - flight->GetDelay()) / flight->GetMoveTime(), 1.0f);
        const engine::Vector2 now = sizeNow();
        // Width falls by 42, from 120 to 78, while height grows by 18, from 60 to 78. Half-way the
        // picture measures 99 by 69.
        EXPECT_NEAR(now.x, 120.0f - 42.0f * t, 1e-3f) << t;
        EXPECT_NEAR(now.y, 60.0f + 18.0f * t, 1e-3f) << t;
        // Makes sure the middle of the flight was really sampled; steps too coarse would compare
        // sizes near the two ends only.
        halfSeen |= t > 0.4f && t < 0.6f;
    }
    EXPECT_TRUE(halfSeen);
    EXPECT_EQ(sizeNow(), (engine::Vector2{78, 78})) << "arrived: the icon's size";
    // Lets the pool run empty after the arrival; a negative result would fail here.
    EXPECT_GE(s.RunUntilIdle(), 0);
}

// Effects are played in the board's coordinates. With the frame 100 below the parent, a cell at y
// -156 must show at -256; with no frame set, it falls back to the parent and shows at -156.
TEST_F(EffectLookScene, EffectsSitInTheBoardFramesSpaceWhereThePortsCellsAre)
{
    // The board's cells lie a little below the in-game parent's origin.
    engine::Object* ingame = ZKUIRoot::Instance()->IngameParent();
    engine::Object* frame = world.CreateObject("CellGrid", ingame);
    frame->GetTransform().SetLocalPosition({0, -100, 0});
    struct Case
    {
        engine::Object* frame;
        Vector3 shownAt; // relative to the in-game parent
    };
    const Case cases[] = {{frame, {78, -256, 0}}, {nullptr, {78, -156, 0}}};
    for (const Case& c : cases)
    {
        scene->SetBoardFrame(c.frame);
        Manager().PlayBlockDestroyed(ZKBlockColor::Red, {78, -156, 0}, 1.0f);
        Frame();
        ASSERT_EQ(ShownWidgets(), 1u);
        // Both places are taken in world space and subtracted, so the result does not depend on
        // where the in-game parent itself lies.
        const engine::Vector3 at = View().GetWidget(0)->GetObject().GetTransform().GetPosition();
        const engine::Vector3 origin = ingame->GetTransform().GetPosition();
        EXPECT_EQ(at - origin, c.shownAt);
        // Clears the burst, so that the next case again finds exactly one widget shown.
        scene->HideAllActive();
    }
}

// A quest's progress shows its words over its ring: what it gathered, or its
// done word once the quest completes; an effect without words shows none,
// also on the widget a quest's words were on before.
TEST_F(EffectLookScene, AQuestsProgressShowsWhatItGatheredOrThatItIsDone)
{
    struct Case
    {
        const char* name;
        std::function<void(ZKIngameEffectManager&)> play;
        std::string words; // empty: none shown
    };
    const Case cases[] = {
        {"three gathered", [](ZKIngameEffectManager& m) { m.PlayQuestAddValue({0, 156, 0}, 3, false); }, "+3"},
        {"the quest done", [](ZKIngameEffectManager& m) { m.PlayQuestAddValue({0, 156, 0}, 5, true); }, "Done!"},
        {"a block bursting", [](ZKIngameEffectManager& m) { m.PlayBlockDestroyed(ZKBlockColor::Red, {}, 1.0f); }, ""},
    };
    ZKEffectPool& pool = ZKEffectPool::Shared();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.play(Manager());
        Frame();
        ASSERT_EQ(ShownWidgets(), 1u);
        // Expected to exist in every case, also for the burst. Having no words means that the
        // label is inactive, not that it is null.
        const engine::ui::Label* label = View().GetTextWidget(0);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetObject().IsActiveSelf(), !c.words.empty());
        if (!c.words.empty())
        {
            EXPECT_EQ(label->GetText(), c.words);
        }
        // Lets the effect end, so that its widget is free for the next case and index 0 means the
        // same widget again.
        for (int frame = 0; frame < 600 && pool.GetActiveCount() > 0; ++frame)
            Frame();
    }
}
