#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{
struct ObjectTemplate;
namespace ui
{
class Panel;
class ScrollView;
class SpringPanel;
class Sprite;
} // namespace ui
} // namespace engine

// One pooled item of an infinite scroller: the entry it shows, which may lie
// outside the entries (it is then hidden).
class ScrollerItem : public engine::Component
{
public:
    float Position = 0;
    int32_t Index = 0;
};

// The scroll bar an infinite scroller draws itself, since the scroll view
// only measures the few pooled items.
class InfiniteScrollbar final : public engine::Component
{
public:
    engine::Handle<engine::ui::Sprite> Background;
    engine::Handle<engine::ui::Sprite> Foreground;
    // Left, bottom, right, top of the thumb, each 0..1.
    std::array<float, 4> drawRegion{0, 0, 1, 1};

    void Draw(bool vertical, float start, float end, float current, float viewport);
};

// A list of any number of entries in a scroll view from a fixed pool of items
// in rows of `groupSize`: when the view has scrolled a row past a threshold,
// the row that left it at one end moves to the other and shows new entries.
class InfiniteScroller final : public engine::Component
{
public:
    using ItemUpdateHandler = std::function<void(ScrollerItem&)>;

    // Editor fields.
    engine::Handle<engine::ui::ScrollView> ScrollView; // the one on this object when empty
    engine::Handle<engine::ui::SpringPanel> Springer;
    const engine::ObjectTemplate* Prefab = nullptr;
    std::function<ScrollerItem*()> Instantiator;
    engine::Handle<InfiniteScrollbar> Scrollbar;
    ItemUpdateHandler OnItemUpdate;
    engine::Vector2 ItemSize{100, 100};
    int32_t groupSize = 1;

    void Initialize(ItemUpdateHandler onItemUpdate);
    void SetTotalSize(int32_t count);
    void SetGroupSize(int32_t size);
    void RebuildItems();
    void ResetPosition();
    void UpdateItems();
    // Brings an entry's row to the middle of the view, or as near as the
    // list's ends allow; nothing without a spring or without entries.
    void FocusOnChild(int32_t index, bool instant);

    bool IsUsable() const { return m_ready; }
    int32_t GetTotalCount() const { return totalCount; }
    int32_t GetShiftedRows() const { return shiftedRows; }
    float GetStartPosition() const { return startPosition; }
    const std::vector<engine::Handle<ScrollerItem>>& GetItems() const { return itemPool; }

protected:
    void Start() override { Setup(); }
    void Update() override { Step(); }

private:
    bool Setup();
    bool Vertical() const;
    float Coordinate() const;
    float Viewport() const;
    float Extent() const { return Vertical() ? ItemSize.y : ItemSize.x; }
    int32_t PoolSize() const { return static_cast<int32_t>(itemPool.size()); }
    void Refresh(ScrollerItem& item) const;
    void Step();
    void BackToFront(float step);
    void FrontToBack(float step);
    void DrawScrollbar();

    engine::ui::Panel* clipPanel = nullptr;
    int32_t totalCount = 0;
    std::vector<engine::Handle<ScrollerItem>> itemPool;
    int32_t shiftedRows = 0;
    float itemExtent = 0;
    float startPosition = 0;
    float lastPosition = 0;
    std::array<float, 2> recycleThresholds{};
    float crossAlign = 0;
    bool reverseAxis = false;
    bool m_setUp = false;
    bool m_ready = false;
};
