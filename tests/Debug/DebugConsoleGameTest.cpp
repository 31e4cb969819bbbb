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
#include "UIComboBox.h"
#include "ZKAddressableAssetManager.h"
#include "ZKAdsManager.h"
#include "ZKAlbumData.h"
#include "ZKAppContext.h"
#include "ZKCheatDiagnostics.h"
#include "ZKCheatInputField.h"
#include "ZKContentsCommonData.h"
#include "ZKEffectPool.h"
#include "ZKFieldData.h"
#include "ZKGameConstants.h"
#include "ZKIngameContext.h"
#include "ZKLoadingEditorScene.h"
#include "ZKLocalPush.h"
#include "ZKLoginServices.h"
#include "ZKMergeMatchContentsManager.h"
#include "ZKPlayerTutorialManager.h"
#include "ZKPopupPuzzleContentsEnter.h"
#include "ZKPopupServices.h"
#include "ZKPopup_Cheat.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_IngameEnterNew.h"
#include "ZKPvpContentsManager.h"
#include "ZKResourceCache.h"
#include "ZKRewardData.h"
#include "ZKSNSState.h"
#include "ZKShopEditorScene.h"
#include "ZKSocialServices.h"
#include "ZKSoundBGMPlayer.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKStoredPrefs.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTestComboBox.h"
#include "ZKTestRandomPanel.h"
#include "ZKTestSceneFramework.h"
#include "ZKTestScript.h"
#include "ZKTimeUtil.h"
#include "ZKToolSceneFramework.h"
#include "ZKTrackerFacade.h"
#include "ZKTutorialController.h"
#include "ZKTutorialData.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUILoading.h"
#include "ZKUIUtilText.h"
#include "ZKUnbiasedTime.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#endif

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace
{
// Tests advance the game by this fixed step, not by the wall clock, so a frame limit is a span of
// game time: 120 frames are 2 seconds, 1200 are 20. A slow machine takes longer to run a wait, but
// does not cut it short.
constexpr double kFrame = 1.0 / 60.0;

// Boots the game over a data folder of the test's own and drives it frame by frame. Input goes
// into SDL's event queue, a frame is run so the game can take it, and the result is read from the
// scene, the popups or the live save. Waits go through RunUntil with a frame limit, so a game that
// never reaches the expected state fails the test instead of hanging it. Both build variants use
// this class; the tests that need the console use the one derived from it.
class DebugConsoleGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The platform has to exist before anything else here, because Prepare and the loop are
        // both handed a reference to it. A fatal failure in SetUp skips the test body, though
        // TearDown still runs.
        platform = MakeOffscreenPlatform();
        ASSERT_NE(platform, nullptr);
        // The folder is named after the running test, as in
        // tmp/debug-console-EachCheatKeyActsOnTheSave, so tests run in parallel processes do not
        // write over one another's save.
        data =
            std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "tmp" /
            ("debug-console-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ZKHeadlessBoot::Prepare(world, *platform, data);
        // The context settings are written after Prepare, so nothing it puts there can override
        // them.
        ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
        // The console's entries must not lean on the tests' open levels.
        ZKAppContext::Get().OpenEveryStage = false;
        // The scene parts are reset through the class and not through an object of this fixture,
        // so their state could carry over from test to test. That is why both SetUp and TearDown
        // reset them.
        ZKIngameSceneParts::Reset();
        loop = std::make_unique<engine::PlatformLoop>(world, *platform);
    }
    void TearDown() override
    {
        // The order matters: the game stops while the loop, the platform and the world still
        // exist, and the loop goes before the platform and world it was built on. The data folder
        // is removed last, when the stopped game no longer has a reason to write into it.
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
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame and a limit of 120 gives it 121 chances. Callers often
        // assign a captured pointer inside the condition and use it after the wait, so the last
        // call must be the one that decides the result.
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
        // Gives the in-game scene only when it can be used: null before the game starts, while
        // another kind of scene is current, before the scene has loaded, and while the manager is
        // still loading. Tests therefore wait for a non-null result first and dereference it
        // afterwards.
        auto* scene = manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
        return scene && scene->IsLoaded() && !manager->IsLoading() ? scene : nullptr;
    }
    // A player past the first level, at the lobby's home.
    void StartInLobby()
    {
        // A new save goes straight into the first level and does not stop at the lobby. This first
        // start exists to reach that level; the level is then recorded as cleared, and a second
        // start over the same save lands in the lobby. Tests that begin here thus have a best
        // cleared level of 1.
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200))
            << "a new player plays the first level";
        AppGameSession::SaveFirstLevelCleared();
        game.Stop();
        BootIntoLobby();
    }
    // The game started again over the same save, up to the home's Start.
    void BootIntoLobby()
    {
        // Start hands out the manager again on each start, so the old pointer must be replaced
        // here. A failed ASSERT leaves just this helper, which is why tests that restart halfway
        // wrap the call in ASSERT_NO_FATAL_FAILURE to stop themselves too.
        manager = game.Start(world, *loop);
        // Being in the field scene is not enough, since the home's Start button may come later.
        // Waiting for both means the lobby is up before a test sends its first key.
        ASSERT_TRUE(RunUntil([&] { return InField() && AppGameSession::HomeStartButton(); }, 1200));
    }
    void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE)
    {
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error, so comparing with 1 catches both failures. Only the key press
        // is sent, with no release, and the frame after it lets the game take the event.
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Frame();
    }
    void Type(const std::string& text)
    {
        // An SDL2 text event holds 32 bytes including the terminator. The zeroed event and the
        // copy of at most 31 bytes keep the text terminated, but anything longer is cut off here;
        // use TypeLong for such text.
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text.c_str(), sizeof e.text.text - 1);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Frame();
    }
    // A click where the window shows the object.
    void ClickObject(const engine::Object& object)
    {
        // Turns a world position into a window pixel. The window is 720 x 1280, so the camera's
        // position falls on pixel (360, 640), and y grows upwards in the world but downwards in
        // the window. An object 245 left of the camera and 300 above it is clicked at (360 - 245,
        // 640 - 300) = (115, 340).
        const engine::Vector3 at = object.GetTransform().GetPosition();
        const engine::Vector3 eye =
            ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        const engine::Vector2 pixel{360 + (at.x - eye.x), 640 - (at.y - eye.y)};
        // The press and the release get a frame each, so the game sees the button held before it
        // is let go. The click goes by position alone: whatever takes input at that pixel receives
        // it, even if that is not the object passed in.
        PushMouse(SDL_MOUSEBUTTONDOWN, pixel);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, pixel);
        Frame();
    }
    // A reference into the live save, so tests use it both to read results and to plant starting
    // values such as gold or tickets without going through the game.
    static ZKLocalData_Account& Account() { return ZKSingleton<ZKLocalDataManager>::Instance()->Account; }

    // Members are destroyed in reverse order of declaration. The world comes first so that it
    // outlives the loop, the platform and the game that work on it.
    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::PlatformLoop> loop;
    AppGameSession game;
    // Not owned here. It comes from the game's Start, is replaced at each start and is cleared in
    // TearDown; the helpers that can run before a start test it for null.
    ZKSceneFrameworkManager* manager = nullptr;
    std::filesystem::path data;
};

