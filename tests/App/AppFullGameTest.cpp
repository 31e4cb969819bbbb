// The whole game, headless, as zk-game puts it together: the sync choice
// after a lost save, the goods bar and the restart through the intro.
#include "AppGameSession.h"
#include "ZKAppView.h"
#include "ZKDeviceCredential.h"
#include "ZKEmbeddedUserAuthBackend.h"
#include "ZKGameParts.h"
#include "ZKGameRequestBoot.h"
#include "ZKGameScreen.h"
#include "ZKHeadlessBoot.h"
#include "ZKBlockAI.h"
#include "ZKIngameContext.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneHost.h"
#include "ZKLastStageStore.h"
#include "ZKIngameSceneParts.h"
#include "ZKLocalDataManager.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_MiniGameOpen.h"
#include "ZKPopup_AdsBuyInduce.h"
#include "ZKPopup_AppEvaluateRequest.h"
#include "ZKPopup_BugFixReward.h"
#include "ZKPopup_DailyReward.h"
#include "ZKPopup_DataSync.h"
#include "ZKStoredPrefs.h"
#include "ZKPopup_ItemListGetResult.h"
#include "ZKPopup_IngameEnterNew.h"
#include "ZKPopup_IngameFailed.h"
#include "ZKPlatformWindows.h"
#include "ZKIngameContext.h"
#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIRoot.h"
#include "ZKUIUtilText.h"
#include "ZKGoodsState.h"
#include "ZKContentsRules.h"
#include "ZKUserAuthProxy.h"
#include "ZKUserAuthServerRecords.h"

