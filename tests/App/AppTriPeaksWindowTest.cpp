// The card game in the game's window, off-screen on the SDL2 back end and
// driven by the window system's own mouse events: from the lobby's TriPeaks
// tab a player enters the current level, plays it card by card with the
// mouse (an undo on the way) to its clear, closes the clear popup and is back
// on the tab. Pictures of the deal, a combo, the undo and the result are
// kept in <build>/tripeaks-shots/.
#include "AppGameSession.h"
#include "ZKAdsManager.h"
#include "ZKAlbumSceneManager.h"
#include "ZKAlbumUIManager.h"
#include "ZKAppContext.h"
#include "ZKCharacterBoot.h"
#include "ZKCharacterUIRenderer.h"
#include "ZKContentsRules.h"
#include "ZKGameDataQuery.h"
#include "ZKHeadlessBoot.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKIngameSceneSound.h"
#include "ZKInputLocker.h"
#include "ZKLocalDataManager.h"
#include "ZKMessageSender.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPuzzleContentsEnter.h"
#include "ZKPopup_IngameClearNew.h"
#include "ZKPopup_IngamePause.h"
#include "ZKPopup_LadderGame.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSoundData.h"
#include "ZKSoundPlayer.h"
#include "ZKTriPeaksIngameSystem.h"
#include "ZKTriPeaksSceneFramework.h"
#include "ZKTriPeaksSolver.h"
#include "ZKTutorialController.h"
#include "ZKTutorialMainUI.h"
#include "ZKUICharacterRenderTexture_Base.h"
#include "ZKUIFieldContents_TriPeaks.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIGoodsInfoItemObject.h"
#include "ZKUILoading.h"
#include "ZKUIMessages.h"
#include "ZKUIRoot.h"
#include "ZKUITPSIngameMain.h"

#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/AudioDevice.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Widget.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

// The clip of the ladder bird's chirp, as the sound table names it.
std::string BirdClip()
{
    const ZKSoundData* row = ZKSoundPlayer::FindData(ZKPopup_LadderGame::BirdSoundID);
    return row ? row->SoundClip : std::string("(no row for the bird's chirp)");
}

// The game's own in-game sound, with what it was asked to play written down.
class HeardSound final : public ZKIIngameSound, public ZKIRenderSoundPort
{
public:
    HeardSound(std::unique_ptr<ZKIIngameSound> inner, std::vector<ZKIngameSoundKind>& heard)
        : m_inner(std::move(inner)), m_heard(heard)
    {
    }
    bool Initialize() override { return m_inner->Initialize(); }
    void Release() override { m_inner->Release(); }
    void PlaySound(ZKIngameSoundKind kind) override
    {
        m_heard.push_back(kind);
        if (auto* port = dynamic_cast<ZKIRenderSoundPort*>(m_inner.get()))
            port->PlaySound(kind);
    }
    ZKIIngameSound* Inner() const { return m_inner.get(); }

private:
    std::unique_ptr<ZKIIngameSound> m_inner;
    std::vector<ZKIngameSoundKind>& m_heard;
};

class AppTriPeaksWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        ASSERT_NE(platform, nullptr);
        data = AppGameSession::TestDataFolder("tripeaks-window");
        AppGameSession::PrepareWindow(world, *platform, data);
        loop = std::make_unique<engine::PlatformLoop>(world, *platform);
    }
    void TearDown() override
    {
        game.Stop();
        manager = nullptr;
        AppGameSession::ReleaseWindow();
        loop.reset();
        std::filesystem::remove_all(data);
    }
    void Frame() { world.RunFrame(kFrame); }
    template <class Done> bool RunUntil(Done done, int limit)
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
    ZKTriPeaksSceneFramework* Scene() const
    {
        auto* scene =
            manager ? dynamic_cast<ZKTriPeaksSceneFramework*>(manager->CurrentFramework()) : nullptr;
        return scene && scene->IsLoaded() && !manager->IsLoading() ? scene : nullptr;
    }
    // The play waits for a tap: its machine is in the input state and nothing moves.
    bool Resting() const
    {
        ZKTriPeaksSceneFramework* scene = Scene();
        ZKTriPeaksIngameSystem* system = scene ? scene->GetSystem() : nullptr;
        return system && system->IsIdle() && !system->GetRender().IsBusy() && !system->GetInfo().IsBusy() &&
               scene->GetMainUI()->GetFlyingCount() == 0;
    }
    void Shoot(const std::string& name) { WriteScreen(*platform, name, "tripeaks-shots"); }
    // Where in the last frame a command first draws into `target`, last shows
    // it on the screen, first writes `text`; npos for none.
    size_t FirstDrawnInto(engine::TextureId target) const
    {
        const auto& commands = loop->GetFrame().GetCommands();
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i].kind == engine::DrawList::Kind::SetTarget && commands[i].texture == target)
                return i;
        return std::string::npos;
    }
    size_t LastShown(engine::TextureId picture) const
    {
        const auto& commands = loop->GetFrame().GetCommands();
        for (size_t i = commands.size(); i-- > 0;)
            if (commands[i].kind != engine::DrawList::Kind::SetTarget && commands[i].texture == picture)
                return i;
        return std::string::npos;
    }
    size_t FirstText(const std::string& text) const
    {
        const auto& commands = loop->GetFrame().GetCommands();
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i].kind == engine::DrawList::Kind::Text && commands[i].text == text)
                return i;
        return std::string::npos;
    }
    // The heroine by the pile: her picture is drawn before the frame shows it
    // and shown before `popupText`, so the popup covers her as it covers the table.
    void ExpectTheHeroineUnder(const std::string& popupText) const
    {
        const ZKAlbumUIManager* album = Scene() ? Scene()->GetMainUI()->GetAlbumUI() : nullptr;
        ASSERT_NE(album, nullptr);
        const auto* renderer = album->GetObject().GetComponentInChildren<ZKCharacterUIRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->Target.Get(), nullptr) << "she goes through her texture";
        const engine::TextureId texture = renderer->Target.Get()->RenderTexture();
        const size_t drawn = FirstDrawnInto(texture), shown = LastShown(texture),
                     popup = FirstText(popupText);
        ASSERT_NE(drawn, std::string::npos);
        ASSERT_NE(shown, std::string::npos);
        ASSERT_NE(popup, std::string::npos) << popupText;
        EXPECT_LT(drawn, shown) << "this frame's picture of her is the one shown";
        EXPECT_LT(shown, popup) << "the popup is drawn over her";
    }
    void Click(engine::Vector2 at)
    {
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, at);
        Frame();
    }
    void Escape()
    {
        PushKey(SDLK_ESCAPE);
        Frame();
    }
    static bool PauseShown() { return ZKPopupOpener::IsPopupShown(ZKPopupType::IngamePause); }
    void ClickObject(const engine::Object& object)
    {
        const engine::Vector3 at = object.GetTransform().GetPosition();
        const engine::Vector3 eye =
            ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        Click({360 + (at.x - eye.x), 640 - (at.y - eye.y)});
    }
    // A player who has cleared the first level, with three TriPeaks tickets
    // and the card game's levels up to `tripeaksCleared` cleared.
    void StartInTheField(int32_t tripeaksCleared = 0)
    {
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil(
            [&]
            {
                return manager->CurrentFramework() != nullptr &&
                       dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework());
            },
            1200));
        AppGameSession::SaveFirstLevelCleared();
        auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
        saves->Account.TriPeaksData.Ticket = 3;
        saves->Account.TriPeaksData.CurrEnterTheme = 1;
        saves->Account.TriPeaksData.BestClearLevel = tripeaksCleared;
        saves->MarkAccountDirty();
        saves->WriteNow();
        game.Stop();
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil([&] { return InField() && AppGameSession::HomeStartButton(); }, 1200));
    }
    // The tab's current level, once the tab shows it.
    const engine::Object* CurrentLevel() const
    {
        const ZKUIFieldContents_TriPeaks* tab = ZKUIFieldContents_TriPeaks::Get();
        if (!tab || !tab->GetObject().IsActiveInHierarchy())
            return nullptr;
        for (const auto& item : tab->m_ItemList)
            if (item.State == ZKUIFieldContents_ModeRules::LevelState::On && item.Root.Get() &&
                item.Root.Get()->IsActiveInHierarchy())
                return item.Root.Get();
        return nullptr;
    }
    // From the field, the TriPeaks tab's current level entered through its
    // enter popup's Play; `beforePlay` runs while the popup waits.
    void EnterCurrentLevel(const std::function<void()>& beforePlay = nullptr)
    {
        auto select = std::make_shared<ZKSelectFieldContentsMessage>();
        select->Contents = ZKFieldContentsType::TriPeaks;
        ZKMessageSender::SendAndFlush(select);
        // The home slides out under an input lock first, as a player sees.
        ASSERT_TRUE(RunUntil(
            [&] { return CurrentLevel() != nullptr && !ZKInputLocker::Instance()->IsDirectLocking(); }, 300))
            << "the tab offers its current level";
        ClickObject(*CurrentLevel());
        ZKPopupPuzzleContentsEnter* enter = nullptr;
        ASSERT_TRUE(RunUntil(
            [&]
            {
                enter = ZKPopupOpener::GetPopup<ZKPopupPuzzleContentsEnter>(ZKPopupType::PuzzleContentsEnter);
                return enter && enter->IsShow() && enter->CanCloseNow();
            },
            600))
            << "the tab's level opens the TriPeaks enter popup";
        if (beforePlay)
            beforePlay();
        const engine::Object* play = enter->GetObject().FindChild("Panel/Button_Play");
        ASSERT_NE(play, nullptr);
        ClickObject(*play);
        ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200)) << "the level's scene comes up";
    }
    // A tutorial that comes up over the table is skipped, as a player may,
    // with its skip button once it shows; then the play rests again.
    bool SkipTutorialsAndRest()
    {
        return RunUntil(
            [&]
            {
                ZKTutorialController* tutorial = Scene() ? Scene()->GetTutorial() : nullptr;
                if (tutorial && tutorial->IsStepRunning())
                {
                    ZKTutorialMainUI* ui = tutorial->GetMainUI();
                    const engine::Object* skip = ui ? ui->m_TutorialSkipBtn.Get() : nullptr;
                    if (skip && skip->IsActiveInHierarchy())
                        ClickObject(*skip);
                    return false;
                }
                // The last card ends the play: no rest comes after it.
                return Resting() || (Scene() && Scene()->GetSystem()->GetBoard().IsCleared());
            },
            1200);
    }
    // A tap on what the choice names, where the window shows it.
    void Tap(const ZKTriPeaksChoice& choice)
    {
        ZKUITPSIngameMain* ui = Scene()->GetMainUI();
        engine::Object* target = nullptr;
        switch (choice.kind)
        {
        case ZKTriPeaksChoice::Kind::Board:
            target = ui->GetCellObject(choice.cardIndex);
            break;
        case ZKTriPeaksChoice::Kind::Slot:
            target = ui->GetSlotObject();
            break;
        case ZKTriPeaksChoice::Kind::Item:
            target = nullptr;
            break;
        }
        ASSERT_NE(target, nullptr) << choice.ToString();
        ASSERT_TRUE(target->IsActiveInHierarchy()) << choice.ToString();
        ClickObject(*target);
    }

    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::PlatformLoop> loop;
    std::filesystem::path data;
    AppGameSession game;
    ZKSceneFrameworkManager* manager = nullptr;
};

