/*
 * Joins the settings popup, the login's terms step and the sign-out to the booted game. Register
 * clears the shared Wiring, fills the ZKSettingServices callbacks and adds Update to the boot's
 * frame services. A confirmed sign-out goes through SignOutWithDelay, which locks input and stores
 * a deadline in Wiring; Update signs out once that time has come, and also shows or hides the
 * Settings button. Sign-in and sign-out both record the player's choice in the preferences through
 * KeepPlayerSignIn.
 */
#include "ZKGameSettings.h"

#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"
#include "ZKBootLoadProcess.h"
#include "ZKGameRequestBoot.h"
#include "ZKHudBuild.h"
#include "ZKInputLocker.h"
#include "ZKLanguageFontTable.h"
#include "ZKLoginScene.h"
#include "ZKOptionSystem.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_Setting.h"
#include "ZKPopup_Terms.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSceneType.h"
#include "ZKSettingServices.h"
#include "ZKSingleton.h"
#include "ZKTagDataManager.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIFieldMain.h"
#include "ZKUIRoot.h"
#include "ZKUITextTranslation.h"
#include "ZKUserAuthServerSync.h"

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <ctime>
#include <optional>

namespace
{
using B = ZKHudBuild;

constexpr uint32_t SettingsButtonText = 901270;

// State that outlives a single frame. An empty signOutAt means that no sign-out is waiting.
struct Wiring
{
    // When Get() gives null, ShowButton builds the button anew the next time it has to be shown.
    engine::Handle<engine::Object> button;
    // When the waiting sign-out goes ahead, on the unscaled clock.
    std::optional<double> signOutAt;
};

Wiring& W()
{
    static Wiring w;
    return w;
}

engine::Preferences* Prefs()
{
    engine::World* world = engine::World::Current();
    return world ? &world->GetPreferences() : nullptr;
}

// Unscaled, so a changed game speed does not stretch or shorten the sign-out wait. Without a world
// the time reads 0, which keeps a sign-out with a later deadline waiting.
double Now()
{
    engine::World* world = engine::World::Current();
    return world ? static_cast<double>(world->GetClock().GetUnscaledTime()) : 0.0;
}

void KeepPlayerSignIn(bool on)
{
    engine::Preferences* prefs = Prefs();
    // Skips the write when the stored choice already matches: with 1 stored and on true, (1 == 1)
    // == true returns here and nothing is saved again.
    if (!prefs || (prefs->GetInt(ZKGameRequestBoot::PlayerSignInKey) == 1) == on)
        return;
    prefs->SetInt(ZKGameRequestBoot::PlayerSignInKey, on ? 1 : 0);
    // A failed save is logged and goes no further; callers get no result and carry on with the
    // sign-in or sign-out.
    if (const engine::Status saved = prefs->Save(); !saved.ok())
        engine::Log::Warning("Settings: the sign-in choice was not kept: " + saved.error().ToString());
}

// On the right of the home, under the right column of its buttons.
void ShowButton(bool show)
{
    Wiring& w = W();
    // Built on the first request to show it; a hide request before that creates nothing.
    if (!w.button.Get() && show)
    {
        ZKUIRoot* ui = ZKUIRoot::Instance();
        // With no UI parent yet the build is simply left out. Update asks again on the next frame,
        // so it is retried until the parent exists.
        if (!ui || !ui->FieldUIParent())
            return;
        engine::ui::Sprite* button =
            B::AddTextButton(*ui->FieldUIParent(), "Button_Settings", "UI_Button_Blue", {170, 70},
                             {0, 510, 0}, "Settings", 28, &ZKGameSettings::PressSettingsButton);
        if (engine::Object* label = button->GetObject().FindChild("Label"))
            ZKUITextTranslation::Attach(label->GetComponent<engine::ui::Label>(), SettingsButtonText, "Settings");
        w.button = &button->GetObject();
    }
    // This runs once a frame, so SetActive is called just when the state really changes.
    if (engine::Object* button = w.button.Get(); button && button->IsActiveSelf() != show)
        button->SetActive(show);
}

std::string LocalDateText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The text takes 16 characters for a four-digit year, 17 bytes with the terminator, so it fits
    // the 32 of the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

void ReloadTexts(ZKLanguage language)
{
    ZKTagDataManager* tags = ZKBootLoadProcess::GetTagDataManager();
    if (!tags)
        return;
    // The Release load type reads the binary string tables, any other one the text tables. A
    // failed read is logged and the caller goes on, for the callback has no result.
    const bool binary = ZKAppEnvironment::GetTagLoadType() == ZKTagLoadType::Release;
    const engine::Status status = binary ? tags->ReloadBinaryStringTables(language, false, 0)
                                         : tags->ReloadTextStringTables(language, false, 0);
    if (!status.ok())
        engine::Log::Warning("Settings: the words of the new language were not read: " + status.error().ToString());
}

void FillServices()
{
    ZKSettingServices& s = ZKSettingServices::Get();
    // Starts from empty callbacks, so nothing set by an earlier call stays behind.
    s = {};
    s.PushOption = []
    {
        const ZKOptionSystem* options = ZKGameRequestBoot::Options();
        // Until the options are loaded the popup reads a default ZKPushOptionData, not a
        // half-filled one.
        return options && options->IsLoaded() ? options->GetPushOption() : ZKPushOptionData{};
    };
    s.SetPushOption = [](const ZKPushOptionData& option)
    {
        if (ZKOptionSystem* options = ZKGameRequestBoot::Options())
            options->SetPushOption(option);
    };
    s.IsSignedIn = [] { return ZKGameRequestBoot::IsSignedIn(); };
    s.AuthID = []
    {
        const ZKUserAuthServerSync* sync = ZKGameRequestBoot::Sync();
        return sync ? sync->GetAuthID() : std::string();
    };
    s.AuthType = []
    {
        const ZKUserAuthServerSync* sync = ZKGameRequestBoot::Sync();
        return static_cast<int32_t>(sync ? sync->GetAuthType() : ZKAuthProviderKind::Editor);
    };
    s.SignIn = [](std::function<void(bool, const std::string&)> done)
    {
        ZKUserAuthServerSync* sync = ZKGameRequestBoot::Sync();
        // Without a sync object the caller still gets its answer, so a popup waiting for the
        // result is not left hanging.
        if (!sync)
        {
            if (done)
                done(false, "offline");
            return;
        }
        sync->SignIn(
            [done = std::move(done)](bool ok, const std::string& text)
            {
                // The choice is stored before done runs, so done already finds it in the
                // preferences. A failed sign-in leaves the earlier choice as it was.
                if (ok)
                    KeepPlayerSignIn(true);
                if (done)
                    done(ok, text);
            });
    };
    s.SignOut = &ZKGameSettings::SignOutWithDelay;
    s.SignOutEverywhere = [](std::function<void(bool)> done)
    {
        ZKUserAuthServerSync* sync = ZKGameRequestBoot::Sync();
        // Not signed in: answers false and leaves the stored choice untouched.
        if (!sync || !sync->IsSignedIn())
        {
            if (done)
                done(false);
            return;
        }
        // This device is signed out whatever the backend answers.
        KeepPlayerSignIn(false);
        sync->SignOutEverywhere(std::move(done));
    };
    s.SetClipboard = [](const std::string& text)
    {
        engine::Platform* platform = ZKAppContext::Get().Platform;
        return platform && platform->SetClipboardText(text);
    };
    // No ads-consent service asks for privacy options on the desktop.
    s.IsPrivacyOptionsRequired = [] { return false; };
    s.IsAppleStore = [] { return false; };
    // The system's opener starts the player's mail program on the address.
    s.OpenURL = [](const std::string& url)
    {
        engine::Platform* platform = ZKAppContext::Get().Platform;
        if (!platform || !platform->OpenURL(url))
            engine::Log::Warning("Settings: the support mail could not be opened");
    };
    s.Quit = [] { ZKGameRequestBoot::RequestQuit(); };
    s.LocalDateText = &LocalDateText;
    s.StoreLanguage = [](ZKLanguage language)
    {
        if (engine::Preferences* prefs = Prefs())
            ZKAppEnvironment::SetLanguage(language, *prefs);
    };
    s.ReloadTexts = &ReloadTexts;
    s.RestartToIntro = [] { ZKGameRequestBoot::RestartToIntro(); };
    s.ApplyLanguageFont = [] { ZKLanguageFontTable::ApplyCurrentLanguageFont(); };
}
} // namespace

