#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Object;
struct ObjectTemplate;
namespace ui
{
class Panel;
class ScrollView;
} // namespace ui
} // namespace engine

// One item of a recycling list; the grid writes its place before a cell shows it.
class UIReuseCellData
{
public:
    virtual ~UIReuseCellData() = default;
    int32_t DataIndex = 0;
};

// A cell of a recycling list: fills its widgets from the item it is handed.
class UIReuseScrollViewCell : public engine::Component
{
public:
    virtual void UpdateData(UIReuseCellData& data) = 0;
};

// A list of any length in a clipped scroll view from only as many cells as
// fit the view plus one row: cells are made once, from one template, and
// moved and refilled as the list scrolls. A cell's place is its top-left
// corner: rows run down from the grid's place (columns right, for a
// horizontal list).
class UIReuseGrid : public engine::Component
{
public:
    using CellCreator = std::function<engine::Object*()>;

    // Editor fields.
    engine::Handle<engine::ui::ScrollView> m_ReuseScrollView;
    const engine::ObjectTemplate* m_ScrollViewPrefab = nullptr;
    std::string m_ScrollViewPrefabPath;
    int32_t m_cellWidth = 0;
    int32_t m_cellHeight = 0;
    bool m_InitCreateData = false;
    float m_ItemScale = 1;
    int32_t m_Column = 1;

    // Once: finds the scroll view, sizes the pool and makes its cells (none
    // filled yet). False, with the reason logged, when the grid cannot: no
    // scroll view, a cell pitch of 0 or below along its axis, or no cell.
    bool InitData(CellCreator creator = nullptr);
    bool IsInit() const { return m_IsInit; }

    // The items are the caller's; the grid keeps them in display order.
    void AddItem(UIReuseCellData* item, bool refresh);
    void RemoveItem(UIReuseCellData* item, bool refresh);
    void ClearItem(bool refresh, bool cellsActive);
    // Sizes the content for every item and refills every visible cell; grows
    // the pool first when the view now shows more rows than it holds.
    void UpdateAllCellData();

    UIReuseCellData* GetCellData(int32_t index) const;
    engine::Object* GetCell(int32_t index) const;
    int32_t GetCellCount() const { return static_cast<int32_t>(m_CellPool.size()); }
    int32_t MaxCellData() const { return static_cast<int32_t>(m_CellDataList.size()); }
    int32_t GetVisibleRows() const { return m_VisibleRows; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::ui::ScrollView* View() const;
    bool Vertical() const;
    int32_t Columns() const { return m_Column < 2 ? 1 : m_Column; }
    int32_t Pitch() const { return Vertical() ? m_cellHeight : m_cellWidth; }
    int32_t RowsFor(const engine::ui::Panel* panel) const;
    bool AddCells(size_t count);
    void ResizeContent(int64_t rows);
    void Refresh(bool force);
    void LineRefresh(bool force, bool vertical);
    void GridRefresh(bool force);
    void Fill(int64_t index, UIReuseScrollViewCell& cell);

    int32_t m_VisibleRows = 0;
    std::vector<engine::Handle<UIReuseScrollViewCell>> m_CellPool;
    engine::Handle<engine::ui::ScrollView> m_ScrollView;
    float m_LastScrollPos = -1;
    std::vector<UIReuseCellData*> m_CellDataList;
    bool m_IsInit = false;
    CellCreator m_CellCreator;
};
