/*
 * Checks the lobby's left bar at three depths: the rules as plain functions of a ZKLobbyState, the
 * effect of a press, and a strip of real button components. The rule tests build a local state,
 * while the press and strip tests edit the fixture's shared one. Presses are observed through the
 * fixture's popup list, a message receiver and a recording analytics sink. The strip tests call
 * Initialize() first and then move time by hand with Step() or StepRepeats(), so a change in the
 * state shows only after the call that picks it up.
 */
#include "LobbyTestWorld.h"

#include "ZKAnalytics.h"
#include "ZKFieldMainUI_LeftBarObject.h"
#include "ZKUIFieldMainUI_LeftBar.h"
#include "ZKUIMessages.h"

#include "engine/Object.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Btn = ZKLeftBarButton;
using R = ZKLeftBarRules;

// Every button's visibility, badge and label over an account and its clocks.
TEST(LobbyLeftBarRules, EachButtonsVisibilityBadgeAndLabelFollowTheAccount)
{
    struct Case
    {
        Btn button;
        // Edits a default state, so a row names just the flags that matter to it.
        std::function<void(ZKLobbyState&)> account;
        bool visible, badge;
        std::string label;
    };
    const auto none = [](ZKLobbyState&) {};
    // The times pin the rounding of each label. The sale drops whole days: 25 h 5 min reads 01:05,
    // and its last second still shows the button at 00:00. The star chest rounds up to days, so
    // 43200 s (half a day) is 1d and 2 days 3 hours is 3d. The ladder rounds down to hours, 3 h 59
    // min being 3h, and below one hour changes to minutes and seconds.
    const Case cases[] = {
        {Btn::TriPeaks, none, false, false, ""},
        {Btn::TriPeaks, [](ZKLobbyState& s) { s.SetIsTriPeaksPlayable(true); }, true, false, ""},
        {Btn::PuzzleContents, [](ZKLobbyState& s) { s.SetIsPuzzleContentsPlayable(true); }, true, false, ""},
        {Btn::PVP, [](ZKLobbyState& s) { s.SetIsPvpOpen(true); s.SetIsPvpSeasonRewardReady(true); }, true, false, ""},
        {Btn::PVP, [](ZKLobbyState& s) { s.SetIsPvpOpen(true); s.SetIsPvpSeasonRewardReady(true);
                                         // The same account as the row before with the clock
                                         // added: a season reward that is ready lights no badge
                                         // until the unbiased clock is available.
                                         s.SetIsUnbiasedClockAvailable(true); }, true, true, ""},
        {Btn::MergeMatch, [](ZKLobbyState& s) { s.SetIsMergeMatchOpen(true); s.SetIsMergeMatchRewardReady(true);
                                                s.SetIsUnbiasedClockAvailable(true); }, true, true, ""},
        {Btn::Mail, [](ZKLobbyState& s) { s.SetHasLiveMail(true); }, true, false, ""},
        {Btn::Mail, [](ZKLobbyState& s) { s.SetHasLiveMail(true); s.SetHasNewMail(true); }, true, true, ""},
        {Btn::MusicPlay, [](ZKLobbyState& s) { s.SetMusicPlayProgress(0.99f); }, true, false, ""},
        {Btn::MusicPlay, [](ZKLobbyState& s) { s.SetMusicPlayProgress(1.0f); }, true, true, ""},
        {Btn::MusicList, [](ZKLobbyState& s) { s.SetHasNewMusic(true); }, true, true, ""},
        {Btn::WatermeloneShop, [](ZKLobbyState& s) { s.SetIsEventShopShown(true); }, true, false, ""},
        {Btn::SummerEventDailyReward, [](ZKLobbyState& s) { s.SetIsSummerEventActive(true); }, true, false, ""},
        {Btn::SaleShop, [](ZKLobbyState& s) { s.SetSaleShopRemainSec(25 * 3600 + 5 * 60); }, true, false, "01:05"},
        {Btn::SaleShop, [](ZKLobbyState& s) { s.SetSaleShopRemainSec(1); }, true, false, "00:00"},
        {Btn::SaleShop, [](ZKLobbyState& s) { s.SetSaleShopRemainSec(0); }, false, false, "00:00"},
        {Btn::PiggyBank, [](ZKLobbyState& s) { s.SetIsPiggyBankOpen(true); s.SetIsPiggyBankFull(true); }, true, true, ""},
        {Btn::StarChest, [](ZKLobbyState& s) { s.SetIsStarChestRewardReady(true); }, true, true, "0"},
        {Btn::StarChest, [](ZKLobbyState& s) { s.SetTotalStarCount(12); }, true, false, "12"},
        {Btn::StarChest, [](ZKLobbyState& s) { s.SetStarChestNextSeasonRemainSec(43200); }, true, false, "1d"},
        {Btn::StarChest, [](ZKLobbyState& s) { s.SetStarChestNextSeasonRemainSec(2 * 86400 + 3 * 3600); }, true,
         false, "3d"},
        {Btn::PremiumTicket, [](ZKLobbyState& s) { s.SetIsPremiumTicketActive(true); s.SetPremiumTicketDay(4); },
         true, false, "4d"},
        {Btn::Mission, [](ZKLobbyState& s) { s.SetHasAchievementRewardReady(true); }, true, true, ""},
        {Btn::SNS, [](ZKLobbyState& s) { s.SetHasSNSFeed(true); s.SetHasSNSUnrewarded(true); }, true, true, ""},
        {Btn::Collection, [](ZKLobbyState& s) { s.SetHasAvatarCollectionRewardPending(true); }, true, true, ""},
        {Btn::AuthLogin, none, true, false, ""},
        {Btn::AuthLogin, [](ZKLobbyState& s) { s.SetIsSignedIn(true); }, false, false, ""},
        {Btn::LadderGame, [](ZKLobbyState& s) { s.SetIsLadderOpen(true); s.SetLadderAdsPlayCount(2); }, true, true, ""},
        {Btn::LadderGame, [](ZKLobbyState& s) { s.SetIsLadderOpen(true); s.SetLadderAdsCooldownSec(3 * 3600 + 59 * 60); },
         true, false, "3h"},
        {Btn::LadderGame, [](ZKLobbyState& s) { s.SetIsLadderOpen(true); s.SetLadderAdsCooldownSec(59 * 60 + 59); },
         true, false, "59:59"},
        {Btn::MoreGame, none, true, false, ""},
        {Btn::StartBundleBuy, none, true, false, ""},
        {Btn::StartBundleBuy, [](ZKLobbyState& s) { s.SetHasOneTimePurchase(true); }, false, false, ""},
    };
    for (const Case& c : cases)
    {
        // A new state for every row, or the setters of one row would leak into the next.
        ZKLobbyState state;
        c.account(state);
        const std::string name(R::Name(c.button));
        // Badge and label are checked for hidden buttons too, which is why the sale at 0 s still
        // expects 00:00.
        EXPECT_EQ(R::IsVisible(c.button, state), c.visible) << name;
        EXPECT_EQ(R::HasBadge(c.button, state), c.badge) << name;
        EXPECT_EQ(R::Label(c.button, state), c.label) << name;
    }
}

