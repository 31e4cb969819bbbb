// The PvP tab over the contents rules: the month's phases, the player's line
// and the match it opens. Pictures in build/<tree>/lobby-shots.

#include "LobbyTestWorld.h"

#include "ZKAnalytics.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKPopupServices.h"
#include "ZKStoredPrefs.h"
#include "LobbyPictureSupport.h"
#include "ZKRankLists.h"
#include "ZKTimeUtil.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIFieldContents_Pvp.h"

#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace
{
// A clock that stands still until a test sets now. UTC and local time return the same value, so no
// time zone shifts the phases.
class Clock final : public ZKIUnbiasedClock
{
public:
    bool IsAvailable() const override { return true; }
    int64_t UtcSeconds() const override { return now; }
    int64_t LocalSeconds() const override { return now; }
    int64_t now = 0;
};

// Seconds of a UTC moment, the unit of the clock and of the account's and rank lists' times. The
// result of FromParts is used unchecked, so the parts must form a real date.
int64_t Utc(int y, int mo, int d, int h = 0)
{
    return ZKTimeUtil::TicksToSeconds(ZKDateTime::FromParts(y, mo, d, h, 0, 0, 0, ZKDateTimeKind::Utc)->Ticks());
}

// Puts one tab over an account, a rank list and a clock that the test owns. The tab reads them
// through the contents context, so a test changes a field and then calls Show or UpdateUIState to
// see the effect.
class LobbyPvpTabTest : public LobbyTest
{
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        account.UserData.PlayGameID = "me";
        account.UserData.PlayGameUserName = "Moonlight";
        account.PvpData.SeasonStartTimeSec = Utc(2026, 12, 2);
        account.PvpData.Score = 1180;
        account.PvpData.RewardGetTimeSec = Utc(2026, 12, 2);
        ZKLocalPvpRankUserData mine;
        mine.ID = "me";
        mine.Score = 1180;
        ZKLocalPvpRankUserData other;
        other.ID = "rival";
        other.Score = 1400;
        rank.CurrRankInfo.UserList = {other, mine};
        // Ranks the list and marks the own entry by the ID "me". The rival's 1400 beats 1180,
        // which is why the tests expect rank 2.
        ZKRankLists::RebuildPvp(rank.CurrRankInfo, {}, 46, 0, "me", true);
        ZKContentsContext c;
        // The context keeps the addresses of fixture members, so it must not outlive the fixture;
        // TearDown replaces it with an empty one.
        c.Account = &account;
        c.PvpRank = &rank;
        c.Unbiased = &clock;
        ZKContentsRules::SetContext(std::move(c));
        picture.emplace(world);
        root = picture->root;
        // Both template sets are registered before Create, which builds the tab under the
        // picture's root.
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKUIFieldContents_Pvp::RegisterTemplate(world.GetTemplates());
        view = ZKUIFieldContents_Pvp::Create(root);
        ASSERT_NE(view, nullptr);
        // The hooks are shared by the whole program, not held by the view. They start empty here,
        // so a test has just the matching counter and what it sets itself.
        ZKUIFieldContents_Pvp::Hooks() = {};
        ZKUIFieldContents_Pvp::Hooks().OpenMatching = [this] { ++matchings; };
    }
    void TearDown() override
    {
        // Hooks go first: they capture this fixture and often locals of a test body that has
        // already ended, so nothing may call them from here on.
        ZKUIFieldContents_Pvp::Hooks() = {};
        ZKUIFieldContents_Pvp::FreeInstance();
        ZKContentsRules::SetContext({});
        LobbyTest::TearDown();
    }
    // Reads the object's own flag, not its parents'. An empty handle counts as inactive.
    static bool Active(const engine::Handle<engine::Object>& o) { return o && o.Get()->IsActiveSelf(); }
    static std::string Text(const engine::Handle<engine::ui::Label>& label)
    {
        return label ? label.Get()->GetText() : "";
    }

    ZKLocalData_Account account;
    ZKLocalData_PvpRank rank;
    Clock clock;
    // Optional because the root can be built only once LobbyTest::SetUp has run; SetUp fills it
    // with emplace.
    std::optional<LobbyPictureRoot> picture;
    engine::Object* root = nullptr;
    ZKUIFieldContents_Pvp* view = nullptr;
    int matchings = 0;
};
} // namespace

