#include "ZKUIBlockObjectClips.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace
{
using S = ZKBlockObjectAnimState;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr const char* kAtlas = "Atlas/IngameBlockAtlas1";

// Each state's clip: its seconds (a cycle for a loop), written once here.
struct ClipInfo
{
    float length;
    bool loops;
};
constexpr std::array<ClipInfo, static_cast<size_t>(S::MaxCount)> kClips{{
    {0.0f, false},  // None
    {0.9f, true},   // PossibleSwap: a nudge, again and again, until the hint is taken away
    {0.5f, false},  // MakeSpecialBlock
    {0.6f, false},  // Emotion
    {0.4f, false},  // Damage
    {0.5f, false},  // Execute
    {0.3f, false},  // MoveShort: the board logic counts a vehicle's hop as 0.3 s too
    {0.6f, false},  // MoveLong
    {0.3f, false},  // Hit01
    {0.3f, false},  // Hit02
    {0.3f, false},  // Hit03
    {0.8f, true},   // HitIdle01
    {0.8f, true},   // HitIdle02
    {0.8f, true},   // HitIdle03
    {0.35f, false}, // Show
    {0.35f, false}, // Hide
    {1.6f, true},   // ShowIdle: a slow breath
}};

const ClipInfo& InfoOf(S state)
{
    static constexpr ClipInfo kNone{0.0f, false};
    const auto i = static_cast<size_t>(state);
    return i < kClips.size() ? kClips[i] : kNone;
}

// 1, 2 or 3 for the three steps of a stepped state, 0 outside them.
int StepOf(S state, S first)
{
    const int step = static_cast<int>(state) - static_cast<int>(first) + 1;
    return step >= 1 && step <= 3 ? step : 0;
}

// 0 at both ends of a part of the clip from a to b, 1 in its middle.
float BumpIn(float u, float a, float b)
{
    return u <= a || u >= b ? 0.0f : std::sin(kPi * (u - a) / (b - a));
}

engine::ui::Sprite* AddGlow(engine::Object& owner, const char* name, const char* sprite, float w, float h)
{
    engine::Object* o = owner.GetWorld().CreateObject(name, &owner);
    auto* glow = o->AddComponent<engine::ui::Sprite>();
    glow->SetAtlas(kAtlas);
    glow->SetSpriteName(sprite);
    glow->SetDimensions(w, h);
    o->SetActive(false);
    return glow;
}
} // namespace

float GetBlockObjectClipLength(ZKBlockObjectAnimState state)
{
    return InfoOf(state).length;
}

bool IsBlockObjectClipLooping(ZKBlockObjectAnimState state)
{
    return InfoOf(state).loops;
}

bool HasBlockObjectIdleParticles(ZKUIBlockObjectType kind)
{
    using O = ZKUIBlockObjectType;
    switch (kind)
    {
    case O::Fish:
    case O::Stripe:
    case O::CandyBomb:
    case O::Diagonal:
    case O::WingBomb:
    case O::StripeBomb_X:
    case O::StripeBomb_Y:
    case O::DiamondBomb:
    case O::CandyRainbow:
    case O::Jewel:
        return true;
    default:
        return false;
    }
}

