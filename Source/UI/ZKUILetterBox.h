#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

// The bars around the game's screen; it holds the parent of the global texture light.
class ZKUILetterBox final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/UI Letterbox";
    static ZKUILetterBox* Create();

    engine::Handle<engine::Object> m_GlobalLightParent;
};
