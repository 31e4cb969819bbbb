// A new player's first tutorial in the game's window, off-screen on the SDL2
// back end and driven by the window system's own mouse events: a fresh data
// folder goes straight into level 1, whose tutorial greets the player with
// the operator typing her words, then focuses two blocks on the board; the
// player drags one onto the other, and the tutorial praises and ends. The
// pictures land in <build>/tutorial-shots/.
#include "AppGameSession.h"
#include "ZKIngameContext.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKLocalDataManager.h"
#include "ZKPopupOpener.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUIFieldContents_Pvp.h"
#include "ZKUIFieldMain.h"
#include "ZKAlbumSceneManager.h"
#include "ZKAlbumUISaleInfoButton.h"
#include "ZKInputLocker.h"
#include "ZKMatchFinder.h"
#include "ZKPlayerTutorialManager.h"
#include "ZKTutorialController.h"
#include "ZKTutorialMainUI.h"
#include "ZKTutorialSequencePlayer.h"
#include "ZKTutorialStringAnimation.h"
#include "ZKUIRoot.h"
#include "ZKUserDataRegistry.h"
#include "ZKViewPresentation.h"

#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>

#include <filesystem>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class TutorialWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        ASSERT_NE(platform, nullptr);
        data = AppGameSession::TestDataFolder("tutorial-window");
        std::filesystem::remove_all(data);
        ZKHeadlessBoot::Prepare(world, *platform, data);
        ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
        ZKIngameSceneParts::Reset();
        loop = std::make_unique<engine::PlatformLoop>(world, *platform);
    }
    void TearDown() override
    {
        game.Stop();
        ZKIngameSceneParts::Reset();
        ZKHeadlessBoot::Release();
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
    ZKIngameSceneFramework* Scene() const
    {
        auto* scene = manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
        return scene && scene->IsLoaded() && !manager->IsLoading() ? scene : nullptr;
    }
    void Mouse(Uint32 type, engine::Vector2 at)
    {
        PushMouse(type, at);
        Frame();
    }
    void Click(engine::Vector2 at)
    {
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Mouse(SDL_MOUSEBUTTONUP, at);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to)
    {
        Mouse(SDL_MOUSEBUTTONDOWN, from);
        for (int i = 1; i <= 4; ++i)
            Mouse(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(i) / 4));
        Mouse(SDL_MOUSEBUTTONUP, to);
    }
    static engine::Vector2 ToScreen(engine::Vector3 point)
    {
        const engine::Vector3 eye = ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        return {360 + (point.x - eye.x), 640 - (point.y - eye.y)};
    }
    engine::Vector2 CellOnScreen(ZKGridPoint p) const
    {
        const engine::Vector2 w = shown->GetMapper().CellToWorld(p.x, p.y);
        return ToScreen({w.x, w.y, 0});
    }
    void Shoot(const std::string& name) { WriteScreen(*platform, name, "tutorial-shots"); }
    static ZKTutorialController* Tutorial() { return ZKTutorialController::Instance(); }
    // A player past `level` levels: the first start plays into level 1,
    // then the save books the clears and the game starts again in the field.
    void StartPast(int32_t level)
    {
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1500));
        AppGameSession::SaveFirstLevelCleared();
        auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
        saves->Account.UserData.BestClearStageLevel = level;
        // Today's gift is taken: the day's renewal on entering the lobby
        // offers no popup before the tutorials these tests follow.
        saves->Account.OnlyClientData.DailyRewardAccepted = true;
        saves->Account.OnlyClientData.EndDailyRewardTimeSec = std::numeric_limits<int64_t>::max() / 2;
        saves->MarkAccountDirty();
        saves->WriteNow();
        game.Stop();
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil([&] { return ZKHeadlessBoot::IsInField(manager); }, 1500));
    }
    uint32_t RunningTutorial() const
    {
        const ZKTutorialController* t = Tutorial();
        return t && t->CurrentTutorial() ? t->CurrentTutorial()->UID : 0u;
    }
    // The shown step of that tutorial, its index given.
    bool StepShown(uint32_t uid, int index) const
    {
        return RunningTutorial() == uid && Tutorial()->CurrentStepIndex() == index &&
               Tutorial()->IsCurrentStepBegun() && ShownRow() != nullptr;
    }
    // The object the shown step lifts over the dim; empty when none.
    static std::string Lifted()
    {
        const ZKTutorialMainUI* ui = Tutorial() ? Tutorial()->GetMainUI() : nullptr;
        const ZKTutorialFocusObject* target = ui ? ui->GetFocusTarget() : nullptr;
        return target ? target->m_FocusObjectName : std::string();
    }
    void ClickObject(const engine::Object& object) { Click(ToScreen(object.GetTransform().GetPosition())); }
    static const ZKTutorialSequenceData* ShownRow()
    {
        const ZKTutorialController* t = Tutorial();
        const ZKTutorialMainUI* ui = t ? t->GetMainUI() : nullptr;
        return ui && ui->GetActive() ? ui->GetRow() : nullptr;
    }

    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::PlatformLoop> loop;
    std::filesystem::path data;
    AppGameSession game;
    ZKSceneFrameworkManager* manager = nullptr;
    ZKViewPresentation* shown = nullptr;
};

