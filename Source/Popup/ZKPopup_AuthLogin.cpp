/*
 * Asks the player to sign in with Google or Apple and reports the outcome in a toast. The layout,
 * the choice of text group and the toasts are separate helpers that take what they need as
 * parameters. OnShow picks the group for the current sign-in kind, OnClickEnter starts the
 * sign-in, and its result comes back through OnSignInResult, which closes the popup only on
 * success.
 */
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
} // namespace

void ZKPopup_AuthLogin::RegisterTemplate(engine::TemplateLibrary& library)
{
    // The fallback words come in a fixed order: title, Google text, Apple text, enter button,
    // later button.
    RegisterLook<P>(library, "UIPopup_AuthLogin",
                    {"Sign in", "Sign in with your Google account to keep your progress safe.",
                     "Sign in with your Apple account to keep your progress safe.", "Sign in", "Later"});
}

// Registers an inactive template under the given path and name, with build making its content. A
// path already in the library is left alone and build is dropped.
void ZKPopup_AuthLogin::RegisterLookTemplate(engine::TemplateLibrary& library, const char* path, const char* name,
                                             std::function<void(Object& root)> build)
{
    if (library.Find(path))
        return;
    engine::TemplateNode node;
    node.name = name;
    node.active = false;
    library.Register(path, std::move(node), std::move(build));
}

bool ZKPopup_AuthLogin::Open(std::function<void()> onClosed)
{
    auto args = std::make_shared<ZKPopupArgs_AuthLogin>();
    // Confirming and closing both run onClosed, so the caller continues either way.
    PB::SetActions(*args, onClosed, onClosed);
    return ZKPopupOpener::OpenPopup(args);
}

void ZKPopup_AuthLogin::ShowSignInFailure(const std::string& message)
{
    ZKPopupOpener::ShowToast(
        ZKPopupText::Get(ZKPopup_Setting::Texts::SignInFailed, "The sign-in did not work.") + "\n" + message, 0, 0,
        true);
}

void ZKPopup_AuthLogin::ShowSignInSuccess()
{
    ZKPopupOpener::ShowToastText4();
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

// Builds the panel from the look's pairs of text id and fallback and returns the two groups, so
// that the caller can switch between them later. Both body texts occupy the same place, so just
// one group may be visible at a time; Google's starts shown and Apple's hidden.
ZKPopup_AuthLogin::Groups ZKPopup_AuthLogin::BuildLook(Object& root, const Look& look, std::function<void()> onEnter,
                                                        std::function<void()> onLater)
{
    Object& panel = PB::Panel(root, {600, 560});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 44, {540, 60}, {0, 210, 0}), look.title.first,
                                look.title.second);
    Groups groups;
    groups.google = B::Child(panel, "Group_Google");
    ZKUITextTranslation::Attach(PB::Caption(*groups.google, "Label_Body", 30, {520, 200}, {0, 50, 0}),
                                look.google.first, look.google.second);
    groups.apple = B::Child(panel, "Group_Apple", {}, false);
    ZKUITextTranslation::Attach(PB::Caption(*groups.apple, "Label_Body", 30, {520, 200}, {0, 50, 0}),
                                look.apple.first, look.apple.second);
    // Elements of an initializer list are const, so each pass works on a copy of the tuple, and
    // moving handler empties that copy alone. Both tuples must have the same type, which is why
    // the x values are both floats.
    for (auto [name, sprite, x, text, handler] :
         {std::tuple{"Button_Enter", "UI_Button_Green", -130.0f, look.enter, std::move(onEnter)},
          std::tuple{"Button_Close", "UI_Button_Grey", 130.0f, look.later, std::move(onLater)}})
    {
        Object* button = PB::TextButton(panel, name, sprite, {x, -170, 0}, text.second, std::move(handler));
        // Needs the button to have a child named "Label" with a Label component, as the result is
        // used directly.
        ZKUITextTranslation::Attach(button->FindChild("Label")->GetComponent<engine::ui::Label>(), text.first,
                                    text.second);
    }
    return groups;
}

void ZKPopup_AuthLogin::ShowGroupOfSignInKind(const engine::Handle<engine::Object>& google,
                                              const engine::Handle<engine::Object>& apple)
{
    const ZKSettingServices& s = ZKSettingServices::Get();
    // Google is the default: an unset AuthType, or any kind other than AppleAuth, shows its group.
    const bool isApple = s.AuthType && s.AuthType() == ZKSettingServices::AppleAuth;
    PB::SetShown(google, !isApple);
    PB::SetShown(apple, isApple);
}

void ZKPopup_AuthLogin::UpdateUIState()
{
    ShowGroupOfSignInKind(m_GoogleGroup, m_AppleGroup);
}

void ZKPopup_AuthLogin::OnClickEnter()
{
    const ZKSettingServices& s = ZKSettingServices::Get();
    // Already signed in, or with no SignIn service set, the click does nothing and the popup stays
    // open.
    if (s.SignedIn() || !s.SignIn)
        return;
    // The result may arrive after the popup is gone, so the callback looks it up through a handle;
    // in that case no toast appears either.
    s.SignIn(
        [popup = engine::Handle<P>(this)](bool ok, const std::string& text)
        {
            if (P* p = popup.Get())
                p->OnSignInResult(ok, text);
        });
}

void ZKPopup_AuthLogin::OnSignInResult(bool ok, const std::string& text)
{
    // A failure leaves the popup open, so the player can try again or choose Later.
    if (!ok)
    {
        ShowSignInFailure(text);
        return;
    }
    ShowSignInSuccess();
    // The popup may have been closed while the sign-in was running; the success toast still shows,
    // but Close is not called again.
    if (IsShow())
        Close();
}
