// A player's road through the stage's popups in the game's window, off-screen
// on the SDL2 back end and driven by the window system's own mouse and key
// events: the enter popup, the pause menu, a lost play's failed popup, the
// hearts popup when no heart is left and its refill's result, and a won
// play's clear popup. A picture of each is written to <build>/screens/.
// Then the enter and pause popups again over the heroine's blur, with the
// toast and the scene fade her blur object carries. And the lobby's home
// around them, pictured in <build>/lobby-shots/.
#include "AppGameSession.h"
#include "AppWindowTestSupport.h"
#include "ZKAchievementData.h"
#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKAlbumSceneManager.h"
#include "ZKAppView.h"
#include "ZKBackendService.h"
#include "ZKBackendStore.h"
#include "ZKBlockAI.h"
#include "ZKCharacterBoot.h"
#include "ZKContentsCommonData.h"
#include "ZKContentsContext.h"
#include "ZKContentsRules.h"
#include "ZKContentsStates.h"
#include "ZKContentsTables.h"
#include "ZKFieldData.h"
#include "ZKFieldMainUI_BalloonReward.h"
#include "ZKFieldMainUI_LeftBarObject.h"
#include "ZKFieldSceneFramework.h"
#include "ZKGameConstants.h"
#include "ZKGameDataQuery.h"
#include "ZKGameParts.h"
#include "ZKGameRequestBoot.h"
#include "ZKGameScreen.h"
#include "ZKHeadlessBoot.h"
#include "ZKHudMainScreen.h"
#include "ZKIIngameEffectManager.h"
#include "ZKIIngameSound.h"
#include "ZKInAppPurchase.h"
#include "ZKIngameConsumeItem.h"
#include "ZKIngameContext.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameLocalData.h"
#include "ZKIngameMode_PvpNetwork.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKIngameSkillExplain.h"
#include "ZKInputLocker.h"
#include "ZKLobbyServices.h"
#include "ZKLocalDataManager.h"
#include "ZKMessageSender.h"
#include "ZKNetReachability.h"
#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPuzzleContentsEnter.h"
#include "ZKPopupPuzzleContentsFailed.h"
#include "ZKPopupPvpResult.h"
#include "ZKPopup_AdsBuyInduce.h"
#include "ZKPopup_AppEvaluateRequest.h"
#include "ZKPopup_BeginUserReward.h"
#include "ZKPopup_BugFixReward.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_ConsumeItemExplain.h"
#include "ZKPopup_DailyReward.h"
#include "ZKPopup_IngameClearNew.h"
#include "ZKPopup_IngameEnterNew.h"
#include "ZKPopup_IngameFailed.h"
#include "ZKPopup_IngamePause.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_ItemListGetResult.h"
#include "ZKPopup_MiniGameOpen.h"
#include "ZKPopup_PvpMatching.h"
#include "ZKPopup_PvpRank.h"
#include "ZKPopup_PvpUserInfo.h"
#include "ZKPopup_PvpWeaponList.h"
#include "ZKPopup_StaminaShort.h"
#include "ZKPopup_StarChest.h"
#include "ZKPopup_TicketRefill.h"
#include "ZKPopup_WeaponInfo.h"
#include "ZKPvpContentsManager.h"
#include "ZKRequestSender.h"
#include "ZKStageCategory.h"
#include "ZKStoredPrefs.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTimeUtil.h"
#include "ZKTutorialController.h"
#include "ZKTutorialMainUI.h"
#include "ZKUICharacterRenderBlur.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIFieldContents_MergeMatch.h"
#include "ZKUIFieldContents_PuzzleContents.h"
#include "ZKUIFieldContents_Pvp.h"
#include "ZKUIFieldMainUI_LeftBar.h"
#include "ZKUIGlobalCommonAutoHide.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIIngameMain.h"
#include "ZKUIMessages.h"
#include "ZKUIPvpDisconnectPanel.h"
#include "ZKUIRoot.h"

#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "ZKItemData.h"
#include "ZKLobbyPvpPlayerInfo.h"
#include "ZKPopupServices.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUIActorObject.h"
#include "ZKUIFieldContents_TriPeaks.h"
#include "ZKUIUtilText.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/Bounds.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Widget.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <type_traits>

namespace
{
// The game's lobby facts with every strip button's reason to show: the
// crowded home a long-playing player can have.
class EveryStripButtonState final : public ZKLobbyState
{
public:
    explicit EveryStripButtonState(ZKLobbyState& game) : m_game(game) {}
#define ZK_FORWARD_FACT(type, name, init)                                                                    \
    type name() const override                                                                               \
    {                                                                                                        \
        return Shown<type>(#name, m_game.name());                                                            \
    }
    ZK_LOBBY_FACTS(ZK_FORWARD_FACT)
#undef ZK_FORWARD_FACT
    bool StageTypeOfLevel(int32_t level, ZKStageType& type) const override
    {
        return m_game.StageTypeOfLevel(level, type);
    }
    ZKPendingRewardEntry* PendingReward() const override
    {
        return m_game.PendingReward();
    }
    bool IsNewOpen(ZKLobbyOpenKind) const override
    {
        return false;
    }
    int64_t FeedPostTime(int32_t kind, int64_t reference) const override
    {
        return m_game.FeedPostTime(kind, reference);
    }
    std::string FormatShortDate(int64_t unixSeconds) const override
    {
        return m_game.FormatShortDate(unixSeconds);
    }

private:
    template <class T> static T Shown(std::string_view fact, T game)
    {
        if constexpr (!std::is_arithmetic_v<T>)
            return game;
        static const std::map<std::string_view, int64_t> shown = {
            {"IsTriPeaksPlayable", 1},  {"IsPuzzleContentsPlayable", 1},
            {"IsPvpOpen", 1},           {"IsMergeMatchOpen", 1},
            {"HasLiveMail", 1},         {"IsEventShopShown", 1},
            {"IsSummerEventActive", 1}, {"SaleShopRemainSec", 3600},
            {"IsPiggyBankOpen", 1},     {"IsPremiumTicketActive", 1},
            {"HasSNSFeed", 1},          {"IsSignedIn", 0},
            {"IsLadderOpen", 1},        {"HasOneTimePurchase", 0},
            {"SummerEventType", 1},
        };
        const auto it = shown.find(fact);
        if constexpr (std::is_arithmetic_v<T>)
            return it == shown.end() ? game : static_cast<T>(it->second);
    }
    ZKLobbyState& m_game;
};

class AppPopupRoadWindow : public AppWindowTest<AppPopupRoadWindow>
{
    friend AppWindowTest<AppPopupRoadWindow>;

protected:
    void SetUp() override { OpenWindow("popup-road-window", true); }
    void TearDown() override { CloseWindow(); }
    void Start() { manager = game.Start(world, *loop); }
    void Stop()
    {
        game.Stop();
        manager = nullptr;
    }
    // A player who has cleared the first level: the game starts in the field.
    void StartPastTheFirstLevel()
    {
        Start();
        ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200)) << "a new player plays the first level";
        AppGameSession::SaveFirstLevelCleared();
        Stop();
        Start();
        ASSERT_TRUE(RunUntil([&] { return InField(); }, 1200));
    }
    ZKIngameSceneFramework* Scene() const
    {
        auto* scene = manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
        return scene && scene->IsLoaded() && !manager->IsLoading() ? scene : nullptr;
    }
    void Shoot(const std::string& name) { WriteScreen(*platform, "popup-road-" + name); }
    // Back home the lobby comes up out of black for half a second; a popup
    // opened at once is pictured when that fade has ended.
    void ShootSettled(const std::string& name)
    {
        RunUntil(
            []
            {
                const ZKUICharacterRenderBlur* blur = ZKCharacterBoot::GetBlur();
                const engine::Object* fade = blur ? blur->m_BlurBGFadeAnimObject.Get() : nullptr;
                const engine::Object* dark = fade && fade->IsActiveSelf() ? fade->FindChild("Dark") : nullptr;
                const auto* widget = dark ? dark->GetComponent<engine::ui::Widget>() : nullptr;
                return !widget || widget->GetAlpha() <= 0;
            },
            120);
        Shoot(name);
    }
    void Escape()
    {
        PushKey(SDLK_ESCAPE);
        Frame();
    }
    // A player past the last normal level (best clear 30, hearts full, the
    // beginner gift taken) at home with no popup, `more` on the save.
    void HomePastTheLastLevel(const std::function<void(ZKLocalData_Account&)>& more)
    {
        if (!manager)
        {
            Start();
            ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
        }
        RestartFromSave(30,
                        [&](ZKLocalData_Account& a)
                        {
                            a.UserData.HeartModifyTimeSec = 0;
                            a.OnlyClientData.BeginUserRewardCount = 1;
                            more(a);
                        });
        ASSERT_TRUE(RunUntil([&] { return InField(); }, 2400));
        ASSERT_TRUE(CloseTheChainAtHome());
    }
    // Closes whatever the lobby's arrival chain opens (a rating ask: later);
    // true once the home stands with no popup.
    bool CloseTheChainAtHome()
    {
        for (int i = 0; i < 12 && RunUntil([] { return ZKPopupOpener::IsUIBusy(); }, 90); ++i)
        {
            if (auto* ask = Await<ZKPopup_AppEvaluateRequest>(ZKPopupType::AppEvaluateRequest, 1))
                Press(*ask, "Panel/Button_Later");
            else
                Escape();
            RunUntil([] { return false; }, 30);
        }
        return RunUntil([&] { return AtHome() && !ZKPopupOpener::IsUIBusy(); }, 600);
    }
    // Closes the lobby's arrival chain popup by popup, as the player would
    // (a rating ask: later), and names each one that opened on the way.
    std::vector<ZKPopupType> WalkTheChainAtHome()
    {
        std::vector<ZKPopupType> opened;
        for (int i = 0; i < 12 && RunUntil([] { return ZKPopupOpener::GetOpenPopupCount() > 0; }, 300); ++i)
        {
            RunUntil([] { return false; }, 30);
            opened.push_back(ZKPopupOpener::GetTopPopupType());
            if (auto* ask = Await<ZKPopup_AppEvaluateRequest>(ZKPopupType::AppEvaluateRequest, 1))
                Press(*ask, "Panel/Button_Later");
            else
                Escape();
            RunUntil([] { return false; }, 30);
        }
        return opened;
    }
    static bool Has(const std::vector<ZKPopupType>& opened, ZKPopupType type)
    {
        return std::find(opened.begin(), opened.end(), type) != opened.end();
    }
    // A click on the home's Start where the window shows it.
    void ClickFirstStage()
    {
        // The home's strips slide in under an input lock first.
        ASSERT_TRUE(RunUntil([&] { return AtHome() && !ZKInputLocker::Instance()->IsDirectLocking(); }, 120));
        ClickObject(*AppGameSession::HomeStartButton());
    }
    // The level the home's Start offers.
    static std::string LevelShown()
    {
        const ZKUIFieldContents_Home* home = ZKUIFieldContents_Home::Get();
        const engine::ui::Label* label = home ? home->m_StageLevelLabelList[0].Get() : nullptr;
        return label ? std::string(label->GetText()) : std::string();
    }
    // The PvP season and its list as the tab's sync makes them for a player
    // with a game-service id.
    void EnterPvpSeason()
    {
        if (Account().UserData.PlayGameID.empty())
            Account().UserData.PlayGameID = "window-player";
        const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
        ASSERT_NE(common, nullptr);
        Account().UserData.BestClearStageLevel =
            std::max(Account().UserData.BestClearStageLevel, common->PvpOpenClearLevel);
        ASSERT_TRUE(RunUntil([] { return ZKContentsRules::IsPvpOpenSignedIn(); }, 1200)) << "PvP is open";
        ZKPvpContentsManager* manager = ZKPvpContentsManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !manager->IsSyncing(); }, 600));
        manager->UpdateSync(false);
        ASSERT_TRUE(RunUntil([&] { return !manager->IsSyncing(); }, 600));
        ASSERT_NE(Account().PvpData.SeasonStartTimeSec, 0);
    }
    static ZKLocalData_Account& Account() { return ZKSingleton<ZKLocalDataManager>::Instance()->Account; }
    // Writes the save with this best cleared level, no play in progress and
    // today's gift taken (so entering the lobby offers no gift), with `more`
    // on top, and starts the game anew from it.
    void RestartFromSave(int32_t bestClear, const std::function<void(ZKLocalData_Account&)>& more)
    {
        auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
        saves->Account.UserData.BestClearStageLevel = bestClear;
        saves->Account.OnlyClientData.LastTryStageLevel = 0;
        saves->Account.OnlyClientData.DailyRewardAccepted = true;
        saves->Account.OnlyClientData.EndDailyRewardTimeSec = std::numeric_limits<int64_t>::max() / 2;
        more(saves->Account);
        saves->MarkAccountDirty();
        saves->WriteNow();
        Stop();
        Start();
    }
    // The player's own side, the same in every kind of PvP match: the
    // account's name, portrait, flag and emotions on the matching card, in
    // the play's start and on the HUD's panel, not a stand-in.
    static constexpr const char* OwnName = "Road Runner";
    static std::string OwnPortraitSprite()
    {
        const auto& find = ZKPopupServices::Get().FindItem;
        const ZKItemData* portrait = find ? find(Account().PortraitData.EquipID) : nullptr;
        EXPECT_NE(portrait, nullptr) << "a new account wears its first portrait";
        return portrait ? portrait->IconSprite : "";
    }
    static void ExpectOwnCard(const ZKPopup_PvpMatching& matching)
    {
        EXPECT_EQ(ZKPopupBuild::LabelText(matching.m_MyName), OwnName);
        ASSERT_NE(matching.m_MyPortrait.Get(), nullptr);
        EXPECT_TRUE(matching.m_MyPortrait.Get()->GetObject().IsActiveSelf());
        EXPECT_EQ(matching.m_MyPortrait.Get()->GetSpriteName(), OwnPortraitSprite());
        ASSERT_NE(matching.m_MyFlag.Get(), nullptr);
        EXPECT_EQ(
            matching.m_MyFlag.Get()->GetSpriteName(),
            ZKUIUtilText::GetCountryName(ZKLobbyPvpPlayerInfo::Current().at("Country").get<std::string>()));
    }
    void ExpectOwnSideInPlay()
    {
        const ZKIngameStartInfo& start = Scene()->GetStartInfo();
        const ZKIngamePlayerInfo* me = start.FindPlayer(start.MyActorId);
        ASSERT_NE(me, nullptr);
        EXPECT_EQ(me->NickName, OwnName);
        EXPECT_EQ(me->PortraitID, Account().PortraitData.EquipID);
        EXPECT_EQ(me->EmotionList, Account().EmotionData.EquipIDList);
        EXPECT_FALSE(me->EmotionList.empty()) << "a new account wears its first emotions";
        EXPECT_EQ(me->Country, ZKLobbyPvpPlayerInfo::Current().at("Country").get<std::string>());
        auto* hud = dynamic_cast<ZKHudMainScreen*>(Scene()->GetMainScreen());
        ZKUIActorObject* panel = hud && hud->GetScreen()
                                     ? hud->GetScreen()->GetUIActorObjectByPlayerType(ZKActorSide::Me)
                                     : nullptr;
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->_userNameLabel.Get()->GetText(), OwnName);
        EXPECT_EQ(panel->_userIcon.Get()->GetSpriteName(), OwnPortraitSprite());
        EXPECT_EQ(panel->GetUserProfile().Name, OwnName) << "the user info the panel opens";
    }
    // The opponent's HUD panel carries its wins and losses to the user info
    // it opens; `open` opens that card and reads them there too.
    void ExpectOpponentRecord(int32_t win, int32_t lose, bool open)
    {
        auto* hud = dynamic_cast<ZKHudMainScreen*>(Scene()->GetMainScreen());
        ZKUIActorObject* panel = hud && hud->GetScreen()
                                     ? hud->GetScreen()->GetUIActorObjectByPlayerType(ZKActorSide::Enemy)
                                     : nullptr;
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetUserProfile().Win, win);
        EXPECT_EQ(panel->GetUserProfile().Lose, lose);
        if (!open)
            return;
        panel->OnClickUserIcon();
        ZKPopup_PvpUserInfo* info = Await<ZKPopup_PvpUserInfo>(ZKPopupType::PvpUserInfo);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(ZKPopupBuild::LabelText(info->m_RecordLabel),
                  std::to_string(win) + " wins  " + std::to_string(lose) + " losses");
        info->CloseWithNoResponse();
        ASSERT_TRUE(RunUntil([&] { return !info->IsShow(); }, 600));
    }
    // A tab's screen object; none without the screen.
    template <class View> static engine::Object* Shown(View* view)
    {
        return view ? &view->GetObject() : nullptr;
    }
    // A picture of the lobby, kept in <build>/lobby-shots/.
    void ShootLobby(const std::string& name) { WriteScreen(*platform, name, "lobby-shots"); }
    // The bot plays the player's side with `turns` moves left.
    void BotPlays(int32_t turns)
    {
        ZKIngameContext* context = Scene()->GetContext();
        ASSERT_NE(context, nullptr);
        context->GetInfo().RemainMoveTurn = turns;
        context->GetBlockAI(Scene()->GetStartInfo().MyActorId)->IsOn = true;
    }
};
} // namespace

