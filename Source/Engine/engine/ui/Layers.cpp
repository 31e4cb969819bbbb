/*
 * Finds which UI layer an object belongs to through its nearest layer parent, and keeps named
 * layer parents directly under a root.
 */
#include "engine/ui/Layers.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <string>

namespace engine::ui
{

int LayerOrder(const Object& object)
{
    const LayerParent* layer = object.GetComponentInParent<LayerParent>();
    return layer ? layer->GetOrder() : 0;
}

Object& EnsureLayer(Object& root, std::string_view name, int order)
{
    Object* layer = nullptr;
    // The scan stops at the first child with the name; deeper descendants are not looked at.
    for (size_t i = 0; i < root.GetChildCount() && !layer; ++i)
        if (root.GetChild(i)->GetName() == name)
            layer = root.GetChild(i);
    if (!layer)
        layer = root.GetWorld().CreateObject(std::string(name), &root);
    layer->GetOrAddComponent<LayerParent>()->SetOrder(order);
    return *layer;
}

} // namespace engine::ui
