// The booted game against a person over the room service: the PvP tab's
// matching popup finds the other device on a loopback zk-room-server that
// checks both players' sign-ins against the game's backend store, the play is
// made from the room and played in the network mode to its result. The other
// device is a headless match driver in this process, its bot playing its
// side (screens/pvp-room-*.png).

#include "AppGameSession.h"
#include "AppWindowTestSupport.h"
#include "ZKAICategory.h"
#include "ZKAnalytics.h"
#include "ZKAppEnvironment.h"
#include "ZKBackendStore.h"
#include "ZKBlockAI.h"
#include "ZKCharacterBoot.h"
#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKFieldData.h"
#include "ZKGameConstants.h"
#include "ZKGameRequestBoot.h"
#include "ZKHeadlessBoot.h"
#include "ZKHudMainScreen.h"
#include "ZKIngameContext.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameMode_PvpNetwork.h"
#include "ZKIngamePlayState.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKItemData.h"
#include "ZKLobbyPvpPlayerInfo.h"
#include "ZKLocalDataManager.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPvpResult.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKPopup_PvpMatching.h"
#include "ZKPopup_PvpUserInfo.h"
#include "ZKPvpContentsManager.h"
#include "ZKPvpNetworkManager.h"
#include "ZKRoomClient.h"
#include "ZKRoomMatchDriver.h"
#include "ZKRoomServer.h"
#include "ZKStageData.h"
#include "ZKTableStartInfoSource.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTutorialController.h"
#include "ZKUIActorObject.h"
#include "ZKUICharacterRenderBlur.h"
#include "ZKUIFieldContents_Pvp.h"
#include "ZKUIGlobalCommonAutoHide.h"
#include "ZKUIGlobalError.h"
#include "ZKUIIngameMain.h"
#include "ZKUIUtilText.h"
#include "ZKUserAuthProxy.h"

