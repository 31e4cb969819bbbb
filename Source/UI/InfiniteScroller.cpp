/*
 * Shows a long list through a small pool of items that are moved and renumbered as the panel
 * scrolls. Initialize reads the pivot and the row extent, so it comes before SetTotalSize, which
 * fills the pool and lays it out. Step then compares the panel's coordinate with two thresholds
 * and moves whole rows of groupSize items from one end of the pool to the other, refreshing each
 * moved item through the update handler. itemPool stays ordered by position, front row first, and
 * shiftedRows counts how many rows it has moved from the start.
 */
#include "InfiniteScroller.h"

#include "ZKObjectSpawnUtil.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace ui = engine::ui;

namespace
{
float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

void SetAxis(engine::Vector3& v, bool vertical, float value)
{
    (vertical ? v.y : v.x) = value;
}

float Axis(const engine::Vector3& v, bool vertical)
{
    return vertical ? v.y : v.x;
}
} // namespace

void InfiniteScrollbar::Draw(bool vertical, float start, float end, float current, float viewport)
{
    if (!Foreground)
        return;
    float low = 0, high = 1;
    // Equal ends leave the bar full and would divide by zero below. For start 0, end -300,
    // viewport 100 and current -150, visible is 0.25, h is 0.75 and both t values are 0.5, so the
    // bar runs from 0.375 to 0.625. Past either end the clamps hold the bar against the edge
    // without shrinking it.
    if (start != end)
    {
        const float visible = viewport / (std::fabs(start - end) + viewport);
        const float h = 1 - visible;
        const float t1 = Clamp01((current - start) / (end - start));
        const float t2 = Clamp01((current - end) / (start - end));
        low = start > end ? h * t1 : h * t2;
        high = start > end ? 1 - h * t2 : 1 - h * t1;
    }
    drawRegion = vertical ? std::array<float, 4>{0, low, 1, high} : std::array<float, 4>{low, 0, high, 1};
    Foreground->SetDrawRegion({drawRegion[0], drawRegion[1], drawRegion[2], drawRegion[3]});
}

bool InfiniteScroller::Setup()
{
    // The checks run once; later calls return the first result, so a scroll view assigned after a
    // failed call isn't picked up.
    if (m_setUp)
        return m_ready;
    m_setUp = true;
    if (!ScrollView)
        ScrollView = GetObject().GetComponent<ui::ScrollView>();
    const ui::ScrollView* view = ScrollView.Get();
    if (!view)
    {
        engine::Log::Error(
            "InfiniteScroller - no scroll view: assign one or attach one to the scroller's object");
        GetWorld().Destroy(this);
        return false;
    }
    if (view->GetMovement() != ui::ScrollView::Movement::Horizontal &&
        view->GetMovement() != ui::ScrollView::Movement::Vertical)
    {
        engine::Log::Error(
            "InfiniteScroller - Only Horizontal or Vertical scrollview movements are allowed!");
        GetWorld().Destroy(this);
        return false;
    }
    if (groupSize < 1)
    {
        engine::Log::Warning("InfiniteScroller - groupSize must be equal to or greater than 1. "
                             "Force-assigning groupSize to 1.");
        groupSize = 1;
    }
    clipPanel = view->GetPanel();
    m_ready = clipPanel != nullptr;
    if (!m_ready)
        engine::Log::Error("InfiniteScroller - the scroll view has no panel");
    return m_ready;
}

bool InfiniteScroller::Vertical() const
{
    const ui::ScrollView* view = ScrollView.Get();
    return view && view->GetMovement() == ui::ScrollView::Movement::Vertical;
}

float InfiniteScroller::Coordinate() const
{
    return clipPanel ? Axis(clipPanel->GetTransform().GetLocalPosition(), Vertical()) : 0;
}

float InfiniteScroller::Viewport() const
{
    const engine::Vector2 clip = clipPanel ? clipPanel->GetClipSize() : engine::Vector2{};
    return Vertical() ? clip.y : clip.x;
}

