// The stand-ins in the booted game, drawn off-screen: the field's advert
// button plays the house advert and pays its gold; the gold pack is bought
// through the test store's sheet. The frames are kept in <build>/screens/.
#include "SdlTestSupport.h"
#include "ZKPlatformBootedGame.h"
#include "ZKAdsManager.h"
#include "ZKAnalytics.h"
#include "ZKAppEnvironment.h"
#include "ZKAppUpdateChecker.h"
#include "ZKAppView.h"
#include "ZKContentsRules.h"
#include "ZKFieldSceneFramework.h"
#include "ZKGameConstants.h"
#include "ZKGameParts.h"
#include "ZKGamePlatform.h"
#include "ZKGameRequestBoot.h"
#include "ZKGameScreen.h"
#include "ZKGoodsState.h"
#include "ZKHeadlessBoot.h"
#include "ZKInAppPurchase.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKInputLocker.h"
#include "ZKLocalDataManager.h"
#include "ZKPlatformBoot.h"
#include "ZKPlatformSwitches.h"
#include "ZKPlatformWindows.h"
#include "ZKLobbyPopups.h"
#include "ZKLobbySceneFramework.h"
#include "ZKLobbyServices.h"
#include "ZKFieldMainLogic.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_GameCenterLoginAlarm.h"
#include "ZKPopup_CashShopResult.h"
#include "ZKRewardAdsLogic.h"
#include "ZKStoredPrefs.h"
#include "ZKTestStore.h"
#include "ZKUIGlobalCommonAutoHide.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIRoot.h"
#include "ZKUIUtilText.h"

#include "engine/AtomicFile.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <iostream>

namespace
{
constexpr double kFrame = 1.0 / 60.0;
// The home's advert and gold pack buttons in the window, one above the other.
constexpr int kButtonsX = 360;
constexpr int kAdvertButtonY = 223;
constexpr int kGoldPackButtonY = 327;
// The gold shop's first offer's buy button.
constexpr int kFirstOfferBuyX = 560;
constexpr int kFirstOfferBuyY = 320;
constexpr int kShopCloseX = 640;
constexpr int kShopCloseY = 110;

class PlatformWindow : public ZKPlatformBootedGame
{
protected:
    PlatformWindow() : ZKPlatformBootedGame(true) {}
    // A press and release queued for the next frame, which may hear several.
    void Press(float x, float y)
    {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            PushButton(type, x, y);
    }
    // A press and release where the player would tap, at a point of the
    // 720 x 1280 window, as the window system sends them to the game.
    void Tap(float x, float y)
    {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
        {
            PushButton(type, x, y);
            world.RunFrame(kFrame);
        }
    }
    // The ads client up with no advert loaded (nothing loads one by itself
    // in the field); null when it is not so.
    ZKAdsManager* DropReadyAdvert()
    {
        ZKAdsManager* ads = ZKAdsManager::Instance();
        if (!ads || !Frames([&] { return ads->IsInitComplete(); }))
            return nullptr;
        ads->ClearAndDestroyAd(ZKAdsType::AdMobReward);
        Frames([] { return false; }, 10);
        return ads->IsLoaded(ZKAdsType::AdMobReward) ? nullptr : ads;
    }
    static int32_t Gold()
    {
        const ZKGoodsState* g = ZKContentsRules::Context().Goods ? ZKContentsRules::Context().Goods() : nullptr;
        return g ? g->GetGold() : -1;
    }
};

TEST_F(PlatformWindow, TheAdvertButtonPlaysTheHouseAdvertAndPaysItsGoldOnlyWhenWatched)
{
    ZKSceneFrameworkManager* m = StartInField();
    ASSERT_TRUE(ZKHeadlessBoot::IsInField(m));
    ZKHouseAdvertWindow* advert = ZKHouseAdvertWindow::Get();
    ASSERT_NE(advert, nullptr);
    Frames([] { return false; }, 30);
    Shoot("platform-field-buttons");
    const int32_t before = Gold();

    // Closed early: no gold, the toast, and a new advert.
    Tap(kButtonsX, kAdvertButtonY);
    ASSERT_TRUE(advert->IsOpen()) << "the field's advert button opened it";
    Frames([] { return false; }, 60);
    Shoot("platform-house-advert");
    Tap(620, 180);
    EXPECT_FALSE(advert->IsOpen()) << "the close button";
    Frames([] { return false; }, 5);
    EXPECT_EQ(Gold(), before);
    // The game's common notice, with the advert's closed-early words.
    ZKUIGlobalCommonAutoHide* notice = ZKUIGlobalCommonAutoHide::GetCommon();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->m_ContextLabel.Get()->GetText(),
              ZKPlatformText(ZKRewardAdsLogic::CanceledToastText, "Closed early: no reward this time."));
    Shoot("platform-advert-closed-early");

