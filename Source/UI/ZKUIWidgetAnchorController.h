#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>

namespace engine::ui
{
class Widget;
}

enum class ZKAnchorTargetType : int32_t
{
    Root = 0,
    Panel = 1,
    Widget = 2,
};

// Anchors a widget to its root, panel or parent widget every frame, and moves
// an object clear of the screen's unsafe area.
class ZKUIWidgetAnchorController final : public engine::Component
{
public:
    void UpdateWidgetAnchor();
    // The UI rectangle (world space) of the anchor target; false without one.
    bool GetTargetRect(engine::Rect& out);
    engine::Object* GetAnchorTarget();

    // Editor fields.
    engine::Handle<engine::ui::Widget> m_Widget;
    ZKAnchorTargetType m_FindTargetType = ZKAnchorTargetType::Root;
    bool m_IsSetAnchorAll = true;
    bool m_AdjustIPhoneXPos = false;
    bool m_IsBottomAnchor = false;
    engine::Handle<engine::Object> m_AdjustTargetObject;

protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    void ApplySafeArea();
    engine::Object* FindTarget() const;

    engine::Vector3 m_basePosition{};
    engine::Handle<engine::Object> m_target;
};
