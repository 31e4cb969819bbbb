/*
 * Drives the PvP handlers through requests: a match entry, its result and the season reward. The
 * fixture registers the handlers with fake rules that share the world's save, so a test sets
 * fields in the account, sends a request and then reads the response, the save and what the rules
 * recorded. An entry stores the opponent's score in the save and a result uses it up, so a result
 * needs an entry before it. The reward tests move the rules' clock and the times in the rank
 * lists.
 */
#include "ZKIPvpRules.h"
#include "ZKPvpHandlers.h"
#include "ZKRequestTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace
{
constexpr int64_t Month = 30 * 86400;
constexpr int64_t SeasonStart = 1798675200;

// PvP rules of a test: seasons of 30 days, a score floor that a test may
// lift, and a record of what was sent to the rank service.
struct FakePvpRules final : ZKIPvpRules
{
    // Set by the fixture before any request is sent; the score and gold methods follow it without
    // a null check.
    ZKLocalDataManager* data = nullptr;
    std::optional<int64_t> floor = 500;
    int64_t elo = 40;
    std::optional<int64_t> now = SeasonStart + 10;
    int32_t currentRank = -1;
    std::vector<RankScore> sent;
    int posts = 0;

    int64_t DefaultScore() const override { return 1000; }
    // Both scores are ignored, so a win and a loss differ only in sign and the expected change can
    // be read off the elo field.
    int64_t CalcEloModPoint(int64_t, int64_t, bool won) const override { return won ? elo : -elo; }
    // Returns the change that took effect, not the one asked for: from 520 a loss of 40 gives 480,
    // the floor lifts it to 500, and the answer is -20. Without a floor the score may go below
    // zero here, so stopping at 0 is left to the caller.
    int64_t AddPvpScore(int64_t change) override
    {
        auto& score = data->Account.PvpData.Score;
        const int64_t before = score;
        score += change;
        if (floor)
            score = std::max(score, *floor);
        return score - before;
    }
    int32_t WinRewardGold() const override { return 30; }
    void AddGold(int32_t n, bool) override { data->Account.UserData.AddGold(n); }
    void AddPvpPlayAchievement() override {}
    std::optional<int64_t> UnbiasedUtcNow() const override { return now; }
    int32_t CurrentSeason() const override { return 7; }
    int64_t SeasonElapsedSec() const override { return 100; }
    int64_t SeasonEndTime(int64_t start) const override { return start + Month; }
    void ReRank(ZKLocalPvpRankInfo& list, int32_t, int64_t, const std::string&) override
    {
        // A stable sort keeps players with equal scores in list order, so the ranks are
        // repeatable.
        std::stable_sort(list.UserList.begin(), list.UserList.end(),
                         [](const auto& a, const auto& b) { return a.Score > b.Score; });
        for (size_t i = 0; i < list.UserList.size(); ++i)
            list.UserList[i].Rank = static_cast<int32_t>(i + 1);
    }
    void SetMyCurrentRank(int32_t rank) override { currentRank = rank; }
    void SendRankScore(const RankScore& score) override { sent.push_back(score); }
    std::string Region() const override { return "KR"; }
    uint32_t RankRewardID(int32_t rank) const override { return 700u + static_cast<uint32_t>(rank); }
    // Returns a post built on the spot and counts it, so a test can tell both what was posted and
    // how often.
    ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t v1, int64_t v2) override
    {
        ++posts;
        auto post = std::make_shared<ZKSNSServerItem>();
        post->Type = static_cast<int32_t>(type);
        post->TypeValue01 = v1;
        post->TypeValue02 = v2;
        return post;
    }
};

class ZKPvpRequestsTest : public ::testing::Test
{
protected:
    ZKRequestTestWorld world;
    FakePvpRules rules;

    void SetUp() override
    {
        rules.data = world.data.get();
        ZKPvpHandlers::Register(*world.processor, rules);
        auto& a = Account();
        a.UserData.PlayGameID = "me";
        a.UserData.PlayGameUserName = "Me";
        a.PvpData.Score = 1000;
        a.PvpData.SeasonStartTimeSec = SeasonStart;
        // The selected weapon and the item added below share ID 5. Weapon() dereferences the
        // lookup for that ID, so the item must stay in the save.
        a.WeaponData.SelectWeaponID = 5;
        ZKLocalWeaponItemData weapon;
        weapon.ID = 5;
        weapon.Count = 1;
        a.WeaponData.AddItem(weapon);
    }
    ZKLocalData_Account& Account() { return world.data->Account; }
    ZKLocalWeaponItemData& Weapon() { return *Account().WeaponData.FindItem(5); }