TEST_F(AppTriPeaksWindow, AStageIsEnteredFromItsTabPlayedWithTheMouseToItsClearAndLeft)
{
    // The game's generated clips, so the table's own sounds reach the sound device.
    ZKAppContext::Get().SoundFolder = ZK_BUILD_ASSETS_DIR;
    // She is drawn as zk-game draws her.
    ZKCharacterBoot::AttachToLoop(*loop);
    // Past the first level, whose tutorial stage keeps the undo out of reach.
    StartInTheField(1);
    // Where the player is goes on to the account as the game wired it.
    std::vector<std::pair<ZKPlayPlace, int32_t>> places;
    auto& setPlace = ZKIngameSceneParts::Get().SetPlayPlace;
    ASSERT_TRUE(setPlace) << "the game records the play place";
    setPlace = [&places, wired = setPlace](ZKPlayPlace place, int32_t level)
    {
        places.emplace_back(place, level);
        wired(place, level);
    };
    std::vector<ZKIngameSoundKind> heard;
    auto& makeSound = ZKIngameSceneParts::Get().Sound;
    ASSERT_TRUE(makeSound) << "the game builds its in-game sound";
    makeSound = [&heard, made = makeSound] { return std::make_unique<HeardSound>(made(), heard); };
    // The level asks first: its enter popup, whose Play enters it.
    ASSERT_NO_FATAL_FAILURE(EnterCurrentLevel(
        [&]
        {
            EXPECT_EQ(Scene(), nullptr) << "nothing is entered before Play";
            Shoot("0-enter");
        }));
    ASSERT_TRUE(SkipTutorialsAndRest()) << "the level's deal comes up";
    auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
    EXPECT_EQ(saves->Account.TriPeaksData.Ticket, 2) << "the entry spent a ticket";
    ASSERT_FALSE(places.empty()) << "entering the card level records the play place";
    EXPECT_EQ(places.back(),
              std::make_pair(ZKPlayPlace::TriPeaksStage, Scene()->GetSystem()->GetStartInfo().level));
    EXPECT_GT(places.back().second, 0) << "the place names the entered level";
    // The card game plays through the same sound system as the match-3 play.
    const auto* sound = dynamic_cast<const HeardSound*>(Scene()->GetSoundSystem());
    ASSERT_NE(sound, nullptr);
    const auto* gameSound = dynamic_cast<const ZKIngameSceneSound*>(sound->Inner());
    ASSERT_NE(gameSound, nullptr);
    EXPECT_NE(gameSound->GetSystem(), nullptr) << "the scene's sound system was made";
    // The player's character by the pile, the tutorial button by the pause.
    ZKUITPSIngameMain* table = Scene()->GetMainUI();
    ASSERT_NE(table->GetAlbumUI(), nullptr);
    EXPECT_TRUE(table->GetAlbumUI()->IsCharacterShown());
    ASSERT_NE(table->GetTutorialObject(), nullptr);
    EXPECT_TRUE(table->GetTutorialObject()->IsActiveInHierarchy());
    EXPECT_TRUE(table->GetPauseObject()->IsActiveInHierarchy());
    Shoot("1-deal");

    // The tutorial button at rest plays the card game's tutorial again.
    ClickObject(*table->GetTutorialObject());
    ASSERT_TRUE(RunUntil([&] { return Scene()->GetTutorial()->IsStepRunning(); }, 120))
        << "the tutorial button starts the tutorial";
    RunUntil([] { return false; }, 40);
    Shoot("1-tutorial");
    ASSERT_TRUE(SkipTutorialsAndRest());
    // A finished run leaves the button able to play it once more.
    ClickObject(*table->GetTutorialObject());
    ASSERT_TRUE(RunUntil([&] { return Scene()->GetTutorial()->IsStepRunning(); }, 120))
        << "the tutorial button starts the tutorial a second time";
    ASSERT_TRUE(SkipTutorialsAndRest());

    // The back key at rest opens the pause menu; its own back key resumes.
    Escape();
    ASSERT_TRUE(RunUntil([&] { return PauseShown(); }, 120)) << "the back key pauses the resting play";
    Escape();
    ASSERT_TRUE(RunUntil([&] { return !PauseShown() && ZKPopupOpener::GetOpenPopupCount() == 0; }, 300));

    // The way to the clear, found on a copy of the same deal.
    ZKTriPeaksIngameSystem* system = Scene()->GetSystem();
    const ZKTriPeaksStageData* stage =
        system->GetTables().stages->GetStageByUID(system->GetStartInfo().stageUID);
    ASSERT_NE(stage, nullptr);
    ZKTriPeaksComboBoard searched;
    searched.SetUpWithSeed(1.0f, *stage, ZKTriPeaksBoardValues::From(*system->GetTables().stages),
                           system->GetDeckSeed());
    searched.PopSlotCard();
    const auto plan = ZKTriPeaksSolver::Solve(searched);
    ASSERT_TRUE(plan.cleared);

    // The clips the sound device starts from the first move on.
    auto& device = static_cast<engine::NullAudioDevice&>(world.GetAudio());
    device.ClearStarted();
    const auto started = [&](uint32_t soundId) -> long
    {
        const ZKSoundData* row = ZKSoundPlayer::FindData(soundId);
        EXPECT_NE(row, nullptr) << "sound " << soundId << " is a row of the sound table";
        const auto& clips = device.GetStarted();
        return row ? std::count(clips.begin(), clips.end(), row->SoundClip) : 0;
    };
    long slotTaps = 0;
    bool comboShot = false;
    bool undone = false;
    for (size_t i = 0; i < plan.plan.size(); ++i)
    {
        ASSERT_TRUE(SkipTutorialsAndRest()) << "move " << i;
        const int32_t boardBefore = system->GetBoard().GetBoardCardCount();
        Tap(plan.plan[i]);
        if (plan.plan[i].kind == ZKTriPeaksChoice::Kind::Slot)
        {
            EXPECT_EQ(started(ZKUITPSIngameMain::SlotSoundID), ++slotTaps) << "a slot tap is heard";
        }
        if (plan.plan[i].kind == ZKTriPeaksChoice::Kind::Board)
        {
            ASSERT_TRUE(SkipTutorialsAndRest());
            EXPECT_EQ(system->GetBoard().GetBoardCardCount(), boardBefore - 1)
                << "the tapped card left the board";
        }
        if (!undone && i > 4 && plan.plan[i].kind == ZKTriPeaksChoice::Kind::Board)
        {
            // The undo button takes the card back; the same tap plays it again.
            ClickObject(*Scene()->GetMainUI()->GetItemObject(ZKTriPeaksConsumeKind::A));
            ASSERT_TRUE(SkipTutorialsAndRest());
            EXPECT_EQ(system->GetBoard().GetBoardCardCount(), boardBefore) << "the undo put the card back";
            Shoot("3-undo");
            undone = true;
            Tap(plan.plan[i]);
            ASSERT_TRUE(SkipTutorialsAndRest());
            EXPECT_EQ(system->GetBoard().GetBoardCardCount(), boardBefore - 1);
        }
        if (!comboShot && system->GetBoard().GetComboCount() >= 3)
        {
            // The combo's number rises over the board for a moment, and its
            // particle is on its way to the lamp of the move.
            ASSERT_TRUE(Scene()->GetMainUI()->GetState().GetCurrCombo() >= 3);
            // Every sound the table asked for reached the sound system, the combo's first.
            std::vector<ZKIngameSoundKind> asked;
            for (const auto s : Scene()->GetMainUI()->GetState().GetSounds())
                asked.push_back(static_cast<ZKIngameSoundKind>(s));
            EXPECT_EQ(heard, asked);
            ASSERT_FALSE(heard.empty());
            EXPECT_EQ(heard.front(), ZKIngameSoundKind::TPS_Combo01);
            EXPECT_NE(std::find(heard.begin(), heard.end(), ZKIngameSoundKind::TPS_Combo02), heard.end());
            EXPECT_GT(Scene()->GetMainUI()->GetComboParticleCount(), 0);
            Shoot("2-combo");
            comboShot = true;
            // A gold coin on its way from a card to the counter (a gold card's
            // pay, shown here on this deal's plain cards for a look).
            ZKUITPSIngameMain* ui = Scene()->GetMainUI();
            const int32_t from = plan.plan[i].cardIndex;
            ui->PlayAddGold(from, 0.6f);
            // The counter ticks as the gold comes in.
            const long ticks = started(ZKUITPSIngameMain::GoldSoundID);
            ui->AddGold(5);
            Frame();
            EXPECT_EQ(started(ZKUITPSIngameMain::GoldSoundID), ticks + 1) << "the gold is heard";
            for (int f = 0; f < 30; ++f)
                Frame();
            EXPECT_EQ(ui->GetGoldCoin(0).phase, ZKUITPSIngameMain::GoldCoin::Phase::Moving);
            Shoot("2-gold");
            ASSERT_TRUE(RunUntil([&] { return ui->GetGoldCoinCount() == 0; }, 120))
                << "the coin lands and pops";
        }
    }
    EXPECT_TRUE(comboShot);
    EXPECT_TRUE(undone);
    EXPECT_GT(slotTaps, 0) << "the way drew from the slot";
    // Past the last card the play has left its input state: the back key opens nothing.
    ASSERT_TRUE(system->GetBoard().IsCleared());
    Escape();
    for (int i = 0; i < 30; ++i, Frame())
        ASSERT_FALSE(PauseShown()) << "frame " << i;
    ZKPopup_IngameClearNew* clear = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            clear = ZKPopupOpener::GetPopup<ZKPopup_IngameClearNew>(ZKPopupType::IngameClearNew);
            return clear && clear->IsShow() && clear->IsCloseShown();
        },
        3000))
        << "the cleared board opens the clear popup";
    ExpectTheHeroineUnder("Stage clear!");
    Shoot("4-result");
    const engine::Object* close = clear->GetObject().FindChild("Panel/Group_Close/Button_Close");
    ASSERT_NE(close, nullptr);
    ClickObject(*close);
    ASSERT_TRUE(RunUntil([&] { return InField() && CurrentLevel() != nullptr; }, 1200))
        << "back on the TriPeaks tab";
    RunUntil([] { return false; }, 90); // the tab comes up out of the fade
    Shoot("5-back");
}
} // namespace

