// The item table: lookups by id and kind, the lists by type and pose, the
// lazily built caches and the factory.

#include "ZKContentTestTables.h"
#include "ZKGameConstants.h"

#include <gtest/gtest.h>

namespace T = ZKContentTestTables;

namespace
{
// Reduces a list to its ids in the same order, so that comparing two results checks order as well
// as membership.
std::vector<uint32_t> Uids(const std::vector<ZKItemData*>& list)
{
    std::vector<uint32_t> uids;
    for (const ZKItemData* item : list)
        uids.push_back(item->UID);
    return uids;
}
} // namespace

TEST(ZKContentItemTest, LookupByKindAnswersNullForAnotherKind)
{
    // Id 107 exists but is not a weapon, and the typed lookup treats that as a miss. A caller
    // therefore cannot tell a wrong kind from an unknown id by the null alone.
    const auto items = T::Items();
    EXPECT_NE(items->GetItemByUID<ZKItemData_Weapon>(105), nullptr);
    EXPECT_EQ(items->GetItemByUID<ZKItemData_Weapon>(107), nullptr);
    EXPECT_EQ(items->GetItemByUID<ZKItemData_Consume>(999), nullptr);
    EXPECT_EQ(items->GetItemByUID(999), nullptr);
    // Every kind derives from the base row.
    EXPECT_NE(items->GetItemByUID<ZKItemData>(112), nullptr);
}

TEST(ZKContentItemTest, ListsByTypeAndPoseFollowTheTableOrder)
{
    const auto items = T::Items();
    const struct
    {
        ZKItemType type;
        std::vector<uint32_t> expected;
    } byType[] = {
        {ZKItemType::None, {114}},
        {ZKItemType::Money, {108, 115}},
        {ZKItemType::Costume, {101}},
        {ZKItemType::Emotion, {113}},
    };
    std::vector<ZKItemData*> list;
    for (const auto& c : byType)
    {
        // The list already holds the previous answer: only new matches remain.
        items->GetItemListByType(c.type, list);
        EXPECT_EQ(Uids(list), c.expected) << static_cast<int>(c.type);
    }
    // The table has a costume, 101, but its pose is Stand, so asking for Sit must leave nothing.
    // The list still held 113 from the loop, which shows that a search without matches clears it
    // too.
    items->GetItemListByTypeAndAvatar(ZKItemType::Costume, ZKAvatarStateType::Sit, list);
    EXPECT_TRUE(list.empty());
    items->GetItemListByTypeAndAvatar(ZKItemType::Accessory, ZKAvatarStateType::Stand, list);
    EXPECT_EQ(Uids(list), std::vector<uint32_t>{103});
}

TEST(ZKContentItemTest, CachesAreBuiltOnFirstUseAndRebuiltWhileEmpty)
{
    auto items = T::Items();
    // The avatar list spans several item types: 101 is a costume and 103 an accessory.
    EXPECT_EQ(Uids(items->GetAvatarItemList()), (std::vector<uint32_t>{101, 102, 103}));
    EXPECT_EQ(Uids(items->GetMusicItemList()), std::vector<uint32_t>{104});

    // An empty cache counts as not yet built. Asking twice before the insert makes sure that an
    // early lookup, made while the table had no music, does not fix the empty answer for good.
    ZKItemCategory noMusic;
    EXPECT_TRUE(noMusic.GetMusicItemList().empty());
    EXPECT_TRUE(noMusic.GetMusicItemList().empty());
    auto music = std::make_unique<ZKItemData_Music>();
    music->UID = 7;
    // The map key and the UID are set separately and must agree: lookups go by the key, while the
    // check below reads the UID. Ownership moves to the table here.
    noMusic.Datas.Insert(7u, std::move(music));
    EXPECT_EQ(Uids(noMusic.GetMusicItemList()), std::vector<uint32_t>{7});
}