    template <class Resp> static std::shared_ptr<const Resp> Send(const ZKRequestRecordPtr& request)
    {
        return ZKRequestTestWorld::SendFor<Resp>(request);
    }
    // Sends a match entry for an opponent with that score; 0 stands for an entry without one.
    std::shared_ptr<const ZKEnterPvpResponse> Enter(int64_t enemy)
    {
        auto q = std::make_shared<ZKEnterPvpRequest>();
        q->EnemyScore = enemy;
        return Send<ZKEnterPvpResponse>(q);
    }
    std::shared_ptr<const ZKResultPvpResponse> Result(ZKPvpResult result)
    {
        auto q = std::make_shared<ZKResultPvpRequest>();
        q->Result = result;
        return Send<ZKResultPvpResponse>(q);
    }
    // The game ends and starts again.
    void Restart()
    {
        // The handlers are registered again with the same rules object, so the fake clock and the
        // records carry on across the restart.
        world.Restart([this](ZKLocalRequestProcessor& p) { ZKPvpHandlers::Register(p, rules); });
    }
    std::shared_ptr<const ZKGetRankRewardPvpResponse> Reward(bool prev)
    {
        auto q = std::make_shared<ZKGetRankRewardPvpRequest>();
        q->IsPrevSeason = prev;
        return Send<ZKGetRankRewardPvpResponse>(q);
    }
    // A final list with the player at that rank among others.
    void FinalList(ZKLocalPvpRankInfo& list, int64_t seasonStart, int32_t rank)
    {
        // One hour before the season ends, which the reward tests take as late enough for final
        // ranks.
        list.UpdatedTimeSec = seasonStart + Month - 3600;
        for (int32_t i = 1; i <= 12; ++i)
        {
            // Scores fall from 1999 to 1988 as the rank goes from 1 to 12, so list order, rank and
            // score agree. A rank outside 1 to 12 would leave the player out.
            ZKLocalPvpRankUserData u;
            u.ID = i == rank ? "me" : "p" + std::to_string(i);
            u.Rank = i;
            u.Score = 2000 - i;
            list.UserList.push_back(u);
        }
    }
};

TEST_F(ZKPvpRequestsTest, AnEntryWithoutAnOpponentScoreRatesAgainstTheDefault)
{
    const auto r = Enter(0);
    ASSERT_TRUE(r && r->IsSuccess);
    // The request's 0 is replaced by the rules' DefaultScore, both in the save and in the
    // response.
    EXPECT_EQ(Account().PvpData.PlayerEnemyScore, 1000);
    EXPECT_EQ(r->EnemyScore, 1000);
    // The use time is the rules' clock, and entering alone costs no weapon.
    EXPECT_EQ(Weapon().LastUseUtcTimeSec, SeasonStart + 10);
    EXPECT_EQ(r->WeaponCount, 1);
}

