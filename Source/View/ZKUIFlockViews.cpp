/*
 * Builds the small moving decorations round a gimmick in code, and passes events from animation
 * clips on to handlers, sounds and particles. Each CreateInstance makes a scene object, adds its
 * sprites, and sets up the clip or tween that moves them; the owner then sets the depth and starts
 * the flight. Wings are stepped by their own Update, bees and lady bugs play named clips, and
 * fireflies turn on a tween. Clips find their targets by object name, so the names given to
 * sprites and the paths in the curves must stay equal. The event relay stands apart from the
 * flocks and works once Listen has tied it to an animation.
 */
#include "ZKUIFlockViews.h"

#include "ZKSoundUIPlayer.h"
#include "ZKUIUtil.h"

#include "engine/World.h"
#include "engine/ui/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace
{
using engine::ui::AnimatedProperty;
using engine::ui::AnimationClip;
using engine::ui::AnimationCurve;

// Where the gimmick pictures (and their wings and creatures) are drawn.
const char* const kFlockAtlas = "Atlas/IngameBlockAtlas1";

void ResetLocal(engine::Transform& t)
{
    t.SetLocalPosition({});
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale({1, 1, 1});
}

// A value swinging a -> b -> a over a length, looped by its clip.
AnimationCurve Swing(float length, float a, float b)
{
    // Start and end share the value a, so the loop has no jump. Swing(2.4, 0, -20) is 0 at time 0,
    // -20 at 1.2 and 0 again at 2.4.
    return AnimationCurve({{0, a, 0, 0}, {length * 0.5f, b, 0, 0}, {length, a, 0, 0}});
}

// Shared first step of the CreateInstance methods: an object named after the path, with the flock
// component on it.
template <class T> T* MakeFlock(engine::World& world, engine::Object* parent, const char* path)
{
    engine::Object* o = world.CreateObject(path, parent);
    auto* flock = o->template AddComponent<T>();
    // This first call also fills the cached object and transform.
    flock->SetActive(true);
    return flock;
}

// Raised once for each firefly group made, so successive groups get different seeds; the first
// gets 1.
int g_fireFlySeed = 0;
} // namespace

// Resets position, rotation and scale, so place or turn the flock after attaching it.
void ZKUIFlockView::SetParent(engine::Object* parent)
{
    engine::Transform& t = GetObject().GetTransform();
    t.SetParent(parent ? &parent->GetTransform() : nullptr, false);
    ResetLocal(t);
}

// Fills the cache on first use, then touches the object only when its state differs.
void ZKUIFlockView::SetActive(bool on)
{
    if (!CachedObject)
    {
        CachedObject = &GetObject();
        CachedTransform = &GetObject().GetTransform();
    }
    if (CachedObject->IsActiveSelf() != on)
        CachedObject->SetActive(on);
}

// Replaces the whole local rotation, so any turn about x or y is lost.
void ZKUIFlockView::SetRotateZ(float degrees)
{
    GetObject().GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
}

// Makes a child object with a sprite from the flock atlas. No depth is set here; SetBaseDepth does
// that for the sprites a flock keeps in its list.
engine::ui::Sprite* ZKUIFlockView::AddSprite(engine::Object& parent, const char* name, std::string sprite,
                                             float w, float h, engine::Vector3 at)
{
    engine::Object* o = parent.GetWorld().CreateObject(name, &parent);
    o->GetTransform().SetLocalPosition(at);
    auto* s = o->AddComponent<engine::ui::Sprite>();
    s->SetAtlas(kFlockAtlas);
    s->SetSpriteName(std::move(sprite));
    s->SetDimensions(w, h);
    return s;
}

// ---- wings

