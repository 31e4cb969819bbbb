// The settings in the game's window, off-screen on the SDL2 back end and
// driven by the window system's own mouse events: the field's settings
// button, the language list, a change to Korean that restarts the game in
// Korean, and the terms a Korean player agrees to on the way back. A picture
// of each is written to <build>/popup-shots/.
#include "AppGameSession.h"
#include "AppWindowTestSupport.h"
#include "ZKAppEnvironment.h"
#include "ZKBackendStore.h"
#include "ZKDeviceCredential.h"
#include "ZKGameRequestBoot.h"
#include "ZKUserAuthProxy.h"
#include "ZKFieldSceneFramework.h"
#include "ZKHeadlessBoot.h"
#include "ZKInputLocker.h"
#include "ZKIngameSceneParts.h"
#include "ZKLoginScene.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_SelectLanguageList.h"
#include "ZKPopup_Setting.h"
#include "ZKPopup_Terms.h"
#include "ZKSettingServices.h"
#include "ZKStoredPrefs.h"
#include "ZKTextLookup.h"
#include "ZKUIRoot.h"

#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace
{
class AppSettingsWindow : public AppWindowTest<AppSettingsWindow>
{
    friend AppWindowTest<AppSettingsWindow>;

protected:
    void SetUp() override { OpenWindow("settings-window", false); }
    void TearDown() override
    {
        // The next test's game reads English words again.
        const ZKSettingServices& s = ZKSettingServices::Get();
        if (s.StoreLanguage && s.ReloadTexts)
        {
            s.StoreLanguage(ZKLanguage::ENG);
            s.ReloadTexts(ZKLanguage::ENG);
        }
        CloseWindow();
        if (!tables.empty())
            std::filesystem::remove_all(tables);
    }
    // The field's settings button can take a click: no popup over the field
    // and no request or transition holding the input (the start's requests
    // can still be out on a loaded machine when the button first shows).
    bool FieldTakesClicks() const
    {
        const ZKInputLocker* locker = ZKInputLocker::Instance();
        return InField() && SettingsButton() && SettingsButton()->IsActiveInHierarchy() &&
               ZKPopupOpener::GetOpenPopupCount() == 0 && !(locker && locker->IsLocking());
    }
    std::string OverTheField() const
    {
        const ZKInputLocker* locker = ZKInputLocker::Instance();
        return "open popups " + std::to_string(ZKPopupOpener::GetOpenPopupCount()) + ", top " +
               std::to_string(static_cast<int>(ZKPopupOpener::GetTopPopupType())) + ", input locked " +
               std::to_string(locker && locker->IsLocking());
    }
    // A first start, its first level saved as cleared: the next start goes
    // to the field.
    void StartAsAReturningPlayer()
    {
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil([&] { return manager->CurrentFramework() && !manager->IsLoading() &&
                                          manager->CurrentSceneType() != ZKSceneType::Intro; },
                             1200));
        AppGameSession::SaveFirstLevelCleared();
        game.Stop();
    }
    void Shoot(const std::string& name) { WriteScreen(*platform, "window-" + name, "popup-shots"); }
    void Click(const engine::Object& object)
    {
        ASSERT_TRUE(object.IsActiveInHierarchy()) << object.GetName();
        ClickObject(object);
    }
    static std::string LabelAt(const engine::Object& root, const std::string& path)
    {
        const engine::Object* o = root.FindChild(path);
        const engine::ui::Label* l = o ? o->GetComponent<engine::ui::Label>() : nullptr;
        return l ? std::string(l->GetText()) : "(no label at " + path + ")";
    }
    // A copy of the game's files whose tables the sample generator wrote
    // with the translation files of `texts`; the game reads it from now on.
    void UseTablesTranslatedFrom(const std::filesystem::path& texts)
    {
        namespace fs = std::filesystem;
        const fs::path assets = data.parent_path() / (data.filename().string() + "-tables") / "Assets";
        fs::remove_all(assets.parent_path());
        fs::create_directories(assets / "Exteral Resources");
        for (const fs::directory_entry& entry : fs::directory_iterator(ZK_ASSETS_DIR))
            if (entry.path().filename() != "Exteral Resources")
                fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
        const std::string command = std::string("\"") + ZK_SAMPLE_CONTENT_BIN + "\" --texts \"" +
                                    texts.string() + "\" \"" +
                                    (assets / "Exteral Resources" / "Tag").string() + "\" > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ZKAppContext::Get().AssetsRoot = assets;
        tables = assets.parent_path();
    }
    const engine::Object* SettingsButton() const
    {
        ZKUIRoot* ui = ZKUIRoot::Instance();
        return ui && ui->FieldUIParent() ? ui->FieldUIParent()->FindChild("Button_Settings") : nullptr;
    }

    std::filesystem::path tables;
};
} // namespace