TEST(ZKContentItemTest, KindsAnswerTheirOrderPosesAndChargeTimes)
{
    const auto items = T::Items();
    // A kind without a value of its own answers 0 for the orders and the charge time and Sit for
    // the pose, as row 114 does throughout. The costume 101 has both orders, and the weapon 105
    // alone has a charge time.
    const struct
    {
        uint32_t uid;
        int32_t ui, closet;
        ZKAvatarStateType pose;
        int32_t charge;
    } cases[] = {
        {101, 7, 3, ZKAvatarStateType::Stand, 0},  {103, 0, 0, ZKAvatarStateType::Stand, 0},
        {105, 0, 0, ZKAvatarStateType::Sit, 3600}, {112, 4, 0, ZKAvatarStateType::Sit, 0},
        {113, 9, 0, ZKAvatarStateType::Sit, 0},    {114, 0, 0, ZKAvatarStateType::Sit, 0},
    };
    for (const auto& c : cases)
    {
        const ZKItemData* item = items->GetItemByUID(c.uid);
        ASSERT_TRUE(item) << c.uid;
        EXPECT_EQ(item->GetUIOrderPoint(), c.ui) << c.uid;
        EXPECT_EQ(item->GetClosetOrderPoint(), c.closet) << c.uid;
        EXPECT_EQ(item->GetAvatarState(), c.pose) << c.uid;
        EXPECT_EQ(item->GetFreeChargeTimeSec(), c.charge) << c.uid;
    }
    // Having a getter link and being an avatar item are separate answers: music has the link
    // without being worn, and a weapon does not use the link.
    EXPECT_TRUE(items->GetItemByUID(104)->IsUseGetterItemLink());
    EXPECT_FALSE(items->GetItemByUID(104)->IsAvatar());
    EXPECT_FALSE(items->GetItemByUID(105)->IsUseGetterItemLink());
}

TEST(ZKContentItemTest, LinkSettersWriteTheDerivedProperties)
{
    // The overloads differ in their third argument. A plain number is the owned value, and the
    // level type then reads BestClearStageLevel; passing a level type first selects the other
    // overload and replaces it.
    ZKItemData_Costume item;
    item.SetGetterItemLink(ZKGetterOwnType::Achievement, 701, 2);
    EXPECT_EQ(item.GetterOwnType(), ZKGetterOwnType::Achievement);
    EXPECT_EQ(item.GetterOwnLinkID(), 701u);
    EXPECT_EQ(item.GetterOwnValue(), 2);
    EXPECT_EQ(item.BuyNeedLevelType(), ZKBuyNeedLevelType::BestClearStageLevel);
    item.SetGetterItemLink(ZKGetterOwnType::Shop, 3021, ZKBuyNeedLevelType::BestPvpScore, 1200);
    EXPECT_EQ(item.BuyNeedLevelType(), ZKBuyNeedLevelType::BestPvpScore);
    item.SetPriceInfo(ZKBuyPriceType::Gold, 250);
    EXPECT_EQ(item.BuyPriceType(), ZKBuyPriceType::Gold);
    EXPECT_EQ(item.BuyPrice(), 250);
}

TEST(ZKContentItemTest, FactoryMakesEveryKindAndNothingElse)
{
// ZK_ITEM_KINDS expands this block once per listed kind, so a kind added to that list is covered
// without touching the test. Both the reported type and the real class are checked, because a
// factory entry could pair the wrong two.
#define ZK_CHECK_KIND_(kind, Class)                                                                          \
    {                                                                                                        \
        auto item = ZKItemDataFactory::CreateItemData(ZKItemType::kind);                                     \
        ASSERT_TRUE(item) << #kind;                                                                          \
        EXPECT_EQ(item->itemType(), ZKItemType::kind);                                                       \
        EXPECT_NE(dynamic_cast<Class*>(item.get()), nullptr) << #kind;                                       \
    }
    ZK_ITEM_KINDS(ZK_CHECK_KIND_)
#undef ZK_CHECK_KIND_
    EXPECT_EQ(ZKItemDataFactory::CreateItemData(ZKItemType::None), nullptr);
    // The cast makes a number for which the factory has no kind; like None, it must give null
    // rather than a base row.
    EXPECT_EQ(ZKItemDataFactory::CreateItemData(static_cast<ZKItemType>(14)), nullptr);
    auto weapon = ZKItemDataFactory::CreateItemData(ZKItemType::Weapon);
    // A new weapon already has its full number of skill slots, each holding 0, so a slot can be
    // filled by index without growing the list.
    EXPECT_EQ(dynamic_cast<ZKItemData_Weapon&>(*weapon).SkillRefUIDList,
              std::vector<uint32_t>(static_cast<size_t>(ZKGameConstants::WeaponSkillSlotCount), 0));
}
