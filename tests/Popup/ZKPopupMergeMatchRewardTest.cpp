// The Merge Match and PvP season reward popups: the player's line and its
// gold, the first place, the line at the edge of the next better reward, and
// a claim that is asked once however often it is tapped. Pictures in
// build/<tree>/popup-shots.

#include "ZKContentsRules.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopupSampleTables.h"
#include "ZKPopup_MergeMatchReward.h"
#include "ZKPopup_PvpReward.h"
#include "ZKRankLists.h"
#include "ZKUIMergeMatchRankItem.h"
#include "ZKUIPvpRankItem.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
class ZKPopupMergeMatchRewardTest : public ZKPopupPictureTest
{
protected:
    ZKPopupMergeMatchRewardTest()
    {
        account.UserData.PlayGameID = "me";
        account.UserData.PlayGameUserName = "Moonlight Pianist";
        ZKContentsContext c;
        c.Account = &account;
        c.MMRank = &mmRank;
        c.PvpRank = &pvpRank;
        c.Region = [] { return std::string("de"); };
        ZKContentsRules::SetContext(std::move(c));
    }
    ~ZKPopupMergeMatchRewardTest() override { ZKContentsRules::SetContext({}); }

    // Twenty others from 2000 down in steps of 10, and the player at `mine`
    // (none: not in the list).
    template <class List> static void Season(List& list, std::optional<int64_t> mine)
    {
        list = {};
        for (int32_t i = 0; i < 20; ++i)
        {
            auto& line = list.UserList.emplace_back();
            line.ID = "p" + std::to_string(i);
            line.Name = "Player " + std::to_string(i + 1);
            line.Score = 2000 - 10 * i;
        }
        if (mine)
        {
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
    static std::string RankOf(const engine::Handle<ZKUIMergeMatchRankItem>& item)
    {
        return item ? Text(item.Get()->_RankLabel) : "?";
    }
    ZKPopupSeasonRewardBase* Shown(ZKPopupType type)
    {
        Frames(30);
        return ZKPopupTest::Shown<ZKPopupSeasonRewardBase>(type);
    }

    ZKPopupSampleTables tables;
    ZKLocalData_Account account;
    ZKLocalData_MMRank mmRank;
    ZKLocalData_PvpRank pvpRank;
};
using ZKPopupPvpRewardTest = ZKPopupMergeMatchRewardTest;
} // namespace

TEST_F(ZKPopupMergeMatchRewardTest, ShowsMyGoldTheFirstPlaceAndTheNextRewardsEdge)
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
    for (const auto& c : cases)
    {
        ZKLocalMMRankInfo season;
        MergeMatchSeason(c.mine, season);
        ASSERT_TRUE(ZKPopupOpener::OpenMergeMatchReward(true, season, {})) << c.name;
        ZKPopupSeasonRewardBase* popup = Shown(ZKPopupType::MergeMatchReward);
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_TRUE(popup->m_PrevRewardSubject.Get()->IsActiveSelf()) << c.name;
        EXPECT_FALSE(popup->m_CurrRewardSubject.Get()->IsActiveSelf()) << c.name;
        EXPECT_EQ(RankOf(popup->m_MyRankItem), c.myRank) << c.name;
        EXPECT_EQ(Text(popup->m_MyRewardLabel), c.reward) << c.name;
        EXPECT_EQ(RankOf(popup->m_FirstRankItem), "1") << c.name;
        const ZKUIMergeMatchRankItem* next = popup->m_NextRankItem.Get();
        EXPECT_EQ(next->UserID().empty(), std::string(c.nextRank).empty()) << c.name;
        if (!next->UserID().empty())
        {
            EXPECT_EQ(Text(next->_RankLabel), c.nextRank) << c.name;
        }
        if (std::string(c.name) == "fifth")
            Draw("season-reward-mergematch.png");
        popup->Close();
        Frames(60);
    }
}

