// The pause menu over a real play, booted headless with the UI framework's
// popups: the back key and taps arrive as the platform's own events.
#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKAppView.h"
#include "ZKGameScreen.h"
#include "ZKHeadlessBoot.h"
#include "ZKHudMainScreen.h"
#include "ZKHudPlay.h"
#include "ZKISoundOptions.h"
#include "ZKIngameContext.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKIngameStartInfo.h"
#include "ZKInputHelper.h"
#include "ZKItemData.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupTemplates.h"
#include "ZKPopup_IngamePause.h"
#include "ZKSocialServices.h"
#include "ZKSoundBoot.h"
#include "ZKSoundManager.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUIBootSteps.h"
#include "ZKUIIngameMain.h"
#include "ZKUIRoot.h"
#include "ZKUITestSupport.h"
#include "ZKViewPresentation.h"

#include "engine/HeadlessPlatform.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

namespace
{
// One sixtieth of a second, so frame limits convert to play time: 120 frames are 2 seconds, 3000
// frames are 50.
constexpr double kFrame = 1.0 / 60.0;
using Kind = engine::InputEvent::Kind;
using Mode = ZKIngamePauseMode;

// Boots the whole game without a window and drives it from outside: events are pushed into the
// platform, frames carry them to the screens, and the helpers read the play through the scene
// manager. Scene, context and menu are looked up anew at each use, because entering a stage
// replaces them.
class ZKHudPauseMenu : public ::testing::Test
{
protected:
    // The order matters. The world is prepared first, then screens, openers and templates are
    // registered, and only then does the game start. If the final assertion fails, the test body
    // is skipped but TearDown still runs.
    void SetUp() override
    {
        // The folder carries the test's name, so tests running at the same time do not write into
        // each other's data.
        data =
            std::filesystem::temp_directory_path() /
            ("zk-hud-pause-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ZKHeadlessBoot::Prepare(world, platform, data);
        ZKIngameSceneParts::Reset();
        ZKUIBootSteps::Register();
        view = std::make_unique<ZKAppView>(world, loop);
        gameScreen = std::make_unique<ZKGameScreen>(world, loop);
        ZKGameScreen::RegisterSceneParts();
        ZKHudMainScreen::Register();
        ZKPopupOpener::RegisterIngameOpeners();
        ZKPopupTemplates::Register(world.GetTemplates());
        // Set before the game starts so that each presentation made for a play passes through
        // here. The scene receives ownership; shown keeps only a plain pointer to the latest one,
        // for reading cells and queued animations.
        ZKIngameSceneParts::Get().Presentation = [this]
        {
            auto made = ZKViewPresentation::Create();
            shown = dynamic_cast<ZKViewPresentation*>(made.get());
            return made;
        };
        manager = ZKHeadlessBoot::StartIntoField(world, kFrame);
        ASSERT_NE(manager, nullptr) << "the field never came";
    }
    // Undoes SetUp backwards: the game screen before the view, both before the boot is released,
    // and the data folder last, when nothing uses it any more.
    void TearDown() override
    {
        gameScreen.reset();
        view.reset();
        ZKIngameSceneParts::Reset();
        ZKHeadlessBoot::Release();
        std::filesystem::remove_all(data);
    }

    // Tests the condition before each frame, so one that already holds costs no frame, and once
    // more at the end, so the last frame counts as well. A condition that is never true simply
    // runs limit frames, which the tests use to let time pass.
    bool Until(const std::function<bool()>& done, int limit = 1200)
    {
        for (int i = 0; i < limit && !done(); ++i)
            world.RunFrame(kFrame);
        return done();
    }
    // Null while a scene is loading and also when the current scene is not a play, such as the
    // field. Conditions that wait across a scene change have to test for it.
    ZKIngameSceneFramework* Scene() const
    {
        return manager->IsLoading() ? nullptr
                                    : dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework());
    }
    // Does not check for null, so it may be used only while a play's scene stands and has its
    // context.
    ZKIngameContext& Play() const { return *Scene()->GetContext(); }
    // The game mode can be idle while the presentation still has moves to show. Both must be
    // finished before a drag is expected to count as a swap.
    bool AtInput() const
    {
        ZKIngameSceneFramework* scene = Scene();
        ZKIngameContext* c = scene ? scene->GetContext() : nullptr;
        return c && c->GetGameMode() && c->GetGameMode()->CurrentKind() == ZKIngameProcessKind::InputIdle &&
               shown && !shown->HasQueuedPresentation();
    }
    // Enters the stage and waits until it takes a swap.
    void Enter(uint32_t stage)
    {
        auto args = std::make_shared<ZKIngameSceneArgs>();
        args->StageUID = stage;
        ASSERT_TRUE(manager->NextScene(ZKSceneType::InGame, std::move(args)));
        ASSERT_TRUE(Until([this] { return AtInput(); }, 3000)) << "stage " << stage << " never took input";
    }

