/*
 * Runs the shop, item reward and collection rules directly, with no request in between, and
 * compares what they return with rows built in memory. The fixture adds its own shop table to the
 * tables and account from ZKContentsTest. The shop rules read it through a pointer, so rows added
 * during SetUp are seen by an object made earlier. Tests then change the shared account or a table
 * and ask again, which shows that the answers follow the current state.
 */
#include "ZKContentsCollectionRules.h"
#include "ZKContentsItemRewardRules.h"
#include "ZKContentsShopRules.h"
#include "ZKContentsTestEnv.h"

#include "ZKShopData.h"

#include <vector>

namespace
{
using namespace ZKContentsTestIds;

// The shop, item and collection requests' view of the contents rules over
// the test tables: a gold shop with row 10 and the store with rows 20 and 21
// (21 not on sale); row 10 of the watermelon shop pays the album accessory,
// or the ticket costume once bought.
class ZKContentsShopItemRulesTest : public ZKContentsTest
{
protected:
    ZKShopCategory shops;
    // Takes the address of shops, so shops has to stay declared above it and outlive it.
    ZKContentsShopRules shop{&shops};
    ZKContentsItemRewardRules items;
    ZKContentsCollectionRules collections;

    void SetUp() override
    {
        ZKContentsTest::SetUp();
        Row(1, ZKShopType::Watermelone, 10, true).AlternativeRewardID = TicketSeasonDrop;
        Row(2, ZKShopType::InApp, 20, true);
        Row(2, ZKShopType::InApp, 21, false);
    }
    // Adds one row and creates its shop on the first call for that shopUID. On later calls type is
    // ignored, as the shop already exists. The returned reference stays valid when more rows are
    // added, because the list holds pointers to the rows.
    ZKShopItemData& Row(uint32_t shopUID, ZKShopType type, uint32_t uid, bool useable)
    {
        ZKShopData* data = shops.GetByID(shopUID);
        if (!data)
        {
            auto made = std::make_unique<ZKShopData>();
            made->UID = shopUID;
            made->ShopType = type;
            // The raw pointer is taken before the move below empties made.
            data = made.get();
            shops.Datas.Insert(shopUID, std::move(made));
        }
        data->ShopItemDatas.push_back(std::make_unique<ZKShopItemData>());
        ZKShopItemData& row = *data->ShopItemDatas.back();
        row.UID = uid;
        row.IsUseable = useable;
        row.RewardID = AlbumCompleteDrop;
        return row;
    }
};

TEST_F(ZKContentsShopItemRulesTest, OnlyTheStoresRowsAreStoreProductsAndTheListHoldsTheUsableOnes)
{
    EXPECT_TRUE(shop.ShopRow(10));
    EXPECT_FALSE(shop.InAppRow(10)) << "a gold-shop row is no store product";
    EXPECT_EQ(shop.InAppRow(20), shop.ShopRow(20));
    EXPECT_FALSE(shop.ShopRow(99));
    EXPECT_EQ(shop.InAppProductUIDs(), std::vector<uint32_t>{20});
    // Row 10 names drop 9001, whose single entry is item 113.
    EXPECT_EQ(shop.FirstRewardItem(10), AlbumAccessory);
    EXPECT_EQ(shop.FirstRewardItem(99), 0u);
}

TEST_F(ZKContentsShopItemRulesTest,
       TheWatermelonShopPaysItsAlternativeOnceTheFirstRewardIsOwnedOrTheRowBought)
{
    const ZKShopItemData& row = *shop.ShopRow(10);
    EXPECT_EQ(shop.WatermelonShopRewardID(row), AlbumCompleteDrop);
    shop.AddBoughtAlternativeReward(TicketSeasonDrop);
    EXPECT_EQ(shop.WatermelonShopRewardID(row), TicketSeasonDrop) << "bought: the alternative from then on";
    // Forgets the purchase, so that the last check can pass only through the owned accessory.
    m_account.SummerEventData.BuyAlternativeRewardIdList.clear();
    m_account.AvatarData.AddItem(AlbumAccessory, false, 0);
    EXPECT_EQ(shop.WatermelonShopRewardID(row), TicketSeasonDrop) << "the first reward is owned";
}

TEST_F(ZKContentsShopItemRulesTest, TheLadderPaysOnlyItsLanesAndTheWeaponDrawOnlyRowsWithARate)
{
    m_common->LadderRewardIDList = {AlbumCompleteDrop, TicketSeasonDrop};
    EXPECT_TRUE(items.IsLadderReward(TicketSeasonDrop));
    EXPECT_FALSE(items.IsLadderReward(ChestTicketDrop));
    EXPECT_FALSE(items.IsLadderReward(0));

    EXPECT_FALSE(items.DrawWeapon()) << "no rows";
    // The weapon has rate 0 and the booster 2, so each draw must give the booster.
    for (auto [uid, rate] : {std::pair(Weapon, 0.0f), std::pair(Booster, 2.0f)})
    {
        auto& row = Add(m_common->WeaponGotchaRewardDataList);
        row.ItemLinkID = uid;
        row.Count = 3;
        row.Rate = rate;
    }
    for (int i = 0; i < 20; ++i)
    {
        const auto drawn = items.DrawWeapon();
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->ItemUID, Booster);
        EXPECT_EQ(drawn->Count, 3);
    }
}

TEST_F(ZKContentsShopItemRulesTest, AlbumsAndAvatarItemsAreReadFromTheirTables)
{
    const auto album = collections.FindAlbum(Album);
    ASSERT_TRUE(album);
    EXPECT_EQ(album->Index, 0);
    EXPECT_EQ(album->DecoCount, 3);
    EXPECT_EQ(album->CompleteRewardUID, AlbumCompleteDrop);
    EXPECT_EQ(album->NextAlbumUID, 0u) << "the last album";
    EXPECT_FALSE(collections.FindAlbum(Album + 1));
    // BuildTables gives its decorations no price, so the 1 is a default.
    EXPECT_EQ(collections.DecoPrice(Album, 812), 1);
    EXPECT_FALSE(collections.DecoPrice(Album, 899));

    const auto costume = collections.FindAvatarItem(SitCostume);
    ASSERT_TRUE(costume);
    EXPECT_EQ(costume->Type, ZKItemType::Costume);
    EXPECT_EQ(costume->AvatarState, ZKAvatarStateType::Sit);
    EXPECT_EQ(collections.FindAvatarItem(Guitar)->Type, ZKItemType::Guitar);
    EXPECT_FALSE(collections.FindAvatarItem(Music)) << "not an avatar item";
}
} // namespace
