#pragma once

#include "ZKPopupBuild.h"
#include "ZKPopupObject.h"

#include "engine/Handle.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine
{
class Object;
class TemplateLibrary;
} // namespace engine

class ZKPopupArgs_AuthLogin final : public ZKPopupArgs
{
public:
    ZKPopupArgs_AuthLogin() : ZKPopupArgs(ZKPopupType::AuthLogin) {}
};

// Invites the player to sign in to the backend, with the look of the
// platform's account. A failed sign-in keeps it open so the player can try
// again.
class ZKPopup_AuthLogin final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_AuthLogin";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // onClosed runs once it closed, signed in or not.
    static bool Open(std::function<void()> onClosed = nullptr);
    struct Texts
    {
        static constexpr uint32_t Title = 901240;
        static constexpr uint32_t BodyGoogle = 901241;
        static constexpr uint32_t BodyApple = 901242;
        static constexpr uint32_t Enter = 901243;
        static constexpr uint32_t Later = 901244;
    };
    // The toasts of a sign-in's answer, the settings' too.
    static void ShowSignInFailure(const std::string& message);
    static void ShowSignInSuccess();

    // The look the sign-in popups share: a title, the body in a Google and an
    // Apple group (one shown, by the sign-in kind), and the enter and later
    // buttons. Each text is a row id and its fallback.
    struct Look
    {
        std::pair<uint32_t, const char*> title, google, apple, enter, later;
    };
    struct Groups
    {
        engine::Object* google = nullptr;
        engine::Object* apple = nullptr;
    };
    static Groups BuildLook(engine::Object& root, const Look& look, std::function<void()> onEnter,
                            std::function<void()> onLater);
    // The fallback words of a sign-in popup's texts.
    struct Words
    {
        const char* title;
        const char* google;
        const char* apple;
        const char* enter;
        const char* later;
    };
    // Registers the sign-in popup `Popup` at its TemplatePath under the root
    // `name`: the shared look in its Texts rows (`words` their fallbacks),
    // the buttons on its OnClickEnter and OnClickClose, and its two groups.
    template <class Popup> static void RegisterLook(engine::TemplateLibrary& library, const char* name, Words words);
    static void ShowGroupOfSignInKind(const engine::Handle<engine::Object>& google,
                                      const engine::Handle<engine::Object>& apple);

    void OnClickEnter();
    void OnClickClose() { Close(); }

    engine::Handle<engine::Object> m_GoogleGroup;
    engine::Handle<engine::Object> m_AppleGroup;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override { m_args.reset(); }
    bool OnInitialize() override { return true; }

private:
    static void RegisterLookTemplate(engine::TemplateLibrary& library, const char* path, const char* name,
                                     std::function<void(engine::Object& root)> build);
    void UpdateUIState();
    void OnSignInResult(bool ok, const std::string& text);

    std::shared_ptr<ZKPopupArgs_AuthLogin> m_args;
};

template <class Popup>
void ZKPopup_AuthLogin::RegisterLook(engine::TemplateLibrary& library, const char* name, Words words)
{
    RegisterLookTemplate(library, Popup::TemplatePath, name,
                         [words](engine::Object& root)
                         {
                             auto* popup = root.template AddComponent<Popup>();
                             const Groups groups =
                                 BuildLook(root,
                                           {{Popup::Texts::Title, words.title},
                                            {Popup::Texts::BodyGoogle, words.google},
                                            {Popup::Texts::BodyApple, words.apple},
                                            {Popup::Texts::Enter, words.enter},
                                            {Popup::Texts::Later, words.later}},
                                           ZKPopupBuild::On(popup, &Popup::OnClickEnter),
                                           ZKPopupBuild::On(popup, &Popup::OnClickClose));
                             popup->m_GoogleGroup = groups.google;
                             popup->m_AppleGroup = groups.apple;
                         });
}