    // Null when there is no popup manager or no such popup. Having the popup does not mean it is
    // on show; MenuShown asks that too.
    ZKPopup_IngamePause* Menu() const
    {
        ZKPopupManager* popups = ZKPopupManager::Instance();
        return popups ? popups->GetPopup<ZKPopup_IngamePause>(ZKPopupType::IngamePause) : nullptr;
    }
    bool MenuShown() const { return Menu() && Menu()->IsShow(); }

    // Pushes one event and runs one frame, so each event is handled before the next arrives. The
    // position matters only for pointer events and is left at the origin for the back key.
    void Send(Kind kind, engine::Vector2 at = {})
    {
        engine::InputEvent e;
        e.kind = kind;
        e.position = at;
        platform.Push(e);
        world.RunFrame(kFrame);
    }
    void Escape() { Send(Kind::Back); }
    // Sends a press, four moves at a quarter of the way each and a release: six events over six
    // frames, so the board sees the pointer travel and not jump.
    void Drag(engine::Vector2 from, engine::Vector2 to)
    {
        Send(Kind::PointerDown, from);
        for (int i = 1; i <= 4; ++i)
            Send(Kind::PointerMove, from + (to - from) * (static_cast<float>(i) / 4));
        Send(Kind::PointerUp, to);
    }
    // A UI point in the screen's logical units (720 x 1280, y down).
    engine::Vector2 OnScreen(engine::Vector3 at) const
    {
        const engine::Vector3 eye =
            ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        return {360 + (at.x - eye.x), 640 - (at.y - eye.y)};
    }
    // Works through pointer events at the button's position, so the button must really be hit. The
    // offset is in world units from its centre. A failed assertion leaves only this helper.
    void Tap(const std::string& path, engine::Vector3 offset = {})
    {
        engine::Object* button = Menu() ? Menu()->GetObject().FindChild(path) : nullptr;
        ASSERT_NE(button, nullptr) << path;
        // A button under a hidden group still has a position, so without this check the tap would
        // go to whatever lies there.
        ASSERT_TRUE(button->IsActiveInHierarchy()) << path << " is not showing";
        const engine::Vector2 at = OnScreen(button->GetTransform().GetPosition() + offset);
        Send(Kind::PointerDown, at);
        Send(Kind::PointerUp, at);
    }
    // Enters the stage and waits until its play can be paused.
    void EnterPausable(uint32_t stage)
    {
        auto args = std::make_shared<ZKIngameSceneArgs>();
        args->StageUID = stage;
        ASSERT_TRUE(manager->NextScene(ZKSceneType::InGame, std::move(args)));
        // The order guards Play, which does not check for null: the scene must exist and be loaded
        // before its context is asked.
        ASSERT_TRUE(Until([this] { return Scene() && Scene()->IsLoaded() && Play().CanPause(); }, 3000))
            << "stage " << stage << " never could pause";
    }
    ZKUIIngameMain* Hud() const
    {
        auto* hud = dynamic_cast<ZKHudMainScreen*>(Scene()->GetMainScreen());
        return hud ? hud->GetScreen() : nullptr;
    }
    // Uses the presentation's own mapper, so a drag starts and ends where the board draws its
    // cells.
    engine::Vector2 Cell(ZKGridPoint p) const
    {
        const engine::Vector2 w = shown->GetMapper().CellToWorld(p.x, p.y);
        return OnScreen({w.x, w.y, 0});
    }
    // Two neighbours of the play area whose swap makes a match.
    std::pair<ZKGridPoint, ZKGridPoint> MatchingSwap() const
    {
        ZKIngameContext& c = Play();
        const ZKPlayArea area = c.GetBlockProcess().GetPlayArea(true);
        for (int y = area.MinY; y < area.MaxY; ++y)
            for (int x = area.MinX; x < area.MaxX; ++x)
                for (const ZKGridPoint to : {ZKGridPoint{x + 1, y}, ZKGridPoint{x, y + 1}})
                    if (c.GetMatchFinder().CanSwap({x, y}, to))
                        return {{x, y}, to};
        return {{-1, -1}, {-1, -1}};
    }

    engine::World world;
    engine::HeadlessPlatform platform;
    // Refers to world and platform, so it is declared after them and destroyed before them.
    engine::PlatformLoop loop{world, platform};
    std::unique_ptr<ZKAppView> view;
    std::unique_ptr<ZKGameScreen> gameScreen;
    ZKSceneFrameworkManager* manager = nullptr;
    // Belongs to the scene. It is replaced when a new play makes its presentation, so it should
    // not be copied and kept across a stage change.
    ZKViewPresentation* shown = nullptr;
    std::filesystem::path data;
};
} // namespace