std::string ZKUIWingGroup::GetWingSpriteName(ZKBlockColor color, int index, bool coloured)
{
    // An index outside the wings yields an empty name.
    if (index < 0 || index >= kWingCount)
        return {};
    // Kept for every colour when the wings are not coloured.
    const char* stem = "G_WingBormB";
    if (coloured)
        switch (color)
        {
        case ZKBlockColor::HpHeart:
            stem = "G_WingBormHeart";
            break;
        case ZKBlockColor::Red:
        // Shares the red pictures.
        case ZKBlockColor::HpPotion:
            stem = "G_WingBormRed";
            break;
        case ZKBlockColor::Green:
            stem = "G_WingBormGreen";
            break;
        case ZKBlockColor::Purple:
            stem = "G_WingBormPurple";
            break;
        case ZKBlockColor::Yellow:
            stem = "G_WingBormYellow";
            break;
        case ZKBlockColor::Sky:
            stem = "G_WingBormSky";
            break;
        case ZKBlockColor::Orange:
            stem = "G_WingBormOrange";
            break;
        case ZKBlockColor::SpHeart:
            stem = "G_WingBormSPHeart";
            break;
        default:
            stem = "G_WingBormN";
            break;
        }
    // Pictures are numbered against the container order: index 0 gives 04 and index 3 gives 01, so
    // a red upper left wing is G_WingBormRed04.
    return std::string(stem) + "0" + std::to_string(4 - index);
}

ZKUIWingGroup* ZKUIWingGroup::CreateInstance(engine::World& world, engine::Object* parent)
{
    auto* group = MakeFlock<ZKUIWingGroup>(world, parent, kTemplate);
    engine::Object& root = group->GetObject();
    // In container order: upper left, lower left, lower right, upper right;
    // the right pair is the left pair mirrored.
    struct Place
    {
        // side is 1 on the left and -1 on the right; it mirrors the picture and also turns the
        // beat round.
        float x, y, w, h, side;
    };
    const Place places[kWingCount] = {
        {-34, 14, 40, 30, 1}, {-30, -10, 30, 22, 1}, {30, -10, 30, 22, -1}, {34, 14, 40, 30, -1}};
    AnimationClip flap(kFlapState, AnimationClip::WrapMode::Loop);
    for (int i = 0; i < kWingCount; ++i)
    {
        const Place& p = places[i];
        // The curves below address the wing by this name.
        const std::string name = "Wing" + std::to_string(i);
        // Made without a picture; UpdateWingImage at the end fills it in.
        engine::ui::Sprite* wing = AddSprite(root, name.c_str(), {}, p.w, p.h, {p.x, p.y, 0});
        wing->GetObject().GetTransform().SetLocalScale({p.side, 1, 1});
        group->m_WingSpriteContainer.push_back(wing);
        // Upper wings beat wider than the lower ones, each pair against the other.
        const float beat = i == 0 || i == 3 ? 24.0f : 14.0f;
        // For wing 0 this swings from 0 to -24 degrees, for its mirror, wing 3, from 0 to 24, so
        // both sides beat symmetrically.
        flap.SetCurve(name, AnimatedProperty::RotationZ, Swing(kFlapLength, 0, -beat * p.side));
        flap.SetCurve(name, AnimatedProperty::ScaleY, Swing(kFlapLength, 1, 0.7f));
    }
    group->m_Animator = root.AddComponent<engine::ui::Animator>();
    group->m_Animator->AddState(kFlapState, std::move(flap));
    // Stepped by the group at its own speed, not by the world.
    group->m_Animator->SetEnabled(false);
    group->m_Animator->Play(kFlapState);
    // Gimmick has no case of its own in the name lookup, so the wings start with the G_WingBormN
    // pictures.
    group->UpdateWingImage(ZKBlockColor::Gimmick, true);
    return group;
}

// The position in the container is the index used for the picture's name, so the order in which
// the wings were added matters.
void ZKUIWingGroup::UpdateWingImage(ZKBlockColor color, bool coloured)
{
    for (size_t i = 0; i < m_WingSpriteContainer.size(); ++i)
        m_WingSpriteContainer[i]->SetSpriteName(GetWingSpriteName(color, static_cast<int>(i), coloured));
}