#include "engine/HeadlessPlatform.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class AppFullGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_data = std::filesystem::temp_directory_path() /
                 ("zk-sync-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ZKHeadlessBoot::Prepare(world, platform, m_data);
        // These players agreed to the terms long ago: a Korean start goes on at once.
        world.GetPreferences().SetInt(ZKTermsLocalData::Key(), 1);
        (void)world.GetPreferences().Save();
        ZKAppContext::Get().OpenEveryStage = true;
        // The drawn UI needs the build's atlases.
        ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
        ZKIngameSceneParts::Reset();
    }
    void TearDown() override
    {
        Stop();
        ZKIngameSceneParts::Reset();
        std::filesystem::remove_all(m_data);
    }
    // The game as zk-game puts it together.
    ZKSceneFrameworkManager* Start() { return game.Start(world, loop); }
    // The game of a player who has cleared the first level, so the login
    // opens the field: a first start plays into that level, then the save
    // records its clear and the game starts again.
    ZKSceneFrameworkManager* StartCleared()
    {
        ZKSceneFrameworkManager* m = Start();
        if (!Frames([&] { return InStage(m); }))
            return m;
        AppGameSession::SaveFirstLevelCleared();
        Stop();
        return Start();
    }
    void Stop() { game.Stop(); }
    bool Frames(const std::function<bool()>& done, int limit = 1200)
    {
        for (int i = 0; i < limit && !done(); ++i)
            world.RunFrame(kFrame);
        return done();
    }
    // A copy of the account, `level` and `gold` ahead, written into the
    // data folder's store as another device of the account would.
    bool StoreCopyAhead(const ZKLocalData_Account& account, int32_t level, int32_t gold)
    {
        auto credential =
            ZKDeviceCredential::LoadOrCreate(m_data / ZKUserAuthProxy::CredentialFileName);
        if (!credential)
            return false;
        ZKEmbeddedUserAuthBackend store((m_data / ZKUserAuthProxy::StoreFileName).string(), *credential,
                                        [](std::function<void()> w) { ZKDispatchQueue::Post(std::move(w)); });
        store.Initialize();
        bool signedIn = false, written = false;
        store.SignIn([&](bool ok, const std::string&) { signedIn = ok; });
        Drain([&] { return signedIn; });
        // Another device: it reads the copy it replaces, as any writer must,
        // and reads again when a push of the game's own came in between.
        bool read = false;
        for (int attempt = 0; attempt < 3 && signedIn && !written; ++attempt)
        {
            read = false;
            bool answered = false;
            store.DownloadUserData([&](bool ok, const std::string&) { read = ok; });
            Drain([&] { return read; });
            ZKUserAuthServerData copy = ZKUserAuthServerRecords::Build(account);
            copy.Level = level;
            copy.Gold = gold;
            copy.ts += 1;
            store.UploadUserData(ZKUserAuthServerRecords::Write(copy), [&](bool ok) {
                written = ok;
                answered = true;
            });
            Drain([&] { return answered; });
        }
        store.Release();
        return signedIn && read && written;
    }
    // The store answers from its worker thread, so wait on the clock, not
    // on a count of drains (an optimised build drains far faster).
    static void Drain(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline)
        {
            ZKDispatchQueue::Drain();
            std::this_thread::yield();
        }
    }
    bool InField(ZKSceneFrameworkManager* m) { return ZKHeadlessBoot::IsInField(m); }
    bool InStage(ZKSceneFrameworkManager* m)
    {
        const auto* scene = dynamic_cast<const ZKIngameSceneFramework*>(m->CurrentFramework());
        return scene && scene->IsLoaded() && !m->IsLoading();
    }
    // Whether the goods bar is drawn: under the UI root's goods parent and on.
    static bool BarShown()
    {
        const ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
        const ZKUIRoot* ui = ZKUIRoot::Instance();
        if (!bar || !ui || bar->GetObject().GetParent() != ui->GoodsParent())
            return false;
        const engine::Object* root = bar->m_RootObject.Get();
        return root && root->IsActiveInHierarchy();
    }
    // A press and release on the home's Start, the way a player's pointer
    // comes in: the next level's enter popup.
    void PressFirstStage(ZKSceneFrameworkManager* m)
    {
        ASSERT_TRUE(Frames([&] { return InField(m) && AppGameSession::HomeStartButton(); }, 120));
        TakeTheDaysGift();
        CloseModeOpenedNotices();
        AnswerTheAdOfferLater();
        AnswerTheRatingLater();
        Tap(*AppGameSession::HomeStartButton());
    }
    // A press and release on a widget's object where the UI draws it.
    void Tap(const engine::Object& object)
    {
        const ZKUIRoot* ui = ZKUIRoot::Instance();
        ASSERT_TRUE(ui && ui->UIRoot());
        engine::InputEvent e;
        // The UI's camera stands at its root.
        e.position = ui->UIRoot()->WorldToScreen(object.GetTransform().GetPosition(),
                                                 ui->GetObject().GetTransform().GetPosition());
        e.kind = engine::InputEvent::Kind::PointerDown;
        platform.Push(e);
        world.RunFrame(kFrame);
        e.kind = engine::InputEvent::Kind::PointerUp;
        platform.Push(e);
        world.RunFrame(kFrame);
    }
    // A player far enough for boosters, holding two of the first.
    static auto& HoldTwoOfTheFirstBooster()
    {
        auto& user = ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData;
        user.BestClearStageLevel = 10;
        user.BoostCount01 = 2;
        return user;
    }
    // The field's first stage, then Play in the enter popup it opens.
    // The popup of that kind once it is shown and ready for a press; null
    // when it is not within the frames.
    template <class Popup> Popup* ShownPopup(ZKPopupType type, int frames)
    {
        Popup* popup = nullptr;
        Frames([&] {
            popup = ZKPopupOpener::GetPopup<Popup>(type);
            return popup && popup->IsShow() && popup->CanCloseNow();
        }, frames);
        return popup && popup->IsShow() && popup->CanCloseNow() ? popup : nullptr;
    }
    // A signed-in player past a mode's level hears of each mode that opened;
    // the notices are closed, which keeps the home.
    void CloseModeOpenedNotices()
    {
        while (auto* notice = ShownPopup<ZKPopup_MiniGameOpen>(ZKPopupType::MinigameContentsOpen, 60))
        {
            Tap(*notice->GetObject().FindChild("Panel/Button_Close"));
            Frames([] { return !ZKPopupOpener::IsUIBusy(); }, 120);
        }
    }
    // The lobby renews the day on entering: past the daily gift's level the
    // day's gift is offered first, and taken.
    void TakeTheDaysGift()
    {
        auto* gift = ShownPopup<ZKPopup_DailyReward>(ZKPopupType::DailyReward, 60);
        if (!gift)
            return;
        const engine::Object* take = gift->GetObject().FindChild("Panel/Group_Confirm/Button_Take");
        ASSERT_NE(take, nullptr);
        Tap(*take);
        // What it gave is listed; OK closes both.
        if (auto* result = ShownPopup<ZKPopupObject>(ZKPopupType::ItemGetResult, 120))
            Tap(*result->GetObject().FindChild("Panel/Button_Confirm"));
        Frames([] { return !ZKPopupOpener::IsUIBusy(); }, 240);
    }
    // A player at an offer level who never bought the starter pack is
    // offered the ad removal once the store has answered.
    void AnswerTheAdOfferLater()
    {
        auto* offer = ShownPopup<ZKPopup_AdsBuyInduce>(ZKPopupType::AdsBuyInduce, 60);
        if (!offer)
            return;
        Tap(*offer->GetObject().FindChild("Panel/Button_Later"));
        Frames([] { return !ZKPopupOpener::IsUIBusy(); }, 120);
    }
    // A player past the rating level is asked for a rating once the home's
    // other offers are done.
    void AnswerTheRatingLater()
    {
        auto* ask = ShownPopup<ZKPopup_AppEvaluateRequest>(ZKPopupType::AppEvaluateRequest, 60);
        if (!ask)
            return;
        Tap(*ask->GetObject().FindChild("Panel/Button_Later"));
        Frames([] { return !ZKPopupOpener::IsUIBusy(); }, 120);
    }
    void PlayFirstStage(ZKSceneFrameworkManager* m)
    {
        PressFirstStage(m);
        ZKPopup_IngameEnterNew* enter = ShownPopup<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew, 120);
        ASSERT_NE(enter, nullptr) << "the stage asks first";
        const engine::Object* play = enter->GetObject().FindChild("Panel/Button_Play");
        ASSERT_NE(play, nullptr);
        Tap(*play);
    }

    engine::World world;
    engine::HeadlessPlatform platform;
    engine::PlatformLoop loop{world, platform};
    AppGameSession game;
    std::filesystem::path m_data;
};