#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace
{
class AppPvpRoomWindow : public AppWindowTest<AppPvpRoomWindow>
{
    friend AppWindowTest<AppPvpRoomWindow>;

protected:
    void SetUp() override { OpenWindow("pvp-room-window", true); }
    void TearDown() override
    {
        ZKPvpNetworkManager::SetRoomServer("");
        // The game stops first, while the other device and the room server still answer.
        game.Stop();
        other.reset();
        otherClient.reset();
        server.reset();
        store.reset();
        CloseWindow();
    }
    // A frame of the window, and of the other device once it plays.
    void Frame()
    {
        AppWindowTest::Frame();
        if (other && otherOn)
            otherOn = other->Step(static_cast<float>(kFrame));
        std::this_thread::sleep_for(200us);
    }
    ZKIngameSceneFramework* Scene() const
    {
        auto* scene = manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
        return scene && scene->IsLoaded() && !manager->IsLoading() ? scene : nullptr;
    }
    void Shoot(const std::string& name) { WriteScreen(*platform, "pvp-room-" + name); }
    static ZKLocalData_Account& Account() { return ZKSingleton<ZKLocalDataManager>::Instance()->Account; }

    // The game past its first level, signed in to the store of its data folder.
    void StartSignedInPastTheFirstLevel()
    {
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200))
            << "a new player plays the first level";
        AppGameSession::SaveFirstLevelCleared();
        game.Stop();
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil([&] { return InField(); }, 1200));
        ASSERT_TRUE(RunUntil([] { return ZKGameRequestBoot::IsSignedIn(); }, 1200)) << "the login signs in";
    }

    // The room service over the game's own backend store.
    void StartRoomServer()
    {
        auto opened = ZKBackendStore::Open((data / ZKUserAuthProxy::StoreFileName).string());
        ASSERT_TRUE(opened.ok()) << opened.error().ToString();
        store = std::move(*opened);
        ZKRoomServerOptions o;
        o.CheckToken = [this](std::string_view token) -> engine::Result<std::string>
        {
            auto account = store->Authenticate(token);
            if (!account.ok())
                return account.error();
            return account->Id();
        };
        o.SweepInterval = 10ms;
        o.Log = [](std::string_view) {};
        server = std::make_unique<ZKRoomServer>(o);
        auto port = server->Start(0);
        ASSERT_TRUE(port.ok());
        ZKPvpNetworkManager::SetRoomServer("127.0.0.1:" + std::to_string(*port));
        roomPort = *port;
    }

    // The other device: its own account of the same store, its bot playing.
    void StartOtherDevice()
    {
        ZKRoomClientOptions options;
        options.Connection.Port = roomPort;
        otherClient = std::make_unique<ZKRoomClient>(std::make_shared<ZKRoomNetwork>(), options);
        const std::string token = store->SignIn("bravo-device-credential-0001").value().Token;
        tables.emplace(ZKTagCategoryInstance<ZKStageCategory>::Get(),
                       ZKTagCategoryInstance<ZKFieldCategory>::Get());
        const int32_t build = tables->GetAppBuildNumber();
        // Its player's record as the game makes it, dressed in a portrait the
        // tables picture and this player's emotions.
        ZKLocalData_Account bravo;
        bravo.UserData.PlayGameUserName = "Bravo";
        bravo.PvpData.WinCount = 9;
        bravo.PvpData.LoseCount = 4;
        bravo.PortraitData.EquipID = OtherPortrait();
        bravo.EmotionData.EquipIDList = Account().EmotionData.EquipIDList;
        ZKRoomIdentity identity{token, std::to_string(build), "Bravo",
                                ZKLobbyPvpPlayerInfo::Text(ZKLobbyPvpPlayerInfo::Of(bravo, OtherRank, "DE"))};
        other = std::make_unique<ZKRoomMatchDriver>(
            ZKRoomMatchDriver::Tables{&*tables, ZKTagCategoryInstance<ZKAICategory>::Get(),
                                      ZKTagCategoryInstance<ZKContentsCommonCategory>::Get()},
            *otherClient, identity, 1000);
        otherOn = true;
    }

    // The game made the room; the other device finds it, and the popup shows it.
    void MeetTheOtherDevice(ZKPopup_PvpMatching& matching, ZKRoomClient*& mine)
    {
        mine = ZKPvpNetworkManager::Get() ? ZKPvpNetworkManager::Get()->CurrentClient() : nullptr;
        ASSERT_NE(mine, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !mine->RoomName().empty(); }, 600)) << mine->LastRefusal();
        StartOtherDevice();
        ASSERT_TRUE(RunUntil(
            [&] { return matching.GetPhase() == ZKPopup_PvpMatching::Phase::ShowingOpponent; }, 1200))
            << "the other device is matched before the wait limit";
    }

    // A rank the shipped brackets grade.
    static constexpr int32_t OtherRank = 3;
    static uint32_t OtherPortrait()
    {
        const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
        return common && !common->PvpBattleBotDataList.empty()
                   ? common->PvpBattleBotDataList.front()->PortraitID
                   : 0;
    }

    // The PvP season as the tab's sync makes it, past the first games' bots.
    void EnterPvpPastTheBots()
    {
        const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
        ASSERT_NE(common, nullptr);
        if (Account().UserData.PlayGameID.empty())
            Account().UserData.PlayGameID = "window-player";
        Account().UserData.BestClearStageLevel =
            std::max(Account().UserData.BestClearStageLevel, common->PvpOpenClearLevel);
        Account().PvpData.TotalPlayCount = static_cast<int32_t>(common->PvpBattleBotDataList.size());
        ASSERT_TRUE(RunUntil([] { return ZKContentsRules::IsPvpOpenSignedIn(); }, 1200)) << "PvP is open";
        ZKPvpContentsManager* pvp = ZKPvpContentsManager::Instance();
        ASSERT_NE(pvp, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !pvp->IsSyncing(); }, 600));
        pvp->UpdateSync(false);
        ASSERT_TRUE(RunUntil([&] { return !pvp->IsSyncing(); }, 600));
    }

    std::unique_ptr<ZKBackendStore> store;
    std::unique_ptr<ZKRoomServer> server;
    int roomPort = 0;
    // Made once the boot has loaded the tables.
    std::optional<ZKTableStartInfoSource> tables;
    std::unique_ptr<ZKRoomClient> otherClient;
    std::unique_ptr<ZKRoomMatchDriver> other;
    bool otherOn = false;
};
} // namespace

