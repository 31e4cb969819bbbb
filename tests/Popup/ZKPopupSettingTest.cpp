// The settings, the language list, the sign-in prompt and the terms: what
// each changes, stores and asks, over fake services.
#include "ZKAppEnvironment.h"
#include "ZKISoundOptions.h"
#include "ZKInputLocker.h"
#include "ZKPopupOpener.h"
#include "ZKPopupTestSupport.h"
#include "ZKPopup_AuthLogin.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_SelectLanguageList.h"
#include "ZKPopup_Setting.h"
#include "ZKPopup_Terms.h"
#include "ZKResourceCache.h"
#include "ZKSettingServices.h"
#include "ZKSoundBoot.h"
#include "ZKSoundManager.h"
#include "ZKStoredPrefs.h"

#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Stands in for the stored volumes. Both single setters go through SetVolumes with the other value
// unchanged, so every write adds exactly one to the store count, whichever setter was used.
class StoredVolumes final : public ZKISoundOptions
{
public:
    int32_t GetBGMVolume() const override { return bgm; }
    int32_t GetSfxVolume() const override { return sfx; }
    void SetBGMVolume(int32_t percent) override { SetVolumes(percent, sfx); }
    void SetSfxVolume(int32_t percent) override { SetVolumes(bgm, percent); }
    void SetVolumes(int32_t bgmPercent, int32_t sfxPercent) override
    {
        bgm = bgmPercent;
        sfx = sfxPercent;
        ++stores;
    }
    int32_t bgm = 100;
    int32_t sfx = 100;
    int stores = 0;
};

// Replaces the services behind the settings popups with lambdas over this fixture's fields. A test
// sets a field, drives a popup and reads what was recorded; asynchronous answers are kept as
// callbacks that the test calls itself. The services are shared state and the lambdas capture this
// fixture, so the destructor has to take them all out again.
class ZKPopupSettingTest : public ZKPopupTest
{
protected:
    ZKPopupSettingTest()
    {
        sound = world.CreateObject(ZKSoundManager::ObjectName)->AddComponent<ZKSoundManager>();
        ZKSoundBoot::SetOptions(&volumes);
        ZKAppEnvironment::SetLanguage(ZKLanguage::ENG, world.GetPreferences());
        // Toasts are collected as text in the order they were shown, and nothing is drawn.
        ZKPopupOpener::SetToastSink({[] { return false; },
                                     [this](const std::string& text, float, float) { toasts.push_back(text); }});
        ZKSettingServices& s = ZKSettingServices::Get();
        s.PushOption = [this] { return push; };
        s.SetPushOption = [this](const ZKPushOptionData& o)
        {
            push = o;
            ++pushStores;
        };
        // Read from the field on each call, so a test can change the sign-in state while a popup
        // is open.
        s.IsSignedIn = [this] { return signedIn; };
        s.AuthID = [this] { return authId; };
        s.AuthType = [this] { return authType; };
        // The request is only queued. The test picks the moment and the outcome by calling the
        // stored callback, and the number of entries tells how often a sign-in was asked for.
        s.SignIn = [this](std::function<void(bool, const std::string&)> done) { signIns.push_back(std::move(done)); };
        s.SignOut = [this] { ++signOuts; };
        s.SetClipboard = [this](const std::string& text)
        {
            // A failing clipboard leaves the old text in place and returns false, so the popup can
            // tell that nothing was copied.
            if (clipboardWorks)
                clipboard = text;
            return clipboardWorks;
        };
        s.IsPrivacyOptionsRequired = [this] { return privacyRequired; };
        s.ShowPrivacyOptions = [this](std::function<void()> done) { privacyDone = std::move(done); };
        s.OpenURL = [this](const std::string& url) { urls.push_back(url); };
        s.Quit = [this] { ++quits; };
        // A fixed time lets the toasts be compared as whole strings.
        s.LocalDateText = [] { return std::string("2026-12-31 23:00"); };
        s.StoreLanguage = [this](ZKLanguage l)
        {
            const ZKInputLocker* locker = ZKInputLocker::Instance();
            // The log records the order of the steps and whether the net lock was held at each.
            // Without a locker object the step is logged as not locked.
            steps += std::string("store") + (locker && locker->IsNetLocking() ? "(locked)" : "") + ";";
            // Also changes the real language and its preference, so a test can check the outcome
            // as well as the order.
            ZKAppEnvironment::SetLanguage(l, world.GetPreferences());
        };
        s.ReloadTexts = [this](ZKLanguage) { steps += "reload;"; };
        s.RestartToIntro = [this]
        {
            const ZKInputLocker* locker = ZKInputLocker::Instance();
            steps += std::string("restart") + (locker && locker->IsNetLocking() ? "(locked)" : "") + ";";
        };
        s.ApplyLanguageFont = [this] { steps += "font;"; };
    }
    ~ZKPopupSettingTest() override
    {
        // Each of these holds a pointer to the fixture or its members, so all are cleared before
        // the members are destroyed; a later test starts from the defaults.
        ZKSoundBoot::SetOptions(nullptr);
        ZKSettingServices::Reset();
        ZKPopupOpener::SetToastSink({});
        ZKAppEnvironment::Reset();
    }
    ZKPopup_Setting* OpenSettings()
    {
        EXPECT_TRUE(ZKPopup_Setting::Open());
        Frames(1);
        return Shown<ZKPopup_Setting>(ZKPopupType::Setting);
    }
    // Tells only whether the object itself is switched on, not its parents. An empty handle counts
    // as off.
    static bool Active(const engine::Handle<engine::Object>& o) { return o.Get() && o.Get()->IsActiveSelf(); }
    ZKPopup_Common* Question() { return Shown<ZKPopup_Common>(ZKPopupType::Common); }

