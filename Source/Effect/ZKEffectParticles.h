#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine
{
class Object;
namespace ui
{
class Sprite;
}
} // namespace engine

// One particle of a burst, in world units.
struct ZKEffectParticle
{
    engine::Vector3 Position;
    engine::Vector3 Velocity;
    engine::Color Tint{1.0f, 1.0f, 1.0f, 1.0f};
    float Age = 0.0f;
    float Life = 0.0f;
    float Size = 1.0f;
    float Gravity = 0.0f; // world units a second, each second
};

// How a clip bursts: how many particles, how fast they leave (cells a
// second), how long each lives (the same fixed length for every one), how
// they fall (cells a second, each second) and how big they are (of the
// particle sprite's own size).
struct ZKEffectBurst
{
    int32_t Count = 0;
    float Speed = 0.0f;
    float Life = 0.0f;
    float Gravity = 0.0f;
    float Size = 1.0f;
};

// The effects' own particles: bursts and sparks that fly out from where an
// effect starts and fade over their fixed life. Every particle lives in one
// buffer made once (no allocation per frame); a burst that finds it full
// shows fewer particles, never more memory. Directions are spread evenly,
// turned a little from burst to burst, so the same plays look the same.
class ZKEffectParticles final
{
public:
    static constexpr size_t Capacity = 4096;
    static constexpr std::string_view Sprite = "fx_spark";

    ZKEffectParticles();

    // The burst a clip's sprite calls for: bursts and sparks; none (Count 0)
    // for the others.
    static ZKEffectBurst BurstOf(std::string_view clipSprite);

    // A board cell in the units effects are placed in (0.5 world units; the
    // board view's 78 in the game).
    void SetCellSize(float units) { m_cell = units > 0.0f && std::isfinite(units) ? units : m_cell; }
    float GetCellSize() const { return m_cell; }
    void Emit(const ZKEffectBurst& burst, engine::Vector3 at, engine::Color tint, float scale = 1.0f);
    // Moves, ages and drops the particles whose life is over.
    void Update(float deltaTime);
    void Clear() { m_particles.clear(); }

    const std::vector<ZKEffectParticle>& GetParticles() const { return m_particles; }
    size_t GetCount() const { return m_particles.size(); }
    // The alpha of a particle: full at birth, none at the end of its life.
    static float AlphaOf(const ZKEffectParticle& particle);

private:
    std::vector<ZKEffectParticle> m_particles;
    uint32_t m_bursts = 0;
    float m_cell = 0.5f;
};

// Draws particles through the UI toolkit: one sprite widget per particle
// shown, made the first time that many are needed and reused after, under
// a parent the screen gives; a unit of the effects' places is unitsPerWorld
// UI units.
class ZKEffectParticleView final
{
public:
    explicit ZKEffectParticleView(float unitsPerWorld = 156.0f) : m_unitsPerWorld(unitsPerWorld) {}
    ~ZKEffectParticleView();
    ZKEffectParticleView(const ZKEffectParticleView&) = delete;
    ZKEffectParticleView& operator=(const ZKEffectParticleView&) = delete;

    // Where the widgets hang (none: nothing is drawn).
    void SetParent(engine::Object* parent);
    void Draw(const ZKEffectParticles& particles);
    // The sprite widgets made so far.
    size_t GetWidgetCount() const { return m_sprites.size(); }
    // The widget drawing the i-th particle, or none.
    const engine::ui::Sprite* GetWidget(size_t i) const;

private:
    void DropWidgets();

    float m_unitsPerWorld;
    engine::Handle<engine::Object> m_parent;
    std::vector<engine::Handle<engine::ui::Sprite>> m_sprites;
};