// Escape holds the play under the menu, where a drag on the board does
// nothing; Escape again resumes, and the same drag is then a swap.
TEST_F(ZKHudPauseMenu, EscapeHoldsThePlayAndEscapeAgainResumesIt)
{
    Enter(101);
    // Found before the menu opens, so the same two cells can be dragged under the menu and again
    // after it.
    const auto [a, b] = MatchingSwap();
    ASSERT_GE(a.x, 0) << "the board keeps a move";
    const int32_t moves = Play().GetInfo().RemainMoveTurn;

    Escape();
    ASSERT_TRUE(MenuShown()) << "Escape opens the menu";
    EXPECT_EQ(Scene()->GetContext(), &Play());
    const float elapsed = Play().GetGameMode()->GetElapsedTime();
    Drag(Cell(a), Cell(b));
    // Lets 2 seconds pass, so a swap that was merely delayed would have shown itself in the move
    // count.
    Until([] { return false; }, 120);
    EXPECT_EQ(Play().GetInfo().RemainMoveTurn, moves) << "the board took a drag under the menu";
    // An exact comparison of floats is right here, since a stopped clock must not change at all.
    EXPECT_EQ(Play().GetGameMode()->GetElapsedTime(), elapsed) << "the play's clock ran under the menu";
    EXPECT_TRUE(MenuShown()) << "a drag does not close the menu";

    Escape();
    EXPECT_FALSE(MenuShown()) << "Escape again resumes";
    Until([] { return false; }, 120);
    EXPECT_EQ(Play().GetInfo().RemainMoveTurn, moves) << "the drag under the menu waited and came through";
    // Resuming does not mean the board is ready in the same frame; a drag sent too early could be
    // missed.
    ASSERT_TRUE(Until([this] { return AtInput(); }));
    Drag(Cell(a), Cell(b));
    EXPECT_TRUE(Until([&] { return Play().GetInfo().RemainMoveTurn != moves; }, 600))
        << "after resuming the board takes the drag";
}

// The give-up row by what giving up costs; the back key closes the question
// before the menu; giving up fails the stage and enters it again.
TEST_F(ZKHudPauseMenu, GiveUpAsksWhereItCostsAndStartsTheStageAgain)
{
    Enter(101);
    Escape();
    ASSERT_TRUE(MenuShown());
    // No turn played yet: leaving is free, the row without a heart shows.
    EXPECT_TRUE(Menu()->m_GiveUpNoHeartGroup.Get()->IsActiveSelf());
    EXPECT_FALSE(Menu()->m_GiveUpHeartGroup.Get()->IsActiveSelf());
    // Closes the menu with the back key, which resumes the play, so the same stage can go on to a
    // swap.
    Escape();
    ASSERT_FALSE(MenuShown());

    // A swap played: leaving costs a heart and asks first.
    ASSERT_TRUE(Until([this] { return AtInput(); }));
    const auto [a, b] = MatchingSwap();
    ASSERT_GE(a.x, 0);
    // Taken before the swap. It serves first to see that the move was spent and at the end to see
    // that the restarted stage has all of them again.
    const int32_t moves = Play().GetInfo().RemainMoveTurn;
    Drag(Cell(a), Cell(b));
    ASSERT_TRUE(Until([&] { return Play().GetInfo().RemainMoveTurn != moves; }, 600));
    // The swap's matches and animations have to run out first, so that the menu opens over a
    // settled board.
    ASSERT_TRUE(Until([this] { return AtInput(); }, 3000));
    Escape();
    ASSERT_TRUE(MenuShown());
    EXPECT_TRUE(Menu()->m_GiveUpHeartGroup.Get()->IsActiveSelf());
    EXPECT_FALSE(Menu()->m_GiveUpNoHeartGroup.Get()->IsActiveSelf());
    Tap("Panel/Group_GiveUpHeart/Button_GiveUp");
    EXPECT_TRUE(Menu()->IsGiveUpQuestionShown()) << "a costly give-up asks first";
    Escape();
    EXPECT_FALSE(Menu()->IsGiveUpQuestionShown()) << "the back key closes the question";
    EXPECT_TRUE(MenuShown()) << "and only the question";
    EXPECT_FALSE(Play().GetState().IsGiveUp);
    // Read before the answer is given, because the restart may follow at once. The wait below asks
    // for a higher count, so the old play standing at input cannot pass for the new one.
    const int32_t restarts = Scene()->GetRestartCount();
    Tap("Panel/Group_GiveUpHeart/Button_GiveUp");
    Tap("Group_GiveUpQuestion/Button_Ok");
    EXPECT_FALSE(MenuShown());
    // A given-up stage is failed and entered again from its start.
    ASSERT_TRUE(Until([&] { return Scene() && Scene()->GetRestartCount() > restarts && AtInput(); }, 3000))
        << "the stage is entered again";
    EXPECT_EQ(Play().GetInfo().RemainMoveTurn, moves) << "with all its moves";
    EXPECT_FALSE(MenuShown());
}

