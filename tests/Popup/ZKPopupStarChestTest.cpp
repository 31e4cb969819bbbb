// The star chest popup over the real star chest requests: which reward of
// each step can be taken, the order of the two tracks, the ticket bought
// mid-season, the end of a season, and that a claim pays once.
#include "ZKPopupRewardTestWorld.h"

#include "ZKPopupBuild.h"
#include "ZKShopData.h"
#include "ZKSocialServices.h"
#include "ZKPopup_BuyStarTicket.h"
#include "ZKPopup_StarChest.h"
#include "ZKPopup_StarChestSeasonComplete.h"
#include "ZKPopup_StarChestSeasonNewOpen.h"
#include "ZKUIGlobalError.h"
#include "ZKUIMessages.h"
#include "ZKMessageSender.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

using namespace ZKContentsTestIds;

namespace
{
namespace PB = ZKPopupBuild;
using State = ZKStarChestTicketState;
constexpr uint32_t ChestGold = 9401; // + chest index: 10 gold per chest number
constexpr uint32_t TicketGold = 9410;

class ZKPopupStarChestTest : public ZKPopupRewardTest
{
protected:
    void SetUp() override
    {
        ZKPopupRewardTest::SetUp();
        for (size_t i = 0; i < m_chests->StarChestList.size(); ++i)
        {
            const uint32_t drop = ChestGold + static_cast<uint32_t>(i);
            FixedDrop(drop, GoldMoney, 10 * static_cast<int32_t>(i + 1));
            m_chests->StarChestList[i]->NormalDefaultRewardID = drop;
            m_chests->StarChestList[i]->TicketDefaultRewardID = TicketGold;
            // Gold on both tracks, so every claim is counted in the save.
            m_chests->StarChestList[i]->TicketSeasonRewardIDList = {};
        }
        FixedDrop(TicketGold, GoldMoney, 1);
        m_chests->StarTicketChestData->TicketDefaultRewardID = TicketGold;
        m_chests->StarTicketChestData->TicketSeasonRewardIDList = {};
        Account().UserData.StarChestTicketSeasonRewardIndex = 0;
        // The store's star ticket.
        m_ticketShopItem.UID = TicketShopItem;
        ZKGameConstants::Table.StarTicketShopItemUID = TicketShopItem;
        ZKPopupServices::Get().FindShopItem = [this](uint32_t uid) -> const ZKShopItemData*
        { return uid == TicketShopItem ? &m_ticketShopItem : nullptr; };
    }
    void Set(State state, int32_t stars, int32_t normalUsed, int32_t ticketUsed)
    {
        ZKLocalUserData& u = Account().UserData;
        u.StarChestTicketState = static_cast<int32_t>(state);
        u.TotalStarCount = stars;
        u.StarChestNormalAccumUseStar = normalUsed;
        u.StarChestTicketAccumUseStar = ticketUsed;
    }
    ZKPopup_StarChest* Open()
    {
        ZKPopupOpener::OpenStarChest([this] { ++m_closed; });
        Settle();
        return Shown<ZKPopup_StarChest>(ZKPopupType::StarChest);
    }
    static ZKUIStarChestItemRewardObject& Cell(ZKPopup_StarChest& popup, size_t row, bool ticket)
    {
        ZKUIStarChestItemObject* r = popup.Rows().at(row).Get();
        return *(ticket ? r->m_TicketItemUI : r->m_NormalItemUI).Get();
    }
    // "T" can be taken, "G" was taken, "-" neither; a locked ticket cell "L".
    static std::string Look(ZKUIStarChestItemRewardObject& cell)
    {
        if (PB::IsShown(cell.m_LockGroup))
            return PB::IsShown(cell.m_GetButtonGroup) ? "L!" : "L";
        if (PB::IsShown(cell.m_AlreadyGetGroup))
            return "G";
        return PB::IsShown(cell.m_GetButtonGroup) ? "T" : "-";
    }
    static std::string Looks(ZKPopup_StarChest& popup)
    {
        std::string s;
        for (size_t i = 0; i < popup.Rows().size(); ++i)
            s += (i ? " " : "") + Look(Cell(popup, i, false)) + "/" + Look(Cell(popup, i, true));
        return s;
    }
    void BuyTicket()
    {
        // What the store's granted purchase does: the ticket is the player's,
        // and the shops hear of the purchase.
        ZKContentsRules::SetStarChestTicketState(State::HasTicket);
        ZKMessageSender::SendAndFlush(std::make_shared<ZKGoldShopBuySuccessMessage>());
        Settle();
    }
    static constexpr uint32_t TicketShopItem = 14338;
    ZKShopItemData m_ticketShopItem;
    int m_closed = 0;
};
} // namespace

