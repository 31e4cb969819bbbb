#pragma once

#include "ZKEffectParticles.h"
#include "ZKUIEffect.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

// Every effect a process made: the queues of inactive effects, one per kind,
// and the list of active ones. One is shared by every screen's manager
// (Shared); tests make their own.
class ZKEffectPool final
{
public:
    ZKEffectPool() = default;
    ZKEffectPool(const ZKEffectPool&) = delete;
    ZKEffectPool& operator=(const ZKEffectPool&) = delete;

    static ZKEffectPool& Shared();

    // A second call keeps the first parent and queues.
    void Initialize(const ZKEffectParent* poolParent);
    // Calls the release hook of every pooled effect and forgets them.
    void Release();
    bool IsInitialized() const { return m_initialized; }
    const ZKEffectParent* GetPoolParent() const { return m_poolParent; }

    // The oldest pooled effect of the kind, or none.
    ZKUIEffect* Take(ZKIngameEffectKind kind);
    // Only the effect's own deactivation hands it back.
    bool Return(ZKIngameEffectKind kind, ZKUIEffect* effect);
    // Keeps a new effect for the life of the pool; returns it.
    ZKUIEffect* Adopt(std::unique_ptr<ZKUIEffect> effect);
    // Destroys a pooled effect (as a scene unload would); Take then skips it.
    void Destroy(ZKUIEffect* effect);

    size_t GetInstanceCount() const { return m_instances.size(); }
    size_t GetPooledCount(ZKIngameEffectKind kind) const;

    void AddActive(ZKUIEffect* effect);
    void RemoveActive(ZKUIEffect* effect);
    size_t GetActiveCount() const { return m_active.size(); }
    const std::vector<ZKUIEffect*>& GetActiveList() const { return m_active; }
    bool IsActive(const ZKUIEffect* effect) const;
    // Takes every active effect off screen, back to the pool. Effects that
    // end callbacks start meanwhile are refused (IsDraining), so it ends.
    void DeactivateAll();
    bool IsDraining() const { return m_draining; }
    // Forgets the active list without deactivating anything.
    void ForgetActiveList() { m_active.clear(); }

    // Steps every active effect once, in activation order; effects started
    // during the step are first stepped in the next one. A play whose clip
    // bursts sends out its particles on its first step, from where it stands.
    void Update(float deltaTime);
    // The particles of every burst; taking everything off clears them too.
    const ZKEffectParticles& GetParticles() const { return m_particles; }
    ZKEffectParticles& GetParticles() { return m_particles; }

private:
    void Burst(const ZKUIEffect& effect);

    bool m_initialized = false;
    bool m_draining = false;
    const ZKEffectParent* m_poolParent = nullptr;
    std::vector<std::deque<ZKUIEffect*>> m_queues;
    std::vector<std::unique_ptr<ZKUIEffect>> m_instances;
    std::vector<ZKUIEffect*> m_active;
    std::vector<std::pair<ZKUIEffect*, uint32_t>> m_step;
    ZKEffectParticles m_particles;
};
