// The linking pass after a load: the well-known ids and the item sources,
// prices and collections it writes, on the shipped sample tables and on
// small changes of them that show one rule each.

#include "ZKContentTestEnv.h"
#include "ZKGameDataTypes.h"

namespace
{
std::filesystem::path ShippedRoot()
{
    return std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag" / "TagRoot.txt";
}
ZKItemData* Item(uint32_t uid)
{
    return ZKTagCategoryInstance<ZKItemCategory>::Get()->GetItemByUID(uid);
}
} // namespace

class ZKSampleLinkingTest : public ZKContentTestEnv
{
protected:
    void Load()
    {
        ZKRegisterGameDataTables();
        m_manager = std::make_unique<ZKTagDataManager>(std::make_unique<ZKTagDiskSource>());
        auto loaded = m_manager->LoadText(ShippedRoot().string(), ZKLanguage::ENG, false, 0);
        ASSERT_TRUE(loaded.ok()) << loaded.error().ToString();
    }
};

TEST_F(ZKSampleLinkingTest, WellKnownIdsComeFromTheTables)
{
    Load();
    const ZKGameConstantsTable& ids = ZKGameConstants::Table;
    EXPECT_EQ(ids.StaminaItemUID, 1000u);
    EXPECT_EQ(ids.GoldItemUID, 1001u);
    EXPECT_EQ(ids.HalloweenCandyItemUID, 1008u);
    EXPECT_EQ(ids.CostumeItemUIDs, (std::vector<uint32_t>{1101, 1102, 1103, 1104}));
    EXPECT_EQ(ids.FirstSitCostumeUID, 1101u);
    EXPECT_EQ(ids.FirstStandCostumeUID, 1102u);
    EXPECT_EQ(ids.FirstStandAccessoryUID, 1302u);
    EXPECT_EQ(ids.WeaponItemUIDs.size(), 3u);
    EXPECT_EQ(ids.EmotionItemUIDs.size(), 3u);
    EXPECT_EQ(ids.TriPeaksConsumeItemUIDs, (std::vector<uint32_t>{1951, 1952, 1953})); // the card game's three items
    // In-app entries: shop 4001, entry k numbered 40010 + k in table order.
    EXPECT_EQ(ids.OnceShopUID, 4001u);
    EXPECT_EQ(ids.OnceShopItemUID, 40020u);
    EXPECT_EQ(ids.SaleShopItemUID, 40015u);
    EXPECT_EQ(ids.PremiumTicketShopItemUID, 40019u);
    EXPECT_NE(ids.EventShopUID, 0u);
    EXPECT_EQ(ids.EventShopItemUIDs.size(), 2u);
    EXPECT_EQ(ids.GoldAdsShopItemUIDs.size(), 3u);
    EXPECT_EQ(ids.MinQuestGroupID, 1);
    EXPECT_EQ(ids.MaxQuestGroupID, 3);
    EXPECT_EQ(ids.MinPvpRankBotValue, 900);
    EXPECT_EQ(ids.MaxPvpRankBotValue, 1500);
    EXPECT_EQ(ids.MaxNormalFieldLevel, 30);
    EXPECT_EQ(ids.MaxPuzzleFieldLevel, 3);
    EXPECT_EQ(ids.MaxTriPeaksFieldLevel, 4);
    EXPECT_EQ(ids.MaxMergeMatchFieldLevel, 2);
    EXPECT_EQ(ids.MaxPvpFieldLevel, 2);
    EXPECT_EQ(ids.AlbumUIDs, (std::vector<uint32_t>{7501, 7502}));
    EXPECT_EQ(ids.FirstSitAlbumUID, 7501u);
    EXPECT_EQ(ids.FirstStandAlbumUID, 7502u);

    const auto* albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
    const ZKAlbumData* room = albums->GetAlbumDataByUID(7501);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->FreeOpenDecoIDCount(), 2) << "the floor and the window";
    EXPECT_EQ(room->GetAlbumDecoByID(1)->GetChildIDAt(1), 3u);
    EXPECT_EQ(room->GetAlbumDecoByID(2)->GetChildIDAt(0), 4u);
}

