#include "ZKAlbumChangeDirectTextureMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

engine::Vector2 ZKAlbumChangeDirectTextureMask::Corner(float width, float height) const
{
    return {m_UseLB ? -width / 2 : width / 2, -height / 2};
}

ZKAlbumChangeDirectTextureMask::Fold ZKAlbumChangeDirectTextureMask::FoldFor(engine::Vector2 corner,
                                                                               engine::Vector3 front, float rootZ)
{
    Fold fold;
    const float theta = std::atan2(front.y - corner.y, front.x - corner.x) * 57.29578f;
    const float a = (90 - theta) * -2;
    fold.moverRotation = a;
    // The mask sits on the fold line's middle, on whole units.
    fold.maskPosition = {std::trunc((corner.x + front.x) / 2), std::trunc((corner.y + front.y) / 2),
                         std::trunc(rootZ)};
    fold.maskRotation = a / 2;
    fold.gradRotation = a / 2 + 90;
    return fold;
}

ZKAlbumChangeDirectTextureMask::Split ZKAlbumChangeDirectTextureMask::SplitPage(const engine::Rect& page,
                                                                                 engine::Vector2 corner,
                                                                                 engine::Vector2 front)
{
    Split split;
    const engine::Vector2 d{front.x - corner.x, front.y - corner.y};
    const engine::Vector2 m{(corner.x + front.x) / 2, (corner.y + front.y) / 2};
    const float len2 = d.x * d.x + d.y * d.y;
    const std::vector<engine::Vector2> rect{
        {page.x, page.y}, {page.x + page.width, page.y}, {page.x + page.width, page.y + page.height}, {page.x, page.y + page.height}};
    if (len2 <= 0)
    {
        split.flat = rect;
        return split;
    }
    // Signed side of the fold line: above 0 on the front corner's side.
    const auto side = [&](engine::Vector2 p) { return (p.x - m.x) * d.x + (p.y - m.y) * d.y; };
    for (size_t i = 0; i < rect.size(); ++i)
    {
        const engine::Vector2 p = rect[i], q = rect[(i + 1) % rect.size()];
        const float sp = side(p), sq = side(q);
        (sp >= 0 ? split.flat : split.flap).push_back(p);
        if ((sp >= 0) != (sq >= 0))
        {
            const float t = sp / (sp - sq);
            const engine::Vector2 cut{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
            split.flat.push_back(cut);
            split.flap.push_back(cut);
        }
    }
    // The turned part lies mirrored over the line, onto the front corner's side.
    split.flapSource = split.flap;
    for (engine::Vector2& p : split.flap)
    {
        const float k = 2 * side(p) / len2;
        p = {p.x - k * d.x, p.y - k * d.y};
    }
    return split;
}

void ZKAlbumChangeDirectTextureMask::FillRows(engine::DrawList& list, const std::vector<engine::Vector2>& polygon,
                                              engine::TextureId texture, engine::Vector2 screen, engine::Color32 color,
                                              float rowHeight)
{
    if (polygon.size() < 3 || rowHeight <= 0 || screen.x <= 0 || screen.y <= 0)
        return;
    float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
    for (const engine::Vector2& p : polygon)
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    top = std::max(top, 0.0f);
    bottom = std::min(bottom, screen.y);
    for (float y = std::floor(top); y < bottom; y += rowHeight)
    {
        // Where the row's middle crosses the polygon's edges.
        const float mid = y + rowHeight / 2;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (size_t i = 0; i < polygon.size(); ++i)
        {
            const engine::Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if ((a.y <= mid && b.y > mid) || (b.y <= mid && a.y > mid))
            {
                const float x = a.x + (mid - a.y) / (b.y - a.y) * (b.x - a.x);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        left = std::max(left, 0.0f);
        right = std::min(right, screen.x);
        if (right <= left)
            continue;
        const engine::Rect r{left, y, right - left, rowHeight};
        list.Quad(r, color, texture, {left / screen.x, y / screen.y, (right - left) / screen.x, rowHeight / screen.y});
    }
}
