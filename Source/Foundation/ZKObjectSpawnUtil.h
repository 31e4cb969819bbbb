#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"

#include <span>

// Creation, destruction and activation of scene objects. An absent object
// (null, which is what a handle to a destroyed object gives) is a no-op.
class ZKObjectSpawnUtil final
{
public:
    // A copy of the template in the current world; absent template or no
    // world gives null.
    static engine::Object* InstantiateSafe(const engine::ObjectTemplate* source);
    // The engine's copy of a live object.
    static engine::Object* InstantiateSafe(const engine::Object* original);
    static engine::Object* InstantiateAt(const engine::ObjectTemplate* source, engine::Vector3 position,
                                         engine::Quaternion rotation);

    static void DestroySafe(engine::Object* object);
    static void DestroyAfter(engine::Object* object, float delaySeconds);
    static void DestroyImmediateSafe(engine::Object* object);
    // Inactive at once (it leaves the screen this frame), destroyed at frame end.
    static void DeactivateAndDestroy(engine::Object* object);

    static void SetActiveIfChanged(engine::Object* object, bool active);
    static void SetActiveAllIfChanged(std::span<engine::Object* const> objects, bool active);
};
