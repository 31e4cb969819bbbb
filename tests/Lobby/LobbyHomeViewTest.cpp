/*
 * Checks the home screen's view as a player meets it: strips sliding under an input lock, the
 * level button, the flights of rewards, notes and mail icons, and the balloon with its arrival,
 * pushes and goodbye. A test sets the lobby state, shows the home and steps the world, then reads
 * positions, draw order, active flags and clips. Goods flights go to a stub that records the
 * amounts and finishes at once. World frames move clips and flights, while the wait between music
 * notes counts down in the home's own FieldUpdate, so a test advances just what it wants to move.
 */
#include "LobbyPictureSupport.h"
#include "LobbyTestWorld.h"

#include "ZKFieldHomeLogic.h"
#include "ZKFieldMainUI_BalloonReward.h"
#include "ZKFieldMainUI_LeftBarMail.h"
#include "ZKFieldMainUI_LeftBarObject.h"
#include "ZKInputLocker.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIFieldMainUI_LeftBar.h"
#include "ZKUIRoot.h"

#include "engine/Object.h"
#include "engine/ui/ClipAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIOrder.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace
{
// Each test gets its own home, released through the class's static FreeInstance. Every entry of
// `flights` is one recorded goods flight as gold, chocolate, melons.
class LobbyHomeView : public LobbyTest
{
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        // The template has to be registered before Create can build the home from it. The null
        // parent leaves the home outside any UI root until HomeUnderAUIRoot moves it there.
        ZKUIFieldContents_Home::RegisterTemplate(world.GetTemplates());
        home = ZKUIFieldContents_Home::Create(nullptr);
        ASSERT_NE(home, nullptr);
        home->Initialize();
        ZKLobbyServices::Get().FlyGoods =
            [this](engine::Vector3, int32_t gold, int32_t choco, int32_t melons, std::function<void()> d)
        {
            // `d` runs inside the call, so a goods flight takes no time here and whatever waits
            // for it goes on at once. Gold comes before chocolate in this call, the reverse of the
            // balloon reward's callback.
            flights.push_back({gold, choco, melons});
            if (d)
                d();
        };
    }
    void TearDown() override
    {
        // This also runs after tests that have already freed the home themselves, so a second call
        // has to do no harm.
        ZKUIFieldContents_Home::FreeInstance();
        LobbyTest::TearDown();
    }
    std::string LevelLabel() const { return std::string(home->m_StageLevelLabelList[0].Get()->GetText()); }
    // The screen's layers made, and the home (made before them, as a kept
    // home is for a later visit) initialised and shown in the field layer.
    ZKUIRoot* HomeUnderAUIRoot()
    {
        // A test that calls this has to free the home and the root and destroy the root's object
        // at its end. A null return means that no root was made, and the home is left where it
        // was.
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKUIRoot* ui = ZKUIRoot::Create();
        if (!ui)
            return nullptr;
        home->GetObject().GetTransform().SetParent(&ui->FieldUIParent()->GetTransform(), false);
        home->Initialize();
        home->Show();
        return ui;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(1.0 / 60);
    }

    ZKUIFieldContents_Home* home = nullptr;
    std::vector<std::array<int32_t, 3>> flights;
};

// The strips slide in with Show and out with Hide, input held under the
// view's name for each clip's whole length; an animated Hide switches the
// home off at its clip's end, an immediate one at once.
TEST_F(LobbyHomeView, ShowAndHideSlideTheStripsUnderTheViewsLock)
{
    world.CreateObject("InputLocker")->AddComponent<ZKInputLocker>();
    ZKInputLocker* locker = ZKInputLocker::Instance();
    ASSERT_NE(locker, nullptr);
    // The view locks under its object's name, so the probe below asks for that very key. Winning
    // the lock means it was free, and it is given back at once so that the probe does not hold
    // input itself.
    const std::string key = home->GetObject().GetName();
    const auto held = [&]
    {
        const bool free = locker->DirectLock(key);
        if (free)
            locker->DirectUnLock(key);
        return !free;
    };
    const engine::Object& left = home->m_LeftBar.Get()->GetObject();
    // The resting place is read before anything slides; each finished show has to bring the strip
    // back to exactly this x.
    const float place = left.GetTransform().GetLocalPosition().x;
    // The rows run in sequence, each starting from what the last one left. The immediate hide is
    // the odd one: the home is off already at the first check, yet input stays held for the clip's
    // length.
    const struct
    {
        const char* step;
        bool show, immediate;
        bool activeAfterAFrame, heldAfterAFrame;
    } cases[] = {
        {"show", true, false, true, true},
        {"animated hide", false, false, true, true},
        {"show again", true, false, true, true},
        {"immediate hide", false, true, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.step);
        if (c.show)
            home->Show();
        else
            home->Hide(c.immediate);
        // Three frames are early enough to catch the clip under way, and the thirty that follow,
        // half a second, outlast it.
        Frames(3);
        EXPECT_EQ(home->GetObject().IsActiveSelf(), c.activeAfterAFrame);
        EXPECT_EQ(held(), c.heldAfterAFrame) << "input held for the clip";
        if (c.activeAfterAFrame)
        {
            EXPECT_NE(left.GetTransform().GetLocalPosition().x, place) << "the strip is on its way";
        }
        Frames(30);
        EXPECT_FALSE(held()) << "free once the clip has played";
        EXPECT_EQ(home->GetObject().IsActiveSelf(), c.show);
        if (c.show)
        {
            EXPECT_FLOAT_EQ(left.GetTransform().GetLocalPosition().x, place) << "the strip is in place";
        }
    }
}

