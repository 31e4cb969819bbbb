/*
 * Shows a long item list through a small pool of cells that trade places as the view scrolls.
 * Set-up makes the pool, UpdateAllCellData sizes the content and refills everything, and Update
 * watches the view's position and refreshes after a move. Item i belongs to pool slot i % (visible
 * rows * columns), so a cell keeps its item until its row leaves the view. A light refresh
 * recognises a recycled cell by the place it still has from the previous pass, so places must be
 * read before they are overwritten.
 */
#include "UIReuseGrid.h"

#include "ZKObjectSpawnUtil.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

using engine::ui::ScrollView;

namespace
{
// Cells are placed and compared at whole multiples of the pitch, so the two
// always meet as the same float.
float Along(int64_t index, int32_t pitch)
{
    // The 64-bit product keeps a long list from overflowing before the single conversion to float.
    return static_cast<float>(index * pitch);
}

// floor(max(p, 0) / pitch): the first row the view shows.
int64_t FirstRow(float p, int32_t pitch)
{
    // A view pulled past its start, or a position that is not a finite number, counts as row 0.
    // With a pitch of 50, a position of 130 gives row 2.
    if (!(p > 0) || !std::isfinite(p))
        return 0;
    return static_cast<int64_t>(std::floor(p / static_cast<float>(pitch)));
}

void Activate(engine::Component& cell)
{
    ZKObjectSpawnUtil::SetActiveIfChanged(&cell.GetObject(), true);
}
} // namespace

void UIReuseGrid::Start()
{
    // Early set-up is optional: without it, the first call that adds, removes, clears or updates
    // items makes the cells.
    const ScrollView* view = m_ReuseScrollView.Get();
    if (view && m_InitCreateData && m_cellWidth != 0 &&
        (view->GetMovement() == ScrollView::Movement::Horizontal ||
         view->GetMovement() == ScrollView::Movement::Vertical))
        InitData();
}

ScrollView* UIReuseGrid::View() const
{
    return m_ScrollView.Get();
}

bool UIReuseGrid::Vertical() const
{
    // The assigned view decides the direction and the view found above the grid is the fallback.
    // Any movement other than vertical is laid out as horizontal.
    const ScrollView* layout = m_ReuseScrollView ? m_ReuseScrollView.Get() : View();
    return layout && layout->GetMovement() == ScrollView::Movement::Vertical;
}

// A clip of 220 with a pitch of 50 gives ceil(4.4) + 1 = 6 rows; the extra one covers the view
// when rows are cut off at both ends. The cap keeps the cast to int32_t in range. The pitch must
// be above 0, which InitData checks before it calls this.
int32_t UIReuseGrid::RowsFor(const engine::ui::Panel* panel) const
{
    const engine::Vector2 clip = panel ? panel->GetClipSize() : engine::Vector2{};
    const float extent = Vertical() ? clip.y : clip.x;
    const float rows = std::ceil(std::max(extent, 0.0f) / static_cast<float>(Pitch()));
    return static_cast<int32_t>(std::min(rows, 65536.0f)) + 1;
}

// The creator counts only in a call that does the set-up, so hand a custom one over before the
// first item call, which would otherwise set the grid up from the template.
bool UIReuseGrid::InitData(CellCreator creator)
{
    if (m_IsInit)
        return true;
    m_CellCreator = std::move(creator);
    if (!m_ScrollView)
        m_ScrollView = GetObject().GetComponentInParent<ScrollView>();
    if (!m_ReuseScrollView)
        m_ReuseScrollView = m_ScrollView;
    const std::string where = "UIReuseGrid '" + GetObject().GetName() + "': ";
    if (!View())
    {
        engine::Log::Error(where + "no scroll view on the grid or above it");
        return false;
    }
    // A pitch of 0 would divide the view into endless rows.
    if (Pitch() <= 0)
    {
        engine::Log::Error(where + "the cell " + (Vertical() ? "height" : "width") + " must be above 0");
        return false;
    }
    m_VisibleRows = RowsFor(View()->GetPanel());
    // AddCells leaves the cells it managed to make in the pool, so a failure destroys them here.
    // m_IsInit stays false, and a later call starts again from an empty pool.
    if (!AddCells(static_cast<size_t>(m_VisibleRows) * static_cast<size_t>(Columns())))
    {
        for (const auto& cell : m_CellPool)
            if (cell)
                ZKObjectSpawnUtil::DestroyImmediateSafe(&cell->GetObject());
        m_CellPool.clear();
        m_VisibleRows = 0;
        return false;
    }
    m_IsInit = true;
    return true;
}