TEST_F(AppPopupRoadWindow, AStageIsEnteredPausedLostWonAndPaidForThroughItsPopups)
{
    StartPastTheFirstLevel();
    ASSERT_TRUE(InField());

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
    ShootSettled("4-hearts-short");
    Press(*hearts, "Panel/Button_Refill");
    auto* question = Await<ZKPopupObject>(ZKPopupType::Common);
    ASSERT_NE(question, nullptr) << "the refill asks first";
    Press(*question, "Panel/Group_YesNo/Button_Yes");
    auto* got = Await<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
    ASSERT_NE(got, nullptr) << "the refill shows what it got";
    ShootSettled("5-item-result");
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
    EXPECT_EQ(clear->ShownChoco(), paid->RewardChoco);
    RunUntil([] { return false; }, 30);
    Shoot("6-clear");
}

namespace
{
ZKUICharacterRenderBlur& Blur()
{
    ZKUICharacterRenderBlur* blur = ZKCharacterBoot::GetBlur();
    EXPECT_NE(blur, nullptr);
    return *blur;
}

std::string NoticeText()
{
    const ZKUIGlobalCommonAutoHide* notice = ZKUIGlobalCommonAutoHide::GetCommon();
    const engine::ui::Label* label = notice ? notice->m_ContextLabel.Get() : nullptr;
    return label ? label->GetText() : std::string();
}

// Writes the window's picture to <build>/character-shots/; answers how many
// colours it has, so a blank or flat picture fails.
size_t CharacterShot(engine::SdlPlatform& platform, const std::string& name)
{
    auto picture = platform.Capture();
    EXPECT_TRUE(picture.ok());
    if (!picture.ok())
        return 0;
    const auto folder = std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "character-shots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(engine::AtomicFile::Write(folder / (name + ".png"), picture->EncodeToPng()).ok());
    std::set<uint32_t> colours;
    const auto& pixels = picture->GetPixels();
    for (size_t i = 0; i < pixels.size(); i += 53)
        colours.insert(uint32_t{pixels[i].r} << 16 | uint32_t{pixels[i].g} << 8 | pixels[i].b);
    return colours.size();
}
} // namespace

// The heroine's blur behind the game's own popups, as zk-game draws it, and
// the notice and fade its object carries; the pictures are kept in
// <build>/character-shots/ for a person to look at.
TEST_F(AppPopupRoadWindow, TheEnterAndPausePopupsStandOverTheBlurredFieldAndBoardWithTheToastOverThem)
{
    ZKCharacterBoot::AttachToLoop(*loop);
    StartPastTheFirstLevel();
    ASSERT_TRUE(InField());
    ASSERT_NE(ZKCharacterBoot::GetBlur(), nullptr);
    // The notice the popups and the platform show is the one on the blur object.
    EXPECT_EQ(ZKUIGlobalCommonAutoHide::GetCommon(), Blur().m_GlobalAutoHide.Get());
    EXPECT_FALSE(Blur().GetActiveRootObject());

    ClickFirstStage();
    auto* enter = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(enter, nullptr);
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(Blur().GetActiveRootObject());
    EXPECT_NEAR(Blur().GetAmount(), 1, 1e-4f);
    EXPECT_GT(CharacterShot(*platform, "popup-enter-over-blurred-field"), 40u);

    // A booster slot below the level that opens them: its toast, forced over
    // the popup, on the blur object's notice.
    auto* slot = enter->GetObject().GetComponentInChildren<ZKPopup_IngameEnterBoostInfo>();
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->GetObject().FindChild("BG"), nullptr);
    {
        const engine::Vector3 at = slot->GetObject().FindChild("BG")->GetTransform().GetPosition();
        const engine::Vector3 eye = ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        Click({360 + (at.x - eye.x), 640 - (at.y - eye.y)});
    }
    EXPECT_TRUE(Blur().IsShowCommonAutoHide());
    const std::string locked = NoticeText();
    EXPECT_FALSE(locked.empty());
    RunUntil([] { return false; }, 40);
    EXPECT_GT(CharacterShot(*platform, "toast-over-enter-popup"), 40u);
    // Not forced, a second toast while it shows is dropped; forced, it replaces it.
    ZKPopupOpener::ShowToast("dropped", 0, 0, false);
    EXPECT_EQ(NoticeText(), locked);
    ZKPopupOpener::ShowToast("forced", 0, 0, true);
    EXPECT_EQ(NoticeText(), "forced");
    ASSERT_TRUE(RunUntil([] { return !Blur().IsShowCommonAutoHide(); }, 200)) << "it hides by itself";

    Press(*enter, "Panel/Button_Play");
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->GetContext()->CanPause(); }, 3000));
    ASSERT_TRUE(RunUntil([] { return !Blur().GetActiveRootObject(); }, 120)) << "no popup left: the blur goes";

    Escape();
    auto* pause = Await<ZKPopup_IngamePause>(ZKPopupType::IngamePause);
    ASSERT_NE(pause, nullptr);
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(Blur().GetActiveRootObject());
    EXPECT_GT(CharacterShot(*platform, "popup-pause-over-blurred-board"), 40u);
    {
        // The board's views were blurred into the blur's texture as it turned
        // on; each frame shows that texture whole under the veil, and the
        // popup is drawn sharp after it.
        const auto& commands = loop->GetFrame().GetCommands();
        const engine::TextureId blurred = Blur().RenderTexture();
        ASSERT_NE(blurred, engine::NoTexture);
        EXPECT_EQ(Blur().BlurredCount(), 2) << "once behind the field's popup, once behind this one: not every frame";
        size_t veil = commands.size(), shown = commands.size(), redrawn = 0;
        for (size_t i = 0; i < commands.size(); ++i)
        {
            const auto& c = commands[i];
            if (c.kind == engine::DrawList::Kind::Quad && c.rect.width == 2000)
                veil = i;
            if (c.kind == engine::DrawList::Kind::Quad && c.texture == blurred)
                shown = i;
            if (c.kind == engine::DrawList::Kind::SetTarget && c.texture == blurred)
                ++redrawn;
        }
        ASSERT_LT(veil, commands.size()) << "the veil";
        EXPECT_EQ(shown + 1, veil) << "the blurred scene lies right under the veil";
        EXPECT_EQ(commands[shown].color.a, 255);
        EXPECT_EQ(redrawn, 0u) << "nothing is drawn into the blur's texture after it turned on";
        size_t titlesAfter = 0;
        for (size_t i = veil; i < commands.size(); ++i)
            titlesAfter += commands[i].text == "Paused" ? 1 : 0;
        EXPECT_EQ(titlesAfter, 1u);
    }

    // Back from the play, the field comes up out of the fade.
    EXPECT_FALSE(Blur().m_BlurBGFadeAnimObject.Get()->IsActiveSelf()) << "the field the game started in had none";
    ZKPopupOpener::CloseAllPopups();
    Scene()->GoToField(false);
    ASSERT_TRUE(RunUntil([&] { return InField(); }, 1200));
    ASSERT_TRUE(RunUntil([] { return Blur().m_BlurBGFadeAnimObject.Get()->IsActiveSelf(); }, 10));
    Frame();
    EXPECT_GT(CharacterShot(*platform, "field-fade-after-a-play"), 5u);
}

