#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Result.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
} // namespace engine

namespace engine::ui
{

class Grid;
class ScrollBar;
class ScrollView;
class Slider;
class Widget;

// The component on a screen's or popup's root that a template binds: it names
// each of its `m_` fields and the object the field points at, so a test can
// see that building the template bound every one.
class TemplateFields
{
public:
    virtual ~TemplateFields() = default;
    // Each field by name with what it points at (null: unbound).
    virtual void VisitFields(const std::function<void(std::string_view, const Object*)>& visit) const = 0;
};

// Screen and popup templates: builders by resource path that make the node
// tree and bind the root's `m_` fields. Areas add theirs; the world's
// template library gets them all at boot.
class UITemplateRegistry final
{
public:
    struct Entry
    {
        std::string path;
        std::function<void(Object& root)> build;
    };

    // A path is taken once; an empty path or builder is refused.
    Status Add(std::string path, std::function<void(Object& root)> build);
    const std::vector<Entry>& Entries() const { return m_entries; }
    void InstallInto(TemplateLibrary& library) const;

private:
    std::vector<Entry> m_entries;
};

// The toolkit's own shared pieces.
inline constexpr std::string_view ScrollListTemplatePath = "Prefab/UI/Common/ScrollList";
inline constexpr std::string_view SliderTemplatePath = "Prefab/UI/Common/Slider";
Status AddToolkitTemplates(UITemplateRegistry& registry);

// A clipped vertical list: rows in a grid by name, a scroll bar beside it and
// a drag area behind it.
class ScrollListTemplate final : public Component, public TemplateFields
{
public:
    Handle<ScrollView> m_ScrollView;
    Handle<Grid> m_Grid;
    Handle<ScrollBar> m_ScrollBar;
    Handle<Widget> m_DragArea;

    void VisitFields(const std::function<void(std::string_view, const Object*)>& visit) const override;
};

// A horizontal slider with its fill and thumb.
class SliderTemplate final : public Component, public TemplateFields
{
public:
    Handle<Slider> m_Slider;
    Handle<Widget> m_Foreground;
    Handle<Widget> m_Thumb;

    void VisitFields(const std::function<void(std::string_view, const Object*)>& visit) const override;
};

} // namespace engine::ui
