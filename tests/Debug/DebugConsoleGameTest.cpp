// The console in the booted game, off-screen on the SDL2 back end and driven
// by the window system's own keys, typed text and clicks: F12 opens it over
// the lobby (pictures in <build>/debug-shots/), its level entries play free of
// the level lock and the heart, its cheat keys and tools act on the save and
// the platform's stand-ins, and its stage-file load stays in the data folder.
// A build without the tools keeps only the check that F12 does nothing.
#include "AppGameSession.h"
#include "ZKContentsRules.h"
#include "ZKHeadlessBoot.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKLocalDataManager.h"
#include "ZKPopupOpener.h"
#include "ZKUIRoot.h"

#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#if defined(ZK_DEBUG_TOOLS)
#include "ZKCheatInputField.h"
#include "ZKContentsCommonData.h"
#include "ZKGameConstants.h"
#include "ZKLocalPush.h"
#include "ZKPopup_Cheat.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_IngameEnterNew.h"
#include "ZKRewardData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIGlobalError.h"

#include "engine/ui/Label.h"
#endif

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class DebugConsoleGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        ASSERT_NE(platform, nullptr);
        data =
            std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "tmp" /
            ("debug-console-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ZKHeadlessBoot::Prepare(world, *platform, data);
        ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
        // The console's entries must not lean on the tests' open levels.
        ZKAppContext::Get().OpenEveryStage = false;
        ZKIngameSceneParts::Reset();
        loop = std::make_unique<engine::PlatformLoop>(world, *platform);
    }
    void TearDown() override
    {
        game.Stop();
        manager = nullptr;
        ZKIngameSceneParts::Reset();
        ZKHeadlessBoot::Release();
        loop.reset();
        std::filesystem::remove_all(data);
    }
    void Frame() { world.RunFrame(kFrame); }
    bool RunUntil(const std::function<bool()>& done, int limit)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    bool InField() const { return ZKHeadlessBoot::IsInField(manager); }
    ZKIngameSceneFramework* Scene() const
    {
        auto* scene = manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
        return scene && scene->IsLoaded() && !manager->IsLoading() ? scene : nullptr;
    }
    // A player past the first level, at the lobby's home.
    void StartInLobby()
    {
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200))
            << "a new player plays the first level";
        AppGameSession::SaveFirstLevelCleared();
        game.Stop();
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil([&] { return InField() && AppGameSession::HomeStartButton(); }, 1200));
    }
    void Key(SDL_Keycode key)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Frame();
    }
    void Type(const std::string& text)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text.c_str(), sizeof e.text.text - 1);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Frame();
    }
    // A click where the window shows the object.
    void ClickObject(const engine::Object& object)
    {
        const engine::Vector3 at = object.GetTransform().GetPosition();
        const engine::Vector3 eye =
            ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        const engine::Vector2 pixel{360 + (at.x - eye.x), 640 - (at.y - eye.y)};
        PushMouse(SDL_MOUSEBUTTONDOWN, pixel);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, pixel);
        Frame();
    }
    static ZKLocalData_Account& Account() { return ZKSingleton<ZKLocalDataManager>::Instance()->Account; }

    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::PlatformLoop> loop;
    AppGameSession game;
    ZKSceneFrameworkManager* manager = nullptr;
    std::filesystem::path data;
};

#if defined(ZK_DEBUG_TOOLS)
class DebugConsole : public DebugConsoleGame
{
protected:
    // F12 over the lobby, and the console once it is done opening.
    ZKPopup_Cheat* OpenConsole()
    {
        Key(SDLK_F12);
        ZKPopup_Cheat* console = nullptr;
        RunUntil(
            [&]
            {
                console = ZKPopupOpener::GetPopup<ZKPopup_Cheat>(ZKPopupType::Cheat);
                return console && console->IsShow() && console->CanCloseNow();
            },
            120);
        return console && console->IsShow() ? console : nullptr;
    }
    void Press(ZKPopup_Cheat& console, const std::string& path)
    {
        const engine::Object* button = console.GetObject().FindChild("Panel/" + path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsActiveInHierarchy()) << path;
        ClickObject(*button);
    }
    // Clicks the field and types into it, as a developer would.
    void TypeInto(ZKPopup_Cheat& console, ZKCheatInputField* field, const std::string& text)
    {
        ASSERT_NE(field, nullptr);
        ClickObject(field->GetObject());
        ASSERT_TRUE(field->IsSelected());
        while (!field->GetText().empty())
            Key(SDLK_BACKSPACE);
        Type(text);
        EXPECT_EQ(field->GetText(), text);
        (void)console;
    }
    void Shoot(const std::string& name) { WriteScreen(*platform, name, "debug-shots"); }
};