TEST_F(TutorialWindow, ANewPlayersFirstLevelTeachesTheSwap)
{
    manager = game.Start(world, *loop);
    // The same presentation factory, keeping what it makes so the test
    // finds the blocks on screen.
    ZKIngameSceneParts::Get().Presentation = [this]
    {
        auto made = ZKViewPresentation::Create();
        shown = dynamic_cast<ZKViewPresentation*>(made.get());
        return made;
    };
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1500)) << "a new player goes into level 1";
    ASSERT_EQ(Scene()->GetStartInfo().Setting.StageUID, 301u);

    // The operator comes in and types her greeting.
    ASSERT_TRUE(RunUntil([&] { return ShownRow() != nullptr; }, 900)) << "the first tutorial shows";
    ZKTutorialMainUI& ui = *Tutorial()->GetMainUI();
    ASSERT_EQ(Tutorial()->CurrentStepIndex(), 0);
    ZKTutorialStringAnimation& words = *ui.m_DialogStringAnimation.Get();
    ASSERT_TRUE(RunUntil([&] { return words.IsPlayingAnimation() && words.GetShownCount() * 2 >= words.GetLength(); },
                         600));
    Shoot("tutorial-typewriter");
    EXPECT_LT(words.GetShownCount(), words.GetLength()) << "caught mid-text";

    // A click where the operator stands completes her words; the next closes them.
    const engine::Vector2 op = ToScreen(ui.m_OperatorCollider->GetTransform().GetPosition());
    ASSERT_TRUE(RunUntil([&] { return !ZKInputLocker::Instance()->IsDirectLocking(); }, 120));
    Frame();
    Click(op);
    EXPECT_FALSE(words.IsPlayingAnimation());
    EXPECT_EQ(Tutorial()->CurrentStepIndex(), 0);
    Click(op);

    // The swap: the board dims all but the two focus blocks.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            const ZKTutorialSequenceData* row = ShownRow();
            return row && row->CompleteType == ZKTutorialCompleteType::SwapBlock;
        },
        600));
    ZKIngameContext* context = Scene()->GetContext();
    ASSERT_NE(context, nullptr);
    const auto& cells = ShownRow()->FocusBlockList;
    ASSERT_EQ(cells.size(), 2u);
    const ZKGridPoint a{cells[0]->CoordX, cells[0]->CoordY};
    const ZKGridPoint b{cells[1]->CoordX, cells[1]->CoordY};
    EXPECT_TRUE(context->GetMatchFinder().CanSwap(a, b)) << "the focus blocks line up three";
    RunUntil([] { return false; }, 40); // the dim fades in
    Shoot("tutorial-hole");
    Drag(CellOnScreen(a), CellOnScreen(b));

    // Praise, then the tutorial is done for good.
    ASSERT_TRUE(RunUntil([&] { return Tutorial() && Tutorial()->CurrentStepIndex() == 2 && ShownRow(); }, 600))
        << "the swap completes the step";
    EXPECT_EQ(context->GetInfo().RemainMoveTurn, 19) << "a real move of the play";
    Shoot("tutorial-done");
    ASSERT_TRUE(RunUntil([&] { return ui.m_TutorialSkipBtn.Get() && ShownRow(); }, 60));
    const engine::Vector2 box = ToScreen(ui.m_TextOperatorCollider->GetTransform().GetPosition());
    RunUntil([] { return false; }, 70); // the text box takes no click in its first second
    Click(box);
    ASSERT_TRUE(RunUntil([&] { return Tutorial()->CurrentTutorial() == nullptr; }, 120));
    EXPECT_FALSE(ZKInputLocker::Instance()->IsDirectLocking());
    EXPECT_FALSE(Tutorial()->IsStepRunning());
    const auto* progress = ZKGameRequestBoot::Registry()->GetModuleByType<ZKPlayerTutorialManager>();
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(progress->FindTutorial(9502), nullptr);
    EXPECT_EQ(progress->FindTutorial(9502)->State, ZKTutorialState::Complete) << "cleared, never again";
}

