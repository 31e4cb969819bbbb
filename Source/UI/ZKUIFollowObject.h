#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

// Sits where its target is, on the UI plane (z = 0), after every update.
class ZKUIFollowObject final : public engine::Component
{
public:
    engine::Handle<engine::Object> m_TargetObject;

protected:
    void LateUpdate() override;
};