// The lobby in the window: a new player's first level returns to the home
// with the level advanced and its rewards flown into the counters, the back
// key asks whether to quit, Start opens the next level, a restart keeps it.
TEST_F(AppPopupRoadWindow, AClearedLevelReturnsHomeWithTheNextLevelAndItsRewardsAndARestartKeepsIt)
{
    // A new player goes straight into the first level; the bot wins it.
    Start();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 3000));
    ASSERT_TRUE(AppGameSession::SkipTheShownTutorial([&](auto done, int n) { return RunUntil(done, n); },
                                                     [&](const engine::Object& o) { ClickObject(o); }, 1200))
        << "the first level's tutorial is skipped";
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->GetContext()->CanPause(); }, 3000));
    EXPECT_EQ(Scene()->GetStartInfo().FieldLevel, 1);
    ZKIngameContext* context = Scene()->GetContext();
    context->GetInfo().RemainMoveTurn = 200;
    context->GetBlockAI(Scene()->GetStartInfo().MyActorId)->IsOn = true;
    auto* clear = Await<ZKPopup_IngameClearNew>(ZKPopupType::IngameClearNew, 30000);
    ASSERT_NE(clear, nullptr) << "the first level is won";
    RunUntil([] { return false; }, 240);
    const engine::Object* ok = clear->GetObject().FindChild("Panel/Group_Close/Button_Close");
    ASSERT_TRUE(RunUntil([&] { return ok && ok->IsActiveInHierarchy(); }, 1200));
    ClickObject(*ok);

    // Home, with the level advanced and the rewards flying in.
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 2400)) << "the clear goes home";
    EXPECT_EQ(Account().UserData.BestClearStageLevel, 1);
    EXPECT_EQ(LevelShown(), "2");
    // Early in the flight: the goods on their way to the bar.
    ASSERT_TRUE(RunUntil([&] { return ZKUIFieldContents_Home::Get()->IsFlightPlaying(); }, 600));
    RunUntil([] { return false; }, 3);
    EXPECT_LT(ZKUIGoodsInfo::Get()->GetShownGold(), Account().UserData.Gold)
        << "the counter rises as the gold lands, not before";
    ShootLobby("1-clear-flight-early");
    // The level button stands over the screen while its rewards leave it,
    // and a press on it starts nothing while the flight holds input.
    const ZKUIFieldContents_Home* flying = ZKUIFieldContents_Home::Get();
    EXPECT_EQ(flying->m_LevelStartButtonPanel.Get()->GetSortingOrder(),
              ZKUIFieldContents_Home::LiftedSortingOrder);
    RunUntil([] { return false; }, 12);
    ShootLobby("clear-flight-1");
    ClickObject(*flying->m_LevelStartButton.Get());
    RunUntil([] { return false; }, 45);
    ASSERT_TRUE(flying->IsFlightPlaying());
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::IngameEnterNew))
        << "the locked button starts nothing";
    ShootLobby("clear-flight-2");
    bool flew = false;
    ASSERT_TRUE(RunUntil([&] {
        flew = flew || ZKUIFieldContents_Home::Get()->IsFlightPlaying();
        return flew && !ZKUIFieldContents_Home::Get()->IsFlightPlaying();
    }, 600)) << "the stage's rewards fly home";
    // The first level's beginner's gift comes next; taken, it shows what it gave.
    auto* gift = Await<ZKPopup_BeginUserReward>(ZKPopupType::BeginUserReward);
    ASSERT_NE(gift, nullptr) << "the home offers the beginner's gift";
    ShootLobby("1-beginner-gift");
    EXPECT_EQ(flying->m_LevelStartButtonPanel.Get()->GetSortingOrder(), 0) << "back in the home's order";
    Press(*gift, "Panel/Button_Take");
    auto* given = Await<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
    ASSERT_NE(given, nullptr) << "the gift shows what it gave";
    Press(*given, "Panel/Button_Confirm");
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsUIBusy(); }, 240));
    // The gift's picture flies to the gold counter over whatever opens next;
    // it lands before the star chest is looked at.
    const engine::Object* flights = ZKUIRoot::Instance() ? ZKUIRoot::Instance()->IconPropParent() : nullptr;
    ASSERT_NE(flights, nullptr);
    ASSERT_TRUE(RunUntil([&] { return flights->GetChildCount() == 0; }, 120)) << "the gift's picture lands";
    EXPECT_EQ(Account().OnlyClientData.BeginUserRewardCount, 1);
    const ZKPendingRewardEntry* pending = ZKGameRequestBoot::PendingReward();
    ASSERT_NE(pending, nullptr);
    EXPECT_FALSE(pending->HasAny()) << "the flight took them";
    ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetShownGold(), Account().UserData.Gold) << "the gold counter lands on the saved gold";
    EXPECT_GT(Account().UserData.Gold, 0);
    const ZKFieldMainUI_LeftBarObject* chest =
        ZKUIFieldContents_Home::Get()->FindButton(static_cast<int32_t>(ZKLeftBarButton::StarChest));
    ASSERT_NE(chest, nullptr);
    EXPECT_GT(ZKContentsRules::GetTotalStarCount(), 0);
    EXPECT_EQ(std::string(chest->m_Label.Get()->GetText()), std::to_string(ZKContentsRules::GetTotalStarCount()))
        << "the star chest counts the stars that flew in";
    // Its button opens the season's road with the level's stars on it.
    ClickObject(chest->m_Icon.Get()->GetObject());
    auto* road = Await<ZKPopup_StarChest>(ZKPopupType::StarChest);
    ASSERT_NE(road, nullptr) << "the star chest button opens the star chest";
    ASSERT_FALSE(road->Rows().empty());
    ShootLobby("1-star-chest");
    ClickObject(*road->GetObject().FindChild("Panel/Button_Close"));
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsUIBusy(); }, 240));
    RunUntil([] { return false; }, 60);
    const auto* home = ZKUIFieldContents_Home::Get();
    ASSERT_NE(home->m_LeftBar.Get(), nullptr);
    EXPECT_TRUE(home->m_BalloonReward.Get()->m_RootObject.Get()->IsActiveSelf()) << "the balloon floats";
    ShootLobby("1-home");

    // The back key asks whether to quit; No keeps the lobby.
    Escape();
    auto* quit = Await<ZKPopup_Common>(ZKPopupType::Common);
    ASSERT_NE(quit, nullptr) << "the back key asks whether to quit";
    ShootLobby("2-quit-prompt");
    ClickObject(*quit->GetObject().FindChild("Panel/Group_YesNo/Button_No"));
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Common); }, 120));
    EXPECT_FALSE(ZKGameRequestBoot::IsQuitRequested());

    // The balloon's chocolate.
    const int32_t chocolate = Account().UserData.Chocolate;
    const float balloonX =
        home->m_BalloonReward.Get()->m_RootObject.Get()->GetTransform().GetLocalPosition().x;
    ClickObject(*home->m_BalloonReward.Get()->m_Balloon.Get());
    RunUntil([] { return false; }, 30);
    EXPECT_NE(home->m_BalloonReward.Get()->m_RootObject.Get()->GetTransform().GetLocalPosition().x, balloonX)
        << "a tap pushes the balloon away from the finger";
    EXPECT_TRUE(RunUntil([&] { return Account().UserData.Chocolate == chocolate + 1; }, 60))
        << "a tap on the balloon collects its chocolate";
    ShootLobby("3-balloon-tapped");

    // Start opens the second level's enter popup.
    ClickObject(*AppGameSession::HomeStartButton());
    auto* enter = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(enter, nullptr) << "Start asks first";
    const auto* record = dynamic_cast<const ZKPopup_IngameEnterNewArgs*>(enter->GetData().get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->StageLevel, 2);
    // The popup is made after the boot has read the tables: a slot for every booster.
    EXPECT_EQ(enter->GetSlots().size(), ZKGameConstants::Table.BoostItemUIDs.size());
    EXPECT_FALSE(enter->GetSlots().empty());
    ShootLobby("4-enter-level-2");

    // A restart keeps the level and the goods.
    const int32_t gold = Account().UserData.Gold;
    Stop();
    Start();
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 2400)) << "the next start opens the home";
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(LevelShown(), "2");
    EXPECT_EQ(ZKUIGoodsInfo::Get()->GetShownGold(), gold);
    ShootLobby("5-home-after-restart");
}

// A player owed a compensation and due for the rating prompt comes home:
// the compensation first, its claim's list, then the rating prompt, each
// only once the one before was answered, and then the home is free.
TEST_F(AppPopupRoadWindow, ComingHomeOffersTheOwedCompensationThenAsksForARating)
{
    Start();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 3000));
    RestartFromSave(10, [](ZKLocalData_Account& a) { a.OnlyClientData.PvpForceLoseRewardCount = 1; });

    auto* gift = Await<ZKPopup_BugFixReward>(ZKPopupType::BugFixReward, 2400);
    ASSERT_NE(gift, nullptr) << "the home offers the compensation";
    EXPECT_TRUE(InField());
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::AppEvaluateRequest)) << "the rating waits its turn";
    ShootLobby("6-compensation");
    const int32_t gold = Account().UserData.Gold;
    Press(*gift, "Panel/Button_Reward");
    auto* list = Await<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult);
    ASSERT_NE(list, nullptr) << "the claim shows what it gave";
    ShootLobby("7-compensation-claimed");
    Press(*list, "Panel/Button_Confirm");
    // The day's renewal on entering opened the modes of level 10: their
    // notices come before the rating, one after another; level 10 offers the
    // ad removal too, once the store has answered.
    int notices = 0, adOffers = 0;
    while (RunUntil([] { return ZKPopupOpener::IsPopupShown(ZKPopupType::MinigameContentsOpen) ||
                                ZKPopupOpener::IsPopupShown(ZKPopupType::AdsBuyInduce); }, 60))
    {
        EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::AppEvaluateRequest));
        if (auto* offer = Await<ZKPopup_AdsBuyInduce>(ZKPopupType::AdsBuyInduce, 1))
        {
            // Its card lists the starter pack's goods, each by its own picture.
            RunUntil([] { return false; }, 30);
            ShootLobby("7-ad-removal-offer");
            Press(*offer, "Panel/Button_Later");
            ++adOffers;
        }
        else if (auto* notice = Await<ZKPopup_MiniGameOpen>(ZKPopupType::MinigameContentsOpen, 1))
            Press(*notice, "Panel/Button_Close");
        RunUntil([] { return false; }, 10);
        ASSERT_LT(++notices, 6);
    }
    EXPECT_EQ(adOffers, 1) << "the ad removal is offered once";

    auto* ask = Await<ZKPopup_AppEvaluateRequest>(ZKPopupType::AppEvaluateRequest);
    ASSERT_NE(ask, nullptr) << "then the rating prompt";
    EXPECT_EQ(ZKPopupOpener::GetOpenPopupCount(), 1);
    EXPECT_EQ(Account().UserData.Gold, gold + 1000);
    EXPECT_EQ(ZKUIGoodsInfo::Get()->GetShownGold(), gold + 1000) << "the counter shows the gift's gold";
    EXPECT_EQ(Account().OnlyClientData.PvpForceLoseRewardCount, 0);
    ShootLobby("8-rating-prompt");
    Press(*ask, "Panel/Button_Later");
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsUIBusy(); }, 240));

    // Nothing comes again in the same visit.
    RunUntil([] { return false; }, 120);
    EXPECT_FALSE(ZKPopupOpener::IsUIBusy());
    EXPECT_TRUE(AtHome());
    ShootLobby("9-home-after-the-offers");
}

TEST_F(AppPopupRoadWindow, YesInTheQuitPromptEndsTheGame)
{
    Start();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 3000));
    AppGameSession::SaveFirstLevelCleared();
    Stop();
    Start();
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 2400));
    Escape();
    auto* quit = Await<ZKPopup_Common>(ZKPopupType::Common);
    ASSERT_NE(quit, nullptr);
    ClickObject(*quit->GetObject().FindChild("Panel/Group_YesNo/Button_Yes"));
    EXPECT_TRUE(RunUntil([] { return ZKGameRequestBoot::IsQuitRequested(); }, 120));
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

