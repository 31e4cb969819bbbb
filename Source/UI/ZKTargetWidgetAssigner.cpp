#include "ZKTargetWidgetAssigner.h"

#include "engine/Transform.h"
#include "engine/ui/Widget.h"

// Copies position and height from target to source, leaving the source's width alone; it does
// nothing while either handle is empty.
void ZKTargetWidgetAssigner::Update()
{
    engine::ui::Widget* target = m_TargetWidget.Get();
    engine::ui::Widget* source = m_SrcWidget.Get();
    if (!target || !source)
        return;
    source->GetTransform().SetPosition(target->GetTransform().GetPosition());
    source->SetHeight(target->GetHeight());
}
