/*
 * Sets layers on an object and, when asked, on its whole subtree, parent before children, and
 * destroys components through their own world. Null arguments are ignored.
 */
#include "ZKSceneObjectUtil.h"

void ZKSceneObjectUtil::SetLayer(engine::Object* object, int layer, bool descend)
{
    if (!object)
        return;
    object->SetLayer(layer);
    if (descend)
        for (size_t i = 0; i < object->GetChildCount(); ++i)
            SetLayer(object->GetChild(i), layer, true);
}

void ZKSceneObjectUtil::ReplaceLayer(engine::Object* object, int newLayer, bool descend, int oldLayer)
{
    if (!object)
        return;
    if (object->GetLayer() == oldLayer)
        object->SetLayer(newLayer);
    // Descends even when this object's layer did not match, so matching objects below it are still
    // changed.
    if (descend)
        for (size_t i = 0; i < object->GetChildCount(); ++i)
            ReplaceLayer(object->GetChild(i), newLayer, true, oldLayer);
}

void ZKSceneObjectUtil::DestroyComponentSafe(engine::Component* component)
{
    if (component)
        component->GetWorld().Destroy(component);
}