TEST_F(AppFullGame, ALostSaveWithTheBackendAheadAsksAtOnceAndTheFieldPlaysAfter)
{
    ZKSceneFrameworkManager* m = StartCleared();
    ASSERT_TRUE(Frames([&] { return InField(m) && ZKGameRequestBoot::IsSignedIn(); }));
    auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
    ASSERT_FALSE(saves->Account.UserData.UserID.empty());
    // The game stops first, so no push of its own races the other device's.
    const ZKLocalData_Account account = saves->Account;
    Stop();
    ASSERT_TRUE(StoreCopyAhead(account, 12, 5000));
    std::filesystem::remove(m_data / "Saves" / "userdb.mwa");

    m = Start();
    ASSERT_TRUE(Frames([] { return ZKPopupManager::Instance() && ZKPopupManager::Instance()->IsPopupShown(ZKPopupType::DataSync); }))
        << "the choice is asked";
    EXPECT_FALSE(ZKUIGlobalError::IsActive());
    auto* popup = ZKPopupManager::Instance()->GetPopup<ZKPopup_DataSync>(ZKPopupType::DataSync);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_ServerClearLabel->GetText(), "12");
    EXPECT_EQ(popup->m_ServerGoldLabel->GetText(), "5,000");
    popup->OnClickSync();

    ASSERT_TRUE(Frames([&] { return InField(m) && ZKSingleton<ZKLocalDataManager>::Instance()
                                                          ->Account.UserData.BestClearStageLevel == 12; }))
        << "the game came back with the backend's save";
    EXPECT_EQ(ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.Gold, 5000);
    Frames([] { return false; }, 60);
    ASSERT_FALSE(ZKPopupManager::Instance()->IsPopupShown(ZKPopupType::DataSync)) << "asked once";
    PlayFirstStage(m);
    EXPECT_TRUE(Frames([&] { return InStage(m); })) << "the stage starts from the field";
}

// A fresh data folder is a new player: the login goes straight into the
// first level, never by the field.
TEST_F(AppFullGame, ANewPlayerGoesFromTheIntroIntoTheFirstLevel)
{
    ZKSceneFrameworkManager* m = Start();
    bool sawField = false;
    ASSERT_TRUE(Frames([&] { sawField = sawField || m->CurrentSceneType() == ZKSceneType::InField;
                             return InStage(m); }))
        << "the first level starts";
    EXPECT_FALSE(sawField);
    const auto* stage = dynamic_cast<const ZKIngameSceneFramework*>(m->CurrentFramework());
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->GetStartInfo().FieldLevel, 1);
    EXPECT_EQ(ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.BestClearStageLevel, 0);
}

// `zk-game --stage N` on a fresh data folder plays the stage asked for, a
// level far past the new player's: the tall stage, not the lobby. It pays
// nothing and leaves the progress as it was.
TEST_F(AppFullGame, TheDevelopersStartPlaysAStagePastThePlayersProgress)
{
    struct Restore
    {
        uint32_t stage = ZKAppContext::Get().StartStage;
        bool open = ZKAppContext::Get().OpenEveryStage;
        ~Restore()
        {
            ZKAppContext::Get().StartStage = stage;
            ZKAppContext::Get().OpenEveryStage = open;
        }
    } restore;
    ZKAppContext::Get().OpenEveryStage = false;
    ZKAppContext::Get().StartStage = 111;
    ZKSceneFrameworkManager* m = Start();
    bool sawField = false;
    const auto inStage = [&]
    {
        sawField = sawField || InField(m);
        return InStage(m);
    };
    ASSERT_TRUE(Frames(inStage));
    // Long enough for a refused entry to have sent the play back home.
    Frames([&] { return !inStage(); }, 120);
    EXPECT_FALSE(sawField);
    const auto* stage = dynamic_cast<const ZKIngameSceneFramework*>(m->CurrentFramework());
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->GetSetupError(), "");
    EXPECT_EQ(stage->GetStartInfo().Setting.StageUID, 111u);
    EXPECT_GT(stage->GetStartInfo().Setting.SizeY, stage->GetStartInfo().Setting.MaxBoardSizeYPerRound)
        << "the tall stage";
    const auto& user = ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData;
    EXPECT_EQ(user.BestClearStageLevel, 0);
    EXPECT_EQ(user.TotalEnterStageCount, 0) << "no entry was paid";

    // Giving up starts the stage again, as the player's own retry would.
    auto* playing = dynamic_cast<ZKIngameSceneFramework*>(m->CurrentFramework());
    ASSERT_TRUE(Frames([&] { return playing->GetContext() && playing->GetContext()->CanPause(); }));
    ZKIngameContext* context = playing->GetContext();
    const int32_t hearts = ZKContentsRules::Context().Goods()->GetHeartCount();
    context->GiveUp();
    ASSERT_TRUE(context->GetState().IsGiveUp);
    // The new try is a fresh play that can be paused again.
    ASSERT_TRUE(Frames(
        [&]
        {
            return sawField ||
                   (inStage() && m->CurrentFramework() == playing && playing->GetContext() &&
                    !playing->GetContext()->GetState().IsGiveUp && playing->GetContext()->CanPause());
        }));
    Frames([&] { return !inStage(); }, 120);
    EXPECT_FALSE(sawField) << "the retry plays, not the lobby";
    EXPECT_FALSE(ZKUIGlobalError::IsActive());
    ASSERT_EQ(m->CurrentFramework(), playing);
    EXPECT_EQ(playing->GetStartInfo().Setting.StageUID, 111u);
    EXPECT_EQ(user.BestClearStageLevel, 0);
    EXPECT_EQ(user.TotalEnterStageCount, 0) << "the retry paid nothing either";
    EXPECT_EQ(ZKContentsRules::Context().Goods()->GetHeartCount(), hearts) << "no heart for it";
}

