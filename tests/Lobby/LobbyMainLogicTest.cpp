/*
 * Drives the lobby's tab switcher, its main logic and whole scene visits, and judges them by what
 * they leave behind: popups opened, stage entries sent, goods-bar values, hook calls and object
 * positions. A visit goes through Setup, then RunFirstContents or the load steps, then messages
 * and frames run by hand, and ends with Release. Much of the lobby is reached through process-wide
 * services, hooks and view instances, so a test that fills them with lambdas over its own locals
 * depends on their being reset before the next one. Time passes as the tests run frames of 0.1
 * seconds, which is why waits and slides are counted in frames.
 */
#include "LobbyTestWorld.h"

#include "ZKAvatarServices.h"
#include "ZKFieldContentsControllers.h"
#include "ZKFieldContentsSwitcher.h"
#include "ZKFieldHomeLogic.h"
#include "ZKFieldContentsLogicFactory.h"
#include "ZKFieldMainLogic.h"
#include "ZKIngameSceneParts.h"
#include "ZKInputLocker.h"
#include "ZKItemData.h"
#include "ZKLobbySceneFramework.h"
#include "ZKSceneChangeArgs.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKUICharacterInventoryItemList.h"
#include "ZKUICharacterInventoryItemObject.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIFieldContents_Character.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIFieldContents_Pvp.h"
#include "ZKUIFieldMain.h"
#include "ZKUIGlobalTextureLight.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIMessages.h"

#include "engine/AudioSource.h"
#include "engine/Texture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using T = ZKFieldContentsType;

// A tab that writes down what the switcher tells it.
struct Journal final : ZKFieldContentsPlainController
{
    // The log is held by reference and belongs to the test, so it must outlive the switcher that
    // owns the tab.
    Journal(T kind, std::vector<std::string>& log) : ZKFieldContentsPlainController(kind), m_log(log) {}
    void OnEnter(T previous) override { m_log.push_back(Name() + ".Enter(" + std::to_string(int(previous)) + ")"); }
    void OnLeave(T next) override { m_log.push_back(Name() + ".Leave(" + std::to_string(int(next)) + ")"); }
    // The name is the tab's enum value as a number, so "2.Leave(3)" reads as tab 2 being told that
    // tab 3 comes next.
    std::string Name() const { return std::to_string(int(GetContentsType())); }
    std::vector<std::string>& m_log;
};

TEST(LobbySwitcher, LeavesTheCurrentTabThenEntersTheNewOneWithThePreviousKind)
{
    // Declared before the switcher and so destroyed after it: the tabs the switcher owns keep a
    // reference to this vector.
    std::vector<std::string> log;
    ZKFieldContentsSwitcher switcher;
    for (T kind : {T::Home, T::Costume, T::Guitar})
        switcher.Add(std::make_unique<Journal>(kind, log));
    EXPECT_EQ(switcher.GetCurrentType(), T::MaxCount) << "no tab before the first selection";
    EXPECT_TRUE(switcher.Select(T::Costume));
    EXPECT_TRUE(switcher.Select(T::Guitar));
    EXPECT_FALSE(switcher.Select(T::Guitar)) << "the current tab again changes nothing";
    // Costume is 2, Guitar is 3 and MaxCount is 10. The first selection has nothing to leave, so
    // it logs just an enter with 10 as the previous kind. The second logs the leave before the
    // enter, and the refused third adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"2.Enter(10)", "2.Leave(3)", "3.Enter(2)"}));
    EXPECT_EQ(switcher.GetCurrentType(), T::Guitar);
    switcher.Release();
    EXPECT_EQ(switcher.GetCurrentType(), T::MaxCount) << "nothing current once the tabs are gone";
}

TEST(LobbySwitcher, TheFactoryMakesTenTabsInOrderAndNoneOutsideThem)
{
    ZKFieldContentsSwitcher switcher;
    switcher.Init();
    ASSERT_EQ(switcher.Count(), 10u);
    // The factory is asked through raw numbers, so the kinds must stay a gapless run from 0 to 9,
    // with MaxCount equal to their number.
    for (int32_t kind = 0; kind < 10; ++kind)
        EXPECT_NE(switcher.GetController(T(kind)), nullptr) << kind;
    EXPECT_NE(switcher.GetController<ZKFieldHomeLogic>(T::Home), nullptr);
    EXPECT_EQ(switcher.GetController<ZKFieldHomeLogic>(T::Deco), nullptr) << "the typed form checks the class";
    EXPECT_NE(switcher.GetController<ZKFieldContentsMergeMatchController>(T::MergeMatch), nullptr);
    switcher.Release();
}

using LobbyMainLogic = LobbyTest;

