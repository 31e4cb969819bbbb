/*
 * Takes the lower minimum and higher maximum on each axis, then converts back to a size.
 */
#include "ZKRectUtil.h"

#include <algorithm>

engine::Rect ZKRectUtil::Union(const engine::Rect& a, const engine::Rect& b)
{
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}
