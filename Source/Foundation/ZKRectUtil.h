#pragma once

#include "engine/Math.h"

class ZKRectUtil final
{
public:
    // The smallest rectangle holding both.
    static engine::Rect Union(const engine::Rect& a, const engine::Rect& b);
};