void InfiniteScroller::Initialize(ItemUpdateHandler onItemUpdate)
{
    if (!Setup())
        return;
    // The pivot number is read as a three by three grid: its group of three gives the place on one
    // axis, its remainder by 3 the place on the other. In a vertical list pivot 2 sets reverseAxis
    // and a crossAlign of 1; in a horizontal one pivot 5 sets reverseAxis and 0.5.
    const int pivot = static_cast<int>(ScrollView->GetContentPivot());
    if (Vertical())
    {
        reverseAxis = pivot <= 2;
        crossAlign = pivot % 3 == 0 ? 0.0f : pivot % 3 == 1 ? 0.5f : 1.0f;
    }
    else
    {
        reverseAxis = pivot % 3 == 2;
        crossAlign = pivot <= 2 ? 0.0f : pivot <= 5 ? 0.5f : 1.0f;
    }
    OnItemUpdate = std::move(onItemUpdate);
    // The thresholds in Step and the scroll bar use this stored extent, while the layout calls
    // Extent() afresh, so the extent has to be settled before this call.
    itemExtent = Extent();
}

void InfiniteScroller::SetTotalSize(int32_t count)
{
    totalCount = count;
    RebuildItems();
}

void InfiniteScroller::SetGroupSize(int32_t size)
{
    if (size < 1)
    {
        engine::Log::Warning("InfiniteScroller.SetGroupSize - groupSize must be equal to or greater than 1!");
        return;
    }
    groupSize = size;
    RebuildItems();
}

void InfiniteScroller::RebuildItems()
{
    if (!Setup())
        return;
    const float extent = Extent();
    const float rows = extent > 0 ? std::ceil(Viewport() / extent) : 0.0f;
    // Two rows beyond a full view let one be moved while it is out of sight. A view of 500 with
    // rows of 120 and groups of 3 needs (5 + 2) * 3 = 21 items. The clamp bounds the float before
    // the cast.
    const size_t need =
        static_cast<size_t>(std::clamp(rows, 0.0f, 65536.0f) + 2) * static_cast<size_t>(groupSize);
    while (itemPool.size() < need)
    {
        ScrollerItem* item = nullptr;
        if (Prefab)
        {
            engine::Object* o = ZKObjectSpawnUtil::InstantiateSafe(Prefab);
            item = o ? o->GetComponent<ScrollerItem>() : nullptr;
            if (o && !item)
                ZKObjectSpawnUtil::DestroyImmediateSafe(o);
        }
        else if (Instantiator)
            item = Instantiator();
        if (!item)
        {
            engine::Log::Error("InfiniteScroller - no item from the template or the instantiator");
            // Without this exit the pool would stay below need and the loop would not end.
            break;
        }
        item->GetTransform().SetParent(&GetTransform(), false);
        itemPool.emplace_back(item);
    }
    for (size_t k = 0; k < itemPool.size(); ++k)
        if (itemPool[k])
            ZKObjectSpawnUtil::SetActiveIfChanged(&itemPool[k]->GetObject(),
                                                  k < static_cast<size_t>(std::max(totalCount, 0)));
    ResetPosition();
}

void InfiniteScroller::ResetPosition()
{
    if (!Setup())
        return;
    // A spring still pulling toward an old target would move the panel away from the start.
    if (ui::SpringPanel* spring = Springer.Get())
        spring->SetEnabled(false);
    const float s = reverseAxis ? -1.0f : 1.0f, c = crossAlign == 1 ? -1.0f : 1.0f;
    const int32_t g = groupSize;
    const float centre = static_cast<float>(g - 1) / 2;
    for (int32_t n = 0; n < PoolSize(); ++n)
    {
        ScrollerItem* item = itemPool[static_cast<size_t>(n)].Get();
        if (!item)
            continue;
        const float i = static_cast<float>(n / g), j = static_cast<float>(n % g);
        item->Index = n;
        // Each row (column) is centred across the axis; a right-hand (bottom)
        // pivot runs it the other way.
        if (Vertical())
            item->GetTransform().SetLocalPosition({c * ItemSize.x * (j - centre), s * ItemSize.y * i, 0});
        else
            item->GetTransform().SetLocalPosition({s * ItemSize.x * i, c * ItemSize.y * (centre - j), 0});
    }
    ScrollView->ResetPosition();
    // Read after the scroll view's reset, because the thresholds are measured from the resting
    // place. With start 0, an extent of 100 and reverseAxis they are 50 and 150.
    startPosition = lastPosition = Coordinate();
    const float e = reverseAxis ? Extent() : -Extent();
    recycleThresholds = {startPosition + 0.5f * e, startPosition + 1.5f * e};
    shiftedRows = 0;
    UpdateItems();
}