    ZKSoundManager* sound = nullptr;
    StoredVolumes volumes;
    ZKPushOptionData push{true, true, {}};
    int pushStores = 0;
    bool signedIn = false;
    // Stays set when signedIn is false, so a test that finds nothing copied proves the popup
    // checks the sign-in state and not merely an empty id.
    std::string authId = "a1b2c3";
    // 1 shows the Google look and 2 the Apple look.
    int32_t authType = 1;
    std::vector<std::function<void(bool, const std::string&)>> signIns;
    int signOuts = 0;
    std::string clipboard;
    bool clipboardWorks = true;
    bool privacyRequired = false;
    std::function<void()> privacyDone;
    std::vector<std::string> urls;
    int quits = 0;
    std::vector<std::string> toasts;
    // One string holds the language change's steps, each ended by a semicolon, so a single
    // comparison checks both their order and that none ran twice.
    std::string steps;
};
} // namespace

TEST_F(ZKPopupSettingTest, VolumesRoundHalfToEven)
{
    // 0.125 and 0.375 are exact in binary, so they give true halves: 12.5 goes down to 12 and 37.5
    // up to 38, both to the even neighbour. Rounding halves up would give 13 for the first, and
    // cutting off would give 99 for 0.996.
    struct Case
    {
        float value;
        int32_t percent;
    } const cases[] = {{0.504f, 50}, {0.125f, 12}, {0.375f, 38}, {0.0f, 0}, {1.0f, 100}, {0.996f, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(ZKPopup_Setting::VolumeOf(c.value), c.percent) << c.value;
}

// A slider moves the volume at once and snaps to the whole percent; the
// volumes are stored once as the popup hides, and only after a move.
TEST_F(ZKPopupSettingTest, TheSlidersSetTheVolumesLiveAndStoreThemOnceWhenHidden)
{
    sound->SetBGMVolume(60);
    sound->SetSfxVolume(30);
    ZKPopup_Setting* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    // This reference is used again after the popup has been closed and reopened, which relies on
    // the same popup object being shown a second time.
    engine::ui::Slider& bgm = *settings->m_BgmSlider.Get();
    EXPECT_FLOAT_EQ(bgm.GetValue(), 0.6f);
    EXPECT_FLOAT_EQ(settings->m_SfxSlider.Get()->GetValue(), 0.3f);

    settings->OnClickClose();
    Frames(60);
    EXPECT_EQ(volumes.stores, 0) << "an opening without a move stores nothing";

    settings = OpenSettings();
    // 0.504 is 50.4 percent. The sound manager gets 50, and the slider is then set back to 0.5 to
    // match.
    bgm.SetValue(0.504f);
    Frames(1);
    EXPECT_EQ(sound->GetBGMVolume(), 50);
    EXPECT_FLOAT_EQ(bgm.GetValue(), 0.5f) << "the slider snaps back to the percent";
    EXPECT_EQ(volumes.stores, 0) << "nothing is stored while it is open";
    settings->OnClickClose();
    Frames(60);
    EXPECT_EQ(volumes.stores, 1);
    EXPECT_EQ(volumes.bgm, 50);
    // The fake store began at 100, so 30 shows that the untouched volume is written along with the
    // moved one, taken from the sound manager.
    EXPECT_EQ(volumes.sfx, 30);
}

TEST_F(ZKPopupSettingTest, PushTogglesStoreTheSwitchAndTellThePlayer)
{
    ZKPopup_Setting* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(Active(settings->m_PushOnButton));
    // No frame is run before the checks, so the switch, the two buttons and the toast must all
    // change within the click.
    settings->OnClickPush();
    EXPECT_FALSE(push.UsePush);
    EXPECT_TRUE(push.UseGlobalPush) << "the global switch is kept";
    EXPECT_FALSE(Active(settings->m_PushOnButton));
    EXPECT_TRUE(Active(settings->m_PushOffButton)) << "one state at a time";
    settings->OnClickPush();
    EXPECT_TRUE(push.UsePush);
    EXPECT_TRUE(Active(settings->m_PushOnButton));
    EXPECT_FALSE(Active(settings->m_PushOffButton));
    EXPECT_EQ(pushStores, 2);
    // One toast for each toggle, in click order, with the local time on the first line.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0], "2026-12-31 23:00\n[Reminders] Reminders are off.");
    EXPECT_EQ(toasts[1], "2026-12-31 23:00\n[Reminders] Reminders are on.");
}

// The account row follows the sign-in state every frame; the id's text is
// written only on show. Copy, sign-in and sign-out each act only in their state.
TEST_F(ZKPopupSettingTest, TheAccountRowFollowsTheSignInState)
{
    signedIn = true;
    ZKPopup_Setting* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(Active(settings->m_UserIDGroup));
    EXPECT_FALSE(Active(settings->m_UserNotIDGroup));
    EXPECT_EQ(settings->m_UserIDlabel.Get()->GetText(), "ID : a1b2c3");
    // The sign-out and sign-in containers are opposites: signed in shows the first, signed out the
    // second.
    EXPECT_TRUE(Active(settings->m_AuthSignoutContainer[0]));
    EXPECT_FALSE(Active(settings->m_AuthSignContainer[0]));
    EXPECT_TRUE(Active(settings->m_AuthUIContainer[1])) << "the Google look";
    EXPECT_FALSE(Active(settings->m_AuthUIContainer[0]));

    settings->OnClickAuthSignin();
    EXPECT_TRUE(signIns.empty()) << "signed in already: no sign-in";
    settings->OnClickCopyUID();
    EXPECT_EQ(clipboard, "a1b2c3");
    ASSERT_EQ(toasts.size(), 1u);
    // A clipboard that took nothing is not reported as copied.
    clipboardWorks = false;
    settings->OnClickCopyUID();
    EXPECT_EQ(toasts.size(), 1u);
    clipboardWorks = true;

    // Sign-out asks first: No does nothing, Yes signs out once.
    settings->OnClickAuthSignout();
    // The question opens over the settings and needs a frame before it can be found.
    Frames(1);
    ASSERT_NE(Question(), nullptr);
    // The answer gets 30 frames to close the question, so that the next sign-out click opens a new
    // one.
    Question()->OnClickNo();
    Frames(30);
    EXPECT_EQ(signOuts, 0);
    settings->OnClickAuthSignout();
    Frames(1);
    ASSERT_NE(Question(), nullptr);
    Question()->OnClickYes();
    Frames(30);
    EXPECT_EQ(signOuts, 1);
    EXPECT_NE(Shown<ZKPopup_Setting>(ZKPopupType::Setting), nullptr) << "the settings stay open";

    // One frame is enough, because the row reads the state again each frame and waits for no
    // event.
    signedIn = false;
    Frames(1);
    EXPECT_FALSE(Active(settings->m_UserIDGroup));
    EXPECT_TRUE(Active(settings->m_UserNotIDGroup));
    EXPECT_TRUE(Active(settings->m_AuthSignContainer[0]));
    EXPECT_FALSE(Active(settings->m_AuthSignoutContainer[0]));
    EXPECT_EQ(settings->m_UserIDlabel.Get()->GetText(), "ID : a1b2c3") << "kept until the next opening";
    // Emptied so that a copy would show. The fake service still returns an id, so only the sign-in
    // state can stop it.
    clipboard.clear();
    settings->OnClickCopyUID();
    settings->OnClickAuthSignout();
    Frames(1);
    EXPECT_TRUE(clipboard.empty());
    EXPECT_EQ(Question(), nullptr) << "signed out: no sign-out question";
}

TEST_F(ZKPopupSettingTest, ASignInFailureKeepsTheSettingsOpenASuccessClosesThem)
{
    // Gives text 1096195 a recognisable mark while the test runs, so the success toast is checked
    // by its id and not by its wording.
    ZKPopupMarkedTexts texts({1096195});
    ZKPopup_Setting* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    settings->OnClickAuthSignin();
    ASSERT_EQ(signIns.size(), 1u);
    // The reason is shown to the player on a second line under the failure text.
    signIns[0](false, "IsCanceled");
    Frames(1);
    EXPECT_NE(Shown<ZKPopup_Setting>(ZKPopupType::Setting), nullptr);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "The sign-in did not work.\nIsCanceled");

    settings->OnClickAuthSignin();
    ASSERT_EQ(signIns.size(), 2u);
    // The fake doesn't change the state by itself, so it is set before the callback, and the popup
    // sees a signed-in player when it is told of the success.
    signedIn = true;
    signIns[1](true, "a1b2c3");
    Frames(60);
    EXPECT_EQ(Shown<ZKPopup_Setting>(ZKPopupType::Setting), nullptr);
    EXPECT_EQ(toasts.back(), ZKPopupMarkedTexts::Marked(1096195)) << "the opener's signed-in toast";
    // Read after the popup has closed: hiding it leaves the object and its label alive.
    EXPECT_EQ(settings->m_UserIDlabel.Get()->GetText(), "ID : a1b2c3");
}

// The privacy row shows only where the consent service asks for it, and the
// rows below move up into its place; the form's dismissal refreshes it.
TEST_F(ZKPopupSettingTest, ThePrivacyRowShowsOnlyWhenRequired)
{
    // Measures the help row, which lies below the privacy row. Heights fall going down the grid,
    // so a smaller y means the row was pushed down.
    auto restoreY = [](const ZKPopup_Setting& s)
    { return s.GetObject().FindChild("Panel/Grid/Row_08_Help")->GetTransform().GetLocalPosition().y; };
    ZKPopup_Setting* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(Active(settings->m_GDPRObject));
    const float without = restoreY(*settings);
    settings->OnClickClose();
    Frames(60);
    // Changed between two openings, since the requirement is read when the popup is shown.
    privacyRequired = true;
    settings = OpenSettings();
    EXPECT_TRUE(Active(settings->m_GDPRObject));
    EXPECT_LT(restoreY(*settings), without) << "the row takes its place in the grid";
    settings->OnClickGDPR();
    ASSERT_TRUE(privacyDone);
    privacyRequired = false;
    // The test plays the consent form being dismissed. No frame follows, so the callback itself
    // must hide the row and lay out the grid again.
    privacyDone();
    EXPECT_FALSE(Active(settings->m_GDPRObject));
    EXPECT_FLOAT_EQ(restoreY(*settings), without);
    EXPECT_FALSE(Active(settings->m_RestoreGroup)) << "no restore outside the Apple store";
}

TEST_F(ZKPopupSettingTest, MailOpensTheSupportAddressAndQuitAsksFirst)
{
    ZKPopup_Setting* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    settings->OnClickSendMail();
    ASSERT_EQ(urls.size(), 1u);
    // The whole address is compared, so a changed subject or body text fails here too.
    EXPECT_EQ(urls[0], "mailto:support@zk-game.example?subject=[MWM] Question&body=Please tell us what happened.");
    // No comes before Yes because the quit counter isn't reset: it must still be 0 after the first
    // answer and reach 1 after the second.
    for (const bool yes : {false, true})
    {
        settings->OnClickApplicationQuit();
        Frames(1);
        ASSERT_NE(Question(), nullptr);
        yes ? Question()->OnClickYes() : Question()->OnClickNo();
        Frames(30);
        EXPECT_EQ(quits, yes ? 1 : 0);
    }
}

// Sixteen rows in language order, each named in its own script; Filipino is
// not offered. The highlight follows the stored language on each opening.
TEST_F(ZKPopupSettingTest, TheLanguageListHoldsSixteenLanguagesInTheirOwnNames)
{
    ZKPopup_Setting* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    settings->OnClickChangeLanguage();
    Frames(1);
    auto* list = Shown<ZKPopup_SelectLanguageList>(ZKPopupType::SelectLanguageList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRows().size(), 16u);
    for (int i = 0; i < 16; ++i)
    {
        const ZKPopup_SelectLanguageListItem* row = list->GetRows()[static_cast<size_t>(i)].Get();
        ASSERT_NE(row, nullptr);
        // Other tests use a language's number as its row index, which holds only while the rows
        // keep this order.
        EXPECT_EQ(static_cast<int>(row->GetLanguage()), i);
        char name[8];
        // Padded to three digits, so sorting by name gives the same order as sorting by number:
        // 002 comes before 010.
        std::snprintf(name, sizeof name, "%03d", i);
        EXPECT_EQ(row->GetObject().GetName(), name);
        EXPECT_EQ(row->m_LanguageName.Get()->GetText(), ZKAppEnvironment::GetLanguageName(row->GetLanguage()));
        EXPECT_EQ(row->m_LanguageSelectBG.Get()->GetObject().IsActiveSelf(), row->GetLanguage() == ZKLanguage::ENG);
    }
    // The loop compares the names with the same function that may have supplied them. These two
    // literals check the first and the last against fixed text.
    EXPECT_EQ(list->GetRows()[0].Get()->m_LanguageName.Get()->GetText(), "한국어");
    EXPECT_EQ(list->GetRows()[15].Get()->m_LanguageName.Get()->GetText(), "हिन्दी");

    list->OnClickClose();
    Frames(30);
    // Changed while the list is closed. The old list pointer then serves for the second opening,
    // so the rows must be refreshed on show and not only when they are made.
    ZKAppEnvironment::SetLanguage(ZKLanguage::JPN, world.GetPreferences());
    settings->OnClickChangeLanguage();
    Frames(1);
    EXPECT_TRUE(list->GetRows()[2].Get()->m_LanguageSelectBG.Get()->GetObject().IsActiveSelf());
    EXPECT_FALSE(list->GetRows()[1].Get()->m_LanguageSelectBG.Get()->GetObject().IsActiveSelf());
}

// Only another language, confirmed, changes anything: stored under input
// lock, words read again, then the restart and the font.
TEST_F(ZKPopupSettingTest, OnlyAConfirmedOtherLanguageRestartsTheGame)
{
    // The fixture makes no locker. Without this one the store step couldn't be logged as locked.
    engine::Object* lockerObject = ZKInputLocker::Create();
    ASSERT_NE(lockerObject, nullptr);
    struct Case
    {
        const char* name;
        ZKLanguage chosen;
        bool asks;
        bool yes;
        const char* steps;
        ZKLanguage after;
    } const cases[] = {
        {"the current language", ZKLanguage::ENG, false, false, "", ZKLanguage::ENG},
        {"another, answered No", ZKLanguage::KOR, true, false, "", ZKLanguage::ENG},
        {"another, answered Yes", ZKLanguage::KOR, true, true, "store(locked);reload;restart;font;", ZKLanguage::KOR},
    };
    // Traced for the confirmed change: the click on the KOR row asks, Yes stores under the lock,
    // the texts are read again, and the restart and the font follow with the lock no longer held
    // at the restart. The other two cases leave the log empty and the language at ENG.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKAppEnvironment::SetLanguage(ZKLanguage::ENG, world.GetPreferences());
        steps.clear();
        ASSERT_TRUE(ZKPopupOpener::OpenPopup(std::make_shared<ZKPopupArgs_SelectLanguageList>()));
        Frames(30);
        auto* list = Shown<ZKPopup_SelectLanguageList>(ZKPopupType::SelectLanguageList);
        ASSERT_NE(list, nullptr);
        // The language's number is the row index.
        list->GetRows()[static_cast<size_t>(c.chosen)].Get()->OnClickEnter();
        Frames(1);
        EXPECT_EQ(Question() != nullptr, c.asks);
        if (Question())
            c.yes ? Question()->OnClickYes() : Question()->OnClickNo();
        Frames(10);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(ZKAppEnvironment::GetLanguage(), c.after);
        // Checks the saved preference as well as the language in memory, so a change that wouldn't
        // outlast the session is caught.
        EXPECT_EQ(world.GetPreferences().GetInt(ZKAppEnvironment::TranslateKey), static_cast<int>(c.after));
        EXPECT_FALSE(ZKInputLocker::Instance()->IsNetLocking()) << "the lock is freed";
        EXPECT_NE(Shown<ZKPopup_SelectLanguageList>(ZKPopupType::SelectLanguageList), nullptr)
            << "the list stays open under the question";
        // Also clears the list that is still open, so the next case starts with no popup and no
        // old question.
        popups.CloseAllPopups();
        Frames(30);
    }
}

