// The PvP tab over the contents rules: the month's phases, the player's line
// and the match it opens. Pictures in build/<tree>/lobby-shots.

#include "LobbyTestWorld.h"

#include "ZKAnalytics.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "LobbyPictureSupport.h"
#include "ZKRankLists.h"
#include "ZKTimeUtil.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIFieldContents_Pvp.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace
{
class Clock final : public ZKIUnbiasedClock
{
public:
    bool IsAvailable() const override { return true; }
    int64_t UtcSeconds() const override { return now; }
    int64_t LocalSeconds() const override { return now; }
    int64_t now = 0;
};

int64_t Utc(int y, int mo, int d, int h = 0)
{
    return ZKTimeUtil::TicksToSeconds(ZKDateTime::FromParts(y, mo, d, h, 0, 0, 0, ZKDateTimeKind::Utc)->Ticks());
}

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
        ZKRankLists::RebuildPvp(rank.CurrRankInfo, {}, 46, 0, "me", true);
        ZKContentsContext c;
        c.Account = &account;
        c.PvpRank = &rank;
        c.Unbiased = &clock;
        ZKContentsRules::SetContext(std::move(c));
        picture.emplace(world);
        root = picture->root;
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKUIFieldContents_Pvp::RegisterTemplate(world.GetTemplates());
        view = ZKUIFieldContents_Pvp::Create(root);
        ASSERT_NE(view, nullptr);
        ZKUIFieldContents_Pvp::Hooks() = {};
        ZKUIFieldContents_Pvp::Hooks().OpenMatching = [this] { ++matchings; };
    }
    void TearDown() override
    {
        ZKUIFieldContents_Pvp::Hooks() = {};
        ZKUIFieldContents_Pvp::FreeInstance();
        ZKContentsRules::SetContext({});
        LobbyTest::TearDown();
    }
    static bool Active(const engine::Handle<engine::Object>& o) { return o && o.Get()->IsActiveSelf(); }
    static std::string Text(const engine::Handle<engine::ui::Label>& label)
    {
        return label ? label.Get()->GetText() : "";
    }

    ZKLocalData_Account account;
    ZKLocalData_PvpRank rank;
    Clock clock;
    std::optional<LobbyPictureRoot> picture;
    engine::Object* root = nullptr;
    ZKUIFieldContents_Pvp* view = nullptr;
    int matchings = 0;
};
} // namespace

TEST_F(LobbyPvpTabTest, TheMonthPlaysUntilTwoDaysBeforeItsEndThenCountsThenWaits)
{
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
        rank.CurrRankInfo.UpdatedTimeSec = c.now;
        view->Show();
        EXPECT_EQ(Active(view->_weaponItemList), c.play) << c.name;
        EXPECT_EQ(Active(view->_gotchaGroup), c.play) << c.name;
        EXPECT_EQ(Active(view->m_CalcRankRewarGroup), c.calc) << c.name;
        EXPECT_EQ(Active(view->m_WaitNextSeasonGroup), c.wait) << c.name;
        view->OnClickMatch();
    }
    EXPECT_EQ(matchings, 1) << "a match only in the play time";
    EXPECT_EQ(Text(view->m_MyRankLabel), "2");
    EXPECT_EQ(Text(view->m_MyScoreLabel), "1180");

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
    auto& h = ZKUIFieldContents_Pvp::Hooks();
    bool newer = true;
    int stops = 0, notices = 0;
    std::vector<int> rewards;
    h.NeedsVersionUpdate = [&] { return newer; };
    h.StopSync = [&] { ++stops, newer = false; };
    h.ServerVersion = [] { return 9; };
    h.ClientVersion = [] { return 8; };
    h.ShowVersionUpdate = [&] { ++notices; };
    h.OpenPrevReward = [&](std::function<void()>) { rewards.push_back(1); };
    auto recorder = std::make_shared<ZKAnalytics::Recorder>();
    auto previous = ZKAnalytics::SetSink(recorder);
    account.PvpData.PrevSeasonStartTimeSec = Utc(2026, 11, 2);
    account.PvpData.PrevScore = 1300;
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