// Row by row, normal/ticket: the steps need 10, 20 and 30 stars.
TEST_F(ZKPopupStarChestTest, TheCollectMatrixFollowsBothTracks)
{
    const struct
    {
        const char* what;
        State state;
        int32_t stars, normalUsed, ticketUsed;
        const char* looks;
    } cases[] = {
        {"no ticket, the first step reached", State::None, 15, 0, 0, "T/L -/L -/L"},
        {"no ticket, the normal track alone", State::None, 30, 10, 0, "G/L T/L -/L"},
        {"exactly the stars of a step", State::None, 20, 10, 0, "G/L T/L -/L"},
        {"ticket: the ticket track behind holds the normal one", State::HasTicket, 30, 10, 0, "G/T -/- -/-"},
        {"ticket: both tracks at one step, either first", State::HasTicket, 30, 10, 10, "G/G T/T -/-"},
        {"ticket: the normal track behind holds the ticket one", State::HasTicket, 30, 0, 10, "T/G -/- -/-"},
        {"the final reward waits", State::ReadyForTicketReward, 30, 30, 30, "G/G G/G G/G"},
        {"a ticket asked for locks every ticket reward", State::None, 30, 30, 0, "G/L G/L G/L"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Set(c.state, c.stars, c.normalUsed, c.ticketUsed);
        ZKPopup_StarChest* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Looks(*popup), c.looks);
        ZKUIStarChestItemObject_Ticket* last = popup->TicketRow();
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(PB::IsShown(last->m_GetButtonGroup), c.state == State::ReadyForTicketReward);
        EXPECT_EQ(PB::IsShown(popup->m_StarTicketGetGroup), c.state == State::None);
        ZKPopupOpener::CloseAllPopups();
        Settle();
    }
}

// The bar and the star mark of a step light once the season's stars reach it.
TEST_F(ZKPopupStarChestTest, TheRoadFillsToTheSeasonsStars)
{
    Set(State::None, 25, 0, 0);
    ZKPopup_StarChest* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PB::LabelText(popup->m_StarTicketSliderLabel), "25/30");
    EXPECT_NEAR(popup->m_StarTicketSlider.Get()->GetValue(), 25.0f / 30.0f, 1e-5);
    const float fills[] = {1.0f, 1.0f, 0.5f};
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        ZKUIStarChestItemObject& row = *popup->Rows()[i].Get();
        EXPECT_FLOAT_EQ(row.m_RoadOnSPrite.Get()->GetFillAmount(), fills[i]);
        EXPECT_EQ(PB::IsShown(row.m_StarGroup_On), fills[i] >= 1.0f);
        EXPECT_NE(PB::IsShown(row.m_StarGroup_On), PB::IsShown(row.m_StarGroup_Off));
        EXPECT_EQ(PB::LabelText(row.m_NeedStarCountLabel), std::to_string(10 * (i + 1)));
        EXPECT_EQ(row.m_BGSprite.Get()->GetDepth(), -12 - static_cast<int>(i));
        // Only the first step's normal reward carries the tutorial's mark.
        EXPECT_EQ(PB::IsShown(Cell(*popup, i, false).m_TutorialFocusObject), i == 0);
        EXPECT_FALSE(PB::IsShown(Cell(*popup, i, true).m_TutorialFocusObject));
    }
    EXPECT_FLOAT_EQ(popup->Rows()[0].Get()->m_RoadBGSprite.Get()->GetHeight(), 162.0f);
}