// The third argument is taken off the total: 12 - 3 gives 9, and 12 - 20 stops at 0 instead of
// showing -8.
TEST(LobbyLeftBarRules, TheStarChestCountsOnlyTheStarsThatHaveLanded)
{
    ZKLobbyState s;
    s.SetTotalStarCount(12);
    EXPECT_EQ(R::Label(Btn::StarChest, s, 3), "9");
    EXPECT_EQ(R::Label(Btn::StarChest, s, 20), "0");
}

// Tab 0 is the quests and tab 1 the achievements. The state builds up from step to step, so the
// order of the setters is part of the test.
TEST(LobbyLeftBarRules, TheMissionPopupOpensOnTheTabWithAReward)
{
    ZKLobbyState s;
    EXPECT_EQ(R::MissionStartTab(s), 1) << "quests locked: achievements";
    s.SetIsQuestUnlocked(true);
    EXPECT_EQ(R::MissionStartTab(s), 0);
    s.SetHasAchievementRewardReady(true);
    // A reward in the achievements alone moves the start away from the quests.
    EXPECT_EQ(R::MissionStartTab(s), 1);
    s.SetHasQuestRewardReady(true);
    // With rewards on both tabs the quests win.
    EXPECT_EQ(R::MissionStartTab(s), 0);
}

