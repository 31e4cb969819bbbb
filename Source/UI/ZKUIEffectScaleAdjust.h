#pragma once

#include "engine/Component.h"

// A marker that templates carry and other components point at; it does nothing itself.
class ZKUIEffectScaleAdjust final : public engine::Component
{
};
