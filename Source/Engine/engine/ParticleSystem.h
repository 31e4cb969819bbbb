#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

// A small emitter: particles leave the object's position at a rate, in a cone
// around up, and live out a fixed lifetime, fading from the start colour to
// the end colour. Positions are in the world (the UI's space for effects on
// screens). Its own generator, seeded, keeps every run alike.
class ParticleSystem final : public Copyable<ParticleSystem>
{
public:
    struct Particle
    {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    // The main settings.
    float duration = 1;      // seconds of emission per round
    bool loop = true;        // a new round after each
    float startLifetime = 1; // seconds each particle lives
    float startSpeed = 100;  // units per second
    float startSize = 16;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float emissionRate = 10; // particles per second
    int burst = 0;           // particles at each round's start
    int maxParticles = 200;
    float coneAngle = 360;   // degrees; 0 goes straight up
    Vector3 gravity;         // units per second per second
    bool playOnAwake = true; // plays before its first update
    uint32_t seed = 1;

    void Play();
    // Emission stops; living particles live out their lifetime.
    void Stop();
    void Clear() { m_particles.clear(); }
    bool IsPlaying() const { return m_playing; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    void Emit(int count);
    // Runs the emitter for `delta` seconds (what Update does with the scaled delta).
    void Simulate(float delta);
    const std::vector<Particle>& GetParticles() const { return m_particles; }
    float GetTime() const { return m_time; }
    // The particle's colour at its age.
    Color ColorOf(const Particle& p) const;

protected:
    void Start() override;
    void Update() override;

private:
    float Next(); // 0..1
    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_time = 0;
    float m_owed = 0; // emission carried to the next step
    uint32_t m_state = 0;
};

// Draws the particle system on its object as squares of its size, tinted by
// the material's colour, with a texture by path (none: plain colour).
class ParticleSystemRenderer final : public Copyable<ParticleSystemRenderer, Renderer>
{
public:
    std::string texture;
};

} // namespace engine