// Appends to the pool, so it serves both the first fill and later growth. On failure the cells
// already made stay in the pool and the caller decides what to do with them.
bool UIReuseGrid::AddCells(size_t count)
{
    const int32_t columns = Columns();
    for (size_t n = 0; n < count; ++n)
    {
        engine::Object* object = nullptr;
        if (m_CellCreator)
            object = m_CellCreator();
        else
        {
            if (!m_ScrollViewPrefab && !m_ScrollViewPrefabPath.empty())
                m_ScrollViewPrefab = GetWorld().GetTemplates().Find(m_ScrollViewPrefabPath);
            object = ZKObjectSpawnUtil::InstantiateSafe(m_ScrollViewPrefab);
        }
        UIReuseScrollViewCell* cell = object ? object->GetComponent<UIReuseScrollViewCell>() : nullptr;
        if (!cell)
        {
            ZKObjectSpawnUtil::DestroyImmediateSafe(object);
            engine::Log::Error("UIReuseGrid '" + GetObject().GetName() + "': " +
                               (object ? "the cell has no UIReuseScrollViewCell"
                                       : "no cell from the template '" + m_ScrollViewPrefabPath + "'"));
            return false;
        }
        // Numbering continues from the present pool size. With 3 columns, slot 7 is named 1x2:
        // column 1, row 2.
        const int32_t slot = static_cast<int32_t>(m_CellPool.size());
        engine::Transform& t = object->GetTransform();
        t.SetParent(&GetTransform(), false);
        t.SetLocalScale({m_ItemScale, m_ItemScale, 1});
        t.SetLocalPosition({});
        if (columns == 1)
        {
            object->SetActive(false);
            object->SetName(object->GetName() + ": " + std::to_string(slot));
        }
        else
            object->SetName(object->GetName() + ": " + std::to_string(slot % columns) + "x" +
                            std::to_string(slot / columns));
        m_CellPool.emplace_back(cell);
    }
    return true;
}

// The pointer is kept, not a copy, so the item must outlive its stay in the list. The item is
// stored even when set-up fails. When adding many, pass refresh as false and call
// UpdateAllCellData once at the end, since each refresh refills the visible cells.
void UIReuseGrid::AddItem(UIReuseCellData* item, bool refresh)
{
    InitData();
    if (!item)
    {
        engine::Log::Warning("UIReuseGrid '" + GetObject().GetName() + "': an empty item is not added");
        return;
    }
    m_CellDataList.push_back(item);
    if (refresh)
        UpdateAllCellData();
}

void UIReuseGrid::RemoveItem(UIReuseCellData* item, bool refresh)
{
    InitData();
    // Only the first match is removed. Later items move up one place, but their DataIndex keeps
    // the old number until a cell is filled with them again.
    if (const auto it = std::find(m_CellDataList.begin(), m_CellDataList.end(), item);
        it != m_CellDataList.end())
        m_CellDataList.erase(it);
    if (refresh)
        UpdateAllCellData();
}

// In a single line, cellsActive still holds after the refresh for cells within the visible rows,
// because an empty list touches none of them. The layout with several columns hides its whole pool
// on a forced refresh, whatever was asked for.
void UIReuseGrid::ClearItem(bool refresh, bool cellsActive)
{
    InitData();
    for (const auto& cell : m_CellPool)
        if (cell)
            ZKObjectSpawnUtil::SetActiveIfChanged(&cell->GetObject(), cellsActive);
    m_CellDataList.clear();
    if (refresh)
        UpdateAllCellData();
}