// Reward, then the next step: each claim shows its gold, then the rows are
// drawn again; a second press meanwhile asks nothing.
TEST_F(ZKPopupStarChestTest, AClaimPressedTwiceInOneFramePaysOnce)
{
    Set(State::None, 30, 0, 0);
    ZKPopup_StarChest* popup = Open();
    ASSERT_NE(popup, nullptr);
    Cell(*popup, 0, false).OnClickReward();
    Cell(*popup, 0, false).OnClickReward();
    Cell(*popup, 1, false).OnClickReward();
    EXPECT_TRUE(popup->IsCollecting());
    EXPECT_EQ(Account().UserData.StarChestNormalAccumUseStar, 10);
    EXPECT_EQ(Account().UserData.Gold, 10);
    uint32_t item = 0;
    int32_t count = 0;
    ASSERT_TRUE(TakeShownReward(&item, &count));
    EXPECT_EQ(item, GoldMoney);
    EXPECT_EQ(count, 10);
    EXPECT_FALSE(popup->IsCollecting());
    EXPECT_EQ(Looks(*popup), "G/L T/L -/L");
    Cell(*popup, 1, false).OnClickReward();
    ASSERT_TRUE(TakeShownReward());
    EXPECT_EQ(Account().UserData.Gold, 30);
    EXPECT_EQ(Looks(*popup), "G/L G/L T/L");
}

// The game ends while the reward is shown: what reached the files is the
// claim once, or (the game crashed before writing it) no claim at all, and
// the next claim after the start is the next step's, never the same twice.
TEST_F(ZKPopupStarChestTest, ARestartBetweenTheClaimAndItsRewardKeepsOneClaim)
{
    for (bool written : {true, false})
    {
        SCOPED_TRACE(written ? "written" : "crashed before the write");
        Restart();
        Set(State::None, 30, 0, 0);
        Account().UserData.Gold = 0;
        Data().MarkAccountDirty();
        Frame();
        ZKPopup_StarChest* popup = Open();
        ASSERT_NE(popup, nullptr);
        Cell(*popup, 0, false).OnClickReward();
        ASSERT_NE(Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult), nullptr);
        if (written)
            Frame();
        RestartGame(!written);
        EXPECT_EQ(Account().UserData.Gold, written ? 10 : 0);
        popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Looks(*popup), written ? "G/L T/L -/L" : "T/L -/L -/L");
        const size_t next = written ? 1 : 0;
        Cell(*popup, next, false).OnClickReward();
        EXPECT_EQ(Account().UserData.Gold, written ? 30 : 10);
        EXPECT_EQ(Account().UserData.StarChestNormalAccumUseStar, written ? 20 : 10);
        ZKPopupOpener::CloseAllPopups();
        Settle();
    }
}

TEST_F(ZKPopupStarChestTest, ARefusedClaimShowsTheErrorAndDrawsNothingAgain)
{
    Set(State::None, 30, 0, 0);
    ZKPopup_StarChest* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::string before = Looks(*popup);
    // The stars were counted down elsewhere before the press.
    Account().UserData.TotalStarCount = 5;
    Cell(*popup, 0, false).OnClickReward();
    EXPECT_TRUE(ZKUIGlobalError::IsActive());
    EXPECT_EQ(Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult), nullptr);
    EXPECT_EQ(Looks(*popup), before);
    EXPECT_FALSE(popup->IsCollecting()) << "the player may press again";
    EXPECT_EQ(Account().UserData.Gold, 0);
}

// Bought mid-season at the third step: the ticket rewards come one at a time
// from the first step on, each after the one before.
TEST_F(ZKPopupStarChestTest, ATicketBoughtMidSeasonOpensItsRewardsOneAtATimeInOrder)
{
    Set(State::None, 30, 20, 0);
    ZKPopup_StarChest* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Looks(*popup), "G/L G/L T/L");
    popup->OnClickStarTicketActive();
    auto* offer = Shown<ZKPopup_BuyStarTicket>(ZKPopupType::BuyStarTicket);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(PB::IsShown(offer->m_NormalBuyGroup));
    EXPECT_FALSE(PB::IsShown(offer->m_ForceBuyGroup));
    BuyTicket();
    EXPECT_EQ(Shown<ZKPopup_BuyStarTicket>(ZKPopupType::BuyStarTicket), nullptr) << "the purchase confirms the offer";
    EXPECT_TRUE(PB::IsShown(popup->m_StarTicketHasGroup));
    EXPECT_EQ(Looks(*popup), "G/T G/- -/-");
    Cell(*popup, 0, true).OnClickReward();
    ASSERT_TRUE(TakeShownReward());
    EXPECT_EQ(Looks(*popup), "G/G G/T -/-");
    Cell(*popup, 1, true).OnClickReward();
    ASSERT_TRUE(TakeShownReward());
    EXPECT_EQ(Looks(*popup), "G/G G/G T/T");
    EXPECT_EQ(Account().UserData.StarChestTicketAccumUseStar, 20);
}