TEST_F(LobbyPvpTabTest, TheMonthPlaysUntilTwoDaysBeforeItsEndThenCountsThenWaits)
{
    // December has 31 days, so the 20th is play time, the 30th at 06:00 falls in the calculation
    // and the 31st at 06:00 in the wait. Exactly one flag is true in each row.
    const struct
    {
        const char* name;
        int64_t now;
        bool play, calc, wait;
    } cases[] = {
        {"play", Utc(2026, 12, 20), true, false, false},
        {"reward calculation", Utc(2026, 12, 30, 6), false, true, false},
        {"waiting for the next season", Utc(2026, 12, 31, 6), false, false, true},
    };
    for (const auto& c : cases)
    {
        clock.now = c.now;
        // The list gets the clock's own time, so its age is zero in each phase and the date alone
        // decides what shows.
        rank.CurrRankInfo.UpdatedTimeSec = c.now;
        view->Show();
        EXPECT_EQ(Active(view->_weaponItemList), c.play) << c.name;
        EXPECT_EQ(Active(view->_gotchaGroup), c.play) << c.name;
        EXPECT_EQ(Active(view->m_CalcRankRewarGroup), c.calc) << c.name;
        EXPECT_EQ(Active(view->m_WaitNextSeasonGroup), c.wait) << c.name;
        view->OnClickMatch();
    }
    // The button was pressed once in each of the three phases, and the counter runs across all of
    // them: 1 + 0 + 0.
    EXPECT_EQ(matchings, 1) << "a match only in the play time";
    ASSERT_NE(view->m_MyRankItem.Get(), nullptr);
    EXPECT_EQ(Text(view->m_MyRankItem.Get()->_RankLabel), "2");
    EXPECT_EQ(Text(view->m_MyRankItem.Get()->_ScoreLabel), "1180");

    // The loop ended in the waiting phase, so the clock goes back to the 20th to draw the tab in
    // its play phase.
    clock.now = Utc(2026, 12, 20);
    view->Show();
    picture->Draw("pvp-tab.png");
}

// A newer PvP on the backend stops the refresh and sends the player to the
// update notice; else the last month's reward is offered once its ranks are
// final and the lobby is idle.
TEST_F(LobbyPvpTabTest, ANewerBackendShowsTheUpdateNoticeElseTheLastMonthsRewardIsOffered)
{
    clock.now = Utc(2026, 12, 10);
    rank.CurrRankInfo.UpdatedTimeSec = clock.now;
    // A reference to the shared hooks, not a copy, so setting h changes what the tab calls. The
    // lambdas below capture locals of this test, and TearDown drops them.
    auto& h = ZKUIFieldContents_Pvp::Hooks();
    bool newer = true;
    int stops = 0, notices = 0;
    std::vector<int> rewards;
    h.NeedsVersionUpdate = [&] { return newer; };
    // Stopping the sync also clears newer. The first UpdateUIState therefore takes the update
    // branch, and the later ones go on to the reward.
    h.StopSync = [&] { ++stops, newer = false; };
    h.ServerVersion = [] { return 9; };
    h.ClientVersion = [] { return 8; };
    h.ShowVersionUpdate = [&] { ++notices; };
    // The close callback is ignored; the vector's size is the number of offers made.
    h.OpenPrevReward = [&](std::function<void()>) { rewards.push_back(1); };
    auto recorder = std::make_shared<ZKAnalytics::Recorder>();
    // SetSink hands back the sink that was in use, which is put back once the event has been
    // checked.
    auto previous = ZKAnalytics::SetSink(recorder);
    account.PvpData.PrevSeasonStartTimeSec = Utc(2026, 11, 2);
    account.PvpData.PrevScore = 1300;
    // One hour short of 30 November 00:00. With this time the list is still too early for the
    // reward; moved on to that midnight further down, it is accepted.
    rank.PrevRankInfo.UpdatedTimeSec = Utc(2026, 11, 29, 23);
    view->UpdateUIState();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(notices, 1);
    ASSERT_EQ(recorder->GetEvents().size(), 1u);
    EXPECT_EQ(recorder->GetEvents()[0].name, "chk_PvpVersionUpdate");
    EXPECT_TRUE(rewards.empty()) << "the notice first";
    ZKAnalytics::SetSink(previous);

    view->UpdateUIState();
    EXPECT_TRUE(rewards.empty()) << "the last month's list was taken before its ranks were final";
    rank.PrevRankInfo.UpdatedTimeSec = Utc(2026, 11, 30);
    view->UpdateUIState();
    EXPECT_EQ(rewards.size(), 1u);
    // IsUIIdle was empty until now and the offer still came, so an empty hook does not hold it
    // back. A hook that returns false does, and the count stays at 1.
    h.IsUIIdle = [] { return false; };
    view->UpdateUIState();
    EXPECT_EQ(rewards.size(), 1u) << "not over another popup";
}