void ZKGameSettings::PressSettingsButton()
{
    ZKPopup_Setting::Open();
}

void ZKGameSettings::SignOutWithDelay()
{
    Wiring& w = W();
    // A second confirm during the wait changes nothing: the lock is taken once per sign-out and
    // the deadline is not pushed back.
    if (w.signOutAt)
        return;
    // Nothing more goes to the account from the Yes on, though the backend
    // hears of the sign-out only after the lock.
    if (ZKUserAuthServerSync* sync = ZKGameRequestBoot::Sync())
        sync->BeginSignOut();
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->NetLock(SignOutLockKey);
    // With Now() at 10.0 the deadline is 12.0, and the first Update at or after that time signs
    // out.
    w.signOutAt = Now() + SignOutLockSeconds;
}

bool ZKGameSettings::IsSignOutWaiting()
{
    return W().signOutAt.has_value();
}

void ZKGameSettings::Update()
{
    Wiring& w = W();
    if (w.signOutAt && Now() >= *w.signOutAt)
    {
        // Emptied before the calls below, so the sign-out runs once per request and
        // IsSignOutWaiting already answers false while they run.
        w.signOutAt.reset();
        // Must use the key that SignOutWithDelay locked with, or input would stay locked.
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            locker->NetUnLock(SignOutLockKey);
        if (ZKUserAuthServerSync* sync = ZKGameRequestBoot::Sync())
            sync->SignOut();
        KeepPlayerSignIn(false);
    }
    const auto* scenes = ZKSingleton<ZKSceneFrameworkManager>::Instance();
    // The home's button: on another tab it would stand on that tab's card.
    const ZKUIFieldContents_Home* home = ZKUIFieldContents_Home::Get();
    const ZKUIFieldMain* main = ZKUIFieldMain::Get();
    // Worked out afresh each frame, so leaving the field scene, a running load or a hidden home
    // takes the button away. A missing ZKUIFieldMain does not hide it; one that exists decides
    // through IsSettingBtnShown.
    ShowButton(scenes && !scenes->IsLoading() && scenes->CurrentSceneType() == ZKSceneType::InField && home &&
               home->GetObject().IsActiveInHierarchy() && (!main || main->IsSettingBtnShown()));
}

void ZKGameSettings::Register()
{
    W() = {};
    FillServices();
    ZKLoginScene::SetTermsStep(
        [](std::function<void()> answered)
        {
            engine::Preferences* prefs = Prefs();
            // Without preferences it returns false and answered is not handed on.
            return prefs && ZKPopup_Terms::OpenIfNeeded(*prefs, std::move(answered));
        });
    // A local static is initialised once per process, so calling Register again refills the
    // services but adds the frame service a single time. Otherwise Update would run twice a frame.
    static const bool added = []
    {
        ZKBootLoadProcess::AddFrameService("GameSettings", &ZKGameSettings::Update);
        return true;
    }();
    (void)added;
}