// Start opens the enter popup for best clear + 1 (at most the last normal
// level), or the endless stage with its stored level once the last is cleared.
TEST_F(LobbyMainLogic, StartOffersTheNextLevelOrTheEndlessStage)
{
    // The first three numbers go into the state and the last two fields are what the popup must
    // show. With best 29 of 30 the next level is 30, still a normal one. With best 30 of 30 there
    // is no level 31 to offer, so the stored endless level 7 is shown. Best 31 takes the same path
    // with its stored 4.
    struct Case
    {
        int32_t best, last, stored;
        int32_t level;
        bool infinite;
    };
    const Case cases[] = {
        {0, 30, 1, 1, false}, {1, 30, 1, 2, false}, {29, 30, 1, 30, false}, {30, 30, 7, 7, true}, {31, 30, 4, 4, true},
    };
    for (const Case& c : cases)
    {
        popups.opened.clear();
        state.SetBestClearLevel(c.best);
        state.SetLastNormalLevel(c.last);
        state.SetInfiniteLevel(c.stored);
        // The endless stage and the numbered level get different stage types, so the popup's type
        // tells which of the two was read. In the endless rows Super is stored under the very
        // level number shown, and must still not be picked.
        state.SetInfiniteStageType(ZKStageType::Hard);
        state.SetStageType(c.level, ZKStageType::Super);
        ZKFieldMainLogic main;
        main.Init();
        main.StartNextStage();
        ASSERT_EQ(popups.opened.size(), 1u) << c.best;
        // A reference into the popup record, so the record must not be cleared or grow while the
        // call is in use. The next round clears it.
        const ZKLobbyPopupCall& call = popups.opened[0];
        EXPECT_EQ(call.Popup, ZKLobbyPopup::IngameEnter);
        EXPECT_EQ(call.Value, c.level) << c.best;
        EXPECT_EQ(call.Flag, c.infinite) << c.best;
        EXPECT_EQ(call.StageType, c.infinite ? ZKStageType::Hard : ZKStageType::Super) << c.best;
        // Play in the popup sends the entry with the chosen boosters.
        entries.clear();
        // Stands for the player's press on play: the callback handed to the popup is run directly,
        // with two chosen boosters and a free one.
        call.OnPlay({401, 402}, 405);
        ASSERT_EQ(entries.size(), 1u);
        // An endless entry is sent with level 0 and the infinite flag, although the popup showed
        // the stored endless level.
        EXPECT_EQ(entries[0].level, c.infinite ? 0 : c.level);
        EXPECT_EQ(entries[0].infinite, c.infinite);
        EXPECT_EQ(entries[0].boosts, (std::vector<uint32_t>{401, 402}));
        EXPECT_EQ(entries[0].free, 405u);
        main.Release();
    }
}

TEST_F(LobbyMainLogic, StartOnALevelWithoutAStageOpensNothing)
{
    // Best -1 puts the next level at 0, and the last normal level of 0 lets it stay there. Since
    // -1 is below 0 the endless stage is not offered either, so level 0 is looked up and no stage
    // is found for it.
    state.SetLastNormalLevel(0);
    state.SetBestClearLevel(-1);
    ZKFieldMainLogic main;
    main.Init();
    main.StartNextStage();
    EXPECT_TRUE(popups.opened.empty());
}

TEST_F(LobbyMainLogic, TheBackKeyAsksWhetherToQuitExceptDuringATutorialStep)
{
    ZKFieldMainLogic main;
    main.Init();
    main.OnFieldReady();
    EXPECT_TRUE(main.OnInputEvent(ZKInputEventType::Escape)) << "the lobby is the last to hear the key";
    ASSERT_EQ(popups.Names(), (std::vector<std::string>{"QuitConfirm"}));
    // Closing does not shorten the record: opened counts the popups ever opened since it was
    // cleared. The count of 1 below therefore means that the second press opened no new one.
    popups.CloseLast();
    state.SetIsTutorialStepRunning(true);
    main.OnInputEvent(ZKInputEventType::Escape);
    EXPECT_EQ(popups.opened.size(), 1u) << "a tutorial step keeps the key";
}

// The counters start without what the flights will bring; the pending gold
// is never more than the saved gold.
TEST_F(LobbyMainLogic, TheGoodsCountersStartNetOfThePendingRewards)
{
    // Shown is saved less pending less bundle, and not below 0. Saved 1000 with pending 200 and
    // bundle 50 shows 750. Saved 300 with pending 500 has the pending cut to 300 and shows 0.
    // Saved 100 with pending 80 and bundle 50 also shows 0, but the pending stays 80, because it
    // is held to the saved gold by itself, without the bundle.
    struct Case
    {
        int32_t saved, pending, bundle, chocolate;
        int32_t shown, pendingAfter;
        bool chocoPending;
    };
    const Case cases[] = {
        {1000, 0, 0, 0, 1000, 0, false}, {1000, 250, 0, 0, 750, 250, false}, {300, 500, 0, 0, 0, 300, false},
        {1000, 200, 50, 2, 750, 200, true}, {100, 80, 50, 0, 0, 80, false},
    };
    // The state keeps the pointer, so it is set once and every round's changes are seen through
    // it. The cut made to the pending gold comes back the same way.
    state.SetPendingReward(&pending);
    for (const Case& c : cases)
    {
        hud.clear();
        pending.Reset();
        pending.RewardGold = c.pending;
        pending.RewardChoco = c.chocolate;
        if (c.bundle > 0)
        {
            pending.RewardBundle = std::make_shared<ZKRewardResult>();
            pending.RewardBundle->GoldChange = c.bundle;
        }
        state.SetSavedGold(c.saved);
        // Called on the class without a main logic: the values come from the state and its pending
        // reward alone.
        ZKFieldMainLogic::InitCurrencyHud();
        ASSERT_EQ(hud.size(), 1u);
        EXPECT_EQ(hud[0].gold, c.shown) << c.saved << " " << c.pending;
        EXPECT_EQ(hud[0].chocoPending, c.chocoPending);
        EXPECT_EQ(pending.RewardGold, c.pendingAfter);
    }
}

