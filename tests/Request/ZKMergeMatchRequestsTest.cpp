/*
 * Tests the merge match season from entry to rank reward over a test save. An entry spends tickets
 * and marks a play as in progress, a clear books the score, pays gold for that entry and updates
 * the player's line in the rank list, and the reward is read from a rank list once it is final.
 * The tests drive these requests in that order and check the save, the two rank lists and their
 * dirty marks after each step.
 */
#include "ZKMergeMatchHandlers.h"
#include "ZKMergeMatchTestRules.h"
#include "ZKRequestTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace
{
constexpr int64_t Week = ZKMergeMatchTestRules::Week;
constexpr int64_t SeasonStart = ZKMergeMatchTestRules::SeasonStart;

class ZKMergeMatchRequestsTest : public ::testing::Test
{
protected:
    ZKRequestTestWorld world;
    ZKMergeMatchTestRules rules;

    void SetUp() override
    {
        ZKMergeMatchHandlers::Register(*world.processor, rules);
        // The player's line in a rank list is found by this id; FinalList writes the same one.
        Account().UserData.PlayGameID = "me";
        MM().SeasonStartTimeSec = SeasonStart;
        // An entry at level 2 costs two tickets, so three are enough for one entry and not for a
        // second.
        MM().Ticket = 3;
    }
    ZKLocalData_Account& Account() { return world.data->Account; }
    ZKLocalMergeMatchData& MM() { return Account().MergeMatchData; }
    ZKLocalMMRankInfo& Current() { return world.data->MMRank.CurrRankInfo; }

    template <class Resp> static std::shared_ptr<const Resp> Send(const ZKRequestRecordPtr& q)
    {
        return ZKRequestTestWorld::SendFor<Resp>(q);
    }
    std::shared_ptr<const ZKEnterMergeMatchResponse> Enter(int32_t level)
    {
        auto q = std::make_shared<ZKEnterMergeMatchRequest>();
        q->Level = level;
        return Send<ZKEnterMergeMatchResponse>(q);
    }
    std::shared_ptr<const ZKClearMergeMatchResponse> Clear(int64_t score, int32_t number)
    {
        auto q = std::make_shared<ZKClearMergeMatchRequest>();
        q->Level = 2;
        q->Score = score;
        q->BestNumber = number;
        q->Gold = 5;
        return Send<ZKClearMergeMatchResponse>(q);
    }
    std::shared_ptr<const ZKGetRankRewardMergeMatchResponse> Reward(bool prev)
    {
        auto q = std::make_shared<ZKGetRankRewardMergeMatchRequest>();
        q->IsPrevSeason = prev;
        return Send<ZKGetRankRewardMergeMatchResponse>(q);
    }
    static void FinalList(ZKLocalMMRankInfo& list, int64_t seasonStart, int32_t rank)
    {
        // Five days and a minute into the season the ranks count as final, while a list updated
        // after one day does not.
        list.UpdatedTimeSec = seasonStart + 5 * 86400 + 60;
        // Eight lines with scores falling from 899 to 892, and the player at the wanted rank. They
        // are appended, so a list has to be empty before it is filled.
        for (int32_t i = 1; i <= 8; ++i)
        {
            ZKLocalMMRankUserData u;
            u.ID = i == rank ? "me" : "p" + std::to_string(i);
            u.Rank = i;
            u.Score = 900 - i;
            list.UserList.push_back(u);
        }
    }
};

TEST_F(ZKMergeMatchRequestsTest, AnEntryNeedsAFieldAndItsTicketsAndMarksThePlayInProgress)
{
    using E = ZKEnterMergeMatchResponse::Error;
    // Level 9 has no field. The refusal costs no ticket, or the entry after it could not be paid.
    EXPECT_EQ(Enter(9)->ErrorCode, E::CannotJoinStage);
    auto r = Enter(2);
    ASSERT_TRUE(r->IsSuccess);
    // The number of tickets spent, not the number left: 3 - 2 leaves 1, as the last checks show.
    EXPECT_EQ(r->TicketCount, 2);
    EXPECT_EQ(r->StageMapUID, 4002u);
    EXPECT_EQ(Account().OnlyClientData.LastTryMergeMatchLevel, 2);
    // Clears the mark of the first entry, so that a change made by the refused one would be seen.
    world.data->Update();
    r = Enter(2);
    EXPECT_FALSE(r->IsSuccess);
    EXPECT_EQ(r->ErrorCode, E::NotEnoughGoods);
    EXPECT_EQ(MM().Ticket, 1);
    EXPECT_FALSE(world.data->IsAccountDirty());
}

TEST_F(ZKMergeMatchRequestsTest, TheSeasonKeepsItsBestPlayAndThePlayersLineFollowsIt)
{
    MM().Ticket = 4;
    ASSERT_TRUE(Enter(2)->IsSuccess);
    auto r = Clear(500, 9);
    ASSERT_TRUE(r->IsSuccess);
    ASSERT_EQ(Current().UserList.size(), 1u) << "the first clear appends the player's line";
    EXPECT_EQ(Current().UserList[0].Score, 500);
    EXPECT_EQ(Current().UpdatedTimeSec, 0) << "a short list is fetched again";
    EXPECT_TRUE(world.data->IsMMRankDirty());
    // The clear ends the play that the entry had marked.
    EXPECT_EQ(Account().OnlyClientData.LastTryMergeMatchLevel, 0);
    world.data->Update();

    ASSERT_TRUE(Enter(2)->IsSuccess);
    // A lower score with a higher number: each best is kept by itself, so the score stays at 500
    // while the number rises from 9 to 12.
    r = Clear(300, 12);
    EXPECT_EQ(MM().Score, 500);
    EXPECT_EQ(MM().BestNumber, 12);
    // The answer gives the score of this play next to the season's best.
    EXPECT_EQ(r->Score, 300);
    EXPECT_EQ(r->BestScore, 500);
    EXPECT_FALSE(world.data->IsMMRankDirty()) << "the line holds the best score already";
    EXPECT_EQ(rules.sends, 2);
    EXPECT_EQ(rules.gold, 10);
}

TEST_F(ZKMergeMatchRequestsTest, TheSeasonRewardIsTakenOncePerSeason)
{
    FinalList(Current(), SeasonStart, 2);
    // One day into the season, so the request fails because of the list's age and not because of
    // its lines.
    Current().UpdatedTimeSec = SeasonStart + 86400;
    EXPECT_FALSE(Reward(false)->IsSuccess) << "ranks not final";
    Current() = {};
    FinalList(Current(), SeasonStart, 2);
    auto r = Reward(false);
    ASSERT_TRUE(r->IsSuccess);
    // Rank 2 gives reward 802, and rank 3 gives 803 in a later test.
    EXPECT_EQ(r->RewardID, 802u);
    EXPECT_EQ(r->RankUserCount, 8);
    EXPECT_FALSE(Reward(false)->IsSuccess) << "a second take of the same season";

    // The season turns; its reward was taken while it was current.
    world.data->MMRank.PrevRankInfo = Current();
    MM().PrevSeasonStartTimeSec = SeasonStart;
    MM().SeasonStartTimeSec = SeasonStart + Week;
    Current() = {};
    // The list and the rank are in order again, so what refuses this is the take noted before the
    // season turned.
    EXPECT_FALSE(Reward(true)->IsSuccess);
}

TEST_F(ZKMergeMatchRequestsTest, ThePreviousSeasonsRewardClearsItsListAndScore)
{
    MM().PrevSeasonStartTimeSec = SeasonStart - Week;
    MM().PrevScore = 880;
    FinalList(world.data->MMRank.PrevRankInfo, SeasonStart - Week, 5);
    const auto r = Reward(true);
    ASSERT_TRUE(r->IsSuccess);
    EXPECT_EQ(r->Rank, 5);
    EXPECT_EQ(r->RankSeasonStartTimeSec, SeasonStart - Week);
    // Paying empties the previous list and its score, which leaves nothing for a second request to
    // pay from.
    EXPECT_TRUE(world.data->MMRank.PrevRankInfo.UserList.empty());
    EXPECT_EQ(MM().PrevScore, 0);
    EXPECT_FALSE(Reward(true)->IsSuccess);
}

// The season change keeps an owed season as the previous one and notes the
// ended season's start as the last take: that reward is still to be paid.
TEST_F(ZKMergeMatchRequestsTest, TheSeasonChangesNoteOfTheEndedSeasonStillPaysItsReward)
{
    MM().PrevSeasonStartTimeSec = SeasonStart - Week;
    // The stamp equals the start of the owed season. A check that took an equal stamp for a
    // finished take would refuse the reward here.
    MM().RewardGetTimeSec = SeasonStart - Week;
    MM().PrevScore = 880;
    FinalList(world.data->MMRank.PrevRankInfo, SeasonStart - Week, 3);
    const auto r = Reward(true);
    ASSERT_TRUE(r->IsSuccess);
    EXPECT_EQ(r->RewardID, 803u);
    EXPECT_FALSE(Reward(true)->IsSuccess) << "once";
}

// The score of any clear counts, as a best; the gold only once per entry.
TEST_F(ZKMergeMatchRequestsTest, AClearPaysItsGoldOncePerEntryAndAlwaysBooksItsScore)
{
    ASSERT_TRUE(Enter(2)->IsSuccess);
    auto r = Clear(500, 9);
    ASSERT_TRUE(r && r->IsSuccess);
    EXPECT_EQ(r->RewardGold, 5);
    // The first clear has used up the entry, so this one pays no gold, yet its better score still
    // raises the best from 500 to 700.
    r = Clear(700, 9);
    ASSERT_TRUE(r && r->IsSuccess) << "a resent clear is still answered";
    EXPECT_EQ(r->RewardGold, 0);
    EXPECT_EQ(MM().Score, 700);
    r = Clear(800, 10);
    EXPECT_EQ(r->RewardGold, 0) << "no entry";
    EXPECT_EQ(MM().Score, 800);
    // Three clears after one entry: the gold was paid once.
    EXPECT_EQ(rules.gold, 5);
}
} // namespace