TEST_F(AppSettingsWindow, ALanguageChangeRestartsTheGameInTheNewLanguageAfterTheTerms)
{
    ASSERT_NO_FATAL_FAILURE(StartAsAReturningPlayer());
    world.GetPreferences().SetInt(ZKAppEnvironment::TranslateKey, static_cast<int>(ZKLanguage::ENG));
    manager = game.Start(world, *loop);
    ASSERT_TRUE(RunUntil([&] { return FieldTakesClicks(); },
                         1200));
    ASSERT_EQ(ZKAppEnvironment::GetLanguage(), ZKLanguage::ENG);
    EXPECT_EQ(LabelAt(*SettingsButton(), "Label"), "Settings");

    Click(*SettingsButton());
    auto* settings = Await<ZKPopup_Setting>(ZKPopupType::Setting);
    ASSERT_NE(settings, nullptr) << "the field's button opens the settings; " << OverTheField();
    EXPECT_EQ(LabelAt(settings->GetObject(), "Panel/Label_Title"), "Settings");
    Shoot("settings");

    Press(*settings, "Panel/Grid/Row_03_Language/Button_Language");
    auto* list = Await<ZKPopup_SelectLanguageList>(ZKPopupType::SelectLanguageList);
    ASSERT_NE(list, nullptr);
    Shoot("language-list");

    Press(*list, "Panel/Grid/000/BG_Unselect");
    auto* question = Await<ZKPopup_Common>(ZKPopupType::Common);
    ASSERT_NE(question, nullptr) << "another language asks first";
    Press(*question, "Panel/Group_YesNo/Button_Yes");

    // The restart goes through the login, where a Korean player agrees first.
    auto* terms = Await<ZKPopup_Terms>(ZKPopupType::Terms, 1800);
    ASSERT_NE(terms, nullptr) << "the Korean player is asked to agree to the terms";
    EXPECT_EQ(ZKAppEnvironment::GetLanguage(), ZKLanguage::KOR);
    EXPECT_EQ(world.GetPreferences().GetInt(ZKAppEnvironment::TranslateKey), 0);
    EXPECT_EQ(LabelAt(terms->GetObject(), "Panel/Label_Title"), ZKTextLookup::GetText(ZKPopup_Terms::Texts::Title));
    Shoot("terms");
    Press(*terms, "Panel/Group_Terms/Button_Tick");
    Press(*terms, "Panel/Group_InfoCollect/Button_Tick");
    EXPECT_TRUE(terms->IsLocked());
    ASSERT_TRUE(RunUntil([&] { return FieldTakesClicks(); },
                         1800))
        << "the game goes on once agreed";
    EXPECT_EQ(world.GetPreferences().GetInt(ZKTermsLocalData::Key()), 1);

    EXPECT_EQ(LabelAt(*SettingsButton(), "Label"), "설정") << "the field speaks Korean";
    Click(*SettingsButton());
    settings = Await<ZKPopup_Setting>(ZKPopupType::Setting);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(LabelAt(settings->GetObject(), "Panel/Label_Title"), "설정");
    EXPECT_EQ(LabelAt(settings->GetObject(), "Panel/Grid/Row_00_Music/Label_Caption"), "배경음");
    EXPECT_EQ(LabelAt(settings->GetObject(), "Panel/Grid/Row_03_Language/Label_Language"), "한국어");
    Shoot("settings-korean");
}