TEST_F(AppPvpRoomWindow, ThePvpTabFindsAPersonOnTheRoomServerAndPlaysTheMatchToItsResult)
{
    StartSignedInPastTheFirstLevel();
    StartRoomServer();
    EnterPvpPastTheBots();
    // What the other device is to show of this player.
    Account().UserData.PlayGameUserName = "Alpha Window";
    ASSERT_NE(Account().PortraitData.EquipID, 0u) << "a new account wears its first portrait";
    ASSERT_FALSE(Account().EmotionData.EquipIDList.empty()) << "and its first emotions";
    ASSERT_TRUE(ZKUIFieldContents_Pvp::Hooks().OpenMatching);
    ZKUIFieldContents_Pvp::Hooks().OpenMatching();
    ZKPopup_PvpMatching* matching = Await<ZKPopup_PvpMatching>(ZKPopupType::PvpMatching);
    ASSERT_NE(matching, nullptr);
    ASSERT_EQ(matching->GetPhase(), ZKPopup_PvpMatching::Phase::Finding) << "a person is looked for";
    for (int i = 0; i < 30; ++i)
        Frame();
    Shoot("matching");
    ZKRoomClient* mine = nullptr;
    ASSERT_NO_FATAL_FAILURE(MeetTheOtherDevice(*matching, mine));
    Shoot("matched");
    // Both cards as the records in the room have them.
    EXPECT_EQ(ZKPopupBuild::LabelText(matching->m_MyName), "Alpha Window");
    EXPECT_EQ(ZKPopupBuild::LabelText(matching->m_OtherName), "Bravo");
    ASSERT_NE(ZKUIUtilText::GetRankGradeSpriteName(OtherRank), ZKUIUtilText::GetRankGradeSpriteName(0));
    EXPECT_EQ(matching->m_OtherRankIcon.Get()->GetSpriteName(),
              ZKUIUtilText::GetRankGradeSpriteName(OtherRank))
        << "the rank the other device sent";
    EXPECT_EQ(matching->m_OtherFlag.Get()->GetSpriteName(), ZKUIUtilText::GetCountryName("de"));
    // The other device reads this player from the room as the lobby shows it.
    const auto seen = [&]() -> std::optional<ZKIngamePlayerInfo>
    {
        for (const ZKIngamePlayerInfo& p : otherClient->GetPlayerList())
            if (p.ActorId == mine->GetLocalActorNumber())
                return p;
        return std::nullopt;
    }();
    ASSERT_TRUE(seen.has_value());
    std::string region = ZKAppEnvironment::GetRegion();
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(seen->NickName, "Alpha Window");
    EXPECT_EQ(seen->PortraitID, Account().PortraitData.EquipID);
    EXPECT_EQ(seen->Country, region);
    EXPECT_EQ(seen->EmotionList, Account().EmotionData.EquipIDList);
    EXPECT_EQ(seen->Score, std::max<int64_t>(Account().PvpData.Score, ZKGameConstants::DefaultPvpScore));
    EXPECT_EQ(seen->Win, Account().PvpData.WinCount);
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200)) << "the match against the person starts";
    ZKIngameContext* context = Scene()->GetContext();
    ASSERT_NE(context, nullptr);
    EXPECT_NE(dynamic_cast<const ZKIngameMode_PvpNetwork*>(context->GetGameMode()), nullptr)
        << "the play goes over the room";
    const ZKIngameStartInfo& start = Scene()->GetStartInfo();
    ASSERT_EQ(start.Players.size(), 2u);
    EXPECT_EQ(start.RandomSeed, mine->RandomSeed()) << "the room's seed, as the other device plays it";
    EXPECT_EQ(start.MyActorId, mine->GetLocalActorNumber());
    // The player's side is played by the player's own bot here.
    ASSERT_TRUE(RunUntil([&] { return context->GetBlockAI(start.MyActorId) != nullptr; }, 600));
    context->GetBlockAI(start.MyActorId)->IsOn = true;
    // This account skipped the bot games that teach the skills: the lesson
    // the first match shows is skipped, as the player's Skip does.
    const auto skipLessons = [&]
    {
        ZKTutorialController* lesson = ZKTutorialController::Instance();
        if (lesson && lesson->CurrentTutorial() && lesson->IsCurrentStepBegun())
            lesson->OnSkip();
        return false;
    };
    const bool moved = RunUntil([&] { return skipLessons() || mine->GetCommandTurn() >= 2; }, 6000);
    Shoot("play");
    // The HUD and the user info show the other player as its device sent it.
    {
        auto* hud = dynamic_cast<ZKHudMainScreen*>(Scene()->GetMainScreen());
        ZKUIActorObject* panel = hud && hud->GetScreen()
                                     ? hud->GetScreen()->GetUIActorObjectByPlayerType(ZKActorSide::Enemy)
                                     : nullptr;
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->_userNameLabel.Get()->GetText(), "Bravo");
        const ZKItemData* portrait =
            ZKPopupServices::Get().FindItem ? ZKPopupServices::Get().FindItem(OtherPortrait()) : nullptr;
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(panel->_userIcon.Get()->GetSpriteName(), portrait->IconSprite);
        const ZKPvpUserProfile& profile = panel->GetUserProfile();
        EXPECT_EQ(profile.Country, "de");
        EXPECT_EQ(profile.Score, ZKGameConstants::DefaultPvpScore)
            << "a new season's score goes as the start score";
        EXPECT_EQ(profile.Win, 9);
        EXPECT_EQ(profile.Lose, 4);
        EXPECT_EQ(profile.PortraitUID, OtherPortrait());
        panel->OnClickUserIcon();
        ZKPopup_PvpUserInfo* info = Await<ZKPopup_PvpUserInfo>(ZKPopupType::PvpUserInfo);
        ASSERT_NE(info, nullptr);
        for (int i = 0; i < 30; ++i)
            Frame();
        Shoot("userinfo");
        info->CloseWithNoResponse();
        ASSERT_TRUE(RunUntil([&] { return !info->IsShow(); }, 600));
    }
    ASSERT_TRUE(moved) << "both sides move; turn " << mine->GetCommandTurn() << " refused '"
                       << mine->LastRefusal() << "' other "
                       << ZKRoomMatchDriver::OutcomeName(other->GetOutcome()) << " " << other->GetError()
                       << " other turn " << otherClient->GetCommandTurn() << " kind "
                       << static_cast<int>(context->GetGameMode()->CurrentKind()) << " first "
                       << start.FirstActorId << " me " << start.MyActorId;
    ASSERT_TRUE(RunUntil([&] { return skipLessons() || context->GetGameMode()->IsGameOver(); }, 40000));
    auto* result = static_cast<ZKPopupPvpResult*>(nullptr);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            result = ZKPopupOpener::GetPopup<ZKPopupPvpResult>(ZKPopupType::IngamePvpResult);
            return result && result->IsShow() && result->CanCloseNow();
        },
        1200));
    for (int i = 0; i < 120; ++i)
        Frame();
    Shoot("result");
    // The player's own portrait, the one the play's HUD showed.
    {
        const auto& find = ZKPopupServices::Get().FindItem;
        const ZKItemData* portrait = find ? find(Account().PortraitData.EquipID) : nullptr;
        ASSERT_NE(portrait, nullptr);
        ASSERT_NE(result->m_MyPortrait.Picture.Get(), nullptr);
        EXPECT_EQ(result->m_MyPortrait.Picture.Get()->GetSpriteName(), portrait->IconSprite);
        EXPECT_EQ(ZKPopupBuild::LabelText(result->m_MyNameLabel), "Alpha Window");
    }
    ASSERT_TRUE(RunUntil([&] { return !otherOn; }, 6000)) << "the other device's match ends too";
    const bool won = context->GetState().IsClear;
    EXPECT_EQ(other->GetOutcome(), won ? ZKRoomMatchDriver::Outcome::Lost : ZKRoomMatchDriver::Outcome::Won)
        << other->GetError();
    EXPECT_FALSE(context->GetState().IsDraw) << "both devices played the same board";
    EXPECT_NE(mine->GetState(), ZKPvpNetworkState::Disconnected)
        << "the room is kept up to the result's close";
    // The result's close leaves the game (the play is gone then), and the
    // room: the winner inactive, the loser for good.
    context = nullptr;
    PushKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntil([&] { return InField(); }, 1200)) << "back in the lobby";
    EXPECT_EQ(mine->GetState(), ZKPvpNetworkState::Disconnected);
}