TEST_F(LobbyMainLogic, TheDecorationTabShowsOnlyStarsWhileItIsCurrent)
{
    ZKFieldMainLogic main;
    main.Init();
    main.OnFieldReady();
    // OnFieldReady has already made the home current, so this selection is refused and neither
    // enters nor leaves a tab.
    main.SelectContents(T::Home);
    EXPECT_TRUE(starsOnly.empty()) << "the current tab again changes nothing";
    main.SelectContents(T::Deco);
    main.SelectContents(T::Home);
    // Entering the decoration tab gives the true and leaving it gives the false, so one round trip
    // makes exactly two entries.
    EXPECT_EQ(starsOnly, (std::vector<bool>{true, false}));
    EXPECT_EQ(main.GetSwitcher()->GetCurrentType(), T::Home);
}

using LobbyScene = LobbyTest;

// The return from a stage: the asked tab after Home; right after the second
// level the pending reward is dropped and the decoration tab opens instead.
TEST_F(LobbyScene, TheFirstTabFollowsTheArgumentsAndTheSecondLevelsClearOpensDeco)
{
    // The decoration tab needs three things together: the home asked for, best clear at exactly 2
    // and a reward pending. Each of the first four rows after the first changes one of them or
    // more, and then the asked tab opens and the reward is left as it was.
    struct Case
    {
        T tab;
        int32_t best;
        bool pending;
        T current;
        bool pendingAfter;
    };
    const Case cases[] = {
        {T::Home, 2, true, T::Deco, false},       {T::Home, 3, true, T::Home, true},
        {T::Home, 2, false, T::Home, false},      {T::MergeMatch, 2, true, T::MergeMatch, true},
        {T::PuzzleContents, 5, false, T::PuzzleContents, false},
    };
    state.SetPendingReward(&pending);
    for (const Case& c : cases)
    {
        pending.Reset();
        if (c.pending)
            pending.AddStageClear(120, 3, 0, 0, 0);
        state.SetBestClearLevel(c.best);
        auto args = std::make_shared<ZKFieldSceneArgs>();
        args->ReturnFromPlay = true;
        args->StartTab = c.tab;
        // Setup is handed a bare pointer, so the arguments stay owned here. They are declared
        // before the scene and outlive it.
        ZKLobbySceneFramework scene;
        scene.Setup(args.get());
        EXPECT_TRUE(scene.IsFromStage());
        // Setup reads where the player came from; the first tab is chosen in this later call, so
        // the switcher is checked after it.
        scene.RunFirstContents();
        EXPECT_EQ(scene.GetMainLogic()->GetSwitcher()->GetCurrentType(), c.current) << int(c.tab) << " " << c.best;
        EXPECT_EQ(pending.HasAny(), c.pendingAfter) << int(c.tab) << " " << c.best;
        scene.Release();
    }
}

TEST_F(LobbyScene, WithoutArgumentsTheHomeShowsAndMessagesSwitchTabs)
{
    ZKLobbySceneFramework scene;
    // Null arguments are the plain entry into the lobby: not from a stage, and with the home as
    // first tab.
    scene.Setup(nullptr);
    EXPECT_FALSE(scene.IsFromStage());
    scene.RunFirstContents();
    EXPECT_EQ(scene.GetMainLogic()->GetSwitcher()->GetCurrentType(), T::Home);
    auto select = std::make_shared<ZKSelectFieldContentsMessage>();
    select->Contents = T::TriPeaks;
    // The message is delivered before this call returns, so the tab can be checked on the next
    // line without running a frame.
    ZKMessageSender::SendAndFlush(select);
    EXPECT_EQ(scene.GetMainLogic()->GetSwitcher()->GetCurrentType(), T::TriPeaks);
    ZKMessageSender::SendAndFlush(std::make_shared<ZKMoveGuideStartIngameMessage>());
    EXPECT_EQ(popups.Names(), (std::vector<std::string>{"IngameEnter"})) << "the guide starts the next stage";
    scene.Release();
    // Sent once more after the release, when the main logic that would switch the tab has been
    // given up. There is nothing to compare; the test passes if the message does no harm.
    ZKMessageSender::SendAndFlush(select);
}