// The main screen's pause button opens the menu; the back key's Pause event
// never does. The menu's music slider sets the volume as it is moved, and the
// volume is stored once the menu has closed.
TEST_F(ZKHudPauseMenu, ThePauseButtonOpensTheMenuWhoseSliderSetsTheMusic)
{
    Enter(101);
    // Sent directly to the input helper, so it shows what the event alone does, apart from the
    // back key's own way to the menu.
    ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Pause);
    world.RunFrame(kFrame);
    EXPECT_FALSE(MenuShown()) << "the Pause event is taken without a menu";

    ZKUIIngameMain* hud = Hud();
    ASSERT_NE(hud, nullptr);
    engine::Object* icon = hud->m_PauseBtn.Get()->FindChild("Icon");
    ASSERT_NE(icon, nullptr);
    // Converted by the UI root on the main screen's own object and not by OnScreen, which measures
    // from the camera used for the menu.
    const engine::Vector2 at = hud->GetObject().GetComponent<engine::ui::UIRoot>()->WorldToScreen(
        icon->GetTransform().GetPosition());
    Send(Kind::PointerDown, at);
    Send(Kind::PointerUp, at);
    ASSERT_TRUE(MenuShown()) << "the pause button opens the menu";

    ZKSoundManager* sound = ZKSoundManager::Instance();
    ZKISoundOptions* options = ZKSoundBoot::GetOptions();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(options, nullptr);
    const int32_t stored = options->GetBGMVolume();
    // If the stored volume were already 25, the later check that nothing is stored before closing
    // would prove nothing.
    ASSERT_NE(stored, 25);
    // A press a quarter of the way along the 300-wide bar.
    Tap("Panel/Group_Bgm/Slider", {-75, 0, 0});
    world.RunFrame(kFrame);
    EXPECT_EQ(sound->GetBGMVolume(), 25) << "the music follows the slider at once";
    EXPECT_EQ(options->GetBGMVolume(), stored) << "and is stored only on close";
    // The back key closes the menu, and the close is what writes the volume to the options; the
    // music itself keeps the value it already had.
    Escape();
    ASSERT_FALSE(MenuShown());
    EXPECT_EQ(options->GetBGMVolume(), 25);
    EXPECT_EQ(sound->GetBGMVolume(), 25);
}

// A PvP match runs on under the menu, and its end closes it.
TEST_F(ZKHudPauseMenu, APvpMatchRunsOnUnderTheMenuUntilItEnds)
{
    EnterPausable(112);
    ASSERT_EQ(Scene()->GetStartInfo().GameKind, ZKIngameGameKind::PVP);
    Escape();
    ASSERT_TRUE(MenuShown());
    // The arguments the menu was opened with, so these checks cover what the play handed over and
    // not only what is drawn.
    const auto* record = dynamic_cast<const ZKPopupArgs_IngamePause*>(Menu()->GetData().get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Mode, Mode::Pvp);
    EXPECT_NE(record->WeaponUID, 0u) << "the player's weapon";
    const float elapsed = Play().GetGameMode()->GetElapsedTime();
    // One second of frames is enough to see the clock move, in contrast to a normal stage, where
    // it stands still under the menu.
    Until([] { return false; }, 60);
    EXPECT_GT(Play().GetGameMode()->GetElapsedTime(), elapsed) << "the match's clock runs under the menu";
    ASSERT_TRUE(MenuShown());

    // A match that ends under the menu takes it away unanswered.
    const int32_t restarts = Scene()->GetRestartCount();
    // Ends the match on the play itself, with no tap in the menu, so the menu has to notice the
    // end on its own.
    Play().GiveUp();
    EXPECT_TRUE(Until([this] { return !MenuShown(); }, 10)) << "the result closes the menu";
    // The match goes to its result; it is not entered again as a given-up normal stage is.
    EXPECT_EQ(Scene()->GetRestartCount(), restarts);
}

// Leaving a PvP match from the menu asks first, with the weapon, and then
// ends the match as lost.
TEST_F(ZKHudPauseMenu, LeavingAPvpMatchFromTheMenuLosesIt)
{
    EnterPausable(112);
    Escape();
    ASSERT_TRUE(MenuShown());
    // PvP shows the row without a price, yet the tap still brings up the question, because leaving
    // loses the match.
    Tap("Panel/Group_GiveUpFree/Button_GiveUp");
    ASSERT_TRUE(Menu()->IsGiveUpQuestionShown()) << "leaving a match asks first";
    EXPECT_TRUE(Menu()->m_GiveUpWeaponIcon.Get()->IsActiveSelf());
    Tap("Group_GiveUpQuestion/Button_Ok");
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(Until(
        [this] { return !Scene() || Play().GetGameMode()->CurrentKind() == ZKIngameProcessKind::ResultGame; },
        600))
        << "the match goes to its result";
    // The result can be read only while the scene still stands.
    if (Scene())
    {
        EXPECT_FALSE(Play().GetState().IsClear) << "a left match is lost";
    }
}

