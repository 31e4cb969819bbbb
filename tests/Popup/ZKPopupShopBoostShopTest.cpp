// The booster shop over the sample tables: what a booster costs and gives,
// and a purchase that confirms the shop only when it went through, once
// however often it is tapped.
#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopup_BoostShop.h"
#include "ZKPopup_GoldShop.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKRequestTestWorld.h"
#include "ZKSampleTablesLoad.h"
#include "ZKShopData.h"
#include "ZKShopRecords.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIGlobalError.h"
#include "ZKUIUtilText.h"

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

#include <optional>
#include <vector>

namespace
{
namespace PB = ZKPopupBuild;

// Drives the booster shop popup over the sample tables while a handler set up by the fixture
// answers its purchase requests. SetUp takes the first booster of the constants and finds its shop
// row; the handler notes each request and then either refuses it or grants one booster. Open shows
// the popup and gathers what it reports to its opener in answers. The tests tap the popup, let
// frames pass, and compare sent, boughtAs and answers with what the case expects. The constants
// table is global, so TearDown puts back the copy made at the start.
class ZKPopupShopBoostShopTest : public ZKPopupPictureTest
{
protected:
    void SetUp() override
    {
        // Copied before the sample tables load, so that what TearDown restores is the state from
        // before the test.
        savedConstants = ZKGameConstants::Table;
        tables = ZKLoadSampleTables();
        ASSERT_NE(tables, nullptr);
        ASSERT_FALSE(ZKGameConstants::Table.BoostItemUIDs.empty());
        booster = ZKGameConstants::Table.BoostItemUIDs.front();
        ZKPopupServices& s = ZKPopupServices::Get();
        s.FindItem = [](uint32_t uid) { return ZKTagCategoryInstance<ZKItemCategory>::Get()->GetItemByUID(uid); };
        s.FindShopItem = [](uint32_t link) -> const ZKShopItemData*
        { return ZKTagCategoryInstance<ZKShopCategory>::Get()->GetShopItemDataByItemUID(link); };
        // The row is found through the item's link ID, not through its UID, so the booster has to
        // be in the item table as well as in the shop table.
        row = s.FindShopItem(s.FindItem(booster)->GetterOwnLinkID());
        ASSERT_NE(row, nullptr);
        requests.processor->Register<ZKRequestKind::BuyShopItem>(
            [this](ZKRequestFrame<ZKRequestKind::BuyShopItem>& f)
            {
                // Noted before the refusal below, so a refused purchase still counts as one
                // request.
                sent.push_back(f.GetRequest().ItemUID);
                boughtAs = f.GetRequest().BuyType;
                if (refuse)
                    return f.Refuse();
                auto reward = std::make_shared<ZKRewardResult>();
                reward->ItemList = std::vector<ZKItemGrant>{{booster, 1}};
                f.GetResponse().Reward = reward;
            });
    }
    void TearDown() override
    {
        tables->Clear();
        ZKGameConstants::Table = savedConstants;
    }
    // Runs forty frames before it looks for the popup, and returns null when the popup is not
    // showing by then.
    ZKPopup_BoostShop* Open()
    {
        ZKPopupOpener::OpenBoostShop(booster, [this](bool bought) { answers.push_back(bought); });
        Frames(40);
        return Shown<ZKPopup_BoostShop>(ZKPopupType::BoostShop);
    }

    ZKGameConstantsTable savedConstants;
    std::unique_ptr<ZKTagDataManager> tables;
    ZKRequestTestWorld requests;
    uint32_t booster = 0;
    const ZKShopItemData* row = nullptr;
    std::vector<uint32_t> sent;
    ZKShopBuyType boughtAs{};
    bool refuse = false;
    std::vector<bool> answers;
};

TEST_F(ZKPopupShopBoostShopTest, TheShopShowsTheBoostersNamePriceAndCount)
{
    ZKPopup_BoostShop* popup = Open();
    ASSERT_NE(popup, nullptr);
    const ZKItemData* item = ZKTagCategoryInstance<ZKItemCategory>::Get()->GetItemByUID(booster);
    EXPECT_EQ(PB::LabelText(popup->m_TitleLabel), item->Name);
    EXPECT_EQ(PB::LabelText(popup->m_ExplainLabel), item->Description);
    EXPECT_EQ(PB::LabelText(popup->m_GoldCountLabel), ZKUIUtilText::FormatThousands(row->BuyPriceAmount));
    EXPECT_EQ(PB::LabelText(popup->m_CountLabel), "x1");
    EXPECT_FLOAT_EQ(popup->m_IconSptrite.Get()->GetWidth(), 100.0f);
    EXPECT_TRUE(PB::IsShown(popup->m_ItemIconBG));
    Draw("shop-boost.png");
}

TEST_F(ZKPopupShopBoostShopTest, OnlyAPurchaseThatWentThroughConfirmsTheShop)
{
    struct Case
    {
        const char* what;
        int32_t gold;
        bool refused;
        size_t requests;
        bool goldShop;
        bool errorBox;
        bool bought;
    };
    const int32_t price = row->BuyPriceAmount;
    // The price comes from the sample row. At a price of 500 the first case has 499 gold, so the
    // gold shop opens and no request goes out; the other two have exactly 500, which is enough.
    const Case cases[] = {
        {"too little gold: the gold shop", price - 1, false, 0, true, false, false},
        {"refused: the error box", price, true, 1, false, true, false},
        {"bought, tapped twice in one frame", price, false, 1, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        gold = c.gold;
        refuse = c.refused;
        // Both lists belong to the fixture and would carry the last case's entries into this one's
        // counts.
        sent.clear();
        answers.clear();
        ZKPopup_BoostShop* popup = Open();
        ASSERT_NE(popup, nullptr);
        popup->OnClickBuyItem();
        // No frame runs between the two taps, so the count of one request shows that the second
        // tap sent nothing.
        popup->OnClickBuyItem();
        Frames(40);
        EXPECT_EQ(sent.size(), c.requests);
        EXPECT_EQ(ZKPopupOpener::IsPopupShown(ZKPopupType::GoldShop), c.goldShop);
        EXPECT_EQ(ZKUIGlobalError::IsActive(), c.errorBox);
        // boughtAs keeps its value from case to case, so it tells something only when this case
        // sent a request.
        if (c.requests)
        {
            EXPECT_EQ(boughtAs, ZKShopBuyType::Booster);
        }
        if (c.bought)
        {
            auto* reward = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
            ASSERT_NE(reward, nullptr) << "what was bought";
            EXPECT_TRUE(answers.empty()) << "nothing until the shop closes";
            reward->Close();
            Frames(40);
            EXPECT_EQ(Shown<ZKPopup_BoostShop>(ZKPopupType::BoostShop), nullptr) << "it confirmed itself";
            EXPECT_EQ(answers, std::vector<bool>{true});
            // The shop has closed itself here, so the closing steps below, which still use popup,
            // are skipped.
            continue;
        }
        EXPECT_NE(Shown<ZKPopup_BoostShop>(ZKPopupType::BoostShop), nullptr) << "it stays open";
        if (ZKUIGlobalError::IsActive())
            ZKUIGlobalError::Instance()->OnClickClose();
        ZKPopupOpener::ClosePopup(ZKPopupType::GoldShop);
        Frames(40);
        popup->OnClick_Close();
        Frames(40);
        EXPECT_EQ(answers, std::vector<bool>{false}) << "closed by the player";
    }
}
} // namespace
