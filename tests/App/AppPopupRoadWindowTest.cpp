// A player's road through the stage's popups in the game's window, off-screen
// on the SDL2 back end and driven by the window system's own mouse and key
// events: the enter popup, the pause menu, a lost play's failed popup, the
// hearts popup when no heart is left and its refill's result, and a won
// play's clear popup. A picture of each is written to <build>/screens/.
#include "AppGameSession.h"
#include "ZKAppView.h"
#include "ZKBlockAI.h"
#include "ZKFieldSceneFramework.h"
#include "ZKGameParts.h"
#include "ZKGameRequestBoot.h"
#include "ZKGameScreen.h"
#include "ZKHeadlessBoot.h"
#include "ZKIngameContext.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKLocalDataManager.h"
#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_IngameClearNew.h"
#include "ZKPopup_IngameEnterNew.h"
#include "ZKPopup_IngameFailed.h"
#include "ZKPopup_IngamePause.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_StaminaShort.h"
#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKUIGlobalError.h"
#include "ZKUIRoot.h"

#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class AppPopupRoadWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        ASSERT_NE(platform, nullptr);
        data = std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "tmp" / "popup-road-window";
        ZKHeadlessBoot::Prepare(world, *platform, data);
        ZKAppContext::Get().OpenEveryStage = true;
        ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
        ZKIngameSceneParts::Reset();
        loop = std::make_unique<engine::PlatformLoop>(world, *platform);
    }
    void TearDown() override
    {
        Stop();
        ZKIngameSceneParts::Reset();
        ZKHeadlessBoot::Release();
        loop.reset();
        std::filesystem::remove_all(data);
    }
    void Start() { manager = game.Start(world, *loop); }
    void Stop()
    {
        game.Stop();
        manager = nullptr;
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
    ZKIngameSceneFramework* Scene() const
    {
        auto* scene = manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
        return scene && scene->IsLoaded() && !manager->IsLoading() ? scene : nullptr;
    }
    void Shoot(const std::string& name) { WriteScreen(*platform, "popup-road-" + name); }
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
    void Escape()
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Frame();
    }
    // A click on a popup's button where the window shows it.
    void Press(ZKPopupObject& popup, const std::string& path)
    {
        const engine::Object* button = popup.GetObject().FindChild(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsActiveInHierarchy()) << path;
        const engine::Vector3 at = button->GetTransform().GetPosition();
        const engine::Vector3 eye = ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        Click({360 + (at.x - eye.x), 640 - (at.y - eye.y)});
    }
    // The popup of the kind once it is open and done opening; none after
    // `limit` frames.
    template <class P> P* Await(ZKPopupType type, int limit = 600)
    {
        P* popup = nullptr;
        RunUntil(
            [&]
            {
                popup = ZKPopupOpener::GetPopup<P>(type);
                return popup && popup->IsShow() && popup->CanCloseNow();
            },
            limit);
        return popup && popup->IsShow() ? popup : nullptr;
    }
    void ClickFirstStage()
    {
        const auto* field = dynamic_cast<const ZKFieldSceneFramework*>(manager->CurrentFramework());
        ASSERT_NE(field, nullptr);
        const engine::Rect button = field->GetStageButton(0);
        Click({button.x + button.width / 2, button.y + button.height / 2});
    }
    // The bot plays the player's side with `turns` moves left.
    void BotPlays(int32_t turns)
    {
        ZKIngameContext* context = Scene()->GetContext();
        ASSERT_NE(context, nullptr);
        context->GetInfo().RemainMoveTurn = turns;
        context->GetBlockAI(Scene()->GetStartInfo().MyActorId)->IsOn = true;
    }

    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::filesystem::path data;
    std::unique_ptr<engine::PlatformLoop> loop;
    AppGameSession game;
    ZKSceneFrameworkManager* manager = nullptr;
};
} // namespace