// "Sign out all" in the settings' account row, while signed in: asked first,
// it signs this device out and replaces the device key, so the old key no
// longer reaches the account and the new one does.
TEST_F(AppSettingsWindow, SignOutAllAsksThenReplacesTheDeviceKey)
{
    ASSERT_NO_FATAL_FAILURE(StartAsAReturningPlayer());
    manager = game.Start(world, *loop);
    ASSERT_TRUE(RunUntil([&] { return FieldTakesClicks() && ZKGameRequestBoot::IsSignedIn(); },
                         1200));
    const std::filesystem::path keyFile = data / ZKUserAuthProxy::CredentialFileName;
    const std::string oldKey = ZKDeviceCredential::LoadOrCreate(keyFile).value();
    auto accountOf = [&](const std::string& credential)
    {
        auto store = ZKBackendStore::Open((data / ZKUserAuthProxy::StoreFileName).string());
        auto session = store ? (*store)->SignIn(credential) : engine::Result<ZKBackendSession>(store.error());
        return session ? session->AccountId : std::string();
    };
    const std::string account = accountOf(oldKey);
    ASSERT_FALSE(account.empty());

    Click(*SettingsButton());
    auto* settings = Await<ZKPopup_Setting>(ZKPopupType::Setting);
    ASSERT_NE(settings, nullptr);
    const std::string button = "Panel/Grid/Row_04_Account/Button_SignOutEverywhere";
    EXPECT_EQ(LabelAt(settings->GetObject(), button + "/Label"), "Sign out all");
    Shoot("settings-signed-in");
    Press(*settings, button);
    auto* question = Await<ZKPopup_Common>(ZKPopupType::Common);
    ASSERT_NE(question, nullptr) << "it asks first";
    Shoot("sign-out-all-question");
    Press(*question, "Panel/Group_YesNo/Button_Yes");
    ASSERT_TRUE(RunUntil(
        [&]
        {
            auto key = ZKDeviceCredential::LoadOrCreate(keyFile);
            return !ZKGameRequestBoot::IsSignedIn() && key && *key != oldKey;
        },
        1200))
        << "signed out, a new device key kept";
    RunUntil([] { return false; }, 20);
    Shoot("signed-out-everywhere");
    EXPECT_FALSE(settings->GetObject().FindChild(button)->IsActiveInHierarchy()) << "hidden once signed out";
    EXPECT_EQ(accountOf(ZKDeviceCredential::LoadOrCreate(keyFile).value()), account);
    EXPECT_NE(accountOf(oldKey), account) << "the old key no longer reaches the account";
}

// The other languages' words are the sample generator's translation files:
// a game over tables written with this test's own Japanese file speaks it
// after the change, and a text the file leaves out stays English.
TEST_F(AppSettingsWindow, ALanguageChangeShowsThatLanguagesTranslations)
{
    ASSERT_NO_FATAL_FAILURE(UseTablesTranslatedFrom(std::filesystem::path(ZK_FIXTURE_DIR) / "sample-texts"));
    ASSERT_NO_FATAL_FAILURE(StartAsAReturningPlayer());
    world.GetPreferences().SetInt(ZKAppEnvironment::TranslateKey, static_cast<int>(ZKLanguage::ENG));
    manager = game.Start(world, *loop);
    ASSERT_TRUE(RunUntil([&] { return FieldTakesClicks(); }, 1200));
    EXPECT_EQ(LabelAt(*SettingsButton(), "Label"), "Settings");

    Click(*SettingsButton());
    auto* settings = Await<ZKPopup_Setting>(ZKPopupType::Setting);
    ASSERT_NE(settings, nullptr);
    Press(*settings, "Panel/Grid/Row_03_Language/Button_Language");
    auto* list = Await<ZKPopup_SelectLanguageList>(ZKPopupType::SelectLanguageList);
    ASSERT_NE(list, nullptr);
    Press(*list, "Panel/Grid/002/BG_Unselect");
    auto* question = Await<ZKPopup_Common>(ZKPopupType::Common);
    ASSERT_NE(question, nullptr);
    Press(*question, "Panel/Group_YesNo/Button_Yes");

    // The restart: no terms outside Korea, straight back to the field.
    ASSERT_TRUE(RunUntil(
        [&] { return ZKAppEnvironment::GetLanguage() == ZKLanguage::JPN && FieldTakesClicks(); }, 1800));
    EXPECT_EQ(LabelAt(*SettingsButton(), "Label"), "設定") << "the field speaks the file's Japanese";
    Click(*SettingsButton());
    settings = Await<ZKPopup_Setting>(ZKPopupType::Setting);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(LabelAt(settings->GetObject(), "Panel/Label_Title"), "設定");
    EXPECT_EQ(LabelAt(settings->GetObject(), "Panel/Grid/Row_00_Music/Label_Caption"), "音楽");
    EXPECT_EQ(LabelAt(settings->GetObject(), "Panel/Grid/Row_01_Sound/Label_Caption"), "Sound")
        << "a text without a line keeps its English";
    Shoot("settings-japanese");
}
