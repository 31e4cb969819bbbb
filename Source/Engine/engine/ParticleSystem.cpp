/*
 * Spawns, moves and expires particles. Start may call Play, which begins a round with its burst;
 * Update then feeds the world clock's delta to Simulate, which ages the living particles before
 * emitting those due. Bursts and the steady rate both go through Emit, where maxParticles caps the
 * list.
 */
#include "engine/ParticleSystem.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void ParticleSystem::Play()
{
    if (!m_playing)
    {
        m_time = 0;
        m_owed = 0;
        // A zero state would make xorshift yield zeros forever, so a zero seed becomes 1.
        if (m_state == 0)
            m_state = seed ? seed : 1;
        Emit(burst);
    }
    m_playing = true;
}

void ParticleSystem::Stop()
{
    m_playing = false;
}

float ParticleSystem::Next()
{
    // xorshift32: presentation only, never the play's generator.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count)
{
    if (m_state == 0)
        m_state = seed ? seed : 1;
    const Vector3 from = GetTransform().GetPosition();
    constexpr float Pi = 3.14159265f;
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i)
    {
        // Centred on straight up: a coneAngle of 60 gives -30 to 30 degrees.
        const float angle = (Next() - 0.5f) * coneAngle * Pi / 180.0f;
        Particle p;
        p.position = from;
        p.velocity = Vector3{-std::sin(angle), std::cos(angle), 0} * startSpeed;
        p.lifetime = std::max(1e-3f, startLifetime);
        m_particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float delta)
{
    if (!(delta > 0))
        return;
    for (Particle& p : m_particles)
    {
        p.age += delta;
        p.velocity += gravity * delta;
        p.position += p.velocity * delta;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_playing)
        return;
    float emitFor = delta;
    m_time += delta;
    if (duration > 0 && m_time >= duration)
    {
        if (loop)
        {
            m_time = std::fmod(m_time, duration);
            Emit(burst);
        }
        else
        {
            // Drops the time past the end: with duration 1, a 0.25 s step from 0.9 emits for 0.1
            // s.
            emitFor -= m_time - duration;
            m_time = duration;
            m_playing = false;
        }
    }
    // Fractions carry over: 10 per second for 0.125 s owes 1.25, emits 1 and keeps 0.25.
    m_owed += std::max(0.0f, emissionRate) * std::max(0.0f, emitFor);
    const int whole = static_cast<int>(std::min(m_owed, static_cast<float>(maxParticles)));
    m_owed -= static_cast<float>(whole);
    Emit(whole);
}

Color ParticleSystem::ColorOf(const Particle& p) const
{
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
}

void ParticleSystem::Start()
{
    if (playOnAwake)
        Play();
}

void ParticleSystem::Update()
{
    Simulate(GetWorld().GetClock().GetDeltaTime());
}

} // namespace engine
