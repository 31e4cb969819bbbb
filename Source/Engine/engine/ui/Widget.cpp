/*
 * Works out where UI rectangles lie, how opaque they are and in what order they draw. A widget's
 * pivot and size give its local rectangle, the transform carries that to world corners and bounds,
 * and anchoring reads those bounds from another widget to size and place this one. Panels own no
 * widget list: each query walks the object tree and keeps the widgets whose nearest panel is the
 * one asking, so membership follows from parenting alone. Alpha and clipping are likewise gathered
 * by walking up the parents on each call.
 */
#include "engine/ui/Widget.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Layers.h"
#include "engine/ui/UIOrder.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

Vector2 PivotOffset(Pivot pivot)
{
    switch (pivot)
    {
    case Pivot::TopLeft:
        return {0.0f, 1.0f};
    case Pivot::Top:
        return {0.5f, 1.0f};
    case Pivot::TopRight:
        return {1.0f, 1.0f};
    case Pivot::Left:
        return {0.0f, 0.5f};
    case Pivot::Center:
        return {0.5f, 0.5f};
    case Pivot::Right:
        return {1.0f, 0.5f};
    case Pivot::BottomLeft:
        return {0.0f, 0.0f};
    case Pivot::Bottom:
        return {0.5f, 0.0f};
    case Pivot::BottomRight:
        return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

namespace
{
constexpr float MinSide = 2.0f;

std::array<Vector3, 4> ToWorld(const Transform& t, const std::array<Vector3, 4>& local)
{
    std::array<Vector3, 4> out = local;
    t.TransformPoints(out);
    return out;
}

// Starts from the first corner and not from zero, so a box that lies far from the origin is not
// stretched to include it. With a rotated widget the result is larger than the widget itself.
Rect Bounds(const std::array<Vector3, 4>& c)
{
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c)
    {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

void Widget::SetWidth(float w)
{
    // NaN would poison every corner after it.
    m_width = std::isfinite(w) ? std::max(MinSide, w) : MinSide;
}

void Widget::SetHeight(float h)
{
    // Infinity and NaN both fall back to 2; finite values below 2, negative ones included, are
    // raised to it.
    m_height = std::isfinite(h) ? std::max(MinSide, h) : MinSide;
}

// A widget of alpha 0.5 under a parent widget of 0.5 has 0.25 in its panel; a panel of final alpha
// 0.5 brings it to 0.125. Without a panel the first figure stands.
float Widget::GetFinalAlpha() const
{
    float alpha = GetAlphaInPanel();
    if (const Panel* p = FindPanel())
        alpha *= p->GetFinalAlpha();
    return alpha;
}

float Widget::GetAlphaInPanel() const
{
    float alpha = m_color.a;
    for (Object* o = GetObject().GetParent(); o; o = o->GetParent())
    {
        // The walk ends at the first ancestor with a panel, before that object's own widget is
        // counted. Objects without a widget are passed over and do not end it.
        if (o->GetComponent<Panel>())
            break;
        if (const Widget* w = o->GetComponent<Widget>())
            alpha *= w->m_color.a;
    }
    return alpha;
}

Rect Widget::GetLocalRect() const
{
    const Vector2 pv = PivotOffset(m_pivot);
    // The transform is the origin, so the pivot decides how much lies on the negative side: a 100
    // by 40 widget with a top-left pivot spans x 0 to 100 and y -40 to 0.
    return {-pv.x * m_width, -pv.y * m_height, m_width, m_height};
}

std::array<Vector3, 4> Widget::GetLocalCorners() const
{
    const Rect r = GetLocalRect();
    return {Vector3{r.x, r.y}, Vector3{r.x, r.yMax()}, Vector3{r.xMax(), r.yMax()}, Vector3{r.xMax(), r.y}};
}

std::array<Vector3, 4> Widget::GetWorldCorners() const
{
    return ToWorld(GetTransform(), GetLocalCorners());
}

Rect Widget::GetWorldBounds() const
{
    return Bounds(GetWorldCorners());
}

bool Widget::Contains(Vector3 worldPoint) const
{
    return ContainsLocal(GetTransform().InverseTransformPoint(worldPoint));
}

bool Widget::ContainsLocal(Vector3 p) const
{
    const Rect r = GetLocalRect();
    // All four edges count as inside, so a point on the border shared by two touching widgets is
    // in both.
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

Panel* Widget::FindPanel() const
{
    return GetObject().GetComponentInParent<Panel>();
}

void Widget::MakePixelPerfect()
{
    Transform& t = GetTransform();
    Vector3 p = t.GetLocalPosition();
    p.x = std::round(p.x);
    p.y = std::round(p.y);
    t.SetLocalPosition(p);
    SetDimensions(std::round(m_width), std::round(m_height));
}

// A null target or no sides drops the anchor but leaves the widget at its present size and place.
// The layout runs at once, so callers can read the new rectangle straight away.
void Widget::SetAnchor(const Widget* target, AnchorSides sides, float left, float bottom, float right,
                       float top)
{
    m_anchorTarget =
        target && sides != AnchorSides::None ? Handle<Widget>(const_cast<Widget*>(target)) : Handle<Widget>();
    m_anchorSides = target ? sides : AnchorSides::None;
    m_anchorOffsets = {left, bottom, right, top};
    UpdateLayout();
}

void Widget::UpdateLayout()
{
    // A widget anchored to itself would take its own edges plus the offsets on each run and creep
    // or grow without end.
    if (const Widget* target = m_anchorTarget.Get(); target && target != this)
    {
        // The target's edges in this widget's parent space.
        const Rect tb = target->GetWorldBounds();
        Transform& t = GetTransform();
        const Transform* parent = t.GetParent();
        auto toParent = [&](Vector3 w) { return parent ? parent->InverseTransformPoint(w) : w; };
        const Vector3 lo = toParent({tb.x, tb.y});
        const Vector3 hi = toParent({tb.xMax(), tb.yMax()});
        const Vector2 pv = PivotOffset(m_pivot);
        Vector3 pos = t.GetLocalPosition();
        // With BottomAndTop the width and x position stay as they were; only the vertical edges
        // follow.
        if (m_anchorSides == AnchorSides::All)
        {
            const float left = lo.x + m_anchorOffsets.x;
            const float right = hi.x + m_anchorOffsets.width;
            SetWidth(right - left);
            // Uses the width as stored, after the minimum was applied, so the left edge holds even
            // when the anchors leave less than 2 units. Edges at 10 and 110 with a centred pivot
            // give width 100 and x 60.
            pos.x = left + pv.x * m_width;
        }
        const float bottom = lo.y + m_anchorOffsets.y;
        const float top = hi.y + m_anchorOffsets.height;
        SetHeight(top - bottom);
        pos.y = bottom + pv.y * m_height;
        t.SetLocalPosition(pos);
    }
    // Has to come after the anchoring, which would otherwise overwrite the rounded values with
    // fractional ones.
    if (m_pixelPerfect)
        MakePixelPerfect();
}

float Panel::GetFinalAlpha() const
{
    float alpha = m_alpha;
    for (const Panel* p = GetParentPanel(); p; p = p->GetParentPanel())
        alpha *= p->m_alpha;
    return alpha;
}

Panel* Panel::GetParentPanel() const
{
    // The search includes the object it starts from, so it must start one level up. From this
    // object it would return this panel again, and the loops that climb by this method would never
    // end.
    Object* parent = GetObject().GetParent();
    return parent ? parent->GetComponentInParent<Panel>() : nullptr;
}

bool Panel::GetWorldCorners(std::array<Vector3, 4>& out) const
{
    if (m_clipping == Clipping::None)
        return false;
    // The offset is the centre of the region: size 300 by 200 at offset 0 runs from -150 to 150
    // and from -100 to 100.
    const float x0 = m_clipOffset.x - m_clipSize.x * 0.5f, x1 = m_clipOffset.x + m_clipSize.x * 0.5f;
    const float y0 = m_clipOffset.y - m_clipSize.y * 0.5f, y1 = m_clipOffset.y + m_clipSize.y * 0.5f;
    out = ToWorld(GetTransform(), {Vector3{x0, y0}, Vector3{x0, y1}, Vector3{x1, y1}, Vector3{x1, y0}});
    return true;
}

bool Panel::IsVisible(Vector3 worldPoint) const
{
    for (const Panel* p = this; p; p = p->GetParentPanel())
    {
        // A panel that does not clip hides nothing itself, but a parent further up may still clip,
        // so the walk goes on.
        if (p->m_clipping == Clipping::None)
            continue;
        const Vector3 l = p->GetTransform().InverseTransformPoint(worldPoint);
        if (std::abs(l.x - p->m_clipOffset.x) > p->m_clipSize.x * 0.5f ||
            std::abs(l.y - p->m_clipOffset.y) > p->m_clipSize.y * 0.5f)
            return false;
    }
    return true;
}

std::vector<Widget*> Panel::CollectWidgets() const
{
    std::vector<Widget*> all;
    AppendWidgets(all);
    return all;
}

void Panel::AppendWidgets(std::vector<Widget*>& out) const
{
    // The caller's list may already hold entries. Remembering an index, not an iterator, survives
    // the list growing, and only what is added from here on is filtered and sorted.
    const auto first = static_cast<std::ptrdiff_t>(out.size());
    GetObject().GetComponentsInChildren<Widget>(out);
    // The search also finds widgets under nested panels; comparing with their nearest panel leaves
    // those to the panel that draws them.
    out.erase(std::remove_if(out.begin() + first, out.end(),
                             [this](const Widget* w) { return !w->IsEnabled() || w->FindPanel() != this; }),
              out.end());
    // Depth, then tree order: the order widgets of one depth were laid out in.
    SortStable(out.begin() + first, out.end(),
               [](const Widget* a, const Widget* b) { return a->GetDepth() < b->GetDepth(); });
}

int Panel::NextFreeDepth() const
{
    // Starting from 0 means an empty panel, or one with only negative depths, gives 0.
    int next = 0;
    for (const Widget* w : CollectWidgets())
        next = std::max(next, w->GetDepth() + 1);
    return next;
}

Vector2 Panel::CalculateConstrainOffset(const Rect& b) const
{
    std::array<Vector3, 4> c;
    if (!GetWorldCorners(c))
        return {};
    const Rect clip = Bounds(c);
    // For a clip from 0 to 100: -10 to 40 moves by 10, 80 to 130 moves by -30, and 20 to 170,
    // which is too long, moves by -20 so that its low edge shows.
    auto axis = [](float lo, float hi, float clipLo, float clipHi)
    {
        // Too big to fit: line up the low edges.
        if (hi - lo > clipHi - clipLo)
            return clipLo - lo;
        if (lo < clipLo)
            return clipLo - lo;
        if (hi > clipHi)
            return clipHi - hi;
        return 0.0f;
    };
    return {axis(b.x, b.xMax(), clip.x, clip.xMax()), axis(b.y, b.yMax(), clip.y, clip.yMax())};
}

// Each key matters only when the ones before it are equal, so a high depth cannot lift a panel
// over one with a higher sorting order. The serial settles full ties, which keeps the order the
// same from call to call.
bool PanelDrawsBefore(const Panel& a, const Panel& b)
{
    if (const int la = LayerOrder(a.GetObject()), lb = LayerOrder(b.GetObject()); la != lb)
        return la < lb;
    if (a.GetSortingOrder() != b.GetSortingOrder())
        return a.GetSortingOrder() < b.GetSortingOrder();
    if (a.GetDepth() != b.GetDepth())
        return a.GetDepth() < b.GetDepth();
    return a.GetObject().GetSerial() < b.GetObject().GetSerial();
}

std::vector<Panel*> CollectPanels(Object& root)
{
    std::vector<Panel*> panels;
    AppendPanels(root, panels);
    return panels;
}

void AppendPanels(Object& root, std::vector<Panel*>& out)
{
    const auto first = static_cast<std::ptrdiff_t>(out.size());
    root.GetComponentsInChildren<Panel>(out);
    out.erase(std::remove_if(out.begin() + first, out.end(), [](const Panel* p) { return !p->IsEnabled(); }),
              out.end());
    SortStable(out.begin() + first, out.end(),
               [](const Panel* a, const Panel* b) { return PanelDrawsBefore(*a, *b); });
}

} // namespace engine::ui