// A receiver of the tab messages, as the lobby scene is.
struct TabWatcher final : ZKMessageReceiver
{
    std::vector<ZKFieldContentsType> tabs;
    void OnMessageProc(const ZKUIMessage& m) override
    {
        // The pointer form of the cast gives null for another message type, which is then ignored.
        if (const auto* select = dynamic_cast<const ZKSelectFieldContentsMessage*>(&m))
            tabs.push_back(select->Contents);
    }
};

using LobbyLeftBarPress = LobbyTest;

// Each press over (account, clock): the popup it opens or the tab it selects.
TEST_F(LobbyLeftBarPress, EachPressOpensItsPopupOrSelectsItsTab)
{
    struct Case
    {
        Btn button;
        std::function<void(ZKLobbyState&)> account;
        // Both lists are compared whole, so an empty one asserts that the press opened or selected
        // nothing.
        std::vector<std::string> popups;
        std::vector<ZKFieldContentsType> tabs;
    };
    using T = ZKFieldContentsType;
    const auto none = [](ZKLobbyState&) {};
    // Pairs of rows show what decides a press. A new-open flag turns the TriPeaks tab into a
    // popup, PVP and MergeMatch need a play game id or show the login alarm, and the event shop
    // follows the event type: 2, 1, or nothing for the default. A star chest with 10 s left to its
    // next season does not open.
    const Case cases[] = {
        {Btn::TriPeaks, none, {}, {T::TriPeaks}},
        {Btn::TriPeaks, [](ZKLobbyState& s) { s.SetNewOpen(ZKLobbyOpenKind::TriPeaks, true); }, {"TriPeaksOpen"}, {}},
        {Btn::PuzzleContents, none, {}, {T::PuzzleContents}},
        {Btn::PVP, [](ZKLobbyState& s) { s.SetPlayGameID("PC_device-7"); }, {}, {T::Pvp}},
        {Btn::MergeMatch, [](ZKLobbyState& s) { s.SetPlayGameID("PC_device-7"); }, {}, {T::MergeMatch}},
        {Btn::PVP, none, {"GameCenterLoginAlarm"}, {}},
        {Btn::MergeMatch, none, {"GameCenterLoginAlarm"}, {}},
        {Btn::Mail, none, {"Mail"}, {}},
        {Btn::WatermeloneShop, [](ZKLobbyState& s) { s.SetSummerEventType(2); }, {"HalloweenCandyShop"}, {}},
        {Btn::WatermeloneShop, [](ZKLobbyState& s) { s.SetSummerEventType(1); }, {"WatermeloneShop"}, {}},
        {Btn::WatermeloneShop, none, {}, {}},
        {Btn::SummerEventDailyReward, [](ZKLobbyState& s) { s.SetSummerEventType(1); }, {"SummerEventDailyReward"}, {}},
        {Btn::StarChest, [](ZKLobbyState& s) { s.SetStarChestNextSeasonRemainSec(10); }, {}, {}},
        {Btn::StarChest, none, {"StarChest"}, {}},
        {Btn::StarChest, [](ZKLobbyState& s) { s.SetIsStarChestNewSeason(true); }, {"StarChestSeasonNewOpen"}, {}},
        {Btn::PiggyBank, [](ZKLobbyState& s) { s.SetIsPiggyBankFull(true); }, {"PiggyBank"}, {}},
        {Btn::MoreGame, none, {}, {}},
        {Btn::MoreGame, [](ZKLobbyState& s) { s.SetIsNetworkReachable(false); }, {"MoreGameToast"}, {}},
        {Btn::InappShop, none, {"GoldShop"}, {}},
        {Btn::StartBundleBuy, none, {}, {}},
    };
    TabWatcher watcher;
    watcher.RegistReceiver(static_cast<int32_t>(ZKMessageKind::SelectFieldContents));
    auto recorder = std::make_shared<ZKAnalytics::Recorder>();
    // SetSink() hands back the sink it replaces, kept here to be put back after the loop.
    auto previous = ZKAnalytics::SetSink(recorder);
    for (const Case& c : cases)
    {
        state = ZKLobbyState{};
        // Set before the row's own edits, and read back below as the login event's parameter.
        state.SetBestClearLevel(37);
        c.account(state);
        // Popups, tabs and events pile up over presses, so all three are emptied for the next row
        // to see its own press alone.
        popups.opened.clear();
        watcher.tabs.clear();
        recorder->Clear();
        R::Press(c.button, state, nullptr);
        const std::string name(R::Name(c.button));
        EXPECT_EQ(popups.Names(), c.popups) << name;
        EXPECT_EQ(watcher.tabs, c.tabs) << name << ": a tab only with the game service's id";
        // The emptiness test comes first because indexing an empty vector is undefined.
        const bool notice = !c.popups.empty() && c.popups[0] == "GameCenterLoginAlarm";
        // An assertion rather than an expectation, since the code below reads the first event and
        // needs one to exist.
        ASSERT_EQ(recorder->Count("chk_ShowPlayGameLogin"), notice ? 1u : 0u) << name;
        if (notice)
        {
            // The level is written with four digits, 37 as 0037. Comparing the whole parameter set
            // also rules out extra ones.
            EXPECT_EQ(recorder->GetEvents()[0].parameters, (ZKAnalytics::Parameters{{"BestClearLevel", "0037"}}));
        }
    }
    ZKAnalytics::SetSink(previous);
    EXPECT_FALSE(state.IsPiggyBankFull()) << "the piggy bank's press clears its badge";
}