// Every visit starts as the lobby: the play place is the lobby's (so a
// purchase after a play is not booked on the last stage), the PvP room is
// left before anything else and the day's contents are asked for.
TEST_F(LobbyScene, EachVisitLeavesTheRoomAsksForTheDayAndRecordsTheLobbyAsThePlace)
{
    std::vector<std::string> calls;
    ZKLobbyServices& s = ZKLobbyServices::Get();
    s.LeaveRoom = [&] { calls.push_back("LeaveRoom"); };
    s.UpdateDailyContents = [&] { calls.push_back("UpdateDailyContents"); };
    ZKIngameSceneParts::Get().SetPlayPlace = [&](ZKPlayPlace place, int32_t level)
    { calls.push_back("Place(" + std::to_string(int(place)) + "," + std::to_string(level) + ")"); };
    // Both ways into the lobby are tried, since the same three calls must come whether or not the
    // player returns from a stage.
    for (bool fromStage : {false, true})
    {
        calls.clear();
        auto args = std::make_shared<ZKFieldSceneArgs>();
        args->ReturnFromPlay = fromStage;
        ZKLobbySceneFramework scene;
        scene.Setup(fromStage ? args.get() : nullptr);
        // Setup alone makes all three calls, and comparing the whole list fixes their order as
        // well. In "Place(1,0)" the 1 is the lobby's enum value and the 0 is the level, as no
        // stage is being played.
        EXPECT_EQ(calls, (std::vector<std::string>{"LeaveRoom", "UpdateDailyContents", "Place(1,0)"}))
            << fromStage;
        scene.Release();
    }
    // The hook sits in a shared object and writes to this test's local list, so it has to go
    // before the list does.
    ZKIngameSceneParts::Reset();
}

// After an album's photo (the message from the album, or the lobby's own
// call) the home comes back, input is held for half a second, then the feed
// opens on the current album's post; a visit that ends first frees the input.
TEST_F(LobbyScene, TheAlbumFeedStepWaitsUnderALockThenOpensTheFeedOnTheAlbumsPost)
{
    world.CreateObject("InputLocker")->AddComponent<ZKInputLocker>();
    ZKInputLocker* locker = ZKInputLocker::Instance();
    ASSERT_NE(locker, nullptr);
    // Whether the step holds its own key (the tabs take keys of their own).
    const auto held = [locker]
    {
        const char* key = ZKLobbySceneFramework::AlbumFeedLockKey;
        // Taking the key is the probe: it fails when the key is already held. When it succeeds,
        // the probe itself now holds the key and must give it back, or the next question would be
        // answered wrongly.
        const bool free = locker->DirectLock(key);
        if (free)
            locker->DirectUnLock(key);
        return !free;
    };
    for (bool released : {false, true})
    {
        SCOPED_TRACE(released ? "the visit ends first" : "the feed opens");
        popups.opened.clear();
        ZKLobbySceneFramework scene;
        scene.Setup(nullptr);
        scene.RunFirstContents();
        auto select = std::make_shared<ZKSelectFieldContentsMessage>();
        // Another tab is opened first, so that being on the home afterwards shows that the message
        // brought it back.
        select->Contents = T::Costume;
        ZKMessageSender::SendAndFlush(select);
        ZKMessageSender::SendAndFlush(std::make_shared<ZKForceShowSNSUIMessage>());
        EXPECT_EQ(scene.GetMainLogic()->GetSwitcher()->GetCurrentType(), T::Home);
        EXPECT_TRUE(held());
        const auto step = [&](int frames)
        {
            for (int i = 0; i < frames; ++i)
            {
                // The frame moves the clock on before the scene's own update looks at it. The test
                // makes both calls itself, as no running scene does it here.
                world.RunFrame(0.1);
                scene.OnStartedUpdate();
            }
        };
        if (released)
        {
            // Two frames are 0.2 seconds, so the visit ends while the step is still waiting and
            // the key is still held.
            step(2);
            scene.Release();
            EXPECT_FALSE(held()) << "no lock outlives the visit";
            EXPECT_TRUE(popups.opened.empty());
            continue;
        }
        // Four frames come to 0.4 seconds, short of the half second. The two after them make 0.6,
        // a frame past the limit, so small rounding in the sums of 0.1 does not decide the result.
        step(4);
        EXPECT_TRUE(popups.opened.empty()) << "not before half a second";
        EXPECT_TRUE(held());
        step(2);
        ASSERT_EQ(popups.Names(), (std::vector<std::string>{"SNS"}));
        EXPECT_TRUE(popups.opened[0].Flag) << "on the current album's post";
        EXPECT_FALSE(scene.IsAlbumFeedWaiting());
        EXPECT_FALSE(held());
        // A whole further second, to show that the step has ended and does not open the feed
        // again.
        step(10);
        EXPECT_EQ(popups.opened.size(), 1u) << "once";
        scene.Release();
    }
}
} // namespace

// One visit's load, as the load process runs it, a step at a time.
static void LoadVisit(engine::World& world, ZKLobbySceneFramework& scene)
{
    scene.Setup(nullptr);
    ZKSceneLoadFunctionList steps;
    scene.OnRegisterLoadFunctions(steps);
    // A routine that returns false is not finished: a frame runs and it is called again, up to ten
    // times. The limit keeps a step that never finishes from hanging the test. Empty entries are
    // passed over.
    for (size_t i = 0; i < steps.Count(); ++i)
        if (const auto* step = steps.GetAt(i))
            for (int frame = 0; frame < 10 && !step->routine(); ++frame)
                world.RunFrame(0.1);
    world.RunFrame(0.1);
}