TEST_F(DebugConsole, TheKeyOpensTheConsoleOverTheLobbyWithItsPages)
{
    StartInLobby();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr) << "F12 opens the console over the lobby";
    EXPECT_EQ(console->GetShownPage(), ZKPopup_Cheat::StagesPage);
    const std::string bound = std::to_string(ZKGameConstants::Table.MaxNormalFieldLevel);
    EXPECT_EQ(console->m_PossibleStartLevelLabel.Get()->GetText(), "1 ~ " + bound);
    Shoot("console-stages");
    const char* names[] = {"console-stages", "console-cheats", "console-tools", "console-info",
                           "console-samples"};
    for (size_t page = ZKPopup_Cheat::CheatKeysPage; page < ZKPopup_Cheat::PageCount; ++page)
    {
        Press(*console, "Tab" + std::to_string(page));
        EXPECT_EQ(console->GetShownPage(), page);
        Shoot(names[page]);
    }
    // The diagnostics follow the frames.
    const std::string info = console->m_ScreenSizeLabel.Get()->GetText();
    EXPECT_EQ(info.rfind("W : 720, H : 1280\n", 0), 0u) << info;
    EXPECT_NE(info.find("\nPvp 동기상태 : "), std::string::npos);
    Key(SDLK_F12);
    EXPECT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat); }, 120))
        << "F12 puts the console away";
}

TEST_F(DebugConsole, TheBoundLevelPlaysFreeOfTheLockAndTheHeart)
{
    StartInLobby();
    // The bound lies far past the one level cleared.
    const int32_t hearts = ZKContentsRules::GetHeartCount();
    ASSERT_GT(hearts, 0) << "the enter popup itself asks for a heart in hand";
    const int32_t bound = ZKGameConstants::Table.MaxNormalFieldLevel;
    ASSERT_GT(bound, 2);
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    TypeInto(*console, console->m_lbSelectStage.Get(), std::to_string(bound));
    Press(*console, "Page0/Button_일반");
    ZKPopup_IngameEnterNew* enter = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            enter = ZKPopupOpener::GetPopup<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
            return enter && enter->IsShow() && enter->CanCloseNow();
        },
        300))
        << "the level's enter popup opens";
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat)) << "the console closed before it";
    const engine::Object* play = enter->GetObject().FindChild("Panel/Button_Play");
    ASSERT_NE(play, nullptr);
    ClickObject(*play);
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200)) << "the level plays";
    EXPECT_EQ(Scene()->GetStartInfo().FieldLevel, bound);
    EXPECT_EQ(ZKContentsRules::GetHeartCount(), hearts) << "no heart was spent";
    EXPECT_EQ(Account().UserData.BestClearStageLevel, 1) << "nothing was opened to get there";
    EXPECT_FALSE(ZKUIGlobalError::IsActive());
}

TEST_F(DebugConsole, OnePastTheBoundOrLettersAreTurnedAway)
{
    StartInLobby();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    const int32_t bound = ZKGameConstants::Table.MaxNormalFieldLevel;
    TypeInto(*console, console->m_lbSelectStage.Get(), std::to_string(bound + 1));
    Press(*console, "Page0/Button_일반");
    EXPECT_TRUE(ZKUIGlobalError::IsActive());
    EXPECT_EQ(console->GetLastNotice(),
              "입장 불가능한 Level입니다. " + std::to_string(bound) + "까지 입장가능합니다.");
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::IngameEnterNew));
    ZKUIGlobalError::Instance()->OnClickConfirm();
    RunUntil([] { return !ZKUIGlobalError::IsActive(); }, 120);

    TypeInto(*console, console->m_lbSelectStageTripeaks.Get(), "abc");
    Press(*console, "Page0/Button_트라이피크");
    EXPECT_EQ(console->GetLastNotice(), "숫자를 입력해 주세요");
    EXPECT_FALSE(ZKUIGlobalError::IsActive()) << "letters show only the number prompt";
    Frame();
    EXPECT_TRUE(InField());
}

