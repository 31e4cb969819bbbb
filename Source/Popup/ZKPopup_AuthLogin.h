#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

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
    static bool Open();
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
    void UpdateUIState();
    void OnSignInResult(bool ok, const std::string& text);

    std::shared_ptr<ZKPopupArgs_AuthLogin> m_args;
};
