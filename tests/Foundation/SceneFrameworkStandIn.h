#pragma once

#include "engine/Component.h"

// The real manager comes with the scene framework; the holder only needs a
// component of that name to show the entry object's hand-over.
class ZKSceneFrameworkManager final : public engine::Component
{
};