// A new player who leaves the first level without a move comes back into
// that same play at each start: its heart is spent once, not once a start.
TEST_F(AppFullGame, ANewPlayersFirstLevelLeftWithoutAMoveCostsOneHeartOverManyStarts)
{
    ZKSceneFrameworkManager* m = Start();
    ASSERT_TRUE(Frames([&] { return InStage(m); })) << "the first level starts";
    Frames([] { return false; }, 30);
    const auto& user = ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData;
    const int32_t entries = user.TotalEnterStageCount;
    const int32_t hearts = ZKContentsRules::Context().Goods()->GetHeartCount();
    ASSERT_EQ(entries, 1);
    for (int start = 2; start <= 7; ++start)
    {
        SCOPED_TRACE("start " + std::to_string(start));
        Stop();
        m = Start();
        ASSERT_TRUE(Frames([&] { return InStage(m); })) << "the level comes back";
        Frames([] { return false; }, 30);
        const auto* stage = dynamic_cast<const ZKIngameSceneFramework*>(m->CurrentFramework());
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->GetStartInfo().FieldLevel, 1);
        const auto& again = ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData;
        EXPECT_EQ(again.TotalEnterStageCount, entries) << "no second entry";
        EXPECT_EQ(ZKContentsRules::Context().Goods()->GetHeartCount(), hearts) << "no second heart";
    }
}

// The intro's loading screen stays up through the login: the box about a
// damaged save is drawn over it, and its confirm lets the game go on.
TEST_F(AppFullGame, ADamagedSaveIsShownOverTheLoadingScreenBeforeTheNewAccount)
{
    std::filesystem::create_directories(m_data / "Saves");
    std::ofstream(m_data / "Saves" / "userdb.mwa") << "{\"UserData\": {\"Gold\": 9";
    ZKSceneFrameworkManager* m = Start();
    ASSERT_TRUE(Frames([] { return ZKUIGlobalError::IsActive(); }));
    world.RunFrame(kFrame);
    // The title: one line, where the message may wrap.
    const std::string title = ZKUIGlobalError::Instance()->m_Title->GetText();
    const auto texts = platform.GetLastFrame().GetTexts();
    const auto loading = std::find(texts.begin(), texts.end(), "Loading...");
    const auto shown = std::find(texts.rbegin(), texts.rend(), title);
    ASSERT_NE(loading, texts.end()) << "the loading screen is up";
    ASSERT_NE(shown, texts.rend()) << "the box is drawn";
    EXPECT_GT(texts.rend() - shown - 1, loading - texts.begin()) << "over the loading screen";
    EXPECT_TRUE(ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.UserID.empty())
        << "no account yet";

    ZKUIGlobalError::Instance()->OnClickConfirm();
    EXPECT_TRUE(Frames([&] { return InField(m) || InStage(m); })) << "the new account plays on";
    EXPECT_FALSE(ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.UserID.empty());
}

TEST_F(AppFullGame, TheGoodsBarShowsGoldHeartsAndChocolateInTheField)
{
    ZKSceneFrameworkManager* m = StartCleared();
    ASSERT_TRUE(Frames([&] { return InField(m) && BarShown(); })) << "the bar is made and shown";
    const ZKGoodsState* goods = ZKContentsRules::Context().Goods();
    ASSERT_NE(goods, nullptr);
    const ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
    EXPECT_EQ(bar->m_GoldLabel->GetText(), ZKUIUtilText::FormatThousands(goods->GetGold()));
    EXPECT_EQ(bar->m_StaminaLabel->GetText(), std::to_string(goods->GetHeartCount()));
    EXPECT_EQ(bar->m_ChocoLabel->GetText(), ZKUIUtilText::FormatThousands(goods->GetChocolate()));
    EXPECT_GT(goods->GetHeartCount(), 0) << "a new player has hearts to show";

    PlayFirstStage(m);
    ASSERT_TRUE(Frames([&] { return InStage(m); }));
    Frames([] { return false; }, 10);
    EXPECT_FALSE(BarShown()) << "the stage shows its own counters";
}

