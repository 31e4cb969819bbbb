// The Merge Match and PvP season reward popups: the player's line and its
// gold, the first place, the line at the edge of the next better reward, and
// a claim that is asked once however often it is tapped. Pictures in
// build/<tree>/popup-shots.

#include "ZKContentsRules.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopupSampleTables.h"
#include "ZKPopupSeasonReward.h"
#include "ZKRankLists.h"
#include "ZKUIMergeMatchRankItem.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"

namespace
{
// Feeds the popups through the rules context, which holds plain pointers to this fixture's account
// and rank lists. A test fills a list with Season, has ZKRankLists rank it, opens the popup and
// reads its labels, so the list must be complete before Open.
class ZKPopupSeasonRewardTest : public ZKPopupPictureTest
{
protected:
    ZKPopupSeasonRewardTest()
    {
        // The same id stands on the player's line in Season and goes into both rank rebuilds;
        // change it in one place and it must change in all of them.
        account.UserData.PlayGameID = "me";
        account.UserData.PlayGameUserName = "Moonlight Pianist";
        ZKContentsContext c;
        c.Account = &account;
        c.MMRank = &mmRank;
        c.PvpRank = &pvpRank;
        ZKContentsRules::SetContext(std::move(c));
    }
    // Runs while the members still exist, so the context never points at destroyed lists.
    ~ZKPopupSeasonRewardTest() override { ZKContentsRules::SetContext({}); }

    // Twenty others from 2000 down in steps of 10, and the player at `mine`
    // (none: not in the list).
    template <class List> static void Season(List& list, std::optional<int64_t> mine)
    {
        list = {};
        // The scores run from 2000 to 1810 in multiples of ten, so a score such as 1965 ties with
        // nobody: 2000, 1990, 1980 and 1970 beat it, which makes it rank 5.
        for (int32_t i = 0; i < 20; ++i)
        {
            auto& line = list.UserList.emplace_back();
            line.ID = "p" + std::to_string(i);
            line.Name = "Player " + std::to_string(i + 1);
            line.Score = 2000 - 10 * i;
        }
        if (mine)
        {
            // Appended last whatever the score, so the list may be out of order until the rebuild
            // ranks it.
            auto& me = list.UserList.emplace_back();
            me.ID = "me";
            me.Name = "Moonlight Pianist";
            me.Score = *mine;
        }
    }
    void MergeMatchSeason(std::optional<int64_t> mine, ZKLocalMMRankInfo& list)
    {
        Season(list, mine);
        ZKRankLists::RebuildMergeMatch(list, {}, 3, "me");
    }
    static std::string Text(const engine::Handle<engine::ui::Label>& label)
    {
        return label ? label.Get()->GetText() : "";
    }
    // The question mark stands for a missing item, so it can't be mistaken for the dash of a
    // player without a rank.
    static std::string RankOf(const engine::Handle<ZKUIMergeMatchRankItem>& item)
    {
        return item ? Text(item.Get()->_RankLabel) : "?";
    }
    // Hides the base class's Shown, hence the qualified call below, and first runs 30 frames so
    // the popup can settle.
    ZKPopupSeasonReward* Shown(ZKPopupType type)
    {
        Frames(30);
        return ZKPopupTest::Shown<ZKPopupSeasonReward>(type);
    }

    ZKPopupSampleTables tables;
    ZKLocalData_Account account;
    ZKLocalData_MMRank mmRank;
    ZKLocalData_PvpRank pvpRank;
};
} // namespace

