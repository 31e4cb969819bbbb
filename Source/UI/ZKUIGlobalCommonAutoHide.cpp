#include "ZKUIGlobalCommonAutoHide.h"

#include "engine/ui/Label.h"

namespace
{
engine::Handle<ZKUIGlobalCommonAutoHide> s_common;
} // namespace

void ZKUIGlobalCommonAutoHide::SetCommon(ZKUIGlobalCommonAutoHide* notice)
{
    s_common = engine::Handle<ZKUIGlobalCommonAutoHide>(notice);
}

ZKUIGlobalCommonAutoHide* ZKUIGlobalCommonAutoHide::GetCommon()
{
    return s_common.Get();
}

void ZKUIGlobalCommonAutoHide::Show(const std::string& text, float x, float y)
{
    // Off and on again restarts what the notice plays when it appears.
    GetObject().SetActive(false);
    GetObject().SetActive(true);
    if (engine::ui::Label* label = m_ContextLabel.Get())
    {
        label->SetAlpha(0);
        label->SetText(text);
    }
    if (engine::Object* place = m_PositionTransform.Get())
        place->GetTransform().SetLocalPosition({x, y, 0});
    // The earlier notice's wait ends here (deactivating its host ended it already).
    if (m_hideRoutine)
        StopRoutine(m_hideRoutine);
    m_hideRoutine = StartRoutine(HideRoutine());
}

engine::Routine ZKUIGlobalCommonAutoHide::HideRoutine()
{
    co_await engine::Seconds(m_DelayHideTime);
    co_await engine::EndOfFrame{};
    m_hideRoutine = {};
    GetObject().SetActive(false);
}