void InfiniteScroller::Refresh(ScrollerItem& item) const
{
    // The last row may be partly filled: with 7 items in groups of 3, indexes 7 and 8 are hidden
    // and the handler isn't called for them.
    if (item.Index < 0 || item.Index >= totalCount)
    {
        ZKObjectSpawnUtil::SetActiveIfChanged(&item.GetObject(), false);
        return;
    }
    ZKObjectSpawnUtil::SetActiveIfChanged(&item.GetObject(), true);
    if (OnItemUpdate)
        OnItemUpdate(item);
}

void InfiniteScroller::UpdateItems()
{
    for (const auto& item : itemPool)
        if (item)
            Refresh(*item);
}

void InfiniteScroller::Step()
{
    if (!m_ready)
        return;
    const int32_t spare = totalCount - PoolSize();
    if (spare > 0 && PoolSize() >= 2 * groupSize)
    {
        const float p = Coordinate();
        if (p != lastPosition)
        {
            const float d = p - lastPosition;
            const float r = reverseAxis ? 1.0f : -1.0f;
            const bool back = reverseAxis ? d < 0 : d > 0;
            if (back && shiftedRows >= 1)
            {
                while ((reverseAxis ? p < recycleThresholds[0] : p > recycleThresholds[0]) && shiftedRows > 0)
                {
                    recycleThresholds[0] -= r * itemExtent;
                    recycleThresholds[1] -= r * itemExtent;
                    --shiftedRows;
                    BackToFront(r);
                }
            }
            else if (!back && shiftedRows < spare)
            {
                // The loop handles a jump over several rows: from thresholds 50 and 150 with an
                // extent of 100, a coordinate of 360 moves three rows, if that many are left, and
                // ends at 350 and 450. Scrolling back below 350 undoes the last of them.
                while ((reverseAxis ? p > recycleThresholds[1] : p < recycleThresholds[1]) &&
                       shiftedRows < spare)
                {
                    recycleThresholds[0] += r * itemExtent;
                    recycleThresholds[1] += r * itemExtent;
                    ++shiftedRows;
                    FrontToBack(-r);
                }
            }
        }
        lastPosition = p;
    }
    DrawScrollbar();
}

void InfiniteScroller::BackToFront(float step)
{
    const size_t g = static_cast<size_t>(groupSize), last = itemPool.size() - g;
    std::vector<std::pair<int32_t, engine::Vector3>> front;
    // The old front row is copied before the rotation moves it. With indexes 6 to 11 in pairs, 10
    // and 11 come to the front and are renumbered 4 and 5, one row before 6 and 7 in the same
    // columns.
    for (size_t j = 0; j < g; ++j)
        front.emplace_back(itemPool[j] ? itemPool[j]->Index : 0,
                           itemPool[j] ? itemPool[j]->GetTransform().GetLocalPosition() : engine::Vector3{});
    std::rotate(itemPool.begin(), itemPool.begin() + static_cast<std::ptrdiff_t>(last), itemPool.end());
    for (size_t j = 0; j < g; ++j)
        if (ScrollerItem* item = itemPool[j].Get())
        {
            item->Index = front[j].first - groupSize;
            engine::Vector3 at = front[j].second;
            SetAxis(at, Vertical(), Axis(at, Vertical()) + step * Extent());
            item->GetTransform().SetLocalPosition(at);
            Refresh(*item);
        }
}