TEST_F(DebugConsole, PvpPlaysATablesBotAndItsTutorialTheFirst)
{
    StartInLobby();
    const ZKContentsCommonCategory* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    ASSERT_NE(common, nullptr);
    ASSERT_FALSE(common->PvpBattleBotDataList.empty());
    std::vector<std::string> botNames;
    for (const auto& row : common->PvpBattleBotDataList)
        botNames.push_back(row->Name);
    const auto opponent = [&]() -> std::string
    {
        for (const ZKIngamePlayerInfo& player : Scene()->GetStartInfo().Players)
            if (player.NickName != "Me")
                return player.NickName;
        return {};
    };
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    TypeInto(*console, console->m_lbSelectStagePvp.Get(), "1");
    Press(*console, "Page0/Button_PvP");
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    EXPECT_EQ(Scene()->GetStartInfo().GameKind, ZKIngameGameKind::PVP);
    EXPECT_NE(std::find(botNames.begin(), botNames.end(), opponent()), botNames.end()) << opponent();
    EXPECT_TRUE(Scene()->GetStartInfo().IsDebugStart) << "a test play: its result pays no rank points";
    // Back in the lobby, the tutorial plays the first bot.
    game.Stop();
    manager = game.Start(world, *loop);
    ASSERT_TRUE(RunUntil([&] { return InField() && AppGameSession::HomeStartButton(); }, 1200));
    console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Page0/Button_PvpTutorial");
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    EXPECT_EQ(opponent(), botNames.front());
    EXPECT_TRUE(Scene()->GetStartInfo().IsDebugStart);
}

TEST_F(DebugConsole, EachCheatKeyActsOnTheSave)
{
    StartInLobby();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab1");
    auto& user = Account().UserData;
    user.HeartModifyTimeSec = ZKContentsRules::UnixNow();
    struct Case
    {
        ZKCheatKind kind;
        std::function<int64_t()> read;
        std::function<bool(int64_t before, int64_t after)> changed;
    };
    const auto plus = [](int64_t n) { return [n](int64_t b, int64_t a) { return a == b + n; }; };
    const Case cases[] = {
        {ZKCheatKind::AddGold, [&] { return int64_t{user.Gold}; }, plus(10000)},
        {ZKCheatKind::AddChoco, [&] { return int64_t{user.Chocolate}; }, plus(10000)},
        {ZKCheatKind::AddStar, [&] { return int64_t{user.TotalStarCount}; }, plus(10000)},
        {ZKCheatKind::GetConsumeItemAll, [&] { return int64_t{user.BoostCount02}; }, plus(100)},
        {ZKCheatKind::GetRewardMail, [&] { return int64_t{Account().MailData.MailCount()}; },
         [](int64_t b, int64_t a) { return a >= b + 3; }},
        {ZKCheatKind::GetFullHeart, [] { return int64_t{ZKContentsRules::GetHeartCount()}; },
         [](int64_t, int64_t a) { return a == ZKContentsRules::GetHeartMaxCount(); }},
        {ZKCheatKind::StartFreeHeartTime, [] { return int64_t{ZKContentsRules::IsHeartFreeTime()}; },
         plus(1)},
        {ZKCheatKind::EndFreeHeartTime, [] { return int64_t{ZKContentsRules::IsHeartFreeTime()}; }, plus(-1)},
        {ZKCheatKind::OpenAllStage, [&] { return int64_t{user.BestClearStageLevel}; },
         [](int64_t, int64_t a) { return a == ZKGameConstants::Table.MaxNormalFieldLevel; }},
        {ZKCheatKind::GetWeaponAll, [&] { return int64_t{Account().WeaponData.WeaponItemCount()}; },
         [](int64_t b, int64_t a) { return a > b || a > 0; }},
        {ZKCheatKind::ClearAchievement, [&] { return int64_t{user.Gold}; }, plus(0)},
    };
    for (const Case& c : cases)
    {
        const int64_t before = c.read();
        Press(*console, "Page1/Button_Cheat" + std::to_string(static_cast<int>(c.kind)));
        const int64_t after = c.read();
        EXPECT_TRUE(c.changed(before, after))
            << "kind " << static_cast<int>(c.kind) << ": " << before << " -> " << after;
        EXPECT_TRUE(ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat)) << "the console stays open";
    }
}

