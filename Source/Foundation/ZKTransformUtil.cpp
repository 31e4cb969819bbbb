/*
 * Static helpers that place transforms under a parent and walk their trees. Attaching is built
 * from the smaller steps: parent, reset the local values, then spread the layer. The tree walks
 * recurse, so their depth is that of the hierarchy.
 */
#include "ZKTransformUtil.h"

#include "ZKObjectSpawnUtil.h"

void ZKTransformUtil::SetParentAndReset(engine::Transform* parent, engine::Transform* child)
{
    if (!parent || !child)
        return;
    // The reset comes after the parenting, so scale one, no rotation and position zero are
    // relative to the new parent.
    child->SetParent(parent, false);
    ResetLocal(child);
}

void ZKTransformUtil::AttachWithLayer(engine::Transform* parent, engine::Transform* child)
{
    if (!parent || !child)
        return;
    SetParentAndReset(parent, child);
    // The layer is read once from the parent's object; a later change of the parent's layer does
    // not reach the child.
    SetLayerRecursive(&child->GetObject(), parent->GetObject().GetLayer());
}

void ZKTransformUtil::ResetLocal(engine::Transform* transform)
{
    ResetLocalScale(transform);
    ResetLocalRotation(transform);
    ResetLocalPosition(transform);
}

void ZKTransformUtil::ResetLocalScale(engine::Transform* transform)
{
    if (transform)
        transform->SetLocalScale(engine::Vector3::One());
}

void ZKTransformUtil::ResetLocalRotation(engine::Transform* transform)
{
    if (transform)
        transform->SetLocalRotation(engine::Quaternion::Identity());
}

void ZKTransformUtil::ResetLocalPosition(engine::Transform* transform)
{
    if (transform)
        transform->SetLocalPosition(engine::Vector3::Zero());
}

void ZKTransformUtil::SetLayerRecursive(engine::Object* object, int layer)
{
    if (!object)
        return;
    object->SetLayer(layer);
    for (size_t i = 0; i < object->GetChildCount(); ++i)
        SetLayerRecursive(object->GetChild(i), layer);
}

void ZKTransformUtil::DestroyChildren(engine::Transform* transform)
{
    if (!transform)
        return;
    // The test compares before it decrements: with three children the body sees 2, 1, 0, and with
    // none it does not run, so the unsigned index is never used after wrapping.
    for (size_t i = transform->GetChildCount(); i-- > 0;)
        ZKObjectSpawnUtil::DestroySafe(&transform->GetChild(i)->GetObject());
}

engine::Transform* ZKTransformUtil::FindChild(engine::Transform* transform, std::string_view path)
{
    return transform ? transform->Find(path) : nullptr;
}

void ZKTransformUtil::SetHideFlagsInChildren(engine::Transform* transform, uint32_t flags)
{
    if (!transform)
        return;
    for (engine::Transform* child : transform->GetChildren())
    {
        // The flags replace nothing on the transform passed in; each child is set first, then its
        // own children through the recursion.
        child->GetObject().SetHideFlags(flags);
        SetHideFlagsInChildren(child, flags);
    }
}

engine::Transform* ZKTransformUtil::FindChildTransformOf(engine::Transform* transform,
                                                         const engine::Object* object)
{
    if (!transform)
        return nullptr;
    // The starting transform itself is not tested, so looking for its own object gives null. A
    // null object matches no child and costs a walk of the whole tree.
    for (engine::Transform* child : transform->GetChildren())
        if (&child->GetObject() == object)
            return child;
    for (engine::Transform* child : transform->GetChildren())
        if (engine::Transform* hit = FindChildTransformOf(child, object))
            return hit;
    return nullptr;
}
