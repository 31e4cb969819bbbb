#pragma once

#include "engine/Component.h"

#include <string_view>

namespace engine
{
class Object;
}

namespace engine::ui
{

// A layer parent of the UI root (the field, the in-game screen, popups, the
// tutorial): every panel below a layer draws and takes events above every
// panel of a lower layer, whatever the panels' own sorting orders and depths.
class LayerParent final : public Component
{
public:
    int GetOrder() const { return m_order; }
    void SetOrder(int order)
    {
        if (order != m_order)
            NoteTreeChanged();
        m_order = order;
    }

private:
    int m_order = 0;
};

// The order of the nearest layer parent up the tree (the object included); 0 outside any.
int LayerOrder(const Object& object);

// The named layer parent directly below the root, made when missing; its order is set either way.
Object& EnsureLayer(Object& root, std::string_view name, int order);

} // namespace engine::ui