#if defined(ZK_DEBUG_TOOLS)
// Adds the steps for working the console by hand: open it with F12, press a tab, type into a
// field, press a button, then read the notice or the save. The stages page, Page0, is the one
// shown on opening; buttons on the others need their tab pressed first, because Press insists that
// its target is visible.
class DebugConsole : public DebugConsoleGame
{
protected:
    // F12 over the lobby, and the console once it is done opening.
    ZKPopup_Cheat* OpenConsole()
    {
        // F12 is a toggle, so call this only while the console is closed: over an open console the
        // same key would put it away.
        Key(SDLK_F12);
        ZKPopup_Cheat* console = nullptr;
        // The wait lasts until the popup reports that it can be closed, which is when its opening
        // is over. The result of the wait is dropped because the pointer is tested again below: a
        // console that is shown but slow is still returned, and null means none was shown.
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
        // Paths start below the console's panel, so "Page1/Button_Cheat4" looks up
        // "Panel/Page1/Button_Cheat4". The child must also be active, because the click goes by
        // position: a button on a hidden page would pass the click on to whatever is shown at that
        // place.
        const engine::Object* button = console.GetObject().FindChild("Panel/" + path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsActiveInHierarchy()) << path;
        ClickObject(*button);
    }
    // Clicks the field and types into it, as a developer would.
    void TypeInto(ZKPopup_Cheat& console, ZKCheatInputField* field, const std::string& text)
    {
        // Clicking the field is what selects it, so the field's page must be the one on show.
        ASSERT_NE(field, nullptr);
        ClickObject(field->GetObject());
        ASSERT_TRUE(field->IsSelected());
        // Typed text joins what the field already holds, so the old text goes first, one Backspace
        // and one frame per character. An empty text is allowed and simply leaves the field empty,
        // which the records test uses.
        while (!field->GetText().empty())
            Key(SDLK_BACKSPACE);
        Type(text);
        EXPECT_EQ(field->GetText(), text);
        (void)console;
    }
    void Shoot(const std::string& name) { WriteScreen(*platform, name, "debug-shots"); }
    // The scene of that kind, once it is loaded and shown.
    bool WaitForScene(ZKSceneType type)
    {
        // The scene type alone is not enough, since the scene may still be loading under it.
        // Unlike Scene(), this is not tied to the in-game framework class, so it also serves the
        // tool scenes and the card game.
        return RunUntil(
            [&]
            {
                return manager->CurrentSceneType() == type && !manager->IsLoading() &&
                       manager->CurrentFramework() && manager->CurrentFramework()->IsLoaded();
            },
            1200);
    }
    // Typed in pieces, as the window system hands long text over.
    void TypeLong(ZKCheatInputField* field, const std::string& text)
    {
        // Does the work of TypeInto for text too long for one event, such as a file path. It ends
        // in an ASSERT, since a path with a piece missing would make the steps after it
        // meaningless.
        ASSERT_NE(field, nullptr);
        ClickObject(field->GetObject());
        ASSERT_TRUE(field->IsSelected());
        while (!field->GetText().empty())
            Key(SDLK_BACKSPACE);
        // Pieces of 20 bytes stay under the 31 that one text event can carry: a 50-byte path goes
        // in as 20, 20 and 10. The cut is made by bytes, so a multi-byte UTF-8 character could be
        // split between two events; keep such text to ASCII.
        for (size_t at = 0; at < text.size(); at += 20)
            Type(text.substr(at, 20));
        ASSERT_EQ(field->GetText(), text);
    }
    void CloseCommon()
    {
        // Waits until the popup has really gone, up to 2 seconds. Later clicks are sent by
        // position, so a popup still lying over the console could take them.
        ZKPopupOpener::ClosePopup(ZKPopupType::Common);
        RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Common); }, 120);
    }
    // The console's scenes page, and the scene its button enters.
    ZKSceneBase* EnterToolScene(const std::string& button, ZKSceneType type)
    {
        // Returns null both when the console does not open and when the scene does not load in
        // time. Callers pass the result to a dynamic_cast, which keeps null as null, so one
        // ASSERT_NE covers those failures and a scene of the wrong class.
        ZKPopup_Cheat* console = OpenConsole();
        if (!console)
            return nullptr;
        // The tab is found through the ScenesPage constant, but the button's path spells out
        // Page5. If the pages are reordered, both must still mean the same page.
        Press(*console, "Tab" + std::to_string(ZKPopup_Cheat::ScenesPage));
        Press(*console, "Page5/" + button);
        return WaitForScene(type) ? manager->CurrentFramework() : nullptr;
    }
    // Whether the window shows the random test's picture there: red of the
    // drawn values, nothing of green or blue.
    bool ShowsRedPicture(int x, int y)
    {
        // Samples an 11 x 11 grid, 8 pixels apart, about the point. A single sample with green or
        // blue above 12 fails the check, and more than 20 of the 121 must have red above 40, so a
        // plain black area does not pass as the picture. A failed capture also gives false, the
        // same answer as no picture.
        auto shot = platform->Capture();
        if (!shot.ok())
            return false;
        int red = 0;
        for (int dy = -40; dy <= 40; dy += 8)
            for (int dx = -40; dx <= 40; dx += 8)
            {
                const engine::Color32 c = shot->GetPixel(x + dx, y + dy);
                if (c.g > 12 || c.b > 12)
                    return false;
                red += c.r > 40 ? 1 : 0;
            }
        return red > 20;
    }
    // Whether most of the square about (x, y) differs from the plain backdrop at (bx, by).
    bool ShowsSomethingOverBackdrop(int x, int y, int bx, int by)
    {
        // Compares a 9 x 9 grid with a single reference pixel, so the caller must pick (bx, by)
        // where nothing is drawn over the backdrop. A sample counts when one of its channels is
        // more than 40 away. More than half of the 81 must count: 41 passes, 40 does not.
        auto shot = platform->Capture();
        if (!shot.ok())
            return false;
        const engine::Color32 plain = shot->GetPixel(bx, by);
        auto far = [](int a, int b) { return std::abs(a - b) > 40; };
        int differing = 0, samples = 0;
        for (int dy = -24; dy <= 24; dy += 6)
            for (int dx = -24; dx <= 24; dx += 6)
            {
                const engine::Color32 c = shot->GetPixel(x + dx, y + dy);
                differing += far(c.r, plain.r) || far(c.g, plain.g) || far(c.b, plain.b) ? 1 : 0;
                ++samples;
            }
        return differing * 2 > samples;
    }
};

TEST_F(DebugConsole, TheKeyOpensTheConsoleOverTheLobbyWithItsPages)
{
    StartInLobby();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr) << "F12 opens the console over the lobby";
    // Plain F12 opens on the stages page and Shift+F12, tested at the end, on the tools page.
    EXPECT_EQ(console->GetShownPage(), ZKPopup_Cheat::StagesPage);
    const std::string bound = std::to_string(ZKGameConstants::Table.MaxNormalFieldLevel);
    EXPECT_EQ(console->m_PossibleStartLevelLabel.Get()->GetText(), "1 ~ " + bound);
    Shoot("console-stages");
    // Indexed by page number, so it needs one name per page in page order. The loop starts at the
    // second page because the first was shown and photographed on opening.
    const char* names[] = {"console-stages",  "console-cheats", "console-tools",  "console-info",
                           "console-samples", "console-scenes", "console-records"};
    for (size_t page = ZKPopup_Cheat::CheatKeysPage; page < ZKPopup_Cheat::PageCount; ++page)
    {
        Press(*console, "Tab" + std::to_string(page));
        EXPECT_EQ(console->GetShownPage(), page);
        Shoot(names[page]);
    }
    // The diagnostics follow the frames.
    const std::string info = console->m_ScreenSizeLabel.Get()->GetText();
    // rfind with start position 0 can only match at the very beginning, so a result of 0 means the
    // text starts with this prefix. The tests use this form wherever the rest of a text varies.
    EXPECT_EQ(info.rfind("W : 720, H : 1280\n", 0), 0u) << info;
    EXPECT_NE(info.find("\nPvp 동기상태 : "), std::string::npos);
    Key(SDLK_F12);
    EXPECT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat); }, 120))
        << "F12 puts the console away";

    // Shift+F12 opens it on its third page.
    Key(SDLK_F12, KMOD_LSHIFT);
    ZKPopup_Cheat* tools = nullptr;
    // The wait of OpenConsole is written out again here because that helper sends the plain key,
    // which would open the other page.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            tools = ZKPopupOpener::GetPopup<ZKPopup_Cheat>(ZKPopupType::Cheat);
            return tools && tools->IsShow() && tools->CanCloseNow();
        },
        120));
    EXPECT_EQ(tools->GetShownPage(), ZKPopup_Cheat::ToolsPage);
}

TEST_F(DebugConsole, TheBoundLevelPlaysFreeOfTheLockAndTheHeart)
{
    StartInLobby();
    // The bound lies far past the one level cleared.
    const int32_t hearts = ZKContentsRules::GetHeartCount();
    ASSERT_GT(hearts, 0) << "the enter popup itself asks for a heart in hand";
    const int32_t bound = ZKGameConstants::Table.MaxNormalFieldLevel;
    // With one level cleared, level 2 is next in line and might be open anyway. Only a bound of 3
    // or more shows that the console got past the lock.
    ASSERT_GT(bound, 2);
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    TypeInto(*console, console->m_lbSelectStage.Get(), std::to_string(bound));
    // Button paths with Korean words are node names in the console's layout, not display text, so
    // they must match exactly; this one means "normal".
    Press(*console, "Page0/Button_일반");
    ZKPopup_IngameEnterNew* enter = nullptr;
    // The play button is clicked only after the popup has finished opening. The pointer set inside
    // the condition stays in use after the wait.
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
    // Still 1, the value the start in the lobby left, so the level was entered without raising the
    // player's progress to reach it.
    EXPECT_EQ(Account().UserData.BestClearStageLevel, 1) << "nothing was opened to get there";
    EXPECT_FALSE(ZKUIGlobalError::IsActive());
}