void UIReuseGrid::UpdateAllCellData()
{
    InitData();
    if (!m_IsInit || !View())
        return;
    const int64_t count = MaxCellData();
    const int32_t columns = Columns();
    // Rounded up to whole rows: 20 items in 3 columns need (20 + 2) / 3 = 7. The content is
    // resized first so that the refresh below reads the position after the view was restricted to
    // the new bounds.
    ResizeContent(columns > 1 ? (count + columns - 1) / columns : count);
    m_VisibleRows = RowsFor(View()->GetPanel());
    // A view that grew since set-up shows more rows than the pool holds.
    const size_t wanted = static_cast<size_t>(m_VisibleRows) * static_cast<size_t>(columns);
    // Visible rows times columns must not exceed the pool size, because the refreshes index the
    // pool without a check. If growing fails, only the full rows at hand count: 14 cells in 3
    // columns give 4 rows.
    if (wanted > m_CellPool.size() && !AddCells(wanted - m_CellPool.size()))
        m_VisibleRows = static_cast<int32_t>(m_CellPool.size()) / columns;
    // Forced, because a changed row count gives items other slots and a changed list gives slots
    // other items.
    Refresh(true);
}

// The caller must have checked that there is a view. Rows run down from the grid's place, so a
// vertical rectangle starts at the far end: 7 rows of 50 from y = 0 give y = -350 and length 350.
void UIReuseGrid::ResizeContent(int64_t rows)
{
    ScrollView* view = View();
    const engine::Vector3 p = GetTransform().GetLocalPosition();
    const float w = static_cast<float>(m_cellWidth), h = static_cast<float>(m_cellHeight);
    const float length = static_cast<float>(rows) * Pitch();
    engine::Rect bounds;
    if (Vertical())
        bounds = {p.x, p.y - length, std::max(w * static_cast<float>(Columns()), 1.0f), length};
    else
        bounds = {p.x, p.y - std::max(h, 1.0f), length, std::max(h, 1.0f)};
    view->SetStoredBounds(bounds);
    view->UpdateScrollbars();
    view->RestrictWithinBounds(true);
}

UIReuseCellData* UIReuseGrid::GetCellData(int32_t index) const
{
    return index >= 0 && index < MaxCellData() ? m_CellDataList[static_cast<size_t>(index)] : nullptr;
}

// The index is a pool slot, not an item: with 6 visible rows in one column, slot 2 may hold item
// 2, 8 or 14.
engine::Object* UIReuseGrid::GetCell(int32_t index) const
{
    if (index < 0 || index >= GetCellCount())
        return nullptr;
    UIReuseScrollViewCell* cell = m_CellPool[static_cast<size_t>(index)].Get();
    return cell ? &cell->GetObject() : nullptr;
}

void UIReuseGrid::Update()
{
    const ScrollView* view = View();
    if (!m_IsInit || !view)
        return;
    const engine::Vector3 local = view->GetTransform().GetLocalPosition();
    const float p = Vertical() ? local.y : local.x;
    // A move of at most one pitch crosses at most one row boundary, which is as much as a light
    // refresh can follow. With a pitch of 50, going from 40 to 80 changes the first row from 0 to
    // 1.
    if (p == m_LastScrollPos)
        return;
    // Further than one row in a frame: every cell may have moved on. The signed
    // distance, so an over-pull from one end to the other still counts as a move.
    Refresh(std::fabs(p - m_LastScrollPos) > static_cast<float>(Pitch()));
    m_LastScrollPos = p;
}

void UIReuseGrid::Refresh(bool force)
{
    // Both layouts take remainders by the visible row count, so 0 must not get through.
    if (!m_IsInit || !View() || m_VisibleRows <= 0)
        return;
    if (!Vertical())
        LineRefresh(force, false);
    else if (m_Column > 1)
        GridRefresh(force);
    else
        LineRefresh(force, true);
}

// The index must lie inside the item list; the callers' limits ensure it. DataIndex is written
// first so that UpdateData can rely on it.
void UIReuseGrid::Fill(int64_t index, UIReuseScrollViewCell& cell)
{
    UIReuseCellData& item = *m_CellDataList[static_cast<size_t>(index)];
    item.DataIndex = static_cast<int32_t>(index);
    cell.UpdateData(item);
}