TEST_F(DebugConsole, ARewardDropIsGrantedOnlyWhenItsRowExists)
{
    StartInLobby();
    const ZKRewardDropCategory* drops = ZKTagCategoryInstance<ZKRewardDropCategory>::Get();
    ASSERT_NE(drops, nullptr);
    ASSERT_FALSE(drops->GetIDList().empty());
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab1");
    const auto closeCommon = [&]
    {
        if (auto* common = ZKPopupOpener::GetPopup<ZKPopup_Common>(ZKPopupType::Common))
            common->Close(true);
        RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Common); }, 120);
    };
    TypeInto(*console, console->m_LBRewardDrop.Get(), "-1");
    Press(*console, "Page1/Button_RewardDrop");
    EXPECT_TRUE(ZKPopupOpener::IsPopupShown(ZKPopupType::Common)) << "the number prompt";
    closeCommon();
    const std::string saved = ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.UserID;
    const int32_t mails = Account().MailData.MailCount();
    TypeInto(*console, console->m_LBRewardDrop.Get(), "987654321");
    Press(*console, "Page1/Button_RewardDrop");
    EXPECT_EQ(console->GetLastNotice(), "Not available\nRewardID : 987654321");
    EXPECT_EQ(Account().MailData.MailCount(), mails);
    closeCommon();
    TypeInto(*console, console->m_LBRewardDrop.Get(), std::to_string(drops->GetIDList().front()));
    Press(*console, "Page1/Button_RewardDrop");
    EXPECT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat); }, 120))
        << "a granted reward closes the console for its popups";
    EXPECT_EQ(Account().UserData.UserID, saved);
}

TEST_F(DebugConsole, TheAccountResetStartsAFreshAccountOfTheSameId)
{
    StartInLobby();
    const std::string id = Account().UserData.UserID;
    ASSERT_FALSE(id.empty());
    Account().UserData.Gold = 123456;
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab2");
    Press(*console, "Page2/Button_ClearLocalData");
    ZKPopup_Common* ask = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            ask = ZKPopupOpener::GetPopup<ZKPopup_Common>(ZKPopupType::Common);
            return ask && ask->IsShow() && ask->CanCloseNow();
        },
        120));
    ask->OnClickYes();
    // The restart goes through the intro, and the fresh account plays its first level.
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 2400));
    EXPECT_EQ(Account().UserData.UserID, id);
    EXPECT_NE(Account().UserData.Gold, 123456);
    EXPECT_EQ(Account().UserData.BestClearStageLevel, 0);
}

TEST_F(DebugConsole, TheToolsReachThePlatformStandIns)
{
    StartInLobby();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab2");
    // Reminders: seven, titled by their kinds, 70 seconds ahead and 10 ms apart.
    Press(*console, "Page2/Button_RegisterPush");
    const auto reminders = ZKFileLocalPush::Read(data);
    ASSERT_EQ(reminders.size(), 7u);
    const char* titles[] = {"heart",     "longtimenosee", "morning", "evening",
                            "musicplay", "mmnewopen",     "mmreward"};
    for (size_t i = 0; i < reminders.size(); ++i)
    {
        EXPECT_EQ(reminders[i].title, titles[i]);
        EXPECT_EQ(reminders[i].channel, static_cast<int32_t>(i));
        EXPECT_EQ(reminders[i].delayMs, 70000 + 10 * static_cast<int64_t>(i));
        EXPECT_EQ(reminders[i].body, ZKPopup_Cheat::PushText);
    }
    // Analytics: the check line names the account.
    Press(*console, "Page2/Button_PluginTest");
    std::ifstream lines(data / "analytics.jsonl");
    std::stringstream all;
    all << lines.rdbuf();
    EXPECT_NE(all.str().find("\"chk_TestLog\""), std::string::npos);
    EXPECT_NE(all.str().find(Account().UserData.UserID), std::string::npos);
    // Display: what a phone of this window would be set to.
    Press(*console, "Page2/Button_ResolutionChange");
    EXPECT_EQ(console->GetLastNotice(), "Resolution : 720 x 1280");
    // Ads volume: clamped into 0 to 1, the field shows what was set.
    TypeInto(*console, console->m_AdsVolumeLabel.Get(), "1.5");
    Press(*console, "Page2/Button_AdsVolume");
    EXPECT_EQ(ZKPopup_Cheat::GetAdsVolume(), 1.0f);
    EXPECT_EQ(console->m_AdsVolumeLabel.Get()->GetText(), "1");
    // The random-distribution test: six buckets of the 65536 draws.
    Press(*console, "Page2/Button_RandomTest");
    const std::string buckets = console->m_RandomTestLabel.Get()->GetText();
    EXPECT_NE(buckets.find("Total : 65536"), std::string::npos) << buckets;
    EXPECT_NE(buckets.find("9: 0"), std::string::npos) << buckets;
    Shoot("console-tools-used");
    // The date test reads the feed's first post, or says the feed is empty.
    Press(*console, "Page2/Button_TestThai2");
    const std::string date = console->GetLastNotice();
    EXPECT_TRUE(date == ZKPopup_Cheat::NoFeedPost || (date.size() == 13 && date.ends_with(" ex"))) << date;
    // A full disk, as the device would report it: the save is no longer written.
    Press(*console, "Page2/Button_DiskFull");
    auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
    EXPECT_TRUE(saves->IsDiskFull());
    saves->Account.UserData.Gold += 1;
    saves->MarkAccountDirty();
    saves->WriteNow();
    EXPECT_TRUE(saves->IsAccountDirty()) << "nothing was written";
    saves->ClearDiskFull();
    if (ZKUIGlobalError::IsActive())
        ZKUIGlobalError::Instance()->OnClickConfirm();
    // The rewarded advert: the house advert plays to its end, the result is told, the console closes.
    Press(*console, "Page2/Button_AdmobReward");
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat); }, 1200));
    EXPECT_EQ(console->GetLastNotice().rfind("AdMobReward, Result : ", 0), 0u) << console->GetLastNotice();
}