TEST_F(LobbyHomeView, TheStartButtonShowsTheNextLevelAndItsStageTypesCircle)
{
    struct Case
    {
        int32_t best;
        ZKStageType type;
        std::string label, circle;
    };
    // The label is the best cleared level plus one: 6 cleared gives level 7, whose Hard type picks
    // circle 02. With 30 cleared no numbered level is left, so the label reads Endless and circle
    // 04 wins over the Normal type set for 31.
    const Case cases[] = {{0, ZKStageType::Normal, "1", "Btn_play_Circle01"},
                          {6, ZKStageType::Hard, "7", "Btn_play_Circle02"},
                          {29, ZKStageType::Super, "30", "Btn_play_Circle03"},
                          {30, ZKStageType::Normal, "Endless", "Btn_play_Circle04"}};
    for (const Case& c : cases)
    {
        state.SetBestClearLevel(c.best);
        // The type belongs to the level the button is about to show, not to the one just cleared.
        state.SetStageType(c.best + 1, c.type);
        home->Show();
        EXPECT_EQ(LevelLabel(), c.label) << c.best;
        EXPECT_EQ(home->m_PlayBtnCircleSprite.Get()->GetSpriteName(), c.circle) << c.best;
    }
}

// The clear flight lifts the level button over every layer of the screen,
// the goods bar and the flying pictures included, and puts it back between
// the field and the lobby's layer once the flight is over.
TEST_F(LobbyHomeView, TheClearFlightLiftsTheLevelButtonOverEveryLayerAndPutsItBack)
{
    ZKUIRoot* ui = HomeUnderAUIRoot();
    ASSERT_NE(ui, nullptr);
    const engine::ui::Panel* lifted = home->m_LevelStartButtonPanel.Get();
    ASSERT_NE(lifted, nullptr);
    // Where the button's widgets are drawn among the layers' panels.
    const auto drawnAfter = [&](engine::Object* layer)
    {
        // The order is rebuilt on each call, because lifting changes the panel's sorting order and
        // an older list would still give the resting place.
        engine::ui::UIOrder order;
        order.Refresh(ui->GetObject());
        // Both positions start at the panel count, meaning not found. The expectations below
        // reject that value; without them a button that is not drawn at all would pass for the
        // topmost one.
        size_t button = order.GetPanelCount(), other = order.GetPanelCount();
        for (size_t p = 0; p < order.GetPanelCount(); ++p)
        {
            const auto widgets = order.GetWidgets(p);
            // The button is looked up through a widget that it draws, so the test also notices if
            // the level label ends up in some other panel than the lifted one.
            if (std::find(widgets.begin(), widgets.end(), home->m_StageLevelLabelList[0].Get()) !=
                widgets.end())
                button = p;
            if (&order.GetPanel(p) == layer->GetComponent<engine::ui::Panel>())
                other = p;
        }
        EXPECT_LT(button, order.GetPanelCount()) << "the level is drawn";
        EXPECT_LT(other, order.GetPanelCount()) << "the layer is drawn";
        // Panels are drawn in list order, so the later one covers the earlier.
        return button > other;
    };
    struct Layer
    {
        const char* name;
        engine::Object* layer;
        bool aboveAtRest;
    };
    // At rest only the field layer lies below the button; while it is lifted, all five do.
    const Layer layers[] = {{"field", ui->FieldUIParent(), true},
                            {"lobby", ui->UIParent(), false},
                            {"goods bar", ui->GoodsParent(), false},
                            {"popups", ui->PopupParent(), false},
                            {"flying pictures", ui->IconPropParent(), false}};
    // The frames add up from row to row: the checks fall 0, 1, 61 and 181 frames in, and a flight
    // lasts about 120, so the third is still inside it and the fourth well past its end.
    const struct
    {
        const char* when;
        int frames;
        int order;
        bool lifted;
    } steps[] = {{"before the flight", 0, 0, false},
                 {"as it starts", 1, ZKUIFieldContents_Home::LiftedSortingOrder, true},
                 {"a second in", 60, ZKUIFieldContents_Home::LiftedSortingOrder, true},
                 {"after it", 120, 0, false}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.when);
        // The row with a single frame is the one that launches the flight, before that frame runs.
        // The null callback means that nobody waits for its end.
        if (step.frames == 1)
            home->PlayStageClearRewardDirect(10, 0, 0, 1, nullptr);
        Frames(step.frames);
        EXPECT_EQ(home->IsFlightPlaying(), step.lifted);
        EXPECT_EQ(lifted->GetSortingOrder(), step.order);
        EXPECT_EQ(home->m_ClearRewardParticle.Get()->IsActiveSelf(), step.lifted) << "the clear glow";
        for (const Layer& l : layers)
            EXPECT_EQ(drawnAfter(l.layer), step.lifted || l.aboveAtRest) << "over the " << l.name;
    }
    // The home goes before the root it hangs under. Freeing the root's instance leaves its object
    // in the world, so that is destroyed explicitly as the last step.
    ZKUIFieldContents_Home::FreeInstance();
    ZKUIRoot::FreeInstance();
    world.DestroyImmediate(&ui->GetObject());
}

