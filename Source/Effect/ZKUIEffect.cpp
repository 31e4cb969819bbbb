#include "ZKUIEffect.h"

#include "ZKEffectPool.h"

#include <algorithm>
#include <cmath>

int32_t ZKEffectSheetFrames(std::string_view sprite)
{
    // The lightning flickers through four jags, the line's light pulses, the
    // flocks beat their wings up and down.
    if (sprite == "fx_bolt" || sprite == "fx_linelight")
        return 4;
    if (sprite == "fx_fish" || sprite == "fx_fish_trail" || sprite == "fx_bees")
        return 2;
    return 1;
}

std::string ZKEffectSheetFrameName(std::string_view sprite, int32_t frame)
{
    return std::string(sprite) + "_" + std::to_string(frame);
}

std::string ZKUIEffect::GetShownSprite() const
{
    const int32_t frames = ZKEffectSheetFrames(m_look.Sprite);
    if (frames <= 1)
        return m_look.Sprite;
    const float elapsed = std::max(m_elapsed, 0.0f);
    int64_t step = 0;
    if (m_look.SheetFps > 0.0f && std::isfinite(m_look.SheetFps))
        step = static_cast<int64_t>(elapsed * m_look.SheetFps);
    else
    {
        const float duration = GetDuration();
        const float life =
            duration > 0.0f && std::isfinite(duration) ? std::min(elapsed / duration, 1.0f) : 0.0f;
        const int64_t total = static_cast<int64_t>(std::max(m_look.SheetCycles, 1)) * frames;
        // The last frame holds at the very end instead of wrapping to the first.
        step = std::min(static_cast<int64_t>(life * static_cast<float>(total)), total - 1);
    }
    return ZKEffectSheetFrameName(m_look.Sprite, static_cast<int32_t>(step % frames));
}

void ZKUIEffect::Initialize(ZKIngameEffectKind kind, const ZKEffectClip& clip, ZKEffectPool* pool)
{
    m_kind = kind;
    m_clip = clip;
    m_pool = pool;
    ++m_initializeCount;
    OnInitialized();
}

void ZKUIEffect::SetParent(const ZKEffectParent* parent)
{
    if (parent == m_parent)
        return;
    m_parent = parent;
    if (!parent)
        return;
    m_localScale = {1.0f, 1.0f, 1.0f};
    m_localPosition = {};
    m_look.Angle = 0.0f;
}

void ZKUIEffect::SetActive(bool active)
{
    // A second deactivation must not hand the effect to the pool again: two
    // later plays would then share it.
    if (active == m_active)
        return;
    m_active = active;
    m_hiding = false;
    if (active)
    {
        m_elapsed = 0.0f;
        ++m_activation;
        // Each play starts from the kind's own look, not the last play's.
        m_look = ZKEffectLook{};
        m_look.Sprite = m_clip.Sprite ? m_clip.Sprite : "";
        if (m_pool)
            m_pool->AddActive(this);
        OnActivated();
        return;
    }
    // Off the active list before the callback runs: a callback that takes
    // every effect off screen must not meet this one again.
    if (m_pool)
        m_pool->RemoveActive(this);
    RunEndCallback();
    OnDeactivated();
    m_onEnd = nullptr;
    if (m_pool)
        m_pool->Return(m_kind, this);
}

void ZKUIEffect::Finish()
{
    if (!m_active || m_hiding)
        return;
    RunEndCallback();
    if (!(m_HideDelayTime > 0.0f))
    {
        SetActive(false);
        return;
    }
    m_hiding = true;
    m_elapsed = 0.0f;
}

void ZKUIEffect::RunEndCallback()
{
    if (!m_onEnd)
        return;
    // Taken first: the callback may start this very kind again.
    auto callback = std::move(m_onEnd);
    m_onEnd = nullptr;
    callback();
}

void ZKUIEffect::SetWorldPosition(engine::Vector3 position)
{
    const engine::Vector3 origin = m_parent ? m_parent->WorldPosition : engine::Vector3{};
    if (m_FollowWorldPosZByParent && m_parent && m_parent->WorldPosition.z != 0.0f)
        position.z = m_parent->WorldPosition.z;
    m_localPosition = position - origin;
}

engine::Vector3 ZKUIEffect::GetWorldPosition() const
{
    return m_parent ? m_parent->WorldPosition + m_localPosition : m_localPosition;
}

float ZKUIEffect::GetParentPositionZ() const
{
    return m_parent && m_parent->WorldPosition.z != 0.0f ? m_parent->WorldPosition.z : 0.0f;
}

void ZKUIEffect::Update(float deltaTime)
{
    if (!m_active)
        return;
    if (deltaTime > 0.0f)
        m_elapsed += deltaTime;
    if (m_hiding)
    {
        if (!(m_elapsed < m_HideDelayTime))
        {
            m_hiding = false;
            SetActive(false);
        }
        return;
    }
    OnUpdateEffect();
    // Whatever the component waits for, the effect ends with its duration.
    if (m_active && !m_hiding && !(m_elapsed < GetDuration()))
        Finish();
}
