/*
 * Works out the geometry of a page folded over from a bottom corner and turns the result into
 * quads and triangles. Corner gives the point the turn starts from; that point and the front
 * corner's place feed both FoldFor, for the angles, and SplitPage, for the two polygons. FoldShade
 * needs a Split and a Fold made from the same pair, because it takes the line from one and the
 * direction from the other. Those work with y up, while FillRows expects y down, so polygons must
 * be converted in between. Nothing is kept between calls.
 */
#include "ZKAlbumChangeDirectTextureMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

engine::Vector2 ZKAlbumChangeDirectTextureMask::Corner(float width, float height) const
{
    return {m_UseLB ? -width / 2 : width / 2, -height / 2};
}

ZKAlbumChangeDirectTextureMask::Fold
ZKAlbumChangeDirectTextureMask::FoldFor(engine::Vector2 corner, engine::Vector3 front, float rootZ)
{
    Fold fold;
    const float theta = std::atan2(front.y - corner.y, front.x - corner.x) * 57.29578f;
    // Zero when the front corner is straight above the corner. With the front 100 right and 100
    // up, theta is 45 and a is -90.
    const float a = (90 - theta) * -2;
    fold.moverRotation = a;
    // The mask sits on the fold line's middle, on whole units.
    fold.maskPosition = {std::trunc((corner.x + front.x) / 2), std::trunc((corner.y + front.y) / 2),
                         std::trunc(rootZ)};
    fold.maskRotation = a / 2;
    // This works out equal to theta, the direction from the corner to the front corner; FoldShade
    // relies on that.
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
    const std::vector<engine::Vector2> rect{{page.x, page.y},
                                            {page.x + page.width, page.y},
                                            {page.x + page.width, page.y + page.height},
                                            {page.x, page.y + page.height}};
    // With the front corner still on the corner there is no fold line, and the mirroring below
    // would divide by zero: the whole page stays flat and the flap empty.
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
        // A point on the line counts as flat, so sp and sq differ here and the division is never
        // by zero. Both polygons get the same cut point, which is how FoldShade finds the line
        // again.
        if ((sp >= 0) != (sq >= 0))
        {
            // For corner (-360, -640) and front (-260, -540), the bottom edge has sp = -10000 and
            // sq = 62000, so t is about 0.139 and the cut lies at (-260, -640).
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
        // The corner itself has side = -len2 / 2, so k = -1 and it lands exactly on the front
        // corner. Cut points have side 0 and stay where they are.
        const float k = 2 * side(p) / len2;
        p = {p.x - k * d.x, p.y - k * d.y};
    }
    return split;
}

namespace
{
// The part of a convex polygon on one side of a line: keep(p) >= 0.
template <class Keep> std::vector<engine::Vector2> Cut(const std::vector<engine::Vector2>& polygon, Keep keep)
{
    std::vector<engine::Vector2> kept;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const engine::Vector2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const float kp = keep(p), kq = keep(q);
        if (kp >= 0)
            kept.push_back(p);
        // The edge crosses the line, so the crossing point joins the result in edge order and the
        // outline stays closed and convex. A polygon wholly outside gives an empty result.
        if ((kp >= 0) != (kq >= 0))
        {
            const float t = kp / (kp - kq);
            kept.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
        }
    }
    return kept;
}
} // namespace

void ZKAlbumChangeDirectTextureMask::FillRows(engine::DrawList& list,
                                              const std::vector<engine::Vector2>& polygon,
                                              engine::TextureId texture, const engine::Rect& textureArea,
                                              engine::Color32 color, float rowHeight)
{
    // The last two tests also guard the divisions by the row height and the area's size below.
    if (polygon.size() < 3 || rowHeight <= 0 || textureArea.width <= 0 || textureArea.height <= 0)
        return;
    float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
    for (const engine::Vector2& p : polygon)
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    top = std::max(top, textureArea.y);
    bottom = std::min(bottom, textureArea.y + textureArea.height);
    // Rows from the texture's top, so that each is whole pixels of it.
    const float first = textureArea.y + std::floor((top - textureArea.y) / rowHeight) * rowHeight;
    for (float y = first; y < bottom; y += rowHeight)
    {
        // Where the row's middle crosses the polygon's edges.
        const float mid = y + rowHeight / 2;
        // These start inverted, so a row whose middle meets no edge ends with right below left and
        // is skipped.
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (size_t i = 0; i < polygon.size(); ++i)
        {
            const engine::Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            // Half-open, so a vertex exactly on the middle is not counted for both edges when the
            // outline passes through it, and level edges, which would divide by zero, never match.
            if ((a.y <= mid && b.y > mid) || (b.y <= mid && a.y > mid))
            {
                const float x = a.x + (mid - a.y) / (b.y - a.y) * (b.x - a.x);
                // The outermost crossings are enough only because the polygon is convex; a hollow
                // between them would be filled.
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        left = std::max(left, textureArea.x);
        right = std::min(right, textureArea.x + textureArea.width);
        if (right <= left)
            continue;
        const engine::Rect r{left, y, right - left, rowHeight};
        list.Quad(r, color, texture,
                  {(left - textureArea.x) / textureArea.width, (y - textureArea.y) / textureArea.height,
                   (right - left) / textureArea.width, rowHeight / textureArea.height});
    }
}

std::vector<engine::Vertex2D> ZKAlbumChangeDirectTextureMask::FoldShade(const Split& split, const Fold& fold,
                                                                        float width, engine::Color32 dark)
{
    std::vector<engine::Vertex2D> shade;
    if (split.flap.size() < 3 || width <= 0)
        return shade;
    // The fold line holds the points the flat part and the flap share.
    std::vector<engine::Vector2> line;
    // Compared with a tolerance, since mirroring can shift the shared points by a rounding error.
    for (const engine::Vector2& p : split.flap)
        if (std::find_if(split.flat.begin(), split.flat.end(),
                         [&](engine::Vector2 q) {
                             return std::abs(q.x - p.x) < 1e-3f && std::abs(q.y - p.y) < 1e-3f;
                         }) != split.flat.end())
            line.push_back(p);
    // Without exactly two shared points there is no single line to measure from, so no shade is
    // made.
    if (line.size() != 2)
        return shade;
    const float g = fold.gradRotation / 57.29578f;
    const engine::Vector2 across{std::cos(g), std::sin(g)}; // from the fold line into the flap
    const auto depth = [&](engine::Vector2 p)
    { return (p.x - line[0].x) * across.x + (p.y - line[0].y) * across.y; };
    // The flap cut to the strip: within `width` of the line.
    const std::vector<engine::Vector2> strip =
        Cut(split.flap, [&](engine::Vector2 p) { return width - depth(p); });
    if (strip.size() < 3)
        return shade;
    std::vector<engine::Vertex2D> points;
    for (const engine::Vector2& p : strip)
    {
        // With width 40, a point 10 into the flap fades to 0.75, so an alpha of 200 becomes 150.
        // At the strip's cut edge it reaches 0, leaving no visible border.
        const float fade = std::clamp(1 - std::abs(depth(p)) / width, 0.0f, 1.0f);
        points.push_back({p, {dark.r, dark.g, dark.b, static_cast<uint8_t>(std::lround(dark.a * fade))}, {}});
    }
    // A fan from the first point, valid because the strip is convex: five points give three
    // triangles, nine vertices.
    for (size_t k = 1; k + 1 < points.size(); ++k)
        shade.insert(shade.end(), {points[0], points[k], points[k + 1]});
    return shade;
}
