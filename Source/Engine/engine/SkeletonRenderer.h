#pragma once

#include "engine/DrawList.h"
#include "engine/Skeleton.h"

#include <set>
#include <string>
#include <vector>

namespace engine::ui
{
class SpriteSource;
}

namespace engine
{

// Draws a posed skeleton's region attachments onto a DrawList, slot by slot
// in drawing order, consecutive regions of one atlas in one call. Skeleton
// space has y up; the draw list's has y down.
class SkeletonRenderer final
{
public:
    struct Placement
    {
        Vector2 origin;  // where the skeleton's root lands, in draw-list units
        float scale = 1; // draw-list units per skeleton unit
        Color tint = Color::White();
        // A colour fill over every region: the colour and how far towards it.
        Color fillColor = Color::White();
        float fillPhase = 0;
    };

    // Regions drawn; a sprite the atlas lacks draws its fallback and is
    // logged once per renderer.
    int Draw(const Skeleton& skeleton, ui::SpriteSource& sprites, DrawList& list, const Placement& placement);

    const std::set<std::string>& GetMissing() const { return m_missing; }

private:
    void Flush(DrawList& list, TextureId texture);

    std::set<std::string> m_missing;
    std::vector<Vertex2D> m_vertices;
    std::vector<int> m_indices;
};

} // namespace engine