TEST_F(DebugConsole, OnePastTheBoundOrLettersAreTurnedAway)
{
    StartInLobby();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    const int32_t bound = ZKGameConstants::Table.MaxNormalFieldLevel;
    // One above the bound is the smallest number that must be refused, so a comparison that is off
    // by one shows up here.
    TypeInto(*console, console->m_lbSelectStage.Get(), std::to_string(bound + 1));
    Press(*console, "Page0/Button_일반");
    EXPECT_TRUE(ZKUIGlobalError::IsActive());
    // The notice says that the level cannot be entered and names the highest one that can. It is
    // built from the same table value that set the bound, so a longer table does not break the
    // test.
    EXPECT_EQ(console->GetLastNotice(),
              "입장 불가능한 Level입니다. " + std::to_string(bound) + "까지 입장가능합니다.");
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::IngameEnterNew));
    // The error is confirmed and waited away before the next field is clicked, as it would
    // otherwise still be up over the console.
    ZKUIGlobalError::Instance()->OnClickConfirm();
    RunUntil([] { return !ZKUIGlobalError::IsActive(); }, 120);

    // The two refusals take different ways: a number out of range raises the global error, while
    // text that is no number brings just the prompt asking for one. This half uses the TriPeaks
    // field, so a second entry button is covered too.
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
    // The bot names are collected up front, because the test checks that the opponent is one of
    // the table's rows without fixing which one.
    std::vector<std::string> botNames;
    for (const auto& row : common->PvpBattleBotDataList)
        botNames.push_back(row->Name);
    // The opponent is the first player whose actor id is not the local one. An empty string means
    // there was none, and it then fails the name checks with nothing to print. Call this only
    // after Scene() has been waited for.
    const auto opponent = [&]() -> std::string
    {
        // The own side carries the player's own name now, not "Me".
        const ZKIngameStartInfo& start = Scene()->GetStartInfo();
        for (const ZKIngamePlayerInfo& player : start.Players)
            if (player.ActorId != start.MyActorId)
                return player.NickName;
        return {};
    };
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    TypeInto(*console, console->m_lbSelectStagePvp.Get(), "1");
    Press(*console, "Page0/Button_PvP");
    // PvP goes from the button straight into a scene; there is no enter popup to confirm as there
    // is for a normal level.
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    EXPECT_EQ(Scene()->GetStartInfo().GameKind, ZKIngameGameKind::PVP);
    EXPECT_NE(std::find(botNames.begin(), botNames.end(), opponent()), botNames.end()) << opponent();
    EXPECT_TRUE(Scene()->GetStartInfo().IsDebugStart) << "a test play: its result pays no rank points";
    // Back in the lobby, the tutorial plays the first bot.
    game.Stop();
    ASSERT_NO_FATAL_FAILURE(BootIntoLobby());
    // The console must be opened and looked up again: the earlier pointer belongs to the run that
    // was just stopped.
    console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Page0/Button_PvpTutorial");
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    // The normal entry accepts any bot of the table, but the tutorial is held to its first row, so
    // reordering the table changes whom the tutorial plays.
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
    // Hearts depend on time, so the heart clock is set to now; otherwise time that had already
    // passed could count towards the heart readings below.
    user.HeartModifyTimeSec = ZKContentsRules::UnixNow();
    // One row per button: the value is read, the button for the kind is pressed, the value is read
    // again and the two are judged together. The button is found by the number of the enum value,
    // so renumbering ZKCheatKind without the layout breaks the lookup.
    struct Case
    {
        ZKCheatKind kind;
        std::function<int64_t()> read;
        std::function<bool(int64_t before, int64_t after)> changed;
    };
    // Builds a check for an exact step. plus(10000) accepts 500 -> 10500 and nothing else; plus(0)
    // demands that the value did not move.
    const auto plus = [](int64_t n) { return [n](int64_t b, int64_t a) { return a == b + n; }; };
    // The order matters for the free-heart pair: starting takes the flag from 0 to 1, and ending
    // can then take it from 1 to 0. Where the size of the grant is not fixed, the row sets a floor
    // instead, such as three more mails or a weapon count above zero. The achievement row checks
    // that gold stays as it was.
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
    // The last part grants the first row of this list, so an empty table must stop the test here.
    ASSERT_FALSE(drops->GetIDList().empty());
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab1");
    const auto closeCommon = [&]
    {
        // Tolerates there being no popup: it closes one if found, then waits until none is shown.
        // Without this the next field could not be clicked.
        if (auto* common = ZKPopupOpener::GetPopup<ZKPopup_Common>(ZKPopupType::Common))
            common->Close(true);
        RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Common); }, 120);
    };
    // A negative number is turned away by the number check, before the table is asked.
    TypeInto(*console, console->m_LBRewardDrop.Get(), "-1");
    Press(*console, "Page1/Button_RewardDrop");
    EXPECT_TRUE(ZKPopupOpener::IsPopupShown(ZKPopupType::Common)) << "the number prompt";
    closeCommon();
    const std::string saved = ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.UserID;
    const int32_t mails = Account().MailData.MailCount();
    // A proper number with no row in the table, so it passes the number check and must be refused
    // by the lookup. The mail count taken just before shows that the refusal granted nothing.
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
    // An odd amount that can be told from a fresh account's gold after the reset.
    Account().UserData.Gold = 123456;
    // The device's one-time flags go with the account: a fresh player sees the popups again.
    {
        // The flag is set through the same stored preferences the game uses and read back at once,
        // so its return at the end proves that the reset cleared it. The block ends these helper
        // objects before the reset; new ones read the result.
        ZKStoredPrefs stored(world.GetPreferences());
        ZKPrefKeys(stored).SetPiggyBankPopupShown();
        ASSERT_FALSE(ZKPrefKeys(stored).ShouldShowPiggyBankPopup());
    }
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab2");
    Press(*console, "Page2/Button_ClearLocalData");
    ZKPopup_Common* ask = nullptr;
    // The button asks first and the reset begins with the answer, so the question has to be open
    // before it can be answered. Yes is given by calling the popup's handler directly, not by a
    // click.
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
    ZKStoredPrefs stored(world.GetPreferences());
    EXPECT_TRUE(ZKPrefKeys(stored).ShouldShowPiggyBankPopup());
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
    // The position in this list is also the channel number, so the order is part of what is
    // checked. The delays follow it as well: entry 0 is due after 70000 ms and entry 6 after
    // 70060.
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
    // The quotes are part of the search, so it matches the whole JSON string and not a longer name
    // that merely contains it.
    EXPECT_NE(all.str().find("\"chk_TestLog\""), std::string::npos);
    EXPECT_NE(all.str().find(Account().UserData.UserID), std::string::npos);
    // Display: the game's screen is set to the reference shape of this window, full screen,
    // and the diagnostics count the change.
    engine::Platform* platform = ZKAppContext::Get().Platform;
    ASSERT_NE(platform, nullptr);
    const engine::PixelSize window = platform->GetWindowSize();
    // The expected size comes from the console's own function, so this checks that the computed
    // size is applied and counted, not how it is computed.
    const engine::PixelSize asked = ZKPopup_Cheat::ResolutionFor(window.width, window.height);
    const int changesBefore = ZKCheatDiagnostics::Gather().ChangeCount;
    Press(*console, "Page2/Button_ResolutionChange");
    EXPECT_EQ(platform->GetLogicalSize(), asked);
    const ZKCheatDiagnostics::Facts facts = ZKCheatDiagnostics::Gather();
    EXPECT_EQ(facts.CurrentWidth, asked.width);
    EXPECT_EQ(facts.CurrentHeight, asked.height);
    EXPECT_EQ(facts.ChangeCount, changesBefore + 1);
    // Keeps the logical size and takes back the full screen, as the steps after it click by window
    // position again.
    ASSERT_TRUE(platform->SetResolution(platform->GetLogicalSize(), false));
    Frame();
    // Ads volume: clamped into 0 to 1, the field shows what was set.
    TypeInto(*console, console->m_AdsVolumeLabel.Get(), "1.5");
    Press(*console, "Page2/Button_AdsVolume");
    EXPECT_EQ(ZKAdsManager::Instance()->GetAppVolume(), 1.0f);
    // 1.5 is cut to 1.0 and written back without decimals, so the field shows what was set and not
    // what was typed.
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
    // Two outcomes are allowed because the feed's content is not fixed here. The length of 13
    // leaves ten characters for the date before the three of " ex".
    EXPECT_TRUE(date == ZKPopup_Cheat::NoFeedPost || (date.size() == 13 && date.ends_with(" ex"))) << date;
    // A full disk, as the device would report it: the save is no longer written.
    Press(*console, "Page2/Button_DiskFull");
    auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
    EXPECT_TRUE(saves->IsDiskFull());
    // A change is made and marked first, so there is something to write. WriteNow must then leave
    // the dirty mark in place: a mark that had been cleared would mean the change counts as saved
    // although it is not on disk.
    saves->Account.UserData.Gold += 1;
    saves->MarkAccountDirty();
    saves->WriteNow();
    EXPECT_TRUE(saves->IsAccountDirty()) << "nothing was written";
    // The pretended state is lifted again so that later saves work, and an error raised by it is
    // confirmed so that it does not cover the next button.
    saves->ClearDiskFull();
    if (ZKUIGlobalError::IsActive())
        ZKUIGlobalError::Instance()->OnClickConfirm();
    // The rewarded advert: the house advert plays to its end, the result is told, the console closes.
    Press(*console, "Page2/Button_AdmobReward");
    // The limit is 20 seconds of game time because the advert plays to its end first. Only the
    // start of the notice is checked, so either result of the advert will do.
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat); }, 1200));
    EXPECT_EQ(console->GetLastNotice().rfind("AdMobReward, Result : ", 0), 0u) << console->GetLastNotice();
}