// Where the game has the weapon cards, the match button opens them instead
// (their play opens the matching), and only in the play time.
TEST_F(LobbyPvpTabTest, TheMatchButtonOpensTheWeaponCardsWhereTheGameHasThem)
{
    int weapons = 0;
    ZKUIFieldContents_Pvp::Hooks().OpenWeapons = [&] { ++weapons; };
    // One moment in the play time and one in the calculation. Two presses must give one opening of
    // the cards and none of the matching.
    for (const int64_t now : {Utc(2026, 12, 20), Utc(2026, 12, 30, 6)})
    {
        clock.now = now;
        rank.CurrRankInfo.UpdatedTimeSec = now;
        view->Show();
        view->OnClickMatch();
    }
    EXPECT_EQ(weapons, 1);
    EXPECT_EQ(matchings, 0);
}

// The own line is the ranking's row: rank, name, the device's region and the
// equipped portrait; tapping it opens the profile, whose close redraws it.
TEST_F(LobbyPvpTabTest, TheOwnLineIsARankRowWithRegionAndPortraitThatOpensTheProfile)
{
    clock.now = Utc(2026, 12, 10);
    rank.CurrRankInfo.UpdatedTimeSec = clock.now;
    ZKContentsRules::Context().Region = [] { return std::string("kr"); };
    ZKItemData_Portrait portrait;
    portrait.UID = 2003;
    portrait.IconAtlas = "Atlas/Item";
    portrait.IconSprite = "item_2003";
    // Finds just this one portrait by its UID and answers null for other items. It captures a
    // local by reference, so it is cleared at the end of the test.
    ZKPopupServices::Get().FindItem = [&portrait](uint32_t uid) -> const ZKItemData*
    { return uid == portrait.UID ? &portrait : nullptr; };
    account.PortraitData.EquipID = 2003;
    std::function<void()> closeProfile;
    // Opens nothing but keeps the close callback, so the test can change the account first and
    // then close the profile itself.
    ZKUIFieldContents_Pvp::Hooks().OpenProfile = [&](std::function<void()> closed) { closeProfile = std::move(closed); };
    view->Show();
    ZKUIPvpRankItem* row = view->m_MyRankItem.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->UserID(), "me");
    EXPECT_EQ(Text(row->_RankLabel), "2");
    EXPECT_EQ(Text(row->_NickNameLabel), "Moonlight");
    EXPECT_EQ(Text(row->_ScoreLabel), "1180");
    ASSERT_TRUE(row->_flagSprite);
    EXPECT_FALSE(row->_flagSprite.Get()->GetSpriteName().empty()) << "the device's region";
    EXPECT_TRUE(Active(row->_portRaitGroup)) << "the equipped portrait";
    EXPECT_FALSE(Active(row->m_GoldRewardGroup)) << "no reward on the tab's own line";
    EXPECT_FALSE(Active(row->_RankUpgradeGroup));
    picture->Draw("pvp-tab-own-line.png");

    // Every part of a full line, a long name, the portrait and the reward
    // shown, reads on its own: no two overlap and all stay on the line.
    row->Set("me", "Moonlight Pianist", "kr", 500, 4000, 2003, true);
    const engine::ui::Widget* line = row->GetObject().FindChild("BG")->GetComponent<engine::ui::Widget>();
    ASSERT_NE(line, nullptr);
    // The reward group must be active before its parts are measured, because the layout check is
    // about a line with everything shown.
    const engine::Object* gold = row->m_GoldRewardGroup.Get();
    ASSERT_TRUE(gold && gold->IsActiveSelf());
    const struct
    {
        const char* name;
        const engine::ui::Widget* part;
    } parts[] = {
        {"grade", row->_RankIcon.Get()},
        {"rank", row->_RankLabel.Get()},
        {"flag", row->_flagSprite.Get()},
        {"portrait", row->_portRaitIcon.Picture.Get()},
        {"portrait count", row->_portRaitIcon.Count.Get()},
        {"name", row->_NickNameLabel.Get()},
        {"score", row->_ScoreLabel.Get()},
        {"reward gold", gold->FindChild("Icon")->GetComponent<engine::ui::Widget>()},
        {"reward count", row->_GoldRewardLabel.Get()},
    };
    const engine::Rect bounds = line->GetWorldBounds();
    // Half a pixel of the screen, in the world's units.
    const float half = bounds.width / ZKUIPvpRankItem::Width / 2;
    // Inside means within the line's bounds widened by half a pixel on each side, so rounding does
    // not fail a part that sits on the edge.
    const auto inside = [&bounds, half](const engine::Rect& r)
    {
        return r.x >= bounds.x - half && r.xMax() <= bounds.xMax() + half && r.y >= bounds.y - half &&
               r.yMax() <= bounds.yMax() + half;
    };
    // The shared width is the smaller right edge minus the larger left edge, and is negative when
    // the parts lie apart. Spans 0 to 10 and 10 to 20 share 0, so parts that merely touch pass.
    // Both directions must exceed half a pixel to count as an overlap.
    const auto overlap = [half](const engine::Rect& a, const engine::Rect& b)
    {
        const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
        const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
        return w > half && h > half;
    };
    EXPECT_EQ(Text(row->_portRaitIcon.Count), "x1");
    for (size_t i = 0; i < std::size(parts); ++i)
    {
        ASSERT_NE(parts[i].part, nullptr) << parts[i].name;
        const engine::Rect a = parts[i].part->GetWorldBounds();
        EXPECT_TRUE(inside(a)) << parts[i].name << " stays on the line";
        // Starting at i + 1 visits each pair once and never compares a part with itself: nine
        // parts give 36 pairs.
        for (size_t j = i + 1; j < std::size(parts); ++j)
        {
            const engine::Rect b = parts[j].part->GetWorldBounds();
            EXPECT_FALSE(overlap(a, b))
                << parts[i].name << " over " << parts[j].name << ": " << a.x << "," << a.y << " " << a.width
                << "x" << a.height << " and " << b.x << "," << b.y << " " << b.width << "x" << b.height;
        }
    }
    picture->Draw("pvp-tab-own-line-full.png");
    // Puts ordinary values back after the crowded line, before the tap is tested.
    row->Set("me", "Moonlight", "kr", 2, 1180, 2003, false);

    row->OnClickEnter();
    ASSERT_TRUE(closeProfile) << "the profile opened";
    // The account changes while the profile is open and the row is not told. Only the close
    // callback redraws it, with the new name and, as ID 0 equips nothing, no portrait.
    account.UserData.PlayGameUserName = "Starlight";
    account.PortraitData.EquipID = 0;
    closeProfile();
    EXPECT_EQ(Text(row->_NickNameLabel), "Starlight");
    EXPECT_FALSE(Active(row->_portRaitGroup));
    ZKPopupServices::Get().FindItem = nullptr;
}