void InfiniteScroller::FrontToBack(float step)
{
    const size_t g = static_cast<size_t>(groupSize), last = itemPool.size() - g;
    std::vector<std::pair<int32_t, engine::Vector3>> back;
    // The reverse of BackToFront: with indexes 0 to 5 in pairs, 0 and 1 go to the end, are placed
    // one row past 4 and 5 and become 6 and 7.
    for (size_t j = 0; j < g; ++j)
    {
        const ScrollerItem* item = itemPool[last + j].Get();
        back.emplace_back(item ? item->Index : 0,
                          item ? item->GetTransform().GetLocalPosition() : engine::Vector3{});
    }
    std::rotate(itemPool.begin(), itemPool.begin() + static_cast<std::ptrdiff_t>(g), itemPool.end());
    for (size_t j = 0; j < g; ++j)
        if (ScrollerItem* item = itemPool[last + j].Get())
        {
            item->Index = back[j].first + groupSize;
            engine::Vector3 at = back[j].second;
            SetAxis(at, Vertical(), Axis(at, Vertical()) + step * Extent());
            item->GetTransform().SetLocalPosition(at);
            Refresh(*item);
        }
}

void InfiniteScroller::FocusOnChild(int32_t index, bool instant)
{
    ui::SpringPanel* spring = Springer.Get();
    if (!spring || !m_ready || totalCount <= 0)
        return;
    spring->SetEnabled(false);
    const float v = Viewport(), e = Extent(), s = reverseAxis ? -1.0f : 1.0f;
    const int32_t rows = (totalCount - 1) / groupSize + 1;
    const float row = static_cast<float>(std::clamp(index / groupSize, 0, rows - 1));
    // Puts the row's middle in the view's middle. With start 0, reverseAxis, a view of 300 and
    // rows of 100, row 5 gives -(150 - 500 - 50) = 400, which shows 400 to 700 around the row's
    // centre at 550.
    const float target = startPosition + s * (v / 2 - e * row - e / 2);
    // A list shorter than the view never scrolls past its start.
    const float overflow = std::max(e * static_cast<float>(rows) - v, 0.0f);
    const float far = startPosition - s * overflow;
    // In the same list row 0 asks for -100 and is held at 0; with 10 rows the far end is 700,
    // which stops row 9's 800. The min and max are needed because far lies below the start when
    // reverseAxis is off.
    const float position = std::clamp(target, std::min(startPosition, far), std::max(startPosition, far));
    const bool vertical = Vertical();
    if (instant)
    {
        // Brings lastPosition up to date, so the Step after the shift sees the direction of this
        // jump alone and recycles the rows it passed.
        Step();
        engine::Vector3 delta;
        SetAxis(delta, vertical, position - Coordinate());
        ui::ShiftPanel(*clipPanel, delta);
        ScrollView->UpdateScrollbars();
        Step();
    }
    else
    {
        engine::Vector3 to = clipPanel->GetTransform().GetLocalPosition();
        SetAxis(to, vertical, position);
        spring->SetTarget(to);
        spring->SetEnabled(true);
    }
}

void InfiniteScroller::DrawScrollbar()
{
    InfiniteScrollbar* bar = Scrollbar.Get();
    if (!bar)
        return;
    // Seven items in groups of 3 make 3 rows; at an extent of 100 that is 300, so a view of 250
    // leaves 50 to travel. Content that fits keeps end equal to start, and Draw fills the bar.
    const float content = itemExtent * static_cast<float>((totalCount - 1) / groupSize + 1);
    const float v = Viewport();
    float end = startPosition;
    if (v < content)
        end += (reverseAxis ? 1.0f : -1.0f) * (content - v);
    bar->Draw(Vertical(), startPosition, end, Coordinate(), v);
}