// The guitar's notes fly over the home but under every popup, so an open
// prompt is never crossed by them.
TEST_F(LobbyHomeView, MusicNotesFlyOverTheHomeAndUnderThePopups)
{
    ZKUIRoot* ui = HomeUnderAUIRoot();
    ASSERT_NE(ui, nullptr);
    // Sixty steps of 0.1 s are six seconds, more than the longest wait of five, so the first notes
    // have left by then. The loop stops at the first flight, while its notes are still in the air.
    for (int i = 0; i < 60 && home->GetMusicNoteFlights() == 0; ++i)
    {
        world.RunFrame(0.1);
        home->FieldUpdate(0.1f);
    }
    ASSERT_EQ(home->GetMusicNoteFlights(), 1);
    engine::ui::UIOrder order;
    order.Refresh(ui->GetObject());
    // The draw position of a panel's widgets: the level button's, a flying
    // note's and the popup layer's.
    const auto panelOf = [&](auto found)
    {
        // Returns the first panel that fits. The panel count stands for none found, and the
        // asserts below reject it before the positions are compared.
        for (size_t p = 0; p < order.GetPanelCount(); ++p)
            if (found(p))
                return p;
        return order.GetPanelCount();
    };
    const auto holds = [&](size_t p, const engine::ui::Widget* w)
    {
        const auto widgets = order.GetWidgets(p);
        return std::find(widgets.begin(), widgets.end(), w) != widgets.end();
    };
    const engine::ui::Widget* note = nullptr;
    // With a UI root the notes are children of the goods layer. Without one, as in the test of
    // their intervals, they are found under the home itself.
    const engine::Object* goods = ui->GoodsParent();
    // Notes that have arrived stay as inactive children for later flights, so only an active one
    // counts as flying.
    for (size_t i = 0; i < goods->GetChildCount() && !note; ++i)
        if (const engine::Object* child = goods->GetChild(i);
            child->GetName() == "MusicNote" && child->IsActiveSelf())
            note = child->FindChild("Icon")->GetComponent<engine::ui::Widget>();
    ASSERT_NE(note, nullptr) << "a note flies";
    const size_t notes = panelOf([&](size_t p) { return holds(p, note); });
    const size_t level = panelOf([&](size_t p) { return holds(p, home->m_StageLevelLabelList[0].Get()); });
    const size_t popups = panelOf(
        [&](size_t p) { return &order.GetPanel(p) == ui->PopupParent()->GetComponent<engine::ui::Panel>(); });
    ASSERT_LT(notes, order.GetPanelCount());
    ASSERT_LT(level, order.GetPanelCount());
    ASSERT_LT(popups, order.GetPanelCount());
    EXPECT_GT(notes, level) << "over the home";
    EXPECT_LT(notes, popups) << "under the popups";
    ZKUIFieldContents_Home::FreeInstance();
    ZKUIRoot::FreeInstance();
    world.DestroyImmediate(&ui->GetObject());
}