namespace
{
// As zk-game draws her: the player's character by the pile goes through the
// in-game character texture, which a screen-size widget of the table shows.
TEST_F(AppTriPeaksWindow, TheCharacterByThePileIsDrawnThroughTheInGameCharacterTexture)
{
    ZKCharacterBoot::AttachToLoop(*loop);
    StartInTheField(1);
    ASSERT_NO_FATAL_FAILURE(EnterCurrentLevel());
    ASSERT_TRUE(SkipTutorialsAndRest());
    ZKUITPSIngameMain* table = Scene()->GetMainUI();
    ZKAlbumUIManager* album = table->GetAlbumUI();
    ASSERT_NE(album, nullptr);
    EXPECT_TRUE(album->IsCharacterShown());
    const auto* renderer = album->GetObject().GetComponentInChildren<ZKCharacterUIRenderer>();
    ASSERT_NE(renderer, nullptr) << "she is drawn by the table's album panel";
    const auto* texture = dynamic_cast<const ZKUICharacterIngameRenderTexture*>(renderer->Target.Get());
    ASSERT_NE(texture, nullptr) << "through the in-game character texture";
    EXPECT_NE(texture->RenderTexture(), engine::NoTexture);
    EXPECT_EQ(texture->CurrWidth(), platform->GetWindowSize().width);
    EXPECT_EQ(texture->CurrHeight(), platform->GetWindowSize().height);
    const auto* widget = texture->GetObject().GetComponent<engine::ui::TextureWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->GetMainTexture(), texture->RenderTexture());
    const auto* screen = album->GetObject().GetComponentInParent<engine::ui::Panel>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(texture->GetObject().GetTransform().IsChildOf(screen->GetObject().GetTransform()))
        << "the texture goes with the table's screen";
    // The frame draws her into it and shows it.
    bool drawnInto = false, shown = false;
    for (const auto& c : loop->GetFrame().GetCommands())
    {
        drawnInto |= c.kind == engine::DrawList::Kind::SetTarget && c.texture == texture->RenderTexture();
        shown |= c.kind != engine::DrawList::Kind::SetTarget && c.texture == texture->RenderTexture();
    }
    EXPECT_TRUE(drawnInto);
    EXPECT_TRUE(shown);
    Shoot("1-deal-heroine-through-texture");
    // The pause menu covers her with the table.
    Escape();
    ASSERT_TRUE(RunUntil([&] { return PauseShown(); }, 120));
    RunUntil([] { return false; }, 60);
    ExpectTheHeroineUnder("Paused");
    Shoot("1-pause-heroine-through-texture");
}