// What the menu is opened with, by the play's kind.
TEST(ZKHudPauseMenuArgs, TheModeAndTheCostFollowThePlayKind)
{
    // A turn above 0 counts as used, except in MergeMatch: 5 turns there still give false. The
    // expected stage line is the level for Normal and Puzzle and a fixed name for the other two.
    struct Case
    {
        ZKIngameGameKind kind;
        int32_t turn;
        Mode mode;
        bool turnUsed;
        const char* stage;
    } const cases[] = {
        {ZKIngameGameKind::Normal, 0, Mode::Normal, false, "레벨 7"},
        {ZKIngameGameKind::Normal, 3, Mode::Normal, true, "레벨 7"},
        {ZKIngameGameKind::Puzzle, 2, Mode::PuzzleOrMergeMatch, true, "레벨 7"},
        {ZKIngameGameKind::MergeMatch, 5, Mode::PuzzleOrMergeMatch, false, "머지 매치"},
        {ZKIngameGameKind::PVP, 4, Mode::Pvp, true, "대전"},
    };
    // The stage line speaks the text table's language.
    using T = ZKPopup_IngamePause::Texts;
    ZKTextTableStore texts;
    texts.Init(ZKLanguage::KOR, true, 1);
    texts.SetText(ZKLanguage::KOR, T::Level, "레벨 {0}");
    texts.SetText(ZKLanguage::KOR, T::MergeMatch, "머지 매치");
    texts.SetText(ZKLanguage::KOR, T::Pvp, "대전");
    // The lookup keeps a pointer to this local store, so it is cleared at the end of the test
    // before the store goes.
    ZKTextLookup::SetStore(&texts);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ZKIngameInfoData info;
        info.Turn = c.turn;
        info.FieldLevel = 7;
        ZKIngameStartInfo start;
        start.GameKind = c.kind;
        // Points at the second record on purpose. Taking the first player would give weapon 1501,
        // and taking the last weapon would give 1503; only the right record and its first weapon
        // give 1502.
        start.MyActorId = 2;
        // The player's weapon in PvP is the first of their start record's weapons.
        start.Players.resize(2);
        start.Players[0].ActorId = 1;
        start.Players[0].Weapons = {{1501, 1}};
        start.Players[1].ActorId = 2;
        start.Players[1].Weapons = {{1502, 2}, {1503, 1}};
        // Holds plain pointers to info and start, which is why all three live in the same pass of
        // the loop.
        ZKHudPlay play;
        play.Info = &info;
        play.Start = &start;
        const ZKPopupArgs_IngamePause args = ZKPopupArgs_IngamePause::ForPlay(play);
        EXPECT_EQ(args.Mode, c.mode);
        EXPECT_EQ(args.TurnUsed, c.turnUsed);
        // The records are filled for every kind, so 0 outside PvP shows that the weapon is left
        // out there on purpose and not for want of data.
        EXPECT_EQ(args.WeaponUID, c.kind == ZKIngameGameKind::PVP ? 1502u : 0u);
        EXPECT_EQ(args.StageText, c.stage);
    }
    ZKTextLookup::SetStore(nullptr);
}

namespace
{
// The stored volumes, and each store of them.
class RecordedVolumes final : public ZKISoundOptions
{
public:
    int32_t GetBGMVolume() const override { return bgm; }
    int32_t GetSfxVolume() const override { return sfx; }
    // Each single setter goes through SetVolumes, so a change by any of the three counts as one
    // store.
    void SetBGMVolume(int32_t percent) override { SetVolumes(percent, sfx); }
    void SetSfxVolume(int32_t percent) override { SetVolumes(bgm, percent); }
    void SetVolumes(int32_t bgmPercent, int32_t sfxPercent) override
    {
        bgm = bgmPercent;
        sfx = sfxPercent;
        // Counts each call, even one that writes the values already held, so a needless store
        // shows up.
        ++stores;
    }
    int32_t bgm = 100;
    int32_t sfx = 100;
    int stores = 0;
};

// The menu alone, opened through the popup manager of a bare UI, over a
// sound manager whose volumes it stores in RecordedVolumes.
class ZKHudPausePopup : public ZKUITest
{
protected:
    ZKHudPausePopup()
    {
        // The template has to be known before the first OpenPopup, which builds the menu from it.
        ZKPopup_IngamePause::RegisterTemplate(world.GetTemplates());
        popups.Initialize();
        popups.SetPopupParent(world.CreateObject("PopupParent", rootObject));
        sound = world.CreateObject(ZKSoundManager::ObjectName)->AddComponent<ZKSoundManager>();
        // Hands out a pointer to a member, so the destructor has to take it back.
        ZKSoundBoot::SetOptions(&stored);
        // Reads the flag each time it is asked, so a test can start or end the period while the
        // menu is open.
        ZKSocialServices::Get().IsInfiniteHeartActive = [this] { return heartPeriod; };
    }
    // The popups are released while the volume options and the social hooks still stand. After
    // that both are cleared, since they point into this fixture.
    ~ZKHudPausePopup() override
    {
        popups.Release();
        ZKSoundBoot::SetOptions(nullptr);
        ZKSocialServices::Reset();
    }

    ZKPopup_IngamePause* Open(Mode mode, bool turnUsed, bool infiniteHeart = false)
    {
        heartPeriod = infiniteHeart;
        auto args = std::make_shared<ZKPopupArgs_IngamePause>();
        args->Mode = mode;
        args->TurnUsed = turnUsed;
        // The first callback is the give-up, the second the resume; swapping them would turn the
        // answers round.
        args->SetCallbacks([this](ZKPopupArgs&) { answers += "give up;"; },
                           [this](ZKPopupArgs&) { answers += "resume;"; });
        EXPECT_TRUE(popups.OpenPopup(args));
        return popups.GetPopup<ZKPopup_IngamePause>(ZKPopupType::IngamePause);
    }
    // Joins all rows on show with a plus, so a row too many is seen as well: "heart+free" does not
    // equal "heart". No row at all gives an empty text.
    static std::string Rows(const ZKPopup_IngamePause& menu)
    {
        std::string rows;
        for (const auto& [name, row] :
             {std::pair{"heart", &menu.m_GiveUpHeartGroup}, std::pair{"key", &menu.m_GiveUpPuzzleKeyGroup},
              std::pair{"free", &menu.m_GiveUpNoHeartGroup}})
            if (row->Get()->IsActiveSelf())
                rows += rows.empty() ? name : std::string("+") + name;
        return rows;
    }