ZKBlockClipPose GetBlockObjectClipPose(ZKBlockObjectAnimState state, float time)
{
    const float length = GetBlockObjectClipLength(state);
    if (length <= 0 || time <= 0 || (time >= length && !IsBlockObjectClipLooping(state)))
        return {};
    const float u = std::fmod(time, length) / length;
    const float bump = std::sin(kPi * u); // 0 at both ends, 1 in the middle
    ZKBlockClipPose pose;
    if (const int step = StepOf(state, S::Hit01))
    {
        // A punch that grows with the hit, and a shake that dies out.
        const float s = 1.0f + (0.06f + 0.04f * static_cast<float>(step)) * bump;
        pose.scale = {s, s};
        pose.offset.x = 3.0f * static_cast<float>(step) * std::sin(6.0f * kPi * u) * (1.0f - u);
        return pose;
    }
    if (const int loop = StepOf(state, S::HitIdle01))
    {
        // A tired squash, deeper the more it was hit.
        const float d = 0.025f * static_cast<float>(loop) * bump * bump;
        pose.scale = {1.0f + d, 1.0f - d};
        return pose;
    }
    switch (state)
    {
    case S::PossibleSwap:
    {
        // Leans up and grows a little, as if it wanted to move.
        const float b = bump * bump;
        pose.scale = {1.0f + 0.07f * b, 1.0f + 0.07f * b};
        pose.offset.y = 4.0f * b;
        break;
    }
    case S::MakeSpecialBlock:
    {
        // Swells well past its size, then settles with a small give.
        const float s = u < 0.7f ? 1.0f + 0.3f * BumpIn(u, 0.0f, 0.7f) : 1.0f - 0.05f * BumpIn(u, 0.7f, 1.0f);
        pose.scale = {s, s};
        break;
    }
    case S::Emotion:
    {
        // A hop: crouch, leap stretched, land squashed.
        const float crouch = BumpIn(u, 0.0f, 0.2f) + BumpIn(u, 0.8f, 1.0f);
        const float air = BumpIn(u, 0.2f, 0.8f);
        pose.scale = {1.0f + 0.08f * crouch - 0.04f * air, 1.0f - 0.1f * crouch + 0.06f * air};
        pose.offset.y = 7.0f * air - 3.0f * crouch;
        break;
    }
    case S::Damage:
    {
        // Shaken sideways, shrinking a little under the blow.
        pose.offset.x = 5.0f * std::sin(8.0f * kPi * u) * (1.0f - u);
        const float s = 1.0f - 0.06f * bump;
        pose.scale = {s, s};
        break;
    }
    case S::Execute:
    {
        // Winds up small, punches out big and comes back.
        const float s = u < 0.3f    ? 1.0f - 0.12f * (u / 0.3f)
                        : u < 0.55f ? 0.88f + 0.42f * ((u - 0.3f) / 0.25f)
                                    : 1.3f - 0.3f * ((u - 0.55f) / 0.45f);
        pose.scale = {s, s};
        break;
    }
    case S::MoveShort:
        // Stretched up for the hop.
        pose.scale = {1.0f - 0.1f * bump, 1.0f + 0.15f * bump};
        pose.offset.y = 4.0f * bump;
        break;
    case S::MoveLong:
    {
        // A long stretch, then the squash of the landing.
        const float up = BumpIn(u, 0.0f, 0.6f);
        const float down = BumpIn(u, 0.6f, 1.0f);
        pose.scale = {1.0f - 0.12f * up + 0.1f * down, 1.0f + 0.2f * up - 0.12f * down};
        pose.offset.y = 6.0f * up - 3.0f * down;
        break;
    }
    case S::Show:
    {
        // Pops up past its size and settles.
        const float s = u < 0.6f ? 0.6f + (1.15f - 0.6f) * (u / 0.6f) : 1.15f - 0.15f * ((u - 0.6f) / 0.4f);
        pose.scale = {s, s};
        break;
    }
    case S::Hide:
        // Ducks down and comes back.
        pose.scale = {1.0f + 0.1f * bump, 1.0f - 0.3f * bump};
        pose.offset.y = -8.0f * bump;
        break;
    case S::ShowIdle:
    {
        // Breathes in and out.
        const float s = 1.0f + 0.04f * bump * bump;
        pose.scale = {s, s};
        break;
    }
    default:
        break;
    }
    return pose;
}

