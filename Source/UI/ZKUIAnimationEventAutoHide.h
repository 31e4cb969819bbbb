#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

// Hides its object when a clip's end event calls it.
class ZKUIAnimationEventAutoHide final : public engine::Component
{
public:
    void OnEndAnimationEvent() { GetObject().SetActive(false); }
};