    // Watched to its end: the gold.
    Frames([notice] { return !notice->IsShown(); });
    Tap(kButtonsX, kAdvertButtonY);
    ASSERT_TRUE(advert->IsOpen());
    ASSERT_TRUE(Frames([&] { return !advert->IsOpen(); }, 60 * 8)) << "it ends by itself";
    Frames([] { return false; }, 5);
    EXPECT_EQ(Gold(), before + ZKGamePlatform::AdvertGold);
    EXPECT_EQ(ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.Gold, before + ZKGamePlatform::AdvertGold);
    EXPECT_EQ(ZKUIGoodsInfo::Get()->m_GoldLabel->GetText(), ZKUIUtilText::FormatThousands(Gold()))
        << "the bar shows the new gold";
}

// The field's gold-pack button opens the gold shop; its first pack is bought
// through the store's sheet, its result shown, and its gold paid once, also
// when its buy button is tapped twice in one frame.
TEST_F(PlatformWindow, APlayBeginningLoadsTheAdvertItsButtonsUse)
{
    ZKSceneFrameworkManager* m = StartInField();
    ASSERT_TRUE(ZKHeadlessBoot::IsInField(m));
    ZKAdsManager* ads = DropReadyAdvert();
    ASSERT_NE(ads, nullptr);
    auto args = std::make_shared<ZKIngameSceneArgs>();
    args->StageUID = 101;
    ASSERT_TRUE(m->NextScene(ZKSceneType::InGame, std::move(args)));
    EXPECT_TRUE(Frames([&] { return InStage(m) && ads->IsLoaded(ZKAdsType::AdMobReward); }))
        << "the play's beginning loaded a new advert";
}

// A refused game-service sign-in is asked again from the ranked modes'
// notice; signed in there, the player goes on to the mode.
TEST_F(PlatformWindow, TheSignInNoticeOfTheRankedModesSignsInAndGoesOnToTheMode)
{
    ZKPlatformSwitches::Get().SignInRefused = true;
    ZKSceneFrameworkManager* m = StartInField();
    ASSERT_TRUE(ZKHeadlessBoot::IsInField(m));
    ZKPlatformSwitches::Get().SignInRefused = true; // the field's start read the preferences again
    auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
    saves->Account.UserData.PlayGameID.clear();
    ZKLobbyPopupCall call;
    call.Popup = ZKLobbyPopup::GameCenterLoginAlarm;
    call.Value = static_cast<int32_t>(ZKFieldContentsType::Pvp);
    ZKILobbyPopups* popups = ZKLobbyServices::Get().Popups;
    ASSERT_NE(popups, nullptr);
    const auto shown = [] { return ZKPopupOpener::IsPopupShown(ZKPopupType::GameCenterLoginAlarm); };
    const auto notice = [] {
        return ZKPopupOpener::GetPopup<ZKPopup_GameCenterLoginAlarm>(ZKPopupType::GameCenterLoginAlarm);
    };
    ASSERT_TRUE(popups->Open(call)) << "the lobby opens the notice";
    ASSERT_TRUE(Frames(shown, 60));
    Frames([] { return false; }, 30);
    Shoot("platform-game-service-notice");

    // Refused again: the notice is gone, nothing is stored, the tab stays.
    notice()->OnClickEnter();
    Frames([] { return false; }, 30);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(saves->Account.UserData.PlayGameID.empty());

    ZKPlatformSwitches::Get().SignInRefused = false;
    ASSERT_TRUE(popups->Open(call));
    ASSERT_TRUE(Frames(shown, 60));
    notice()->OnClickEnter();
    Frames([] { return false; }, 60);
    EXPECT_FALSE(saves->Account.UserData.PlayGameID.empty()) << "signed in and stored";
    const auto* lobby = dynamic_cast<const ZKLobbySceneFramework*>(m->CurrentFramework());
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->GetMainLogic(), nullptr);
    EXPECT_EQ(lobby->GetMainLogic()->GetSwitcher()->GetCurrentType(), ZKFieldContentsType::Pvp)
        << "the player went on to the mode";
}

