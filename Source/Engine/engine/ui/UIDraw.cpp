/*
 * Turns the ordered panels and widgets under a root object into draw-list commands. Both entry
 * points build a Painter and go through DrawPanels, which clears the draw calls of the previous
 * pass, then walks the panels in order with one running queue number. Within a panel, consecutive
 * widgets with the same picture share a draw call, and each call carries its own clip push and
 * pop. World corners are projected to screen rectangles with y down, and sprites, labels and
 * textures then take separate paths. The list of drawn widgets lives on the UI root and links one
 * pass to the next.
 */
#include "engine/ui/UIDraw.h"

#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace engine::ui
{

namespace
{
// Maps 0..1 to a byte with rounding, so 0.5 gives 128; values that are not finite become 0.
uint8_t Channel(float v)
{
    return static_cast<uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
}

Color32 ToColor32(Color c, float alpha)
{
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(alpha)};
}

// State for one drawing pass. It holds references only, so everything passed in must outlive it. A
// null eye means no widget is skipped for its depth.
struct Painter
{
    const UIRoot& root;
    Vector3 camera;
    DrawList& list;
    SpriteSource& sprites;
    TextMetrics& metrics;
    const UICamera* eye = nullptr;

    // World bounds to a screen rectangle (y down).
    Rect ToScreen(const std::array<Vector3, 4>& corners) const
    {
        // The bounds start inside out, so the first corner sets all four.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vector3& c : corners)
        {
            const Vector2 s = root.WorldToScreen(c, camera);
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // A quad whose colour runs from shade.top at span's top edge to
    // shade.bottom at its bottom edge; one colour draws a plain quad.
    struct Shade
    {
        Color top;
        Color bottom;
        Rect span;
    };
    static Color At(const Shade& s, float y)
    {
        // A span without height takes the top colour instead of dividing by zero.
        const float t = s.span.height > 0 ? std::clamp((y - s.span.y) / s.span.height, 0.0f, 1.0f) : 0.0f;
        return {s.top.r + (s.bottom.r - s.top.r) * t, s.top.g + (s.bottom.g - s.top.g) * t,
                s.top.b + (s.bottom.b - s.top.b) * t, s.top.a + (s.bottom.a - s.top.a) * t};
    }
    void ShadedQuad(const Rect& q, const Shade& shade, TextureId tex, const Rect& uv) const
    {
        const Color a = At(shade, q.y), b = At(shade, q.yMax());
        const Color32 top = ToColor32(a, a.a), bottom = ToColor32(b, b.a);
        // Compared after conversion to bytes, so a gradient too slight to show also goes down as a
        // plain quad.
        if (top == bottom)
        {
            list.Quad(q, top, tex, uv);
            return;
        }
        // Corners run clockwise from the top left, and the two triangles share the diagonal from
        // there to the bottom right.
        list.Geometry({{{q.x, q.y}, top, {uv.x, uv.y}},
                       {{q.xMax(), q.y}, top, {uv.xMax(), uv.y}},
                       {{q.xMax(), q.yMax()}, bottom, {uv.xMax(), uv.yMax()}},
                       {{q.x, q.yMax()}, bottom, {uv.x, uv.yMax()}}},
                      {0, 1, 2, 0, 2, 3}, tex);
    }

    void Sliced(const Rect& r, const SpriteFrame& f, const Shade& shade, TextureId tex) const
    {
        // Sprite border sizes are divided by this factor to reach the units of the screen
        // rectangle.
        const float k = root.GetPixelSizeAdjustment();
        // Borders shrink together when the box is smaller than both of them.
        const float bl = f.border.x / k, bb = f.border.y / k, br = f.border.width / k,
                    bt = f.border.height / k;
        // Borders of 20 and 20 in a box 30 wide scale by 0.75 to 15 each, leaving the middle
        // column empty. Each axis shrinks on its own.
        const float sx = bl + br > r.width && bl + br > 0 ? r.width / (bl + br) : 1.0f;
        const float sy = bb + bt > r.height && bb + bt > 0 ? r.height / (bb + bt) : 1.0f;
        const float xs[4] = {r.x, r.x + bl * sx, r.xMax() - br * sx, r.xMax()};
        const float ys[4] = {r.y, r.y + bt * sy, r.yMax() - bb * sy, r.yMax()};
        // Texture coordinates per unit of sprite size. The cuts below use the undivided borders,
        // because shrinking a corner on screen must not change which part of the picture it shows.
        const float fu = f.size.x > 0 ? f.uv.width / f.size.x : 0.0f;
        const float fv = f.size.y > 0 ? f.uv.height / f.size.y : 0.0f;
        const float u[4] = {f.uv.x, f.uv.x + f.border.x * fu, f.uv.xMax() - f.border.width * fu, f.uv.xMax()};
        // The texture's v runs down the screen like y: the top border comes first.
        const float v[4] = {f.uv.y, f.uv.y + f.border.height * fv, f.uv.yMax() - f.border.y * fv,
                            f.uv.yMax()};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
            {
                // Empty cells are skipped. All cells pass the same shade, whose span is the whole
                // box, so a gradient runs on across the rows instead of restarting in each.
                const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                if (cell.width > 0 && cell.height > 0)
                    ShadedQuad(cell, shade, tex, {u[i], v[j], u[i + 1] - u[i], v[j + 1] - v[j]});
            }
    }

    SpriteFrame Frame(const Sprite& s) const
    {
        SpriteFrame f;
        // A failed lookup resets the frame, dropping anything the source may have written to it.
        if (!sprites.FindSprite(s.GetAtlas(), s.GetSpriteName(), f))
            f = {};
        return f;
    }

    void Picture(const Sprite& s, const SpriteFrame& f, const Rect& whole, float alpha) const
    {
        // The draw region is measured up from the bottom; the screen's y runs down.
        const Sprite::Region g = s.GetDrawRegion();
        // For a box at y 100 and 40 high, a region from 0 to 0.25 starts at 100 + 40 * 0.75 = 130
        // and is 10 high: the bottom quarter.
        const Rect r{whole.x + whole.width * g.left, whole.y + whole.height * (1 - g.top),
                     whole.width * (g.right - g.left), whole.height * (g.top - g.bottom)};
        auto draw = [&](TextureId tex, float a)
        {
            const Color c = s.GetColor();
            // Opacity comes from the argument, not from the colour's own alpha; the gradient
            // colours then multiply it.
            Shade shade{{c.r, c.g, c.b, a}, {c.r, c.g, c.b, a}, r};
            if (s.GetApplyGradient())
            {
                const Color t = s.GetGradientTop(), b = s.GetGradientBottom();
                shade.top = {c.r * t.r, c.g * t.g, c.b * t.b, a * t.a};
                shade.bottom = {c.r * b.r, c.g * b.g, c.b * b.b, a * b.a};
            }
            switch (s.GetType())
            {
            case Sprite::Type::Simple:
                ShadedQuad(r, shade, tex, f.uv);
                break;
            case Sprite::Type::Sliced:
                Sliced(r, f, shade, tex);
                break;
            case Sprite::Type::Filled:
            {
                // Quad and texture width are cut by the same fraction, so the picture is cropped,
                // not squeezed: a fill of 0.25 on a 200-wide box draws 50 units with the left
                // quarter of the picture.
                const float fill = s.GetFillAmount();
                if (fill > 0)
                    ShadedQuad({r.x, r.y, r.width * fill, r.height}, shade, tex,
                               {f.uv.x, f.uv.y, f.uv.width * fill, f.uv.height});
                break;
            }
            }
        };
        const float grey = s.GetGreyIntensity();
        // The order matters: the grey copy blends over the picture, at a strength set by the grey
        // intensity.
        draw(f.texture, alpha);
        if (grey > 0 && f.grey != NoTexture)
            draw(f.grey, alpha * grey);
    }

    // A plain picture on a turned widget: its four corners as they lie on
    // the screen, not the upright box around them. False for an upright one.
    bool TurnedPicture(const Sprite& s, const SpriteFrame& f, const std::array<Vector3, 4>& corners,
                       float alpha) const
    {
        if (s.GetType() != Sprite::Type::Simple)
            return false;
        std::array<Vector2, 4> p;
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = root.WorldToScreen(corners[i], camera);
        // Corners from the bottom left clockwise; an upright left edge is no turn.
        if (std::abs(p[0].x - p[1].x) < 0.01f && std::abs(p[1].y - p[2].y) < 0.01f)
            return false;
        const Color c = s.GetColor();
        const Color32 colour = ToColor32({c.r, c.g, c.b, alpha}, alpha);
        const Rect& uv = f.uv;
        // Vertices start at p[1], the top left, while the corners start at the bottom left; each
        // must keep its matching texture corner or the picture would appear rotated.
        list.Geometry({{p[1], colour, {uv.x, uv.y}},
                       {p[2], colour, {uv.xMax(), uv.y}},
                       {p[3], colour, {uv.xMax(), uv.yMax()}},
                       {p[0], colour, {uv.x, uv.yMax()}}},
                      {0, 1, 2, 0, 2, 3}, f.texture);
        return true;
    }

    void Text(Label& l, const Rect& r, float alpha) const
    {
        // Runs first, because the lines, printed size and final font size read below are results
        // of the layout.
        l.Process(metrics);
        const float k = root.GetPixelSizeAdjustment();
        const float lineHeight = l.GetLineHeight() / k;
        // Rounded to whole pixels and kept at 1 or more, however small the scaled text gets.
        const int pixelSize =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(l.GetFinalFontSize()) / k)));
        // Centres the whole block of lines: 40 units of text in a 100-unit box start 30 down. Text
        // taller than the box overflows evenly at top and bottom.
        float y = r.y + (r.height - l.GetPrintedSize().y / k) * 0.5f;
        for (const Label::Line& line : l.GetLines())
        {
            const float w = line.width / k;
            float x = r.x;
            if (l.GetAlignment() == TextAlign::Center)
                x += (r.width - w) * 0.5f;
            else if (l.GetAlignment() == TextAlign::Right)
                x += r.width - w;
            auto put = [&](const std::string& text, const Color& color, float gap)
            {
                // Measured at the layout's font size and then scaled, so the rounding of pixelSize
                // does not shift the runs that follow.
                const float rw = metrics.Measure(l.GetFont(), text, l.GetFinalFontSize()).x / k;
                list.Text(text, {x, y, rw, lineHeight}, pixelSize, ToColor32(color, color.a * alpha),
                          TextAlign::Left, l.GetFont());
                // x is captured by reference, so each piece starts where the last one ended, plus
                // the gap.
                x += rw + gap;
            };
            // Spaced text goes down a character at a time, where the layout measured it.
            const float gap = l.GetSpacingX() / k;
            for (const TextRun& run : line.runs)
                if (gap == 0)
                    put(run.text, run.color, 0);
                else
                    for (const std::string& ch : SplitCharacters(run.text))
                        put(ch, run.color, gap);
            y += lineHeight;
        }
    }

    // A new draw call starts wherever the picture changes; labels share one
    // picture, their font's.
    void Draw(const Panel& panel, std::span<Widget* const> widgets, std::span<const WidgetKind> kinds,
              int& nextQueue, std::vector<DrawCallSpan>* spans) const
    {
        // A key used just for comparing, so that neighbouring labels count as one picture; it is
        // not passed to the draw list.
        constexpr TextureId TextPicture = ~TextureId{0};
        std::array<Vector3, 4> clip;
        const bool clipped = panel.GetWorldCorners(clip);
        const Rect clipRect = clipped ? ToScreen(clip) : Rect{};
        // Every widget here is the panel's own: its alpha is asked once.
        const float panelAlpha = panel.GetFinalAlpha();
        bool open = false;
        TextureId picture = NoTexture;
        DrawCallSpan span;
        auto close = [&]
        {
            if (!open)
                return;
            if (clipped)
                list.PopClip();
            // Taken after the clip is popped, as span.first is taken before it is pushed: the
            // range holds both commands and can be replayed by itself. The end is one past the
            // last command.
            span.end = list.GetCommands().size();
            if (spans)
                spans->push_back(span);
            open = false;
        };
        for (size_t i = 0; i < widgets.size(); ++i)
        {
            Widget* w = widgets[i];
            // kinds runs parallel to widgets, and the static casts below rely on each entry
            // matching its widget's real type.
            const WidgetKind kind = kinds[i];
            if (kind == WidgetKind::Other)
                continue;
            const float alpha = w->GetAlphaInPanel() * panelAlpha;
            // A skipped widget does not close the open call, so the widgets on either side of it
            // can still share one.
            if (alpha <= 0 || (eye && !eye->SeesDepth(w->GetTransform().GetPosition().z)))
                continue;
            auto* s = kind == WidgetKind::Sprite ? static_cast<Sprite*>(w) : nullptr;
            auto* l = kind == WidgetKind::Label ? static_cast<Label*>(w) : nullptr;
            auto* t = kind == WidgetKind::Texture ? static_cast<TextureWidget*>(w) : nullptr;
            const SpriteFrame frame = s ? Frame(*s) : SpriteFrame{};
            // A main texture wins over the path, which is looked up only when there is none.
            const TextureId texture = !t ? NoTexture
                                      : t->GetMainTexture() != NoTexture
                                          ? t->GetMainTexture()
                                          : sprites.FindTexture(t->GetTexturePath());
            const TextureId wants = s ? frame.texture : l ? TextPicture : texture;
            // Only neighbours are merged, which keeps the back-to-front order: two sprites of one
            // atlas, a label and a third such sprite make three calls.
            if (!open || wants != picture)
            {
                close();
                open = true;
                picture = wants;
                span.first = list.GetCommands().size();
                span.call = {nextQueue++, panel.GetSortingOrder()};
                if (clipped)
                    list.PushClip(clipRect);
            }
            w->SetDrawCall(&span.call);
            // Remembered so that the next pass can take the draw call away again.
            root.GetDrawnWidgets().emplace_back(w);
            const std::array<Vector3, 4> corners = w->GetWorldCorners();
            Rect r = ToScreen(corners);
            if (s && TurnedPicture(*s, frame, corners, alpha))
                continue;
            if (s && s->GetSnapToPixels())
            {
                // Rounds the edges, not the width: an edge pair at 10.4 and 15.7 becomes 10 and
                // 16, and a neighbour starting at 15.7 also lands on 16.
                const float x0 = std::round(r.x), y0 = std::round(r.y);
                r = {x0, y0, std::round(r.xMax()) - x0, std::round(r.yMax()) - y0};
            }
            // Text multiplies by each run's own alpha, so the widget colour's alpha is divided out
            // first. The small floor prevents division by zero.
            if (s)
                Picture(*s, frame, r, alpha);
            else if (l)
                Text(*l, r, alpha / std::max(1e-6f, w->GetColor().a));
            else
                list.Quad(r, ToColor32(t->GetColor(), alpha), texture, t->GetUvRect());
        }
        // The last call has no following picture change to close it.
        close();
    }

    void DrawTree(const UIOrder& order, int& nextQueue, std::vector<DrawCallSpan>* spans) const
    {
        // The queue number carries over from panel to panel, so later panels get higher numbers.
        for (size_t p = 0; p < order.GetPanelCount(); ++p)
            Draw(order.GetPanel(p), order.GetWidgets(p), order.GetWidgetKinds(p), nextQueue, spans);
    }
};
} // namespace

