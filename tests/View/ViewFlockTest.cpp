// The flocks some gimmicks carry (wings, bees, lady bugs, fireflies), the
// clip event relays, and the block objects that make them.

#include "ZKAtlasLibrary.h"
#include "ZKUIBlock.h"
#include "ZKUIFlockViews.h"

#include "SdlTestSupport.h"
#include "engine/World.h"
#include "engine/ui/AnimationClip.h"

#include <gtest/gtest.h>

namespace
{
using C = ZKBlockColor;
using O = ZKUIBlockObjectType;
// One frame at 60 Hz, so Run(6) moves the world 0.1 s. The flap test compares progress over equal
// frame counts, which only works with a fixed step.
constexpr double kDt = 1.0 / 60.0;

// Each test gets a fresh world, made current before its body creates anything, so no flock or
// block object is carried from one test to the next.
struct Flocks : ::testing::Test
{
    engine::World world;
    Flocks() { world.MakeCurrent(); }
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            world.RunFrame(kDt);
    }
    // Names come in container order, which is also the place passed to GetWingSpriteName, so entry
    // 0 is the wing at place 0. Entries are dereferenced unchecked, so the container must hold no
    // null.
    std::vector<std::string> WingNames(const ZKUIWingGroup& g) const
    {
        std::vector<std::string> out;
        for (const engine::ui::Sprite* s : g.m_WingSpriteContainer)
            out.push_back(s->GetSpriteName());
        return out;
    }
};
} // namespace

