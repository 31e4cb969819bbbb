/*
 * Copies the target's x, y and rotation to its own object; without a target the object stays put.
 */
#include "ZKUIFollowObject.h"

#include "engine/Transform.h"

void ZKUIFollowObject::LateUpdate()
{
    const engine::Object* target = m_TargetObject.Get();
    if (!target)
        return;
    const engine::Transform& from = target->GetTransform();
    const engine::Vector3 p = from.GetPosition();
    GetTransform().SetPosition({p.x, p.y, 0});
    GetTransform().SetRotation(from.GetRotation());
}
