// The PvP ranking: the short list of the top ten and the milestone ranks,
// the full top 500 with the player's own line found, a list read from the
// file but not ranked yet, and the line view. Pictures in
// build/<tree>/popup-shots.

#include "ZKContentsRules.h"
#include "ZKPopupOpener.h"
#include "ZKPopupRankTestSupport.h"
#include "ZKPopup_PvpRank.h"
#include "ZKPopup_PvpUserInfo.h"
#include "ZKRankLists.h"
#include "ZKUIActorObject.h"
#include "ZKUIPvpRankItem.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
class ZKPopupPvpRankTest : public ZKPopupRankTest<ZKLocalPvpRankUserData>
{
protected:
    ZKPopupPvpRankTest()
    {
        account.PvpData.WinCount = 7;
        account.PvpData.LoseCount = 3;
        ZKContentsContext c;
        c.Account = &account;
        c.PvpRank = &rank;
        c.Region = [] { return std::string("de"); };
        ZKContentsRules::SetContext(std::move(c));
    }

    // `others` players one point apart from 5000 down, the player at `mine`,
    // and a band of bots below them all.
    void Season(int32_t others, int64_t mine)
    {
        ZKLocalPvpRankUserData& me =
            Players(others, mine, [](ZKLocalPvpRankUserData& line, int32_t i) { line.RC = i % 2 ? "jp" : "kr"; });
        me.RC = "us";
        ZKPvpBotTables tables;
        tables.Bands = {{300, 100, 900, 0}};
        tables.BotMinScore = 100;
        tables.BotMaxScore = 900;
        tables.Portraits = {120};
        ZKRankLists::RebuildPvp(rank.CurrRankInfo, tables, 5, 3600, "me", true);
    }
    ZKPopup_PvpRank* Open()
    {
        // As the PvP tab opens it: a plain record of the kind.
        EXPECT_TRUE(ZKPopupOpener::OpenPopup(std::make_shared<ZKPopupArgs>(ZKPopupType::PvpRank)));
        Frames(30);
        return Shown<ZKPopup_PvpRank>(ZKPopupType::PvpRank);
    }
};
} // namespace

TEST_F(ZKPopupPvpRankTest, TheShortListIsTheTopTenAndTheMilestoneRanks)
{
    Season(600, 4000);
    ZKPopup_PvpRank* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto& lines = popup->SimpleLines();
    ASSERT_EQ(lines.size(), 13u);
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(lines[static_cast<size_t>(i)]->Rank, i + 1);
    EXPECT_EQ(lines[10]->Rank, 100);
    EXPECT_EQ(lines[11]->Rank, 250);
    EXPECT_EQ(lines[12]->Rank, 500);
    const ZKUIPvpRankItem* mine = popup->m_MyRankItem.Get();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(Text(mine->_NickNameLabel), "Moonlight Pi...") << "the account's name, cut at 12";
    EXPECT_EQ(mine->_flagSprite.Get()->GetSpriteName(), ZKUIUtilText::GetCountryName("de")) << "the device region";
    EXPECT_EQ(Text(mine->_RankLabel), "-") << "rank 601 is past the listed 500";
    EXPECT_EQ(Text(mine->_ScoreLabel), "4000");
    EXPECT_EQ(Text(popup->_winLabel), "7");
    EXPECT_EQ(Text(popup->_loseLabel), "3");
    Draw("pvp-rank.png");

    popup->OnClickAllShow();
    EXPECT_EQ(popup->AllLines().size(), 500u) << "the full list stops past rank 500";
    EXPECT_EQ(popup->MyRankIndex(), -1);
    popup->OnClickFindMyRank();
}

TEST_F(ZKPopupPvpRankTest, TheFullListFindsThePlayersOwnLine)
{
    Season(40, 4980);
    ZKPopup_PvpRank* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickAllShow();
    Frames(5);
    ASSERT_EQ(popup->AllLines().size(), 341u) << "40 players, the player and 300 bots";
    EXPECT_EQ(popup->MyRankIndex(), 20) << "first among the equal scores";
    EXPECT_EQ(Text(popup->m_MyRankItem.Get()->_RankLabel), "21");
    Draw("pvp-rank-all.png");
}