TEST_F(PlatformWindow, TheGoldPackIsBoughtThroughTheGoldShopAndTheStoresSheetOnce)
{
    ZKSceneFrameworkManager* m = StartInField();
    ASSERT_TRUE(ZKHeadlessBoot::IsInField(m));
    ASSERT_TRUE(ZKShopPurchaseLogic::IsStoreReady());
    const ZKIAPProduct* pack = ZKIAPManager::Instance()->GetByItemUID(ZKGamePlatform::GoldPackItem());
    ASSERT_NE(pack, nullptr) << "the store sells the shop table's gold pack";
    EXPECT_EQ(ZKIAPManager::Instance()->Products().front().product.id, "dummyProduct_01") << "by position";
    const int32_t before = Gold();
    ZKPurchaseConfirmWindow* sheet = ZKPurchaseConfirmWindow::Get();
    ASSERT_NE(sheet, nullptr);
    const auto shopShown = [] { return ZKPopupOpener::IsPopupShown(ZKPopupType::GoldShop); };

    Tap(kButtonsX, kGoldPackButtonY);
    ASSERT_TRUE(Frames(shopShown, 60)) << "the gold-pack button opens the gold shop";
    Frames([] { return false; }, 30);
    Shoot("platform-gold-shop");
    // Cancel in the sheet: nothing paid.
    Tap(kFirstOfferBuyX, kFirstOfferBuyY);
    ASSERT_TRUE(sheet->IsOpen()) << "the pack's buy button asks first";
    Frames([] { return false; }, 10);
    Shoot("platform-purchase-sheet");
    Tap(510, 1120);
    Frames([] { return false; }, 10);
    EXPECT_FALSE(sheet->IsOpen());
    EXPECT_EQ(Gold(), before);
    // The cancel is told in the error box; it is closed as the player would.
    ASSERT_TRUE(ZKUIGlobalError::IsActive());
    ZKUIGlobalError::Instance()->OnClickClose();
    Frames([] { return false; }, 5);

    // Two taps in one frame ask once.
    Press(kFirstOfferBuyX, kFirstOfferBuyY);
    Press(kFirstOfferBuyX, kFirstOfferBuyY);
    Frames([] { return false; }, 1);
    ASSERT_TRUE(sheet->IsOpen());
    Tap(210, 1120);
    const auto resultShown = [] { return ZKPopupOpener::IsPopupShown(ZKPopupType::CashShopGetResult); };
    ASSERT_TRUE(Frames(resultShown, 60)) << "the purchase's result";
    const int32_t paid = Gold() - before;
    EXPECT_GT(paid, 0) << "the pack's gold";
    EXPECT_EQ(ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.Gold, before + paid) << "saved";
    EXPECT_TRUE(ZKPlatformBoot::Store() == nullptr || ZKPlatformBoot::Store()->GetOpenPurchases().empty());
    Frames([] { return false; }, 30);
    Shoot("platform-purchase-done");
    EXPECT_FALSE(sheet->IsOpen()) << "the second tap asked nothing";
    if (auto* result = ZKPopupOpener::GetPopup<ZKPopup_CashShopGetResult>(ZKPopupType::CashShopGetResult))
        result->OnClick_Close();
    Frames([] { return false; }, 30);
    EXPECT_FALSE(resultShown());
    EXPECT_TRUE(shopShown()) << "the shop stays for the next offer";
    EXPECT_EQ(Gold() - before, paid) << "once";
    // The pack's gold flies in as the result hides; the counter shows it once landed.
    const auto counted = [this]
    { return ZKUIGoodsInfo::Get()->m_GoldLabel->GetText() == ZKUIUtilText::FormatThousands(Gold()); };
    Frames(counted, 180);
    EXPECT_EQ(ZKUIGoodsInfo::Get()->m_GoldLabel->GetText(), ZKUIUtilText::FormatThousands(Gold()));
}

// A new player goes from the login straight into the first stage; the
// game-service sign-in follows the login's answer, so it is named there too.
TEST_F(PlatformWindow, ANewPlayerSentStraightIntoTheFirstStageIsSignedInToTheGameService)
{
    ZKSceneFrameworkManager* m = Start();
    ASSERT_TRUE(Frames([&] { return InStage(m); }));
    ASSERT_TRUE(Frames([] { return !ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.PlayGameID.empty(); },
                       60));
    EXPECT_EQ(ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.PlayGameID.rfind("PC_", 0), 0u);
}