// A restart through the intro (the language list, the sync) closes what
// was open, with neither of its answers, and the bar comes back.
TEST_F(AppFullGame, ARestartThroughTheIntroClosesOpenPopupsAndTheBarComesBack)
{
    ZKSceneFrameworkManager* m = StartCleared();
    ASSERT_TRUE(Frames([&] { return InField(m) && BarShown(); }));
    int answers = 0;
    auto args = std::make_shared<ZKPopupArgs_DataSync>();
    args->SetCallbacks([&answers](ZKPopupArgs&) { ++answers; }, [&answers](ZKPopupArgs&) { ++answers; });
    ASSERT_TRUE(ZKPopupManager::Instance()->OpenPopup(args));

    ZKGameRequestBoot::RestartToIntro();
    ASSERT_TRUE(Frames([&] { return m->CurrentSceneType() == ZKSceneType::Intro; }));
    EXPECT_FALSE(ZKPopupManager::Instance()->IsPopupShown(ZKPopupType::DataSync)) << "closed by the intro";
    EXPECT_EQ(ZKPopupManager::Instance()->GetOpenPopupCount(), 0);
    ASSERT_TRUE(Frames([&] { return InField(m); }));
    EXPECT_EQ(answers, 0) << "neither answer ran";
    EXPECT_TRUE(Frames([] { return BarShown(); })) << "the bar is shown again in the field";
}

// A play cut off in the middle (the game ends without leaving the stage)
// goes on at the next start: the same level, the same moves left, the same
// board, and its entry is not paid again.
TEST_F(AppFullGame, AnInterruptedPlayIsResumedAtTheNextStart)
{
    ZKSceneFrameworkManager* m = StartCleared();
    ASSERT_TRUE(Frames([&] { return InField(m); }));
    PlayFirstStage(m);
    ASSERT_TRUE(Frames([&] { return InStage(m); }));
    auto* stage = dynamic_cast<ZKIngameSceneFramework*>(m->CurrentFramework());
    ASSERT_NE(stage, nullptr);
    const int32_t level = stage->GetStartInfo().FieldLevel;
    ZKIngameContext* context = stage->GetContext();
    context->GetBlockAI(stage->GetStartInfo().MyActorId)->IsOn = true;
    // Played until the play stored itself at a turn start after a move.
    std::vector<uint8_t> stored;
    int32_t remain = 0;
    uint32_t board = 0;
    bool moved = false;
    ASSERT_TRUE(Frames(
        [&]
        {
            const ZKHeadlessIngameHost& answers = stage->GetHost()->GetAnswers();
            if (moved || !answers.HasLastStage || answers.LastStage == stored)
                return moved;
            stored = answers.LastStage;
            remain = context->GetInfo().RemainMoveTurn;
            board = *context->GetBoard().ComputeChecksum();
            moved = context->GetCommandQueue().GetRecordedCount() >= 1;
            return moved;
        },
        4000))
        << "a move was made and stored";
    const int32_t entries = ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.TotalEnterStageCount;
    Stop();

    m = Start();
    bool sawField = false;
    ASSERT_TRUE(Frames([&] { sawField = sawField || m->CurrentSceneType() == ZKSceneType::InField;
                             return InStage(m); }))
        << "the stage comes back";
    EXPECT_FALSE(sawField);
    stage = dynamic_cast<ZKIngameSceneFramework*>(m->CurrentFramework());
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->GetStartInfo().LoadType, ZKIngameLoadType::LoadLastStage);
    EXPECT_EQ(stage->GetStartInfo().FieldLevel, level);
    EXPECT_EQ(stage->GetContext()->GetInfo().RemainMoveTurn, remain) << "the same moves left";
    EXPECT_EQ(*stage->GetContext()->GetBoard().ComputeChecksum(), board) << "the same board";
    EXPECT_EQ(ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.TotalEnterStageCount, entries)
        << "no second entry";
}

// A full disk is told in a stage only where the play may pause: never in
// the middle of a move.
TEST_F(AppFullGame, InAStageTheDiskFullNoticeWaitsUntilThePlayMayPause)
{
    ZKSceneFrameworkManager* m = StartCleared();
    ASSERT_TRUE(Frames([&] { return InField(m); }));
    PlayFirstStage(m);
    ASSERT_TRUE(Frames([&] { return m->CurrentSceneType() == ZKSceneType::InGame; }));
    ZKSingleton<ZKLocalDataManager>::Instance()->SetDiskFull();
    bool couldPause = false;
    ASSERT_TRUE(Frames(
        [&]
        {
            if (!ZKUIGlobalError::IsActive())
                return false;
            const auto* stage = dynamic_cast<const ZKIngameSceneFramework*>(m->CurrentFramework());
            couldPause = stage && stage->IsLoaded() && stage->GetContext() && stage->GetContext()->CanPause();
            return true;
        }))
        << "the notice is shown in the stage";
    EXPECT_TRUE(couldPause);
}

