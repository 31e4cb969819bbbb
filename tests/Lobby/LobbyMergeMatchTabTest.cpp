// The Merge Match tab over the contents rules: its phase and keys, the
// player's line with the places a result gained, the refresh it asks for,
// and what Play opens or starts. Pictures in build/<tree>/lobby-shots.

#include "LobbyTestWorld.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "LobbyPictureSupport.h"
#include "ZKPopupTemplates.h"
#include "ZKRankLists.h"
#include "ZKTimeUtil.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIFieldContents_MergeMatch.h"
#include "ZKUIMergeMatchRankItem.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace
{
// Time stands still here until a test sets the clock by hand. UTC and local time return the same
// number, so no time zone offset enters the expected values.
class FixedClock final : public ZKIUnbiasedClock
{
public:
    bool IsAvailable() const override { return available; }
    int64_t UtcSeconds() const override { return now; }
    int64_t LocalSeconds() const override { return now; }
    bool available = true;
    int64_t now = 0;
};

constexpr int64_t Day = 86'400;

// The rules context holds pointers to this fixture's account, rank list and clock, and the hooks
// capture the fixture itself. A test can therefore change a member and refresh the view without
// binding anything again.
class LobbyMergeMatchTabTest : public LobbyTest
{
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        account.UserData.PlayGameID = "me";
        account.UserData.PlayGameUserName = "Moonlight";
        // An hour into the same season the clock is set to, so the saved season and the current
        // one agree and no season turn is seen.
        account.MergeMatchData.SeasonStartTimeSec = SeasonStart() + 3600;
        account.MergeMatchData.Ticket = 2;
        account.MergeMatchData.Score = 4200;
        account.MergeMatchData.BestNumber = 7;
        // This season's reward is taken, unless a test says otherwise.
        account.MergeMatchData.RewardGetTimeSec = SeasonStart() + 7200;
        // One day in falls within the four days of play. Tests of another phase move the clock and
        // then refresh the view.
        clock.now = SeasonStart() + Day;
        ZKContentsContext c;
        c.Account = &account;
        c.MMRank = &rank;
        c.Unbiased = &clock;
        ZKContentsRules::SetContext(std::move(c));
        // Others above and below the player, and the list taken an hour ago.
        for (int i = 0; i < 12; ++i)
        {
            // Scores fall from 6000 in steps of 200: p8 has 4400, p9 has 4200 and p11 has 3800.
            // Nine are strictly above the player's 4200 and p9 ties with it, which is where the
            // expected rank of 10 comes from.
            ZKLocalMMRankUserData other;
            other.ID = "p" + std::to_string(i);
            other.Score = 6000 - i * 200;
            rank.CurrRankInfo.UserList.push_back(other);
        }
        ZKLocalMMRankUserData mine;
        mine.ID = "me";
        mine.Score = 4200;
        rank.CurrRankInfo.UserList.push_back(mine);
        rank.CurrRankInfo.UpdatedTimeSec = clock.now - 3600;
        // Must follow the last push, so that the player's own entry is in the list when it is
        // rebuilt.
        ZKRankLists::RebuildMergeMatch(rank.CurrRankInfo, {}, 20, "me");

        // The picture supplies the root that the view is created under, so it has to exist first.
        picture.emplace(world);
        root = picture->root;
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKUIFieldContents_MergeMatch::RegisterTemplate(world.GetTemplates());
        view = ZKUIFieldContents_MergeMatch::Create(root);
        ASSERT_NE(view, nullptr);

        auto& h = ZKUIFieldContents_MergeMatch::Hooks();
        // The hooks are shared by the whole view class. Starting from an empty set leaves IsUIIdle
        // and OpenReward unset unless a test fills them in.
        h = {};
        h.IsSyncing = [this] { return syncing; };
        // Only the flag is recorded and no refresh runs, so the list's update time stays as the
        // test left it.
        h.UpdateSync = [this](bool check) { syncs.push_back(check); };
        h.RankBeforeResult = [this] { return rankBefore; };
        // The closing callback is kept, not called, so the test decides when the popup closes.
        h.OpenTicketBuy = [this](std::function<void()> closed) { opened.push_back("tickets"), onClosed = closed; };
        h.OpenEnter = [this](std::function<void()> play, std::function<void()> closed)
        { opened.push_back("enter"), onPlay = play, onClosed = closed; };
        h.OpenRank = [this] { opened.push_back("rank"); };
        h.IsTutorialPending = [this] { return tutorialPending; };
        h.StartPlay = [this](bool tutorial, int32_t level) { plays.push_back({tutorial, level}); };
    }
    void TearDown() override
    {
        // The hooks live longer than the fixture and their lambdas point into it or into a test's
        // locals, so they are dropped before anything else is torn down. The context, which points
        // at members, is emptied as well.
        ZKUIFieldContents_MergeMatch::Hooks() = {};
        ZKUIFieldContents_MergeMatch::FreeInstance();
        ZKContentsRules::SetContext({});
        LobbyTest::TearDown();
    }
    // Season 20 of the weeks.
    static int64_t SeasonStart() { return ZKGameConstants::MergeMatchEpochSec + 19 * 7 * Day; }
    // An empty handle reads as an empty string, so a missing label fails a text comparison instead
    // of crashing.
    static std::string Text(const engine::Handle<engine::ui::Label>& label)
    {
        return label ? label.Get()->GetText() : "";
    }
    // Looks at the object's own switch, not its parents', and counts an empty handle as inactive.
    static bool Active(const engine::Handle<engine::Object>& o) { return o && o.Get()->IsActiveSelf(); }
    void Draw(const char* file) { picture->Draw(file); }

    ZKLocalData_Account account;
    ZKLocalData_MMRank rank;
    FixedClock clock;
    std::optional<LobbyPictureRoot> picture;
    engine::Object* root = nullptr;
    ZKUIFieldContents_MergeMatch* view = nullptr;
    bool syncing = false;
    bool tutorialPending = false;
    // The rank held before the last result; zero means there was none, and no gain is shown.
    int32_t rankBefore = 0;
    // One entry for each refresh asked for; true means with the version check.
    std::vector<bool> syncs;
    std::vector<std::string> opened;
    // The callbacks of the popup opened last; opening another overwrites them.
    std::function<void()> onPlay, onClosed;
    std::vector<std::pair<bool, int32_t>> plays;
};
} // namespace