TEST_F(ZKPopupSettingTest, TheSignInPromptSignsInOnlyWhenSignedOut)
{
    struct Case
    {
        const char* name;
        bool signedInBefore;
        int32_t kind;
        // Empty means that no sign-in request is expected at all; otherwise it is the result the
        // fake service reports.
        std::optional<bool> answer;
        bool staysOpen;
    } const cases[] = {
        {"already signed in", true, 1, std::nullopt, true},
        {"refused", false, 1, false, true},
        {"signed in", false, 2, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        signedIn = c.signedInBefore;
        authType = c.kind;
        // Emptied so that entry 0 below is this case's own request.
        signIns.clear();
        ASSERT_TRUE(ZKPopup_AuthLogin::Open());
        Frames(30);
        auto* prompt = Shown<ZKPopup_AuthLogin>(ZKPopupType::AuthLogin);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(Active(prompt->m_AppleGroup), c.kind == 2);
        EXPECT_EQ(Active(prompt->m_GoogleGroup), c.kind != 2);
        prompt->OnClickEnter();
        // Checked before the callback is used: a signed-in player's tap must add no request, and
        // any other tap exactly one.
        EXPECT_EQ(signIns.size(), c.answer ? 1u : 0u);
        if (c.answer)
            signIns[0](*c.answer, *c.answer ? "id" : "IsCanceled");
        Frames(30);
        // Only a successful sign-in closes the prompt. A refusal leaves it open for another try.
        EXPECT_EQ(Shown<ZKPopup_AuthLogin>(ZKPopupType::AuthLogin) != nullptr, c.staysOpen);
        popups.CloseAllPopups();
        Frames(30);
    }
}

// The terms ask only a Korean player who has not agreed to this version.
TEST_F(ZKPopupSettingTest, TheTermsOpenOnlyForKoreanPlayersWhoHaveNotAgreed)
{
    struct Case
    {
        ZKLanguage language;
        std::optional<int> stored;
        bool opens;
    } const cases[] = {
        {ZKLanguage::ENG, std::nullopt, false}, {ZKLanguage::JPN, 0, false}, {ZKLanguage::KOR, 1, false},
        {ZKLanguage::KOR, std::nullopt, true},  {ZKLanguage::KOR, 0, true},  {ZKLanguage::KOR, 2, true},
    };
    // Only a stored 1 counts as agreement: with Korean set, a missing key, 0 and 2 all open the
    // terms. In another language they stay closed whatever is stored.
    for (const Case& c : cases)
    {
        // Joins both inputs into one number for a failure message, with -1 for no stored value:
        // JPN is 2, so JPN with 0 stored reads 20.
        SCOPED_TRACE(static_cast<int>(c.language) * 10 + c.stored.value_or(-1));
        engine::Preferences& prefs = world.GetPreferences();
        ZKAppEnvironment::SetLanguage(c.language, prefs);
        // Removes what the case before stored, so that an empty value really means an absent key.
        prefs.DeleteKey(ZKTermsLocalData::Key());
        if (c.stored)
            prefs.SetInt(ZKTermsLocalData::Key(), *c.stored);
        EXPECT_EQ(ZKPopup_Terms::OpenIfNeeded(prefs, [] {}), c.opens);
        Frames(1);
        EXPECT_EQ(popups.IsPopupShown(ZKPopupType::Terms), c.opens);
        popups.CloseAllPopups();
        Frames(30);
    }
}

// The documents scroll in their windows and start again at their top on
// every show.
TEST_F(ZKPopupSettingTest, TheTermsScrollAndStartAtTheirTopOnEveryShow)
{
    engine::Preferences& prefs = world.GetPreferences();
    ZKAppEnvironment::SetLanguage(ZKLanguage::KOR, prefs);
    prefs.DeleteKey(ZKTermsLocalData::Key());
    ASSERT_TRUE(ZKPopup_Terms::OpenIfNeeded(prefs, [] {}));
    Frames(30);
    auto* terms = Shown<ZKPopup_Terms>(ZKPopupType::Terms);
    ASSERT_NE(terms, nullptr);
    ASSERT_EQ(terms->m_PanelList.size(), 2u);
    std::vector<float> top;
    for (const auto& handle : terms->m_PanelList)
    {
        engine::ui::ScrollView* view = handle.Get();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetMovement(), engine::ui::ScrollView::Movement::Vertical);
        // The starting offset is kept per panel and used as the measure after the second opening,
        // so no fixed layout number is needed.
        top.push_back(view->GetPanel()->GetClipOffset().y);
        view->MoveRelative({0, 300, 0});
        EXPECT_NE(view->GetPanel()->GetClipOffset().y, top.back()) << "read further down";
    }
    ZKPopupOpener::CloseAllPopups();
    Frames(30);
    // Opens again because closing the popup from outside stored no agreement.
    ASSERT_TRUE(ZKPopup_Terms::OpenIfNeeded(prefs, [] {}));
    Frames(30);
    for (size_t i = 0; i < top.size(); ++i)
        EXPECT_FLOAT_EQ(terms->m_PanelList[i].Get()->GetPanel()->GetClipOffset().y, top[i]) << i;
    ZKPopupOpener::CloseAllPopups();
    Frames(30);
}