// The offer put away before the store answered: the purchase still lands on
// the open chest, whose ticket track then leads the normal one.
TEST_F(ZKPopupStarChestTest, ATicketAnsweredAfterItsOfferClosedRedrawsTheOpenChest)
{
    Set(State::None, 30, 10, 0);
    ZKPopup_StarChest* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickStarTicketActive();
    auto* offer = Shown<ZKPopup_BuyStarTicket>(ZKPopupType::BuyStarTicket);
    ASSERT_NE(offer, nullptr);
    offer->OnClickClose();
    Settle();
    ASSERT_EQ(Shown<ZKPopup_BuyStarTicket>(ZKPopupType::BuyStarTicket), nullptr);
    BuyTicket();
    ASSERT_TRUE(popup->IsShow());
    EXPECT_TRUE(PB::IsShown(popup->m_StarTicketHasGroup));
    EXPECT_FALSE(PB::IsShown(popup->m_StarTicketGetGroup));
    EXPECT_EQ(Looks(*popup), "G/T -/- -/-");
    Cell(*popup, 1, false).OnClickReward();
    Settle();
    EXPECT_EQ(Account().UserData.StarChestNormalAccumUseStar, 10) << "the next step waits for this step's ticket";
    Cell(*popup, 0, true).OnClickReward();
    ASSERT_TRUE(TakeShownReward());
    EXPECT_EQ(Looks(*popup), "G/G T/T -/-");
}

// Declined at the season's end: the season turns, then the season complete
// popup, then the star chest closes, also when it was opened only to look.
TEST_F(ZKPopupStarChestTest, DecliningTheForcedOfferTurnsTheSeasonThenCompletesThenCloses)
{
    Set(State::AskToTicketBuy, 30, 30, 0);
    ZKPopup_StarChest* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto* offer = Shown<ZKPopup_BuyStarTicket>(ZKPopupType::BuyStarTicket);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(PB::IsShown(offer->m_ForceBuyGroup));
    EXPECT_FALSE(PB::IsShown(offer->m_NormalBuyGroup));
    offer->OnClickClose();
    Settle();
    EXPECT_EQ(Account().UserData.StarChestSeason, 1) << "the season turned first";
    auto* complete = Shown<ZKPopup_StarChestSeasonComplete>(ZKPopupType::StarChestSeasonComplete);
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(popup->IsShow()) << "the star chest waits for the season complete popup";
    EXPECT_EQ(m_closed, 0);
    complete->Confirm();
    Settle();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(Account().UserData.StarChestSeason, 1) << "turned once";
}

TEST_F(ZKPopupStarChestTest, TheForcedOfferBoughtKeepsTheSeasonWithItsTicketRewards)
{
    Set(State::AskToTicketBuy, 30, 30, 0);
    ZKPopup_StarChest* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(Shown<ZKPopup_BuyStarTicket>(ZKPopupType::BuyStarTicket), nullptr);
    BuyTicket();
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(Account().UserData.StarChestSeason, 0);
    EXPECT_EQ(Shown<ZKPopup_StarChestSeasonComplete>(ZKPopupType::StarChestSeasonComplete), nullptr);
    EXPECT_EQ(Looks(*popup), "G/T G/- G/-");
}