// The stage's rewards fly from the level button, then the chain goes on.
TEST_F(LobbyHomeView, TheStageClearFlightHoldsTheChainForItsLengthThenItGoesOn)
{
    state.SetPendingReward(&pending);
    pending.AddStageClear(0, 3, 0, 0, 0);
    state.SetIsLongTimeNoSee(true);
    ZKFieldHomeLogic logic;
    // With a view set, the flight is played by the home and takes its time. Without one, as in the
    // chain's own tests, it would be over within the same update.
    logic.SetView(home);
    logic.OnUpdate(1.0f / 60);
    EXPECT_TRUE(home->IsFlightPlaying());
    EXPECT_TRUE(flights.empty()) << "stars only: no gold, chocolate or watermelon flies";
    int frames = 0;
    // The returning player's reward is due all along and the chain is updated in every frame, so
    // only the flight holds it back. The limit of 400 frames ends the loop if the flight never
    // does.
    while (home->IsFlightPlaying() && frames < 400)
    {
        world.RunFrame(1.0 / 60);
        logic.OnUpdate(1.0f / 60);
        EXPECT_TRUE(popups.opened.empty()) << "nothing opens during the flight";
        ++frames;
    }
    EXPECT_NEAR(frames, 120, 2) << "about two seconds";
    EXPECT_EQ(syncs, 1) << "the counters land on the saved values";
    // Nothing opened even in the loop's last pass, in which the flight had ended, so the chain
    // gets two more updates to reach its first popup.
    logic.OnUpdate(1.0f / 60);
    logic.OnUpdate(1.0f / 60);
    EXPECT_EQ(popups.Names(), (std::vector<std::string>{"ReturningUserReward"}));
}

// The stars fly from the level button to the star chest, whose count rises
// with each star that lands, before the flight ends; a flight without stars
// flies none and leaves the count alone.
TEST_F(LobbyHomeView, TheStageClearStarsCountUpOnTheStarChestAsTheyLand)
{
    // Ten is the total with the new stars already in it. A flight of three therefore has to start
    // the chest at 10 - 3 = 7 and count up to 8, 9 and 10, while a flight of none leaves it at 10.
    state.SetTotalStarCount(10);
    home->Show();
    ZKFieldMainUI_LeftBarObject* chest = home->FindButton(static_cast<int32_t>(ZKLeftBarButton::StarChest));
    ASSERT_NE(chest, nullptr);
    const auto count = [chest] { return std::string(chest->m_Label.Get()->GetText()); };
    for (const int32_t stars : {3, 0})
    {
        SCOPED_TRACE(stars);
        home->PlayStageClearRewardDirect(0, 0, 0, stars, nullptr);
        // The first entry is the text right after the launch, before any frame has run.
        std::vector<std::string> seen{count()};
        while (home->IsFlightPlaying())
        {
            world.RunFrame(1.0 / 60);
            // A change is recorded only while the flight still plays, so a count that caught up
            // just at its end would be missing from `seen` and the comparison would fail.
            if (home->IsFlightPlaying() && seen.back() != count())
                seen.push_back(count());
        }
        if (stars == 3)
            EXPECT_EQ(seen, (std::vector<std::string>{"7", "8", "9", "10"})) << "one by one, before the end";
        else
            EXPECT_EQ(seen, (std::vector<std::string>{"10"}));
        EXPECT_EQ(count(), "10");
    }
}

// After a random wait between the tuning's bounds a few notes leave the
// guitar for the music-play button, each gone once it arrived (and flown
// again later); the wait starts again. While the button is hidden no note
// flies.
TEST_F(LobbyHomeView, MusicNotesFlyToTheMusicButtonAtRandomIntervalsWhileItShows)
{
    home->Show();
    // The notes flying (or, with `all`, every note made).
    const auto notes = [this](bool all = false)
    {
        int n = 0;
        const engine::Object& root = home->GetObject();
        for (size_t i = 0; i < root.GetChildCount(); ++i)
            if (const engine::Object* child = root.GetChild(i);
                child->GetName() == "MusicNote" && (all || child->IsActiveSelf()))
                ++n;
        return n;
    };
    const auto step = [this]
    {
        world.RunFrame(0.1);
        home->FieldUpdate(0.1f);
    };
    for (int flight = 1; flight <= 3; ++flight)
    {
        step();
        // The step just taken has already used 0.1 s of the wait, which is why the lower bound is
        // 1 - 0.1 and not 1.
        const float wait = home->GetMusicNoteTimer();
        EXPECT_GE(wait, 1.0f - 0.1f);
        EXPECT_LE(wait, 5.0f);
        int frames = 0;
        while (home->GetMusicNoteFlights() < flight && frames < 100)
        {
            step();
            ++frames;
        }
        EXPECT_EQ(home->GetMusicNoteFlights(), flight);
        // Steps of 0.1 s rarely hit the end of a random wait exactly: with 2.34 s left, the 24th
        // step crosses it at 2.4. The tolerance is one step and a little for rounding.
        EXPECT_NEAR(frames * 0.1f, wait, 0.11f);
        EXPECT_GE(notes(), 1);
        EXPECT_LE(notes(), 5);
        // Only the world runs for these three seconds, without FieldUpdate. The notes finish their
        // flight while the next wait stands still, so no new ones can take off before the count
        // below.
        for (int i = 0; i < 30; ++i)
            world.RunFrame(0.1);
        EXPECT_EQ(notes(), 0) << "each note has arrived and gone";
        EXPECT_LE(notes(true), 5) << "the notes are flown again, not made anew";
    }
    // The music button sits in the left bar and is hidden with it. The hundred steps that follow
    // are ten seconds, twice the longest wait, so a flight would surely have come.
    home->m_LeftBar.Get()->GetObject().SetActive(false);
    for (int i = 0; i < 100; ++i)
        step();
    EXPECT_EQ(home->GetMusicNoteFlights(), 3) << "none while the button is hidden";
    EXPECT_EQ(notes(), 0);
}