// The PvP tab's match button in the booted game: the matching popup looks,
// introduces the first games' bot and the match starts against it
// (popup-road-pvp-matching.png, popup-road-pvp-play.png, popup-road-pvp-result.png).
TEST_F(AppPopupRoadWindow, ThePvpTabsMatchOpensTheMatchingPopupAndPlaysTheIntroducedBot)
{
    StartPastTheFirstLevel();
    // The tab opens its match only to a player past PvP's level in an entered
    // season; the hook below skips the tab, so both are made as the game
    // makes them. A result booked before the first season is that season's
    // to clear.
    EnterPvpSeason();
    Account().UserData.PlayGameUserName = OwnName;
    ASSERT_TRUE(ZKUIFieldContents_Pvp::Hooks().OpenMatching);
    ZKUIFieldContents_Pvp::Hooks().OpenMatching();
    auto* matching = Await<ZKPopup_PvpMatching>(ZKPopupType::PvpMatching);
    ASSERT_NE(matching, nullptr);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(matching->GetPhase(), ZKPopup_PvpMatching::Phase::BotIntro) << "the first games' bot";
    ExpectOwnCard(*matching);
    Shoot("pvp-matching");
    ASSERT_TRUE(
        RunUntil([&] { return matching->GetPhase() == ZKPopup_PvpMatching::Phase::ShowingOpponent; }, 600));
    Shoot("pvp-matching-bot");
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200)) << "the bot's match starts";
    EXPECT_EQ(Scene()->GetStartInfo().GameKind, ZKIngameGameKind::PVP);
    EXPECT_NE(Account().PvpData.PlayerEnemyScore, 0) << "the match is entered before it starts";
    const int32_t playsBefore = Account().PvpData.TotalPlayCount;
    // The bot of the play count's row plays with that row's weapon, and its
    // skills come with it.
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    ASSERT_TRUE(common && static_cast<size_t>(playsBefore) < common->PvpBattleBotDataList.size());
    const ZKPvpBattleBotData& botRow = *common->PvpBattleBotDataList[static_cast<size_t>(playsBefore)];
    const uint32_t botWeapon = botRow.WeaponID;
    ASSERT_NE(botWeapon, 0u) << "the shipped rows arm their bots";
    ASSERT_NE(botRow.Win + botRow.Lose, 0) << "the shipped rows give their bots a record";
    {
        const ZKIngameStartInfo& start = Scene()->GetStartInfo();
        const auto bot = std::ranges::find_if(start.Players, [&](const ZKIngamePlayerInfo& p)
                                              { return p.ActorId != start.MyActorId; });
        ASSERT_NE(bot, start.Players.end());
        ASSERT_EQ(bot->Weapons.size(), 1u);
        EXPECT_EQ(bot->Weapons.front().WeaponID, botWeapon);
        // Before, the bot played with 0 wins and 0 losses whatever its row said.
        EXPECT_EQ(bot->Win, botRow.Win);
        EXPECT_EQ(bot->Lose, botRow.Lose);
        const ZKActor* actor = Scene()->GetContext()->GetActors().FindActorById(bot->ActorId);
        ASSERT_NE(actor, nullptr);
        EXPECT_GT(actor->GetSkillSet().GetSkillCount(), 0) << "the weapon's skills";
    }
    if (playsBefore == 0)
    {
        const ZKIngameStartInfo& start = Scene()->GetStartInfo();
        const auto* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
        ASSERT_NE(fields, nullptr);
        EXPECT_EQ(start.FieldUID, 0u) << "the very first match plays the tutorial stage";
        EXPECT_EQ(start.Setting.StageUID, fields->PvpTutorialStageMapUID);
        EXPECT_EQ(start.FirstActorId, 1) << "the player moves first until the third play";
    }
    for (int i = 0; i < 60; ++i)
        Frame();
    ExpectOwnSideInPlay();
    ExpectOpponentRecord(botRow.Win, botRow.Lose, false);
    Shoot("pvp-play");
    {
        // The panel a network play shows while a side is away, with the seconds
        // left of that side's allowance (popup-road-pvp-disconnect.png).
        using Mode = ZKIngameMode_PvpNetwork;
        ASSERT_TRUE(RunUntil([&] { return Scene()->GetContext()->GetGameMode()->IsInputIdle(); }, 1200));
        ZKIIngameMainScreen* screen = Scene()->GetMainScreen();
        ASSERT_NE(screen, nullptr);
        screen->ShowPvpDisconnect(Mode::MyDisconnectTitle, Mode::MyDisconnectMessage, 17);
        Frame();
        auto* hud = dynamic_cast<ZKHudMainScreen*>(screen);
        ASSERT_TRUE(hud && hud->GetScreen() && hud->GetScreen()->_disconnectPanel.Get());
        const auto* panel = hud->GetScreen()->_disconnectPanel.Get()->GetComponent<ZKUIPvpDisconnectPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->IsShown());
        EXPECT_EQ(ZKPopupBuild::LabelText(panel->_subjectLabel), "Connection lost");
        EXPECT_NE(ZKPopupBuild::LabelText(panel->_contextLabel).find("17 s"), std::string::npos);
        Shoot("pvp-disconnect");
        screen->HidePvpDisconnect();
        Frame();
        EXPECT_FALSE(panel->IsShown());
    }
    BotPlays(2);
    ZKIngameContext* context = Scene()->GetContext();
    for (const ZKIngamePlayerInfo& p : Scene()->GetStartInfo().Players)
        if (ZKBlockAI* ai = context->GetBlockAI(p.ActorId))
            ai->IsOn = true;
    ASSERT_TRUE(RunUntil([&] { return context->GetGameMode()->IsGameOver(); }, 20000));
    for (int i = 0; i < 400; ++i)
        Frame();
    Shoot("pvp-result");
    auto* result = Await<ZKPopupPvpResult>(ZKPopupType::IngamePvpResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(ZKPopupBuild::LabelText(result->m_MyNameLabel), OwnName);
    ASSERT_NE(result->m_MyPortrait.Picture.Get(), nullptr);
    EXPECT_EQ(result->m_MyPortrait.Picture.Get()->GetSpriteName(), OwnPortraitSprite());
    EXPECT_EQ(result->m_OtherWeapon.ItemUID, botWeapon) << "the bot's weapon on its card";
    ASSERT_TRUE(result->m_OtherWeapon.Root.Get() && result->m_OtherWeapon.Picture.Get());
    EXPECT_TRUE(result->m_OtherWeapon.Root.Get()->IsActiveSelf());
    EXPECT_FALSE(result->m_OtherWeapon.Picture.Get()->GetSpriteName().empty());
    const ZKTutorialController* lesson = ZKTutorialController::Instance();
    EXPECT_FALSE(lesson && lesson->GetMainUI() && lesson->GetMainUI()->GetActive()) << "no lesson over the result";
    // Before, the popup always counted 0: the answer's change never reached it.
    const auto* shown = dynamic_cast<const ZKPopupArgs_PvpResult*>(result->GetData().get());
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->ScoreChange, 0) << "a won or lost match moves the season score";
    EXPECT_EQ(shown->ScoreChange > 0, context->GetState().IsClear);
    EXPECT_EQ(result->ShownScore(), shown->ScoreChange) << "the count lands on the result's change";
    EXPECT_EQ(Account().PvpData.TotalPlayCount, playsBefore + 1) << "the result books the entered match";
    EXPECT_EQ(Account().PvpData.PlayerEnemyScore, 0);
    EXPECT_EQ(Account().PvpData.Score, ZKGameConstants::PvpInitialScore + shown->ScoreChange)
        << "the season's score holds the booked change";
}

// Past the first games' bots the matching popup looks for a person; nobody
// answers in the window, so at the wait limit an AI player dressed as a row
// of the season's rank list, renamed there, is the opponent
// (popup-road-pvp-matching-ai.png).
TEST_F(AppPopupRoadWindow, PastThePvpBotGamesTheWaitLimitBringsAnAIPlayerOfTheRankList)
{
    StartPastTheFirstLevel();
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    ASSERT_NE(common, nullptr);
    Account().PvpData.TotalPlayCount = static_cast<int32_t>(common->PvpBattleBotDataList.size());
    EnterPvpSeason();
    ZKLocalData_PvpRank* rank = ZKContentsRules::Context().PvpRank;
    ASSERT_NE(rank, nullptr);
    ASSERT_GT(rank->CurrRankInfo.TotalList.size(), 1u) << "the season's list holds rows besides the own";
    // Every row a record of its own, so the drawn row's shows which row it was.
    for (size_t i = 0; i < rank->CurrRankInfo.TotalList.size(); ++i)
    {
        rank->CurrRankInfo.TotalList[i].WC = 30 + static_cast<int32_t>(i);
        rank->CurrRankInfo.TotalList[i].LC = 7 + 2 * static_cast<int32_t>(i);
    }
    Account().UserData.PlayGameUserName = OwnName;
    ZKUIFieldContents_Pvp::Hooks().OpenMatching();
    auto* matching = Await<ZKPopup_PvpMatching>(ZKPopupType::PvpMatching);
    ASSERT_NE(matching, nullptr);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(matching->GetPhase(), ZKPopup_PvpMatching::Phase::Finding) << "no bot past its games";
    const int limit = static_cast<int>(ZKGameConstants::PvpMatchingWaitLimitSec / kFrame);
    EXPECT_FALSE(RunUntil([&] { return matching->GetPhase() != ZKPopup_PvpMatching::Phase::Finding; }, limit - 60))
        << "it looks until the wait limit";
    ASSERT_TRUE(RunUntil([&] { return matching->GetPhase() == ZKPopup_PvpMatching::Phase::ShowingOpponent; }, 600));
    Shoot("pvp-matching-ai");
    const auto* shown = dynamic_cast<const ZKPopupArgs_PvpMatching*>(matching->GetData().get());
    ASSERT_TRUE(shown && shown->Opponent);
    const std::string name = shown->Opponent->NickName;
    // Another row may carry the same name; the drawn one is among them.
    const auto named = [&](const ZKLocalPvpRankUserData& row)
    { return row.Name == name && row.ID != Account().UserData.PlayGameID; };
    auto drawn = std::ranges::find_if(rank->CurrRankInfo.TotalList, [&](const ZKLocalPvpRankUserData& row)
                                      { return named(row) && row.WC == shown->Opponent->Win; });
    if (drawn == rank->CurrRankInfo.TotalList.end())
        drawn = std::ranges::find_if(rank->CurrRankInfo.TotalList, named);
    ASSERT_NE(drawn, rank->CurrRankInfo.TotalList.end())
        << name << " is the drawn row's new name in the list";
    const int32_t drawnWin = drawn->WC;
    const int32_t drawnLose = drawn->LC;
    ASSERT_NE(drawnWin, 0) << "the drawn row keeps the record given to it";
    EXPECT_EQ(shown->Opponent->Win, drawnWin);
    EXPECT_EQ(shown->Opponent->Lose, drawnLose);
    ExpectOwnCard(*matching);
    EXPECT_EQ(ZKPopupBuild::LabelText(matching->m_OtherName), ZKPopup_PvpMatching::CardName(name));
    ASSERT_NE(matching->m_OtherRankIcon.Get(), nullptr);
    EXPECT_EQ(matching->m_OtherRankIcon.Get()->GetSpriteName(),
              ZKUIUtilText::GetRankGradeSpriteName(shown->Opponent->Rank));
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200)) << "the match starts against the AI player";
    const auto& players = Scene()->GetStartInfo().Players;
    const auto ai =
        std::ranges::find_if(players, [&](const ZKIngamePlayerInfo& p) { return p.NickName == name; });
    ASSERT_NE(ai, players.end());
    // It plays with a weapon of the rule of its row's bracket.
    const auto& rules = common->PvpMatchingRuleDataList;
    const int32_t ruleIndex = ZKGameDataQuery::GetPvpMatchingRuleIndex(shown->Opponent->Score);
    ASSERT_TRUE(ruleIndex >= 0 && static_cast<size_t>(ruleIndex) < rules.size());
    const std::vector<uint32_t>& ruleWeapons = rules[static_cast<size_t>(ruleIndex)]->WeaponIDList;
    ASSERT_FALSE(ruleWeapons.empty());
    EXPECT_NE(std::ranges::find(ruleWeapons, shown->Opponent->WeaponID), ruleWeapons.end())
        << shown->Opponent->WeaponID << " is not of its rule's list";
    ASSERT_EQ(ai->Weapons.size(), 1u);
    EXPECT_EQ(ai->Weapons.front().WeaponID, shown->Opponent->WeaponID)
        << "the card's weapon is the one played";
    EXPECT_EQ(ai->Win, drawnWin) << "the row's record is the one played";
    EXPECT_EQ(ai->Lose, drawnLose);
    for (int i = 0; i < 60; ++i)
        Frame();
    ExpectOwnSideInPlay();
    ExpectOpponentRecord(drawnWin, drawnLose, true);
}