// The star chest after the second level: a note, then the chest's button on
// the home lifted over the dim; the tap on it opens the chest.
TEST_F(TutorialWindow, TheStarChestTutorialLiftsTheHomesStarChest)
{
    StartPast(2);
    ASSERT_TRUE(RunUntil([&] { return StepShown(9522, 0); }, 900)) << "the home shows the star chest note";
    RunUntil([] { return false; }, 30);
    Click({360, 150});
    ASSERT_TRUE(RunUntil([&] { return StepShown(9522, 1) && Lifted() == "StarChestButton"; }, 300));
    const ZKTutorialFocusObject* chest = Tutorial()->GetMainUI()->GetFocusTarget();
    RunUntil([] { return false; }, 40); // the dim fades in
    Shoot("tutorial-star-chest");
    ClickObject(chest->GetObject());
    EXPECT_TRUE(RunUntil([&] { return RunningTutorial() == 0; }, 300)) << "the tap on the chest ends it";
}

// The album after the first level waits for its room: the home stays free;
// in the decoration room its first piece for sale is lifted, and the tap
// on that price goes on to its sale.
TEST_F(TutorialWindow, TheAlbumTutorialWaitsForItsRoomAndLiftsAPieceForSale)
{
    StartPast(1);
    ASSERT_TRUE(RunUntil([&] { return AppGameSession::HomeStartButton() != nullptr; }, 600));
    RunUntil([] { return false; }, 180);
    EXPECT_EQ(RunningTutorial(), 0u) << "the home is not held for the album";
    const ZKUIFieldMain* main = ZKUIFieldMain::Get();
    ASSERT_NE(main, nullptr);
    const engine::Object* tab =
        main->GetObject().FindChild("BottomBar/Button_" + std::to_string(static_cast<int32_t>(ZKFieldContentsType::Deco)));
    ASSERT_NE(tab, nullptr);
    ClickObject(*tab);
    ASSERT_TRUE(RunUntil([&] { return StepShown(9517, 0) && Lifted() == "AlbumDecoration"; }, 900))
        << "the room's first piece for sale is lifted";
    const ZKTutorialFocusObject* price = Tutorial()->GetMainUI()->GetFocusTarget();
    RunUntil([] { return false; }, 40);
    Shoot("tutorial-album-piece");
    // The tap on the lifted price ends the tutorial and goes on to the sale.
    ClickObject(price->GetObject());
    EXPECT_TRUE(RunUntil([&] { return RunningTutorial() == 0 && !ZKInputLocker::Instance()->IsDirectLocking(); }, 120));
    ASSERT_NE(ZKAlbumSceneManager::Get(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return ZKAlbumSceneManager::Get()->m_SaleInfoButton->IsShown(); }, 60))
        << "the price's own tap opens its sale";
}