TEST_F(LobbyHomeView, TheFirstEntryOfAVisitReplaysTheBalloonsArrival)
{
    state.SetCanGetBalloonReward(true);
    ZKFieldHomeLogic logic;
    logic.SetView(home);
    ZKFieldMainUI_BalloonReward* balloon = home->m_BalloonReward.Get();
    // MaxCount takes the place where the return below names the tab it comes from. Showing the
    // home and replaying the arrival may both count on the way in, so the first count is only
    // bounded from below and then has to stay put.
    logic.OnEnter(ZKFieldContentsType::MaxCount);
    const int first = balloon->GetHiCount();
    EXPECT_GE(first, 1);
    logic.OnLeave(ZKFieldContentsType::Deco);
    logic.OnEnter(ZKFieldContentsType::Deco);
    EXPECT_EQ(balloon->GetHiCount(), first) << "coming back from a tab plays no arrival";
}

// Three collections of a chocolate cycle, then the balloon leaves and comes
// back after its cool-down with the gold skin.
TEST_F(LobbyHomeView, TheBalloonsCycleEndsWithItsLeaveAndTheNextCycleIsGold)
{
    int32_t earned = 0;
    state.SetCanGetBalloonReward(true);
    // The third collection changes the account before `done` is called, so the balloon's callback
    // finds nothing more to take and ends the cycle. Called the other way round, it would still
    // see a reward. `done` is given chocolate before gold.
    ZKLobbyServices::Get().GetBalloonReward = [&](std::function<void(bool, int32_t, int32_t)> done)
    {
        if (++earned == 3)
        {
            state.SetCanGetBalloonReward(false);
            state.SetBalloonRewardKind(1);
        }
        done(true, 1, 0);
    };
    ZKFieldMainUI_BalloonReward* balloon = home->m_BalloonReward.Get();
    home->Show();
    const auto shown = [&] { return balloon->m_RootObject.Get()->IsActiveSelf(); };
    ASSERT_TRUE(shown());
    EXPECT_TRUE(balloon->m_ChocoGroup.Get()->IsActiveSelf());
    for (int i = 0; i < 3; ++i)
        balloon->OnClickEnter();
    EXPECT_EQ(earned, 3);
    EXPECT_EQ(flights.size(), 3u);
    EXPECT_EQ(flights[0], (std::array<int32_t, 3>{0, 1, 0})) << "a chocolate flies to its counter";
    EXPECT_TRUE(balloon->IsLeaving());
    EXPECT_FALSE(shown());
    // A tap on the leaving balloon must not ask the service again, so the count of three stays.
    balloon->OnClickEnter();
    EXPECT_EQ(earned, 3) << "no reward to take";
    // The reward is available again already, so only the leave in progress can keep the balloon
    // hidden at the next two checks. The 30 and 60 frames together are 1.5 s, past its end.
    state.SetCanGetBalloonReward(true);
    home->Show();
    EXPECT_FALSE(shown()) << "the home does not re-show it while it leaves";
    Frames(30);
    EXPECT_FALSE(shown()) << "half a second into its leave";
    Frames(60);
    EXPECT_TRUE(shown()) << "the next cycle arrives at the refresh after the leave";
    EXPECT_TRUE(balloon->m_GoldGroup.Get()->IsActiveSelf());
    EXPECT_FALSE(balloon->m_ChocoGroup.Get()->IsActiveSelf());
}