// The home takes the bar of tabs with it when it hides by itself and brings
// it back when it shows; a switch to another tab leaves the bar in place,
// since every other tab is left through it.
TEST_F(LobbyScene, TheHomeSlidesTheBarAwayAndBackAndTheOtherTabsKeepIt)
{
    // Both templates must be registered before the load, which makes the main screen and the
    // home's view from them.
    ZKUIFieldMain::RegisterTemplate(world.GetTemplates());
    ZKUIFieldContents_Home::RegisterTemplate(world.GetTemplates());
    ZKLobbySceneFramework scene;
    LoadVisit(world, scene);
    ZKFieldMainLogic* logic = scene.GetMainLogic();
    ZKUIFieldMain* main = ZKUIFieldMain::Get();
    ZKUIFieldContents_Home* home = ZKUIFieldContents_Home::Get();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(home, nullptr);
    const engine::Object* bar = main->m_BottomBar.Get();
    ASSERT_NE(bar, nullptr);
    // The resting height, read after the load and before anything moves. Every later check is made
    // against it.
    const float place = bar->GetTransform().GetLocalPosition().y;
    // inPlace is where the bar must end up and slides is whether it moves on the way. The rows run
    // in order on one scene and build on each other: the hide needs the home as current tab, and
    // the PvP row needs the bar brought back by the show before it.
    const struct
    {
        const char* step;
        std::function<void()> run;
        bool inPlace;
        bool slides;
    } cases[] = {
        {"to the outfit tab", [&] { logic->SelectContents(T::Costume); }, true, false},
        {"to the guitar tab", [&] { logic->SelectContents(T::Guitar); }, true, false},
        {"back home", [&] { logic->SelectContents(T::Home); }, true, false},
        {"the home hides", [&] { home->Hide(false); }, false, true},
        {"the home shows", [&] { home->Show(); }, true, true},
        {"to the PvP tab", [&] { logic->SelectContents(T::Pvp); }, true, false},
    };
    for (const auto& c : cases)
    {
        // Measured again for every row, because the row before may have left the bar away from its
        // place.
        const float before = bar->GetTransform().GetLocalPosition().y;
        c.run();
        world.RunFrame(0.1);
        const float after = bar->GetTransform().GetLocalPosition().y;
        if (c.slides)
        {
            // One frame is 0.1 of the slide's 0.25 seconds, so the bar must have left its start
            // and not yet reached its end. The end is the resting height, or 150 below it when
            // hiding. A bar that jumped there at once would fail the second check.
            EXPECT_NE(after, before) << c.step << ": the bar slides";
            EXPECT_NE(after, c.inPlace ? place : place - 150) << c.step << ": over a quarter second";
        }
        else
            EXPECT_FLOAT_EQ(after, before) << c.step << ": the bar stays";
        // Five more frames make 0.6 seconds in all, well past the end of the slide.
        for (int i = 0; i < 5; ++i)
            world.RunFrame(0.1);
        const float y = bar->GetTransform().GetLocalPosition().y;
        if (c.inPlace)
            EXPECT_FLOAT_EQ(y, place) << c.step;
        else
            EXPECT_LT(y, place - 100) << c.step << ": below the screen's edge";
        // The bar is moved out of sight, not switched off, so it stays active even while hidden.
        EXPECT_TRUE(bar->IsActiveSelf()) << c.step;
    }
    scene.Release();
    // The main screen and the home are shared instances that the scene's release does not free, so
    // the test frees them for the next one.
    ZKUIFieldMain::FreeInstance();
    ZKUIFieldContents_Home::FreeInstance();
}

