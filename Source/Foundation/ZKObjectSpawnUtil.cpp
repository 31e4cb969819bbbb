/*
 * Wraps the engine calls that create, destroy and toggle scene objects so that callers need no
 * null checks. A template is instantiated in the current world, while copying or destroying a live
 * object goes through the world that object belongs to.
 */
#include "ZKObjectSpawnUtil.h"

#include "engine/World.h"

engine::Object* ZKObjectSpawnUtil::InstantiateSafe(const engine::ObjectTemplate* source)
{
    engine::World* world = engine::World::Current();
    if (!source || !world)
        return nullptr;
    return world->GetTemplates().Instantiate(*source);
}

engine::Object* ZKObjectSpawnUtil::InstantiateSafe(const engine::Object* original)
{
    if (!original)
        return nullptr;
    return original->GetWorld().GetTemplates().Clone(*original);
}

engine::Object* ZKObjectSpawnUtil::InstantiateAt(const engine::ObjectTemplate* source,
                                                 engine::Vector3 position, engine::Quaternion rotation)
{
    engine::Object* o = InstantiateSafe(source);
    // Null here means an absent template, no current world or no object from the engine; in each
    // case there is no transform to place, and the caller gets the null.
    if (o)
    {
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetRotation(rotation);
    }
    return o;
}

void ZKObjectSpawnUtil::DestroySafe(engine::Object* object)
{
    if (object)
        object->GetWorld().Destroy(object);
}

void ZKObjectSpawnUtil::DestroyAfter(engine::Object* object, float delaySeconds)
{
    if (object)
        object->GetWorld().DestroyAfter(object, delaySeconds);
}

void ZKObjectSpawnUtil::DestroyImmediateSafe(engine::Object* object)
{
    if (object)
        object->GetWorld().DestroyImmediate(object);
}

void ZKObjectSpawnUtil::DeactivateAndDestroy(engine::Object* object)
{
    if (!object)
        return;
    // Deactivation comes first because Destroy does not take effect until the frame ends.
    object->SetActive(false);
    object->GetWorld().Destroy(object);
}

void ZKObjectSpawnUtil::SetActiveIfChanged(engine::Object* object, bool active)
{
    // Null is tolerated, though callers are meant to pass a present object.
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

// Null entries in the span are skipped by SetActiveIfChanged, and objects already in the wanted
// state get no SetActive call.
void ZKObjectSpawnUtil::SetActiveAllIfChanged(std::span<engine::Object* const> objects, bool active)
{
    for (engine::Object* o : objects)
        SetActiveIfChanged(o, active);
}
