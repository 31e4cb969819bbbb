/*
 * Places the direct children of an object in equal cells or in a table sized by their widgets. A
 * reposition collects and orders the children, hands them to the subclass to set local x and y,
 * then lets the scroll view above adjust, and last calls the listener. Start lays out at once,
 * while a deferred request only sets a flag that the next update consumes. Local z stays as it
 * was.
 */
#include "engine/ui/Grid.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Bounds.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine::ui
{

std::vector<Object*> OrderedChildren(const Object& parent, bool hideInactive, ChildSorting sorting,
                                     const ChildLess& less)
{
    std::vector<Object*> out;
    out.reserve(parent.GetChildCount());
    for (size_t i = 0; i < parent.GetChildCount(); ++i)
    {
        Object* c = parent.GetChild(i);
        // Only the child's own flag counts, so a layout under an inactive parent still finds its
        // children.
        if (!hideInactive || c->IsActiveSelf())
            out.push_back(c);
    }
    auto pos = [](const Object* o) { return o->GetTransform().GetLocalPosition(); };
    switch (sorting)
    {
    case ChildSorting::None:
        break;
    case ChildSorting::Alphabetic:
        std::stable_sort(out.begin(), out.end(),
                         [](const Object* a, const Object* b) { return a->GetName() < b->GetName(); });
        break;
    case ChildSorting::Horizontal:
        std::stable_sort(out.begin(), out.end(),
                         [&](const Object* a, const Object* b) { return pos(a).x < pos(b).x; });
        break;
    case ChildSorting::Vertical:
        std::stable_sort(out.begin(), out.end(),
                         [&](const Object* a, const Object* b) { return pos(a).y > pos(b).y; });
        break;
    case ChildSorting::Custom:
        // Without a comparator the custom order falls back to tree order.
        if (less)
            std::stable_sort(out.begin(), out.end(),
                             [&](const Object* a, const Object* b) { return less(*a, *b); });
        break;
    }
    return out;
}

std::vector<Object*> ChildLayout::GetChildList() const
{
    return OrderedChildren(GetObject(), m_hideInactive, m_sorting, m_less);
}

void ChildLayout::Update()
{
    if (m_repositionNow)
        Reposition();
}

void ChildLayout::Reposition()
{
    // Cleared before the work, so a deferred request made by the listener survives until the next
    // update.
    m_repositionNow = false;
    Place(GetChildList());
    if (m_keepWithinPanel)
        if (ScrollView* view = GetObject().GetComponentInParent<ScrollView>())
            view->RestrictWithinBounds(true);
    if (m_onReposition)
        m_onReposition();
}

void Grid::Place(const std::vector<Object*>& children)
{
    if (children.empty())
        return;
    const size_t n = children.size();
    const size_t perLine = m_maxPerLine > 0 ? static_cast<size_t>(m_maxPerLine) : n;
    // Rounds up: 5 children at 2 per line give (5 + 1) / 2 = 3 lines. The early return keeps n and
    // perLine above zero for this division and for the "- 1" below.
    const size_t lines = (n + perLine - 1) / perLine;
    const size_t along = std::min(n, perLine);
    const bool rows = m_arrangement == Arrangement::Horizontal;
    // The block spans 0..maxX across and -maxY..0 down from the first cell.
    const float maxX = static_cast<float>((rows ? along : lines) - 1) * m_cellWidth;
    const float maxY = static_cast<float>((rows ? lines : along) - 1) * m_cellHeight;
    const Vector2 pv = PivotOffset(GetPivot());
    // The span runs between the first and last cell positions, not the outer edges: three columns
    // of 200 span 400, and a pivot x of 0.5 shifts them by -200.
    const float shiftX = -pv.x * maxX, shiftY = (1.0f - pv.y) * maxY;
    for (size_t i = 0; i < n; ++i)
    {
        const size_t line = i / perLine, at = i % perLine;
        const size_t col = rows ? at : line, row = rows ? line : at;
        const float x = static_cast<float>(col) * m_cellWidth;
        Transform& t = children[i]->GetTransform();
        const float z = t.GetLocalPosition().z;
        t.SetLocalPosition(
            {(m_rightToLeft ? maxX - x : x) + shiftX, -static_cast<float>(row) * m_cellHeight + shiftY, z});
    }
}

namespace
{
// A child's widgets' box in the table's space, relative to the child's position.
Rect RelativeBounds(const Transform& table, const Object& child)
{
    const std::optional<Rect> found = WidgetBoundsIn(child, table);
    // A child without widgets gets a zero box but still takes a padded cell.
    if (!found)
        return {};
    Rect b = *found;
    // Taking the position out makes the box independent of where the last layout put the child, so
    // a repeated layout does not drift.
    const Vector3 origin = child.GetTransform().GetLocalPosition();
    b.x -= origin.x;
    b.y -= origin.y;
    return b;
}
} // namespace

void Table::Place(const std::vector<Object*>& children)
{
    if (children.empty())
        return;
    const size_t n = children.size();
    const size_t cols = m_columns > 0 ? std::min(n, static_cast<size_t>(m_columns)) : n;
    const size_t rowsCount = (n + cols - 1) / cols;
    std::vector<Rect> bounds(n);
    std::vector<float> widths(cols, 0.0f), heights(rowsCount, 0.0f);
    for (size_t i = 0; i < n; ++i)
    {
        // Every box is measured before any child moves, since positions need the final column
        // widths and row heights.
        bounds[i] = RelativeBounds(GetTransform(), *children[i]);
        widths[i % cols] = std::max(widths[i % cols], bounds[i].width);
        heights[i / cols] = std::max(heights[i / cols], bounds[i].height);
    }
    const Vector2 pad = m_padding;
    std::vector<float> left(cols), low(rowsCount);
    float totalW = 0, totalH = 0;
    for (size_t c = 0; c < cols; ++c)
    {
        // Widths 100 and 50 with padding 5 put the left edges at 5 and 115 and make the total 170.
        left[c] = totalW + pad.x;
        totalW += widths[c] + 2 * pad.x;
    }
    for (size_t r = 0; r < rowsCount; ++r)
    {
        // Down: rows hang below the origin; up: they stack above it.
        low[r] = m_direction == Direction::Down ? -(totalH + pad.y + heights[r]) : totalH + pad.y;
        totalH += heights[r] + 2 * pad.y;
    }
    const Vector2 pv = PivotOffset(GetPivot()), cell = PivotOffset(m_cellAlignment);
    const float shiftX = -pv.x * totalW;
    const float shiftY = m_direction == Direction::Down ? (1.0f - pv.y) * totalH : -pv.y * totalH;
    for (size_t i = 0; i < n; ++i)
    {
        const size_t c = i % cols, r = i / cols;
        const Rect& b = bounds[i];
        // Alignment shares out the spare room, and subtracting b.x turns a box edge into a child
        // position: with left edge 5 and no spare room or shift, a box starting 50 left of its
        // child puts the child at 55.
        const float x = left[c] + cell.x * (widths[c] - b.width) - b.x + shiftX;
        const float y = low[r] + cell.y * (heights[r] - b.height) - b.y + shiftY;
        Transform& t = children[i]->GetTransform();
        t.SetLocalPosition({x, y, t.GetLocalPosition().z});
    }
}

} // namespace engine::ui
