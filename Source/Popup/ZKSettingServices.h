#pragma once

#include "ZKLanguage.h"
#include "ZKOptionSystem.h"

#include <cstdint>
#include <functional>
#include <string>

// What the settings, the language list, the sign-in prompt and the terms
// reach beyond the popups: the options, the account, the device's clipboard,
// mail and store, the language switch. The game fills it at boot; tests fill
// it by hand. A missing hook does nothing and reads as "off", "signed out".
struct ZKSettingServices
{
    std::function<ZKPushOptionData()> PushOption;
    std::function<void(const ZKPushOptionData&)> SetPushOption;

    std::function<bool()> IsSignedIn;
    std::function<std::string()> AuthID;
    // The provider kind: 0 editor, 1 Google, 2 Apple.
    std::function<int32_t()> AuthType;
    static constexpr int32_t AppleAuth = 2;
    // The callback may never run (a sign-in already under way answers it).
    std::function<void(std::function<void(bool ok, const std::string& text)>)> SignIn;
    // The confirmed sign-out; input stays locked while it settles.
    std::function<void()> SignOut;
    // The confirmed sign-out on every device (the account's device key is
    // replaced); done tells whether the backend took it.
    std::function<void(std::function<void(bool ok)> done)> SignOutEverywhere;

    // False when the text did not reach the clipboard.
    std::function<bool(const std::string&)> SetClipboard;
    // The ads-consent service: whether its privacy options must be offered,
    // and its form (done runs once the player dismissed it).
    std::function<bool()> IsPrivacyOptionsRequired;
    std::function<void(std::function<void()> done)> ShowPrivacyOptions;
    std::function<bool()> IsAppleStore;
    std::function<void()> RestorePurchases;
    std::function<void(const std::string& url)> OpenURL;
    std::function<void()> Quit;
    // The local date and time as the toasts show it.
    std::function<std::string()> LocalDateText;

    // The language switch, in the order the list runs them: store the
    // choice, reload the words, restart at the intro, then the font.
    std::function<void(ZKLanguage)> StoreLanguage;
    std::function<void(ZKLanguage)> ReloadTexts;
    std::function<void()> RestartToIntro;
    std::function<void()> ApplyLanguageFont;

    // Where the player writes to for help.
    std::string SupportMail = "support@zk-game.example";

    static ZKSettingServices& Get();
    static void Reset();

    bool SignedIn() const { return IsSignedIn && IsSignedIn(); }
};