// The stage popup at the third level gives its second booster free: the
// tutorial starts over the popup and lifts that booster.
TEST_F(TutorialWindow, TheFreeBoosterTutorialLiftsItsBoosterOverTheStagePopup)
{
    StartPast(3);
    ASSERT_TRUE(RunUntil([&] { return AppGameSession::HomeStartButton() != nullptr; }, 600));
    RunUntil([] { return false; }, 30);
    ClickObject(*AppGameSession::HomeStartButton());
    ASSERT_TRUE(RunUntil([&] { return StepShown(9512, 0) && Lifted() == "EnterBoost_0001"; }, 600))
        << "the free booster shows over the stage popup";
    EXPECT_TRUE(ZKPopupOpener::IsPopupShown(ZKPopupType::IngameEnterNew));
    RunUntil([] { return false; }, 40);
    Shoot("tutorial-free-booster");
}

// The skill: only a PvP board has its button, so the first PvP match
// teaches it and lifts the button.
TEST_F(TutorialWindow, TheFirstPvpMatchTeachesTheSkillButton)
{
    StartPast(5);
    ASSERT_TRUE(ZKUIFieldContents_Pvp::Hooks().OpenMatching);
    ZKUIFieldContents_Pvp::Hooks().OpenMatching();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1800)) << "the matching finds the bot";
    EXPECT_EQ(Scene()->GetStartInfo().Setting.StageUID, 112u);
    ASSERT_TRUE(RunUntil([&] { return StepShown(9521, 0); }, 1800)) << "the skill's first words";
    ZKTutorialMainUI& ui = *Tutorial()->GetMainUI();
    ASSERT_TRUE(RunUntil([&] { return !ZKInputLocker::Instance()->IsDirectLocking(); }, 240));
    RunUntil([] { return false; }, 130); // her words take no click in their first 2 s
    const engine::Vector2 op = ToScreen(ui.m_OperatorCollider->GetTransform().GetPosition());
    Click(op);
    Click(op);
    ASSERT_TRUE(RunUntil([&] { return StepShown(9521, 1) && Lifted() == "SkillButton"; }, 600))
        << "the skill button on the play's own screen is lifted";
    RunUntil([] { return false; }, 40);
    // The play's screen is drawn in a pass of its own: the dim must still lie
    // over its HUD around the hole, and the lifted button over the dim.
    auto picture = platform->Capture();
    ASSERT_TRUE(picture.ok());
    const ZKTutorialFocusObject* skill = ui.GetFocusTarget();
    ASSERT_NE(skill, nullptr);
    const engine::Vector2 hole = ToScreen(ui.m_IndicatorTransform->GetTransform().GetPosition());
    const engine::Vector2 button = ToScreen(skill->GetTransform().GetPosition());
    EXPECT_NEAR(hole.x, button.x, 2) << "the hole sits on the skill button";
    EXPECT_NEAR(hole.y, button.y, 2);
    const auto light = [&](engine::Vector2 at)
    {
        const engine::Color32 c = picture->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        return c.r + c.g + c.b;
    };
    // The HUD's own panel just inside the hole and well outside it, at the same height.
    const int inside = light({hole.x - 90, hole.y - 40});
    const int outside = light({hole.x - 150, hole.y - 40});
    EXPECT_LT(outside * 2, inside) << "the HUD around the hole is dimmed: " << outside << " vs " << inside;
    EXPECT_GT(light(button), 200) << "the skill button shows over the dim";
    Shoot("tutorial-skill");
}
} // namespace