// The home's photo of the album: the goods bar, the home (and with it the
// bar of tabs), the settings button and the way home leave the picture; the
// bar, the home and the settings button come back when the photo is done,
// the way home with the feed half a second later. A visit cut short leaves
// the next one its way home.
TEST_F(LobbyScene, ThePhotoPutsAsideTheSettingsAndTheWayHomeAndGivesThemBack)
{
    ZKUIFieldMain::RegisterTemplate(world.GetTemplates());
    ZKUIFieldContents_Home::RegisterTemplate(world.GetTemplates());
    std::vector<std::string> hud;
    // Keeps the callback that ends the photo, so the test decides when the photo is done, or that
    // it never is.
    std::function<void(std::shared_ptr<engine::Texture>)> shutter;
    ZKLobbyServices& s = ZKLobbyServices::Get();
    s.CurrentAlbumIndex = [] { return 1; };
    s.HudHidden = [&](bool hidden) { hud.push_back(hidden ? "hidden" : "back"); };
    s.TakeAlbumPhoto = [&](std::function<void(std::shared_ptr<engine::Texture>)> done)
    { shutter = std::move(done); };
    for (bool cutShort : {false, true})
    {
        SCOPED_TRACE(cutShort ? "the visit ends during the photo" : "the photo is done");
        hud.clear();
        popups.opened.clear();
        // Emptied each round, so that finding it set later proves that this round's capture asked
        // for a photo.
        shutter = nullptr;
        ZKLobbySceneFramework scene;
        LoadVisit(world, scene);
        ZKUIFieldMain* main = ZKUIFieldMain::Get();
        ZKUIFieldContents_Home* home = ZKUIFieldContents_Home::Get();
        ASSERT_NE(main, nullptr);
        ASSERT_NE(home, nullptr);
        const engine::Object* bar = main->m_BottomBar.Get();
        const float place = bar->GetTransform().GetLocalPosition().y;
        EXPECT_TRUE(main->IsHomeExitBtnActive());
        EXPECT_TRUE(main->IsSettingBtnShown());
        const auto step = [&](int frames)
        {
            for (int i = 0; i < frames; ++i)
            {
                world.RunFrame(0.1);
                scene.OnStartedUpdate();
            }
        };
        auto capture = std::make_shared<ZKCaptureAlbumMessage>();
        capture->CaptureValue = 1;
        ZKMessageSender::SendAndFlush(capture);
        // The capture does not ask for its photo at once, so it is given three frames, 0.3
        // seconds, to get there.
        step(3);
        ASSERT_TRUE(shutter) << "the capture frame shows";
        EXPECT_EQ(hud, (std::vector<std::string>{"hidden"}));
        EXPECT_FALSE(home->GetObject().IsActiveSelf());
        EXPECT_FALSE(main->IsSettingBtnShown());
        EXPECT_FALSE(main->IsHomeExitBtnActive());
        if (cutShort)
        {
            // The visit ends with the callback never called, so nothing of the photo's own ending
            // gives the buttons back. The main screen outlives the visit, which is why main and
            // bar can still be read after the next load.
            scene.Release();
            ZKLobbySceneFramework next;
            LoadVisit(world, next);
            EXPECT_TRUE(main->IsHomeExitBtnActive()) << "the next visit has its way home";
            EXPECT_TRUE(main->IsSettingBtnShown());
            EXPECT_FLOAT_EQ(bar->GetTransform().GetLocalPosition().y, place);
            next.Release();
            continue;
        }
        // The photo ends here, with no texture. The goods bar, the home and the settings button
        // must be back as soon as this call returns.
        shutter(nullptr);
        EXPECT_EQ(hud, (std::vector<std::string>{"hidden", "back"}));
        EXPECT_TRUE(home->GetObject().IsActiveSelf());
        EXPECT_TRUE(main->IsSettingBtnShown());
        EXPECT_FALSE(main->IsHomeExitBtnActive()) << "not before the feed";
        EXPECT_TRUE(popups.opened.empty());
        // Delivers what the end of the photo left waiting on the bus. It has to come before the
        // frames are counted: six of them make 0.6 seconds, past the half second before the feed.
        ZKMessageSender::GetBus()->Flush();
        step(6);
        ASSERT_EQ(popups.Names(), (std::vector<std::string>{"SNS"}));
        EXPECT_TRUE(main->IsHomeExitBtnActive()) << "with the feed";
        // The world alone is run here, without the scene's update: the bar's slide needs nothing
        // but time.
        for (int i = 0; i < 5; ++i)
            world.RunFrame(0.1);
        EXPECT_FLOAT_EQ(bar->GetTransform().GetLocalPosition().y, place) << "slid back in";
        scene.Release();
    }
    ZKUIFieldMain::FreeInstance();
    ZKUIFieldContents_Home::FreeInstance();
}

// The main screen stays from one visit to the next, and the tabs' views
// under it are made by every visit's load: the last visit's go with it, so
// however many visits there were, each tab holds one view.
TEST_F(LobbyScene, EveryVisitLeavesOneViewPerCharacterAndAlbumTab)
{
    ZKUIFieldMain::RegisterTemplate(world.GetTemplates());
    const T tabs[] = {T::Costume, T::Guitar, T::Album, T::Accessory};
    // Three visits, because a view left behind adds up: the second visit would find two children
    // under a tab and the third three.
    for (int visit = 1; visit <= 3; ++visit)
    {
        SCOPED_TRACE("visit " + std::to_string(visit));
        ZKLobbySceneFramework scene;
        LoadVisit(world, scene);
        const ZKUIFieldMain* main = ZKUIFieldMain::Get();
        ASSERT_NE(main, nullptr);
        ASSERT_EQ(scene.GetMainLogic()->GetSwitcher()->GetCurrentType(), T::Home);
        for (T tab : tabs)
        {
            const engine::Object* parent = main->GetFieldContentsParent(tab);
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent->GetChildCount(), 1u) << "tab " << int(tab);
        }
        scene.Release();
        // Gives the views released with the visit a frame to go, before the children are counted
        // again.
        world.RunFrame(0.1);
    }
    // The main screen is still there after the last release, so its empty parents can be looked at
    // before it is freed.
    for (T tab : tabs)
        EXPECT_EQ(ZKUIFieldMain::Get()->GetFieldContentsParent(tab)->GetChildCount(), 0u)
            << "tab " << int(tab) << ": nothing is left after the last visit";
    ZKUIFieldMain::FreeInstance();
}