// The store offers a newer version than the one installed: the field says so,
// once a run.
// In the player's language; its Yes opens the store page at the address the
// game constants build, its No opens nothing.
TEST_F(PlatformWindow, ANewerVersionInTheStoreIsToldInTheFieldOnceAndItsYesOpensTheStorePage)
{
    struct Case
    {
        ZKLanguage language;
        bool yes;
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        {ZKLanguage::KOR, true, "새 버전",
         "스토어에 9.9.9 버전이 나왔어요.\n새 스테이지를 받으려면 게임을 업데이트하세요.\n스토어 페이지를 "
         "열까요?"},
        {ZKLanguage::ENG, false, "New version",
         "Version 9.9.9 is in the store.\nUpdate the game to get the newest stages.\nOpen the store page?"},
    };
    std::vector<std::string> opened;
    ZKAppUpdateChecker::SetPageOpener([&](const std::string& address) { opened.push_back(address); });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        opened.clear();
        ZKAppUpdateChecker::Get().Reset();
        ZKAppEnvironment::SetLanguage(c.language, world.GetPreferences());
        world.GetPreferences().SetString(ZKAppUpdateChecker::LocalVersionKey, "9.9.9");
        // A Korean player who agreed to the terms long ago goes on at once.
        world.GetPreferences().SetInt(ZKTermsLocalData::Key(), 1);
        ZKSceneFrameworkManager* m = StartInField();
        ASSERT_TRUE(ZKHeadlessBoot::IsInField(m));
        ASSERT_TRUE(Frames([] { return ZKUIGlobalError::IsActive(); }, 120)) << "the update notice";
        EXPECT_EQ(ZKUIGlobalError::Instance()->m_Title->GetText(), c.title);
        EXPECT_EQ(ZKUIGlobalError::Instance()->m_Context->GetText(), c.message);
        if (c.language == ZKLanguage::KOR)
            Shoot("platform-update-notice");
        c.yes ? ZKUIGlobalError::Instance()->OnClickConfirm() : ZKUIGlobalError::Instance()->OnClickClose();
        Frames([] { return false; }, 60);
        EXPECT_FALSE(ZKUIGlobalError::IsActive()) << "once";
        const std::vector<std::string> expected =
            c.yes ? std::vector<std::string>{ZKGameConstants::GetStorePageURL(
                        ZKAppUpdateChecker::ApplicationId)}
                  : std::vector<std::string>{};
        EXPECT_EQ(opened, expected);
        Stop();
    }
    ZKAppUpdateChecker::SetPageOpener(nullptr);
    ZKAppUpdateChecker::Get().Reset();
}