// Puts the flap at a given point: the state is played, then stepped by that share of the flap
// length, so 0.5 steps half a beat. Negative times count as 0, and a state that can't be played
// leaves the method without a step.
void ZKUIWingGroup::SetAnimTimeInfo(std::string_view state, float normalizedTime)
{
    if (!m_Animator || !m_Animator->Play(state))
        return;
    m_Animator->Step(std::max(0.0f, normalizedTime) * kFlapLength);
}

// State name and normalized time, the same pair SetAnimTimeInfo takes, so one group's beat can be
// handed to another. Without an animator the result is empty.
ZKUIWingGroup::StateInfo ZKUIWingGroup::GetCurrentAnimatorStateInfo() const
{
    if (!m_Animator)
        return {};
    return {m_Animator->GetCurrentState(), m_Animator->GetNormalizedTime()};
}

// Plays the current state again, or the flap if there is none, and steps by zero so that no time
// is added.
void ZKUIWingGroup::ResetAnimation()
{
    if (!m_Animator)
        return;
    const std::string state = m_Animator->GetCurrentState();
    m_Animator->Play(state.empty() ? std::string(kFlapState) : state);
    m_Animator->Step(0);
}

void ZKUIWingGroup::SetGrayScale(bool on)
{
    for (engine::ui::Sprite* wing : m_WingSpriteContainer)
        wing->SetGreyIntensity(on ? 1.0f : 0.0f);
}

// One below the base depth, while the creatures and glows of the other flocks go two above it.
void ZKUIWingGroup::SetBaseDepth(int depth)
{
    for (engine::ui::Sprite* wing : m_WingSpriteContainer)
        wing->SetDepth(depth - 1);
}

// The animator component is disabled, so this step is what moves the wings in play. A speed of 2
// beats twice as fast and 0 holds them still.
void ZKUIWingGroup::Update()
{
    if (m_Animator)
        m_Animator->Step(GetWorld().GetClock().GetDeltaTime() * m_speed);
}

// ---- bees and lady bugs

void ZKUIClipFlock::Build(ZKUIClipFlock& flock, const char* sprite, float size, float radius)
{
    // Three small creatures on a ring round the gimmick, the ring turning and
    // each bobbing.
    constexpr float kLength = 2.4f;
    engine::Object& root = flock.GetObject();
    // The creatures are children of the ring, so turning it carries them all round the gimmick.
    engine::Object* ring = root.GetWorld().CreateObject("Ring", &root);
    AnimationClip fly("Fly", AnimationClip::WrapMode::Loop);
    // A full turn in 2.4 seconds, or 150 degrees a second; -360 looks the same as 0, so the loop
    // doesn't show.
    fly.SetCurve("Ring", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, kLength, -360));
    for (int i = 0; i < 3; ++i)
    {
        // 2.0944 radians is a third of a turn, so the three sit evenly spaced, starting at 0.6.
        const float a = static_cast<float>(i) * 2.0944f + 0.6f;
        const std::string name = "Member" + std::to_string(i);
        flock.m_Sprites.push_back(
            AddSprite(*ring, name.c_str(), sprite, size, size, {radius * std::cos(a), radius * std::sin(a), 0}));
        // Each creature swells by its own amount: 1.12, 1.24 and 1.36.
        const float bob = 1.0f + 0.12f * static_cast<float>(i + 1);
        // The path runs through the ring, as the creature is its child. The scale peaks at 0.3
        // seconds and is back to 1 at 0.6.
        fly.SetCurve("Ring/" + name, AnimatedProperty::ScaleX, Swing(kLength / 4, 1, bob));
        fly.SetCurve("Ring/" + name, AnimatedProperty::ScaleY, Swing(kLength / 4, 1, bob));
    }
    AnimationClip normal("Normal", AnimationClip::WrapMode::Loop);
    // Idling rocks the ring to -20 degrees and back and has no scale curves.
    normal.SetCurve("Ring", AnimatedProperty::RotationZ, Swing(kLength, 0, -20));
    flock.m_Animation = root.AddComponent<engine::ui::ClipAnimation>();
    flock.m_Animation->AddClip(std::move(fly));
    flock.m_Animation->AddClip(std::move(normal));
    // These two names must match the clips above, because playing looks them up by name.
    flock.m_NormalAnimationiName = "Normal";
    flock.m_FlyAnimationiName = "Fly";
    // Our template idles on its own until the owner sends it flying.
    flock.m_Animation->Play(flock.m_NormalAnimationiName);
}