TEST_F(ZKPopupSeasonRewardTest, TheMergeMatchRewardShowsMyGoldTheFirstPlaceAndTheNextRewardsEdge)
{
    // The sample rewards: rank 1 an emote, ranks 2 to 100 a hundred gold;
    // the brackets end at ranks 1, 3, 10 and 100.
    const struct
    {
        const char* name;
        std::optional<int64_t> mine;
        const char* myRank;
        const char* reward;
        const char* nextRank; // "" : no line to reach
    } cases[] = {
        {"first place", 5000, "1", "1", ""},
        {"fifth", 1965, "5", "100", "3"},
        {"fifteenth", 1865, "15", "100", "10"},
        {"not in the list", std::nullopt, "-", "0", "10"},
    };
    // Traced for the fifteenth: fourteen scores, 2000 down to 1870, beat 1865. That puts the
    // player in the bracket of ranks 11 to 100, and the line to reach is the last of the bracket
    // above, rank 10. A player without a line gets a dash and 0, but is still shown rank 10 as the
    // goal.
    for (const auto& c : cases)
    {
        // Open is told true for the previous season, so that is the list to fill.
        MergeMatchSeason(c.mine, mmRank.PrevRankInfo);
        ASSERT_TRUE(ZKPopupSeasonReward::Open(ZKSeasonRewardMode::MergeMatch, true, {}, {})) << c.name;
        ZKPopupSeasonReward* popup = Shown(ZKPopupType::MergeMatchReward);
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_TRUE(popup->m_PrevRewardSubject.Get()->IsActiveSelf()) << c.name;
        EXPECT_FALSE(popup->m_CurrRewardSubject.Get()->IsActiveSelf()) << c.name;
        EXPECT_EQ(RankOf(popup->m_MyRankItem), c.myRank) << c.name;
        EXPECT_EQ(Text(popup->m_MyRewardLabel), c.reward) << c.name;
        EXPECT_EQ(RankOf(popup->m_FirstRankItem), "1") << c.name;
        const ZKUIMergeMatchRankItem* next = popup->m_NextRankItem.Get();
        // With no better reward to reach, the item holds no user. The rank label is therefore read
        // only when there is one.
        EXPECT_EQ(next->UserID().empty(), std::string(c.nextRank).empty()) << c.name;
        if (!next->UserID().empty())
        {
            EXPECT_EQ(Text(next->_RankLabel), c.nextRank) << c.name;
        }
        if (std::string(c.name) == "fifth")
            Draw("season-reward-mergematch.png");
        // The next case opens the same popup type, so this one gets time to go away first.
        popup->Close();
        Frames(60);
    }
}

TEST_F(ZKPopupSeasonRewardTest, ThePvpRewardReadsThePvpListsAndTitlesTheCurrentSeason)
{
    // 2000, 1990 and 1980 beat 1975, so the player is fourth and the line to reach is the third.
    Season(pvpRank.CurrRankInfo, 1975);
    ZKRankLists::RebuildPvp(pvpRank.CurrRankInfo, {}, 11, 0, "me", true);
    ASSERT_TRUE(ZKPopupSeasonReward::Open(ZKSeasonRewardMode::Pvp, false, {}, {}));
    ZKPopupSeasonReward* popup = Shown(ZKPopupType::PvpReward);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->m_CurrRewardSubject.Get()->IsActiveSelf());
    EXPECT_FALSE(popup->m_PrevRewardSubject.Get()->IsActiveSelf());
    EXPECT_EQ(RankOf(popup->m_MyRankItem), "4");
    EXPECT_EQ(RankOf(popup->m_NextRankItem), "3");
    EXPECT_EQ(Text(popup->m_MyRankItem.Get()->_ScoreLabel), "1975");
    Draw("season-reward-pvp.png");
    // Both kinds share one class and differ only by popup type.
    EXPECT_EQ(Shown(ZKPopupType::MergeMatchReward), nullptr) << "the two kinds stand apart";
}

TEST_F(ZKPopupSeasonRewardTest, AClaimIsAskedOnceForTwoTapsInAFrameAndTheBackKeyClaimsToo)
{
    MergeMatchSeason(1965, mmRank.CurrRankInfo);
    int claims = 0, closes = 0;
    ASSERT_TRUE(ZKPopupSeasonReward::Open(ZKSeasonRewardMode::MergeMatch, false, [&] { ++claims; }, [&] { ++closes; }));
    ZKPopupSeasonReward* popup = Shown(ZKPopupType::MergeMatchReward);
    ASSERT_NE(popup, nullptr);
    // No frame runs between the two taps, so the popup itself must refuse the second one; it can't
    // rely on having closed.
    popup->OnClickClaim();
    popup->OnClickClaim();
    Frames(60);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(closes, 0);

    ASSERT_TRUE(ZKPopupSeasonReward::Open(ZKSeasonRewardMode::MergeMatch, false, [&] { ++claims; }, [&] { ++closes; }));
    popup = Shown(ZKPopupType::MergeMatchReward);
    ASSERT_NE(popup, nullptr);
    // Sent through the input dispatcher instead of calling the popup, so the popup must really be
    // receiving keys.
    ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
    Frames(60);
    EXPECT_EQ(claims, 2) << "the back key claims";
    EXPECT_EQ(Shown(ZKPopupType::MergeMatchReward), nullptr);

    // Closed by the lobby without a claim: nothing is asked.
    ASSERT_TRUE(ZKPopupSeasonReward::Open(ZKSeasonRewardMode::MergeMatch, false, [&] { ++claims; }, [&] { ++closes; }));
    popup = Shown(ZKPopupType::MergeMatchReward);
    ASSERT_NE(popup, nullptr);
    popup->Close();
    Frames(60);
    // The counters run on over all three openings: two claims came from the first two, and the
    // only close callback belongs to this one.
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(closes, 1);
}