// The album's room stands behind the table as the lobby shows it: the saved
// zoom, in the screen's middle, drawn before the table, which lets it through.
TEST_F(AppTriPeaksWindow, APlayShowsTheAlbumsRoomBehindTheTableAsTheLobbyLaysItOut)
{
    ZKCharacterBoot::AttachToLoop(*loop);
    StartInTheField(1);
    ZKContentsRules::SetAlbumView(0.8f, 0);
    ASSERT_NO_FATAL_FAILURE(EnterCurrentLevel());
    ASSERT_TRUE(SkipTutorialsAndRest());
    ZKUITPSIngameMain* table = Scene()->GetMainUI();
    ZKAlbumUIManager* album = table->GetAlbumUI();
    ASSERT_NE(album, nullptr);
    engine::Object* screen =
        album->GetObject().GetParent() ? album->GetObject().GetParent()->GetParent() : nullptr;
    ASSERT_NE(screen, nullptr);
    engine::Object* made = screen->FindChild(ZKAlbumSceneManager::IngameRoomName);
    ASSERT_NE(made, nullptr) << "the table has a room";
    const auto* room = made->GetComponent<ZKAlbumSceneManager>();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(made->IsActiveInHierarchy());
    EXPECT_NE(room, ZKAlbumSceneManager::Get()) << "not the lobby's room";
    EXPECT_EQ(room->GetMode(), ZKAlbumSceneMode::IngameTripeaks);
    EXPECT_EQ(room->GetAlbumUID(), ZKContentsRules::GetCurrentAlbumUID());
    EXPECT_FLOAT_EQ(room->GetZoom(), 0.8f) << "the lobby's zoom, not the match-3 one";
    const engine::Vector3 at = made->GetTransform().GetPosition() - screen->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, 0);
    // Drawn before the table's panel, and the felt lets it through.
    const auto* roomPanel = made->GetComponent<engine::ui::Panel>();
    const auto* tablePanel = screen->GetComponent<engine::ui::Panel>();
    ASSERT_TRUE(roomPanel && tablePanel);
    EXPECT_LT(roomPanel->GetSortingOrder(), tablePanel->GetSortingOrder());
    const auto* felt = screen->FindChild("Table")->GetComponent<engine::ui::Sprite>();
    EXPECT_LT(felt->GetColor().a, 1.0f);
    RunUntil([] { return false; }, 30);
    Shoot("1-deal-room");
}