// The gacha's mark shows while a free draw is ready.
TEST_F(LobbyPvpTabTest, TheGachaMarkShowsWhileADrawIsReady)
{
    clock.now = Utc(2026, 12, 10);
    rank.CurrRankInfo.UpdatedTimeSec = clock.now;
    account.PvpData.WeaponGotchaRewardGetUtcDiffTimeSec = 0;
    view->Show();
    EXPECT_TRUE(Active(view->_gotchaGuideIcon));
    // 2 to the 40th is about 1.1 * 10^12 seconds, far beyond the clock's 2026, so the draw cannot
    // be ready. UpdateUIState alone must take the mark away, without a new Show.
    account.PvpData.WeaponGotchaRewardGetUtcDiffTimeSec = INT64_C(1) << 40;
    view->UpdateUIState();
    EXPECT_FALSE(Active(view->_gotchaGuideIcon)) << "the next draw lies ahead";
}

// The portrait hint shows once, at the screen's first showing, to a player
// two games into PvP, and never again on this device once stored.
TEST_F(LobbyPvpTabTest, ThePortraitHintShowsOnceAfterTwoGames)
{
    clock.now = Utc(2026, 12, 10);
    rank.CurrRankInfo.UpdatedTimeSec = clock.now;
    const struct
    {
        const char* name;
        int32_t plays;
        bool stored;
        bool shown;
    } cases[] = {
        {"one game", 1, false, false},
        {"two games", 2, false, true},
        {"two games, stored before", 2, true, false},
        {"many games", 40, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // New preferences for each case, so a hint stored by one row cannot hide it in the next.
        // Each wrapper works on the one above it, which fixes the order of the three.
        engine::Preferences raw;
        ZKStoredPrefs stored(raw);
        ZKPrefKeys keys(stored);
        if (c.stored)
            keys.SetPvpPortraitTutoShown();
        ZKContentsRules::Context().PrefKeys = &keys;
        account.PvpData.TotalPlayCount = c.plays;
        // The hint is decided at a screen's first showing, so each case needs a new instance and
        // not just another Show.
        ZKUIFieldContents_Pvp::FreeInstance();
        view = ZKUIFieldContents_Pvp::Create(root);
        ASSERT_NE(view, nullptr);
        view->Show();
        EXPECT_EQ(Active(view->_portraitTutoGroup), c.shown);
        // The key reads 1 if the hint was stored before or has just been shown, as showing it
        // stores it. After one game it stays 0.
        EXPECT_EQ(raw.GetInt(std::string(ZKPrefKeys::PvpPortraitTutoKey), 0), c.shown || c.stored ? 1 : 0);
        if (c.shown && c.plays == 2)
        {
            for (int i = 0; i < 20; ++i)
                world.RunFrame(1.0 / 60);
            picture->Draw("pvp-tab-portrait-hint.png");
        }
        // Hidden and shown again in the same visit, it does not ask again.
        view->Hide(true);
        // Stores the key in every case, also after one game, so that raising the count to 2 below
        // gives no fresh reason for the hint.
        keys.SetPvpPortraitTutoShown();
        // Switched off by hand, so an active group after the next Show could only have been turned
        // on by that Show.
        view->_portraitTutoGroup.Get()->SetActive(false);
        account.PvpData.TotalPlayCount = 2;
        view->Show();
        EXPECT_FALSE(Active(view->_portraitTutoGroup));
        // The keys live only for this pass of the loop, so the context must let go of them first.
        ZKContentsRules::Context().PrefKeys = nullptr;
    }
}
