#include "ZKUIBlockObjectClips.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
using S = ZKBlockObjectAnimState;

constexpr float kHitSeconds = 0.3f;
constexpr float kHitIdleSeconds = 0.8f;
constexpr float kPopSeconds = 0.35f;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr const char* kAtlas = "Atlas/IngameBlockAtlas1";

// 1, 2 or 3 for the three steps of a stepped state, 0 outside them.
int StepOf(S state, S first)
{
    const int step = static_cast<int>(state) - static_cast<int>(first) + 1;
    return step >= 1 && step <= 3 ? step : 0;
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
    if (StepOf(state, S::Hit01) != 0)
        return kHitSeconds;
    if (StepOf(state, S::HitIdle01) != 0)
        return kHitIdleSeconds;
    return state == S::Show || state == S::Hide ? kPopSeconds : 0.0f;
}

bool IsBlockObjectClipLooping(ZKBlockObjectAnimState state)
{
    return StepOf(state, S::HitIdle01) != 0;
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
    }
    else if (const int loop = StepOf(state, S::HitIdle01))
    {
        // A tired squash, deeper the more it was hit.
        const float d = 0.025f * static_cast<float>(loop) * bump * bump;
        pose.scale = {1.0f + d, 1.0f - d};
    }
    else if (state == S::Show)
    {
        // Pops up past its size and settles.
        const float s = u < 0.6f ? 0.6f + (1.15f - 0.6f) * (u / 0.6f) : 1.15f - 0.15f * ((u - 0.6f) / 0.4f);
        pose.scale = {s, s};
    }
    else if (state == S::Hide)
    {
        // Ducks down and comes back.
        pose.scale = {1.0f + 0.1f * bump, 1.0f - 0.3f * bump};
        pose.offset.y = -8.0f * bump;
    }
    return pose;
}

ZKUIBlockObjectClips* ZKUIBlockObjectClips::Create(engine::Object& object, float width, float height)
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
        clips->m_hitIdle[i].length = kHitIdleSeconds;
        clips->m_hitIdle[i].pulse = true;
    }
    clips->m_show.sprite = AddGlow(object, "ShowParticle", "G_BlockShowFlash", width * 1.3f, height * 1.3f);
    clips->m_hide.sprite = AddGlow(object, "HideParticle", "G_BlockHideFlash", width * 1.3f, height * 1.3f);
    return clips;
}

void ZKUIBlockObjectClips::SetBaseDepth(int depth)
{
    for (engine::ui::Sprite* g : m_groups)
        g->SetDepth(depth + 2);
    ForEachFlash([depth](Flash& f) { f.sprite->SetDepth(depth + 4); });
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