TEST_F(AppTriPeaksWindow, TheLadderIsPlayedFromTheTabsButtonToItsRewardAndTheNextPlayWaitsForAnAd)
{
    // The game's generated clips, so the bird's chirps reach the sound device.
    ZKAppContext::Get().SoundFolder = ZK_BUILD_ASSETS_DIR;
    StartInTheField();
    auto select = std::make_shared<ZKSelectFieldContentsMessage>();
    select->Contents = ZKFieldContentsType::TriPeaks;
    ZKMessageSender::SendAndFlush(select);
    ASSERT_TRUE(RunUntil([&] { return CurrentLevel() != nullptr; }, 300));
    const engine::Object* button = ZKUIFieldContents_TriPeaks::Get()->m_LadderButton.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsActiveInHierarchy());
    RunUntil([] { return false; }, 40); // the tab slides in
    Shoot("ladder-0-tab");
    ClickObject(*button);
    ZKPopup_LadderGame* ladder = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            ladder = ZKPopupOpener::GetPopup<ZKPopup_LadderGame>(ZKPopupType::LadderGame);
            return ladder && ladder->IsShow() && ladder->CanCloseNow();
        },
        300));
    ASSERT_GT(ZKContentsRules::GetLadderAdsPlayCount(), 0);
    ASSERT_TRUE(ZKContentsRules::IsLadderAdsPlayFull()) << "the first play of the day is free";
    RunUntil([] { return false; }, 30);
    Shoot("ladder-1-start");
    ClickObject(*ladder->m_PlayButton.Get());
    ASSERT_EQ(ladder->GetState(), ZKPopup_LadderGame::State::LaneChoice);
    // Each lane shows what its walk gives: the reward's item, or a mystery
    // box where that reward names no single item; a lane past a mystery
    // still shows its own.
    int32_t shown = 0;
    for (int32_t lane = 0; lane < ZKPopup_LadderGame::Lanes; ++lane)
    {
        const uint32_t item = ZKGameDataQuery::GetFirstAssignItemUID(ladder->RewardOfLane(lane));
        EXPECT_EQ(ladder->IsRewardShown(lane), item != 0) << "lane " << lane;
        EXPECT_EQ(ladder->m_Mysteries[static_cast<size_t>(lane)].Get()->IsActiveSelf(), item == 0)
            << "lane " << lane;
        if (item != 0)
        {
            ++shown;
            EXPECT_EQ(ladder->m_Icons[static_cast<size_t>(lane)].ItemUID, item) << "lane " << lane;
        }
    }
    EXPECT_GT(shown, 0) << "the sample's gold shows on its lanes";
    EXPECT_LT(shown, ZKPopup_LadderGame::Lanes) << "the sample's lucky drop stands as a mystery";
    Shoot("ladder-1-lanes");
    // The bird's chirps, as the sound device starts them.
    auto& device = static_cast<engine::NullAudioDevice&>(world.GetAudio());
    const auto chirps = [&]
    {
        const auto& started = device.GetStarted();
        return std::count(started.begin(), started.end(), BirdClip());
    };
    device.ClearStarted();
    ClickObject(*ladder->GetLaneButton(2));
    ASSERT_EQ(ladder->GetState(), ZKPopup_LadderGame::State::Walk);
    // The drawn ladder stands a moment before the bird sets off.
    const engine::Vector3 start = ladder->GetBird()->GetTransform().GetLocalPosition();
    RunUntil([] { return false; }, 54);
    EXPECT_EQ(ladder->GetBird()->GetTransform().GetLocalPosition().y, start.y);
    EXPECT_EQ(chirps(), 0) << "a standing bird is quiet";
    RunUntil([] { return false; }, 66);
    EXPECT_LT(ladder->GetBird()->GetTransform().GetLocalPosition().y, start.y) << "on its way down";
    EXPECT_GE(chirps(), 1) << "it chirps as it sets off";
    Shoot("ladder-2-walk");
    // The back key and the close button leave a walking ladder alone.
    Escape();
    ClickObject(*ladder->GetObject().FindChild("Panel/ButtonGroup/Button_Close"));
    EXPECT_TRUE(ladder->IsShow());
    const std::vector<int32_t> path = ladder->GetBoard().GetPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back() / ZKPopup_LadderGame::Lanes, ZKPopup_LadderGame::Rows - 1);
    ASSERT_TRUE(RunUntil([&] { return ladder->GetState() != ZKPopup_LadderGame::State::Walk; }, 1200));
    // The walk left its trail lit behind it, with a stud at every turn, and
    // a chirp at every hop: one as it set off and one per 0.4 s of its way
    // down (0.3 s a row, 0.6 s a rung).
    using Way = ZKPopup_LadderGame::Way;
    float walkSeconds = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        walkSeconds += ladder->SegmentSeconds(path[i], path[i + 1]);
    const auto hops = static_cast<long>(walkSeconds / ladder->m_BirdMoveClipSeconds);
    EXPECT_GE(chirps(), hops) << walkSeconds << " s of walk";
    EXPECT_LE(chirps(), hops + 2) << walkSeconds << " s of walk";
    for (size_t i = 0; i + 1 < path.size(); ++i)
    {
        const int32_t a = path[i], b = path[i + 1];
        const Way way = b == a + 1 ? Way::Right : b == a - 1 ? Way::Left : Way::Down;
        EXPECT_FLOAT_EQ(ladder->GetTrailFill(a, way), 1.0f) << a << " to " << b;
        const bool turn =
            ladder->GetBoard().GetCell(b % ZKPopup_LadderGame::Lanes, b / ZKPopup_LadderGame::Lanes)->rung !=
            ZKLadderCell::None;
        EXPECT_EQ(ladder->IsSpotShown(b), turn) << "node " << b;
    }
    EXPECT_EQ(ladder->GetWonReward(),
              ladder->GetRewards()[static_cast<size_t>(path.back()) % ladder->GetRewards().size()])
        << "the reward at the lane the walk ended in";
    // The reward's popup, then the ladder again for the next play.
    ASSERT_TRUE(RunUntil([&] { return ZKPopupOpener::GetOpenPopupCount() > 1; }, 600)) << "the reward shows";
    RunUntil([] { return false; }, 60);
    Shoot("ladder-3-reward");
    EXPECT_EQ(ZKContentsRules::GetLadderAdsPlayCount(), ZKContentsRules::GetLadderAdsMaxCount() - 1)
        << "the reward spent the play";
    for (int i = 0; i < 10 && ZKPopupOpener::GetOpenPopupCount() > 1; ++i)
    {
        Escape();
        RunUntil([] { return false; }, 40);
    }
    ASSERT_TRUE(RunUntil([&] { return ladder->GetState() == ZKPopup_LadderGame::State::Start; }, 600));
    EXPECT_FALSE(ZKContentsRules::IsLadderAdsPlayFull()) << "the free play is spent";
    RunUntil([] { return false; }, 30);
    Shoot("ladder-4-next");
}
} // namespace

