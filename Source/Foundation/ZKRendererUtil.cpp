/*
 * Goes from object to renderer to material, stopping quietly at the first null, and overwrites the
 * material's colour.
 */
#include "ZKRendererUtil.h"

#include "engine/Renderer.h"

void ZKRendererUtil::SetMaterialColor(engine::Object* object, engine::Color color)
{
    engine::Renderer* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer)
        return;
    if (engine::Material* material = renderer->GetMaterial())
        material->color = color;
}
