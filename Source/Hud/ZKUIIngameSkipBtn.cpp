/*
 * Builds a skip button whose tap runs a stored action. A tap counts only once SetEventHandler has
 * given an action and SetActive(true) has armed the button; the order of those two does not
 * matter.
 */
#include "ZKUIIngameSkipBtn.h"

#include "ZKHudBuild.h"

#include "ZKUITextTranslation.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

ZKUIIngameSkipBtn* ZKUIIngameSkipBtn::Create(engine::Object& parent)
{
    using B = ZKHudBuild;
    engine::Object* root = B::Child(parent, "FinishTimeSkipBtn", {0, -560, 0}, false);
    auto* button = root->AddComponent<ZKUIIngameSkipBtn>();
    engine::ui::Sprite* bg = B::AddSprite(*root, "BG", B::CommonAtlas, "UI_Button_Blue", {220, 72}, {}, 50);
    engine::ui::Label* label = B::AddLabel(*root, "Label", 32, {200, 50}, {}, 51);
    ZKUITextTranslation::Attach(label, 900505, "SKIP");
    label->SetColor(engine::Color::White());
    button->m_labelAlpha = B::AddTween<engine::ui::TweenAlpha>(label->GetObject());
    // The tap callback holds a handle, not the raw pointer, so a tap that comes after the button
    // is gone does nothing.
    const engine::Handle<ZKUIIngameSkipBtn> handle(button);
    B::AddButton(*bg,
                 [handle]
                 {
                     if (ZKUIIngameSkipBtn* b = handle.Get())
                         b->OnClickEnter();
                 });
    return button;
}

void ZKUIIngameSkipBtn::SetActive(bool on)
{
    GetObject().SetActive(on);
    if (on)
        m_tappable = true;
}

void ZKUIIngameSkipBtn::PlayDirect(bool show)
{
    // The label fades in; hiding changes nothing.
    if (engine::ui::TweenAlpha* fade = m_labelAlpha.Get(); show && fade)
        ZKHudBuild::Glide(*fade, 0.0f, 1.0f, LabelFadeSeconds);
}

void ZKUIIngameSkipBtn::OnClickEnter()
{
    if (!m_clickAction || !m_tappable)
        return;
    // The action is moved out and both guards are cleared before it runs, so it can give the
    // button a new action or show it again without that being wiped afterwards.
    std::function<void()> action = std::move(m_clickAction);
    m_clickAction = nullptr;
    m_tappable = false;
    action();
}
