#pragma once

#include "engine/Component.h"

// A marker that only an editor sees: it is gone as soon as its scene starts.
class ZKAutoDestroy final : public engine::Component
{
protected:
    void Start() override;
};