// The input lock covers the game while an advert plays or a purchase waits:
// drawn (the black advert background, the cancel button), it keeps every
// press, and its cancel, shown after 60 s of a waiting purchase, frees it.
TEST_F(PlatformWindow, TheInputLockIsDrawnKeepsEveryPressAndItsCancelFreesIt)
{
    ZKSceneFrameworkManager* m = StartInField();
    ASSERT_TRUE(ZKHeadlessBoot::IsInField(m));
    ZKInputLocker* locker = ZKInputLocker::Instance();
    ZKPurchaseConfirmWindow* sheet = ZKPurchaseConfirmWindow::Get();
    ASSERT_TRUE(locker && sheet);
    Frames([] { return false; }, 30);

    ZKPlatformSwitches::Get().Ads = ZKPlatformSwitches::AdFault::NeverAnswers;
    Tap(kButtonsX, kAdvertButtonY);
    Frames([] { return false; }, 60 * 10);
    ASSERT_TRUE(locker->IsDirectLocking()) << "the advert's show holds the screen";
    {
        world.RunFrame(kFrame);
        auto frame = m_sdl->Capture();
        ASSERT_TRUE(frame.ok());
        for (const auto& [x, y] : {std::pair{360, 640}, std::pair{kButtonsX, kAdvertButtonY}, std::pair{100, 200}})
        {
            const auto c = frame->GetPixel(x, y);
            EXPECT_TRUE(c.r < 8 && c.g < 8 && c.b < 8) << "the advert background is black at " << x << "," << y;
        }
    }
    Shoot("platform-lock-advert");
    Tap(kButtonsX, kGoldPackButtonY);
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::GoldShop)) << "the gold pack under the lock is not pressed";
    ASSERT_TRUE(Frames([&] { return !locker->IsLocking(); }, 60 * 30)) << "the finish watch ends the show";
    ZKPlatformSwitches::Get().Ads = ZKPlatformSwitches::AdFault::None;
    Frames([] { return false; }, 10);

    ZKPlatformSwitches::Get().Store = ZKPlatformSwitches::StoreFault::Pending;
    Tap(kButtonsX, kGoldPackButtonY);
    ASSERT_TRUE(Frames([] { return ZKPopupOpener::IsPopupShown(ZKPopupType::GoldShop); }, 60));
    Frames([] { return false; }, 30);
    Tap(kFirstOfferBuyX, kFirstOfferBuyY);
    ASSERT_TRUE(sheet->IsOpen()) << "the store's sheet stands over the purchase's lock";
    Tap(210, 1120);
    Frames([] { return false; }, 10);
    ASSERT_EQ(locker->GetNetLockCount(), 1) << "the purchase waits";
    Frames([] { return false; }, 60 * 30);
    EXPECT_FALSE(locker->IsCancelButtonShown()) << "not before 60 s";
    Frames([] { return false; }, 60 * 35);
    ASSERT_TRUE(locker->IsCancelButtonShown());
    Shoot("platform-lock-cancel");
    ZKHouseAdvertWindow* advert = ZKHouseAdvertWindow::Get();
    Tap(kButtonsX, kAdvertButtonY);
    EXPECT_FALSE(advert->IsOpen()) << "the advert button under the lock is not pressed";
    EXPECT_FALSE(ZKGameRequestBoot::IsUIIdle());
    Tap(360, 1040);
    EXPECT_FALSE(locker->IsLocking()) << "the cancel frees every lock";
    Frames([] { return false; }, 10);
    // The shop's close button is heard again, and then the field's.
    Tap(kShopCloseX, kShopCloseY);
    ASSERT_TRUE(Frames([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::GoldShop); }, 60));
    EXPECT_TRUE(ZKGameRequestBoot::IsUIIdle());
    Frames([] { return false; }, 10);
    Tap(kButtonsX, kAdvertButtonY);
    EXPECT_TRUE(advert->IsOpen()) << "the game hears the player again";
}
} // namespace

#include "ZKLocalPush.h"
#include "ZKTimeUtil.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace
{
// The booted game uses its stand-ins: the reminders follow the window's
// pause, the events land in the data folder's file, and the game service
// names the player in the save.
TEST_F(PlatformWindow, TheBootedGameLeavesRemindersWhenAwayLogsEventsAndNamesThePlayer)
{
    ZKSceneFrameworkManager* m = StartInField();
    ASSERT_TRUE(ZKHeadlessBoot::IsInField(m));
    const auto folder = world.GetDataFolder().GetPath();
    ASSERT_TRUE(Frames([] { return !ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData.PlayGameID.empty(); }));
    const auto& user = ZKSingleton<ZKLocalDataManager>::Instance()->Account.UserData;
    EXPECT_EQ(user.PlayGameID.rfind("PC_", 0), 0u);
    EXPECT_EQ(user.PlayGameUserName, "Player");

    // A heart advert watched moves the save's heart-advert refill.
    auto& client = ZKSingleton<ZKLocalDataManager>::Instance()->Account.OnlyClientData;
    const int64_t refill = client.RewardAdsHeartModifyTimeSec;
    ASSERT_TRUE(ZKRewardAdsLogic::GetHooks().UseHeartCharge);
    ZKRewardAdsLogic::GetHooks().UseHeartCharge();
    EXPECT_NE(client.RewardAdsHeartModifyTimeSec, refill);

    // At noon, so neither morning nor evening reminder is within five minutes.
    const int64_t noon = ZKDateTime::FromParts(2027, 3, 1, 12, 0, 0, 0, ZKDateTimeKind::Utc)->Ticks();
    ZKTimeUtil::SetUtcNowSource([noon] { return noon; });
    ZKTimeUtil::SetZoneOffsetSource([](int64_t) { return int64_t{0}; });
    world.SendApplicationPause(true);
    ZKTimeUtil::SetUtcNowSource(nullptr);
    ZKTimeUtil::SetZoneOffsetSource(nullptr);
    const auto away = ZKFileLocalPush::Read(folder);
    EXPECT_GE(away.size(), 2u) << "at least the morning and the evening reminder";
    world.SendApplicationPause(false);
    EXPECT_TRUE(ZKFileLocalPush::Read(folder).empty()) << "back in the game";

    std::ifstream in(folder / std::string(ZKAnalytics::FileName));
    size_t lines = 0;
    std::string userRecord;
    std::map<std::string, std::string> properties;
    for (std::string line; std::getline(in, line); ++lines)
    {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(json.is_object()) << line;
        if (json.contains("user"))
            userRecord = json["user"].get<std::string>();
        if (json.contains("property"))
            properties[json["property"].get<std::string>()] = json["params"].value("Value", "");
    }
    EXPECT_GT(lines, 0u) << "the login's events at least";
    EXPECT_EQ(userRecord, user.UserID) << "the login names the account";
    EXPECT_FALSE(user.UserID.empty());
    EXPECT_EQ(properties["CreateVersion"], user.CreateVersion);
    EXPECT_EQ(properties["UseMap"], std::to_string(user.UseMapType));
    EXPECT_EQ(properties["ISN"], ZKAppEnvironment::GetInstallerName());
}
} // namespace

