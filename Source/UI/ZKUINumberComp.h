#pragma once

#include "engine/Component.h"

// One number set in a template for other components to read.
class ZKUINumberComp final : public engine::Component
{
public:
    int m_Number = 0;
};
