#include "ZKPopup_AuthLogin.h"

#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKPopup_Setting.h"
#include "ZKSettingServices.h"
#include "ZKUITextTranslation.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"

#include <tuple>

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using engine::Object;
using P = ZKPopup_AuthLogin;

void Build(Object& root)
{
    auto* popup = root.AddComponent<P>();
    Object& panel = PB::Panel(root, {600, 560});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 44, {540, 60}, {0, 210, 0}), P::Texts::Title,
                                "Sign in");
    Object* google = B::Child(panel, "Group_Google");
    ZKUITextTranslation::Attach(PB::Caption(*google, "Label_Body", 30, {520, 160}, {0, 60, 0}),
                                P::Texts::BodyGoogle, "Sign in with your Google account to keep your progress safe.");
    Object* apple = B::Child(panel, "Group_Apple", {}, false);
    ZKUITextTranslation::Attach(PB::Caption(*apple, "Label_Body", 30, {520, 160}, {0, 60, 0}), P::Texts::BodyApple,
                                "Sign in with your Apple account to keep your progress safe.");
    popup->m_GoogleGroup = google;
    popup->m_AppleGroup = apple;
    for (auto [name, sprite, x, id, words, handler] :
         {std::tuple{"Button_Enter", "UI_Button_Green", -130.0f, P::Texts::Enter, "Sign in", &P::OnClickEnter},
          std::tuple{"Button_Close", "UI_Button_Grey", 130.0f, P::Texts::Later, "Later", &P::OnClickClose}})
    {
        Object* button = PB::TextButton(panel, name, sprite, {x, -170, 0}, words, PB::On(popup, handler));
        ZKUITextTranslation::Attach(button->FindChild("Label")->GetComponent<engine::ui::Label>(), id, words);
    }
}
} // namespace

void ZKPopup_AuthLogin::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_AuthLogin";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_AuthLogin::Open()
{
    return ZKPopupOpener::OpenPopup(std::make_shared<ZKPopupArgs_AuthLogin>());
}

void ZKPopup_AuthLogin::ShowSignInFailure(const std::string& message)
{
    ZKPopupOpener::ShowToast(
        ZKPopupText::Get(ZKPopup_Setting::Texts::SignInFailed, "The sign-in did not work.") + "\n" + message, 0, 0,
        true);
}

void ZKPopup_AuthLogin::ShowSignInSuccess()
{
    ZKPopupOpener::ShowToast(ZKPopupText::Get(ZKPopup_Setting::Texts::SignInDone, "Signed in."), 0, 0, true);
}

bool ZKPopup_AuthLogin::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_AuthLogin*>(&args) != nullptr;
}

bool ZKPopup_AuthLogin::OnShow(ZKPopupArgs&)
{
    m_args = std::dynamic_pointer_cast<ZKPopupArgs_AuthLogin>(GetData());
    UpdateUIState();
    return true;
}

void ZKPopup_AuthLogin::UpdateUIState()
{
    const ZKSettingServices& s = ZKSettingServices::Get();
    const bool apple = s.AuthType && s.AuthType() == ZKSettingServices::AppleAuth;
    PB::SetShown(m_GoogleGroup, !apple);
    PB::SetShown(m_AppleGroup, apple);
}

void ZKPopup_AuthLogin::OnClickEnter()
{
    const ZKSettingServices& s = ZKSettingServices::Get();
    if (s.SignedIn() || !s.SignIn)
        return;
    s.SignIn(
        [popup = engine::Handle<P>(this)](bool ok, const std::string& text)
        {
            if (P* p = popup.Get())
                p->OnSignInResult(ok, text);
        });
}

void ZKPopup_AuthLogin::OnSignInResult(bool ok, const std::string& text)
{
    if (!ok)
    {
        ShowSignInFailure(text);
        return;
    }
    ShowSignInSuccess();
    if (IsShow())
        Close();
}
