#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"

#include <cstdint>
#include <string_view>

// Placement and hierarchy of scene objects; absent arguments are a no-op or
// give null.
class ZKTransformUtil final
{
public:
    static void SetParentAndReset(engine::Transform* parent, engine::Transform* child);
    // As SetParentAndReset, and the child's whole tree takes the parent's layer.
    static void AttachWithLayer(engine::Transform* parent, engine::Transform* child);

    static void ResetLocal(engine::Transform* transform);
    static void ResetLocalScale(engine::Transform* transform);
    static void ResetLocalRotation(engine::Transform* transform);
    static void ResetLocalPosition(engine::Transform* transform);

    // The object, then each child's subtree in child order.
    static void SetLayerRecursive(engine::Object* object, int layer);
    // From the last child to the first, so indices hold while it runs.
    static void DestroyChildren(engine::Transform* transform);
    static engine::Transform* FindChild(engine::Transform* transform, std::string_view path);
    // Every descendant, not the transform's own object.
    static void SetHideFlagsInChildren(engine::Transform* transform, uint32_t flags);
    // Direct children first, then each child's own search in order.
    static engine::Transform* FindChildTransformOf(engine::Transform* transform,
                                                   const engine::Object* object);
};
