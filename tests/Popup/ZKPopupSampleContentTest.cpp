// The shipped sample tables give the popups real values: the heart refill
// costs gold and gives hearts, the advert allowance refills, the two
// unlimited-heart offers last minutes to hours and cost gold, the compensation
// gives gold and ad-skip tickets, and every good has a picture in the atlases.
#include "ZKContentTypes.h"
#include "ZKContentsCommonData.h"
#include "ZKGameConstants.h"
#include "ZKGameDataQuery.h"
#include "ZKGameDataTypes.h"
#include "ZKHudPictureSupport.h"
#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupSampleTables.h"
#include "ZKPopupServices.h"
#include "ZKPopupTemplates.h"
#include "ZKPopupText.h"
#include "ZKPopup_PvpUserInfo.h"
#include "ZKRewardData.h"
#include "ZKShopData.h"
#include "ZKStageCategory.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTagDataManager.h"
#include "ZKTagFileSource.h"
#include "ZKUISummerEventDailyRewardItemObject.h"

#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDraw.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class ZKPopupSampleContentTest : public ::testing::Test
{
protected:
    static const ZKItemData* Item(uint32_t uid)
    {
        const auto* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
        const auto* item = items ? items->Datas.Find(uid) : nullptr;
        return item ? item->get() : nullptr;
    }

    ZKPopupSampleTables tables;
};
} // namespace

TEST_F(ZKPopupSampleContentTest, TheHeartsPopupsOffersHaveRealPricesAmountsAndTimes)
{
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    ASSERT_NE(common, nullptr);
    EXPECT_GT(common->SteminaImmediateBuyCost, 0);
    EXPECT_GT(common->SteminaImmediateBuyReawrdCount, 0);
    EXPECT_GT(common->RewardAdsStaminaRewardCount, 0);
    EXPECT_GT(common->MaxRewardAdsHeartCount, 0);
    EXPECT_GT(common->RewardAdsHeartFillIntervalTimeSec, 0) << "the advert allowance refills";

    const auto* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    const ZKShopData* shop = shops ? shops->GetByID(ZKGameConstants::Table.EventShopUID) : nullptr;
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(ZKGameConstants::Table.EventShopItemUIDs.size(), 2u) << "the popup has two offers";
    for (uint32_t uid : ZKGameConstants::Table.EventShopItemUIDs)
    {
        SCOPED_TRACE(uid);
        const ZKShopItemData* row = shop->GetShopItemDataByID(uid);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ItemBuyPriceType, ZKBuyPriceType::Gold);
        EXPECT_GT(row->BuyPriceAmount, 0);
        const auto* timed = dynamic_cast<const ZKItemData_Event*>(Item(ZKGameDataQuery::GetFirstAssignItemUID(row->RewardID)));
        ASSERT_NE(timed, nullptr);
        EXPECT_EQ(timed->EventItemType, ZKEventItemType::Infinite_Heart);
        EXPECT_GE(timed->Value01, 60 * 10) << "lasts minutes, not seconds";
    }
}

TEST_F(ZKPopupSampleContentTest, TheCompensationGivesGoldAndAdSkipTickets)
{
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    ASSERT_NE(common, nullptr);
    std::vector<ZKMoneyType> kinds;
    for (const ZKRewardDropAssignItem* entry : ZKGameDataQuery::GetFirstAssignItems(common->CollectionErrorRewardID))
        if (const auto* money = dynamic_cast<const ZKItemData_Money*>(Item(entry->ItemRefUID)); money && entry->MinCount > 0)
            kinds.push_back(money->MoneyType);
    EXPECT_EQ(kinds, (std::vector<ZKMoneyType>{ZKMoneyType::Gold, ZKMoneyType::AdsSkipTicket}));
}

// The gifts' words name what the gift gives: the sample gift leads with
// gold and holds no unlimited hearts. The star chest's and the calendars'
// rows they share the table with are real words too.
TEST_F(ZKPopupSampleContentTest, TheGiftsTextsSayWhatTheGiftGives)
{
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    ASSERT_NE(common, nullptr);
    bool gold = false, hearts = false;
    for (const ZKRewardDropAssignItem* entry : ZKGameDataQuery::GetFirstAssignItems(common->BeginUserRewardID))
    {
        const ZKItemData* item = Item(entry->ItemRefUID);
        const auto* money = dynamic_cast<const ZKItemData_Money*>(item);
        gold = gold || (money && money->MoneyType == ZKMoneyType::Gold);
        hearts = hearts || dynamic_cast<const ZKItemData_Event*>(item);
    }
    ASSERT_TRUE(gold);
    ASSERT_FALSE(hearts);
    for (const uint32_t id : {689922u, 690178u})
    {
        SCOPED_TRACE(id);
        const std::string text = ZKPopupText::Get(id, "");
        EXPECT_NE(text.find("gold"), std::string::npos) << text;
        EXPECT_EQ(text.find("unlimited"), std::string::npos) << text;
    }
    for (const uint32_t id : {649986u, 650242u, 620290u})
        EXPECT_FALSE(ZKPopupText::Get(id, "").empty()) << id;
    EXPECT_NE(ZKPopupText::Get(650242, "").find("{0}"), std::string::npos);
    EXPECT_NE(ZKPopupText::Get(620290, "").find("{0}"), std::string::npos);
}