// The loading screen's and the home's words come from the text tables,
// in the player's language.
TEST_F(AppFullGame, TheLoadingScreenAndTheHomeSpeakThePlayersLanguage)
{
    struct Restore
    {
        std::string locale = ZKAppContext::Get().Locale;
        ~Restore() { ZKAppContext::Get().Locale = locale; }
    } restore;
    ZKAppContext::Get().Locale = "ko_KR.UTF-8";
    ZKSceneFrameworkManager* m = StartCleared();
    const auto shows = [this](const std::string& text)
    {
        const auto texts = platform.GetLastFrame().GetTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    bool loadingKorean = false;
    ASSERT_TRUE(Frames([&] { loadingKorean = loadingKorean || shows("불러오는 중...");
                             return InField(m); }));
    world.RunFrame(kFrame);
    EXPECT_TRUE(loadingKorean) << "the loading screen";
    EXPECT_TRUE(shows("레벨")) << "the home's Start";
    EXPECT_TRUE(shows("홈")) << "the tab bar";
    EXPECT_FALSE(shows("Level"));
}

// A Korean player reads Korean where the words stood in English: the sample
// stages' names in the stage list, the PvP panels' badges, and why a stage
// that does not exist sends the player back to the list.
TEST_F(AppFullGame, AKoreanPlayerReadsTheStageNamesThePanelBadgesAndWhyAStageIsMissing)
{
    struct Restore
    {
        std::string locale = ZKAppContext::Get().Locale;
        uint32_t stage = ZKAppContext::Get().StartStage;
        ~Restore()
        {
            ZKAppContext::Get().Locale = locale;
            ZKAppContext::Get().StartStage = stage;
        }
    } restore;
    ZKAppContext::Get().Locale = "ko_KR.UTF-8";

    // The phone's windows show over the input lock; their words are read
    // off their labels.
    std::vector<std::string> windowWords;
    const std::function<void(const engine::Object&)> read = [&](const engine::Object& o)
    {
        if (const auto* label = o.GetComponent<engine::ui::Label>())
            windowWords.push_back(label->GetText());
        for (size_t i = 0; i < o.GetChildCount(); ++i)
            read(*o.GetChild(i));
    };
    const auto openAdvert = [&]
    {
        ZKHouseAdvertWindow* advert = ZKHouseAdvertWindow::Get();
        ASSERT_TRUE(advert && advert->Open(5.0f, {}, {}));
        read(*advert->m_Root.Get());
    };
    const auto openSheet = [&]
    {
        ZKPurchaseConfirmWindow* sheet = ZKPurchaseConfirmWindow::Get();
        ASSERT_TRUE(sheet && sheet->Open("Gold pack", "$0.99", {}));
        read(*sheet->m_Root.Get());
    };
    const auto shows = [&](const std::string& text)
    {
        const auto texts = platform.GetLastFrame().GetTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end() ||
               std::find(windowWords.begin(), windowWords.end(), text) != windowWords.end();
    };
    struct Case
    {
        const char* what;
        uint32_t stage; // zk-game --stage; 0: the home of a player past the first level
        std::function<void()> open; // in the field, the phone's window the case looks at
        std::vector<std::string> korean;
        std::vector<std::string> english;
    } cases[] = {
        {"the home", 0, {}, {"레벨", "미션", "별 상자"}, {"Level", "Missions", "Star chest"}},
        {"a PvP match", 112, {}, {"나", "상대", "사용"}, {"YOU", "RIVAL", "USE", "ME", "SK"}},
        {"a stage that does not exist", 116, {}, {"스테이지 116은(는) 없어요. 홈으로 돌아가요."}, {}},
        {"the house advert", 0, openAdvert,
         {"광고", "매주 새 스테이지가 나와요.\n친구와 PvP로 겨뤄 보세요!", "5초 뒤 보상"}, {"Advert", "Reward in 5 s"}},
        {"the test store's sheet", 0, openSheet, {"테스트 상점", "실제로 결제되지 않아요.", "구매", "취소"},
         {"Test store", "No money is charged.", "Buy", "Cancel"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ZKAppContext::Get().StartStage = c.stage;
        ZKSceneFrameworkManager* m = c.stage == 0 ? StartCleared() : Start();
        windowWords.clear();
        if (c.open)
        {
            ASSERT_TRUE(Frames([&] { return InField(m); }));
            c.open();
        }
        const auto all = [&]
        { return std::all_of(c.korean.begin(), c.korean.end(), [&](const std::string& t) { return shows(t); }); };
        EXPECT_TRUE(Frames(all, 1500)) << ::testing::PrintToString(platform.GetLastFrame().GetTexts());
        for (const std::string& t : c.english)
            EXPECT_FALSE(shows(t)) << t;
        if (c.stage == 116)
        {
            EXPECT_TRUE(ZKUIGlobalError::IsActive());
            EXPECT_TRUE(Frames([&] { return InField(m); })) << "back to the stage list";
        }
        Stop();
    }
}
} // namespace

// The field's stage goes through the enter popup: a real press on its Play
// sends the entry, which spends the heart before the stage starts.
TEST_F(AppFullGame, PlayInTheEnterPopupSpendsAHeartAndStartsTheStage)
{
    ZKSceneFrameworkManager* m = StartCleared();
    ASSERT_TRUE(Frames([&] { return InField(m); }));
    const ZKGoodsState* goods = ZKContentsRules::Context().Goods();
    ASSERT_NE(goods, nullptr);
    const int32_t before = ZKContentsRules::GetHeartCount();
    ASSERT_GT(before, 0);
    PlayFirstStage(m);
    ASSERT_TRUE(Frames([&] { return InStage(m); }));
    EXPECT_EQ(ZKContentsRules::GetHeartCount(), before - 1);
    // The entry was answered before the scene change: a game closed now and
    // started again still has the heart spent.
    const int64_t spentAt = ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.HeartModifyTimeSec;
    Frames([] { return false; }, 2);
    Stop();
    m = Start();
    ASSERT_TRUE(Frames([&] { return InField(m); }));
    EXPECT_EQ(ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.HeartModifyTimeSec, spentAt);
    EXPECT_EQ(ZKContentsRules::GetHeartCount(), before - 1);
}

// The road of a stage through its popups, with real presses: a lost play
// offers its continues, giving up offers the stage again (closing that goes
// to the field), and a player without a heart is sent to the hearts popup
// instead of the stage.
TEST_F(AppFullGame, AStagesRoadGoesThroughItsPopups)
{
    ZKSceneFrameworkManager* m = StartCleared();
    ASSERT_TRUE(Frames([&] { return InField(m); }));
    const auto stage = [&] { return dynamic_cast<ZKIngameSceneFramework*>(m->CurrentFramework()); };
    const auto botPlays = [&](int32_t turns)
    {
        ZKIngameContext* context = stage()->GetContext();
        ASSERT_NE(context, nullptr);
        if (turns > 0)
            context->GetInfo().RemainMoveTurn = turns;
        context->GetBlockAI(stage()->GetStartInfo().MyActorId)->IsOn = true;
    };

    PlayFirstStage(m);
    ASSERT_TRUE(Frames([&] { return InStage(m); }));
    botPlays(1);
    ZKPopup_IngameFailed* failed = ShownPopup<ZKPopup_IngameFailed>(ZKPopupType::IngameFailed, 6000);
    ASSERT_NE(failed, nullptr) << "the lost play offers its continues";
    EXPECT_NE(failed->IsGoldPriceShown(), failed->IsTicketPriceShown());
    Tap(*failed->GetObject().FindChild("Panel/Button_GiveUp"));
    ZKPopup_IngameEnterNew* retry = ShownPopup<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew, 600);
    ASSERT_NE(retry, nullptr) << "giving up offers the stage again";
    const auto* record = dynamic_cast<const ZKPopup_IngameEnterNewArgs*>(retry->GetData().get());
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsFromIngame);
    Tap(*retry->GetObject().FindChild("Panel/Button_Close"));
    ASSERT_TRUE(Frames([&] { return InField(m); })) << "closing the offer goes to the field";

    ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.HeartModifyTimeSec = ZKContentsRules::UnixNow();
    ASSERT_EQ(ZKContentsRules::GetHeartCount(), 0);
    PlayFirstStage(m);
    EXPECT_TRUE(Frames([&] { return ZKPopupOpener::IsPopupShown(ZKPopupType::StaminaShort); }, 60))
        << "no heart: the hearts popup";
    Frames([] { return false; }, 30);
    EXPECT_TRUE(InField(m)) << "and the field stays";
}

