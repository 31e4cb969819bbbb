#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <vector>

namespace engine
{
class Object;
}

namespace engine::ui
{

class ScrollView;

// A list of any length from a few recycled children: on the content of a
// scroll view, children one item apart along its axis; one that leaves the
// view at one end moves to the other and is filled again for its new index.
// Indices grow down a vertical list and right along a horizontal one.
class WrapContent final : public Component
{
public:
    // Spacing of the children along the axis.
    float GetItemSize() const { return m_itemSize; }
    void SetItemSize(float s) { m_itemSize = s > 0 ? s : 1; }
    // Children wholly outside the view are deactivated.
    bool GetCullContent() const { return m_cullContent; }
    void SetCullContent(bool on) { m_cullContent = on; }
    // The indices that exist; equal bounds: no end, the view is not held back.
    int GetMinIndex() const { return m_minIndex; }
    int GetMaxIndex() const { return m_maxIndex; }
    void SetRange(int minIndex, int maxIndex);

    // Called as a child takes an index: (child, its place among the children, index).
    void SetOnInitializeItem(std::function<void(Object&, int, int)> fn) { m_onInit = std::move(fn); }

    // Orders the children by name, places them from index 0 and fills them.
    void SortAlphabetically();
    // Moves the children that left the view; true when every one stayed in range.
    bool WrapNow();

    // A child's index by its place.
    int IndexOf(const Object& child) const;

protected:
    void Start() override;
    void LateUpdate() override { WrapNow(); }

private:
    ScrollView* View() const;
    bool Horizontal() const;
    void ApplyRange();

    float m_itemSize = 100;
    bool m_cullContent = true;
    int m_minIndex = 0;
    int m_maxIndex = 0;
    std::function<void(Object&, int, int)> m_onInit;
    std::vector<Handle<Object>> m_children;
};

} // namespace engine::ui