    ZKPopupManager popups;
    std::string answers;
    ZKSoundManager* sound = nullptr;
    RecordedVolumes stored;
    // An unlimited-heart period runs in the player's goods.
    bool heartPeriod = false;
};
} // namespace

// Each mode shows one give-up row; its button asks first where giving up
// costs something (or in PvP), else gives up at once.
TEST_F(ZKHudPausePopup, TheGiveUpRowAndItsQuestionFollowTheMode)
{
    using Handler = void (ZKPopup_IngamePause::*)();
    // The two handlers stand for the buttons of the rows: this one for heart and key, the other
    // for the free row.
    const Handler costly = &ZKPopup_IngamePause::OnClickGiveUp;
    const Handler free = &ZKPopup_IngamePause::OnClickGiveUpNoHeart;
    struct Case
    {
        Mode mode;
        bool turnUsed;
        bool infiniteHeart;
        const char* rows;
        Handler tap;
        // An unlimited-heart period removes the question for Normal, since no heart is lost, but
        // not for puzzles, which cost a key. Tripeaks shows the key row and still gives up at
        // once. The last PvP case taps the costly handler on the free row and is asked all the
        // same, so the mode decides there and not the handler.
        bool asks;
    } const cases[] = {
        {Mode::Normal, true, false, "heart", costly, true},
        {Mode::Normal, true, true, "heart", costly, false},
        {Mode::Normal, false, false, "free", free, false},
        {Mode::PuzzleOrMergeMatch, true, false, "key", costly, true},
        {Mode::PuzzleOrMergeMatch, true, true, "key", costly, true},
        {Mode::PuzzleOrMergeMatch, false, false, "free", free, false},
        {Mode::Tripeaks, true, false, "key", costly, false},
        {Mode::Pvp, true, false, "free", free, true},
        {Mode::Pvp, false, false, "free", costly, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.turnUsed ? " turn used" : " no turn") +
                     (c.infiniteHeart ? " infinite hearts" : ""));
        answers.clear();
        ZKPopup_IngamePause* menu = Open(c.mode, c.turnUsed, c.infiniteHeart);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Rows(*menu), c.rows);
        EXPECT_FALSE(menu->IsGiveUpQuestionShown());
        (menu->*c.tap)();
        EXPECT_EQ(menu->IsGiveUpQuestionShown(), c.asks);
        // The menu stays open exactly as long as the question waits for its answer; without a
        // question the tap has already closed it.
        EXPECT_EQ(menu->IsShow(), c.asks);
        if (c.asks)
        {
            EXPECT_EQ(answers, "");
            menu->OnClickGiveupOk();
        }
        EXPECT_FALSE(menu->IsShow());
        // With or without a question the answer must come exactly once; a second report would
        // double the text.
        EXPECT_EQ(answers, "give up;");
    }
}

// The unlimited-heart period counts as it stands when give up is tapped: one
// that began or ended while the menu was open decides the question.
TEST_F(ZKHudPausePopup, TheHeartPeriodIsTheOneRunningAtTheGiveUpTap)
{
    for (const bool periodAtTap : {true, false})
    {
        SCOPED_TRACE(periodAtTap ? "period began while paused" : "period ended while paused");
        answers.clear();
        // Opened with the opposite of what will hold at the tap. A menu that remembered the state
        // from its opening would fail in both passes.
        ZKPopup_IngamePause* menu = Open(Mode::Normal, true, !periodAtTap);
        ASSERT_NE(menu, nullptr);
        heartPeriod = periodAtTap;
        menu->OnClickGiveUp();
        EXPECT_EQ(menu->IsGiveUpQuestionShown(), !periodAtTap);
        EXPECT_EQ(answers, periodAtTap ? "give up;" : "");
        // Only the pass that asked still has a menu open. It is closed here so that the next
        // opening starts fresh; the "resume;" this adds is cleared at the top of the loop.
        if (!periodAtTap)
        {
            menu->OnClickGiveupCancel();
            menu->OnClickClose();
        }
    }
}

