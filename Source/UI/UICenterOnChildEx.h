#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine
{
class Object;
class Transform;
namespace ui
{
class CenterOnChild;
class Grid;
class ScrollView;
class WrapContent;
} // namespace ui
} // namespace engine

// On a scroll view's content next to the toolkit's centre-on-child: reports,
// while the user still drags, the child under the middle of the view, so a
// screen's page dots or caption follow the drag rather than the snap after it.
class UICenterOnChildEx final : public engine::Component
{
public:
    engine::Object* GetLastCentered() const { return lastCentered.Get(); }
    bool IsDragging() const { return isDragging; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::ui::CenterOnChild> centerOnChild;
    engine::Handle<engine::ui::Grid> grid;
    engine::Handle<engine::ui::WrapContent> wrapContent;
    engine::Handle<engine::ui::ScrollView> scrollView;
    engine::Handle<engine::Object> lastCentered;
    bool isDragging = false;
};