TEST_F(DebugConsole, TheStageFileLoadStaysInTheDataFolder)
{
    StartInLobby();
    std::filesystem::create_directories(data / "stages");
    // A real stage file is put inside the data folder, so the second load has something valid to
    // read and differs from the first in where the path leads.
    std::filesystem::copy_file(std::filesystem::path(ZK_FIXTURE_DIR) / "content" / "Stage_1601.bytes",
                               data / "stages" / "good.bytes");
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    // Climbs one level out of the data folder. No such file is created, yet the notice speaks of a
    // file outside the folder and not of a missing one, so the refusal rests on the path alone.
    TypeInto(*console, console->m_lbStageFilePath.Get(), "../outside.bytes");
    Press(*console, "Page0/Button_LoadStageFile");
    EXPECT_EQ(console->GetLastNotice(), "데이터 폴더 밖의 파일은 읽지 않습니다 : ../outside.bytes");
    ZKPopupOpener::ClosePopup(ZKPopupType::Common);
    RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Common); }, 120);
    TypeInto(*console, console->m_lbStageFilePath.Get(), "stages/good.bytes");
    Press(*console, "Page0/Button_LoadStageFile");
    // The notice means "load succeeded" and goes on with a version after the v, which is left
    // open.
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
    // In spite of its name, m_Tabs holds the pages and not the tab buttons: the sample sheets are
    // found as children of this object.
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
    // Taken by position and not by name, so the test follows the sheet when its stages change. It
    // does rely on the first child being a stage button.
    const engine::Object* first = sheet->GetChild(0);
    ClickObject(*first);
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200)) << first->GetName();
    // The button's node name carries the stage's id, so a button named Button_Stage1601 must start
    // stage 1601. Comparing the two shows that the press started its own stage and not a
    // neighbour.
    EXPECT_EQ("Button_Stage" + std::to_string(Scene()->GetStartInfo().Setting.StageUID), first->GetName());
    EXPECT_EQ(ZKContentsRules::GetHeartCount(), hearts);
}
TEST_F(DebugConsole, TheScenesPageReachesTheTestBedAndTheEditors)
{
    StartInLobby();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    // Goes through the tool scenes in one run, since part of what is checked is that each scene
    // cleans up when the next one takes over. After the test bed, the following scenes are entered
    // from inside a tool scene, not from the lobby.
    Press(*console, "Tab" + std::to_string(ZKPopup_Cheat::ScenesPage));
    EXPECT_EQ(console->GetShownPage(), ZKPopup_Cheat::ScenesPage);
    Press(*console, "Page5/Button_SceneTestTvq");
    ASSERT_TRUE(WaitForScene(ZKSceneType::TestTvq)) << "the test bed comes up";
    auto* bed = dynamic_cast<ZKTestSceneFramework*>(manager->CurrentFramework());
    ASSERT_NE(bed, nullptr);
    EXPECT_TRUE(bed->IsContextWired());
    // The counter must grow over a single frame; a context that was merely created would stay
    // where it is.
    const int updates = bed->GetContextUpdates();
    Frame();
    EXPECT_GT(bed->GetContextUpdates(), updates) << "its context is stepped every frame";
    ASSERT_NE(bed->GetMusic(), nullptr);
    EXPECT_EQ(bed->GetMusic()->GetSoundID(), ZKTestSceneFramework::MusicSoundID);
    engine::Object* screen = bed->GetScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->FindChild("EditorMarker"), nullptr) << "the editor's marker went as the scene started";
    // A block of each colour from the block views, on the in-game layer beside the picture.
    EXPECT_TRUE(bed->GetBlockViews().IsInitialized());
    EXPECT_EQ(bed->GetBlockViews().GetCreatedCount(), ZKTestSceneFramework::ShownBlocks);
    ASSERT_EQ(bed->GetBlocks().size(), static_cast<size_t>(ZKTestSceneFramework::ShownBlocks));
    ASSERT_NE(bed->GetBoardLayer(), nullptr);
    EXPECT_EQ(bed->GetBoardLayer()->GetParent(), ZKUIRoot::Instance()->IngameParent());
    EXPECT_TRUE(ZKEffectPool::Shared().IsInitialized());
    ASSERT_NE(bed->GetEffects(), nullptr) << "the game's in-game effects";
    // Block i stands at (-245 or 245, 300 - 80 (i mod 3)) of the 720 x 1280 screen.
    for (const auto& [x, y] : {std::pair{115, 340}, std::pair{115, 500}, std::pair{605, 420}})
        EXPECT_TRUE(ShowsSomethingOverBackdrop(x, y, 40, 760)) << "a block at " << x << ", " << y;
    ClickObject(*screen->FindChild("Button_BlockBurst"));
    // A lower limit and not an exact count, because a block may bring more than one effect. The
    // later wait for zero shows that they all end.
    EXPECT_GE(ZKEffectPool::Shared().GetActiveCount(), static_cast<size_t>(ZKTestSceneFramework::ShownBlocks))
        << "every block bursts";
    Frame();
    Frame();
    Shoot("scene-testbed-bursts");
    EXPECT_TRUE(RunUntil([] { return ZKEffectPool::Shared().GetActiveCount() == 0; }, 600))
        << "the bursts end and go back to the pool";
    // The clock counts from an instant long past.
    ASSERT_NE(bed->GetClock(), nullptr);
    // The text is expected to start with a minus sign, as the instant it counts from has passed.
    EXPECT_EQ(bed->GetClock()->GetText().rfind('-', 0), 0u) << bed->GetClock()->GetText();
    // The random test: its picture on screen, its buckets and total.
    ZKTestRandomPanel* random = bed->GetRandomTest();
    ASSERT_NE(random, nullptr);
    // The same spot is checked before the test runs, so the later success cannot come from
    // something red that was there already.
    EXPECT_FALSE(ShowsRedPicture(360, 420)) << "no picture before the test";
    ClickObject(*screen->FindChild("RandomTest/Button_RandomTest"));
    Frame();
    EXPECT_NE(random->GetTexture(), engine::NoTexture);
    EXPECT_EQ(random->m_TotalLabelList.Get()->GetText(), "65536");
    EXPECT_EQ(random->m_LabelList[9].Get()->GetText(), "0");
    EXPECT_NE(random->m_LabelList[0].Get()->GetText(), "0");
    EXPECT_TRUE(ShowsRedPicture(360, 420)) << "the picture shows where the test bed put it";
    // The combo box: filled by the setting, the first line selected by the start.
    ClickObject(*screen->FindChild("Button_ComboSetting"));
    // The order is needed: the first button fills the list, and the second can then select its
    // first line, "Test0".
    ClickObject(*screen->FindChild("Button_ComboStart"));
    ZKTestComboBox* combo = bed->GetComboTest();
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->m_ComboBox.Get(), nullptr);
    EXPECT_EQ(combo->m_ComboBox.Get()->items.size(), 10u);
    EXPECT_EQ(combo->m_ComboBox.Get()->GetValue(), "Test0");
    Frame();
    Shoot("scene-testbed");
    // The open list ends above the buttons under it.
    const engine::Object* list = combo->m_ComboBox.Get()->GetObject().FindChild("Drop-down List");
    ASSERT_NE(list, nullptr);
    const auto* listPanel =
        list->FindChild("Panel") ? list->FindChild("Panel")->GetComponent<engine::ui::Panel>() : nullptr;
    ASSERT_NE(listPanel, nullptr);
    // The list hangs down from its position, so its lower edge is the position less the panel's
    // clip height. The button is measured from its middle, with 35 added to reach its upper edge.
    // World y grows upwards, so the larger value is the higher one.
    const float listBottom = list->GetTransform().GetPosition().y - listPanel->GetClipSize().y;
    const engine::Object* button = screen->FindChild("Button_ComboStart");
    ASSERT_NE(button, nullptr);
    const float buttonTop = button->GetTransform().GetPosition().y + 35;
    EXPECT_GT(listBottom, buttonTop);
    // The list is still open from the start button, so it is closed before the test leaves the
    // scene.
    UIComboBox::Close();
    Frame();

    // The loading editor shows a loading picture of the table inside the loading screen.
    auto* loadingEditor = dynamic_cast<ZKLoadingEditorScene*>(
        EnterToolScene("Button_SceneLoadingEditor", ZKSceneType::LoadingEditor));
    ASSERT_NE(loadingEditor, nullptr);
    EXPECT_FALSE(ZKEffectPool::Shared().IsInitialized()) << "the test bed gave the effects' pool back";
    EXPECT_EQ(ZKUIRoot::Instance()->IngameParent()->FindChild("TestBedBoard"), nullptr);
    const auto pictures = ZKLoadingEditorScene::LoadingPictures();
    ASSERT_FALSE(pictures.empty());
    engine::Object* editor = ZKUIRoot::Instance()->UIParent()->FindChild("LoadingEditor");
    ASSERT_NE(editor, nullptr);
    Shoot("scene-loading-editor");
    ZKUILoading* loading = ZKUILoading::Get();
    ASSERT_NE(loading, nullptr);
    // The loading screen must be down before the click, or finding it active afterwards would
    // prove nothing.
    ASSERT_FALSE(loading->IsActive());
    ClickObject(*editor->FindChild("Button_Loading0"));
    // The screen can be up before its picture has been made, so the wait asks for both; otherwise
    // the screenshot might show an empty loading screen.
    ASSERT_TRUE(RunUntil([&] { return loading->IsActive() && loading->GetLoadingObject(); }, 60));
    EXPECT_TRUE(loadingEditor->IsPreviewing());
    Shoot("scene-loading-preview");
    EXPECT_TRUE(RunUntil([&] { return !loading->IsActive(); }, 600)) << "the preview goes after a while";

    // The two editors, each with its screen and the way back.
    auto* achievements = dynamic_cast<ZKToolSceneFramework*>(
        EnterToolScene("Button_SceneAchievementEditor", ZKSceneType::AchievementEditor));
    ASSERT_NE(achievements, nullptr);
    // The tool UI can report a root that it made itself. Inside the booted game the root already
    // exists, so it must have used that one.
    EXPECT_FALSE(achievements->GetUI().MadeRoot()) << "the game's UI root serves it";
    ASSERT_NE(achievements->GetUI().Screen(), nullptr);
    Shoot("scene-achievement-editor");
    auto* shop =
        dynamic_cast<ZKShopEditorScene*>(EnterToolScene("Button_SceneShopEditor", ZKSceneType::ShopEditor));
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->GetUI().Screen(), nullptr);
    // The shop editor was entered from the achievement editor, so that one's screen must have left
    // the shared root.
    EXPECT_EQ(ZKUIRoot::Instance()->UIParent()->FindChild("AchievementEditor"), nullptr)
        << "the editor before it is gone";
    Shoot("scene-shop-editor");
    ClickObject(*shop->GetUI().Screen()->FindChild("Button_Back"));
    EXPECT_TRUE(RunUntil([&] { return InField() && AppGameSession::HomeStartButton(); }, 1200));
    EXPECT_NE(OpenConsole(), nullptr) << "the console still opens over the lobby";
}