// A strip of real buttons: their visibility goes through SetActive, and the
// grid is laid out at most once a frame.
class LobbyLeftBarStrip : public LobbyTest
{
protected:
    // Builds the strip by hand: the grid sits on the strip's own object and each button is a child
    // with a badge below it. The container keeps the order of the list given. Nothing is
    // initialised yet, so a test can still prepare the state.
    ZKUIFieldMainUI_LeftBar& Strip(std::initializer_list<Btn> buttons)
    {
        engine::Object* root = world.CreateObject("LeftBar");
        auto* strip = root->AddComponent<ZKUIFieldMainUI_LeftBar>();
        strip->m_Grid_Left = root->AddComponent<engine::ui::Grid>();
        for (Btn kind : buttons)
        {
            engine::Object* object = world.CreateObject(std::string(R::Name(kind)), root);
            auto* button = object->AddComponent<ZKFieldMainUI_LeftBarObject>();
            button->Kind = kind;
            engine::Object* badge = world.CreateObject("Badge", object);
            // Starts hidden, so a lit badge can only come from a refresh.
            badge->SetActive(false);
            button->m_GuideIcon = badge;
            strip->m_LeftBarObjectContainer.emplace_back(button);
        }
        return *strip;
    }
    // The kind must be one given to Strip(), because the result of Find() is used directly.
    static bool Shown(const ZKUIFieldMainUI_LeftBar& strip, Btn kind) { return strip.Find(kind)->IsActive(); }
};

TEST_F(LobbyLeftBarStrip, TwoButtonsChangedInOneFrameRepositionTheGridOnTwoFrames)
{
    ZKUIFieldMainUI_LeftBar& strip = Strip({Btn::Mail, Btn::SNS, Btn::AuthLogin});
    // Signing in hides the login button. Mail and SNS have nothing to show, so all three buttons
    // start hidden.
    state.SetIsSignedIn(true);
    strip.Initialize();
    // One step for each pending layout brings the count to 3 and leaves none waiting when the real
    // check begins.
    for (int i = 0; i < 3; ++i)
        strip.Step();
    EXPECT_FALSE(Shown(strip, Btn::Mail));
    EXPECT_EQ(strip.GetRepositionCount(), 3) << "the three hidden at the start, one a frame";
    const int start = strip.GetRepositionCount();
    state.SetHasLiveMail(true);
    state.SetHasSNSFeed(true);
    // Both buttons appear in this step but only one layout is done: the count goes from 3 to 4
    // here, to 5 on the next step, and then stays at 5.
    strip.Step();
    EXPECT_TRUE(Shown(strip, Btn::Mail));
    EXPECT_TRUE(Shown(strip, Btn::SNS));
    EXPECT_EQ(strip.GetRepositionCount(), start + 1) << "once in the frame of the change";
    strip.Step();
    EXPECT_EQ(strip.GetRepositionCount(), start + 2) << "the second change on the next frame";
    strip.Step();
    EXPECT_EQ(strip.GetRepositionCount(), start + 2) << "nothing left to lay out";
}