// A reward popup shows an item's picture (goods and the unlimited hearts
// among them); a name the atlases lack draws a blank square.
TEST_F(ZKPopupSampleContentTest, EveryGoodHasAPictureInTheAtlases)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    const auto* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    ASSERT_NE(items, nullptr);
    int goods = 0;
    const auto isHeartGood = [](const ZKItemData* item)
    {
        const auto* timed = dynamic_cast<const ZKItemData_Event*>(item);
        return dynamic_cast<const ZKItemData_Money*>(item) ||
               (timed && timed->EventItemType == ZKEventItemType::Infinite_Heart);
    };
    for (const auto& [uid, item] : items->Datas)
        if (isHeartGood(item.get()))
        {
            ++goods;
            engine::ui::SpriteFrame frame;
            EXPECT_TRUE(picture.Atlases().FindSprite(item->IconAtlas, item->IconSprite, frame))
                << uid << " " << item->IconAtlas << "/" << item->IconSprite;
        }
    EXPECT_GT(goods, 0);
}

// A day of the event calendar: a one-group reward shows large in the first
// slot, a two-group one side by side in the other two; a taken day shows its
// checks; a tap tells the calendar which day.
TEST_F(ZKPopupSampleContentTest, TheEventCalendarsDayShowsItsRewardsInTheirSlots)
{
    engine::World world;
    world.MakeCurrent();
    ZKPopupTemplates::Register(world.GetTemplates());
    ZKPopupServices::Get().FindItem = [](uint32_t uid) { return Item(uid); };
    auto* row = ZKUISummerEventDailyRewardItemObject::Create(*world.CreateObject("Calendar"));
    ASSERT_NE(row, nullptr);
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    const uint32_t melon = ZKGameConstants::Table.WatermeloneItemUID;
    const uint32_t oneGroup = 30000 + melon;
    ASSERT_TRUE(row->Set(ZKDailyRewardDayState::Tomorrow, oneGroup, 2));
    EXPECT_EQ(ZKPopupBuild::LabelText(row->m_DayLabel), "Day 3");
    EXPECT_TRUE(ZKPopupBuild::IsShown(row->m_RewardIconSetter01.Root));
    EXPECT_EQ(row->m_RewardIconSetter01.ItemUID, melon);
    EXPECT_FALSE(ZKPopupBuild::IsShown(row->_rewardIconSetter02.Root));
    EXPECT_FALSE(ZKPopupBuild::IsShown(row->_rewardIconSetter03.Root));
    EXPECT_EQ(row->RewardItemLinkID(), melon);
    EXPECT_TRUE(ZKPopupBuild::IsShown(row->m_BGTomorrowGroup));
    EXPECT_FALSE(ZKPopupBuild::IsShown(row->m_AlreadyGetRewardCheckGroups[0]));

    ASSERT_TRUE(row->Set(ZKDailyRewardDayState::AlreadyGetReward, common->CollectionErrorRewardID, 13));
    EXPECT_FALSE(ZKPopupBuild::IsShown(row->m_RewardIconSetter01.Root));
    EXPECT_EQ(row->_rewardIconSetter02.ItemUID, ZKGameConstants::Table.GoldItemUID);
    EXPECT_EQ(row->_rewardIconSetter02.ItemCount, 1000);
    EXPECT_EQ(row->_rewardIconSetter03.ItemUID, ZKGameConstants::Table.AdsSkipTicketItemUID);
    EXPECT_EQ(row->_rewardIconSetter03.ItemCount, 3);
    EXPECT_TRUE(ZKPopupBuild::IsShown(row->m_AlreadyGetRewardCheckGroups[2]));
    EXPECT_FALSE(ZKPopupBuild::IsShown(row->m_BGTomorrowGroup));
    int tapped = -1;
    row->SetClickListener([&](ZKUISummerEventDailyRewardItemObject& day) { tapped = day.DayIndex(); });
    row->OnClickEnter();
    EXPECT_EQ(tapped, 13);
    ZKPopupServices::Reset();
}

// The PvP card's words are the tables' rows, with places for its values; its
// title names neither side, so the rival's card never reads "Player".
TEST_F(ZKPopupSampleContentTest, ThePvpCardsWordsComeFromTheTables)
{
    using T = ZKPopup_PvpUserInfo::Texts;
    const std::string title = ZKPopupText::Get(T::Title, "");
    EXPECT_FALSE(title.empty());
    EXPECT_NE(title, "Player");
    EXPECT_FALSE(ZKPopupText::Get(T::Ok, "").empty());
    EXPECT_EQ(ZKPopupText::Format(ZKPopupText::Get(T::Score, ""), "4,200"), "Score 4,200");
    EXPECT_EQ(ZKPopupText::Format(ZKPopupText::Get(T::Record, ""), "7", "3"), "7 wins  3 losses");
}
