/*
 * Measures widget trees and converts boxes between world space and a transform's space. Points are
 * mapped one by one and an axis-aligned box is then taken from them: WidgetBoundsIn uses the
 * corners each enabled widget reports, the two Rect functions use two opposite corners.
 */
#include "engine/ui/Bounds.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <vector>

namespace engine::ui
{

namespace
{
// Orders the corners on each axis, since a negative scale can swap them: (5, 1) and (2, 4) give x
// 2, y 1, width 3, height 3.
Rect Span(Vector3 a, Vector3 b)
{
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}
} // namespace

std::optional<Rect> WidgetBoundsIn(const Object& root, const Transform& space)
{
    std::vector<Widget*> widgets;
    root.GetComponentsInChildren<Widget>(widgets);
    std::optional<Rect> out;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Widget* w : widgets)
    {
        if (!w->IsEnabled())
            continue;
        for (const Vector3& corner : w->GetWorldCorners())
        {
            const Vector3 p = space.InverseTransformPoint(corner);
            // The first corner seeds both ends of the range; growing from the initial zeros would
            // pull the origin into the box. Setting `out` also records that an enabled widget was
            // found.
            if (!out)
            {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                out = Rect{};
            }
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    }
    if (out)
        *out = {x0, y0, x1 - x0, y1 - y0};
    return out;
}

Rect RectToSpace(const Transform* space, const Rect& world)
{
    if (!space)
        return world;
    return Span(space->InverseTransformPoint({world.x, world.y}),
                space->InverseTransformPoint({world.xMax(), world.yMax()}));
}

Rect RectFromSpace(const Transform* space, const Rect& local)
{
    if (!space)
        return local;
    return Span(space->TransformPoint({local.x, local.y}),
                space->TransformPoint({local.xMax(), local.yMax()}));
}

} // namespace engine::ui
