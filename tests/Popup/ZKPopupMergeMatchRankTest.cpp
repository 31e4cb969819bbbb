// The Merge Match ranking: the short list of the top ten and the milestone
// ranks, the full top 500 with the player's own line found, and the line
// view the lobby reuses. Pictures in build/<tree>/popup-shots.

#include "ZKContentsRules.h"
#include "ZKPopupRankTestSupport.h"
#include "ZKPopup_MergeMatchRank.h"
#include "ZKRankLists.h"
#include "ZKUIMergeMatchRankItem.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
// The fixture hands the contents rules its account and rank list, which start without any lines. A
// test that wants a ranking calls Season before it opens the popup; one that does not sees the
// popup over an empty list.
class ZKPopupMergeMatchRankTest : public ZKPopupRankTest<ZKLocalMMRankUserData>
{
protected:
    ZKPopupMergeMatchRankTest()
    {
        ZKContentsContext c;
        c.Account = &account;
        c.MMRank = &rank;
        ZKContentsRules::SetContext(std::move(c));
    }

    // `others` players one point apart from 5000 down, the player at `mine`,
    // and a band of bots below them all.
    void Season(int32_t others, int64_t mine)
    {
        // The best numbers of the others run round from 1 to 12, so each block picture turns up in
        // the list.
        ZKLocalMMRankUserData& me =
            Players(others, mine, [](ZKLocalMMRankUserData& line, int32_t i) { line.BestNumber = 1 + i % 12; });
        me.BestNumber = 6;
        // Comes last, because ranks are given to the lines present at this moment. The band adds
        // 300 bots, which the line counts below include.
        ZKRankLists::RebuildMergeMatch(rank.CurrRankInfo, {{300, 100, 900, 2}}, 12, "me");
    }
};
} // namespace

TEST_F(ZKPopupMergeMatchRankTest, TheShortListIsTheTopTenAndTheMilestoneRanks)
{
    // The 600 others hold 5000 down to 4401, all above 4000, which puts the player at rank 601.
    Season(600, 4000);
    ASSERT_TRUE(ZKPopup_MergeMatchRank::Open());
    Frames(30);
    auto* popup = Shown<ZKPopup_MergeMatchRank>(ZKPopupType::MergeMatchRank);
    ASSERT_NE(popup, nullptr);
    const auto& lines = popup->SimpleLines();
    // Ten top lines and the milestones 100, 250 and 500 make 13.
    ASSERT_EQ(lines.size(), 13u);
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(lines[static_cast<size_t>(i)]->Rank, i + 1);
    EXPECT_EQ(lines[10]->Rank, 100);
    EXPECT_EQ(lines[11]->Rank, 250);
    EXPECT_EQ(lines[12]->Rank, 500);
    // The player, at 4000, is behind the thousand-point run of others.
    const ZKUIMergeMatchRankItem* mine = popup->m_MyRankItem.Get();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(Text(mine->_NickNameLabel), "Moonlight Pian...") << "the account's name, cut at 14";
    EXPECT_EQ(Text(mine->_RankLabel), "-") << "rank 601 is past the listed 500";
    EXPECT_EQ(Text(mine->_ScoreLabel), "4000");
    Draw("mergematch-rank.png");

    popup->OnClickAllShow();
    // The season has 901 lines in all: 600 others, the player and 300 bots.
    EXPECT_EQ(popup->AllLines().size(), 500u) << "the full list stops past rank 500";
    // -1 says that the player has no line in the full list, here because rank 601 was cut off.
    EXPECT_EQ(popup->MyRankIndex(), -1);
}

TEST_F(ZKPopupMergeMatchRankTest, TheFullListFindsThePlayersOwnLine)
{
    // The others hold 5000 down to 4961, so the player ties with the one at 4980. Twenty lines
    // score higher, 5000 to 4981, which gives index 20 and rank 21.
    Season(40, 4980);
    ASSERT_TRUE(ZKPopup_MergeMatchRank::Open());
    Frames(30);
    auto* popup = Shown<ZKPopup_MergeMatchRank>(ZKPopupType::MergeMatchRank);
    ASSERT_NE(popup, nullptr);
    popup->OnClickAllShow();
    Frames(5);
    ASSERT_EQ(popup->AllLines().size(), 341u) << "40 players, the player and 300 bots";
    EXPECT_EQ(popup->MyRankIndex(), 20) << "first among the equal scores";
    EXPECT_EQ(popup->AllLines()[20]->Rank, 21);
    EXPECT_EQ(Text(popup->m_MyRankItem.Get()->_RankLabel), "21");
    Draw("mergematch-rank-all.png");
    popup->OnClickSimpleShow();
    // With 341 lines the ranks 100 and 250 exist but 500 does not; the last line fills that place,
    // so the count is still 13.
    ASSERT_EQ(popup->SimpleLines().size(), 13u);
    EXPECT_EQ(popup->SimpleLines().back(), popup->AllLines().back()) << "500 and better: the last ranked line";
}

