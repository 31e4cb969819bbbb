#pragma once

#include "engine/Math.h"
#include "engine/Object.h"

class ZKRendererUtil final
{
public:
    // Colours the renderer's own material; nothing without a renderer or material.
    static void SetMaterialColor(engine::Object* object, engine::Color color);
};
