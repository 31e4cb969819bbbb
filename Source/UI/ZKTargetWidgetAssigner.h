#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui
{
class Widget;
}

// Every frame the source widget takes the target's world position and height.
class ZKTargetWidgetAssigner final : public engine::Component
{
public:
    engine::Handle<engine::ui::Widget> m_TargetWidget;
    engine::Handle<engine::ui::Widget> m_SrcWidget;

protected:
    void Update() override;
};