TEST_F(ZKPopupPvpRewardTest, ShowsTheGivenSeasonsLinesUnderTheCurrentSeasonsTitle)
{
    // The sample PvP brackets end at ranks 1, 3, 10 and 100; a player outside
    // the list looks up to the edge of the bracket before the last.
    const struct
    {
        const char* name;
        std::optional<int64_t> mine;
        const char* myRank;
        const char* nextRank; // "" : no line to reach
    } cases[] = {
        {"fourth", 1975, "4", "3"},
        {"first place", 5000, "1", ""},
        {"not in the list", std::nullopt, "-", "10"},
    };
    for (const auto& c : cases)
    {
        ZKLocalPvpRankInfo season;
        Season(season, c.mine);
        // The list keeps a stale name and region for the player.
        for (ZKLocalPvpRankUserData& line : season.UserList)
        {
            line.RC = "jp";
            if (line.ID == "me")
                line.Name = "Old Name", line.RC = "us";
        }
        ZKRankLists::RebuildPvp(season, {}, 11, 0, "me", true);
        // The saved list is another season's: the popup shows the one given.
        Season(pvpRank.CurrRankInfo, 10);
        ZKRankLists::RebuildPvp(pvpRank.CurrRankInfo, {}, 11, 0, "me", true);
        ASSERT_TRUE(ZKPopupOpener::OpenPvpReward(false, season, {})) << c.name;
        ZKPopupSeasonRewardBase* popup = Shown(ZKPopupType::PvpReward);
        auto* pvp = dynamic_cast<ZKPopup_PvpReward*>(popup);
        ASSERT_NE(pvp, nullptr) << c.name;
        EXPECT_TRUE(popup->m_CurrRewardSubject.Get()->IsActiveSelf()) << c.name;
        EXPECT_FALSE(popup->m_PrevRewardSubject.Get()->IsActiveSelf()) << c.name;
        // The player's line is a PvP line: the account's name and the device
        // region, whatever the list keeps; no portrait and no gold of its own.
        EXPECT_EQ(popup->m_MyRankItem.Get(), nullptr) << "no Merge Match line for the player";
        const ZKUIPvpRankItem* mine = pvp->m_MyPvpRankItem.Get();
        ASSERT_NE(mine, nullptr) << c.name;
        EXPECT_EQ(Text(mine->_RankLabel), c.myRank) << c.name;
        EXPECT_EQ(Text(mine->_NickNameLabel), c.mine ? ZKUIPvpRankItem::ShownName("Moonlight Pianist") : "")
            << c.name;
        ASSERT_NE(mine->_flagSprite.Get(), nullptr);
        EXPECT_EQ(mine->_flagSprite.Get()->GetObject().IsActiveSelf(), c.mine.has_value()) << c.name;
        if (c.mine)
        {
            EXPECT_EQ(mine->_flagSprite.Get()->GetSpriteName(), ZKUIUtilText::GetCountryName("de")) << c.name;
        }
        EXPECT_FALSE(mine->_portRaitGroup.Get()->IsActiveSelf()) << c.name;
        EXPECT_FALSE(mine->m_GoldRewardGroup.Get()->IsActiveSelf()) << c.name;
        // The first place and the next reward's line are PvP lines too, with
        // the list's region; the player there still shows as the account.
        EXPECT_EQ(popup->m_FirstRankItem.Get(), nullptr) << "no Merge Match line for the first place";
        EXPECT_EQ(popup->m_NextRankItem.Get(), nullptr) << "no Merge Match line for the next reward";
        const ZKUIPvpRankItem* first = pvp->m_FirstPvpRankItem.Get();
        const ZKUIPvpRankItem* next = pvp->m_NextPvpRankItem.Get();
        ASSERT_NE(first, nullptr) << c.name;
        ASSERT_NE(next, nullptr) << c.name;
        const bool meFirst = std::string(c.myRank) == "1";
        EXPECT_EQ(Text(first->_RankLabel), "1") << c.name;
        EXPECT_EQ(first->UserID(), meFirst ? "me" : "p0") << c.name;
        EXPECT_EQ(Text(first->_NickNameLabel),
                  ZKUIPvpRankItem::ShownName(meFirst ? "Moonlight Pianist" : "Player 1"))
            << c.name;
        ASSERT_TRUE(first->_flagSprite.Get()->GetObject().IsActiveSelf()) << c.name;
        EXPECT_EQ(first->_flagSprite.Get()->GetSpriteName(),
                  ZKUIUtilText::GetCountryName(meFirst ? "de" : "jp"))
            << c.name;
        EXPECT_EQ(next->UserID().empty(), std::string(c.nextRank).empty()) << c.name;
        if (!next->UserID().empty())
        {
            EXPECT_EQ(Text(next->_RankLabel), c.nextRank) << c.name;
            EXPECT_EQ(Text(next->_NickNameLabel),
                      ZKUIPvpRankItem::ShownName("Player " + std::string(c.nextRank)))
                << c.name;
            EXPECT_EQ(next->_flagSprite.Get()->GetSpriteName(), ZKUIUtilText::GetCountryName("jp")) << c.name;
        }
        else
        {
            EXPECT_EQ(Text(next->_NickNameLabel), "") << c.name;
            EXPECT_FALSE(next->_flagSprite.Get()->GetObject().IsActiveSelf()) << c.name;
        }
        for (const ZKUIPvpRankItem* line : {first, next})
        {
            EXPECT_FALSE(line->_portRaitGroup.Get()->IsActiveSelf()) << c.name;
            EXPECT_FALSE(line->m_GoldRewardGroup.Get()->IsActiveSelf()) << c.name;
        }
        if (c.mine)
        {
            EXPECT_EQ(Text(mine->_ScoreLabel), std::to_string(*c.mine)) << c.name;
        }
        else
        {
            EXPECT_EQ(Text(popup->m_MyRewardLabel), "0") << c.name;
        }
        if (std::string(c.name) == "fourth")
        {
            Draw("season-reward-pvp.png");
            EXPECT_EQ(Shown(ZKPopupType::MergeMatchReward), nullptr) << "the two kinds stand apart";
        }
        popup->Close();
        Frames(60);
    }
}

