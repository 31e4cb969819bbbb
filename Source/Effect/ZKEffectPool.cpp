/*
 * Owns the effects and moves them between waiting queues and the active list. m_instances holds
 * the ownership, while the queues, the active list and the step list hold plain pointers, so an
 * effect has to leave the first two before it is freed. Initialize must come before Take and
 * Return, which otherwise give nothing back. Update steps the particles first, then the active
 * effects, which may send out new bursts.
 */
#include "ZKEffectPool.h"

#include <algorithm>
#include <cmath>

ZKEffectPool& ZKEffectPool::Shared()
{
    static ZKEffectPool pool;
    return pool;
}

void ZKEffectPool::Initialize(const ZKEffectParent* poolParent)
{
    if (m_initialized)
        return;
    m_poolParent = poolParent;
    m_queues.assign(static_cast<size_t>(ZKIngameEffectKindCount), {});
    m_active.reserve(64);
    m_step.reserve(64);
    m_initialized = true;
}

void ZKEffectPool::Release()
{
    if (!m_initialized)
        return;
    // Effects are collected first and destroyed after the loop, so every release hook runs while
    // all the pooled effects still exist. Active effects are in no queue and are not touched here.
    std::vector<ZKUIEffect*> released;
    for (auto& queue : m_queues)
    {
        for (ZKUIEffect* effect : queue)
            if (effect)
            {
                effect->Release();
                released.push_back(effect);
            }
        queue.clear();
    }
    for (ZKUIEffect* effect : released)
        Destroy(effect);
    m_queues.clear();
    m_particles.Clear();
    m_poolParent = nullptr;
    m_initialized = false;
}

ZKUIEffect* ZKEffectPool::Take(ZKIngameEffectKind kind)
{
    if (!m_initialized || !ZKIsEffectKind(kind))
        return nullptr;
    auto& queue = m_queues[static_cast<size_t>(kind)];
    while (!queue.empty())
    {
        ZKUIEffect* effect = queue.front();
        queue.pop_front();
        if (effect)
            return effect;
    }
    return nullptr;
}

bool ZKEffectPool::Return(ZKIngameEffectKind kind, ZKUIEffect* effect)
{
    if (!effect || !m_initialized)
        return false;
    // The parent is set before the kind is checked, so an effect of an unknown kind still moves
    // under the pool's parent though it is not queued.
    effect->SetParent(m_poolParent);
    if (!ZKIsEffectKind(kind))
        return false;
    m_queues[static_cast<size_t>(kind)].push_back(effect);
    return true;
}

ZKUIEffect* ZKEffectPool::Adopt(std::unique_ptr<ZKUIEffect> effect)
{
    // The vector may move its unique_ptrs as it grows, but the effects stay where they are, so
    // pointers handed out earlier remain valid.
    m_instances.push_back(std::move(effect));
    return m_instances.back().get();
}

void ZKEffectPool::Destroy(ZKUIEffect* effect)
{
    RemoveActive(effect);
    // A destroyed effect leaves a hole in its queue that Take skips.
    for (auto& queue : m_queues)
        std::replace(queue.begin(), queue.end(), effect, static_cast<ZKUIEffect*>(nullptr));
    std::erase_if(m_instances, [effect](const auto& owned) { return owned.get() == effect; });
}

size_t ZKEffectPool::GetPooledCount(ZKIngameEffectKind kind) const
{
    return m_initialized && ZKIsEffectKind(kind) ? m_queues[static_cast<size_t>(kind)].size() : 0;
}

void ZKEffectPool::AddActive(ZKUIEffect* effect)
{
    m_active.push_back(effect);
}

void ZKEffectPool::RemoveActive(ZKUIEffect* effect)
{
    const auto it = std::find(m_active.begin(), m_active.end(), effect);
    if (it != m_active.end())
        m_active.erase(it);
}

bool ZKEffectPool::IsActive(const ZKUIEffect* effect) const
{
    return std::find(m_active.begin(), m_active.end(), effect) != m_active.end();
}

void ZKEffectPool::DeactivateAll()
{
    // An end callback may call this again while it runs. Only the outermost call lowers the flag,
    // so a nested one cannot end the draining early.
    const bool outer = !m_draining;
    m_draining = true;
    while (!m_active.empty())
    {
        ZKUIEffect* effect = m_active.front();
        // An entry already inactive would be met again and again.
        if (effect->IsActive())
            effect->SetActive(false);
        else
            RemoveActive(effect);
    }
    m_particles.Clear();
    if (outer)
        m_draining = false;
}

void ZKEffectPool::Update(float deltaTime)
{
    // The step works on a copy, because an effect's update can add to or remove from m_active and
    // would upset a loop over it.
    m_step.clear();
    for (ZKUIEffect* effect : m_active)
        m_step.push_back({effect, effect->GetActivation()});
    // An effect that ended and was taken again meanwhile is a new play.
    m_particles.Update(deltaTime);
    for (const auto& [effect, activation] : m_step)
        if (effect->IsActive() && effect->GetActivation() == activation)
        {
            if (effect->TakeBurst())
                Burst(*effect);
            effect->Update(deltaTime);
        }
}

void ZKEffectPool::Burst(const ZKUIEffect& effect)
{
    const ZKEffectBurst burst = ZKEffectParticles::BurstOf(effect.GetClip().Sprite);
    const ZKEffectLook& look = effect.GetLook();
    // A look shown at no alpha (destroy effects switched off) bursts nothing.
    if (burst.Count == 0 || !(look.Alpha > 0.0f))
        return;
    // A mirrored effect has a negative x scale, hence the absolute value: x scale -2 with look
    // size 0.5 gives scale 1.
    m_particles.Emit(burst, effect.GetWorldPosition(), look.Tint,
                     std::abs(effect.GetLocalScale().x) * look.Size);
}