// The picture number counts down as the place goes up: place 0 takes 04 and place 3 takes 01. With
// the flag off, every colour tried shares the B pictures. A place outside 0 to 3 gives an empty
// name instead of a clamped one, in either mode.
TEST(WingSpriteNames, FollowTheColourAndTheWingsPlace)
{
    struct Case
    {
        C color;
        int index;
        bool coloured;
        const char* name;
    };
    const Case cases[] = {
        {C::Red, 0, true, "G_WingBormRed04"},      {C::Red, 3, true, "G_WingBormRed01"},
        {C::HpPotion, 1, true, "G_WingBormRed03"}, {C::HpHeart, 2, true, "G_WingBormHeart02"},
        {C::Green, 0, true, "G_WingBormGreen04"},  {C::Purple, 0, true, "G_WingBormPurple04"},
        {C::Yellow, 0, true, "G_WingBormYellow04"}, {C::Sky, 0, true, "G_WingBormSky04"},
        {C::Orange, 0, true, "G_WingBormOrange04"}, {C::SpHeart, 0, true, "G_WingBormSPHeart04"},
        {C::Black, 0, true, "G_WingBormN04"},      {C::Gimmick, 3, true, "G_WingBormN01"},
        {C::None, 0, true, "G_WingBormN04"},       {C::Red, 0, false, "G_WingBormB04"},
        {C::Green, 0, false, "G_WingBormB04"},     {C::Black, 2, false, "G_WingBormB02"},
        {C::Red, 4, true, ""},                     {C::Red, -1, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKUIWingGroup::GetWingSpriteName(c.color, c.index, c.coloured), c.name)
            << static_cast<int>(c.color) << " " << c.index << " " << c.coloured;
}

// Every wing a group can show, and the fireflies' light, are drawn in the
// atlas the flocks draw from.
TEST(WingSpriteNames, AreAllDrawn)
{
    auto platform = MakeOffscreenPlatform();
    ASSERT_NE(platform, nullptr);
    ZKAtlasLibrary atlases(*platform);
    // Asserted, not expected: with no atlases loaded every lookup below would fail and bury the
    // real cause.
    ASSERT_TRUE(atlases.LoadFolder(ZK_BUILD_ASSETS_DIR).ok());
    engine::ui::SpriteFrame frame;
    // Colours are walked by number, which also covers those the table above leaves out. A colour
    // placed after OnlyProp in the enum would not be reached.
    for (int color = 0; color <= static_cast<int>(C::OnlyProp); ++color)
        for (int i = 0; i < ZKUIWingGroup::kWingCount; ++i)
            for (const bool coloured : {true, false})
            {
                const std::string name = ZKUIWingGroup::GetWingSpriteName(static_cast<C>(color), i, coloured);
                EXPECT_TRUE(atlases.FindSprite("Atlas/IngameBlockAtlas1", name, frame)) << name;
            }
    EXPECT_TRUE(atlases.FindSprite("Atlas/IngameBlockAtlas1", "G_FireFlyGlow", frame));
}

TEST_F(Flocks, AWingGroupStartsColourlessAndLeavesExtraWingsUnnamed)
{
    ZKUIWingGroup* g = ZKUIWingGroup::CreateInstance(world);
    ASSERT_NE(g, nullptr);
    // Nothing has called UpdateWingImage yet, so these are the names creation itself gives, from
    // 04 at place 0 down to 01 at place 3.
    EXPECT_EQ(WingNames(*g),
              (std::vector<std::string>{"G_WingBormN04", "G_WingBormN03", "G_WingBormN02", "G_WingBormN01"}));
    // A fifth wing in the container gets no picture.
    engine::Object* extra = world.CreateObject("Wing4", &g->GetObject());
    auto* fifth = extra->AddComponent<engine::ui::Sprite>();
    // A name the group would never set, so that finding it empty later shows the update cleared
    // the fifth wing and did not just skip it.
    fifth->SetSpriteName("stale");
    g->m_WingSpriteContainer.push_back(fifth);
    g->UpdateWingImage(C::Red, false);
    const std::vector<std::string> red = WingNames(*g);
    EXPECT_EQ(red[0], "G_WingBormB04");
    EXPECT_EQ(red[4], "");
    // With the flag off the colour must not matter: green has to give the very list red gave, the
    // blank fifth entry included.
    g->UpdateWingImage(C::Green, false);
    EXPECT_EQ(WingNames(*g), red);
}

TEST_F(Flocks, WingsFlapAtTheGroupsSpeedAndResetToTheirPose)
{
    ZKUIWingGroup* g = ZKUIWingGroup::CreateInstance(world);
    engine::Transform& upper = g->m_WingSpriteContainer[0]->GetObject().GetTransform();
    // A copy, not a reference, taken before any frame runs; it has to keep the resting pose while
    // the wing itself turns.
    const engine::Quaternion rest = upper.GetLocalRotation();
    Run(6);
    const float moved = g->GetCurrentAnimatorStateInfo().normalizedTime;
    EXPECT_EQ(g->GetCurrentAnimatorStateInfo().state, ZKUIWingGroup::kFlapState);
    EXPECT_GT(moved, 0.0f);
    EXPECT_FALSE(upper.GetLocalRotation() == rest);

    // Twice the speed covers twice the way in the same frames.
    g->SetAnimTimeInfo(ZKUIWingGroup::kFlapState, 0);
    // The rewind to 0 just above makes both runs start from the same point. Without it the second
    // run would end near three times the first distance, not twice.
    g->SetAnimationSpeed(2);
    Run(6);
    EXPECT_NEAR(g->GetCurrentAnimatorStateInfo().normalizedTime, 2 * moved, 1e-3);

    // Moves the flap away from its start so that the reset below has something to undo.
    g->SetAnimTimeInfo(ZKUIWingGroup::kFlapState, 0.5f);
    EXPECT_NEAR(g->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4);
    g->ResetAnimation();
    EXPECT_NEAR(g->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f, 1e-6);
    // No frame runs between the reset and this check, so ResetAnimation must put the wing back in
    // its pose itself, not only rewind the time.
    EXPECT_TRUE(upper.GetLocalRotation() == rest);

    g->SetGrayScale(true);
    for (const engine::ui::Sprite* s : g->m_WingSpriteContainer)
        EXPECT_EQ(s->GetGreyIntensity(), 1.0f);
}

TEST_F(Flocks, BeesAndLadyBugsFlyOnTheirFlyClip)
{
    ZKUIBeeGroup* bees = ZKUIBeeGroup::CreateInstance(world);
    ZKUILadyBugGroup* bugs = ZKUILadyBugGroup::CreateInstance(world);
    // The casts give both pointers one type, which the braced list needs before the loop can
    // deduce its element type.
    for (ZKUIClipFlock* f : {static_cast<ZKUIClipFlock*>(bees), static_cast<ZKUIClipFlock*>(bugs)})
    {
        ASSERT_NE(f->m_Animation, nullptr);
        f->PlayFlyEffect();
        EXPECT_TRUE(f->m_Animation->IsPlaying(f->m_FlyAnimationiName));
        f->SetRotateZ(90);
        EXPECT_TRUE(f->GetObject().GetTransform().GetLocalRotation() == engine::Quaternion::Euler(0, 0, 90));
        // Without a fly clip the call plays nothing.
        f->m_Animation->Stop();
        // The clip was stopped just above because it would otherwise still be playing from the
        // first call, and the last check could not tell whether the second call had started
        // anything.
        f->m_FlyAnimationiName.clear();
        f->PlayFlyEffect();
        EXPECT_FALSE(f->m_Animation->IsPlaying());
    }
}

TEST_F(Flocks, AFireFlyKeepsTheQuickCurveButTakesANewSlowLength)
{
    ZKUIFireFlyGroup* f = ZKUIFireFlyGroup::CreateInstance(world);
    // A fixed seed makes the random lengths repeat from run to run, so the comparison of the first
    // and last length below cannot fail by chance.
    f->SetRandomSeed(7);
    // Set before the quick turn starts, since that call is expected to take its duration from this
    // field.
    f->m_ImmediateDuration = 0.75f;
    f->PlayFlyEffectImmediate();
    EXPECT_TRUE(f->m_twRot->IsEnabled());
    EXPECT_FLOAT_EQ(f->m_twRot->GetDuration(), 0.75f);
    f->m_twRot->Sample(0.25f);
    // The turn a quarter of the way along the quick curve, kept to compare with the slow turn at
    // the same point.
    const float quick = f->m_twRot->GetValue().z;

    std::vector<float> lengths;
    for (int i = 0; i < 20; ++i)
    {
        f->PlayFlyEffect();
        EXPECT_TRUE(f->m_twRot->IsEnabled());
        // Each call restarts the tween from its beginning, even while the previous turn is still
        // enabled.
        EXPECT_FLOAT_EQ(f->m_twRot->GetFactor(), 0.0f);
        lengths.push_back(f->m_twRot->GetDuration());
        EXPECT_GE(lengths.back(), ZKUIFireFlyGroup::kSlowShortest);
        EXPECT_LE(lengths.back(), ZKUIFireFlyGroup::kSlowLongest);
    }
    EXPECT_NE(lengths.front(), lengths.back());
    // The curve the quick turn set is still the one the slow turn runs on.
    f->m_twRot->Sample(0.25f);
    // Sample takes a fraction of the turn, not seconds, so equal values here mean an equal curve
    // even though the duration has changed.
    EXPECT_FLOAT_EQ(f->m_twRot->GetValue().z, quick);
    // An even turn from 0 to -360 would stand at -90 after a quarter; any other value shows that
    // the curve is not a straight line.
    EXPECT_NE(quick, -90.0f);
}

TEST_F(Flocks, TheClipRelayCallsEachTimeAndNothingOnceDestroyed)
{
    engine::Object* o = world.CreateObject("Effect");
    auto* anim = o->AddComponent<engine::ui::ClipAnimation>();
    engine::ui::AnimationClip clip("Play");
    // Events reach the relay by these names. All three times lie below 0.35, so the single
    // Step(0.35) further down passes every one of them.
    clip.AddEvent(0.1f, "OnMiddleEndAnimationEvent");
    clip.AddEvent(0.2f, "OnEndAnimationEvent");
    clip.AddEvent(0.3f, "OnPlaySound");
    anim->AddClip(clip);
    auto* relay = o->AddComponent<ZKUIAnimationEvent>();
    relay->Listen(*anim);
    int ends = 0, middles = 0;
    relay->SetEventHandler([&] { ++ends; }, [&] { ++middles; });

    // A sound event with no player and a particle event with a gone system are skipped.
    engine::Object* gone = world.CreateObject("Particles");
    // The list keeps its entry after the object is destroyed on the next line, so OnPlayParticle
    // has to notice that the system is gone.
    relay->m_ParticleSystemList.emplace_back(gone->AddComponent<engine::ParticleSystem>());
    world.DestroyImmediate(gone);
    relay->OnPlayParticle();

    anim->Play("Play");
    anim->Step(0.35f);
    EXPECT_EQ(middles, 1);
    EXPECT_EQ(ends, 1);
    // Called directly, without the clip, it reaches the same handler, and a second call counts
    // again: the handler is not dropped after its first use.
    relay->OnEndAnimationEvent();
    EXPECT_EQ(ends, 2);
    // Either callback may be none.
    relay->SetEventHandler(nullptr, [&] { ++middles; });
    relay->OnEndAnimationEvent();
    EXPECT_EQ(ends, 2);

    // Both handlers are put back before the relay is destroyed. With the end handler still null,
    // an unchanged count would prove nothing about the destruction.
    relay->SetEventHandler([&] { ++ends; }, [&] { ++middles; });
    world.DestroyImmediate(relay);
    // The clip still holds its events and passes them again, but the counts must stay at 2 and 1.
    anim->Play("Play");
    anim->Step(0.35f);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(middles, 1);
}

TEST_F(Flocks, TheAutoHideHidesItsObjectAtTheClipsEnd)
{
    engine::Object* o = world.CreateObject("Banner");
    auto* hide = o->AddComponent<ZKUIAnimationAutoHide>();
    hide->OnEndAnimationEvent();
    EXPECT_FALSE(o->IsActiveSelf());
}

// The gimmicks that carry a flock make it once, under their object, and
// steer it as their kind says.
TEST_F(Flocks, BlockObjectsCarryTheirFlock)
{
    engine::Object* cache = world.CreateObject("Cache");
    ZKBlockViewPool pool;
    pool.Initialize(world, cache);
    // The pool hands out a more general view type; the cast gives null for any other kind of view,
    // which the assert then catches.
    auto* view = dynamic_cast<ZKUIBlock*>(pool.CreateAndActive());
    ASSERT_NE(view, nullptr);
    view->SetInfo(3);
    struct Case
    {
        O kind;
        bool wings, creatures, fireflies;
    };
    // Each carrier has exactly one kind of flock. The brick is the control and must have none.
    const Case cases[] = {{O::WingBomb, true, false, false},
                          {O::Bee, false, true, false},
                          {O::LadyBug, false, true, false},
                          {O::FireFly, false, false, true},
                          {O::Brick, false, false, false}};
    for (const Case& c : cases)
    {
        view->ClearBlockObjectExcludeTypeInRange(c.kind, 1, 63);
        view->ShowBlockObjectType(c.kind);
        ZKUIBlockObject* o = view->FindBlockObject(c.kind);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Wings != nullptr, c.wings) << static_cast<int>(c.kind);
        EXPECT_EQ(o->Creatures != nullptr, c.creatures) << static_cast<int>(c.kind);
        EXPECT_EQ(o->FireFlies != nullptr, c.fireflies) << static_cast<int>(c.kind);
        // Casting a null pointer gives null, so the flocks a kind lacks arrive here as null and
        // are skipped by the check inside.
        for (ZKUIFlockView* f : {static_cast<ZKUIFlockView*>(o->Wings), static_cast<ZKUIFlockView*>(o->Creatures),
                                 static_cast<ZKUIFlockView*>(o->FireFlies)})
        {
            if (f)
            {
                EXPECT_TRUE(f->GetObject().GetTransform().IsChildOf(o->GetObject().GetTransform()));
            }
        }
    }

    // The loop ended on the brick, but the bomb's object is still there to be found; the two calls
    // below bring it back into view.
    ZKUIBlockObject* bomb = view->FindBlockObject(O::WingBomb);
    view->ClearBlockObjectExcludeTypeInRange(O::WingBomb, 1, 63);
    view->ShowBlockObjectType(O::WingBomb);
    // The first number pushed is the colour, and the wings must follow it: Sky turns the wing at
    // place 0 into the Sky04 picture.
    view->PushComponentData(O::WingBomb, ZKBlockComponentPush::SetBlockInfo, static_cast<int32_t>(C::Sky), 0, 0,
                            0);
    EXPECT_EQ(WingNames(*bomb->Wings)[0], "G_WingBormSky04");
    view->SetGrayMode(true);
    EXPECT_EQ(bomb->Wings->m_WingSpriteContainer[0]->GetGreyIntensity(), 1.0f);
    view->SetGrayMode(false);
    EXPECT_EQ(bomb->Wings->m_WingSpriteContainer[0]->GetGreyIntensity(), 0.0f);
    // The wings stay behind the bomb at every depth the view lifts it to.
    view->AddSpriteDepth(500);
    EXPECT_LT(bomb->Wings->m_WingSpriteContainer[0]->GetDepth(), bomb->Sprite->GetDepth());

    // Shown again, the firefly's turn starts over on a slow length.
    ZKUIBlockObject* jar = view->FindBlockObject(O::FireFly);
    // Puts the quick length on the tween first, so that the show below has a length to replace.
    jar->FireFlies->PlayFlyEffectImmediate();
    view->ClearBlockObjectExcludeTypeInRange(O::FireFly, 1, 63);
    view->ShowBlockObjectType(O::FireFly);
    EXPECT_TRUE(jar->FireFlies->m_twRot->IsEnabled());
    EXPECT_GE(jar->FireFlies->m_twRot->GetDuration(), ZKUIFireFlyGroup::kSlowShortest);

    // A second show makes no second flock.
    const size_t children = bomb->GetObject().GetTransform().GetChildCount();
    view->ClearBlockObjectExcludeTypeInRange(O::WingBomb, 1, 63);
    view->ShowBlockObjectType(O::WingBomb);
    EXPECT_EQ(bomb->GetObject().GetTransform().GetChildCount(), children);
}