void UIReuseGrid::LineRefresh(bool force, bool vertical)
{
    const int64_t k = m_VisibleRows, count = MaxCellData();
    const int32_t pitch = Pitch();
    const engine::Vector3 panel = View()->GetTransform().GetLocalPosition();
    // A horizontal view moves towards negative x as the list advances, hence the changed sign.
    int64_t first = FirstRow(vertical ? panel.y : -panel.x, pitch);
    // Taken before the first row is pulled back. With 20 items, 6 rows and first at 17, the limit
    // is 20 and a vertical list then starts at 14, showing items 14 to 19 in slots 2, 3, 4, 5, 0
    // and 1.
    const int64_t limit = std::min(count, first + k);
    // At the end of a vertical list the pool holds the last k items.
    if (vertical)
        first = std::max<int64_t>(first - std::max<int64_t>(first + k - count, 0), 0);
    // Cells past the visible rows (the view shrank) would show stale items.
    if (force)
        for (size_t s = static_cast<size_t>(k); s < m_CellPool.size(); ++s)
            if (m_CellPool[s])
                ZKObjectSpawnUtil::SetActiveIfChanged(&m_CellPool[s]->GetObject(), false);
    const float sign = vertical ? -1.0f : 1.0f;
    int64_t slot = first % k;
    for (int64_t i = first; i < first + k; ++i, slot = (slot + 1) % k)
    {
        UIReuseScrollViewCell* cell = m_CellPool[static_cast<size_t>(slot)].Get();
        if (!cell || i >= limit)
            continue;
        engine::Transform& t = cell->GetTransform();
        if (force)
        {
            Fill(i, *cell);
            Activate(*cell);
        }
        else
        {
            // This is still the place from the last pass. With 6 rows, going from first row 0 to 1
            // finds slot 0 at row 0, and it is refilled with item 6; going back finds it at row 6,
            // and it is refilled with item 0.
            const float at = vertical ? t.GetLocalPosition().y : t.GetLocalPosition().x;
            // A cell that sat one row past the end of the pool (the view went back a
            // row) or one row before it (the view went on a row) wrapped round.
            if (i == first && at == sign * Along(k + first, pitch))
                Fill(first, *cell);
            else if (i == limit - 1 && at == sign * Along(first - 1, pitch))
                Fill(limit - 1, *cell);
        }
        const float place = sign * Along(i, pitch);
        t.SetLocalPosition(vertical ? engine::Vector3{0, place, 0} : engine::Vector3{place, 0, 0});
    }
}

void UIReuseGrid::GridRefresh(bool force)
{
    const int64_t k = m_VisibleRows, count = MaxCellData(), columns = Columns();
    const int32_t h = m_cellHeight;
    if (force)
        for (const auto& cell : m_CellPool)
            if (cell)
                ZKObjectSpawnUtil::SetActiveIfChanged(&cell->GetObject(), false);
    const int64_t firstRow = FirstRow(View()->GetTransform().GetLocalPosition().y, h);
    const int64_t rowLimit = std::min((count + columns - 1) / columns, firstRow + k);
    // Whole rows recycle together: with 4 visible rows of 3 columns, first row 5 starts at slot (5
    // % 4) * 3 = 3, which is also 15 % 12 for its first item.
    int64_t slot = (firstRow % k) * columns;
    for (int64_t r = firstRow; r < firstRow + k; ++r)
        for (int64_t j = 0; j < columns; ++j)
        {
            const int64_t i = j + columns * r;
            // The last row may be part full: 20 items in 3 columns leave only items 18 and 19 in
            // row 6.
            if (i >= count)
                continue;
            UIReuseScrollViewCell* cell = m_CellPool[static_cast<size_t>(slot)].Get();
            slot = (slot + 1) % (k * columns);
            if (!cell || r >= rowLimit)
                continue;
            engine::Transform& t = cell->GetTransform();
            // Read before the move below, since the old row tells whether this cell wrapped round
            // and needs new content.
            const float at = t.GetLocalPosition().y;
            if (force)
                Fill(i, *cell);
            else if ((r == firstRow && at == -Along(k + firstRow, h)) ||
                     (r == rowLimit - 1 && at == -Along(firstRow - 1, h)))
            {
                Activate(*cell);
                Fill(i, *cell);
            }
            Activate(*cell);
            t.SetLocalPosition({Along(j, m_cellWidth), -Along(r, h), t.GetLocalPosition().z});
        }
}
