#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

#include <string>
#include <vector>

namespace engine
{

// Triangles in the object's own space.
struct Mesh
{
    std::vector<Vector3> positions;
    std::vector<Color32> colors; // white where missing
    std::vector<Vector2> uvs;
    std::vector<int> indices; // three per triangle
};

// What the two mesh renderers share: a mesh drawn with the material's colour
// and a texture by path.
class MeshDrawer : public Renderer
{
public:
    Mesh mesh;
    std::string texture;
};

// The engine's unit quad primitive: four corners (bottom-left, bottom-right,
// top-left, top-right) around the origin, two triangles.
inline Mesh MakeQuadMesh()
{
    Mesh quad;
    quad.positions = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}};
    quad.uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    quad.indices = {0, 2, 1, 2, 3, 1};
    return quad;
}

class MeshRenderer final : public Copyable<MeshRenderer, MeshDrawer>
{
};

// A mesh for a skinned model; drawn like a plain mesh (no bones here), and
// kept a kind of its own because effects register these by hand.
class SkinnedMeshRenderer final : public Copyable<SkinnedMeshRenderer, MeshDrawer>
{
};

} // namespace engine