TEST_F(DebugConsole, TheDisplayPrivacyAndVersionControlToolsAct)
{
    StartInLobby();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab" + std::to_string(ZKPopup_Cheat::ScenesPage));
    // Vertical sync on the window's renderer.
    struct Case
    {
        const char* button;
        int count;
    };
    // Zero comes last, so the test leaves vertical sync off. The count and the renderer's own flag
    // are checked separately: counts of 1 and 2 both mean synced presenting, and 0 means none.
    for (const Case c : {Case{"Button_VSync01", 1}, Case{"Button_VSync02", 2}, Case{"Button_VSync00", 0}})
    {
        Press(*console, std::string("Page5/") + c.button);
        EXPECT_EQ(platform->GetVSyncCount(), c.count) << c.button;
        EXPECT_EQ(platform->IsPresentVSync(), c.count > 0) << c.button;
        EXPECT_EQ(console->GetLastNotice(), "VSync : " + std::to_string(c.count));
    }
    // The consent asked for at the intro is forgotten, to be asked again.
    EXPECT_TRUE(ZKLoginServices::Consent().IsInformationKept());
    Press(*console, "Page5/Button_SettingGDPR");
    EXPECT_FALSE(ZKLoginServices::Consent().IsInformationKept());
    EXPECT_EQ(console->GetLastNotice(), "GDPR 동의 정보 초기화");
    // The version-control form over a repository of the test's own.
    const std::filesystem::path repo = data / "repo";
    std::filesystem::create_directories(repo);
    // This needs git on the machine running the test. A repository of its own also keeps git from
    // searching upwards and answering for one that encloses the build folder.
    ASSERT_EQ(ZKVersionControlUtil::Run({"git", "-C", repo.string(), "init", "-q"}).exitCode, 0);
    // The stream is a temporary, closed at the end of the statement, so the file is on disk before
    // git looks at it.
    std::ofstream(repo / "x.txt") << "x\n";
    // A full path is usually longer than one text event can hold, hence the typing in pieces.
    TypeLong(console->m_VcsPath.Get(), (repo / "x.txt").string());
    Press(*console, "Page5/Button_VcsCommit");
    EXPECT_EQ(console->GetLastNotice(), "커밋 메시지를 입력해 주세요") << "no commit without a message";
    Press(*console, "Page5/Button_VcsStatus");
    // The command runs on while frames go by, so the notice is read only after it has finished and
    // one more frame has passed.
    ASSERT_TRUE(RunUntil([&] { return !console->IsVcsRunning(); }, 600));
    Frame();
    EXPECT_EQ(console->GetLastNotice(), "git : 0\n?? x.txt\n");
    Shoot("console-scenes-vcs");
}

TEST_F(DebugConsole, TheAssetBundleButtonsFetchFromTheContentFolder)
{
    const std::filesystem::path content = data / "content-source";
    // Set before the game starts, though the folder itself is created and filled later in the
    // test.
    ZKAppContext::Get().ContentFolder = content;
    StartInLobby();
    const ZKFieldData* first = ZKContentsRules::GetNormalFieldByLevel(1);
    const ZKFieldData* second = ZKContentsRules::GetNormalFieldByLevel(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The content file must carry the name the stage table derives from the level's map id,
    // because that is the name the download looks for. The bytes come from a fixture stage; the
    // checks below compare just the sizes.
    const std::string key = ZKStageCategory::GetStageKeyName(first->StageMapUID);
    std::filesystem::create_directories(content);
    std::filesystem::copy_file(std::filesystem::path(ZK_FIXTURE_DIR) / "content" / "Stage_1601.bytes",
                               content / (key + ".bytes"));
    const auto size = std::filesystem::file_size(content / (key + ".bytes"));
    const std::filesystem::path runtime = ZKStageCategory::GetRuntimeFileName(key);
    // A copy that is already there would hide a download that did nothing. Removing a file that
    // does not exist is no error for this call.
    std::filesystem::remove(runtime);
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Page0/Button_AssetBundleDownloadSize");
    // The reported size is that of the one file in the content folder. The label itself says that
    // -1 would mean an error, and the error text after it must be empty.
    EXPECT_EQ(console->GetLastNotice(), "다운로드 크기(-1은에러) : " + std::to_string(size) + ", Error : ");
    CloseCommon();
    TypeInto(*console, console->m_lbSelectStage.Get(), "1");
    Press(*console, "Page0/Button_AssetBundleDownStage");
    ASSERT_TRUE(RunUntil([&] { return ZKPopupOpener::IsPopupShown(ZKPopupType::Common); }, 120));
    // Both the notice and the file are checked: the message names the stage's map id, and the
    // runtime file must have the size of its source.
    EXPECT_EQ(console->GetLastNotice(), "다운성공 : " + std::to_string(first->StageMapUID));
    EXPECT_EQ(std::filesystem::file_size(runtime), size);
    CloseCommon();
    // A level whose stage the content folder lacks fails, and is told.
    TypeInto(*console, console->m_lbSelectStage.Get(), "2");
    Press(*console, "Page0/Button_AssetBundleDownStage");
    ASSERT_TRUE(RunUntil([&] { return ZKPopupOpener::IsPopupShown(ZKPopupType::Common); }, 120));
    EXPECT_EQ(console->GetLastNotice().rfind("다운실패 : ", 0), 0u) << console->GetLastNotice();
    // The start and the end of the message are fixed, the reason for the failure between them is
    // not.
    EXPECT_TRUE(console->GetLastNotice().ends_with(", " + std::to_string(second->StageMapUID)))
        << console->GetLastNotice();
    CloseCommon();
    // One past the bound is refused before anything is fetched.
    TypeInto(*console, console->m_lbSelectStage.Get(),
             std::to_string(ZKGameConstants::Table.MaxNormalFieldLevel + 1));
    Press(*console, "Page0/Button_AssetBundleDownStage");
    // The notice is read right after the press, with no wait for a popup as in the two downloads
    // before.
    EXPECT_EQ(console->GetLastNotice(), "다운 불가능한 Level입니다. " +
                                            std::to_string(ZKGameConstants::Table.MaxNormalFieldLevel) +
                                            "까지 가능합니다.");
}

TEST_F(DebugConsole, TriPeaksAndPuzzleLevelsPlayThroughTheirEnterPopups)
{
    StartInLobby();
    // The enter popup itself asks for a ticket in hand.
    Account().TriPeaksData.Ticket = 2;
    Account().PuzzleContentsData.PuzzleTicket = 2;
    const int32_t tickets = ZKContentsRules::GetTriPeaksTicketCount();
    // Both modes use the same type of enter popup, so the steps are shared. The ASSERT inside
    // leaves just the lambda; the wait for the scene after each call then fails the test.
    const auto playThroughEnterPopup = [&]
    {
        ZKPopupPuzzleContentsEnter* enter = nullptr;
        ASSERT_TRUE(RunUntil(
            [&]
            {
                enter = ZKPopupOpener::GetPopup<ZKPopupPuzzleContentsEnter>(ZKPopupType::PuzzleContentsEnter);
                return enter && enter->IsShow() && enter->CanCloseNow();
            },
            300))
            << "the mode's enter popup opens";
        EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat)) << "the console closed before it";
        ClickObject(*enter->GetObject().FindChild("Panel/Button_Play"));
    };
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    const int32_t bound = ZKGameConstants::Table.MaxTriPeaksFieldLevel;
    TypeInto(*console, console->m_lbSelectStageTripeaks.Get(), std::to_string(bound));
    Press(*console, "Page0/Button_트라이피크");
    playThroughEnterPopup();
    // The card game runs in a scene type of its own, so the wait goes by type here, while the
    // puzzle level further down is awaited through Scene().
    ASSERT_TRUE(WaitForScene(ZKSceneType::InGameTripeaks)) << "the card game's scene plays the level";
    EXPECT_EQ(ZKContentsRules::GetTriPeaksTicketCount(), tickets) << "no ticket was spent";
    // One and a half seconds for the level to settle before the picture is taken.
    for (int i = 0; i < 90; ++i)
        Frame();
    Shoot("console-tripeaks-level");

    game.Stop();
    ASSERT_NO_FATAL_FAILURE(BootIntoLobby());
    console = OpenConsole();
    ASSERT_NE(console, nullptr);
    TypeInto(*console, console->m_lbSelectStageDailyNormal.Get(), "1");
    Press(*console, "Page0/Button_퍼즐");
    playThroughEnterPopup();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200)) << "the puzzle level plays";
    EXPECT_EQ(Scene()->GetStartInfo().GameKind, ZKIngameGameKind::Puzzle);
    EXPECT_EQ(Scene()->GetStartInfo().FieldLevel, 1);
    EXPECT_EQ(ZKContentsRules::GetPuzzleTicketCount(), 2) << "no ticket was spent";
}

