#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

// The marker over the block the player has selected.
class ZKUIIngameFocusBlock final : public engine::Component
{
public:
    static ZKUIIngameFocusBlock* Create(engine::Object& parent);

    void PlayDirect(engine::Vector3 worldPosition);
    void StopDirect();
};