// A booster chosen in the enter popup is taken from the player's stock by
// the entry and starts the play as one of the player's start items.
TEST_F(AppFullGame, AChosenBoosterIsPaidByTheEntryAndStartsThePlay)
{
    ZKSceneFrameworkManager* m = StartCleared();
    ASSERT_TRUE(Frames([&] { return InField(m); }));
    auto& user = HoldTwoOfTheFirstBooster();
    const std::vector<uint32_t>& boosts = ZKGameConstants::Table.BoostItemUIDs;
    ASSERT_FALSE(boosts.empty());
    ASSERT_EQ(*ZKContentsTables::BoosterCount(user, boosts[0]), 2);

    PressFirstStage(m);
    ZKPopup_IngameEnterNew* enter = ShownPopup<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew, 120);
    ASSERT_NE(enter, nullptr);
    ASSERT_FALSE(enter->GetSlots().empty());
    Tap(*enter->GetSlots()[0].Get()->GetObject().FindChild("BG"));
    EXPECT_TRUE(enter->GetSlots()[0].Get()->IsUse());
    Tap(*enter->GetObject().FindChild("Panel/Button_Play"));
    ASSERT_TRUE(Frames([&] { return InStage(m); }));
    EXPECT_EQ(*ZKContentsTables::BoosterCount(user, boosts[0]), 1);
    const auto* stage = dynamic_cast<const ZKIngameSceneFramework*>(m->CurrentFramework());
    const ZKIngamePlayerInfo* me = stage->GetStartInfo().FindPlayer(stage->GetStartInfo().MyActorId);
    ASSERT_NE(me, nullptr);
    ASSERT_EQ(me->StartItems.size(), 1u);
    EXPECT_EQ(me->StartItems[0].ItemUID, boosts[0]);
}

