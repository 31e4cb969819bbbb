#pragma once

#include "ZKUITemplate.h"

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Grid;
class Panel;
class ScrollView;
} // namespace ui
} // namespace engine

// A list of rows in a clipped, vertically scrolled window: one column of
// equal cells, laid out in the order of the rows' object names, inactive
// rows taking no cell.
struct ZKPopupScrollList
{
    engine::Handle<engine::ui::Panel> Clip;
    engine::Handle<engine::ui::ScrollView> View;
    engine::Handle<engine::ui::Grid> Grid;

    // The window of `size` centred at `position` under `parent`, its first
    // cell at the window's top.
    static ZKPopupScrollList Make(engine::Object& parent, engine::Vector2 size, engine::Vector3 position,
                                  engine::Vector2 cell);
    // The bare window: a clip of `size` centred at `position` whose content
    // scrolls up and down, its top at the clip's top while it fits.
    static engine::ui::ScrollView* MakeWindow(engine::Object& parent, engine::Vector2 size,
                                              engine::Vector3 position);
    // Lays the rows out again and, with reset, scrolls back to the first.
    void Reposition(bool reset) const;
    // Scrolls the row to the window's middle at once, kept within the list.
    void CenterOn(engine::Object& row) const;
    // A popup's clipped window draws above every popup of the layer, so while
    // another popup stands above this one the rows are hidden.
    void ShowRows(bool shown) const;
};

// The code-built templates of the lists and their popups (which start
// inactive): registered once under their path, instantiated under a parent.
namespace ZKPopupRows
{
void Register(engine::TemplateLibrary& library, const char* path, std::string name, void (*build)(engine::Object&),
              bool active = true);
template <class Row> Row* Create(const char* path, engine::Object& parent)
{
    engine::Object* object = ZKUITemplate::Instantiate(path, &parent);
    return object ? object->GetComponent<Row>() : nullptr;
}
} // namespace ZKPopupRows
