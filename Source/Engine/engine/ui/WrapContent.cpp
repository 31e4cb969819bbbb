/*
 * Makes a few children stand in for a long list by moving them in whole turns of the list's length
 * as the view scrolls. A child's index is not stored but read back from its local position, so
 * position is the one source of truth. Start lays the children out and tells the scroll view how
 * long the list is; from then on each LateUpdate wraps them, calls the fill callback for those
 * that moved and switches off those out of sight.
 */
#include "engine/ui/WrapContent.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Bounds.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

ScrollView* WrapContent::View() const
{
    return GetObject().GetComponentInParent<ScrollView>();
}

bool WrapContent::Horizontal() const
{
    const ScrollView* v = View();
    return v && v->GetMovement() == ScrollView::Movement::Horizontal;
}

// Position divided by item size, negated when vertical because y points up: with size 100, y -200
// is index 2 and y 100 is index -1. Rounding absorbs small float errors in the position.
int WrapContent::IndexOf(const Object& child) const
{
    const Vector3 p = child.GetTransform().GetLocalPosition();
    return static_cast<int>(std::lround(Horizontal() ? p.x / m_itemSize : -p.y / m_itemSize));
}

// The ends may come in either order. Children already placed are not moved or filled here; the
// next wrap works with the new range.
void WrapContent::SetRange(int minIndex, int maxIndex)
{
    m_minIndex = std::min(minIndex, maxIndex);
    m_maxIndex = std::max(minIndex, maxIndex);
    ApplyRange();
}

void WrapContent::Start()
{
    SortAlphabetically();
    ApplyRange();
}

void WrapContent::SortAlphabetically()
{
    m_children.clear();
    const bool horizontal = Horizontal();
    int i = 0;
    for (Object* child : OrderedChildren(GetObject(), false, ChildSorting::Alphabetic))
    {
        m_children.emplace_back(child);
        const float at = static_cast<float>(i) * m_itemSize;
        child->GetTransform().SetLocalPosition(horizontal ? Vector3{at, 0, 0} : Vector3{0, -at, 0});
        const int index = IndexOf(*child);
        // A child whose starting index lies outside a limited range is placed but not filled, as
        // there is no entry for it.
        if (m_onInit && (m_minIndex == m_maxIndex || (index >= m_minIndex && index <= m_maxIndex)))
            m_onInit(*child, i, index);
        ++i;
    }
    // Waits until all children are listed, since their number sets the distance of a turn.
    WrapNow();
}

bool WrapContent::WrapNow()
{
    ScrollView* view = View();
    const Panel* panel = view ? view->GetPanel() : nullptr;
    if (!panel || m_children.empty())
        return true;
    const bool horizontal = Horizontal();
    // The view's centre and half length in the content's space.
    const Rect clip =
        RectToSpace(&GetTransform(), RectFromSpace(&panel->GetTransform(), view->GetClipRect()));
    const float centre = horizontal ? clip.x + clip.width * 0.5f : clip.y + clip.height * 0.5f;
    const float half = (horizontal ? clip.width : clip.height) * 0.5f;
    // Half the length of all children together, the furthest a child may be from the middle: five
    // children of 100 give 250.
    const float ext = m_itemSize * static_cast<float>(m_children.size()) * 0.5f;
    const bool limited = m_minIndex != m_maxIndex;
    bool allInRange = true;
    int place = 0;
    for (const Handle<Object>& h : m_children)
    {
        Object* child = h.Get();
        if (!child)
            continue;
        Transform& t = child->GetTransform();
        Vector3 p = t.GetLocalPosition();
        float& axis = horizontal ? p.x : p.y;
        const float start = axis;
        // As many whole turns as bring it back within reach of the middle, in
        // one step (a long fling crosses many), stopping at the range's ends.
        const double d = static_cast<double>(axis) - centre;
        if (std::isfinite(d) && std::abs(d) > ext)
        {
            const double span = 2.0 * ext;
            // Continuing with 250 and a middle at 0, a child at 1300 needs (1300 - 250) / 500 =
            // 2.1, so 3 turns, and lands at -200.
            double turns = std::ceil((std::abs(d) - ext) / span);
            const double dir = d < 0 ? 1.0 : -1.0;
            if (limited)
            {
                // Indices grow to the right and downwards.
                const double step = (horizontal ? dir : -dir) * static_cast<double>(m_children.size());
                const int index = IndexOf(*child);
                // The number of turns before the index would pass the end. From index 6 with five
                // children, a last index of 14 leaves 8 / 5, so one turn to 11; a last index of 9
                // leaves none and the child stays.
                const double room = step > 0 ? (m_maxIndex - index) / step : (m_minIndex - index) / step;
                const double allowed = std::max(0.0, std::floor(room));
                if (allowed < turns)
                {
                    turns = allowed;
                    allInRange = false;
                }
            }
            axis = static_cast<float>(static_cast<double>(axis) + dir * turns * span);
        }
        // Only a child that moved has a new index, so the callback does not run for the rest on
        // each frame.
        if (axis != start)
        {
            t.SetLocalPosition(p);
            if (m_onInit)
                m_onInit(*child, place, IndexOf(*child));
        }
        if (m_cullContent)
        {
            // Half an item is added because the position is the item's middle: a child stays on
            // while part of it is in view.
            const bool visible = std::abs(axis - centre) < half + m_itemSize * 0.5f;
            if (child->IsActiveSelf() != visible)
                child->SetActive(visible);
        }
        ++place;
    }
    return allInRange;
}

void WrapContent::ApplyRange()
{
    ScrollView* view = View();
    const Panel* panel = view ? view->GetPanel() : nullptr;
    if (!panel)
        return;
    // Without ends the view scrolls on for ever; with them it stops at the
    // first and last index although only a few children exist.
    view->SetRestrictWithinPanel(m_minIndex != m_maxIndex);
    if (m_minIndex == m_maxIndex)
        return;
    const Rect clip =
        RectToSpace(&GetTransform(), RectFromSpace(&panel->GetTransform(), view->GetClipRect()));
    // Items are centred on their positions, so the content starts half an item before the first.
    // Indices 0 to 9 of size 100 start at -50 and run for 1000, which in a vertical list is y from
    // 50 down to -950.
    const float lo = static_cast<float>(m_minIndex) * m_itemSize - m_itemSize * 0.5f;
    const float len = static_cast<float>(m_maxIndex - m_minIndex + 1) * m_itemSize;
    const Rect content =
        Horizontal() ? Rect{lo, clip.y, len, clip.height} : Rect{clip.x, -lo - len, clip.width, len};
    view->SetStoredBounds(RectToSpace(&panel->GetTransform(), RectFromSpace(&GetTransform(), content)));
}

} // namespace engine::ui