namespace
{
void DrawPanels(Object& root, const Painter& painter, std::vector<DrawCallSpan>* spans)
{
    // Widgets this pass does not reach (hidden, in a panel that is off) have no draw call.
    std::vector<Handle<Widget>>& drawn = painter.root.GetDrawnWidgets();
    // Handles are checked because a widget may have gone since it was drawn. Passes over the same
    // UI root share this list, so the latest pass decides which widgets have a draw call.
    for (const Handle<Widget>& h : drawn)
        if (Widget* w = h.Get())
            w->SetDrawCall(nullptr);
    drawn.clear();
    int nextQueue = Material::TransparentQueue;
    painter.DrawTree(painter.root.GetOrder(root), nextQueue, spans);
}
} // namespace

// Draws from a bare camera position with no depth test. When spans is given, one entry per draw
// call is appended to it; null skips that.
void DrawUI(Object& root, const UIRoot& uiRoot, Vector3 cameraPosition, DrawList& list, SpriteSource& sprites,
            TextMetrics& metrics, std::vector<DrawCallSpan>* spans)
{
    DrawPanels(root, Painter{uiRoot, cameraPosition, list, sprites, metrics}, spans);
}

// Passing the camera as the eye as well leaves out widgets whose depth it does not see. No spans
// are reported.
void DrawUIThrough(Object& root, const UIRoot& uiRoot, const UICamera& camera, DrawList& list,
                   SpriteSource& sprites, TextMetrics& metrics)
{
    DrawPanels(root, Painter{uiRoot, camera.GetTransform().GetPosition(), list, sprites, metrics, &camera},
               nullptr);
}

} // namespace engine::ui