// The retry offer after a lost play: a booster chosen there is paid by the
// retry's entry and starts the new try.
TEST_F(AppFullGame, ABoosterChosenInTheRetryOfferIsPaidAndStartsTheNextTry)
{
    ZKSceneFrameworkManager* m = StartCleared();
    ASSERT_TRUE(Frames([&] { return InField(m); }));
    auto& user = HoldTwoOfTheFirstBooster();
    const std::vector<uint32_t>& boosts = ZKGameConstants::Table.BoostItemUIDs;
    ASSERT_FALSE(boosts.empty());
    const auto stage = [&] { return dynamic_cast<ZKIngameSceneFramework*>(m->CurrentFramework()); };

    PlayFirstStage(m);
    ASSERT_TRUE(Frames([&] { return InStage(m); }));
    ZKIngameContext* context = stage()->GetContext();
    ASSERT_NE(context, nullptr);
    context->GetInfo().RemainMoveTurn = 1;
    context->GetBlockAI(stage()->GetStartInfo().MyActorId)->IsOn = true;
    ZKPopup_IngameFailed* failed = ShownPopup<ZKPopup_IngameFailed>(ZKPopupType::IngameFailed, 6000);
    ASSERT_NE(failed, nullptr);
    Tap(*failed->GetObject().FindChild("Panel/Button_GiveUp"));
    ZKPopup_IngameEnterNew* retry = ShownPopup<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew, 600);
    ASSERT_NE(retry, nullptr);
    ASSERT_FALSE(retry->GetSlots().empty());
    Tap(*retry->GetSlots()[0].Get()->GetObject().FindChild("BG"));
    ASSERT_TRUE(retry->GetSlots()[0].Get()->IsUse());
    Tap(*retry->GetObject().FindChild("Panel/Button_Play"));
    const auto startItems = [&]() -> const std::vector<ZKPlayerStartItem>*
    {
        const ZKIngameSceneFramework* s = InStage(m) ? stage() : nullptr;
        const ZKIngamePlayerInfo* me = s ? s->GetStartInfo().FindPlayer(s->GetStartInfo().MyActorId) : nullptr;
        return me ? &me->StartItems : nullptr;
    };
    ASSERT_TRUE(Frames([&] { return startItems() && !startItems()->empty(); }, 600))
        << "the new try starts with the booster";
    ASSERT_EQ(startItems()->size(), 1u);
    EXPECT_EQ((*startItems())[0].ItemUID, boosts[0]);
    EXPECT_EQ(*ZKContentsTables::BoosterCount(user, boosts[0]), 1) << "the retry's entry paid for it";
}

// A compensation owed to the player is offered when she comes home; its claim
// lists the gold and ad-skip tickets it gave, and pays them once.
TEST_F(AppFullGame, TheHomeOffersAnOwedCompensationAndItsClaimListsWhatItGave)
{
    ZKSceneFrameworkManager* m = Start();
    ASSERT_TRUE(Frames([&] { return InStage(m); }));
    AppGameSession::SaveFirstLevelCleared();
    auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
    saves->Account.OnlyClientData.PvpForceLoseRewardCount = 1;
    saves->MarkAccountDirty();
    saves->WriteNow();
    Stop();
    m = Start();
    auto* gift = ShownPopup<ZKPopup_BugFixReward>(ZKPopupType::BugFixReward, 1200);
    ASSERT_NE(gift, nullptr) << "the home offers it";
    EXPECT_TRUE(InField(m));
    auto& account = ZKSingleton<ZKLocalDataManager>::Instance()->Account;
    const int32_t gold = account.UserData.Gold;
    Tap(*gift->GetObject().FindChild("Panel/Button_Reward"));
    auto* list = ShownPopup<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult, 120);
    ASSERT_NE(list, nullptr) << "two rewards show in the list";
    EXPECT_EQ(list->m_RewardItemIconList[0].ItemCount, 1000);
    EXPECT_EQ(list->m_RewardItemIconList[1].ItemCount, 3);
    Tap(*list->GetObject().FindChild("Panel/Button_Confirm"));
    EXPECT_TRUE(Frames([] { return !ZKPopupOpener::IsUIBusy(); }, 240));
    EXPECT_EQ(account.UserData.Gold, gold + 1000);
    EXPECT_EQ(account.OnlyClientData.PvpForceLoseRewardCount, 0);
}