TEST_F(DebugConsole, TheRecordsPageReadsTheTablesThePlayAndTheEditorAccounts)
{
    // Over the first play: its missions as counted so far, and its score.
    manager = game.Start(world, *loop);
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr) << "F12 opens the console over a play";
    Press(*console, "Tab" + std::to_string(ZKPopup_Cheat::RecordsPage));
    Press(*console, "Page6/Button_StageMissions");
    // The expected text is built from the running play's own data, as the counts may already have
    // moved by the time it is read.
    const ZKIngameInfoData& play = Scene()->GetContext()->GetInfo();
    ASSERT_FALSE(play.MissionTargets.empty());
    const std::string inPlay = console->GetLastNotice();
    EXPECT_EQ(inPlay.rfind("진행 중인 플레이 : 스테이지 " + std::to_string(play.StageUID) + "\n1. " +
                               std::to_string(play.MissionTargets[0].CurrentCount) + "/" +
                               std::to_string(play.MissionTargets[0].TargetCount) + " ",
                           0),
              0u)
        << inPlay;
    EXPECT_NE(console->m_GradePointLabel.Get()->GetText().find("\n현재 점수 : "), std::string::npos);
    // Recorded as cleared so that the next start leads to the lobby and not back into the first
    // level.
    AppGameSession::SaveFirstLevelCleared();
    game.Stop();

    // Over the lobby: a typed level's stage as the tables hold it.
    ASSERT_NO_FATAL_FAILURE(BootIntoLobby());
    console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab" + std::to_string(ZKPopup_Cheat::RecordsPage));
    const std::string grades = console->m_GradePointLabel.Get()->GetText();
    EXPECT_EQ(grades.rfind("등급 점수\nDestroyBlock : ", 0), 0u) << grades;
    EXPECT_NE(grades.find("Combo : "), std::string::npos) << grades;
    EXPECT_EQ(grades.find("현재 점수"), std::string::npos) << "no play is running";
    // Looks up a level's stage through its field row. It gives null when the level has no field,
    // the table is missing or the id is unknown, and the callers assert on that. Find returns a
    // pointer to the owning pointer, hence the get().
    const auto stageOf = [](const ZKFieldData* field) -> const ZKStageData*
    {
        const auto* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
        const auto* stage = field && stages ? stages->Datas.Find(field->StageMapUID) : nullptr;
        return stage ? stage->get() : nullptr;
    };
    struct Case
    {
        const char* typed;
        int32_t level; // the level whose stage is shown; 0: a refusal
    };
    const int32_t bound = ZKGameConstants::Table.MaxNormalFieldLevel;
    // The empty field counts as a request of its own and shows level 2, the one after the single
    // level this save has cleared. Letters are refused.
    const Case cases[] = {{"1", 1}, {"", 2}, {"abc", 0}};
    for (const Case& c : cases)
    {
        TypeInto(*console, console->m_lbRecordLevel.Get(), c.typed);
        Press(*console, "Page6/Button_StageMissions");
        const std::string text = console->GetLastNotice();
        if (c.level == 0)
        {
            EXPECT_EQ(text, "숫자를 입력해 주세요");
            continue;
        }
        const ZKStageData* stage = stageOf(ZKContentsRules::GetNormalFieldByLevel(c.level));
        ASSERT_NE(stage, nullptr) << c.level;
        ASSERT_FALSE(stage->MissionDataList.empty());
        // The goal shown is the sum of two table values: a Count of 20 with an AddCount of 5 would
        // read "0/25". The count before the slash is 0 because no play is running.
        const auto& first = *stage->MissionDataList[0];
        EXPECT_EQ(text.rfind("레벨 " + std::to_string(c.level) + " : 스테이지 " + std::to_string(stage->UID) +
                                 "\n1. 0/" + std::to_string(first.Count + first.AddCount) + " ",
                             0),
                  0u)
            << text;
        // Each mission starts on a new line and no line break follows the last one, so the breaks
        // equal the missions. A stage with three missions gives a heading and three breaks.
        EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')),
                  stage->MissionDataList.size());
        // The word for "puzzle" marks texts about puzzle levels. It must be missing here and
        // present after the puzzle button below, so the two buttons cannot have read the same
        // table.
        EXPECT_EQ(text.find(" 퍼즐"), std::string::npos);
    }
    TypeInto(*console, console->m_lbRecordLevel.Get(), std::to_string(bound + 1));
    Press(*console, "Page6/Button_StageMissions");
    EXPECT_EQ(console->GetLastNotice(), "없는 레벨입니다. 1 ~ " + std::to_string(bound));
    TypeInto(*console, console->m_lbRecordLevel.Get(), "1");
    Press(*console, "Page6/Button_PuzzleStageMissions");
    ASSERT_NE(stageOf(ZKContentsRules::GetPuzzleFieldByLevel(1)), nullptr);
    EXPECT_NE(console->GetLastNotice().find(" 퍼즐"), std::string::npos) << console->GetLastNotice();

    // The table editor's accounts: kept by id in the data folder, no password on disk.
    const std::filesystem::path file = data / "TagEditorAuthList.txt";
    TypeInto(*console, console->m_lbEditorAccount.Get(), "dev.kim");
    Press(*console, "Page6/Button_AddEditorAccount");
    // A line of the list is the account's index, a dot and its id. The index is what the remove
    // field expects.
    EXPECT_EQ(console->m_EditorAccountLabel.Get()->GetText(), "0. dev.kim\n");
    Shoot("console-records");
    // The file is read as raw bytes, past the console, to see what really reached the disk.
    std::ifstream in(file, std::ios::binary);
    std::stringstream disk;
    disk << in.rdbuf();
    EXPECT_NE(disk.str().find("dev.kim"), std::string::npos) << disk.str();
    EXPECT_EQ(disk.str().find("PassWord"), std::string::npos) << disk.str();
    // The id is still in the field from the first time, so pressing again offers the same one and
    // must be refused.
    Press(*console, "Page6/Button_AddEditorAccount");
    EXPECT_EQ(console->GetLastNotice().rfind("추가 실패 : ", 0), 0u) << "an id is listed once";
    TypeInto(*console, console->m_lbEditorAccountIndex.Get(), "0");
    Press(*console, "Page6/Button_RemoveEditorAccount");
    // The text shown for a list without accounts, so the removal has reached the label too.
    EXPECT_EQ(console->m_EditorAccountLabel.Get()->GetText(), "(계정 없음)");
}