// The other device leaves once the popup has shown it but before the play is
// made: the match is called off, not failed. The game leaves the room, logs
// the cancel and tells the player in the common notice; no play starts.
TEST_F(AppPvpRoomWindow, AnOpponentWhoLeavesBeforeThePlayStartsCallsTheMatchOff)
{
    StartSignedInPastTheFirstLevel();
    StartRoomServer();
    EnterPvpPastTheBots();
    ASSERT_TRUE(ZKUIFieldContents_Pvp::Hooks().OpenMatching);
    ZKUIFieldContents_Pvp::Hooks().OpenMatching();
    ZKPopup_PvpMatching* matching = Await<ZKPopup_PvpMatching>(ZKPopupType::PvpMatching);
    ASSERT_NE(matching, nullptr);
    ZKRoomClient* mine = nullptr;
    ASSERT_NO_FATAL_FAILURE(MeetTheOtherDevice(*matching, mine));
    auto recorder = std::make_shared<ZKAnalytics::Recorder>();
    const auto oldSink = ZKAnalytics::SetSink(recorder);
    // Gone for good, as a player who quits at the last moment.
    otherOn = false;
    otherClient->LeaveRoomAndDisconnect(false);
    ASSERT_TRUE(RunUntil([&] { return !matching->IsShow(); }, 600)) << "the popup confirmed";
    for (int i = 0; i < 30; ++i)
        Frame();
    ZKAnalytics::SetSink(oldSink);
    EXPECT_EQ(recorder->Count("chk_PvpUserCanceled"), 1u);
    EXPECT_EQ(mine->GetState(), ZKPvpNetworkState::Disconnected) << "the game left the room";
    ZKUICharacterRenderBlur* blur = ZKCharacterBoot::GetBlur();
    ASSERT_NE(blur, nullptr);
    ZKUIGlobalCommonAutoHide* notice = blur->m_GlobalAutoHide.Get();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->m_ContextLabel.Get()->GetText(),
              ZKPopupText::Get(708866, "The opponent left the match."));
    Shoot("opponent-left");
    EXPECT_EQ(Scene(), nullptr) << "no play starts";
    EXPECT_TRUE(InField());
    EXPECT_FALSE(ZKUIGlobalError::IsActive()) << "a toast, not the error box";
}