// The visit's end stops the goods bar following the goods: the next scene
// sets it up again.
TEST_F(LobbyScene, TheVisitsEndStopsTheGoodsBar)
{
    ZKUIDefaultTemplates::Register(world.GetTemplates());
    ZKUIFieldMain::RegisterTemplate(world.GetTemplates());
    const engine::ObjectTemplate* made = world.GetTemplates().Find(ZKUIGoodsInfo::TemplatePath);
    ASSERT_NE(made, nullptr);
    // The bar is made by the test and belongs to the world, not to the scene. It can therefore be
    // asked after the scene is gone, and has to be destroyed by hand at the end.
    auto* bar = world.GetTemplates().Instantiate(*made)->GetComponent<ZKUIGoodsInfo>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll));
    {
        ZKLobbySceneFramework scene;
        LoadVisit(world, scene);
        EXPECT_TRUE(bar->IsPolling());
        scene.Release();
    }
    EXPECT_FALSE(bar->IsPolling());
    world.DestroyImmediate(&bar->GetObject());
    ZKUIFieldMain::FreeInstance();
}

// The shine over the pictures waits until a scene starts it: the lobby does
// as it reports itself loaded.
TEST_F(LobbyScene, TheLoadedLobbyStartsTheShineOverItsPictures)
{
    ZKUIDefaultTemplates::Register(world.GetTemplates());
    ZKUIGlobalTextureLight* light = ZKUIGlobalTextureLight::CreateInstance();
    ASSERT_NE(light, nullptr);
    ASSERT_EQ(ZKUIGlobalTextureLight::Get(), light);
    // A frame passes with the light in place and no scene, to show that it does not start by
    // itself.
    world.RunFrame(0.1);
    ASSERT_FALSE(light->IsRunning()) << "idle before";
    ZKLobbySceneFramework scene;
    scene.Setup(nullptr);
    // The start is a routine and needs a component to run on. Which one does not matter; an audio
    // listener is simply at hand.
    auto* host = world.CreateObject("Host")->AddComponent<engine::AudioListener>();
    host->StartRoutine(scene.BeginStart());
    world.RunFrame(0.1);
    EXPECT_TRUE(scene.IsLoaded());
    EXPECT_TRUE(light->IsRunning());
    EXPECT_GE(light->GetCountdown(), 3.0f) << "a fresh wait";
    scene.Release();
    // The object goes as the next frame passes, so the instance is looked up after that frame.
    light->GetObject().Destroy();
    world.RunFrame(0.1);
    EXPECT_EQ(ZKUIGlobalTextureLight::Get(), nullptr) << "gone with its object";
}

using LobbyRankedTabs = LobbyTest;

// Leaving either ranked tab forgets the rank shown before the last result,
// so the places gained show on the first visit only, and clears the mode's
// new-open mark; the other mode's mark stays.
TEST_F(LobbyRankedTabs, LeavingForgetsTheRankBeforeTheResultAndClearsTheNewOpenMark)
{
    // Both marks are lit before each round, so the test sees the tab's own mark go out and the
    // other one stay.
    const struct
    {
        T tab;
        ZKLobbyOpenKind mark, other;
    } cases[] = {{T::Pvp, ZKLobbyOpenKind::Pvp, ZKLobbyOpenKind::MergeMatch},
                 {T::MergeMatch, ZKLobbyOpenKind::MergeMatch, ZKLobbyOpenKind::Pvp}};
    for (const auto& c : cases)
    {
        int forgotten = 0;
        // Both modes' hooks raise the same counter, so a tab that called the other mode's hook as
        // well as its own would end at 2.
        ZKUIFieldContents_Pvp::Hooks().ForgetRankBeforeResult = [&] { ++forgotten; };
        ZKFieldContentsMergeMatchController::ForgetRankBeforeResult = [&] { ++forgotten; };
        state.SetNewOpen(ZKLobbyOpenKind::Pvp, true);
        state.SetNewOpen(ZKLobbyOpenKind::MergeMatch, true);
        const auto controller = ZKFieldContentsLogicFactory::Create(c.tab);
        ASSERT_NE(controller, nullptr);
        // The controller is used without a switcher, so the test keeps the switcher's order
        // itself: enter first, then leave.
        controller->OnEnter(T::Home);
        controller->OnLeave(T::Home);
        EXPECT_EQ(forgotten, 1) << int(c.tab);
        EXPECT_FALSE(state.IsNewOpen(c.mark)) << int(c.tab);
        EXPECT_TRUE(state.IsNewOpen(c.other)) << int(c.tab);
    }
    // These hooks outlive the test and point at a counter that ended with its round, so they are
    // cleared.
    ZKUIFieldContents_Pvp::Hooks() = {};
    ZKFieldContentsMergeMatchController::ForgetRankBeforeResult = nullptr;
}

using LobbyRoomTabs = LobbyTest;

namespace
{
// Writes down the lesson triggers the tabs send to the lobby.
struct TriggerLog final : ZKMessageReceiver
{
    TriggerLog() { RegistReceiver(static_cast<int32_t>(ZKMessageKind::StartUITutorial)); }
    void OnMessageProc(const ZKUIMessage& message) override
    {
        // Messages arrive as their base type; the cast picks out the lesson starts and gives null
        // for anything else, which is ignored.
        if (const auto* start = dynamic_cast<const ZKStartUITutorialMessage*>(&message))
            triggers.push_back(start->Trigger);
    }
    std::vector<ZKTutorialStartConditionType> triggers;
};
} // namespace