TEST_F(DebugConsole, ItTakesPressesOverTheTutorialAndTheStartBanner)
{
    // The first play's tutorial catches every touch on the board's screen.
    manager = game.Start(world, *loop);
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    const ZKTutorialController* tutorial = ZKTutorialController::Instance();
    ASSERT_TRUE(RunUntil([&] { return tutorial && tutorial->IsStepRunning(); }, 900));
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab1");
    // The page changing is the proof: had the tutorial taken the click, the stages page would
    // still be on show.
    EXPECT_EQ(console->GetShownPage(), 1u) << "over the tutorial";
    AppGameSession::SaveFirstLevelCleared();
    game.Stop();

    // A level's play, while its start banner locks the screen.
    ASSERT_NO_FATAL_FAILURE(BootIntoLobby());
    console = OpenConsole();
    ASSERT_NE(console, nullptr);
    TypeInto(*console, console->m_lbSelectStage.Get(), "5");
    Press(*console, "Page0/Button_일반");
    ZKPopup_IngameEnterNew* enter = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            enter = ZKPopupOpener::GetPopup<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
            return enter && enter->IsShow() && enter->CanCloseNow();
        },
        300));
    ClickObject(*enter->GetObject().FindChild("Panel/Button_Play"));
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    // Opened as soon as the scene has loaded, without extra frames, so that the banner is still up
    // when the tab is pressed.
    console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab1");
    EXPECT_EQ(console->GetShownPage(), 1u) << "over the start banner";
    const int64_t gold = Account().UserData.Gold;
    Press(*console, "Page1/Button_Cheat" + std::to_string(static_cast<int>(ZKCheatKind::AddGold)));
    // Shows that a cheat reaches the save from inside a play as well, not just from the lobby.
    EXPECT_EQ(Account().UserData.Gold, gold + 10000);
    Shoot("console-over-a-play");
    Press(*console, "Button_Close");
    EXPECT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat); }, 60));
}

TEST_F(DebugConsole, TheDiagnosticsReadTheGameClockTheCacheTheUpdateCheckAndTheSeasons)
{
    StartInLobby();
    // The cast gives null if the game runs on some other kind of clock. The checks below need this
    // one's type and its two readings.
    const auto* clock = dynamic_cast<const ZKUnbiasedTime*>(ZKContentsRules::Context().Unbiased);
    ASSERT_NE(clock, nullptr) << "the booted game runs on the web-set clock";
    const int64_t loginAt = clock->LocalSeconds() - 3600;
    {
        ZKStoredPrefs stored(world.GetPreferences());
        // Both stored times are planted before the console opens: one two hours ahead for the
        // update check, one an hour back for the last sign-in.
        ZKPrefKeys(stored).SetAppUpdateTime(ZKTimeUtil::GetLocalNowSeconds() + 7200);
        ZKPrefKeys(stored).SetLongTimeNoSeeServerTime(loginAt);
    }
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    const ZKCheatDiagnostics::Facts f = ZKCheatDiagnostics::Gather();
    EXPECT_STREQ(f.TimeType.c_str(), ZKCheatDiagnostics::TimeTypeName(clock->Type()));
    EXPECT_EQ(f.GlobalUtc, ZKTimeUtil::FormatLocalDateTime(clock->UtcSeconds()));
    EXPECT_EQ(f.GlobalLocal, ZKTimeUtil::FormatLocalDateTime(clock->LocalSeconds()));
    EXPECT_FALSE(f.GlobalUtc.empty());
    EXPECT_EQ(f.CachingSeconds, ZKResourceCache::GetLifetime());
    EXPECT_GT(f.CachingSeconds, 0.0f);
    // Up to 10 seconds may pass between planting the time and reading it, so what is left of the
    // 7200 may have dropped to 7190 but must not be more.
    EXPECT_GE(f.UpdateCheckRemainSec, 7190);
    EXPECT_LE(f.UpdateCheckRemainSec, 7200);
    const ZKMergeMatchContentsManager* mm = ZKMergeMatchContentsManager::Instance();
    ASSERT_NE(mm, nullptr);
    // The expected word is taken from the manager's own state, because the sync may or may not be
    // over at this moment.
    EXPECT_EQ(f.MergeMatchSync, mm->IsSyncing() ? "Syncing" : "SyncDone");
    const ZKPvpContentsManager* pvp = ZKPvpContentsManager::Instance();
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(f.PvpSync, pvp->IsSyncing() ? "Syncing" : "SyncDone");
    Press(*console, "Tab" + std::to_string(ZKPopup_Cheat::InfoPage));
    const std::string info = console->m_ScreenSizeLabel.Get()->GetText();
    // Only the first ten characters of the time are compared. The label and the gathered facts are
    // read at different moments, so the later part may have moved on.
    EXPECT_NE(info.find("\n글로벌시간(utc) : " + f.GlobalUtc.substr(0, 10)), std::string::npos) << info;
    // The stored sign-in time reads as a date, not a count of seconds.
    EXPECT_EQ(console->m_ServerLoginTimeLabel.Get()->GetText(),
              "접속시간 " + ZKTimeUtil::FormatLocalDateTime(loginAt));
}

TEST_F(DebugConsole, TheFeedCacheReviewAndAdvertToolsAct)
{
    StartInLobby();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab" + std::to_string(ZKPopup_Cheat::ToolsPage));
    Shoot("console-tools");
    // Thirty stage posts, numbered 1 to 30, join the saved feed.
    const ZKLocalSNSData& feed = Account().SNSData;
    const int before = feed.SNSCount();
    Press(*console, "Page2/Button_AddDummyAlbum");
    ASSERT_EQ(feed.SNSCount(), before + ZKPopup_Cheat::DummyPostCount);
    std::vector<int64_t> numbers;
    // Other kinds of posts are left out. The count must come to exactly the posts the button
    // makes, so the feed must hold no normal-stage posts beforehand.
    for (const ZKLocalSNSItemData& post : feed.SNSItemList)
        if (post.Type == static_cast<int32_t>(ZKSNSPostType::NormalStage))
            numbers.push_back(post.TypeValue01);
    // Sorted first, so the test does not depend on the order in which posts join the feed.
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(numbers.size(), static_cast<size_t>(ZKPopup_Cheat::DummyPostCount));
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), ZKPopup_Cheat::DummyPostCount);
    // The download cache is emptied.
    ZKResourceCache::Add("Test/Cached", std::make_shared<int>(7), typeid(int));
    ASSERT_TRUE(ZKResourceCache::Contains("Test/Cached"));
    Press(*console, "Page2/Button_ClearCaching");
    EXPECT_FALSE(ZKResourceCache::Contains("Test/Cached"));
    EXPECT_EQ(ZKResourceCache::Count(), 0u);
    // The store's review flow is asked for, as after a rating.
    int reviews = 0;
    // The game's callback is swapped for a counter and put back straight after the press. The
    // counter refers to a local variable, so it must not stay in the shared services once the test
    // ends.
    auto& review = ZKPopupServices::Get().RequestStoreReview;
    const auto gameReview = review;
    review = [&] { ++reviews; };
    Press(*console, "Page2/Button_IOSReviewController");
    review = gameReview;
    EXPECT_EQ(reviews, 1);
    // The mediation test suite is asked of the ads client.
    ZKAdsManager* ads = ZKAdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    const int mediation = ads->GetMediationShowCount();
    Press(*console, "Page2/Button_Mediation");
    EXPECT_EQ(ads->GetMediationShowCount(), mediation + 1);
    // The advert's load and wait runs, and its answer shows nothing: the console stays.
    Press(*console, "Page2/Button_AdManagerReward");
    EXPECT_TRUE(RunUntil([&] { return !ads->IsWaiting(); }, 600));
    // Half a second more after the wait, so a popup opened late by the answer would still be
    // noticed.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_TRUE(ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat));
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::FakeAds));
}

TEST_F(DebugConsole, EveryAlbumOpensWithItsDecorationsThroughARestart)
{
    StartInLobby();
    const auto* albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
    ASSERT_NE(albums, nullptr);
    ASSERT_GT(albums->AlbumDataList.size(), 1u);
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab" + std::to_string(ZKPopup_Cheat::ToolsPage));
    Press(*console, "Page2/Button_AlbumGetAll");
    // The game starts again through the intro, with the save written before it.
    ASSERT_TRUE(RunUntil([&] { return InField() && AppGameSession::HomeStartButton(); }, 2400));
    ZKLocalAlbumCollectionData& saved = Account().AlbumCollectionData;
    // An album post names its album by position in the table, counted from 0, and not by its UID;
    // the loop below therefore counts positions. The saved album records further down are found by
    // UID.
    std::vector<int64_t> posted;
    for (const ZKLocalSNSItemData& post : Account().SNSData.SNSItemList)
        if (post.Type == static_cast<int32_t>(ZKSNSPostType::AlbumDeco))
            posted.push_back(post.TypeValue01);
    for (int64_t position = 0; position < static_cast<int64_t>(albums->AlbumDataList.size()); ++position)
        EXPECT_NE(std::find(posted.begin(), posted.end(), position), posted.end())
            << "a post for album " << position;
    for (const auto& album : albums->AlbumDataList)
    {
        ZKLocalAlbumData* record = saved.FindAlbum(album->UID);
        ASSERT_NE(record, nullptr) << album->UID;
        for (const auto& deco : album->AlbumDecoDataList)
            EXPECT_TRUE(record->HasDeco(deco->UID)) << album->UID << " " << deco->UID;
    }
}

