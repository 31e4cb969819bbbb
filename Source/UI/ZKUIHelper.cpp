/*
 * Thin forwarding calls that test for null first and keep no state; the component overload of
 * SetActive goes through the object one, so both skip redundant writes.
 */
#include "ZKUIHelper.h"

#include "ZKUIBase.h"

#include "ZKTransformUtil.h"

#include "engine/Object.h"

bool ZKUIHelper::IsActiveSelf(const engine::Component* component)
{
    // A null component counts as inactive.
    return component && component->GetObject().IsActiveSelf();
}

void ZKUIHelper::SetActive(engine::Object* object, bool active)
{
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

void ZKUIHelper::SetActive(engine::Component* component, bool active)
{
    if (component)
        SetActive(&component->GetObject(), active);
}

void ZKUIHelper::SetParent(engine::Object* object, engine::Object* parent)
{
    // A null parent leaves the object where it hangs instead of detaching it to the root.
    if (!object || !parent)
        return;
    ZKTransformUtil::SetParentAndReset(&parent->GetTransform(), &object->GetTransform());
}

void ZKUIHelper::BindEvent(engine::Component* button, ZKUIEventType type, ZKUIEventHandler::Key key,
                           ZKUIEventHandler::Callback callback)
{
    if (button)
        ZKUIBase::BindEvent(&button->GetObject(), type, key, std::move(callback));
}