ZKUIBlockObjectClips* ZKUIBlockObjectClips::Create(engine::Object& object, float width, float height,
                                                   ZKUIBlockObjectType kind)
{
    auto* clips = object.AddComponent<ZKUIBlockObjectClips>();
    static constexpr std::array kGroupNames{"HitIdleObjects1", "HitIdleObjects2", "HitIdleObjects3"};
    static constexpr std::array kHitNames{"HitParticle1", "HitParticle2", "HitParticle3"};
    static constexpr std::array kLoopNames{"HitIdleParticle1", "HitIdleParticle2", "HitIdleParticle3"};
    for (size_t i = 0; i < kHitIdleGroupCount; ++i)
    {
        clips->m_groups[i] = AddGlow(object, kGroupNames[i], "G_BlockDamage", width, height);
        clips->m_groups[i]->SetAlpha(0.22f);
    }
    for (size_t i = 0; i < kHitFlashCount; ++i)
    {
        // Harder hits flash brighter and wider.
        const float grow = 1.0f + 0.15f * static_cast<float>(i);
        clips->m_hit[i].sprite = AddGlow(object, kHitNames[i], "G_BlockHitFlash", width * grow, height * grow);
        clips->m_hit[i].peak = 0.6f + 0.2f * static_cast<float>(i);
        clips->m_hitIdle[i].sprite = AddGlow(object, kLoopNames[i], "G_BlockHitFlash", width, height);
        clips->m_hitIdle[i].peak = 0.2f + 0.1f * static_cast<float>(i);
        clips->m_hitIdle[i].length = GetBlockObjectClipLength(S::HitIdle01);
        clips->m_hitIdle[i].pulse = true;
    }
    clips->m_show.sprite = AddGlow(object, "ShowParticle", "G_BlockShowFlash", width * 1.3f, height * 1.3f);
    clips->m_hide.sprite = AddGlow(object, "HideParticle", "G_BlockHideFlash", width * 1.3f, height * 1.3f);
    // The new special shines out past its cell while it swells.
    clips->m_make.sprite = AddGlow(object, "MakeSpecialParticle", "G_BlockShowFlash", width * 1.6f, height * 1.6f);
    clips->m_make.peak = 0.95f;
    clips->m_make.length = GetBlockObjectClipLength(S::MakeSpecialBlock);
    clips->m_make.pulse = true;
    if (HasBlockObjectIdleParticles(kind))
    {
        // Three twinkles taking turns over the picture, where its colour
        // sets them off (the cell around it is pale).
        clips->m_sparkleRoot = object.GetWorld().CreateObject("IdleParticles", &object);
        clips->m_sparkleSize = std::max(14.0f, std::min(width, height) * 0.42f);
        static constexpr std::array<engine::Vector2, kSparkleCount> kAt{{{0.2f, 0.22f}, {-0.22f, 0.06f}, {0.06f, -0.2f}}};
        for (size_t i = 0; i < kSparkleCount; ++i)
        {
            clips->m_sparkles[i] = AddGlow(*clips->m_sparkleRoot, "Sparkle", "G_BlockSparkle",
                                           clips->m_sparkleSize, clips->m_sparkleSize);
            clips->m_sparkles[i]->GetObject().GetTransform().SetLocalPosition(
                {kAt[i].x * width, kAt[i].y * height, 0});
            clips->m_sparkles[i]->GetObject().SetActive(true);
        }
        clips->StepSparkles(0);
    }
    return clips;
}

void ZKUIBlockObjectClips::SetActiveIdleParticle(bool on)
{
    if (m_sparkleRoot && m_sparkleRoot->IsActiveSelf() != on)
        m_sparkleRoot->SetActive(on);
}

bool ZKUIBlockObjectClips::IsIdleParticleShown() const
{
    return m_sparkleRoot && m_sparkleRoot->IsActiveSelf();
}

void ZKUIBlockObjectClips::StepSparkles(float delta)
{
    if (!IsIdleParticleShown())
        return;
    m_sparkleTime = std::fmod(m_sparkleTime + delta, kSparkleSeconds);
    for (size_t i = 0; i < kSparkleCount; ++i)
    {
        // Each twinkles in its own third of the cycle and rests the rest.
        const float phase = std::fmod(m_sparkleTime / kSparkleSeconds + static_cast<float>(i) / kSparkleCount, 1.0f);
        const float b = BumpIn(phase, 0.0f, 0.45f);
        engine::ui::Sprite* sparkle = m_sparkles[i];
        sparkle->SetAlpha(b);
        const float size = m_sparkleSize * (0.4f + 0.6f * b);
        sparkle->SetDimensions(size, size);
    }
}

void ZKUIBlockObjectClips::SetBaseDepth(int depth)
{
    for (engine::ui::Sprite* g : m_groups)
        g->SetDepth(depth + 2);
    ForEachFlash([depth](Flash& f) { f.sprite->SetDepth(depth + 4); });
    for (engine::ui::Sprite* sparkle : m_sparkles)
        if (sparkle)
            sparkle->SetDepth(depth + 5);
}

void ZKUIBlockObjectClips::Play(ZKBlockObjectAnimState state, float speed, bool stopFirst)
{
    if (stopFirst)
        Stop();
    if (GetBlockObjectClipLength(state) <= 0)
        return;
    m_state = state;
    m_time = 0;
    m_speed = speed;
    if (state == S::MakeSpecialBlock)
        Fire(m_make, false);
    Pose();
}

void ZKUIBlockObjectClips::Stop()
{
    // At rest already: the node is left to what else moves it (the candy
    // bomb's swell).
    if (m_state == S::None)
        return;
    m_state = S::None;
    m_time = 0;
    Pose();
}