// Both tracks done: the ticket chest's grand reward, then the season complete
// popup; the rows are not drawn again and the star chest closes.
TEST_F(ZKPopupStarChestTest, TheFinalChestEndsTheSeasonThroughTheSeasonCompletePopup)
{
    Set(State::ReadyForTicketReward, 30, 30, 30);
    ZKPopup_StarChest* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->TicketRow()->OnClickEnter();
    popup->TicketRow()->OnClickEnter();
    EXPECT_EQ(Account().UserData.Gold, 1);
    ASSERT_TRUE(TakeShownReward());
    EXPECT_EQ(Account().UserData.StarChestSeason, 1);
    auto* complete = Shown<ZKPopup_StarChestSeasonComplete>(ZKPopupType::StarChestSeasonComplete);
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(Looks(*popup), "G/G G/G G/G") << "drawn as it was";
    complete->Confirm();
    Settle();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(Account().UserData.Gold, 1);
}

TEST_F(ZKPopupStarChestTest, ALockedTicketRewardOffersTheTicketAndOtherInfosTellTheStars)
{
    Set(State::None, 5, 0, 0);
    ZKPopup_StarChest* popup = Open();
    ASSERT_NE(popup, nullptr);
    Cell(*popup, 0, false).OnClickInfo();
    EXPECT_EQ(Shown<ZKPopup_BuyStarTicket>(ZKPopupType::BuyStarTicket), nullptr);
    Cell(*popup, 1, true).OnClickInfo();
    EXPECT_NE(Shown<ZKPopup_BuyStarTicket>(ZKPopupType::BuyStarTicket), nullptr);
}

// What the ticket is worth: every ticket reward of the season, by kind, only
// the least count of an entry, and each avatar in a slot of its own.
TEST_F(ZKPopupStarChestTest, TheTicketsWorthSumsTheSeasonsTicketRewards)
{
    Put<ZKItemData_Money>(m_items->Datas, uint32_t{115}).MoneyType = ZKMoneyType::AdsSkipTicket;
    auto& chestDrop = FixedDrop(9430, GoldMoney, 600);
    AddDropEntry(chestDrop, TicketAccessory, 1);
    chestDrop.Datas.back()->Datas.front()->MaxCount = 5;
    AddDropEntry(chestDrop, 115, 2);
    for (const auto& chest : m_chests->StarChestList)
        chest->TicketDefaultRewardID = 9430;
    for (bool avatars : {true, false})
    {
        SCOPED_TRACE(avatars ? "avatars" : "no avatars");
        if (!avatars)
            chestDrop.Datas[1]->Datas.front()->ItemRefUID = ChocoMoney;
        ZKPopupOpener::OpenBuyStarTicket(false, nullptr);
        auto* offer = Shown<ZKPopup_BuyStarTicket>(ZKPopupType::BuyStarTicket);
        ASSERT_NE(offer, nullptr);
        ZKUIStarChestTicketRewardUI& worth = *offer->m_ChestTicketRewardUI.Get();
        EXPECT_EQ(PB::LabelText(worth.m_GoldLabel), "x1,801") << "three chests of 600 and the ticket chest's 1";
        EXPECT_EQ(PB::LabelText(worth.m_AdsSkipTicketLabel), "x6");
        EXPECT_EQ(PB::LabelText(worth.m_ChocoLabel), avatars ? "x0" : "x3");
        EXPECT_EQ(worth.AvatarItemList, avatars ? std::vector<uint32_t>(3, TicketAccessory) : std::vector<uint32_t>{});
        EXPECT_EQ(PB::IsShown(worth.m_AvatarRewardGroup), avatars);
        EXPECT_FLOAT_EQ(worth.m_HeightBG.Get()->GetHeight(),
                        static_cast<float>(avatars ? worth.m_HeightForAvatar : worth.m_HeightForNoneAvatar));
        for (size_t i = 0; avatars && i < worth.m_AvatarIconSetter.size(); ++i)
            EXPECT_EQ(PB::IsShown(worth.m_AvatarIconSetter[i].Root), i < 3) << i;
        ZKPopupOpener::CloseAllPopups();
        Settle();
    }
}