// Every way the balloon arrives plays its arrival clip: it pops up from under
// its place and settles at full size; a hidden balloon plays none.
TEST_F(LobbyHomeView, EachArrivalOfTheBalloonPlaysItsArrivalClipFromTheStart)
{
    ZKFieldMainUI_BalloonReward* balloon = home->m_BalloonReward.Get();
    engine::ui::ClipAnimation* clips = balloon->m_ByeByeAnim.Get();
    ASSERT_NE(clips, nullptr);
    engine::Object* root = balloon->m_RootObject.Get();
    // Sets the flag and refreshes the balloon at once. The rows that set the state alone do so to
    // leave the refresh to `arrive`.
    const auto collectable = [&](bool can)
    {
        state.SetCanGetBalloonReward(can);
        balloon->UpdateUIState();
    };
    // `before` brings about the starting situation and `arrive` is the one call under test. The
    // arrival count is read between them, so arrivals caused by the preparation are left out.
    const struct Case
    {
        const char* what;
        std::function<void()> before, arrive;
        bool plays;
    } cases[] = {
        {"the home shows", [&] { state.SetCanGetBalloonReward(true); }, [&] { home->Show(); }, true},
        {"the refresh finds a reward",
         [&]
         {
             home->Show();
             state.SetCanGetBalloonReward(true);
         },
         [&] { balloon->UpdateUIState(); }, true},
        {"the arrival replayed",
         [&]
         {
             collectable(true);
             home->Show();
             // The show has started an arrival of its own; these frames let it play out, so a clip
             // that runs afterwards belongs to the replay.
             Frames(40);
         },
         [&] { home->PlayBalloon(); }, true},
        {"the arrival replayed while hidden", [&] { home->Show(); }, [&] { home->PlayBalloon(); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every row starts with the home off, the balloon not collectable and no clip running,
        // whatever the row before left behind.
        home->Hide(true);
        collectable(false);
        clips->Stop();
        c.before();
        const int before = balloon->GetHiCount();
        c.arrive();
        EXPECT_EQ(clips->IsPlaying(balloon->m_HiClip), c.plays);
        EXPECT_EQ(balloon->GetHiCount() - before, c.plays ? 1 : 0);
        if (!c.plays)
            continue;
        // No frame has run since the arrival, so the clip's first pose has to be applied at once.
        // Otherwise the balloon could be seen at full size before it pops up.
        EXPECT_LT(root->GetTransform().GetLocalScale().x, 0.5f) << "it starts small";
        EXPECT_LT(root->GetTransform().GetLocalPosition().y, -40) << "and below its place";
        Frames(40);
        EXPECT_FALSE(clips->IsPlaying());
        EXPECT_FLOAT_EQ(root->GetTransform().GetLocalScale().x, 1);
        EXPECT_FLOAT_EQ(root->GetTransform().GetLocalPosition().y, 0);
    }
}

// The reward boxes hang under the balloon with the skin of its reward.
TEST_F(LobbyHomeView, TheRewardBoxFollowsTheBalloonsSkin)
{
    ZKFieldMainUI_BalloonReward* balloon = home->m_BalloonReward.Get();
    state.SetCanGetBalloonReward(true);
    // The return to kind 0 checks that the gold balloon and box are switched off again, and not
    // only that the chocolate ones come on.
    for (const int32_t kind : {0, 1, 0})
    {
        SCOPED_TRACE(kind);
        state.SetBalloonRewardKind(kind);
        home->Show();
        balloon->PlayShow();
        const bool chocolate = kind == 0;
        EXPECT_EQ(balloon->m_ChocoGroup.Get()->IsActiveSelf(), chocolate);
        EXPECT_EQ(balloon->m_ChocoGroupBox.Get()->IsActiveSelf(), chocolate);
        EXPECT_EQ(balloon->m_GoldGroup.Get()->IsActiveSelf(), !chocolate);
        EXPECT_EQ(balloon->m_GoldGroupBox.Get()->IsActiveSelf(), !chocolate);
    }
}

// The last collection of a cycle hides the balloon at once and its
// look-alike waves goodbye with the reward just taken, from where the balloon
// was pushed, for the leave clip's length and 0.1 s; then it is gone.
TEST_F(LobbyHomeView, TheLastCollectionWavesGoodbyeForTheLeaveClipsLengthThenHides)
{
    const struct Case
    {
        const char* what;
        int32_t chocolate, gold;
    } cases[] = {{"chocolate", 1, 0}, {"gold", 0, 2}};
    ZKFieldMainUI_BalloonReward* balloon = home->m_BalloonReward.Get();
    engine::ui::ClipAnimation* clips = balloon->m_ByeByeAnim.Get();
    ASSERT_NE(clips, nullptr);
    // The expected time is taken from the clip itself, so a clip of another length needs no change
    // here. The assert below rules out an empty or very short clip, with which the timing would
    // prove little.
    const float leave = clips->GetLength(balloon->m_ByeByeClip) + 0.1f;
    ASSERT_GT(leave, 0.5f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        state.SetCanGetBalloonReward(true);
        state.SetBalloonRewardKind(c.gold > 0 ? 1 : 0);
        ZKLobbyServices::Get().GetBalloonReward = [&](std::function<void(bool, int32_t, int32_t)> done)
        {
            // The cycle ends: the next one offers the other reward.
            state.SetCanGetBalloonReward(false);
            // The state names the other reward before `done` runs, so it no longer tells what was
            // taken. In the chocolate row it says gold by then, and the look-alike must still wear
            // chocolate, which it can know only from the collected amounts.
            state.SetBalloonRewardKind(c.gold > 0 ? 0 : 1);
            done(true, c.chocolate, c.gold);
        };
        home->Show();
        Frames(40);
        ASSERT_TRUE(balloon->m_RootObject.Get()->IsActiveSelf());
        // A finger 10 units to the right of the body pushes the balloon left, so the look-alike
        // has a displaced spot to take over. From the middle, the comparison of positions would
        // show little.
        const float right = balloon->m_Balloon.Get()->GetTransform().GetPosition().x + 10;
        balloon->Tap(&right);
        engine::Object* look = balloon->m_ByeByeObject.Get();
        EXPECT_FALSE(balloon->m_RootObject.Get()->IsActiveSelf());
        EXPECT_TRUE(look->IsActiveSelf());
        EXPECT_TRUE(clips->IsPlaying(balloon->m_ByeByeClip));
        EXPECT_FLOAT_EQ(look->GetTransform().GetLocalPosition().x,
                        balloon->m_RootObject.Get()->GetTransform().GetLocalPosition().x);
        EXPECT_EQ(balloon->m_ByeByeChocoGroup.Get()->IsActiveSelf(), c.chocolate > 0);
        EXPECT_EQ(balloon->m_ByeByeGoldGroup.Get()->IsActiveSelf(), c.gold > 0);
        int frames = 0;
        // The look-alike has to stay visible in each frame of the leave. The limit of 600 frames
        // ends the loop if the leave never does, and the time is compared within one and a half
        // frames, as it can only end on a whole one.
        while (balloon->IsLeaving() && frames < 600)
        {
            EXPECT_TRUE(look->IsActiveSelf()) << "frame " << frames;
            Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames / 60.0f, leave, 1.5f / 60);
        EXPECT_FALSE(look->IsActiveSelf());
        EXPECT_FALSE(balloon->m_RootObject.Get()->IsActiveSelf());
        EXPECT_GT(look->GetTransform().GetLocalPosition().y, 100) << "it floated away";
        // Another second makes sure that no later refresh brings the look-alike back.
        Frames(60);
        EXPECT_FALSE(look->IsActiveSelf());
        // Switches the home off at once, so the next row's show starts from a hidden home.
        home->Hide(true);
    }
}

// Pictures of the arrival and the goodbye for a person to look at: halfway
// through each the balloon (then its look-alike) is drawn, the other not.
TEST_F(LobbyHomeView, TheBalloonsArrivalAndGoodbyeAsDrawn)
{
    LobbyPictureRoot picture(world);
    // The home has to hang under the picture's root to be part of what it draws.
    home->GetObject().GetTransform().SetParent(&picture.root->GetTransform(), false);
    ZKFieldMainUI_BalloonReward* balloon = home->m_BalloonReward.Get();
    state.SetCanGetBalloonReward(true);
    ZKLobbyServices::Get().GetBalloonReward = [&](std::function<void(bool, int32_t, int32_t)> done)
    {
        state.SetCanGetBalloonReward(false);
        state.SetBalloonRewardKind(1);
        done(true, 1, 0);
    };
    // Being active is not enough here: a widget counts as drawn when it has a draw call, which is
    // why the question is asked after the picture is made. An object without a widget counts as
    // not drawn.
    const auto drawn = [&](const engine::Object* o)
    {
        const auto* widget = o->GetComponent<engine::ui::Widget>();
        return widget && widget->GetDrawCall() != nullptr;
    };
    const engine::Object* leaving = balloon->m_ByeByeObject.Get()->FindChild("Balloon");
    ASSERT_NE(leaving, nullptr);
    home->Show();
    // Eight frames fall inside the arrival. The forty further down let it finish before the tap,
    // and the 36 after the tap, 0.6 s, fall inside the goodbye.
    Frames(8);
    picture.Draw("balloon-arrival.png");
    EXPECT_TRUE(drawn(balloon->m_Balloon.Get()));
    EXPECT_FALSE(drawn(leaving));
    Frames(40);
    // Without a finger position the tap collects but does not push, so the goodbye starts from the
    // balloon's own place. The stub ends the cycle with this one collection.
    balloon->Tap(nullptr);
    Frames(36);
    picture.Draw("balloon-goodbye.png");
    EXPECT_FALSE(drawn(balloon->m_Balloon.Get()));
    EXPECT_TRUE(drawn(leaving));
}

TEST_F(LobbyHomeView, TapsPushTheBalloonAwayFromTheFingerUpToItsLimit)
{
    state.SetCanGetBalloonReward(true);
    // The reward stays available, so the balloon remains in place for all three taps. The amounts
    // are no chocolate and two gold.
    ZKLobbyServices::Get().GetBalloonReward = [](std::function<void(bool, int32_t, int32_t)> done)
    { done(true, 0, 2); };
    ZKFieldMainUI_BalloonReward* balloon = home->m_BalloonReward.Get();
    home->Show();
    engine::Object* group = balloon->m_RootObject.Get();
    const engine::Object* body = balloon->m_Balloon.Get();
    const engine::Object* string = group->FindChild("String");
    ASSERT_NE(string, nullptr);
    // Both positions are in world space, so their distance stays the same only if string and body
    // move together with the group.
    const auto stringUnderBody = [&]
    { return string->GetTransform().GetPosition().x - body->GetTransform().GetPosition().x; };
    const float hanging = stringUnderBody();
    // The finger keeps this x. The first push takes the body further left, so the same x is still
    // to its right at the second tap.
    const float right = body->GetTransform().GetPosition().x + 10;
    balloon->Tap(&right);
    EXPECT_FLOAT_EQ(group->GetTransform().GetLocalPosition().x, -50);
    EXPECT_FLOAT_EQ(stringUnderBody(), hanging) << "the string goes with the body";
    // One push is 50 units, so a second full one would reach -100; the limit stops it at -60.
    balloon->Tap(&right);
    EXPECT_FLOAT_EQ(group->GetTransform().GetLocalPosition().x, -60);
    balloon->Tap(nullptr);
    EXPECT_FLOAT_EQ(group->GetTransform().GetLocalPosition().x, -60) << "a tap by code does not move it";
    EXPECT_FLOAT_EQ(stringUnderBody(), hanging);
    EXPECT_EQ(flights.back(), (std::array<int32_t, 3>{2, 0, 0})) << "two gold";
}

// An item sent to the mail flies to the mail button in portions: the button
// pops as each lands, and the caller goes on with the last, not before.
TEST_F(LobbyHomeView, EachMailIconThatLandsPopsTheMailButtonAndTheCallerGoesOnWithTheLast)
{
    struct Case
    {
        const char* what;
        int32_t count;
        bool homeShown;
        int pops;
        int doneFrame; // -1: at once
    };
    // Three portions leave 0.05 s apart and fly 0.7 s each.
    const Case cases[] = {{"three icons", 3, true, 3, 48},
                          {"one icon", 1, true, 1, 42},
                          {"another tab shows", 3, false, 0, -1},
                          {"nothing sent", 0, true, 0, -1}};
    state.SetHasLiveMail(true);
    for (const Case& c : cases)
    {
        home->Show();
        if (!c.homeShown)
            home->Hide(true);
        ZKFieldMainUI_LeftBarObject* button = home->FindButton(static_cast<int32_t>(ZKLeftBarButton::Mail));
        ASSERT_NE(button, nullptr);
        auto* mail = button->GetObject().GetComponent<ZKFieldMainUI_LeftBarMail>();
        ASSERT_NE(mail, nullptr);
        engine::ui::TweenScale* pop = mail->m_AddedTween.Get();
        ASSERT_NE(pop, nullptr);
        // `frame` is still 0 while the call below runs, which lets the callback tell an immediate
        // answer, stored as -1, from a later one. It reads the variable by reference, so the loop
        // has to count in this one and not in its own.
        int frame = 0, pops = 0, lastPopFrame = -1, doneFrame = -2, done = 0;
        ZKUIFieldContents_Home::PlayMailIconDirect(7, 67, 67, {0, -300, 0}, c.count,
                                                   [&]
                                                   {
                                                       ++done;
                                                       doneFrame = frame == 0 ? -1 : frame;
                                                   });
        bool wasRunning = pop->IsEnabled();
        float last = pop->GetFactor();
        for (frame = 1; frame <= 90; ++frame)
        {
            world.RunFrame(1.0 / 60);
            const bool running = pop->IsEnabled();
            // Landings come three frames apart, so one pop may still be running when the next
            // begins. A tween that was not running before, or whose factor has fallen back, counts
            // as a new start; watching IsEnabled alone could take three pops for one.
            if (running && (!wasRunning || pop->GetFactor() < last))
            {
                ++pops;
                lastPopFrame = frame;
            }
            wasRunning = running;
            last = pop->GetFactor();
        }
        EXPECT_EQ(pops, c.pops) << c.what;
        // One callback is due however many icons fly, and also when none does.
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_NEAR(doneFrame, c.doneFrame, 1) << c.what;
        if (c.pops > 0)
        {
            EXPECT_EQ(doneFrame, lastPopFrame) << c.what << ": with the last landing";
        }
    }
}
} // namespace
