/*
 * Draws the UI and the scene's effects into one list in a shared sorting order. DrawScene lets
 * DrawUI fill one temporary list and Effects another, notes the command range of each draw call or
 * renderer as an Item, sorts the items and appends their ranges to the caller's list. Effects
 * projects world positions to the screen and makes quads from particles, strips from lines and
 * triangles from meshes, while custom renderers draw themselves. DrawCustomRenderers skips the
 * sorting and writes straight into the caller's list.
 */
#include "engine/ui/EffectDraw.h"

#include "engine/CustomRenderer.h"
#include "engine/LineRenderer.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine::ui
{

namespace
{
// Turns 0..1 into a byte: 0.5 becomes 128 and 1.7 is clamped to 255. Non-finite values become 0
// first, as clamping does not remove NaN and lround has no meaningful result for it; infinity
// therefore gives 0, not 255.
uint8_t Channel(float v)
{
    return static_cast<uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
}

// The material a renderer draws with, without making it its own copy.
const Material* Used(Renderer& r)
{
    // May be null; callers then use a white tint, or the transparent queue when sorting.
    return r.HasOwnMaterial() ? r.GetMaterial() : r.GetSharedMaterial().get();
}

Color32 Tint(Color c, Color by)
{
    return {Channel(c.r * by.r), Channel(c.g * by.g), Channel(c.b * by.b), Channel(c.a * by.a)};
}

// What the drawing methods share during one pass. It holds references, so it must not outlive the
// root, list and sprites it was made from. Draw chooses the method by the renderer's type.
struct Effects
{
    const UIRoot& root;
    Vector3 camera;
    DrawList& list;
    SpriteSource& sprites;

    Vector2 At(Vector3 world) const { return root.WorldToScreen(world, camera); }
    // World units to screen pixels.
    float Scale() const { return 1.0f / root.GetPixelSizeAdjustment(); }

    void Particles(const ParticleSystem& ps, Renderer& r, const std::string& texture) const
    {
        const Material* m = Used(r);
        const Color tint = m ? m->color : Color::White();
        const TextureId tex = sprites.FindTexture(texture);
        // Half the side in pixels: with a pixel size adjustment of 0.5 the scale is 2, so a
        // startSize of 10 gives half = 10 and a square 20 pixels wide around the particle.
        const float half = ps.startSize * Scale() * 0.5f;
        for (const ParticleSystem::Particle& p : ps.GetParticles())
        {
            const Vector2 c = At(p.position);
            list.Quad({c.x - half, c.y - half, half * 2, half * 2}, Tint(ps.ColorOf(p), tint), tex);
        }
    }

    void Line(LineRenderer& l) const
    {
        const std::vector<Vector3> points = l.GetWorldPositions();
        // A single point has no direction, and `last` would be 0 and make t a division of 0 by 0.
        if (points.size() < 2)
            return;
        const Material* m = Used(l);
        const Color tint = m ? m->color : Color::White();
        std::vector<Vertex2D> v;
        std::vector<int> idx;
        const float last = static_cast<float>(points.size() - 1);
        for (size_t i = 0; i < points.size(); ++i)
        {
            // The strip's side at a point is square to the way through it.
            const Vector2 prev = At(points[i == 0 ? 0 : i - 1]);
            // An end point stands in for its missing neighbour, so its direction is that of its
            // one segment; an inner point uses the line from the previous point to the next.
            const Vector2 next = At(points[i + 1 < points.size() ? i + 1 : i]);
            Vector2 dir = next - prev;
            const float len = dir.Length();
            // Neighbours at the same screen position give no direction; a fixed one avoids
            // dividing by zero.
            dir = len > 0 ? dir / len : Vector2{1, 0};
            // Counts points, not distance: the third of 5 points has t = 0.5 however far apart
            // they lie. Width, colour and the texture's u all follow it.
            const float t = static_cast<float>(i) / last;
            const float half = (l.startWidth + (l.endWidth - l.startWidth) * t) * Scale() * 0.5f;
            const Color c{l.startColor.r + (l.endColor.r - l.startColor.r) * t,
                          l.startColor.g + (l.endColor.g - l.startColor.g) * t,
                          l.startColor.b + (l.endColor.b - l.startColor.b) * t,
                          l.startColor.a + (l.endColor.a - l.startColor.a) * t};
            // The direction turned by a quarter: (1, 0) with half = 3 gives (0, 3), so the pair of
            // vertices lies 3 pixels to either side.
            const Vector2 side{-dir.y * half, dir.x * half};
            const Vector2 at = At(points[i]);
            v.push_back({at + side, Tint(c, tint), {t, 0}});
            v.push_back({at - side, Tint(c, tint), {t, 1}});
            if (i > 0)
            {
                // The first vertex of the previous point's pair. After the third point there are 6
                // vertices, so b = 2 and the triangles are 2, 3, 4 and 3, 5, 4.
                const int b = static_cast<int>(v.size()) - 4;
                idx.insert(idx.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
            }
        }
        list.Geometry(std::move(v), std::move(idx), sprites.FindTexture(l.texture));
    }

    void MeshOf(MeshDrawer& d) const
    {
        const Mesh& mesh = d.mesh;
        const Material* m = Used(d);
        const Color tint = m ? m->color : Color::White();
        std::vector<Vertex2D> v;
        for (size_t i = 0; i < mesh.positions.size(); ++i)
        {
            // Colours and texture coordinates may be fewer than the positions; a missing colour is
            // opaque white. Each position still gives one vertex, so the mesh's indices keep their
            // meaning.
            const Color32 c = i < mesh.colors.size() ? mesh.colors[i] : Color32{255, 255, 255, 255};
            const Color own{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
            v.push_back({At(d.GetTransform().TransformPoint(mesh.positions[i])), Tint(own, tint),
                         i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{}});
        }
        // Indices that point past the vertices would read out of bounds in the back end.
        std::vector<int> idx;
        // Tests whole triangles, so a bad index drops just its own triangle. One or two indices
        // left over at the end are ignored.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        {
            const bool ok = std::all_of(mesh.indices.begin() + static_cast<long>(i),
                                        mesh.indices.begin() + static_cast<long>(i) + 3,
                                        [&](int k) { return k >= 0 && static_cast<size_t>(k) < v.size(); });
            if (ok)
                idx.insert(idx.end(), mesh.indices.begin() + static_cast<long>(i),
                           mesh.indices.begin() + static_cast<long>(i) + 3);
        }
        // A mesh left without triangles adds no command.
        if (!idx.empty())
            list.Geometry(std::move(v), std::move(idx), sprites.FindTexture(d.texture));
    }

    // Draws one renderer; false for a kind that draws nothing here.
    bool Draw(Renderer& r) const
    {
        if (auto* pr = dynamic_cast<ParticleSystemRenderer*>(&r))
        {
            // The particles come from a ParticleSystem on the same object. Without one nothing is
            // added, yet the renderer still counts as handled.
            if (const auto* ps = r.GetObject().GetComponent<ParticleSystem>())
                Particles(*ps, r, pr->texture);
            return true;
        }
        if (auto* l = dynamic_cast<LineRenderer*>(&r))
        {
            Line(*l);
            return true;
        }
        if (auto* d = dynamic_cast<MeshDrawer*>(&r))
        {
            MeshOf(*d);
            return true;
        }
        if (auto* c = dynamic_cast<CustomRenderer*>(&r))
        {
            const Transform& t = r.GetObject().GetTransform();
            // Passes a single scale, taken from the x axis, so a different y scale has no effect
            // on it.
            c->DrawAt(list, sprites, At(t.GetPosition()), Scale() * t.GetLossyScale().x);
            return true;
        }
        return false;
    }
};

// A piece of the frame that sorts as one: commands `first` up to but not including `end` of the
// list `from`. That list must live until the piece has been appended.
struct Item
{
    int layer = 0;
    int order = 0;
    int queue = 0;
    const DrawList* from = nullptr;
    size_t first = 0;
    size_t end = 0;
};
} // namespace

void DrawScene(Object& root, const UIRoot& uiRoot, Vector3 cameraPosition, DrawList& list,
               SpriteSource& sprites, TextMetrics& metrics)
{
    DrawList ui;
    std::vector<DrawCallSpan> spans;
    DrawUI(root, uiRoot, cameraPosition, ui, sprites, metrics, &spans);
    std::vector<Item> items;
    // UI calls sort as layer 0: a renderer on a negative layer is drawn before all of them and one
    // on a positive layer after. On layer 0 the order decides, then the queue.
    for (const DrawCallSpan& s : spans)
        items.push_back({0, s.call.sortingOrder, s.call.renderQueue, &ui, s.first, s.end});

    DrawList fx;
    const Effects effects{uiRoot, cameraPosition, fx, sprites};
    // By index: a renderer's drawing that changes the tree leaves the list
    // built again under it, not freed.
    const UIOrder& order = uiRoot.GetOrder(root);
    for (size_t i = 0; i < order.GetRenderers().size(); ++i)
    {
        Renderer* r = order.GetRenderers()[i];
        if (!r->IsEnabled())
            continue;
        // The command count before and after drawing brackets what this renderer added, however
        // many commands that is.
        const size_t first = fx.GetCommands().size();
        if (!effects.Draw(*r))
            continue;
        const Material* m = Used(*r);
        items.push_back({r->GetSortingLayerId(), r->GetSortingOrder(),
                         m ? m->renderQueue : Material::TransparentQueue, &fx, first,
                         fx.GetCommands().size()});
    }
    // Stable, so equal keys keep the order they were added in: UI calls first, then renderers as
    // the order lists them. An effect with the same layer, order and queue as a UI call is drawn
    // after it.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b)
                     { return std::tie(a.layer, a.order, a.queue) < std::tie(b.layer, b.order, b.queue); });
    for (const Item& it : items)
        list.Append(*it.from, it.first, it.end);
}

void DrawCustomRenderers(Object& root, const UIRoot& uiRoot, Vector3 cameraPosition, DrawList& list,
                         SpriteSource& sprites)
{
    const Effects effects{uiRoot, cameraPosition, list, sprites};
    std::vector<CustomRenderer*> renderers;
    // Layer, order and queue are not looked at here; renderers are drawn in the order this search
    // returns them.
    root.GetComponentsInChildren<CustomRenderer>(renderers, false);
    for (CustomRenderer* r : renderers)
        if (r->IsEnabled())
            effects.Draw(*r);
}

} // namespace engine::ui
