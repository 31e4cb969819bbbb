#include "ZKUIGlobalCommonAutoHide.h"

#include "engine/ui/Label.h"

void ZKUIGlobalCommonAutoHide::Show(const std::string& text, float x, float y)
{
    // Off and on again restarts what the notice plays when it appears (and
    // ends the earlier notice's hide wait, which lives on this object).
    GetObject().SetActive(false);
    m_hidePending = false;
    GetObject().SetActive(true);
    if (engine::ui::Label* label = m_ContextLabel.Get())
    {
        label->SetAlpha(0);
        label->SetText(text);
    }
    if (engine::Object* place = m_PositionTransform.Get())
        place->GetTransform().SetLocalPosition({x, y, 0});
    if (m_hidePending)
        StopRoutine(m_hideRoutine);
    m_hidePending = true;
    m_hideRoutine = StartRoutine(HideRoutine());
}

engine::Routine ZKUIGlobalCommonAutoHide::HideRoutine()
{
    co_await engine::Seconds(m_DelayHideTime);
    co_await engine::EndOfFrame{};
    m_hidePending = false;
    GetObject().SetActive(false);
}