namespace
{
// The first level plays the stage the card game's tutorial is played on: its
// lesson comes up over the deal, and the undo, the wild card and the tutorial
// button stay out of the way.
TEST_F(AppTriPeaksWindow, TheFirstLevelPlaysTheTutorialStageWithItsLessonAndWithoutItsHiddenButtons)
{
    StartInTheField();
    ASSERT_NO_FATAL_FAILURE(EnterCurrentLevel());
    EXPECT_EQ(Scene()->GetSystem()->GetStartInfo().stageUID, ZKITriPeaksViews::TutorialStageUID);
    ASSERT_TRUE(RunUntil([&] { return Scene()->GetTutorial()->IsStepRunning(); }, 600))
        << "the card game's lesson starts with the deal";
    RunUntil([] { return false; }, 40);
    Shoot("6-tutorial-stage");
    ZKUITPSIngameMain* table = Scene()->GetMainUI();
    for (const ZKTriPeaksConsumeKind kind : {ZKTriPeaksConsumeKind::A, ZKTriPeaksConsumeKind::C})
    {
        ASSERT_NE(table->GetItemObject(kind), nullptr);
        EXPECT_FALSE(table->GetItemObject(kind)->IsActiveInHierarchy()) << static_cast<int>(kind);
    }
    EXPECT_FALSE(table->GetTutorialObject()->IsActiveInHierarchy());
    EXPECT_TRUE(table->GetItemObject(ZKTriPeaksConsumeKind::B)->IsActiveInHierarchy()) << "five more stays";
}

// The scene, as it starts, loads the rewarded advert its play may ask for
// and sets the goods bar's event counter to the running event.
TEST_F(AppTriPeaksWindow, EnteringAStageLoadsTheRewardedAdvertAndShowsTheRunningEventsCounter)
{
    StartInTheField();
    ZKAdsManager* ads = ZKAdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->IsInitComplete());
    ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
    ASSERT_NE(bar, nullptr);
    ZKUIGoodsInfoItemObject* counter = bar->m_WatermeloneItem.Get();
    ASSERT_NE(counter, nullptr);
    engine::ui::Sprite* icon = counter->m_MainSprite.Get();
    ASSERT_NE(icon, nullptr);
    ASSERT_NO_FATAL_FAILURE(EnterCurrentLevel(
        [&]
        {
            // The field's advert is gone and the Halloween event runs.
            ads->ClearAndDestroyAd(ZKAdsType::AdMobReward);
            ASSERT_FALSE(ads->IsLoaded(ZKAdsType::AdMobReward));
            auto& event = ZKSingleton<ZKLocalDataManager>::Instance()->Account.SummerEventData;
            event.EventType = 2;
            event.EventState = 1;
            ASSERT_EQ(icon->GetSpriteName(), "t_Watermelone");
        }));
    EXPECT_TRUE(RunUntil([&] { return ads->IsLoaded(ZKAdsType::AdMobReward); }, 120))
        << "the advert is loaded";
    EXPECT_EQ(icon->GetSpriteName(), "t_HalloweenCandy");
}

