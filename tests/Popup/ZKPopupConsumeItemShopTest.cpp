// The consume item shop of a play over the real shop request: what it shows,
// a purchase paid in gold once however often it is tapped or whenever the
// game ends, and the play told true only after a purchase.
#include "ZKPopupEconomyTestWorld.h"

#include "ZKPopupBuild.h"
#include "ZKPopup_ConsumeItemShop.h"
#include "ZKPopup_GoldShop.h"
#include "ZKUIGlobalError.h"

#include <vector>

using namespace ZKContentsTestIds;

namespace
{
namespace PB = ZKPopupBuild;

constexpr uint32_t TriPeaksItem = 170;

class ZKPopupConsumeItemShopTest : public ZKPopupEconomyTest
{
protected:
    void SetUp() override
    {
        ZKPopupEconomyTest::SetUp();
        auto& tripeaks = Put<ZKItemData_TripeaksConsume>(m_items->Datas, TriPeaksItem);
        tripeaks.ConsumeRefUID = Consume;
        tripeaks.Name = "Card hammer";
    }
    ZKPopup_ConsumeItemShop* Open(ZKShopBuyType kind = ZKShopBuyType::Consume, uint32_t item = Consume)
    {
        ZKPopupOpener::OpenConsumeItemShop(kind, item, [this](bool bought) { answers.push_back(bought); });
        Settle();
        return Shown<ZKPopup_ConsumeItemShop>(ZKPopupType::ConsumeItemShop);
    }
    void SetGold(int32_t gold)
    {
        Account().UserData.Gold = gold;
        Data().MarkAccountDirty();
        Frame();
    }
    std::vector<bool> answers;
};
} // namespace

TEST_F(ZKPopupConsumeItemShopTest, TheShopShowsTheItemAndItsPriceWithTheGroupSeparator)
{
    ZKPopup_ConsumeItemShop* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PB::LabelText(popup->m_TitleLabel), "Hammer");
    EXPECT_EQ(PB::LabelText(popup->m_ExplainLabel), "Breaks one block.");
    EXPECT_EQ(PB::LabelText(popup->m_GoldCountLabel), "1,500");
    Draw("consume-item-shop.png");
}

// Too little gold opens the gold shop and buys nothing; exactly the price
// buys once, however often it is tapped in the frame; either play kind.
TEST_F(ZKPopupConsumeItemShopTest, APurchaseIsPaidInGoldOnceAndOnlyWhenTheGoldCoversIt)
{
    struct Case
    {
        const char* what;
        ZKShopBuyType kind;
        uint32_t item;
        int32_t gold;
        bool bought;
    };
    const Case cases[] = {
        {"one gold short", ZKShopBuyType::Consume, Consume, ConsumePrice - 1, false},
        {"exactly the price", ZKShopBuyType::Consume, Consume, ConsumePrice, true},
        {"more than the price, in a puzzle play", ZKShopBuyType::PuzzleConsume, Consume, ConsumePrice + 7, true},
        // A TriPeaks item is the consume item it stands for, shown as itself.
        {"a TriPeaks item", ZKShopBuyType::TriPeaksConsume, TriPeaksItem, ConsumePrice, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetGold(c.gold);
        const int32_t before = ConsumeOwned();
        answers.clear();
        ZKPopup_ConsumeItemShop* popup = Open(c.kind, c.item);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PB::LabelText(popup->m_TitleLabel), m_items->GetItemByUID(c.item)->Name);
        EXPECT_EQ(PB::LabelText(popup->m_GoldCountLabel), "1,500");
        popup->OnClickBuyItem();
        popup->OnClickBuyItem();
        Settle();
        EXPECT_EQ(Account().UserData.Gold, c.bought ? c.gold - ConsumePrice : c.gold);
        EXPECT_EQ(ConsumeOwned(), before + (c.bought ? ConsumeCount : 0));
        EXPECT_EQ(ZKPopupOpener::IsPopupShown(ZKPopupType::GoldShop), !c.bought);
        EXPECT_TRUE(answers.empty()) << "nothing until the shop has closed";
        if (c.bought)
        {
            uint32_t item = 0;
            int32_t count = 0;
            ASSERT_TRUE(TakeShownReward(&item, &count)) << "what was bought shows first";
            EXPECT_EQ(item, c.item);
            EXPECT_EQ(count, ConsumeCount);
            EXPECT_EQ(Shown<ZKPopup_ConsumeItemShop>(ZKPopupType::ConsumeItemShop), nullptr)
                << "it confirmed";
            EXPECT_EQ(answers, std::vector<bool>{true});
            continue;
        }
        ZKPopupOpener::ClosePopup(ZKPopupType::GoldShop);
        Settle();
        ASSERT_NE(Shown<ZKPopup_ConsumeItemShop>(ZKPopupType::ConsumeItemShop), nullptr) << "it stays open";
        popup->OnClick_Close();
        Settle();
        EXPECT_EQ(answers, std::vector<bool>{false}) << "put away: nothing came";
    }
}

// The game ends while the purchase's result shows: the saved account holds
// the whole purchase (written) or none of it (crashed before the write).
TEST_F(ZKPopupConsumeItemShopTest, ARestartAfterAPurchaseKeepsItWholeOrNotAtAll)
{
    for (bool written : {true, false})
    {
        SCOPED_TRACE(written ? "written" : "crashed before the write");
        RestartAndWire();
        SetGold(ConsumePrice);
        const int32_t before = ConsumeOwned();
        ZKPopup_ConsumeItemShop* popup = Open();
        ASSERT_NE(popup, nullptr);
        popup->OnClickBuyItem();
        if (written)
            Frame();
        RestartAndWire(!written);
        EXPECT_EQ(Account().UserData.Gold, written ? 0 : ConsumePrice);
        EXPECT_EQ(ConsumeOwned(), before + (written ? ConsumeCount : 0));
        EXPECT_EQ(Shown<ZKPopup_ConsumeItemShop>(ZKPopupType::ConsumeItemShop), nullptr);
    }
}

TEST_F(ZKPopupConsumeItemShopTest, AnItemNoShopSellsBuysNothingAndTellsThePlayNo)
{
    SetGold(ConsumePrice);
    ZKPopup_ConsumeItemShop* popup = Open(ZKShopBuyType::Consume, Booster);
    ASSERT_NE(popup, nullptr);
    popup->OnClickBuyItem();
    Settle();
    EXPECT_EQ(Account().UserData.Gold, ConsumePrice);
    EXPECT_TRUE(popup->IsShow());
    popup->OnClick_Close();
    Settle();
    EXPECT_EQ(answers, std::vector<bool>{false});
}