TEST_F(ZKSampleLinkingTest, ItemsLearnWhereTheyComeFromAndWhatTheyCost)
{
    Load();
    // Outfit 1: sold in the costume shop, then given by an achievement, which wins; the price stays.
    const ZKItemData* outfit = Item(1101);
    EXPECT_EQ(outfit->GetterOwnType(), ZKGetterOwnType::Achievement);
    EXPECT_EQ(outfit->GetterOwnLinkID(), 6506u);
    EXPECT_EQ(outfit->GetterOwnValue(), 0);
    EXPECT_EQ(outfit->BuyPriceType(), ZKBuyPriceType::Chocolate);
    EXPECT_EQ(outfit->BuyPrice(), 150);
    // Outfit 4 is the summer event's last day after the watermelon shop.
    EXPECT_EQ(Item(1104)->GetterOwnType(), ZKGetterOwnType::SummerEventDailyReward);
    EXPECT_EQ(Item(1104)->GetterOwnLinkID(), 2u);
    EXPECT_EQ(Item(1104)->BuyPriceType(), ZKBuyPriceType::Watermelone);
    // Guitar 3 completes the second album but the star-ticket chest, linked later, wins;
    // guitar 4 comes from completing the first album.
    EXPECT_EQ(Item(1203)->GetterOwnType(), ZKGetterOwnType::StarChestTicket);
    EXPECT_EQ(Item(1204)->GetterOwnType(), ZKGetterOwnType::AlbumComplete);
    EXPECT_EQ(Item(1204)->GetterOwnLinkID(), 7501u);
    EXPECT_EQ(Item(1301)->GetterOwnType(), ZKGetterOwnType::StarChestFree);
    EXPECT_EQ(Item(1103)->GetterOwnType(), ZKGetterOwnType::StarChestTicket);
    // Shop links of the kinds without a getter record only the entry.
    EXPECT_EQ(Item(1501)->GetterOwnLinkID(), 40051u);
    EXPECT_EQ(Item(1501)->BuyPrice(), 100);
    EXPECT_EQ(Item(1701)->GetterOwnLinkID(), 40031u);
    EXPECT_EQ(Item(2001)->GetterOwnType(), ZKGetterOwnType::Shop);
    EXPECT_EQ(Item(2001)->BuyNeedLevelType(), ZKBuyNeedLevelType::BestPvpScore);
    // Collection groups: the second of a group is locked by the first.
    EXPECT_EQ(Item(1101)->CollectionUID(), 7001u);
    EXPECT_EQ(Item(1101)->LockCollecionUID(), 0u);
    EXPECT_EQ(Item(1202)->CollectionUID(), 7002u);
    EXPECT_EQ(Item(1202)->LockCollecionUID(), 7001u);
    EXPECT_EQ(Item(1304)->LockCollecionUID(), 7003u);
}

// A second load starts from nothing: a table that lost its rows leaves no id behind.
TEST_F(ZKSampleLinkingTest, AReloadKeepsNothingOfTheLastLoad)
{
    Load();
    ASSERT_EQ(ZKGameConstants::Table.MaxQuestGroupID, 3);
    m_manager->Clear();
    LoadTables(nullptr,
               [](ZKTagRoot& root)
               {
                   dynamic_cast<ZKQuestCategory*>(root.FindCategory("QuestCategory"))->QuestList.clear();
                   auto* fields = dynamic_cast<ZKFieldCategory*>(root.FindCategory("FieldCategory"));
                   // Level 3 has no stage yet: the map ends at 2.
                   fields->NormalFieldLists[0]->FieldList[2]->StageMapUID = 0;
               });
    const ZKGameConstantsTable& ids = ZKGameConstants::Table;
    EXPECT_EQ(ids.MinQuestGroupID, 2147483647);
    EXPECT_EQ(ids.MaxQuestGroupID, 0);
    EXPECT_EQ(ids.MaxNormalFieldLevel, 2);
    EXPECT_EQ(ids.CostumeItemUIDs, (std::vector<uint32_t>{101}));
    EXPECT_EQ(ids.GoldItemUID, 115u);
    EXPECT_EQ(ids.StaminaItemUID, 108u);
    EXPECT_EQ(ids.ChocolateItemUID, 0u);
}