TEST_F(LobbyMergeMatchTabTest, EachPhaseShowsItsWordsTimeAndPlay)
{
    // The label leads with the largest unit left. Play ends after day 4, so day 1 leaves "03"
    // days. Calculation ends after day 5, so a minute past day 4 leaves 23:59 hours, "23". The
    // season ends after day 7, so a minute past day 5 leaves one day and 23:59 hours, "01".
    const struct
    {
        const char* name;
        int64_t sinceStart;
        bool play, calc, wait;
        const char* time;
    } cases[] = {
        {"play", Day, true, false, false, "03"},
        {"reward calculation", 4 * Day + 60, false, true, false, "23"},
        {"waiting for the next season", 5 * Day + 60, false, false, true, "01"},
    };
    for (const auto& c : cases)
    {
        clock.now = SeasonStart() + c.sinceStart;
        // A list as new as the clock owes no final refresh; otherwise the waiting case would add a
        // true to syncs.
        rank.CurrRankInfo.UpdatedTimeSec = clock.now;
        view->Show();
        EXPECT_EQ(Active(view->m_EnterBtn), c.play) << c.name;
        EXPECT_EQ(Active(view->m_CalcRankRewarGroup), c.calc) << c.name;
        EXPECT_EQ(Active(view->m_WaitNextSeasonGroup), c.wait) << c.name;
        EXPECT_NE(Text(view->m_EndRemainTimeLabel).find(" : " + std::string(c.time)), std::string::npos)
            << c.name << ": " << Text(view->m_EndRemainTimeLabel);
        EXPECT_EQ(Text(view->m_KeyLabel), "2");
    }
    EXPECT_EQ(syncs, (std::vector<bool>{false, false, false})) << "each show refreshes without the version check";
}

TEST_F(LobbyMergeMatchTabTest, AReadyRewardReplacesBothPhaseGroups)
{
    // Zero means not taken yet, overriding the fixture's taken reward.
    account.MergeMatchData.RewardGetTimeSec = 0;
    for (int64_t since : {4 * Day + 60, 5 * Day + 60})
    {
        clock.now = SeasonStart() + since;
        rank.CurrRankInfo.UpdatedTimeSec = clock.now;
        view->Show();
        // Only the second time, a minute past day 5, has final ranks; a minute past day 4 is still
        // calculation, so that group stays.
        const bool ready = since > 5 * Day;
        EXPECT_EQ(Active(view->m_RewardBtn), ready) << since;
        EXPECT_FALSE(Active(view->m_WaitNextSeasonGroup)) << since;
        EXPECT_EQ(Active(view->m_CalcRankRewarGroup), !ready) << since;
    }
}

TEST_F(LobbyMergeMatchTabTest, ThePlayersLineShowsThePlacesTheLastResultGained)
{
    // The player stands at 10. From 13 the gain is 3; from 900 it counts from place 500, giving
    // 490. An equal or better earlier rank, or zero, hides the mark.
    const struct
    {
        int32_t before;
        bool shown;
        const char* label;
    } cases[] = {{13, true, "3"}, {10, false, ""}, {7, false, ""}, {0, false, ""}, {900, true, "490"}};
    for (const auto& c : cases)
    {
        rankBefore = c.before;
        view->Show();
        const ZKUIMergeMatchRankItem* mine = view->m_MyRankItem.Get();
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(Text(mine->_RankLabel), "10") << "nine others above, the player first of equals";
        EXPECT_EQ(Active(mine->_RankUpgradeGroup), c.shown) << c.before;
        if (c.shown)
        {
            EXPECT_EQ(Text(mine->_RankUpgradeLabel), c.label);
        }
    }
}