// The saves' notices come up only between moves: not while a tutorial step
// runs. An end that waits for the loading screen holds the input locked until
// it leaves, two frames after the screen has gone.
TEST_F(AppTriPeaksWindow, TheSavesNoticesWaitForARestingPlayAndTheWayBackLocksTheInputUntilItLeaves)
{
    StartInTheField();
    ZKIngameSceneParts::Factories& parts = ZKIngameSceneParts::Get();
    // The game's own hooks come back however the test ends.
    struct Restore
    {
        ZKIngameSceneParts::Factories& parts;
        ZKIngameSceneParts::Factories saved = parts;
        ~Restore()
        {
            parts.ShowSaveNotices = saved.ShowSaveNotices;
            parts.DirectLock = saved.DirectLock;
        }
    } restore{parts};
    int asked = 0;
    const auto notices = parts.ShowSaveNotices;
    parts.ShowSaveNotices = [&, notices]
    {
        ++asked;
        if (notices)
            notices();
    };
    std::vector<std::pair<std::string, bool>> locks;
    const auto locker = parts.DirectLock;
    parts.DirectLock = [&, locker](std::string_view key, bool lock)
    {
        locks.emplace_back(key, lock);
        if (locker)
            locker(key, lock);
    };
    ASSERT_NO_FATAL_FAILURE(EnterCurrentLevel());
    ASSERT_TRUE(RunUntil([&] { return Scene()->GetTutorial()->IsStepRunning(); }, 600));
    asked = 0;
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(asked, 0) << "not while the lesson's step runs";
    ASSERT_TRUE(SkipTutorialsAndRest());
    asked = 0;
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(asked, 3) << "every frame of a resting play";

    ZKUILoading* loading = ZKUILoading::Get();
    ASSERT_NE(loading, nullptr);
    loading->SetActive(true);
    locks.clear();
    auto end = std::make_shared<ZKEndStageUIMessage>();
    end->WaitForLoading = true;
    ZKMessageSender::SendAndFlush(end);
    RunUntil([] { return false; }, 30);
    ASSERT_NE(Scene(), nullptr) << "still waiting for the loading screen";
    const std::pair<std::string, bool> locked{"WaitinLoadingEndGoToField", true};
    EXPECT_EQ(locks, (std::vector<std::pair<std::string, bool>>{locked})) << "no input while it waits";
    ASSERT_NE(ZKInputLocker::Instance(), nullptr);
    EXPECT_TRUE(ZKInputLocker::Instance()->IsDirectLocking());
    loading->SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return InField() && CurrentLevel() != nullptr; }, 1200)) << "back on the tab";
    EXPECT_EQ(locks,
              (std::vector<std::pair<std::string, bool>>{locked, {"WaitinLoadingEndGoToField", false}}))
        << "freed as it leaves";
}
} // namespace
