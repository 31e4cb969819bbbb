/*
 * Copies the target's position and rotation on each update, leaving the scale alone; an unset or
 * vanished target leaves the transform as it was.
 */
#include "ZKUIAssignTransform.h"

#include "engine/Transform.h"

void ZKUIAssignTransform::Update()
{
    const engine::Object* target = m_AssignTarget.Get();
    if (!target)
        return;
    engine::Transform& mine = GetObject().GetTransform();
    mine.SetPosition(target->GetTransform().GetPosition());
    mine.SetRotation(target->GetTransform().GetRotation());
}