TEST_F(LobbyLeftBarStrip, AfterReleaseTheStripLeavesItsButtonsAlone)
{
    ZKUIFieldMainUI_LeftBar& strip = Strip({Btn::Mail});
    strip.Initialize();
    strip.Release();
    // Live mail would show the button on a strip still in use, so a button that stays hidden
    // proves that neither ShowUI() nor Step() reaches it after Release().
    state.SetHasLiveMail(true);
    strip.ShowUI();
    strip.Step();
    EXPECT_FALSE(Shown(strip, Btn::Mail));
}

// The badges refresh on their own 0.5 s repeat, not every frame.
TEST_F(LobbyLeftBarStrip, TheMailBadgeFollowsItsHalfSecondRepeat)
{
    ZKUIFieldMainUI_LeftBar& strip = Strip({Btn::Mail});
    state.SetHasLiveMail(true);
    strip.Initialize();
    ZKFieldMainUI_LeftBarObject* mail = strip.Find(Btn::Mail);
    mail->StepRepeats(0.1f);
    // Set after the first 0.1 s, so the refresh at the start cannot have seen it. Three more steps
    // make 0.4 s, and the fifth reaches 0.5 s.
    state.SetHasNewMail(true);
    const auto lit = [&] { return mail->m_GuideIcon.Get()->IsActiveSelf(); };
    for (int i = 0; i < 3; ++i)
        mail->StepRepeats(0.1f);
    EXPECT_FALSE(lit()) << "0.4 s after the last refresh";
    mail->StepRepeats(0.1f);
    EXPECT_TRUE(lit()) << "at 0.5 s";
}

TEST_F(LobbyLeftBarStrip, TheSignInBalloonShowsOncePerHomeAndOnlyAfterItsHours)
{
    ZKUIFieldMainUI_LeftBar& strip = Strip({Btn::AuthLogin});
    ZKFieldMainUI_LeftBarObject* signIn = strip.Find(Btn::AuthLogin);
    engine::Object* balloon = world.CreateObject("Balloon", &signIn->GetObject());
    signIn->m_Balloon = balloon;
    state.SetAuthLoginBalloonDelayHour(24);
    state.SetUnixNow(1'000'000);
    // One hour short of the 24 hour delay.
    state.SetAuthLoginBalloonTime(1'000'000 - 23 * 3600);
    strip.Initialize();
    signIn->UpdateShowBalloon();
    EXPECT_FALSE(balloon->IsActiveSelf()) << "23 hours since it was last shown";
    EXPECT_EQ(state.AuthLoginBalloonTime(), 1'000'000 - 23 * 3600) << "the stored time stays";
    // Now exactly 24 hours have passed, yet the check was already used up by the first call. The
    // second Initialize() allows another, and its success shows that the full delay itself is
    // enough.
    state.SetUnixNow(1'000'000 + 3600);
    signIn->UpdateShowBalloon();
    EXPECT_FALSE(balloon->IsActiveSelf()) << "checked once per initialisation";
    strip.Initialize();
    signIn->UpdateShowBalloon();
    EXPECT_TRUE(balloon->IsActiveSelf());
    // Showing the balloon stores the current time, from which the next delay counts.
    EXPECT_EQ(state.AuthLoginBalloonTime(), 1'000'000 + 3600);
}
} // namespace