// The back key closes the question first and resumes next; the question's
// cancel keeps the menu; a new opening never shows an old question.
TEST_F(ZKHudPausePopup, TheBackKeyClosesTheQuestionFirstThenResumes)
{
    ZKPopup_IngamePause* menu = Open(Mode::Normal, true);
    ASSERT_NE(menu, nullptr);
    menu->OnClickGiveUp();
    menu->OnClickGiveupCancel();
    EXPECT_FALSE(menu->IsGiveUpQuestionShown());
    EXPECT_TRUE(menu->IsShow());
    menu->OnClickGiveUp();
    // Back tells whether anything took the key. The first press is used up by the question, so no
    // answer is reported yet, and the second reaches the menu and resumes.
    EXPECT_TRUE(Back());
    EXPECT_FALSE(menu->IsGiveUpQuestionShown());
    EXPECT_TRUE(menu->IsShow());
    EXPECT_EQ(answers, "");
    EXPECT_TRUE(Back());
    EXPECT_FALSE(menu->IsShow());
    EXPECT_EQ(answers, "resume;");
    EXPECT_FALSE(Back()) << "a closed menu leaves the back key to others";

    answers.clear();
    // The manager hands out the same popup object again. State from the last opening could
    // therefore survive in it, which is what the rest of this test is about.
    ASSERT_EQ(Open(Mode::Normal, true), menu);
    menu->OnClickGiveUp();
    // Closes the menu with its question still open, the case in which an old question could come
    // back at the next opening.
    popups.CloseAllPopups();
    EXPECT_EQ(answers, "") << "a menu closed from outside answers nothing";
    ASSERT_EQ(Open(Mode::Normal, true), menu);
    EXPECT_FALSE(menu->IsGiveUpQuestionShown()) << "each opening starts without the question";
    menu->OnClickClose();
    EXPECT_EQ(answers, "resume;");
}