// The weapon chosen on the cards is the one the match is played with, not
// the bracket's first.
TEST_F(AppPopupRoadWindow, ThePvpWeaponChosenOnTheCardsIsTheOneTheMatchUses)
{
    StartPastTheFirstLevel();
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    ASSERT_TRUE(common && !common->PvpMatchingRuleDataList.empty());
    const std::vector<uint32_t>& ruleWeapons = common->PvpMatchingRuleDataList.front()->WeaponIDList;
    ASSERT_GE(ruleWeapons.size(), 2u);
    const uint32_t chosen = ruleWeapons[1];
    ZKLocalWeaponData& weapons = Account().WeaponData;
    if (ZKLocalWeaponItemData* owned = weapons.FindItem(chosen))
        owned->Count = 2;
    else
    {
        ZKLocalWeaponItemData item;
        item.ID = chosen;
        item.Count = 2;
        weapons.WeaponItemList.push_back(item);
    }
    ASSERT_NE(ZKContentsRules::GetSelectedWeaponID(), chosen);
    ZKUIFieldContents_Pvp::Hooks().OpenWeapons();
    auto* list = Await<ZKPopup_PvpWeaponList>(ZKPopupType::PvpWeaponList);
    ASSERT_NE(list, nullptr);
    const ZKUIPvpWeaponItem* card = list->FindCard(chosen);
    ASSERT_NE(card, nullptr);
    Press(*list, "Panel/ScrollView/Items/" + card->GetObject().GetName() + "/BG");
    ASSERT_EQ(ZKContentsRules::GetSelectedWeaponID(), chosen) << "touching the card selects its weapon";
    Press(*list, "Panel/Button_Close");
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::PvpWeaponList); }, 300));
    ZKUIFieldContents_Pvp::Hooks().OpenMatching();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200)) << "the bot's match starts";
    const ZKIngameStartInfo& start = Scene()->GetStartInfo();
    const auto me = std::ranges::find_if(start.Players, [&](const ZKIngamePlayerInfo& p)
                                         { return p.ActorId == start.MyActorId; });
    ASSERT_NE(me, start.Players.end());
    ASSERT_FALSE(me->Weapons.empty());
    EXPECT_EQ(me->Weapons.front().WeaponID, chosen);
}

// A player who has not finished Merge Match's tutorial plays its tutorial
// stage: the tab's check finds the tutorial the tables bind to it, and the
// play starts with no entry (the tab's own road is in the lobby's tests;
// here the week may be past its play time) (popup-road-merge-match-tutorial.png).
TEST_F(AppPopupRoadWindow, AMergeMatchPlayBeforeItsTutorialPlaysTheTutorialStageWithoutAnEntry)
{
    StartPastTheFirstLevel();
    const ZKUIFieldContents_MergeMatch::Services& mm = ZKUIFieldContents_MergeMatch::Hooks();
    ASSERT_TRUE(mm.IsTutorialPending && mm.StartPlay);
    ASSERT_TRUE(mm.IsTutorialPending()) << "a new player has not finished it";
    const int32_t tickets = Account().MergeMatchData.Ticket;
    mm.StartPlay(true, 1);
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200)) << "the tutorial stage starts";
    const ZKIngameStartInfo& start = Scene()->GetStartInfo();
    const auto* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    ASSERT_NE(fields, nullptr);
    EXPECT_TRUE(start.IsMergeMatchTutorial);
    EXPECT_EQ(start.Setting.StageUID, fields->MMTutorialStageMapUID);
    EXPECT_EQ(Account().MergeMatchData.Ticket, tickets) << "no entry took a ticket";
    for (int i = 0; i < 120; ++i)
        Frame();
    Shoot("merge-match-tutorial");
}

// An item's first use in a play opens its explanation over the board, its
// skill playing on the small board; the tick and the use button answer
// clicks where the window shows them (popup-road-item-explain.png).
TEST_F(AppPopupRoadWindow, AnItemsFirstUseOpensItsExplanationOverThePlay)
{
    StartPastTheFirstLevel();
    ZKIngameLocalData* local = ZKGameRequestBoot::IngameLocalData();
    ASSERT_NE(local, nullptr);
    // As a tutorial teaching an item leaves them: not yet seen.
    for (const ZKIngameLocalKind k :
         {ZKIngameLocalKind::ItemExplain1, ZKIngameLocalKind::ItemExplain2, ZKIngameLocalKind::ItemExplain3})
        local->SetFlag(k, false);
    ClickFirstStage();
    auto* enter = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(enter, nullptr);
    Press(*enter, "Panel/Button_Play");
    ASSERT_TRUE(RunUntil(
        [&]
        {
            return Scene() && Scene()->GetContext()->CanPause() &&
                   Scene()->GetContext()->GetGameMode()->CurrentKind() == ZKIngameProcessKind::InputIdle;
        },
        3000));
    ZKIngameContext* context = Scene()->GetContext();
    const ZKActor* me = context->GetActors().FindActorById(Scene()->GetStartInfo().MyActorId);
    ASSERT_NE(me, nullptr);
    ASSERT_GT(me->GetSkillSet().GetConsumeItemCount(), 0) << "a new player holds consume items";
    const ZKIngameConsumeItem* item = me->GetSkillSet().GetConsumeItemAt(0);
    const int32_t held = item->GetCount();
    ASSERT_GT(held, 0);
    context->GetInputController().OnClickItem(item->GetItemUid());
    auto* explain = Await<ZKPopup_ConsumeItemExplain>(ZKPopupType::ConsumeItemExplain);
    ASSERT_NE(explain, nullptr) << "the item's first use explains it";
    EXPECT_FALSE(ZKPopupBuild::LabelText(explain->m_TitleLabel).empty());
    ASSERT_NE(explain->GetSkillExplain(), nullptr);
    EXPECT_TRUE(explain->GetSkillExplain()->GetContext().IsBuilt()) << "its skill's own board";
    RunUntil([] { return false; }, 150);
    Shoot("item-explain");
    {
        // The small board's floor lies over the popup and its dark ground: a
        // floor cell's corner shows the floor, not the ground under it.
        std::vector<engine::ui::Panel*> layers;
        explain->m_DemoParent->GetComponentsInChildren(layers, true);
        const auto floor = std::ranges::find_if(layers, [](const engine::ui::Panel* p)
                                                { return p->GetObject().GetName() == "FloorPanel"; });
        ASSERT_NE(floor, layers.end());
        const engine::ui::Panel* own = explain->GetObject().GetComponent<engine::ui::Panel>();
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(engine::ui::PanelDrawsBefore(*own, **floor)) << "the floor draws over the popup";
        std::vector<engine::ui::Sprite*> cells;
        (*floor)->GetObject().GetComponentsInChildren(cells, false);
        ASSERT_FALSE(cells.empty()) << "the small board has floor cells";
        const auto corners = cells.front()->GetWorldCorners();
        const engine::Vector3 at = corners[0] + (corners[2] - corners[0]) * 0.15f;
        const engine::Vector3 eye = ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        auto picture = platform->Capture();
        ASSERT_TRUE(picture.ok());
        const engine::Color32 c = picture->GetPixel(static_cast<int>(360 + (at.x - eye.x)),
                                                    static_cast<int>(640 - (at.y - eye.y)));
        const int ground = 41 + 51 + 107; // the demo's dark ground
        EXPECT_GT(c.r + c.g + c.b, ground + 60) << "a floor cell is drawn: " << int{c.r} << "," << int{c.g} << ","
                                                 << int{c.b};
    }

    Press(*explain, "Panel/Button_Toggle");
    EXPECT_TRUE(local->GetFlag(ZKIngameLocalKind::ItemExplain1)) << "ticked: seen from now on";
    Press(*explain, "Panel/Button_Use");
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::ConsumeItemExplain); }, 120));
    RunUntil([] { return false; }, 10);
    EXPECT_TRUE(context->GetState().IsBlockSelectMode || item->GetCount() < held) << "the item was picked up";
}

// A lost puzzle level from its tab: the puzzle's own failed popup with the
// blocks left, not the stage's continues; giving up leaves the play
// (popup-road-puzzle-failed.png).
TEST_F(AppPopupRoadWindow, ALostPuzzleLevelOpensThePuzzleFailedPopupAndGivingUpLeaves)
{
    StartPastTheFirstLevel();
    Account().PuzzleContentsData.PuzzleTicket = 3;
    ASSERT_TRUE(ZKUIFieldContents_PuzzleContents::Hooks().PlayLevel);
    ZKUIFieldContents_PuzzleContents::Hooks().PlayLevel(1, {});
    auto* enter = Await<ZKPopupPuzzleContentsEnter>(ZKPopupType::PuzzleContentsEnter);
    ASSERT_NE(enter, nullptr);
    Press(*enter, "Panel/Button_Play");
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->GetContext()->CanPause(); }, 3000));
    EXPECT_EQ(Scene()->GetStartInfo().GameKind, ZKIngameGameKind::Puzzle);
    // The play's board comes from the clock, and on some boards the bot clears
    // the level: with its goals out of reach it can only run out of moves.
    for (ZKMissionTarget& target : Scene()->GetContext()->GetInfo().MissionTargets)
        target.TargetCount = std::max(target.TargetCount, 0) + 100000;
    BotPlays(1);
    auto* failed = Await<ZKPopupPuzzleContentsFailed>(ZKPopupType::PuzzleContentsFailed, 20000);
    ASSERT_NE(failed, nullptr) << "the puzzle's own failed popup; top popup "
                               << static_cast<int>(ZKPopupOpener::GetTopPopupType()) << ", game over "
                               << (Scene() && Scene()->GetContext()->GetGameMode()->IsGameOver());
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::IngameFailed));
    const std::string tickets = ZKPopupBuild::LabelText(failed->m_NeedChoco);
    EXPECT_EQ(tickets.substr(0, tickets.find('/')), std::to_string(Account().PuzzleContentsData.PuzzleTicket));
    Shoot("puzzle-failed");
    Press(*failed, "Panel/Button_GiveUp");
    EXPECT_TRUE(RunUntil([&] { return InField(); }, 1200)) << "giving up ends the play";
}

