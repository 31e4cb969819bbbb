#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"

#include <optional>
#include <vector>

// Switches its effect object off once the longest particle lifetime of the
// effect has passed, so pooled effects put themselves away. The lifetime is
// measured once, on the first frame; each enable counts from 0 again.
class ZKEffectAutoDeactive final : public engine::Component
{
public:
    float GetElapsed() const { return m_elapsed; }
    float GetLifetime() const { return m_lifetime; }

protected:
    void OnEnable() override { m_elapsed = 0; }
    void Update() override;

private:
    float m_elapsed = 0;
    float m_lifetime = 0;
    bool m_initialised = false;
    std::optional<std::vector<engine::Handle<engine::ParticleSystem>>> m_systems;
};