// The lessons that wait for the player to leave the decoration room start
// when the tab is left, whichever tab comes next, and not on entering it.
TEST_F(LobbyRoomTabs, LeavingTheDecorationTabStartsTheRoomsExitLessons)
{
    // Made before the tab is used, since it can record just the messages sent once it is
    // registered.
    TriggerLog log;
    ZKAlbumDecoEditController deco;
    deco.OnEnter(T::Home);
    EXPECT_TRUE(log.triggers.empty());
    deco.OnLeave(T::Costume);
    deco.OnEnter(T::Costume);
    deco.OnLeave(T::Home);
    // Two entries for two leaves, one towards the outfits and one towards the home. The enter
    // between them adds none. The test flushes no messages itself: the triggers have arrived by
    // the time the leave returns.
    EXPECT_EQ(log.triggers, (std::vector<ZKTutorialStartConditionType>(
                                2, ZKTutorialStartConditionType::AlbumExitTutorial)));
}

// A reward that brings a new outfit, guitar or charm lights its new mark on
// the open tab's strip at once, without leaving the tab; after the visit
// the message reaches nothing.
TEST_F(LobbyRoomTabs, ARewardLightsTheNewMarksOfTheCharacterTabs)
{
    ZKUIFieldMain::RegisterTemplate(world.GetTemplates());
    ZKUIFieldMain* main = ZKUIFieldMain::Create(nullptr);
    ASSERT_NE(main, nullptr);
    std::map<uint32_t, std::unique_ptr<ZKItemData>> items;
    const struct
    {
        T tab;
        ZKItemType type;
    } cases[] = {{T::Costume, ZKItemType::Costume},
                 {T::Guitar, ZKItemType::Guitar},
                 {T::Accessory, ZKItemType::Accessory}};
    // One switch for the whole stock: the IsNew hook reads it at each call, so changing it here
    // changes what the tabs see at their next refresh.
    bool fresh = false;
    ZKAvatarServices& avatars = ZKAvatarServices::Get();
    avatars.FindItem = [&](uint32_t uid) -> const ZKItemData*
    { return items.contains(uid) ? items.at(uid).get() : nullptr; };
    // The asked type is ignored and the whole stock is returned, so the single outfit made below
    // serves as the one card of all three tabs.
    avatars.ItemsOfType = [&](ZKItemType)
    {
        std::vector<const ZKItemData*> out;
        for (const auto& [uid, item] : items)
            out.push_back(item.get());
        return out;
    };
    avatars.Owns = [](uint32_t) { return true; };
    avatars.IsNew = [&](uint32_t) { return fresh; };
    avatars.CurrentPose = [] { return ZKAvatarStateType::Sit; };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.tab));
        fresh = false;
        items.clear();
        auto item = std::make_unique<ZKItemData_Costume>();
        item->UID = 1101;
        // The same pose that CurrentPose reports, so the item fits the avatar as it stands and its
        // card is expected in the list.
        item->AvatarStateType = ZKAvatarStateType::Sit;
        items[1101] = std::move(item);
        const auto controller = ZKFieldContentsLogicFactory::Create(c.tab);
        // The order matters: the tab is bound to the main screen, then its load steps make the
        // view, and then it can be entered.
        ASSERT_TRUE(controller->Bind(main));
        ZKSceneLoadFunctionList steps;
        controller->AddLoadSteps(steps);
        for (size_t i = 0; i < steps.Count(); ++i)
            if (const auto* step = steps.GetAt(i))
                step->routine();
        auto* tab = dynamic_cast<ZKFieldContentsCharacterController*>(controller.get());
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(tab->GetView(), nullptr);
        controller->OnEnter(T::Home);
        const ZKUICharacterInventoryItemList* list = tab->GetView()->m_ItemList.Get();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCards().size(), 1u);
        const engine::Object* mark = list->GetCards()[0].Get()->m_NewIconGroup.Get();
        ASSERT_NE(mark, nullptr);
        EXPECT_FALSE(mark->IsActiveSelf());
        fresh = true;
        // The tab is neither left nor entered again, so the mark can light through this message
        // alone.
        ZKMessageSender::SendAndFlush(std::make_shared<ZKUpdateUIAllByRewardMessage>());
        EXPECT_TRUE(mark->IsActiveSelf());
        controller->Teardown();
        // The mark is lit and nothing is new any more, so a tab that still listened would put it
        // out at the next message. A mark that stays lit shows that the message did not reach it.
        fresh = false;
        ZKMessageSender::SendAndFlush(std::make_shared<ZKUpdateUIAllByRewardMessage>());
        EXPECT_TRUE(mark->IsActiveSelf()) << "a released tab hears nothing";
        EXPECT_EQ(tab->GetView(), nullptr) << "its view goes with the visit";
    }
    // The hooks refer to the locals of this test, the stock and the switch, and must not be called
    // after it ends.
    ZKAvatarServices::Reset();
    ZKUIFieldMain::FreeInstance();
}