TEST_F(AppPopupRoadWindow, AStageIsEnteredPausedLostWonAndPaidForThroughItsPopups)
{
    // A player who has cleared the first level: the game starts in the field.
    Start();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200)) << "a new player plays the first level";
    AppGameSession::SaveFirstLevelCleared();
    Stop();
    Start();
    ASSERT_TRUE(RunUntil([&] { return InField(); }, 1200));

    // Enter, pause, lose.
    ClickFirstStage();
    auto* enter = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(enter, nullptr) << "the stage asks first";
    Shoot("1-enter");
    Press(*enter, "Panel/Button_Play");
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->GetContext()->CanPause(); }, 3000));
    Escape();
    auto* pause = Await<ZKPopup_IngamePause>(ZKPopupType::IngamePause);
    ASSERT_NE(pause, nullptr) << "the back key pauses";
    Shoot("2-pause");
    Press(*pause, "Panel/Button_Continue");
    ASSERT_TRUE(RunUntil([&] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::IngamePause); }, 120));
    BotPlays(1);
    auto* failed = Await<ZKPopup_IngameFailed>(ZKPopupType::IngameFailed, 6000);
    ASSERT_NE(failed, nullptr) << "the lost play offers its continues";
    Shoot("3-failed");
    Press(*failed, "Panel/Button_GiveUp");
    auto* retry = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(retry, nullptr) << "giving up offers the stage again";
    Press(*retry, "Panel/Button_Close");
    ASSERT_TRUE(RunUntil([&] { return InField(); }, 1200));

    // No heart left: the hearts popup, its refill for gold and what it got.
    auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
    saves->Account.UserData.HeartModifyTimeSec = ZKContentsRules::UnixNow();
    saves->Account.UserData.Gold = 5000;
    ClickFirstStage();
    enter = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(enter, nullptr);
    Press(*enter, "Panel/Button_Play");
    auto* hearts = Await<ZKPopup_StaminaShort>(ZKPopupType::StaminaShort);
    ASSERT_NE(hearts, nullptr) << "no heart: the hearts popup";
    Shoot("4-hearts-short");
    Press(*hearts, "Panel/Button_Refill");
    auto* question = Await<ZKPopupObject>(ZKPopupType::Common);
    ASSERT_NE(question, nullptr) << "the refill asks first";
    Press(*question, "Panel/Group_YesNo/Button_Yes");
    auto* got = Await<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
    ASSERT_NE(got, nullptr) << "the refill shows what it got";
    Shoot("5-item-result");
    Press(*got, "Panel/Button_Confirm");
    ASSERT_TRUE(RunUntil([&] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::StaminaShort); }, 600))
        << "the hearts popup closes after its result";
    // The hearts come back with time.
    saves->Account.UserData.HeartModifyTimeSec = 0;
    ASSERT_GT(ZKContentsRules::GetHeartCount(), 0);

    // Play on from the enter popup below, and win.
    const int32_t goldBefore = saves->Account.UserData.Gold;
    const int64_t starsBefore = saves->Account.UserData.TotalStarCount;
    const int32_t piggyBefore = saves->Account.UserData.PiggyGold;
    Press(*enter, "Panel/Button_Play");
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->GetContext()->CanPause(); }, 3000));
    BotPlays(200);
    auto* clear = Await<ZKPopup_IngameClearNew>(ZKPopupType::IngameClearNew, 30000);
    ASSERT_NE(clear, nullptr) << "the won play counts up its rewards";
    // It counts up what the account was paid.
    const auto* paid = dynamic_cast<const ZKPopup_IngameClearNewArgs*>(clear->GetData().get());
    ASSERT_NE(paid, nullptr);
    const int32_t goldGain = saves->Account.UserData.Gold - goldBefore;
    const int64_t starGain = saves->Account.UserData.TotalStarCount - starsBefore;
    ASSERT_GT(goldGain, 0);
    EXPECT_EQ(paid->AddGold, goldGain);
    EXPECT_EQ(paid->RewardGold, goldGain);
    EXPECT_EQ(paid->AddStar, starGain);
    EXPECT_EQ(paid->RewardStar, starGain);
    EXPECT_EQ(paid->CurrPiggyBankGold, saves->Account.UserData.PiggyGold);
    EXPECT_EQ(paid->AddPiggyBankGold, saves->Account.UserData.PiggyGold - piggyBefore);
    ASSERT_TRUE(RunUntil([&] { return clear->IsCloseShown(); }, 1200));
    EXPECT_EQ(clear->ShownGold(), goldGain);
    EXPECT_EQ(clear->ShownStar(), starGain);
    RunUntil([] { return false; }, 30);
    Shoot("6-clear");
}