TEST_F(DebugConsole, EachOpeningStartsWithEmptyFields)
{
    StartInLobby();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    // A field on each of two pages is filled, so the check covers more than the page that shows on
    // opening.
    TypeInto(*console, console->m_lbSelectStage.Get(), "7");
    Press(*console, "Tab" + std::to_string(ZKPopup_Cheat::ToolsPage));
    TypeInto(*console, console->m_AdsVolumeLabel.Get(), "0.5");
    Key(SDLK_F12);
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat); }, 120));
    console = OpenConsole();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->m_lbSelectStage.Get()->GetText(), "");
    EXPECT_EQ(console->m_AdsVolumeLabel.Get()->GetText(), "");
}

TEST_F(DebugConsole, TheMergeMatchTutorialStartsAgainAfterItWasFinished)
{
    StartInLobby();
    const auto* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    const auto* tutorials = ZKTagCategoryInstance<ZKTutorialCategory>::Get();
    ASSERT_TRUE(fields && tutorials);
    // An id of 0 means the table has no tutorial for that stage.
    const uint32_t id = tutorials->GetExistTutorialIDByStageMapUID(fields->MMTutorialStageMapUID);
    ASSERT_NE(id, 0u);
    ZKPlayerTutorialManager* progress = ZKTutorialController::Progress();
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(progress->FindTutorial(id), nullptr);
    // As sign-in leaves a tutorial the player finished: listed complete, its progress Complete.
    Account().TutorialData.AddComplete(id);
    progress->SetState(id, ZKTutorialState::Complete);
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Page0/Button_MergeMatchTutorial");
    EXPECT_FALSE(Account().TutorialData.IsComplete(id));
    ASSERT_NE(progress->FindTutorial(id), nullptr);
    EXPECT_EQ(progress->FindTutorial(id)->State, ZKTutorialState::Ing);
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    const ZKTutorialController* controller = ZKTutorialController::Instance();
    ASSERT_TRUE(RunUntil([&] { return controller && controller->IsStepRunning(); }, 900))
        << "the tutorial's steps run over the play";
    // Steps running could belong to some other tutorial, so the one that is due is compared by id.
    ASSERT_NE(controller->DueTutorial(), nullptr);
    EXPECT_EQ(controller->DueTutorial()->UID, id);
}

TEST_F(DebugConsole, TheTestLogGoesToTheTrackerChannel)
{
    StartInLobby();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab2");
    Press(*console, "Page2/Button_PluginTest");
    std::ifstream lines(data / "analytics.jsonl");
    std::string line, testLog;
    // The file holds one JSON object per line, so an event name and a channel found in the same
    // line belong to the same event. If there are several test logs, the last one is kept.
    while (std::getline(lines, line))
        if (line.find("\"Test_Log\"") != std::string::npos)
            testLog = line;
    ASSERT_FALSE(testLog.empty());
    EXPECT_NE(testLog.find(ZKTrackerFacade::ChannelName), std::string::npos) << testLog;
}

TEST_F(DebugConsole, TheAdsVolumeIsTheAdsClients)
{
    StartInLobby();
    ZKAdsManager* ads = ZKAdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab2");
    // The rows build on one another: "abc" must leave the volume at the 0.25 set by the row before
    // and the typed text as it is. The others are clamped, -3 to 0 and 2 to 1, and shown as set.
    // These values are exact in binary, so the floats can be compared with ==.
    const struct
    {
        const char* typed;
        float set;
        const char* shown;
    } cases[] = {{"-3", 0.0f, "0"}, {"0.25", 0.25f, "0.25"}, {"abc", 0.25f, "abc"}, {"2", 1.0f, "1"}};
    for (const auto& c : cases)
    {
        TypeInto(*console, console->m_AdsVolumeLabel.Get(), c.typed);
        Press(*console, "Page2/Button_AdsVolume");
        EXPECT_EQ(ads->GetAppVolume(), c.set) << c.typed;
        EXPECT_EQ(console->m_AdsVolumeLabel.Get()->GetText(), c.shown) << c.typed;
    }
}

// A post without a time stops the date tests: no toast, not even the empty feed's.
TEST_F(DebugConsole, TheDateTestsStopOnAPostWithoutATime)
{
    StartInLobby();
    // The feed is reached through a callback that may not be set, so it is tested before it is
    // called.
    ZKSNSState* feed = ZKSocialServices::Get().Feed ? ZKSocialServices::Get().Feed() : nullptr;
    ASSERT_NE(feed, nullptr);
    // Emptied first, so the post added below is the one the date tests find.
    feed->Clear();
    auto post = feed->NewItem();
    post->Set(1, ZKSNSPostType::AlbumDeco, 0, 0, 0, 0, false);
    ASSERT_TRUE(feed->AddItem(std::move(post)));
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab2");
    for (const char* button : {"Page2/Button_TestThai1", "Page2/Button_TestThai2"})
    {
        Press(*console, button);
        EXPECT_EQ(console->GetLastNotice(), "") << button;
    }
    // The counterpart to the silence above: with no post at all the same button does give a
    // notice, so the empty notices were not due to a button that does nothing.
    feed->Clear();
    Press(*console, "Page2/Button_TestThai1");
    EXPECT_EQ(console->GetLastNotice(), ZKPopup_Cheat::NoFeedPost);
}

TEST_F(DebugConsole, TheMergeMatchTutorialLeavesAnUnfinishedProgressAlone)
{
    StartInLobby();
    const auto* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    const auto* tutorials = ZKTagCategoryInstance<ZKTutorialCategory>::Get();
    ASSERT_TRUE(fields && tutorials);
    const uint32_t id = tutorials->GetExistTutorialIDByStageMapUID(fields->MMTutorialStageMapUID);
    ZKPlayerTutorialManager* progress = ZKTutorialController::Progress();
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(progress->FindTutorial(id), nullptr);
    // The opposite start to the test of a finished tutorial: the button may reopen a completed
    // one, but must not touch progress that is still open.
    ASSERT_FALSE(Account().TutorialData.IsComplete(id));
    const auto before = progress->FindTutorial(id)->State;
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Page0/Button_MergeMatchTutorial");
    EXPECT_EQ(progress->FindTutorial(id)->State, before);
}

TEST_F(DebugConsole, FreeHeartsTwiceStartOverAndGoldTwiceAddsUp)
{
    StartInLobby();
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab1");
    // Taken before the presses, so the end time is at least the full two hours away. A second
    // press starts the span again and does not add to it: 7200 seconds and not 14400, with 2
    // seconds allowed for time passing.
    const int64_t now = ZKContentsRules::UnixNow();
    Press(*console, "Page1/Button_Cheat7");
    Press(*console, "Page1/Button_Cheat7");
    const int64_t end = Account().OnlyClientData.EndHeartFreeTimeSec;
    EXPECT_GE(end - now, 7200);
    EXPECT_LE(end - now, 7202);
    const int64_t gold = Account().UserData.Gold;
    // The buttons are named here by the numbers of their ZKCheatKind values, so these literals
    // must follow the enum. Unlike the free hearts, gold does add up: twice 10000.
    Press(*console, "Page1/Button_Cheat4");
    Press(*console, "Page1/Button_Cheat4");
    EXPECT_EQ(Account().UserData.Gold, gold + 20000);
}

TEST_F(DebugConsole, TheGoldBarShowsTheGoldCheatsUnderTheConsole)
{
    StartInLobby();
    ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
    ASSERT_NE(bar, nullptr);
    const int64_t gold = Account().UserData.Gold;
    ZKPopup_Cheat* console = OpenConsole();
    ASSERT_NE(console, nullptr);
    Press(*console, "Tab1");
    Press(*console, "Page1/Button_Cheat4");
    Press(*console, "Page1/Button_Cheat4");
    // A second for the bar to catch up with the new amount. The console must still be open
    // afterwards, which shows that the bar is refreshed beneath it and not when it closes.
    for (int i = 0; i < 60; ++i)
        Frame();
    ASSERT_TRUE(ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat));
    EXPECT_EQ(bar->m_GoldLabel.Get()->GetText(), ZKUIUtilText::FormatThousands(gold + 20000));
    Shoot("console-gold-cheat-on-the-bar");
}
#else
// A player's build: F12 over the lobby opens nothing.
TEST_F(DebugConsoleGame, TheConsoleKeyDoesNothing)
{
    StartInLobby();
    // The number of open popups is compared as well as the type, so a key that opened some other
    // popup would be caught too.
    const int before = ZKPopupOpener::GetOpenPopupCount();
    Key(SDLK_F12);
    // Half a second, so something that opened with a delay would be seen.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat));
    EXPECT_EQ(ZKPopupOpener::GetOpenPopupCount(), before);
    // Nor can any scene change reach the tool scenes.
    for (const ZKSceneType tool : {ZKSceneType::TestTvq, ZKSceneType::AchievementEditor,
                                   ZKSceneType::ShopEditor, ZKSceneType::LoadingEditor})
    {
        // Both sides are checked: the scene type is not registered, and asking for it is refused
        // with false instead of starting a change.
        EXPECT_FALSE(manager->IsRegistered(tool)) << ZKSceneTypeName(tool);
        EXPECT_FALSE(manager->NextScene(tool)) << ZKSceneTypeName(tool);
    }
}
#endif
} // namespace
