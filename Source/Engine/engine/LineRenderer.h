#pragma once

#include "engine/Math.h"
#include "engine/Renderer.h"

#include <string>
#include <vector>

namespace engine
{

// A strip through points, its width and colour running from start to end,
// tinted by the material's colour; a texture by path (none: plain colour).
class LineRenderer final : public Copyable<LineRenderer, Renderer>
{
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = false; // else the points move with the object
    float startWidth = 4;
    float endWidth = 4;
    Color startColor = Color::White();
    Color endColor = Color::White();
    std::string texture;

    // The points in the world.
    std::vector<Vector3> GetWorldPositions() const;
};

} // namespace engine