// Samples right after a successful Play, so the flight's pose is applied at once; without an
// animation nothing happens.
void ZKUIClipFlock::PlayFlyEffect()
{
    if (m_Animation && m_Animation->Play(m_FlyAnimationiName))
        m_Animation->Sample();
}

void ZKUIClipFlock::SetBaseDepth(int depth)
{
    for (engine::ui::Sprite* s : m_Sprites)
        s->SetDepth(depth + 2);
}

ZKUIBeeGroup* ZKUIBeeGroup::CreateInstance(engine::World& world, engine::Object* parent)
{
    auto* flock = MakeFlock<ZKUIBeeGroup>(world, parent, kTemplate);
    // Bees and lady bugs share Build and differ in picture and size: 24 here, 20 there, both on a
    // radius of 30.
    Build(*flock, "G_BeeBody", 24, 30);
    return flock;
}

ZKUILadyBugGroup* ZKUILadyBugGroup::CreateInstance(engine::World& world, engine::Object* parent)
{
    auto* flock = MakeFlock<ZKUILadyBugGroup>(world, parent, kTemplate);
    Build(*flock, "G_harmoniaBody", 20, 30);
    return flock;
}

// ---- fireflies

ZKUIFireFlyGroup* ZKUIFireFlyGroup::CreateInstance(engine::World& world, engine::Object* parent)
{
    auto* flock = MakeFlock<ZKUIFireFlyGroup>(world, parent, kTemplate);
    engine::Object& root = flock->GetObject();
    engine::Object* turn = world.CreateObject("Rotate", &root);
    for (int i = 0; i < 5; ++i)
    {
        // 1.2566 radians is a fifth of a turn, which spreads the five glows evenly.
        const float a = static_cast<float>(i) * 1.2566f;
        // Glows 0, 2 and 4 sit on the outer radius of 28, glows 1 and 3 on the inner one of 20.
        const float r = i % 2 == 0 ? 28.0f : 20.0f;
        const std::string name = "Glow" + std::to_string(i);
        flock->m_Sprites.push_back(
            AddSprite(*turn, name.c_str(), "G_FireFlyGlow", 14, 14, {r * std::cos(a), r * std::sin(a), 0}));
    }
    flock->m_twRot = turn->AddComponent<engine::ui::TweenRotation>();
    flock->m_twRot->from = {0, 0, 0};
    flock->m_twRot->to = {0, 0, -360};
    flock->m_twRot->SetStyle(engine::ui::Tween::Style::Loop);
    // The glows stay still until one of the fly effects starts the tween.
    flock->m_twRot->SetEnabled(false);
    // A quick spin that slows into its stop.
    flock->m_ImmediateRotateCurve = AnimationCurve({{0, 0, 2, 2}, {1, 1, 0, 0}});
    // A seed of its own gives each group its own run of spin durations.
    flock->SetRandomSeed(++g_fireFlySeed);
    return flock;
}