// The PvP tab's match button opens the weapon cards; the selected card's
// info button opens that weapon's info, and the rank button the month's
// ranking (popup-road-pvp-weapons.png, popup-road-pvp-weapon-info.png,
// popup-road-pvp-rank.png).
TEST_F(AppPopupRoadWindow, ThePvpTabsWeaponCardsWeaponInfoAndRankingOpenFromTheirButtons)
{
    StartPastTheFirstLevel();
    ASSERT_TRUE(ZKUIFieldContents_Pvp::Hooks().OpenWeapons);
    ZKUIFieldContents_Pvp::Hooks().OpenWeapons();
    auto* weapons = Await<ZKPopup_PvpWeaponList>(ZKPopupType::PvpWeaponList);
    ASSERT_NE(weapons, nullptr);
    ASSERT_FALSE(weapons->Items().empty()) << "the starting weapon has a card";
    const ZKUIPvpWeaponItem* selected = weapons->FindCard(ZKContentsRules::GetSelectedWeaponID());
    ASSERT_NE(selected, nullptr);
    for (int i = 0; i < 20; ++i)
        Frame();
    Shoot("pvp-weapons");
    Press(*weapons, "Panel/ScrollView/Items/" + selected->GetObject().GetName() + "/WeaponInfoButton");
    auto* info = Await<ZKPopup_WeaponInfo>(ZKPopupType::WeaponInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(ZKPopupBuild::LabelText(info->m_TitleLabel).empty()) << "the weapon's name";
    for (int i = 0; i < 20; ++i)
        Frame();
    Shoot("pvp-weapon-info");
    Press(*info, "Panel/Button_Close");
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::WeaponInfo); }, 300));
    Press(*weapons, "Panel/Button_Close");
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::PvpWeaponList); }, 300));

    ASSERT_TRUE(ZKUIFieldContents_Pvp::Hooks().OpenRank);
    ZKUIFieldContents_Pvp::Hooks().OpenRank();
    auto* rank = Await<ZKPopup_PvpRank>(ZKPopupType::PvpRank);
    ASSERT_NE(rank, nullptr);
    for (int i = 0; i < 20; ++i)
        Frame();
    Shoot("pvp-rank");
    Press(*rank, "Panel/Button_All");
    Press(*rank, "Panel/Button_Close");
    EXPECT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::PvpRank); }, 300));
}

namespace
{
// The four mode tabs in the window, each over the home it slid in from.
TEST_F(AppPopupRoadWindow, TheModeTabsShowTheirCardsOverTheHome)
{
    StartPastTheFirstLevel();
    EnterPvpSeason();
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    ASSERT_NE(common, nullptr);
    Account().UserData.BestClearStageLevel =
        std::max({Account().UserData.BestClearStageLevel, common->MMOpenClearLevel,
                  common->TriPeaksOpenStageClearLevel, common->PuzzleContentsOpenStageClearLevel});
    // Their first themes are open, as the next renewal opens them past those levels.
    Account().TriPeaksData.CurrEnterTheme = std::max(Account().TriPeaksData.CurrEnterTheme, 1);
    Account().PuzzleContentsData.CurrEnterTheme = std::max(Account().PuzzleContentsData.CurrEnterTheme, 1);
    using Lesson = ZKTutorialStartConditionType;
    // The level tabs' screens; the other tabs have none here.
    using LevelScreen = ZKUIFieldContents_ModeLevels* (*)();
    const struct
    {
        ZKFieldContentsType kind;
        const char* name;
        engine::Object* (*screen)();
        LevelScreen levels;
        Lesson lesson; // OnlyExplain: none of its own
    } tabs[] = {
        {ZKFieldContentsType::Pvp, "pvp", [] { return Shown(ZKUIFieldContents_Pvp::Get()); }, nullptr,
         Lesson::OnlyExplain},
        {ZKFieldContentsType::MergeMatch, "mergematch",
         [] { return Shown(ZKUIFieldContents_MergeMatch::Get()); }, nullptr, Lesson::OnlyExplain},
        {ZKFieldContentsType::TriPeaks, "tripeaks", [] { return Shown(ZKUIFieldContents_TriPeaks::Get()); },
         []() -> ZKUIFieldContents_ModeLevels* { return ZKUIFieldContents_TriPeaks::Get(); },
         Lesson::EnterHomeTripeaks},
        {ZKFieldContentsType::PuzzleContents, "puzzle",
         [] { return Shown(ZKUIFieldContents_PuzzleContents::Get()); },
         []() -> ZKUIFieldContents_ModeLevels* { return ZKUIFieldContents_PuzzleContents::Get(); },
         Lesson::EnterHomePuzzleContents},
    };
    // The lesson on the screen now: its start condition; OnlyExplain for none.
    const auto lessonShown = []
    {
        const ZKTutorialController* tutorial = ZKTutorialController::Instance();
        const ZKTutorialMainUI* ui = tutorial ? tutorial->GetMainUI() : nullptr;
        const ZKTutorialData* running = tutorial ? tutorial->CurrentTutorial() : nullptr;
        return running && running->StartConditionData && ui && ui->GetObject().IsActiveInHierarchy()
                   ? running->StartConditionData->TutorialStartConditionType
                   : Lesson::OnlyExplain;
    };
    const auto select = [this](ZKFieldContentsType kind)
    {
        auto message = std::make_shared<ZKSelectFieldContentsMessage>();
        message->Contents = kind;
        ZKMessageSender::SendAndFlush(message);
        RunUntil([] { return false; }, 60); // the tab slides in
        // A mode's first visit may tell it is open; that notice is put away.
        for (int i = 0; i < 4 && ZKPopupOpener::GetOpenPopupCount() > 0; ++i)
        {
            Escape();
            RunUntil([] { return false; }, 30);
        }
    };
    // A level tab's lesson stands over its current level's card and lifts
    // it, so the card is drawn and answers; it is the tab's own lesson.
    const auto lessonLiftsTheCurrentLevel = [&](LevelScreen levels, Lesson lesson) -> const engine::Object*
    {
        EXPECT_TRUE(RunUntil(
            [&] { return lessonShown() == lesson && ZKTutorialController::Instance()->IsCurrentStepBegun(); },
            400))
            << "the tab's lesson shows";
        const ZKUIFieldContents_ModeLevels* view = levels();
        EXPECT_NE(view, nullptr);
        if (!view)
            return nullptr;
        const auto current = std::find_if(
            view->m_ItemList.begin(), view->m_ItemList.end(),
            [](const auto& item) { return item.State == ZKUIFieldContents_ModeRules::LevelState::On; });
        EXPECT_NE(current, view->m_ItemList.end()) << "a current level";
        if (current == view->m_ItemList.end())
            return nullptr;
        const engine::Object* card = current->Root.Get();
        const ZKTutorialMainUI* ui = ZKTutorialController::Instance()->GetMainUI();
        const ZKTutorialFocusObject* lifted = ui ? ui->GetFocusTarget() : nullptr;
        EXPECT_TRUE(lifted && &lifted->GetObject() == card) << "the lesson lifts the current level's card";
        return card;
    };

    RunUntil([] { return false; }, 30);
    ShootLobby("window-tab-home");
    // The home's own Settings button stays with the home: it would stand on a
    // tab's card.
    const auto settingsShown = []
    {
        const ZKUIRoot* ui = ZKUIRoot::Instance();
        const engine::Object* parent = ui ? ui->FieldUIParent() : nullptr;
        const engine::Object* button = parent ? parent->FindChild("Button_Settings") : nullptr;
        return button && button->IsActiveInHierarchy();
    };
    EXPECT_TRUE(settingsShown()) << "on the home";
    // The mode's open notice stands on the home; a refill opened over it
    // covers it whole.
    if (ZKPopupOpener::IsPopupShown(ZKPopupType::MinigameContentsOpen))
    {
        ASSERT_TRUE(ZKPopup_TicketRefill::Open(ZKPlayContentsKind::Puzzle, nullptr));
        RunUntil([] { return false; }, 40);
        ShootLobby("window-refill-over-open-notice");
        Escape();
        RunUntil([] { return false; }, 30);
    }
    const engine::Object* puzzleCard = nullptr;
    for (const auto& tab : tabs)
    {
        SCOPED_TRACE(tab.name);
        select(tab.kind);
        // The lesson of the tab left behind went with it.
        const Lesson arrived = lessonShown();
        EXPECT_TRUE(arrived == Lesson::OnlyExplain || arrived == tab.lesson) << static_cast<int>(arrived);
        const engine::Object* screen = tab.screen();
        EXPECT_TRUE(screen && screen->IsActiveInHierarchy()) << "the tab's card is drawn";
        EXPECT_FALSE(settingsShown()) << "over the tab's card";
        if (tab.levels)
        {
            const engine::Object* card = lessonLiftsTheCurrentLevel(tab.levels, tab.lesson);
            if (tab.kind == ZKFieldContentsType::PuzzleContents)
                puzzleCard = card;
        }
        ShootLobby(std::string("window-tab-") + tab.name);
    }
    // The lifted level takes the tap: it opens its entry and ends the lesson.
    ASSERT_NE(puzzleCard, nullptr);
    ClickObject(*puzzleCard);
    EXPECT_NE(Await<ZKPopupPuzzleContentsEnter>(ZKPopupType::PuzzleContentsEnter, 120), nullptr)
        << "the level's entry";
    EXPECT_EQ(lessonShown(), Lesson::OnlyExplain) << "the tap ended the lesson";
    Escape();
    RunUntil([] { return false; }, 30);

    // The TriPeaks lesson, put away on leaving its tab, shows there again,
    // and leaving for the home takes it away once more.
    select(ZKFieldContentsType::TriPeaks);
    lessonLiftsTheCurrentLevel(tabs[2].levels, Lesson::EnterHomeTripeaks);
    select(ZKFieldContentsType::Home);
    EXPECT_TRUE(settingsShown()) << "back home";
    RunUntil([] { return false; }, 200);
    EXPECT_EQ(lessonShown(), Lesson::OnlyExplain) << "no tab's lesson over the home";
    ShootLobby("window-tab-home-again");
}

// Past the last normal level Start offers the endless stage, and Play plays
// it: the kept endless level, for one heart.
TEST_F(AppPopupRoadWindow, PastTheLastLevelStartPlaysTheEndlessStage)
{
    ASSERT_NO_FATAL_FAILURE(
        HomePastTheLastLevel([](ZKLocalData_Account& a) { a.OnlyClientData.InfiniteStageLevel = 4; }));
    ShootLobby("endless-home");
    ClickObject(*AppGameSession::HomeStartButton());
    auto* enter = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(enter, nullptr);
    const auto* record = dynamic_cast<const ZKPopup_IngameEnterNewArgs*>(enter->GetData().get());
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsInfinite);
    EXPECT_EQ(record->StageLevel, 4);
    ShootLobby("endless-enter");
    const int32_t hearts = ZKContentsRules::GetHeartCount();
    Press(*enter, "Panel/Button_Play");
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 3000)) << "the endless stage starts";
    const ZKIngameStartInfo& start = Scene()->GetStartInfo();
    EXPECT_TRUE(start.IsInfinite);
    EXPECT_EQ(start.FieldLevel, 4);
    const ZKFieldData* field = ZKContentsRules::GetNormalFieldByLevel(4);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(start.Setting.StageUID, field->StageMapUID);
    EXPECT_EQ(ZKContentsRules::GetHeartCount(), hearts - 1) << "the endless stage costs one heart";
    EXPECT_EQ(Account().OnlyClientData.InfiniteStageLevel, 4);
    ShootLobby("endless-play");
}
// The endless enter popup shows the stage its Play starts, also when no
// endless level is kept yet (the first endless play, the one after an
// endless clear), and the drawn level stays through a restart.
TEST_F(AppPopupRoadWindow, TheEndlessEnterPopupShowsTheStagePlayStarts)
{
    struct Case
    {
        const char* name;
        bool clearFirst;
    };
    for (const Case c : {Case{"first endless play", false}, Case{"after an endless clear", true}})
    {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(HomePastTheLastLevel(
            [&](ZKLocalData_Account& a)
            {
                a.OnlyClientData.InfiniteStageLevel = c.clearFirst ? 4 : 0;
                a.OnlyClientData.LastTryStageLevel = c.clearFirst ? 4 : 0;
            }));
        if (c.clearFirst)
        {
            bool cleared = false;
            ZKRequestSender::ClearNormalStageInfinite(4, ZKStagePlayStats{}, 3, 20, 0, ZKStageType::Normal,
                                                      [&](const ZKRequestRecordPtr& answer)
                                                      { cleared = answer && answer->IsSuccess; });
            ASSERT_TRUE(RunUntil([&] { return cleared; }, 120));
            ASSERT_EQ(Account().OnlyClientData.InfiniteStageLevel, 0);
            ASSERT_TRUE(CloseTheChainAtHome());
        }
        auto openEnter = [&]() -> int32_t
        {
            ClickFirstStage();
            auto* enter = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
            const auto* record =
                enter ? dynamic_cast<const ZKPopup_IngameEnterNewArgs*>(enter->GetData().get()) : nullptr;
            EXPECT_NE(record, nullptr);
            if (!record)
                return 0;
            EXPECT_TRUE(record->IsInfinite);
            const ZKFieldData* field = ZKContentsRules::GetNormalFieldByLevel(record->StageLevel);
            const auto* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
            const auto* stage = field && stages ? stages->Datas.Find(field->StageMapUID) : nullptr;
            EXPECT_TRUE(stage && *stage);
            if (stage && *stage)
            {
                EXPECT_EQ(record->StageType, (*stage)->StageType);
            }
            return record->StageLevel;
        };
        const int32_t shown = openEnter();
        ASSERT_NE(shown, 0);
        EXPECT_EQ(Account().OnlyClientData.InfiniteStageLevel, shown) << "the popup's level is kept";
        Escape();
        RunUntil([] { return false; }, 40);
        RestartFromSave(30, [](ZKLocalData_Account&) {});
        ASSERT_TRUE(RunUntil([&] { return InField(); }, 2400));
        ASSERT_TRUE(CloseTheChainAtHome());
        ASSERT_EQ(openEnter(), shown) << "a restart shows the same endless level";
        auto* enter = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
        ASSERT_NE(enter, nullptr);
        const int32_t hearts = ZKContentsRules::GetHeartCount();
        Press(*enter, "Panel/Button_Play");
        ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 3000)) << "the endless stage starts";
        const ZKIngameStartInfo& start = Scene()->GetStartInfo();
        EXPECT_TRUE(start.IsInfinite);
        EXPECT_EQ(start.FieldLevel, shown);
        const ZKFieldData* field = ZKContentsRules::GetNormalFieldByLevel(shown);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(start.Setting.StageUID, field->StageMapUID);
        EXPECT_EQ(ZKContentsRules::GetHeartCount(), hearts - 1);
    }
}
// With every strip button shown, a press on each button's centre lands on
// that button and nothing else, and each name stays inside the window clear
// of the other buttons.
TEST_F(AppPopupRoadWindow, EveryStripButtonIsReachableAndReadableWhenAllShow)
{
    ASSERT_NO_FATAL_FAILURE(HomePastTheLastLevel([](ZKLocalData_Account&) {}));
    ASSERT_TRUE(RunUntil([&] { return !ZKInputLocker::Instance()->IsDirectLocking(); }, 120));
    ShootLobby("home-usual-buttons");
    ZKLobbyServices& services = ZKLobbyServices::Get();
    ZKLobbyState* game = services.State;
    ASSERT_NE(game, nullptr);
    EveryStripButtonState crowded(*game);
    services.State = &crowded;
    ZKUIFieldContents_Home* home = ZKUIFieldContents_Home::Get();
    home->Show();
    RunUntil([] { return false; }, 60);

    ZKUIRoot* ui = ZKUIRoot::Instance();
    const engine::Vector3 eye = ui->UICamera()->GetObject().GetTransform().GetPosition();
    const auto screen = [&](const engine::Object& o)
    { return ui->UIRoot()->WorldToScreen(o.GetTransform().GetPosition(), eye); };
    struct Box
    {
        std::string name;
        engine::Vector2 centre, half;
    };
    const auto box = [&](const engine::Object& o, std::string name)
    {
        const auto* w = o.GetComponent<engine::ui::Widget>();
        return Box{std::move(name), screen(o), {w ? w->GetWidth() / 2 : 0, w ? w->GetHeight() / 2 : 0}};
    };
    const auto overlap = [](const Box& a, const Box& b)
    {
        return std::abs(a.centre.x - b.centre.x) < a.half.x + b.half.x &&
               std::abs(a.centre.y - b.centre.y) < a.half.y + b.half.y;
    };
    std::vector<Box> frames, names;
    std::vector<const engine::Object*> frameObjects;
    for (const auto& strip : {home->m_LeftBar, home->m_RightBar})
        for (const auto& handle : strip.Get()->m_LeftBarObjectContainer)
        {
            const ZKFieldMainUI_LeftBarObject* button = handle.Get();
            ASSERT_NE(button, nullptr);
            const std::string kind(ZKLeftBarRules::Name(button->Kind));
            EXPECT_TRUE(button->GetObject().IsActiveInHierarchy()) << kind << " shows";
            const engine::Object* frame = button->GetObject().FindChild("Frame");
            const engine::Object* label = button->GetObject().FindChild("Label_Name");
            ASSERT_TRUE(frame && label) << kind;
            frames.push_back(box(*frame, kind));
            names.push_back(box(*label, kind));
            frameObjects.push_back(frame);
        }
    ShootLobby("home-every-button");
    std::vector<Box> others;
    for (const char* path :
         {"Button_Settings", "PlatformButtons/Button_AdvertGold", "PlatformButtons/Button_GoldPack"})
    {
        const engine::Object* o = ui->FieldUIParent()->FindChild(path);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_TRUE(o->IsActiveInHierarchy()) << path;
        others.push_back(box(*o, path));
    }
    others.push_back(box(*home->m_BalloonReward.Get()->m_Balloon.Get(), "balloon"));
    // The heroine stands on the floor between the strips, her head above the
    // floor line: every button and name stays clear of her.
    const ZKAlbumSceneManager* album = ZKAlbumSceneManager::Get();
    ASSERT_NE(album, nullptr);
    const engine::Object* heroine = album->_trCharacterParent.Get();
    ASSERT_TRUE(heroine && heroine->IsActiveInHierarchy()) << "the heroine shows";
    // Her box from her feet up, as tall as she is drawn; with her guitar she
    // is about half as wide as tall.
    const engine::Transform& her = heroine->GetTransform();
    const float tall = ZKAlbumSceneManager::CharacterHeight;
    const engine::Vector2 feetLeft = ui->UIRoot()->WorldToScreen(her.TransformPoint({-tall / 4, 0, 0}), eye);
    const engine::Vector2 headRight =
        ui->UIRoot()->WorldToScreen(her.TransformPoint({tall / 4, tall, 0}), eye);
    const Box heroineBox{"heroine",
                         {(feetLeft.x + headRight.x) / 2, (feetLeft.y + headRight.y) / 2},
                         {std::abs(headRight.x - feetLeft.x) / 2, std::abs(headRight.y - feetLeft.y) / 2}};
    EXPECT_GT(heroineBox.half.y, 150) << "her box is her whole figure";
    EXPECT_GT(heroineBox.centre.y + heroineBox.half.y, 700) << "she stands on the floor";
    others.push_back(heroineBox);
    // The sign-in reminder shows on a player who never signed in; it covers
    // no button and stays inside the window.
    for (const auto& handle : home->m_LeftBar.Get()->m_LeftBarObjectContainer)
        if (handle.Get()->Kind == ZKLeftBarButton::AuthLogin)
        {
            const engine::Object* hint = handle.Get()->m_Balloon.Get();
            ASSERT_NE(hint, nullptr);
            EXPECT_TRUE(hint->IsActiveInHierarchy()) << "the sign-in reminder shows";
            const Box reminder = box(*hint, "sign-in reminder");
            EXPECT_GE(reminder.centre.x - reminder.half.x, 0);
            EXPECT_LE(reminder.centre.x + reminder.half.x, 720);
            EXPECT_FALSE(overlap(reminder, heroineBox)) << "the reminder covers the heroine";
            others.push_back(reminder);
        }
    for (size_t i = 0; i < frames.size(); ++i)
    {
        SCOPED_TRACE(frames[i].name);
        const engine::ui::HitResult hit =
            engine::ui::HitTest(ui->GetObject(), *ui->UIRoot(), frames[i].centre);
        ASSERT_NE(hit.widget, nullptr);
        EXPECT_EQ(&hit.widget->GetObject(), frameObjects[i]) << "the press reaches its own button";
        const Box& name = names[i];
        EXPECT_GE(name.centre.x - name.half.x, 0);
        EXPECT_LE(name.centre.x + name.half.x, 720);
        for (const Box& other : others)
        {
            EXPECT_FALSE(overlap(frames[i], other)) << other.name;
            EXPECT_FALSE(overlap(name, other)) << other.name;
        }
        for (size_t j = 0; j < frames.size(); ++j)
            if (j != i)
            {
                EXPECT_FALSE(overlap(name, frames[j])) << frames[j].name;
            }
    }
    // A real press: More games opens no settings.
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].name == ZKLeftBarRules::Name(ZKLeftBarButton::MoreGame))
        {
            const size_t before = ZKPopupOpener::GetOpenPopupCount();
            ClickObject(*frameObjects[i]);
            RunUntil([] { return false; }, 30);
            EXPECT_EQ(ZKPopupOpener::GetOpenPopupCount(), before);
        }
    services.State = game;
}
} // namespace