// A refused retry tells the player why: out of hearts, the hearts popup opens
// over the lost play, which stays, and its close offers the retry again; a
// booster gone by the time Play is pressed shows the error box, whose answer
// ends the play.
TEST_F(AppPopupRoadWindow, ARefusedRetryOpensTheHeartsPopupOrTheErrorBox)
{
    Start();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    AppGameSession::SaveFirstLevelCleared();
    auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
    saves->Account.UserData.BestClearStageLevel = 10;
    const std::vector<uint32_t> boosts = ZKGameConstants::Table.BoostItemUIDs;
    ASSERT_FALSE(boosts.empty());
    *ZKContentsTables::BoosterCount(saves->Account.UserData, boosts[0]) = 1;
    saves->MarkAccountDirty();
    saves->WriteNow();
    Stop();
    Start();
    ASSERT_TRUE(RunUntil([&] { return InField(); }, 1200));
    saves = ZKSingleton<ZKLocalDataManager>::Instance();
    ClickFirstStage();
    auto* enter = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(enter, nullptr);
    Press(*enter, "Panel/Button_Play");
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->GetContext()->CanPause(); }, 3000));
    BotPlays(1);
    auto* failed = Await<ZKPopup_IngameFailed>(ZKPopupType::IngameFailed, 6000);
    ASSERT_NE(failed, nullptr);
    Press(*failed, "Panel/Button_GiveUp");
    auto* retry = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(retry, nullptr);
    Shoot("7-retry-boosters");

    // No heart left.
    saves->Account.UserData.HeartModifyTimeSec = ZKContentsRules::UnixNow();
    ASSERT_EQ(ZKContentsRules::GetHeartCount(), 0);
    Press(*retry, "Panel/Button_Play");
    auto* hearts = Await<ZKPopup_StaminaShort>(ZKPopupType::StaminaShort);
    ASSERT_NE(hearts, nullptr) << "a retry without a heart opens the hearts popup";
    EXPECT_NE(Scene(), nullptr) << "the lost play stays";
    Press(*hearts, "Panel/Button_Close");
    retry = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(retry, nullptr) << "the retry is offered again";
    EXPECT_NE(Scene(), nullptr);

    // Hearts back; the chosen booster is gone before Play.
    saves->Account.UserData.HeartModifyTimeSec = 0;
    Press(*retry, "Panel/Grid_Boost/0000/BG");
    *ZKContentsTables::BoosterCount(saves->Account.UserData, boosts[0]) = 0;
    Press(*retry, "Panel/Button_Play");
    ASSERT_TRUE(RunUntil([] { return ZKUIGlobalError::IsActive(); }, 120)) << "the refusal shows the error box";
    EXPECT_NE(Scene(), nullptr) << "the play waits for the answer";
    // A refusal's words, not the login failure's.
    EXPECT_EQ(ZKPopupBuild::LabelText(ZKUIGlobalError::Instance()->m_Context),
              "That could not be done right now. Please try again later.");
    Shoot("8-refused-retry");
    ZKUIGlobalError::Instance()->OnClickConfirm();
    EXPECT_TRUE(RunUntil([&] { return InField(); }, 1200)) << "the answer ends the play";
}