void ZKUIBlockObjectClips::Fire(Flash& flash, bool loop)
{
    flash.time = 0;
    flash.loop = loop;
    flash.sprite->GetObject().SetActive(true);
    StepFlash(flash, 0);
}

void ZKUIBlockObjectClips::StepFlash(Flash& flash, float delta)
{
    if (!IsShown(flash))
        return;
    flash.time += delta;
    if (flash.loop)
        flash.time = std::fmod(flash.time, flash.length);
    else if (flash.time >= flash.length)
    {
        // A loop let go of finishes its cycle; a flash fades out once.
        flash.sprite->GetObject().SetActive(false);
        return;
    }
    const float u = flash.time / flash.length;
    const float b = std::sin(kPi * u);
    flash.sprite->SetAlpha(flash.peak * (flash.pulse ? b * b : 1.0f - u));
}

bool ZKUIBlockObjectClips::IsShown(const Flash& flash)
{
    return flash.sprite->GetObject().IsActiveSelf();
}

void ZKUIBlockObjectClips::PlayHitEffect(int hitCount)
{
    Fire(m_hit[static_cast<size_t>(std::clamp(hitCount - 1, 0, kHitFlashCount - 1))], false);
}

void ZKUIBlockObjectClips::PlayHitIdleEffect(int hitCount)
{
    Fire(m_hitIdle[static_cast<size_t>(std::clamp(hitCount - 1, 0, kHitFlashCount - 1))], true);
    const int group = std::clamp(hitCount, 1, kHitIdleGroupCount);
    m_groups[static_cast<size_t>(group - 1)]->GetObject().SetActive(true);
}

void ZKUIBlockObjectClips::HideHitIdleObjectAll()
{
    for (Flash& f : m_hitIdle)
        f.loop = false;
    for (engine::ui::Sprite* g : m_groups)
        g->GetObject().SetActive(false);
}

void ZKUIBlockObjectClips::PlayShowEffect()
{
    Fire(m_show, false);
}

void ZKUIBlockObjectClips::PlayHideEffect()
{
    Fire(m_hide, false);
}

void ZKUIBlockObjectClips::Reset()
{
    Stop();
    ForEachFlash([](Flash& f) {
        f.loop = false;
        f.sprite->GetObject().SetActive(false);
    });
    for (engine::ui::Sprite* g : m_groups)
        g->GetObject().SetActive(false);
    SetActiveIdleParticle(true);
}

bool ZKUIBlockObjectClips::IsHitFlashShown(int index) const
{
    return index >= 0 && index < kHitFlashCount && IsShown(m_hit[static_cast<size_t>(index)]);
}

bool ZKUIBlockObjectClips::IsHitIdleFlashShown(int index) const
{
    return index >= 0 && index < kHitFlashCount && IsShown(m_hitIdle[static_cast<size_t>(index)]);
}

bool ZKUIBlockObjectClips::IsHitIdleFlashLooping(int index) const
{
    return IsHitIdleFlashShown(index) && m_hitIdle[static_cast<size_t>(index)].loop;
}

bool ZKUIBlockObjectClips::IsHitIdleGroupShown(int index) const
{
    return index >= 0 && index < kHitIdleGroupCount &&
           m_groups[static_cast<size_t>(index)]->GetObject().IsActiveSelf();
}

bool ZKUIBlockObjectClips::IsShowFlashShown() const
{
    return IsShown(m_show);
}

bool ZKUIBlockObjectClips::IsHideFlashShown() const
{
    return IsShown(m_hide);
}

bool ZKUIBlockObjectClips::IsMakeFlashShown() const
{
    return IsShown(m_make);
}

void ZKUIBlockObjectClips::Pose()
{
    const ZKBlockClipPose pose = GetBlockObjectClipPose(m_state, m_time);
    engine::Transform& t = GetObject().GetTransform();
    t.SetLocalPosition({pose.offset.x, pose.offset.y, 0});
    t.SetLocalScale({pose.scale.x, pose.scale.y, 1});
}

void ZKUIBlockObjectClips::Update()
{
    const float delta = GetWorld().GetClock().GetDeltaTime();
    ForEachFlash([delta](Flash& f) { StepFlash(f, delta); });
    StepSparkles(delta);
    if (m_state == S::None)
        return;
    m_time += delta * m_speed;
    if (m_time >= GetBlockObjectClipLength(m_state) && !IsBlockObjectClipLooping(m_state))
    {
        Stop();
        return;
    }
    Pose();
}
