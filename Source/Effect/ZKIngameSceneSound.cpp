/*
 * Keeps one sound system alive on an object of the current world and passes play calls on to it.
 * The handles are read again on each call, so calls after Release are silently dropped.
 */
#include "ZKIngameSceneSound.h"

#include "ZKIngameSceneParts.h"

#include "engine/Object.h"
#include "engine/World.h"

ZKIngameSceneSound::~ZKIngameSceneSound()
{
    Release();
}

bool ZKIngameSceneSound::Initialize()
{
    // Releasing first lets a repeated Initialize replace the earlier sound object instead of
    // leaving it in the world.
    Release();
    engine::World* world = engine::World::Current();
    if (!world)
        return false;
    engine::Object* object = world->CreateObject(ZKIngameSoundSystem::ObjectName);
    ZKIngameSoundSystem* system = object->AddComponent<ZKIngameSoundSystem>();
    m_object = object;
    m_system = system;
    return system->Initialize();
}

void ZKIngameSceneSound::Release()
{
    // The system is released while its object still exists, because it is a component of that
    // object.
    if (ZKIngameSoundSystem* system = m_system.Get())
        system->Release();
    m_system.Reset();
    if (engine::Object* object = m_object.Get())
        if (engine::World* world = engine::World::Current())
            world->Destroy(object);
    m_object.Reset();
}

void ZKIngameSceneSound::PlaySound(ZKIngameSoundKind kind)
{
    if (ZKIngameSoundSystem* system = m_system.Get())
        system->PlaySound(kind);
}

void ZKIngameSceneSound::PlaySoundId(uint32_t soundId, float delay)
{
    if (ZKIngameSoundSystem* system = m_system.Get(); system && soundId != 0)
        system->PlaySound(soundId, delay);
}

void ZKIngameSceneSound::Register()
{
    ZKIngameSceneParts::Get().Sound = [] { return std::make_unique<ZKIngameSceneSound>(); };
}