// Both boxes ticked is the agreement: the popup locks at once and confirms
// 3.1 s later, storing 1 under the version's key. One box, even ticked
// twice, is not; the back key never dismisses it.
TEST_F(ZKPopupSettingTest, TickingBothBoxesAgreesAndStoresTheAgreement)
{
    engine::Preferences& prefs = world.GetPreferences();
    ZKAppEnvironment::SetLanguage(ZKLanguage::KOR, prefs);
    prefs.DeleteKey(ZKTermsLocalData::Key());
    ZKResourceLoaderRegistry::Register(std::make_unique<ZKResourcesFolderLoader>());
    // One document at hand, the other missing.
    world.GetResources().SetRoot(std::filesystem::path(ZK_ART_DIR) / "no-such-folder");
    world.GetResources().AddText("Terms/KOR/Terms_service", "the terms");
    int answered = 0;
    ASSERT_TRUE(ZKPopup_Terms::OpenIfNeeded(prefs, [&] { ++answered; }));
    Frames(30);
    auto* terms = Shown<ZKPopup_Terms>(ZKPopupType::Terms);
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->m_TermsLabel.Get()->GetText(), "the terms");
    EXPECT_EQ(terms->m_InfoCollectLabel.Get()->GetText(), "empty") << "a missing document";
    // The true result means the popup has consumed the key, although it doesn't close.
    EXPECT_TRUE(terms->OnInputEvent(ZKInputEventType::Escape));
    Frames(30);
    EXPECT_NE(Shown<ZKPopup_Terms>(ZKPopupType::Terms), nullptr) << "the back key is taken";

    // Two clicks tick and untick the first box and the third ticks the other. Three clicks have
    // been made but only one box is ticked, so counting clicks instead of boxes would fail here.
    terms->OnClickTerms();
    terms->OnClickTerms();
    terms->OnClickPersonalInfoCollect();
    EXPECT_FALSE(terms->IsLocked());
    EXPECT_FALSE(terms->m_TermsCheckSprite.Get()->GetObject().IsActiveSelf());
    EXPECT_TRUE(terms->m_InfoCollectCheckSprite.Get()->GetObject().IsActiveSelf());
    // 240 frames are 4 seconds, longer than the delay before confirming, so a wrongly started
    // countdown would have ended by now.
    Frames(240);
    EXPECT_NE(Shown<ZKPopup_Terms>(ZKPopupType::Terms), nullptr) << "one box is no agreement";

    terms->OnClickTerms();
    EXPECT_TRUE(terms->IsLocked()) << "locked at once";
    // Without the lock this click would untick the box during the countdown.
    terms->OnClickTerms();
    EXPECT_TRUE(terms->IsTermsAgreed()) << "nothing changes once locked";
    // Together with the 60 frames further down, this brackets the delay: still open and unanswered
    // at 3.0 seconds, closed and answered once by 4.0.
    Frames(180); // 3.0 s
    EXPECT_NE(Shown<ZKPopup_Terms>(ZKPopupType::Terms), nullptr);
    EXPECT_EQ(answered, 0);
    Frames(60);
    EXPECT_EQ(Shown<ZKPopup_Terms>(ZKPopupType::Terms), nullptr);
    EXPECT_EQ(answered, 1);
    // The key is written out here and not taken from Key(), so a change of the stored name, which
    // would ask every player again, fails the test.
    EXPECT_EQ(prefs.GetInt("TermsData_0.0.0.1"), 1);
    EXPECT_FALSE(ZKPopup_Terms::OpenIfNeeded(prefs, [] {})) << "asked once";
}