namespace
{
TEST_F(PlatformWindow, ANewStartIsAReturnAndRemovesTheRemindersTheLastRunLeft)
{
    ZKSceneFrameworkManager* m = StartInField();
    ASSERT_TRUE(ZKHeadlessBoot::IsInField(m));
    const auto folder = world.GetDataFolder().GetPath();

    const int64_t noon = ZKDateTime::FromParts(2027, 3, 1, 12, 0, 0, 0, ZKDateTimeKind::Utc)->Ticks();
    ZKTimeUtil::SetUtcNowSource([noon] { return noon; });
    ZKTimeUtil::SetZoneOffsetSource([](int64_t) { return int64_t{0}; });
    Stop();
    ZKTimeUtil::SetUtcNowSource(nullptr);
    ZKTimeUtil::SetZoneOffsetSource(nullptr);
    ASSERT_FALSE(ZKFileLocalPush::Read(folder).empty()) << "the quit leaves the reminders behind";

    m = Start();
    EXPECT_TRUE(Frames([&] { return ZKHeadlessBoot::IsInField(m); }));
    EXPECT_TRUE(ZKFileLocalPush::Read(folder).empty()) << "playing again, none is left to fire";
}
} // namespace

#include "SdlWindowDriver.h"
#include "ZKPopup_FakeAds.h"

namespace
{
// Online without an advert ready, the field's advert button plays our own
// house advert popup: a shop promotion for its whole show time, the screen
// locked (a tap on its card buys nothing), the back key ignored, and the
// gold paid once it has played out.
TEST_F(PlatformWindow, WithoutAReadyAdvertTheHouseAdvertPopupPlaysOutBeforeItPays)
{
    ZKSceneFrameworkManager* m = StartInField();
    ASSERT_TRUE(ZKHeadlessBoot::IsInField(m));
    ASSERT_NE(DropReadyAdvert(), nullptr);
    const int32_t before = Gold();
    const auto shown = [] { return ZKPopupOpener::IsPopupShown(ZKPopupType::FakeAds); };

    Tap(kButtonsX, kAdvertButtonY);
    ASSERT_TRUE(Frames(shown, 60)) << "the house advert popup opened";
    EXPECT_FALSE(ZKHouseAdvertWindow::Get() && ZKHouseAdvertWindow::Get()->IsOpen());
    Frames([] { return false; }, 120);
    Shoot("platform-fake-ads");
    ZKPurchaseConfirmWindow* sheet = ZKPurchaseConfirmWindow::Get();
    Tap(560, 630);
    PushKey(SDLK_ESCAPE);
    Frames([] { return false; }, 30);
    EXPECT_TRUE(shown()) << "neither a tap nor the back key ends it";
    EXPECT_FALSE(sheet && sheet->IsOpen()) << "its card buys nothing";
    EXPECT_EQ(Gold(), before);
    // About 15 s from its opening it confirms, and the advert's gold is paid.
    Frames([] { return false; }, 60 * 11);
    EXPECT_TRUE(shown()) << "not before its show time";
    EXPECT_EQ(Gold(), before);
    ASSERT_TRUE(Frames([&] { return !shown(); }, 60 * 3));
    Frames([] { return false; }, 10);
    EXPECT_EQ(Gold(), before + ZKGamePlatform::AdvertGold);
    EXPECT_FALSE(ZKInputLocker::Instance()->IsDirectLocking());
}
} // namespace