// Starts a spin of random duration.
void ZKUIFireFlyGroup::PlayFlyEffect()
{
    if (!m_twRot)
        return;
    m_twRot->SetEnabled(false);
    // Next over MaxValue reaches both ends of the range.
    const float unit = static_cast<float>(m_random.Next()) / static_cast<float>(ZKRandom::MaxValue);
    // A unit of 0 gives the shortest duration, 0.5 the middle of the range and 1 the longest.
    m_twRot->SetDuration(kSlowShortest + (kSlowLongest - kSlowShortest) * unit);
    Restart();
}

// Uses the fixed duration and its own curve, and draws no random number, so the sequence behind
// PlayFlyEffect doesn't move on.
void ZKUIFireFlyGroup::PlayFlyEffectImmediate()
{
    if (!m_twRot)
        return;
    m_twRot->SetEnabled(false);
    m_twRot->SetDuration(m_ImmediateDuration);
    m_twRot->SetCurve(m_ImmediateRotateCurve);
    Restart();
}

// Both fly effects end here after setting the duration, so a spin already under way starts over
// with the new one.
void ZKUIFireFlyGroup::Restart()
{
    m_twRot->PlayForward();
    m_twRot->ResetToBeginning();
    m_twRot->PlayForward();
}

void ZKUIFireFlyGroup::SetBaseDepth(int depth)
{
    for (engine::ui::Sprite* s : m_Sprites)
        s->SetDepth(depth + 2);
}

// ---- clip event relays

void ZKUIAnimationEvent::SetEventHandler(Handler onEnd, Handler onMiddleEnd)
{
    m_onEnd = std::move(onEnd);
    m_onMiddleEnd = std::move(onMiddleEnd);
}

void ZKUIAnimationEvent::OnEndAnimationEvent()
{
    if (m_onEnd)
        m_onEnd();
}

void ZKUIAnimationEvent::OnMiddleEndAnimationEvent()
{
    if (m_onMiddleEnd)
        m_onMiddleEnd();
}

void ZKUIAnimationEvent::OnPlaySound()
{
    if (m_SoundPlayer)
        m_SoundPlayer->Play();
}

void ZKUIAnimationEvent::OnPlayParticle()
{
    // Handles whose particle system is gone are skipped.
    for (const engine::Handle<engine::ParticleSystem>& h : m_ParticleSystemList)
        if (engine::ParticleSystem* p = h.Get())
        {
            // Switched on before playing, as the effect's object may be inactive.
            p->GetObject().SetActive(true);
            p->Play();
            std::vector<engine::ParticleSystem*> children;
            p->GetObject().GetComponentsInChildren(children, true);
            // The gathered list can hold the system itself, which has already been started, so it
            // is left out here.
            for (engine::ParticleSystem* child : children)
                if (child != p)
                    child->Play();
        }
}

// Event names in the clips must match these strings exactly, including case; other names are
// ignored.
void ZKUIAnimationEvent::Relay(std::string_view event)
{
    if (event == "OnEndAnimationEvent")
        OnEndAnimationEvent();
    else if (event == "OnMiddleEndAnimationEvent")
        OnMiddleEndAnimationEvent();
    else if (event == "OnPlaySound")
        OnPlaySound();
    else if (event == "OnPlayParticle")
        OnPlayParticle();
}

// Each call adds a listener, so tie a relay to the same animation once, or its events arrive
// twice.
void ZKUIAnimationEvent::Listen(engine::ui::ClipAnimation& animation)
{
    // The clip may outlive the relay: the handle finds nothing then.
    animation.AddListener(
        [self = engine::Handle<ZKUIAnimationEvent>(this)](std::string_view event)
        {
            // Checks the destroyed mark as well, since a relay may still be reachable through its
            // handle after being destroyed.
            if (ZKUIAnimationEvent* relay = self.Get(); relay && !relay->IsDestroyed())
                relay->Relay(event);
        });
}

// Lets go of the handlers and whatever they captured, so neither can be called once the relay is
// destroyed.
void ZKUIAnimationEvent::OnDestroy()
{
    m_onEnd = nullptr;
    m_onMiddleEnd = nullptr;
}
