/*
 * Yields a line's points in world space, passing them through the object's transform unless they
 * are already kept there.
 */
#include "engine/LineRenderer.h"

#include "engine/Object.h"

namespace engine
{

std::vector<Vector3> LineRenderer::GetWorldPositions() const
{
    if (useWorldSpace)
        return positions;
    std::vector<Vector3> out;
    out.reserve(positions.size());
    for (const Vector3& p : positions)
        out.push_back(GetTransform().TransformPoint(p));
    return out;
}

} // namespace engine