TEST_F(LobbyMergeMatchTabTest, TheTabAsksForTheFinalListOnceTheRanksAreFinal)
{
    clock.now = SeasonStart() + 5 * Day + 60;
    // Taken a day before the ranks became final at day 5, so this list is out of date although the
    // clock has passed that point.
    rank.CurrRankInfo.UpdatedTimeSec = SeasonStart() + 4 * Day;
    view->Show();
    EXPECT_EQ(syncs, (std::vector<bool>{false, true})) << "the refresh with its version check";
    syncs.clear();
    state.SetIsUIIdle(false);
    // Until here the hook was unset, and that did not hold the refresh back.
    ZKUIFieldContents_MergeMatch::Hooks().IsUIIdle = [this] { return state.IsUIIdle(); };
    view->UpdateUIState();
    EXPECT_TRUE(syncs.empty()) << "not over an open popup";
    // Exactly the moment the ranks became final already counts as final.
    rank.CurrRankInfo.UpdatedTimeSec = SeasonStart() + 5 * Day;
    state.SetIsUIIdle(true);
    view->UpdateUIState();
    EXPECT_TRUE(syncs.empty()) << "taken once the ranks were final";
}

TEST_F(LobbyMergeMatchTabTest, PlayOpensTheTicketRefillOrTheEnterPopupAndATutorialNeedsNoEntry)
{
    view->Show();
    account.MergeMatchData.Ticket = 0;
    view->OnClickPlay();
    EXPECT_EQ(opened, (std::vector<std::string>{"tickets"}));
    // The hook only notes the popup, so the test adds the ticket itself; the closing callback then
    // makes the view read the count again.
    account.MergeMatchData.Ticket = 1;
    onClosed();
    EXPECT_EQ(Text(view->m_KeyLabel), "1") << "the keys after the refill";

    view->OnClickPlay();
    EXPECT_EQ(opened.back(), "enter");
    // Set after the popup opened, which shows that the tutorial question is asked when play starts
    // and not when Play is clicked.
    tutorialPending = true;
    onPlay();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].first) << "the tutorial stage, without an entry";
    tutorialPending = false;
    view->OnClickPlay();
    onPlay();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FALSE(plays[1].first);

    syncing = true;
    view->OnClickPlay();
    view->OnClickRank();
    // The three are the refill and two enter popups; the two clicks made during the refresh added
    // none.
    EXPECT_EQ(opened.size(), 3u) << "nothing opens while the ranking refreshes";
    syncing = false;
    view->OnClickRank();
    EXPECT_EQ(opened.back(), "rank");
    // One second past the end of play. The last entry staying "rank" shows that the click opened
    // nothing.
    clock.now = SeasonStart() + 4 * Day + 1;
    view->OnClickPlay();
    EXPECT_EQ(opened.back(), "rank") << "the play time is over";
}

TEST_F(LobbyMergeMatchTabTest, TheTabDrawsAPicture)
{
    // Three places above the old rank, so the picture includes the rank-up mark.
    rankBefore = 13;
    view->Show();
    Draw("mergematch-tab.png");
}

// The last season's reward is offered once its ranks are final and the lobby
// is idle, again after a close without taking it, and never once taken.
TEST_F(LobbyMergeMatchTabTest, TheLastSeasonsRewardOpensWhenItsRanksAreFinalUntilItIsTaken)
{
    auto& mm = account.MergeMatchData;
    // A minute into the previous season, which together with a score above zero makes a reward
    // owed.
    mm.PrevSeasonStartTimeSec = SeasonStart() - 7 * Day + 60;
    mm.PrevScore = 900;
    std::vector<bool> rewards;
    std::function<void()> rewardClosed;
    auto& h = ZKUIFieldContents_MergeMatch::Hooks();
    h.OpenReward = [&](bool previous, std::function<void()> closed)
    {
        rewards.push_back(previous);
        rewardClosed = closed;
    };
    bool idle = true;
    h.IsUIIdle = [&] { return idle; };
    const struct
    {
        const char* name;
        int64_t prevTaken; // offset from the previous season's fifth day
        bool busy;
        size_t opened;
    } cases[] = {
        {"ranks not final when taken", -60, false, 0},
        {"over another popup", 0, true, 0},
        {"final and idle", 0, false, 1},
    };
    for (const auto& c : cases)
    {
        rewards.clear();
        // Two days before this season is the previous season's day 5, when its ranks became final.
        // An offset of -60 is a minute too early, while 0 is just enough.
        rank.PrevRankInfo.UpdatedTimeSec = SeasonStart() - 2 * Day + c.prevTaken;
        idle = !c.busy;
        view->UpdateUIState();
        EXPECT_EQ(rewards.size(), c.opened) << c.name;
    }
    // The loop clears the list at the start of each case, so this is the last case's single offer;
    // true marks it as the previous season's.
    ASSERT_EQ(rewards, (std::vector<bool>{true}));
    // Closed without taking it: offered again at the next idle refresh.
    rewardClosed();
    EXPECT_EQ(rewards.size(), 2u);
    // Clearing the score and the season start is what a taken reward looks like to the view.
    mm.PrevScore = 0;
    mm.PrevSeasonStartTimeSec = 0;
    view->UpdateUIState();
    EXPECT_EQ(rewards.size(), 2u) << "taken: never again";
}
