#pragma once

#include "engine/Component.h"

namespace engine
{
class Transform;
}

// Sits on every object a step places (balloons, arrows) and places it.
class ZKTutorialSeqPrefabObject final : public engine::Component
{
public:
    void SetParent(engine::Transform* parent);
    void SetActive(bool on);
    void SetLocalPosition(float x, float y);
    void SetWorldPosition(float x, float y);
    void SetLocalRotationZ(float degrees);
};