TEST_F(DebugConsole, TheStageFileLoadStaysInTheDataFolder)
{
    StartInLobby();
    std::filesystem::create_directories(data / "stages");
    std::filesystem::copy_file(std::filesystem::path(ZK_FIXTURE_DIR) / "content" / "Stage_1601.bytes",
                               data / "stages" / "good.bytes");
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    TypeInto(*console, console->m_lbStageFilePath.Get(), "../outside.bytes");
    Press(*console, "Page0/Button_LoadStageFile");
    EXPECT_EQ(console->GetLastNotice(), "데이터 폴더 밖의 파일은 읽지 않습니다 : ../outside.bytes");
    ZKPopupOpener::ClosePopup(ZKPopupType::Common);
    RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Common); }, 120);
    TypeInto(*console, console->m_lbStageFilePath.Get(), "stages/good.bytes");
    Press(*console, "Page0/Button_LoadStageFile");
    EXPECT_EQ(console->GetLastNotice().rfind("로드성공 : stages/good.bytes v", 0), 0u)
        << console->GetLastNotice();
}

TEST_F(DebugConsole, ASampleStageStartsWithoutSpendingAHeart)
{
    StartInLobby();
    const int32_t hearts = ZKContentsRules::GetHeartCount();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab4");
    const engine::Object* page = console->m_Tabs[ZKPopup_Cheat::SamplesPage].Get();
    ASSERT_NE(page, nullptr);
    // The second sheet's first stage.
    Press(*console, "Page4/Button_SheetNext");
    const engine::Object* sheet = page->FindChild("Sheet1");
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->IsActiveInHierarchy());
    EXPECT_FALSE(page->FindChild("Sheet0")->IsActiveInHierarchy());
    Shoot("console-samples-2");
    ASSERT_GT(sheet->GetChildCount(), 0u);
    const engine::Object* first = sheet->GetChild(0);
    ClickObject(*first);
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200)) << first->GetName();
    EXPECT_EQ("Button_Stage" + std::to_string(Scene()->GetStartInfo().Setting.StageUID), first->GetName());
    EXPECT_EQ(ZKContentsRules::GetHeartCount(), hearts);
}
#else
// A player's build: F12 over the lobby opens nothing.
TEST_F(DebugConsoleGame, TheConsoleKeyDoesNothing)
{
    StartInLobby();
    const int before = ZKPopupOpener::GetOpenPopupCount();
    Key(SDLK_F12);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat));
    EXPECT_EQ(ZKPopupOpener::GetOpenPopupCount(), before);
}
#endif
} // namespace