namespace
{
// The booted game's lobby reads each fact from the account and the rules it
// stands for: a save that changes a rule's answer changes the lobby's, and
// the strip's buttons follow.
TEST_F(AppPopupRoadWindow, TheLobbysFactsFollowTheAccountAndItsRules)
{
    // A save read at start with an unrewarded feed post, an event on its
    // third day with its gift due, and a ladder play cooling; checked as the
    // lobby arrives, before its chain opens anything.
    const int64_t day = 86'400;
    Start();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    RestartFromSave(30,
                    [&](ZKLocalData_Account& a)
                    {
                        const int64_t now = ZKContentsRules::LocalNow();
                        a.UserData.HeartModifyTimeSec = 0;
                        a.OnlyClientData.BeginUserRewardCount = 1;
                        ZKLocalSNSItemData& post = a.SNSData.SNSItemList.emplace_back();
                        post.UID = a.SNSData.NextUID++;
                        post.Type = 1;
                        post.CreatedUtcSec = now - day;
                        post.IsGetRewarded = false;
                        ZKLocalSummerEventData& event = a.SummerEventData;
                        event.EventType = 1;
                        event.EventState = 1;
                        event.EventStartTicks = ZKTimeUtil::SecondsToTicks(now - 2 * day);
                        event.TodayDailyRewardIdx = 2;
                        event.DailyRewardAccepted = false;
                        event.EndDailyRewardTimeSec = now + day / 2;
                        a.OnlyClientData.LadderRewardAdsCount = 1;
                        a.OnlyClientData.LadderNextRewardAdsCountResetTimeSec = now + day / 2;
                        a.OnlyClientData.LadderNextRewardAdsPlayTimeSec = now + 300;
                    });
    ASSERT_TRUE(RunUntil([&] { return InField() && ZKLobbyServices::Get().State != nullptr; }, 2400));
    const ZKLobbyState* s = ZKLobbyServices::Get().State;
    struct Lit
    {
        const char* name;
        std::function<bool()> holds;
    };
    const Lit lit[] = {
        {"the feed's post", [s] { return s->HasSNSFeed() && s->HasSNSUnrewarded(); }},
        {"the event's gift on its third day",
         [s] {
             return s->IsSummerEventActive() && s->CanGetSummerEventDailyReward() &&
                    s->SummerEventRewardDay() == 2;
         }},
        {"the event's shop", [s] { return s->IsEventShopShown(); }},
        {"the ladder cooling", [s]
         { return s->IsLadderOpen() && s->LadderAdsCooldownSec() > 0 && s->LadderAdsCooldownSec() <= 300; }},
    };
    for (const Lit& c : lit)
        EXPECT_TRUE(c.holds()) << c.name;
    ASSERT_TRUE(CloseTheChainAtHome());
    ASSERT_TRUE(RunUntil([&] { return !ZKInputLocker::Instance()->IsDirectLocking(); }, 120));
    ASSERT_EQ(ZKLobbyServices::Get().State, s);
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    ASSERT_NE(common, nullptr);
    ASSERT_GE(common->PremiumTicketDurationDay, 6);
    const auto* achievements = ZKTagCategoryInstance<ZKAchievementCategory>::Get();
    const ZKAchievementData* goal =
        achievements ? achievements->GetByAchievementType(ZKAchievementType::AccumGold) : nullptr;
    ASSERT_NE(goal, nullptr) << "the contents have an achievement of gold";
    // An endless level whose stage is not a normal one.
    int32_t unusual = 0;
    ZKStageType unusualType = ZKStageType::Normal;
    for (int32_t level = 1; level <= 30 && unusual == 0; ++level)
        if (ZKStageType type; s->StageTypeOfLevel(level, type) && type != ZKStageType::Normal)
        {
            unusual = level;
            unusualType = type;
        }
    ASSERT_NE(unusual, 0) << "some level has a hard stage";

    using Save = ZKLocalData_Account;
    struct Case
    {
        const char* name;
        std::function<void(Save&)> set;
        std::function<bool()> holds;
    };
    const Case cases[] = {
        {"the starter pack bought", [](Save& a) { a.UserData.OnlyonePurchase01 = 1; },
         [s] { return s->HasOneTimePurchase(); }},
        {"the starter pack not bought", [](Save& a) { a.UserData.OnlyonePurchase01 = 0; },
         [s] { return !s->HasOneTimePurchase(); }},
        {"a TriPeaks theme entered",
         [](Save& a)
         {
             a.TriPeaksData = {};
             a.TriPeaksData.CurrEnterTheme = 1;
         },
         [s] { return s->IsTriPeaksPlayable(); }},
        {"no TriPeaks theme entered", [](Save& a) { a.TriPeaksData = {}; },
         [s] { return !s->IsTriPeaksPlayable(); }},
        {"a puzzle theme entered",
         [](Save& a)
         {
             a.PuzzleContentsData = {};
             a.PuzzleContentsData.CurrEnterTheme = 1;
         },
         [s] { return s->IsPuzzleContentsPlayable(); }},
        {"no puzzle theme entered", [](Save& a) { a.PuzzleContentsData = {}; },
         [s] { return !s->IsPuzzleContentsPlayable(); }},
        {"ladder plays left past its level", [](Save& a) { a.OnlyClientData.LadderRewardAdsCount = 3; },
         [s]
         {
             return s->IsLadderOpen() &&
                    s->LadderAdsPlayCount() == ZKContentsRules::GetLadderAdsPlayCount() &&
                    s->IsLadderAdsPlayFull() == ZKContentsRules::IsLadderAdsPlayFull();
         }},
        {"the ladder below its level",
         [common](Save& a) { a.UserData.BestClearStageLevel = common->LadderRewardStartStageLevel - 1; },
         [s] { return !s->IsLadderOpen(); }},
        {"a quest with a new reward",
         [](Save& a)
         {
             a.OnlyClientData.QuestList.clear();
             a.OnlyClientData.QuestList.emplace_back().IsNewCanGetReward = true;
         },
         [s] { return s->HasNewQuestReward(); }},
        {"no quest with a new reward", [](Save& a) { a.OnlyClientData.QuestList.clear(); },
         [s] { return !s->HasNewQuestReward(); }},
        {"a premium ticket with five days to its end",
         [day](Save& a)
         {
             a.UserData.PremiumTicketNextRewardTimeSec = ZKContentsRules::LocalNow() + day;
             a.UserData.PremiumTicketEndTimeSec = a.UserData.PremiumTicketNextRewardTimeSec + 5 * day;
         },
         [s] { return s->PremiumTicketDay() == 6; }},
        {"the endless stage on a hard level",
         [unusual](Save& a) { a.OnlyClientData.InfiniteStageLevel = unusual; },
         [s, unusualType] { return s->InfiniteStageType() == unusualType; }},
        {"last season's PvP reward unpaid",
         [day](Save& a)
         {
             a.PvpData.SeasonStartTimeSec = ZKContentsRules::LocalNow() - 62 * day;
             a.PvpData.Score = 1100;
             a.PvpData.RewardGetTimeSec = 0;
         },
         [s] { return s->IsPvpSeasonRewardReady(); }},
        {"last season's Merge Match reward unpaid",
         [day](Save& a)
         {
             a.MergeMatchData.SeasonStartTimeSec = ZKContentsRules::LocalNow() - 30 * day;
             a.MergeMatchData.Score = 40;
             a.MergeMatchData.RewardGetTimeSec = 0;
         },
         [s] { return s->IsMergeMatchRewardReady(); }},
        {"an achievement at its goal",
         [goal](Save& a)
         {
             // The account holds every achievement from its start.
             ZKLocalAchievementItemData* reached = a.AchievementData.FindItem(goal->UID);
             if (!reached)
             {
                 reached = &a.AchievementData.AchievementDataList.emplace_back();
                 reached->AchievenemtUID = goal->UID;
             }
             reached->DuringValue = static_cast<int32_t>(goal->GetGoalValue(reached->DuringIndex));
         },
         [s] { return s->HasAchievementRewardReady(); }},
        {"no event running",
         [](Save& a)
         {
             a.SummerEventData = {};
             a.UserData.Watermelone = 0;
         },
         [s] { return !s->IsEventShopShown() && !s->CanGetSummerEventDailyReward(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Save before = Account();
        c.set(Account());
        EXPECT_TRUE(c.holds());
        Account() = before;
    }

    // The table's hours, the platform's answers and the album's mode.
    EXPECT_EQ(s->AuthLoginBalloonDelayHour(), common->AuthLoginBalloonShowDelayHour);
    EXPECT_EQ(s->IsStoreReady(), ZKShopPurchaseLogic::IsStoreReady());
    const ZKIUnbiasedClock* clock = ZKGameRequestBoot::GameClock();
    EXPECT_EQ(s->IsUnbiasedClockAvailable(), clock && clock->IsAvailable());
    EXPECT_EQ(s->IsLongTimeNoSee(), ZKGameRequestBoot::IsLongTimeNoSee());
    for (const bool reachable : {false, true})
    {
        ZKNetReachability::SetOverride([reachable] { return reachable; });
        EXPECT_EQ(s->IsNetworkReachable(), reachable);
    }
    ZKNetReachability::SetOverride(nullptr);
    ZKAlbumSceneManager* album = ZKAlbumSceneManager::Get();
    ASSERT_NE(album, nullptr);
    album->ShowEditMode();
    EXPECT_TRUE(s->IsAlbumEditMode());
    album->HideEditMode();
    EXPECT_FALSE(s->IsAlbumEditMode());

    // The strip shows what the save holds: a bought starter pack hides, an
    // entered TriPeaks theme and ladder plays show their buttons.
    Account().UserData.OnlyonePurchase01 = 1;
    Account().TriPeaksData.CurrEnterTheme = 1;
    Account().TriPeaksData.BestClearLevel = 0;
    Account().OnlyClientData.LadderRewardAdsCount = 3;
    ZKUIFieldContents_Home* home = ZKUIFieldContents_Home::Get();
    ASSERT_NE(home, nullptr);
    home->Show();
    RunUntil([] { return false; }, 30);
    const auto shown = [home](ZKLeftBarButton kind)
    {
        const ZKFieldMainUI_LeftBarObject* button = home->FindButton(static_cast<int32_t>(kind));
        return button && button->GetObject().IsActiveInHierarchy();
    };
    EXPECT_FALSE(shown(ZKLeftBarButton::StartBundleBuy));
    EXPECT_TRUE(shown(ZKLeftBarButton::TriPeaks));
    EXPECT_TRUE(shown(ZKLeftBarButton::LadderGame));
    ShootLobby("facts-from-the-save");
}
} // namespace

namespace
{
// The home's daily reward opens on the account's day: on the fourth day the
// first three are taken and the fourth is the one lit.
TEST_F(AppPopupRoadWindow, TheDailyRewardOpensOnTheAccountsDay)
{
    Start();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    RestartFromSave(12,
                    [](ZKLocalData_Account& a)
                    {
                        a.UserData.HeartModifyTimeSec = 0;
                        a.OnlyClientData.BeginUserRewardCount = 1;
                        a.OnlyClientData.DailyRewardAccepted = false;
                        a.OnlyClientData.TodayDailyRewardIdx = 3;
                    });
    ASSERT_TRUE(RunUntil([&] { return InField(); }, 2400));
    ZKPopup_DailyReward* daily = nullptr;
    for (int i = 0; i < 8 && !daily; ++i)
    {
        daily = Await<ZKPopup_DailyReward>(ZKPopupType::DailyReward, 120);
        if (!daily && ZKPopupOpener::IsUIBusy())
            Escape();
    }
    ASSERT_NE(daily, nullptr);
    const auto* args = dynamic_cast<const ZKPopup_DailyRewardArgs*>(daily->GetData().get());
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->TodayIndex, 3);
    RunUntil([] { return false; }, 30);
    ShootLobby("daily-reward-day-4");
    ASSERT_GE(daily->m_DailyRewardItemObjectList.size(), 4u);
    for (int32_t day = 0; day < 4; ++day)
    {
        SCOPED_TRACE(day + 1);
        const ZKUIDailyRewardItemObject* tile = daily->m_DailyRewardItemObjectList[day].Get();
        ASSERT_NE(tile, nullptr);
        const engine::Object* taken = tile->m_AlreadyGetRewardCheckGroup.Get();
        const engine::Object* lit = tile->m_EfectGroup.Get();
        ASSERT_TRUE(taken && lit);
        EXPECT_EQ(taken->IsActiveInHierarchy(), day < 3);
        EXPECT_EQ(lit->IsActiveInHierarchy(), day == 3);
    }
}
} // namespace

namespace
{
// Back after 8 days by the device clock and by the backend's: the home offers
// the welcome-back gift (the beginner's was taken long ago), once.
TEST_F(AppPopupRoadWindow, AWeekAwayOpensTheWelcomeBackGift)
{
    auto store = ZKBackendStore::Open(":memory:");
    ASSERT_TRUE(store);
    ZKBackendService service(**store);
    const engine::Result<int> port = service.Start(0);
    ASSERT_TRUE(port);
    world.GetPreferences().SetString(ZKGameRequestBoot::BackendAddressKey,
                                     "127.0.0.1:" + std::to_string(*port));
    Start();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    const auto giftTaken = [](ZKLocalData_Account& a)
    {
        a.UserData.HeartModifyTimeSec = 0;
        a.OnlyClientData.BeginUserRewardCount = 1;
    };
    RestartFromSave(30, giftTaken);
    ASSERT_TRUE(RunUntil([&] { return InField(); }, 2400));
    EXPECT_FALSE(Has(WalkTheChainAtHome(), ZKPopupType::BeginUserReward)) << "no gift without an absence";

    ZKStoredPrefs keys(world.GetPreferences());
    ZKPrefKeys(keys).SetLongTimeNoSeeServerTime(ZKContentsRules::LocalNow() - 8 * 86'400);
    Account().OnlyClientData.LastLoginGlobalUtcNowTimeSec -= 8 * 86'400;
    RestartFromSave(30, giftTaken);
    ASSERT_TRUE(RunUntil([&] { return InField(); }, 2400));
    EXPECT_TRUE(Has(WalkTheChainAtHome(), ZKPopupType::BeginUserReward)) << "the welcome-back gift";
    EXPECT_FALSE(ZKGameRequestBoot::IsLongTimeNoSee()) << "offered once";
    Stop();
    world.GetPreferences().SetString(ZKGameRequestBoot::BackendAddressKey, "");
    service.Stop();
}

// A player past an offer level who never bought the starter pack is offered
// the ad removal: the store's products outlive the boot's later steps.
TEST_F(AppPopupRoadWindow, AnOfferLevelOpensTheAdRemovalOffer)
{
    Start();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200));
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    ASSERT_TRUE(common && common->AdsBuyInduceShowClearLevelList.size() >= 2);
    RestartFromSave(common->AdsBuyInduceShowClearLevelList[1],
                    [](ZKLocalData_Account& a)
                    {
                        a.UserData.HeartModifyTimeSec = 0;
                        a.OnlyClientData.BeginUserRewardCount = 1;
                        a.UserData.OnlyonePurchase01 = 0;
                        a.UserData.IsSaleShopNewOpen = false;
                    });
    ASSERT_TRUE(RunUntil([&] { return InField(); }, 2400));
    const std::vector<ZKPopupType> opened = WalkTheChainAtHome();
    const ZKContentsContext& context = ZKContentsRules::Context();
    ASSERT_TRUE(context.HasInAppProduct) << "the store's products are known to the rules";
    EXPECT_TRUE(context.HasInAppProduct(ZKGameConstants::Table.OnceShopItemUID));
    EXPECT_TRUE(Has(opened, ZKPopupType::AdsBuyInduce));
}
} // namespace