// The sliders show the sound's volumes on opening and set them as they move
// (a hundredth per percent, halves to even), snapping to the percent; the
// menu stores both volumes once when it closes after a change, never
// without one.
TEST_F(ZKHudPausePopup, TheSlidersSetTheVolumesLiveAndStoreThemOnClose)
{
    // Set before the menu opens, because the sliders take their starting values from the sound
    // manager at that time.
    sound->SetBGMVolume(60);
    sound->SetSfxVolume(30);
    ZKPopup_IngamePause* menu = Open(Mode::Normal, false);
    ASSERT_NE(menu, nullptr);
    engine::ui::Slider& bgm = *menu->m_BgmSlider.Get();
    engine::ui::Slider& sfx = *menu->m_SfxSlider.Get();
    EXPECT_FLOAT_EQ(bgm.GetValue(), 0.6f);
    EXPECT_FLOAT_EQ(sfx.GetValue(), 0.3f);

    // 0.125 is 12.5 percent and goes to the even 12, while 0.375 is 37.5 and goes to the even 38.
    // Both are exact in binary, so they are true halves. 0.004 is 0.4 percent and drops to 0, and
    // the slider then snaps back to 0 too.
    struct Case
    {
        float value;
        int32_t percent;
    } const cases[] = {{0.42f, 42}, {0.125f, 12}, {0.375f, 38}, {0.0f, 0}, {1.0f, 100}, {0.004f, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        bgm.SetValue(c.value);
        // The second slider gets the opposite value, so the two volumes differ in every case and a
        // mix-up of them would be caught. For 0.125 it is 0.875, or 87.5 percent, which goes to
        // 88.
        sfx.SetValue(1.0f - c.value);
        Frames(1);
        EXPECT_EQ(sound->GetBGMVolume(), c.percent);
        // std::nearbyint follows the current rounding mode, by default halves to even, the same
        // rule as in the table above.
        EXPECT_EQ(sound->GetSfxVolume(), static_cast<int32_t>(std::nearbyint((1.0f - c.value) * 100)));
        EXPECT_FLOAT_EQ(bgm.GetValue(), static_cast<float>(c.percent) / 100)
            << "the slider snaps to the percent";
    }
    EXPECT_EQ(stored.stores, 0) << "nothing is stored while the menu is open";
    menu->OnClickClose();
    EXPECT_EQ(stored.stores, 1);
    // From the last case: 0.004 became 0 for the music, and 0.996, or 99.6 percent, became 100 for
    // the effects.
    EXPECT_EQ(stored.bgm, 0);
    EXPECT_EQ(stored.sfx, 100);

    // An opening without a move stores nothing; one closed from outside
    // after a move still keeps it.
    ASSERT_EQ(Open(Mode::Normal, false), menu);
    // Two frames with untouched sliders show that setting them up at opening is not taken for a
    // change.
    Frames(2);
    menu->OnClickClose();
    EXPECT_EQ(stored.stores, 1);
    ASSERT_EQ(Open(Mode::Normal, false), menu);
    bgm.SetValue(0.5f);
    Frames(1);
    // No answer is given this way, but the moved volume must be stored all the same, so storing
    // hangs on the closing and not on the resume button.
    popups.CloseAllPopups();
    EXPECT_EQ(stored.stores, 2);
    EXPECT_EQ(stored.bgm, 50);
}

// Every word of the menu and of its question is the text table's, in the
// language of the table: a Korean player reads Korean.
TEST_F(ZKHudPausePopup, TheMenuSpeaksTheLanguageOfTheTextTable)
{
    using T = ZKPopup_IngamePause::Texts;
    struct Words
    {
        uint32_t id;
        const char* kor;
        const char* eng;
    };
    // Serves both as the content of the store and as the expected result, so the test asks whether
    // each label uses the right id, whatever the words are.
    const Words words[] = {
        {T::Title, "일시 정지", "Paused"},           {T::Music, "배경음", "Music"},
        {T::Sound, "효과음", "Sound"},               {T::Continue, "계속하기", "Continue"},
        {T::GiveUp, "포기하기", "Give up"},          {T::PlayOn, "계속 플레이", "Play on"},
        {T::GiveUpSubject, "포기할까요?", "Give up?"}, {T::HeartQuestion, "하트를 잃어요", "You lose a heart"},
    };
    for (const ZKLanguage language : {ZKLanguage::KOR, ZKLanguage::ENG})
    {
        SCOPED_TRACE(static_cast<int>(language));
        // A new store for each language, holding only that language's words, so a label left over
        // from the first pass would not match in the second.
        ZKTextTableStore texts;
        texts.Init(language, true, 1);
        for (const Words& w : words)
            texts.SetText(language, w.id, language == ZKLanguage::KOR ? w.kor : w.eng);
        ZKTextLookup::SetStore(&texts);
        auto word = [&](uint32_t id)
        {
            for (const Words& w : words)
                if (w.id == id)
                    return std::string(language == ZKLanguage::KOR ? w.kor : w.eng);
            return std::string();
        };
        // A missing label yields a text with its path instead of a crash, so the failed comparison
        // says which one was not found.
        auto label = [&](const ZKPopup_IngamePause& menu, const char* path)
        {
            engine::Object* o = menu.GetObject().FindChild(path);
            const engine::ui::Label* l = o ? o->GetComponent<engine::ui::Label>() : nullptr;
            return l ? l->GetText() : std::string("(no label at ") + path + ")";
        };
        // Opened after the store is set, since the menu must read its words from it; the second
        // pass opens it again to pick up the other language.
        ZKPopup_IngamePause* menu = Open(Mode::Normal, true);
        ASSERT_NE(menu, nullptr);
        Frames(1);
        EXPECT_EQ(label(*menu, "Panel/Label_Title"), word(T::Title));
        EXPECT_EQ(label(*menu, "Panel/Group_Bgm/Label"), word(T::Music));
        EXPECT_EQ(label(*menu, "Panel/Group_Sfx/Label"), word(T::Sound));
        EXPECT_EQ(label(*menu, "Panel/Button_Continue/Label"), word(T::Continue));
        EXPECT_EQ(label(*menu, "Panel/Group_GiveUpHeart/Button_GiveUp/Label"), word(T::GiveUp));
        // The question's labels are read only after this tap, when the question has been brought
        // up. Normal mode with a used turn and no heart period is the case that asks about the
        // heart.
        menu->OnClickGiveUp();
        Frames(1);
        EXPECT_EQ(menu->m_GiveUpSubjectLabel.Get()->GetText(), word(T::GiveUpSubject));
        EXPECT_EQ(menu->m_GiveUpQuestionLabel.Get()->GetText(), word(T::HeartQuestion));
        EXPECT_EQ(label(*menu, "Group_GiveUpQuestion/Button_Cancel/Label"), word(T::PlayOn));
        menu->OnClickGiveupCancel();
        menu->OnClickClose();
        Frames(1);
        // The store ends with this pass of the loop, so the lookup lets go of it first.
        ZKTextLookup::SetStore(nullptr);
    }
}

// Giving a PvP match up shows the player's own weapon.
TEST_F(ZKHudPausePopup, ThePvpQuestionShowsThePlayersWeapon)
{
    ZKItemData weapon;
    weapon.UID = 1502;
    weapon.IconAtlas = "Atlas/Item";
    weapon.IconSprite = "item_1502";
    // Knows one item only and answers null for any other id. It refers to the local weapon, so the
    // services are reset at the end of the test.
    ZKPopupServices::Get().FindItem = [&weapon](uint32_t uid) { return uid == weapon.UID ? &weapon : nullptr; };
    // 1502 finds the record and shows its sprite. 0 finds none, and the icon then stays visible
    // with the general "hud_weapon" sprite.
    for (const uint32_t uid : {1502u, 0u})
    {
        SCOPED_TRACE(uid);
        auto args = std::make_shared<ZKPopupArgs_IngamePause>();
        args->Mode = Mode::Pvp;
        args->WeaponUID = uid;
        ASSERT_TRUE(popups.OpenPopup(args));
        auto* menu = popups.GetPopup<ZKPopup_IngamePause>(ZKPopupType::IngamePause);
        ASSERT_NE(menu, nullptr);
        menu->OnClickGiveUp();
        engine::Object* icon = menu->m_GiveUpWeaponIcon.Get();
        ASSERT_TRUE(icon && icon->IsActiveSelf());
        EXPECT_EQ(icon->GetComponent<engine::ui::Sprite>()->GetSpriteName(), uid ? "item_1502" : "hud_weapon");
        // The question is still open at this point. Closing by type ends both, and the two frames
        // let that finish before the next id is tried.
        popups.ClosePopup(ZKPopupType::IngamePause);
        Frames(2);
    }
    ZKPopupServices::Reset();
}