TEST_F(ZKPopupMergeMatchRankTest, WithoutTheirOwnLineThePlayerSeesAnEmptyRow)
{
    // Season is not called, so the list is empty; the popup must open all the same.
    ASSERT_TRUE(ZKPopup_MergeMatchRank::Open());
    Frames(30);
    auto* popup = Shown<ZKPopup_MergeMatchRank>(ZKPopupType::MergeMatchRank);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->SimpleLines().empty());
    const ZKUIMergeMatchRankItem* mine = popup->m_MyRankItem.Get();
    EXPECT_EQ(Text(mine->_NickNameLabel), "");
    EXPECT_EQ(Text(mine->_RankLabel), "-");
    EXPECT_EQ(Text(mine->_ScoreLabel), "-");
    // A player without a rank still gets an icon, this one, while the rank and score show a dash.
    EXPECT_EQ(mine->_RankIcon.Get()->GetSpriteName(), "rankgrade_08");
    EXPECT_EQ(Text(mine->_GoldRewardLabel), "0");
    popup->OnClickAllShow();
    EXPECT_TRUE(popup->AllLines().empty());
}

TEST_F(ZKPopupMergeMatchRankTest, ALineShowsItsNameBestBlockAndPlacesGained)
{
    // The line is made under a plain object, without the popup, as other screens can use it.
    ZKUIMergeMatchRankItem* row = ZKUIMergeMatchRankItem::Create(world.CreateObject("Rows"));
    ASSERT_NE(row, nullptr);
    // Names of up to 14 characters stay whole. The second has 15: its first 14 are kept and "..."
    // is added, so what is shown is longer than the name was.
    const struct
    {
        const char* name;
        const char* shown;
    } names[] = {{"Fourteen chars", "Fourteen chars"}, {"Fifteen chars!!", "Fifteen chars!..."}, {"", ""}};
    for (const auto& n : names)
    {
        row->Set("x", n.name, 3, 10, 0, true);
        EXPECT_EQ(Text(row->_NickNameLabel), n.shown);
    }
    // 0 means no best block and hides the group. 1 to 12 name a sprite with a two-digit number. 13
    // is past the last sprite: the group is shown, but its sprite names are empty.
    const struct
    {
        int32_t best;
        bool group;
        const char* sprite;
    } bests[] = {{0, false, ""}, {1, true, "G_MergeMatch01"}, {12, true, "G_MergeMatch12"}, {13, true, ""}};
    for (const auto& b : bests)
    {
        row->Set("x", "n", 3, 10, b.best, false);
        EXPECT_EQ(row->m_BestBlockGroup.Get()->IsActiveSelf(), b.group) << b.best;
        // The last argument of Set is false here, which hides the gold group.
        EXPECT_FALSE(row->m_GoldRewardGroup.Get()->IsActiveSelf());
        if (b.group)
        {
            // The number and background sprites add "_num" and "_e" to the block's name. With no
            // block both must be empty, not a bare suffix.
            EXPECT_EQ(row->_BestMakeSprite.Get()->GetSpriteName(), b.sprite) << b.best;
            EXPECT_EQ(row->_BestMakeNumberSprite.Get()->GetSpriteName(),
                      b.sprite[0] ? std::string(b.sprite) + "_num" : "");
            EXPECT_EQ(row->_BestMakeBGSprite.Get()->GetSpriteName(), b.sprite[0] ? std::string(b.sprite) + "_e" : "");
        }
    }
    // Best number 4 would show the block group, so finding it hidden below is the work of
    // SetRankUpLabel: the two groups take turns.
    row->Set("x", "n", 3, 10, 4, false);
    row->SetRankUpLabel(3);
    EXPECT_TRUE(row->_RankUpgradeGroup.Get()->IsActiveSelf());
    EXPECT_FALSE(row->m_BestBlockGroup.Get()->IsActiveSelf());
    EXPECT_EQ(Text(row->_RankUpgradeLabel), "3");
    row->Set("x", "n", 3, 10, 4, false);
    EXPECT_FALSE(row->_RankUpgradeGroup.Get()->IsActiveSelf()) << "the next Set hides it again";
}