TEST_F(ZKPopupMergeMatchRewardTest, AClaimIsAskedOnceForTwoTapsTheBackKeyClaimsAndAPlainCloseRunsNothing)
{
    ZKLocalMMRankInfo season;
    MergeMatchSeason(1965, season);
    int claims = 0;
    ASSERT_TRUE(ZKPopupOpener::OpenMergeMatchReward(false, season, [&] { ++claims; }));
    ZKPopupSeasonRewardBase* popup = Shown(ZKPopupType::MergeMatchReward);
    ASSERT_NE(dynamic_cast<ZKPopup_MergeMatchReward*>(popup), nullptr);
    popup->OnClickClaim();
    popup->OnClickClaim();
    Frames(60);
    EXPECT_EQ(claims, 1);

    ASSERT_TRUE(ZKPopupOpener::OpenMergeMatchReward(false, season, [&] { ++claims; }));
    ASSERT_NE(Shown(ZKPopupType::MergeMatchReward), nullptr);
    ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
    Frames(60);
    EXPECT_EQ(claims, 2) << "the back key claims";
    EXPECT_EQ(Shown(ZKPopupType::MergeMatchReward), nullptr);

    // Closed by the lobby without a claim: nothing runs, nothing is asked.
    ASSERT_TRUE(ZKPopupOpener::OpenPvpReward(true, {}, [&] { ++claims; }));
    popup = Shown(ZKPopupType::PvpReward);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->m_PrevRewardSubject.Get()->IsActiveSelf());
    popup->Close();
    Frames(60);
    EXPECT_EQ(claims, 2);
}
