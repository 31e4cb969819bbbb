/*
 * Turns a posed skeleton into tinted, textured quads on a draw list. Draw walks the slots in order
 * and appends each visible region to the member buffers for as long as the texture stays the same.
 * Flush hands the batch over when the texture changes and once more at the end, so the buffers are
 * empty between calls. The set of missing pictures outlives the calls, which keeps a warning from
 * repeating every frame.
 */
#include "engine/SkeletonRenderer.h"

#include "engine/Log.h"
#include "engine/ui/UIDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{

namespace
{
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

void SkeletonRenderer::Flush(DrawList& list, TextureId texture)
{
    // Nothing may be collected yet: the first textured region already triggers a flush, and a
    // skeleton may show no region.
    if (m_vertices.empty())
        return;
    list.Geometry(m_vertices, m_indices, texture);
    m_vertices.clear();
    m_indices.clear();
}

int SkeletonRenderer::Draw(const Skeleton& skeleton, ui::SpriteSource& sprites, DrawList& list,
                           const Placement& placement)
{
    int drawn = 0;
    TextureId run = NoTexture;
    const auto& slotData = skeleton.GetData().slots;
    const auto& slots = skeleton.GetSlots();
    const auto& world = skeleton.GetWorld();
    for (size_t i = 0; i < slots.size(); ++i)
    {
        const RegionAttachment* region = skeleton.GetAttachment(static_cast<int>(i));
        if (!region)
            continue;
        ui::SpriteFrame frame;
        if (!sprites.FindSprite(region->atlas, region->sprite, frame))
        {
            // The insert succeeds only for a new name, so the warning comes once while the
            // fallback is still tried on every draw.
            if (m_missing.insert(region->atlas + "/" + region->sprite).second)
                Log::Warning("Skeleton: no picture " + region->atlas + "/" + region->sprite +
                             (region->fallbackSprite.empty() ? "" : ", drawing " + region->fallbackSprite));
            if (region->fallbackSprite.empty() || !sprites.FindSprite(region->atlas, region->fallbackSprite, frame))
                continue;
        }
        const Color& c = slots[i].color;
        const Color& t = placement.tint;
        const float f = std::clamp(placement.fillPhase, 0.0f, 1.0f);
        const auto mix = [f](float base, float fill) { return base + (fill - base) * f; };
        // The fill is mixed in before the tint and leaves alpha alone. Base 0.2, fill 1, phase 0.5
        // and tint 1 give 0.6, stored as 153.
        const Color32 colour{Channel(mix(c.r, placement.fillColor.r) * t.r), Channel(mix(c.g, placement.fillColor.g) * t.g),
                             Channel(mix(c.b, placement.fillColor.b) * t.b), Channel(c.a * t.a)};
        if (colour.a == 0)
            continue;
        if (frame.texture != run)
        {
            // The collected vertices belong to the old texture, so they must go out before `run`
            // changes.
            Flush(list, run);
            run = frame.texture;
        }
        const int bone = slotData[i].bone;
        // A bone index out of range falls back to a default transform instead of reading outside
        // the array.
        const Affine2D boneWorld = bone >= 0 && static_cast<size_t>(bone) < world.size() ? world[static_cast<size_t>(bone)] : Affine2D{};
        const Affine2D local = Affine2D::From({region->x, region->y, region->rotation, 1, 1});
        const Affine2D m = boneWorld * local;
        const float hw = region->width * 0.5f, hh = region->height * 0.5f;
        // Corners run clockwise from the top left with y up, in step with the uvs below; a 10 by 4
        // region starts at (-5, 2).
        const Vector2 corners[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
        const Vector2 uvs[4] = {{frame.uv.x, frame.uv.y},
                                {frame.uv.x + frame.uv.width, frame.uv.y},
                                {frame.uv.x + frame.uv.width, frame.uv.y + frame.uv.height},
                                {frame.uv.x, frame.uv.y + frame.uv.height}};
        const int base = static_cast<int>(m_vertices.size());
        for (int k = 0; k < 4; ++k)
        {
            const Vector2 p = m.Apply(corners[k]);
            // Flips y: origin (100, 200), scale 2 and point (3, 5) land at (106, 190).
            m_vertices.push_back({{placement.origin.x + p.x * placement.scale, placement.origin.y - p.y * placement.scale},
                                  colour,
                                  uvs[k]});
        }
        // Two triangles share the diagonal 0-2. The second quad of a batch has base 4 and gets 4,
        // 5, 6, 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(base + k);
        ++drawn;
    }
    Flush(list, run);
    return drawn;
}

} // namespace engine