TEST_F(ZKPvpRequestsTest, ResultsMoveScoresCountersAndWeaponsAndNeverBelowZero)
{
    struct Case
    {
        const char* name;
        ZKPvpResult result;
        int64_t score;
        std::optional<int64_t> floor;
        int32_t weaponCount;
        int64_t scoreAfter, change;
        int32_t weaponAfter, goldAfter, plays;
    };
    // Each row gives score, floor and weapon count before, then score, change, weapon count, gold
    // and plays after. The 520 row reports the -20 that took effect. The row at 30 has no floor,
    // so the rules would go to -10 and the handler itself has to hold the score at 0 and report
    // -30.
    const Case cases[] = {
        {"a win", ZKPvpResult::Win, 1000, 500, 1, 1040, 40, 1, 30, 1},
        {"a loss uses up one weapon", ZKPvpResult::Lose, 1000, 500, 1, 960, -40, 0, 0, 1},
        {"a loss at 520 stops at the floor", ZKPvpResult::Lose, 520, 500, 1, 500, -20, 0, 0, 1},
        {"a loss without a floor stops at 0", ZKPvpResult::Lose, 30, std::nullopt, 1, 0, -30, 0, 0, 1},
        {"a loss with no weapon left keeps 0", ZKPvpResult::Lose, 1000, 500, 0, 960, -40, 0, 0, 1},
        {"a draw changes nothing", ZKPvpResult::Draw, 1000, 500, 1, 1000, 0, 1, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto& pvp = Account().PvpData;
        // All rows run in one world, so score, counters, gold and rank list are reset for each; an
        // earlier match would otherwise shift the totals. The struct is assigned in place, which
        // keeps the reference pvp valid.
        pvp = ZKLocalPvpData{};
        pvp.Score = c.score;
        pvp.SeasonStartTimeSec = SeasonStart;
        Account().UserData.Gold = 0;
        world.data->PvpRank = {};
        rules.floor = c.floor;
        Weapon().Count = c.weaponCount;
        ASSERT_TRUE(Enter(1200)->IsSuccess);
        const auto r = Result(c.result);
        ASSERT_TRUE(r && r->IsSuccess);
        EXPECT_EQ(pvp.Score, c.scoreAfter);
        EXPECT_EQ(r->ScoreChange, c.change);
        EXPECT_EQ(Weapon().Count, c.weaponAfter);
        EXPECT_EQ(r->WeaponCount, c.weaponAfter);
        EXPECT_EQ(Account().UserData.Gold, c.goldAfter);
        EXPECT_EQ(pvp.TotalPlayCount, c.plays);
        // The stored opponent score is back to 0 after a draw as well, while the response still
        // carries the 1200 of the match.
        EXPECT_EQ(pvp.PlayerEnemyScore, 0);
        EXPECT_EQ(r->EnemyScore, 1200);
        // A draw closes the match but is not booked: no rank entry and no change mark on the rank
        // data.
        const bool booked = c.result != ZKPvpResult::Draw;
        EXPECT_EQ(world.data->PvpRank.CurrRankInfo.UserList.size(), booked ? 1u : 0u);
        EXPECT_EQ(world.data->IsPvpRankDirty(), booked);
        // Writes the save and clears the change marks, so the next row's dirty check sees only its
        // own match.
        world.data->Update();
    }
    ASSERT_FALSE(rules.sent.empty());
    EXPECT_EQ(rules.sent.back().ID, "me");
    EXPECT_EQ(rules.sent.back().Region, "KR");
}

TEST_F(ZKPvpRequestsTest, AResultIsBookedOncePerMatchEntered)
{
    using Step = std::function<bool()>;
    const Step enter = [this] { return Enter(1200)->IsSuccess; };
    const Step win = [this] { return Result(ZKPvpResult::Win)->IsSuccess; };
    const Step lose = [this] { return Result(ZKPvpResult::Lose)->IsSuccess; };
    const Step draw = [this] { return Result(ZKPvpResult::Draw)->IsSuccess; };
    const Step restart = [this]
    {
        Restart();
        return true;
    };
    struct Case
    {
        const char* name;
        std::vector<std::pair<Step, bool>> steps; // each with the success it answers
        int32_t gold, plays, wins, weapons;
        int64_t score;
    };
    // The rows with a restart show that the open match is kept in the save: entered, restarted and
    // then won still pays 30 gold and moves 1000 to 1040, while a win already booked is refused
    // after the restart too. Two matches, each with its own entry, pay 60 and reach 1080.
    const Case cases[] = {
        {"a win sent twice", {{enter, true}, {win, true}, {win, false}}, 30, 1, 1, 1, 1040},
        {"a loss sent twice", {{enter, true}, {lose, true}, {lose, false}}, 0, 1, 0, 0, 960},
        {"a win without an entry", {{win, false}}, 0, 0, 0, 1, 1000},
        {"a loss without an entry", {{lose, false}}, 0, 0, 0, 1, 1000},
        {"a win after the match's draw", {{enter, true}, {draw, true}, {win, false}}, 0, 0, 0, 1, 1000},
        {"a win resent after a restart", {{enter, true}, {win, true}, {restart, true}, {win, false}}, 30, 1, 1, 1, 1040},
        {"a win after a restart mid-match", {{enter, true}, {restart, true}, {win, true}}, 30, 1, 1, 1, 1040},
        {"two matches, each won", {{enter, true}, {win, true}, {enter, true}, {win, true}}, 60, 2, 2, 1, 1080},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto& pvp = Account().PvpData;
        pvp = ZKLocalPvpData{};
        pvp.Score = 1000;
        pvp.SeasonStartTimeSec = SeasonStart;
        Account().UserData.Gold = 0;
        Weapon().Count = 1;
        world.data->PvpRank = {};
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(c.steps[i].first(), c.steps[i].second) << "step " << i;
        EXPECT_EQ(Account().UserData.Gold, c.gold);
        EXPECT_EQ(pvp.TotalPlayCount, c.plays);
        EXPECT_EQ(pvp.PlayCount, c.plays);
        EXPECT_EQ(pvp.TotalWinCount, c.wins);
        // A booked match is either a win or a loss, so the two totals must add up to the plays.
        EXPECT_EQ(pvp.TotalLoseCount + pvp.TotalWinCount, c.plays);
        EXPECT_EQ(Account().WeaponData.FindItem(5)->Count, c.weapons);
        EXPECT_EQ(pvp.Score, c.score);
        EXPECT_EQ(pvp.PlayerEnemyScore, 0);
    }
}

TEST_F(ZKPvpRequestsTest, TheSeasonRewardNeedsFinalRanksAndALineAndComesOncePerSeason)
{
    auto& pvp = Account().PvpData;
    auto& current = world.data->PvpRank.CurrRankInfo;
    FinalList(current, SeasonStart, 10);
    // Overrides the late time FinalList set: a list last updated 100 s into the season does not
    // hold final ranks.
    current.UpdatedTimeSec = SeasonStart + 100;
    EXPECT_FALSE(Reward(false)->IsSuccess) << "ranks not final yet";

    // The assignment empties the list and passes it on; without it the second call would append
    // twelve more users to the first twelve.
    FinalList(current = {}, SeasonStart, 10);
    // Half an hour before the season ends, and half an hour after the list was last updated.
    rules.now = SeasonStart + Month - 1800;
    auto r = Reward(false);
    ASSERT_TRUE(r && r->IsSuccess);
    EXPECT_EQ(r->Rank, 10);
    EXPECT_EQ(r->RewardID, 710u);
    ASSERT_TRUE(r->NewSNSPost);
    EXPECT_EQ(r->NewSNSPost->TypeValue01, 10);
    EXPECT_FALSE(Reward(false)->IsSuccess) << "a second take of the same season";

    // The season turns: this season's list becomes the previous one. Its
    // reward was taken already.
    world.data->PvpRank.PrevRankInfo = current;
    // The previous season now has the start time of the one just paid, so the take has to be
    // remembered across the turn for the refusal below.
    pvp.PrevSeasonStartTimeSec = SeasonStart;
    pvp.SeasonStartTimeSec = SeasonStart + Month;
    current = {};
    EXPECT_FALSE(Reward(true)->IsSuccess);
    // Four reward requests, one of them granted, leave one post.
    EXPECT_EQ(rules.posts, 1);
}

TEST_F(ZKPvpRequestsTest, ThePreviousSeasonsRewardClearsItsListSoASecondIsRefused)
{
    auto& pvp = Account().PvpData;
    pvp.PrevSeasonStartTimeSec = SeasonStart - Month;
    FinalList(world.data->PvpRank.PrevRankInfo, SeasonStart - Month, 11);
    auto r = Reward(true);
    ASSERT_TRUE(r && r->IsSuccess);
    EXPECT_EQ(r->Rank, 11);
    EXPECT_FALSE(r->NewSNSPost) << "rank 11 gets no post";
    EXPECT_EQ(r->RankUserCount, 12);
    EXPECT_TRUE(world.data->PvpRank.PrevRankInfo.UserList.empty());
    // Taking the reward also zeroes the previous season's start, so neither the list nor the time
    // is left for a second request.
    EXPECT_EQ(pvp.PrevSeasonStartTimeSec, 0);
    EXPECT_FALSE(Reward(true)->IsSuccess);

    // Without the game clock the current season's take could not be kept.
    FinalList(world.data->PvpRank.CurrRankInfo, SeasonStart, 3);
    rules.now.reset();
    EXPECT_FALSE(Reward(false)->IsSuccess);
}
} // namespace
