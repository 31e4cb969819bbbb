#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <vector>

namespace engine
{
class Object;
}

namespace engine::ui
{

// How a layout orders its children before placing them.
enum class ChildSorting
{
    None,       // tree order
    Alphabetic, // by object name, byte by byte ("Item10" before "Item2")
    Horizontal, // by local x
    Vertical,   // by local y, top first
    Custom,     // by the layout's comparator
};

using ChildLess = std::function<bool(const Object&, const Object&)>;

// The children a layout places, in its order; ties keep tree order.
std::vector<Object*> OrderedChildren(const Object& parent, bool hideInactive, ChildSorting sorting,
                                     const ChildLess& less = nullptr);

// Settings every layout shares: order, what it skips, and what it tells.
class ChildLayout : public Component
{
public:
    ChildSorting GetSorting() const { return m_sorting; }
    void SetSorting(ChildSorting s) { m_sorting = s; }
    void SetComparator(ChildLess less) { m_less = std::move(less); }
    // Inactive children take no cell.
    bool GetHideInactive() const { return m_hideInactive; }
    void SetHideInactive(bool on) { m_hideInactive = on; }
    // Where the laid-out block's origin sits on it.
    Pivot GetPivot() const { return m_pivot; }
    void SetPivot(Pivot p) { m_pivot = p; }
    // After laying out, the scroll view above pulls its content back within bounds.
    bool GetKeepWithinPanel() const { return m_keepWithinPanel; }
    void SetKeepWithinPanel(bool on) { m_keepWithinPanel = on; }
    void SetOnReposition(std::function<void()> fn) { m_onReposition = std::move(fn); }

    std::vector<Object*> GetChildList() const;
    // Lays the children out now.
    void Reposition();
    // Lays them out at the next update (several changes in a frame, one layout).
    void RepositionLater() { m_repositionNow = true; }

protected:
    virtual void Place(const std::vector<Object*>& children) = 0;
    void Start() override { Reposition(); }
    void Update() override;

private:
    ChildSorting m_sorting = ChildSorting::None;
    ChildLess m_less;
    bool m_hideInactive = true;
    Pivot m_pivot = Pivot::TopLeft;
    bool m_keepWithinPanel = false;
    bool m_repositionNow = false;
    std::function<void()> m_onReposition;
};

// Children in equal cells: rows left to right (or columns top to bottom),
// a new line after `maxPerLine` (0: one line).
class Grid final : public ChildLayout
{
public:
    enum class Arrangement
    {
        Horizontal,
        Vertical,
    };

    Arrangement GetArrangement() const { return m_arrangement; }
    void SetArrangement(Arrangement a) { m_arrangement = a; }
    float GetCellWidth() const { return m_cellWidth; }
    float GetCellHeight() const { return m_cellHeight; }
    void SetCellSize(float w, float h)
    {
        m_cellWidth = w;
        m_cellHeight = h;
    }
    int GetMaxPerLine() const { return m_maxPerLine; }
    void SetMaxPerLine(int n) { m_maxPerLine = n < 0 ? 0 : n; }
    // Cells run right to left: rows from their right end, columns from the
    // rightmost (a strip on a screen's right edge fills its outer column first).
    bool GetRightToLeft() const { return m_rightToLeft; }
    void SetRightToLeft(bool on) { m_rightToLeft = on; }

protected:
    void Place(const std::vector<Object*>& children) override;

private:
    Arrangement m_arrangement = Arrangement::Horizontal;
    float m_cellWidth = 200;
    float m_cellHeight = 200;
    int m_maxPerLine = 0;
    bool m_rightToLeft = false;
};

// Children in columns and rows sized by their own widgets: each column as
// wide as its widest child, each row as tall as its tallest.
class Table final : public ChildLayout
{
public:
    enum class Direction
    {
        Down,
        Up,
    };

    int GetColumns() const { return m_columns; }
    // 0: one row.
    void SetColumns(int n) { m_columns = n < 0 ? 0 : n; }
    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction d) { m_direction = d; }
    // Where a child sits in its cell when smaller than it.
    Pivot GetCellAlignment() const { return m_cellAlignment; }
    void SetCellAlignment(Pivot p) { m_cellAlignment = p; }
    // Space on each side of every cell.
    Vector2 GetPadding() const { return m_padding; }
    void SetPadding(Vector2 p) { m_padding = p; }

protected:
    void Place(const std::vector<Object*>& children) override;

private:
    int m_columns = 0;
    Direction m_direction = Direction::Down;
    Pivot m_cellAlignment = Pivot::TopLeft;
    Vector2 m_padding;
};

} // namespace engine::ui