// Read from the file, nothing is ranked yet: the short list shows the first
// ten by position with "-", the milestones and the full list are empty.
TEST_F(ZKPopupPvpRankTest, AListNotRankedYetShowsItsFirstTenUnranked)
{
    for (int32_t i = 0; i < 12; ++i)
    {
        ZKLocalPvpRankUserData line;
        line.ID = "p" + std::to_string(i);
        line.Score = 100 + i;
        rank.CurrRankInfo.UserList.push_back(line);
    }
    rank.CurrRankInfo.TotalList = rank.CurrRankInfo.UserList;
    ZKPopup_PvpRank* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->SimpleLines().size(), 10u);
    EXPECT_EQ(popup->SimpleLines()[0]->ID, "p0");
    popup->OnClickAllShow();
    EXPECT_TRUE(popup->AllLines().empty());
    const ZKUIPvpRankItem* mine = popup->m_MyRankItem.Get();
    EXPECT_EQ(Text(mine->_NickNameLabel), "");
    EXPECT_EQ(Text(mine->_RankLabel), "-");
    EXPECT_EQ(Text(mine->_ScoreLabel), "-");
    EXPECT_EQ(mine->_RankIcon.Get()->GetSpriteName(), "rankgrade_08");
    EXPECT_EQ(Text(mine->_GoldRewardLabel), "0");
}

TEST_F(ZKPopupPvpRankTest, ALineCutsLongNamesAndHidesAnUnknownPortrait)
{
    ZKUIPvpRankItem* row = ZKUIPvpRankItem::Create(world.CreateObject("Rows"));
    ASSERT_NE(row, nullptr);
    const struct
    {
        const char* name;
        const char* shown;
    } names[] = {{"Twelve chars", "Twelve chars"}, {"Thirteen char", "Thirteen cha..."}, {"", ""}};
    for (const auto& n : names)
    {
        row->Set("x", n.name, "kr", 3, 10, 0, true);
        EXPECT_EQ(Text(row->_NickNameLabel), n.shown);
    }
    row->Set("x", "n", "zz", 0, 0, 999, true);
    EXPECT_FALSE(row->_portRaitGroup.Get()->IsActiveSelf());
    EXPECT_EQ(row->_flagSprite.Get()->GetSpriteName(), "");
    EXPECT_EQ(Text(row->_RankLabel), "-");
    EXPECT_EQ(Text(row->_GoldRewardLabel), "0");
    std::string clicked;
    row->SetEventTrigger([&](const std::string& id) { clicked = id; });
    row->OnClickEnter();
    EXPECT_EQ(clicked, "x");
}

// A tap on a line of the short list opens that player's card; on the
// player's own line the card shows the account's name and the device's
// region, not what the list holds.
TEST_F(ZKPopupPvpRankTest, ATapOnALineOpensThatPlayersCardTheOwnOneWithTheAccountsName)
{
    Season(5, 4990);
    struct Case
    {
        const char* row; // the line of that rank
        std::string name;
        const char* country;
    };
    const Case cases[] = {{"Item_001", "Player 1", "kr"},
                          {"Item_006", ZKUIActorObject::PlainName("Moonlight Pianist"), "de"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        ZKPopup_PvpRank* popup = Open();
        ASSERT_NE(popup, nullptr);
        engine::Object* row = popup->m_ItemListGrid.Get()->FindChild(c.row);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->GetComponent<ZKUIPvpRankItem>(), nullptr);
        row->GetComponent<ZKUIPvpRankItem>()->OnClickEnter();
        Frames(30);
        auto* card = Shown<ZKPopup_PvpUserInfo>(ZKPopupType::PvpUserInfo);
        ASSERT_NE(card, nullptr) << "the line opens the card";
        EXPECT_EQ(Text(card->m_NameLabel), c.name);
        EXPECT_EQ(card->m_FlagSprite.Get()->GetSpriteName(), ZKUIUtilText::GetCountryName(c.country));
        if (std::string(c.row) == "Item_006")
            Draw("pvp-rank-own-card.png");
        card->OnClickClose();
        popup->OnClickClose();
        Frames(30);
    }
}
