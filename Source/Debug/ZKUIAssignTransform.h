#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

// Keeps this object where another one stands (world position and turn),
// every frame; no target, no move.
class ZKUIAssignTransform final : public engine::Component
{
public:
    engine::Handle<engine::Object> m_AssignTarget;

protected:
    void Update() override;
};
