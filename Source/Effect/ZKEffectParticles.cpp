/*
 * Turns burst presets into moving, fading particles and mirrors them onto sprite widgets. BurstOf
 * gives a preset in cells, Emit scales it to world units, and Update moves the particles and drops
 * the expired ones. Draw then pairs the i-th particle with the i-th widget, so a widget belongs to
 * no particular particle and has its size, colour and place written again at each draw.
 */
#include "ZKEffectParticles.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Sprite widgets of a particle: half a block (78 units) at size 1.
constexpr float WidgetSide = 39.0f;
} // namespace

ZKEffectParticles::ZKEffectParticles()
{
    // Emit stops at Capacity, so this one allocation lasts and push_back never has to move the
    // buffer.
    m_particles.reserve(Capacity);
}

ZKEffectBurst ZKEffectParticles::BurstOf(std::string_view clipSprite)
{
    if (clipSprite == "fx_burst")
        return {12, 3.2f, 0.5f, -6.0f, 0.5f};
    if (clipSprite == "fx_spark")
        return {8, 4.8f, 0.35f, 0.0f, 0.35f};
    return {};
}

void ZKEffectParticles::Emit(const ZKEffectBurst& burst, engine::Vector3 at, engine::Color tint, float scale)
{
    // The negated comparison also turns away a life that is not a number. An infinite life would
    // never expire in Update and would hold its slot.
    if (burst.Count <= 0 || !(burst.Life > 0.0f) || !std::isfinite(burst.Life))
        return;
    const float s = scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
    // Turned by the golden angle from one burst to the next.
    const float turn = static_cast<float>(m_bursts++ % 360u) * 2.39996323f;
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(burst.Count);
    for (int32_t i = 0; i < burst.Count && m_particles.size() < Capacity; ++i)
    {
        // The speed factor cycles through 0.6, 0.8 and 1.0. For "fx_burst" with 0.5 unit cells and
        // scale 1, that is 0.96, 1.28 and 1.6 units a second.
        const float angle = turn + step * static_cast<float>(i);
        // Three speeds, so a burst is not a perfect ring.
        const float speed = burst.Speed * m_cell * s * (0.6f + 0.2f * static_cast<float>(i % 3));
        ZKEffectParticle p;
        p.Position = at;
        p.Velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
        p.Gravity = burst.Gravity * m_cell * s;
        p.Tint = tint;
        p.Life = burst.Life;
        p.Size = burst.Size * s;
        m_particles.push_back(p);
    }
}

void ZKEffectParticles::Update(float deltaTime)
{
    if (!(deltaTime > 0.0f))
        return;
    for (ZKEffectParticle& p : m_particles)
    {
        p.Age += deltaTime;
        // The place moves by the velocity from before this step's gravity, so the path depends
        // slightly on the step length.
        p.Position = p.Position + p.Velocity * deltaTime;
        p.Velocity.y += p.Gravity * deltaTime;
    }
    // Order kept, so the oldest draw first; nothing is freed.
    std::erase_if(m_particles, [](const ZKEffectParticle& p) { return !(p.Age < p.Life); });
}

float ZKEffectParticles::AlphaOf(const ZKEffectParticle& particle)
{
    if (!(particle.Life > 0.0f))
        return 0.0f;
    // Age 0.2 of life 0.5 under a tint alpha of 0.5 gives 0.6 * 0.5 = 0.3.
    return std::clamp(1.0f - particle.Age / particle.Life, 0.0f, 1.0f) * particle.Tint.a;
}

ZKEffectParticleView::~ZKEffectParticleView()
{
    DropWidgets();
}

void ZKEffectParticleView::DropWidgets()
{
    for (auto& sprite : m_sprites)
        if (engine::ui::Sprite* s = sprite.Get())
            s->GetObject().Destroy();
    m_sprites.clear();
}

void ZKEffectParticleView::SetParent(engine::Object* parent)
{
    if (parent == m_parent.Get())
        return;
    // The widgets are children of the old parent, so they are destroyed here and Draw makes new
    // ones under the new parent.
    DropWidgets();
    m_parent = parent;
}

const engine::ui::Sprite* ZKEffectParticleView::GetWidget(size_t i) const
{
    return i < m_sprites.size() ? m_sprites[i].Get() : nullptr;
}

void ZKEffectParticleView::Draw(const ZKEffectParticles& particles)
{
    engine::Object* parent = m_parent.Get();
    if (!parent)
        return;
    const std::vector<ZKEffectParticle>& all = particles.GetParticles();
    while (m_sprites.size() < all.size())
    {
        engine::Object* child = parent->GetWorld().CreateObject("Particle", parent);
        auto* sprite = child->AddComponent<engine::ui::Sprite>();
        sprite->SetAtlas("Atlas/IngameEffectAtlas");
        sprite->SetSpriteName(std::string(ZKEffectParticles::Sprite));
        m_sprites.emplace_back(sprite);
    }
    // Runs over the widgets, not the particles, so the surplus gets hidden: with 10 widgets and 6
    // particles, widgets 6 to 9 are switched off.
    for (size_t i = 0; i < m_sprites.size(); ++i)
    {
        engine::ui::Sprite* sprite = m_sprites[i].Get();
        if (!sprite)
            continue;
        const bool shown = i < all.size();
        if (sprite->GetObject().IsActiveSelf() != shown)
            sprite->GetObject().SetActive(shown);
        if (!shown)
            continue;
        const ZKEffectParticle& p = all[i];
        const float side = WidgetSide * p.Size;
        sprite->SetDimensions(side, side);
        engine::Color c = p.Tint;
        c.a = ZKEffectParticles::AlphaOf(p);
        sprite->SetColor(c);
        sprite->GetObject().GetTransform().SetLocalPosition(p.Position * m_unitsPerWorld);
    }
}