// The new season shows its avatars only under a ticket chest reward of four
// groups; three or five, or no avatar at all, show the general block.
TEST_F(ZKPopupStarChestTest, ANewSeasonShowsItsAvatarsOnlyUnderAFourGroupTicketChest)
{
    const struct
    {
        int groups;
        bool avatar;
        bool shown;
    } cases[] = {{4, true, true}, {3, true, false}, {5, true, false}, {4, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.groups) + (c.avatar ? " with avatar" : " without"));
        auto& grand = FixedDrop(9440, c.avatar ? TicketCostume : GoldMoney, 1);
        grand.IconAtlas = "Atlas/Chest";
        grand.IconSprite = "grand_chest";
        for (int g = 1; g < c.groups; ++g)
            AddDropEntry(grand, GoldMoney, 10);
        m_chests->StarTicketChestData->TicketDefaultRewardID = 9440;
        ZKPopupOpener::OpenStarChestSeasonNewOpen(nullptr);
        auto* popup = Shown<ZKPopup_StarChestSeasonNewOpen>(ZKPopupType::StarChestSeasonNewOpen);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PB::IsShown(popup->m_AvatarRewardGroup), c.shown);
        EXPECT_NE(PB::IsShown(popup->m_NormalRewardGroup), c.shown);
        EXPECT_EQ(popup->m_AvatarMainIconSprite.Get()->GetSpriteName() == "grand_chest", c.groups == 4);
        ZKPopupOpener::CloseAllPopups();
        Settle();
        popup->m_AvatarMainIconSprite.Get()->SetSpriteName("Icon_Ticket");
        m_drops->Datas.Erase(9440);
    }
}

// A press on a reward's picture: an avatar is tried on, any other reward
// tells what it needs, as its info button does.
TEST_F(ZKPopupStarChestTest, APressOnAnAvatarRewardTriesItOnAndOtherRewardsTellTheirStars)
{
    std::vector<uint32_t> previews;
    std::vector<std::string> toasts;
    ZKSocialServices::Get().OpenAvatarPreview = [&](uint32_t item, std::function<void()> onBought)
    {
        previews.push_back(item);
        EXPECT_FALSE(onBought) << "nothing is sold from the chest";
    };
    ZKPopupOpener::SetToastSink({[] { return false; }, [&](const std::string& t, float, float) { toasts.push_back(t); }});
    FixedDrop(9450, TicketCostume, 1);
    m_chests->StarChestList[1]->NormalDefaultRewardID = 9450;
    // The final chest: the costume, then gold.
    AddDropEntry(FixedDrop(9451, TicketCostume, 1), GoldMoney, 100);
    m_chests->StarTicketChestData->TicketDefaultRewardID = 9451;
    Set(State::None, 5, 0, 0);
    ZKPopup_StarChest* popup = Open();
    ASSERT_NE(popup, nullptr);
    const struct
    {
        const char* what;
        size_t row;
        bool ticket;
        std::vector<uint32_t> previews;
        size_t toasts;
    } cases[] = {
        {"the costume of the second step", 1, false, {TicketCostume}, 0},
        {"the gold of the first step", 0, false, {}, 1},
        {"a locked ticket's gold offers the ticket", 0, true, {}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        previews.clear();
        toasts.clear();
        ZKUIStarChestItemRewardObject& cell = Cell(*popup, c.row, c.ticket);
        cell.OnClickRewardItem();
        EXPECT_EQ(previews, c.previews);
        EXPECT_EQ(toasts.size(), c.toasts);
        EXPECT_EQ(Shown<ZKPopup_BuyStarTicket>(ZKPopupType::BuyStarTicket) != nullptr, c.ticket);
    }
    ZKPopupOpener::CloseAllPopups();
    Settle();
    popup = Open();
    ASSERT_NE(popup, nullptr);
    ZKUIStarChestItemObject_Ticket* last = popup->TicketRow();
    ASSERT_NE(last, nullptr);
    previews.clear();
    toasts.clear();
    last->OnClickRewardItem(last->m_RewardIconSetter[1]); // the gold
    EXPECT_TRUE(previews.empty());
    last->OnClickRewardItem(last->m_RewardIconSetter[0]);
    EXPECT_EQ(previews, std::vector<uint32_t>{TicketCostume}) << "the final chest's costume";
    EXPECT_TRUE(toasts.empty());
    ZKPopupOpener::SetToastSink({});
    ZKSocialServices::Get().OpenAvatarPreview = nullptr;
}
