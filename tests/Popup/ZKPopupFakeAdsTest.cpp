// The house advert over the sample shop table: which promotion it may pick,
// its bar over the show time, the locked screen and the back key, and the
// watched advert reported once, only when it has played out.
#include "ZKGameConstants.h"
#include "ZKInputLocker.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopup_FakeAds.h"
#include "ZKSampleTablesLoad.h"
#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIFakeAdsGoldShopSetter.h"
#include "ZKUIFakeAdsItemGroup.h"
#include "ZKUIGoldShopItemObject.h"

#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
namespace PB = ZKPopupBuild;

class ZKPopupFakeAdsTest : public ZKPopupPictureTest
{
protected:
    void SetUp() override
    {
        savedConstants = ZKGameConstants::Table;
        tables = ZKLoadSampleTables();
        ASSERT_NE(tables, nullptr);
        ZKInputLocker::Create();
    }
    void TearDown() override
    {
        tables->Clear();
        ZKGameConstants::Table = savedConstants;
    }
    ZKPopup_FakeAds* OpenAdvert()
    {
        EXPECT_TRUE(ZKPopupOpener::OpenFakeAds([this] { ++watched; }));
        Frames(1, 0);
        return Shown<ZKPopup_FakeAds>(ZKPopupType::FakeAds);
    }
    // The periods every setter of the advert follows from now on.
    static void SetPeriods(ZKPopup_FakeAds& popup, bool sale, int32_t eventType)
    {
        for (const auto& handle : popup.m_ItemGroupContainer)
            if (ZKUIFakeAdsGoldShopSetter* setter = handle.Get() ? handle.Get()->m_Setter.Get() : nullptr)
            {
                setter->m_IsSaleOpen = [sale] { return sale; };
                setter->m_RunningEventType = [eventType] { return eventType; };
            }
    }
    static std::string ShownName(const ZKPopup_FakeAds& popup)
    {
        const ZKUIFakeAdsItemGroup* group = popup.GetShownGroup();
        return group ? group->GetObject().GetName() : "";
    }
    static int ActiveGroups(const ZKPopup_FakeAds& popup)
    {
        int active = 0;
        for (const auto& handle : popup.m_ItemGroupContainer)
            active += handle.Get() && handle.Get()->GetObject().IsActiveSelf();
        return active;
    }
    static float Bar(const ZKPopup_FakeAds& popup) { return popup.m_Slider.Get()->GetFillAmount(); }
    static bool Locked() { return ZKInputLocker::Instance() && ZKInputLocker::Instance()->IsDirectLocking(); }

    ZKGameConstantsTable savedConstants;
    std::unique_ptr<ZKTagDataManager> tables;
    int watched = 0;
};

// Promotions of a period that does not run are never picked; each pick
// chooses again among those that may show, one group shown at a time.
TEST_F(ZKPopupFakeAdsTest, OnlyPromotionsWhosePeriodRunsArePicked)
{
    ZKPopup_FakeAds* popup = OpenAdvert();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_ItemGroupContainer.size(), 4u) << "the pack, the sale, summer and Halloween";
    const struct
    {
        bool sale;
        int32_t eventType;
        std::set<std::string> allowed;
    } cases[] = {
        {false, 0, {"Group_Bundle"}},
        {true, 0, {"Group_Bundle", "Group_Sale"}},
        {false, 1, {"Group_Bundle", "Group_Summer"}},
        {false, 2, {"Group_Bundle", "Group_Halloween"}},
        {true, 2, {"Group_Bundle", "Group_Sale", "Group_Halloween"}},
    };
    for (const auto& c : cases)
    {
        SetPeriods(*popup, c.sale, c.eventType);
        std::set<std::string> picked;
        for (int i = 0; i < 120; ++i)
        {
            popup->UpdateUIState();
            picked.insert(ShownName(*popup));
            ASSERT_EQ(ActiveGroups(*popup), 1);
            ASSERT_TRUE(popup->GetShownGroup()->GetObject().IsActiveSelf());
        }
        EXPECT_EQ(picked, c.allowed) << "sale " << c.sale << ", event " << c.eventType;
    }
}

// The setter fills its card with its own offer, of the sale's shop, at the
// "Buy" price while the store is not ready.
TEST_F(ZKPopupFakeAdsTest, TheShownPromotionsCardCarriesItsOffer)
{
    ZKPopup_FakeAds* popup = OpenAdvert();
    ASSERT_NE(popup, nullptr);
    SetPeriods(*popup, true, 0);
    for (int i = 0; i < 40 && ShownName(*popup) != "Group_Sale"; ++i)
        popup->UpdateUIState();
    ASSERT_EQ(ShownName(*popup), "Group_Sale");
    ZKUIFakeAdsGoldShopSetter* setter = popup->GetShownGroup()->m_Setter.Get();
    ASSERT_NE(setter, nullptr);
    ZKUIGoldShopItemObject* card = setter->m_GoldShopObject.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ShopItemUID(), ZKGameConstants::Table.SaleShopItemUID);
    uint32_t shopId = 0;
    card->SetEventListener([&shopId](uint32_t shop, uint32_t) { shopId = shop; });
    card->OnClickEnter();
    EXPECT_EQ(shopId, ZKGameConstants::Table.SaleShopUID);
    EXPECT_EQ(PB::LabelText(card->m_PriceLabel), "Buy");
    Draw("fake-ads-sale.png");
}

TEST_F(ZKPopupFakeAdsTest, ASetterOfAnUnknownItemNeverShowsAndFillsNothing)
{
    engine::Object* object = world.CreateObject("Setter");
    auto* setter = object->AddComponent<ZKUIFakeAdsGoldShopSetter>();
    setter->m_ShopItemUID = 999999991;
    EXPECT_FALSE(setter->IsCanShow());
    setter->ApplyShopItem();
}

// The bar fills with the frames' time and reaches exactly 1 at the show
// time; the advert confirms one frame after, never before. Meanwhile the
// screen is locked and the back key cannot end it.
TEST_F(ZKPopupFakeAdsTest, ItPlaysOutItsTimeUnderALockedScreenAndThenCountsOnce)
{
    ZKPopup_FakeAds* popup = OpenAdvert();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->m_ShowDurationTime, 15.0f);
    EXPECT_FLOAT_EQ(Bar(*popup), 0.0f);
    EXPECT_TRUE(Locked()) << "no touch reaches the screen";
    double played = 0;
    const double dt = 0.4;
    while (played + dt < 15.0)
    {
        Frames(1, dt);
        played += dt;
        ASSERT_NE(Shown<ZKPopup_FakeAds>(ZKPopupType::FakeAds), nullptr) << "ended early at " << played;
        ASSERT_NEAR(Bar(*popup), played / 15.0, 1e-4);
        EXPECT_TRUE(popup->OnInputEvent(ZKInputEventType::Escape)) << "the back key is taken";
        ASSERT_TRUE(Locked());
        if (std::abs(played - 6.0) < 1e-6)
            Draw("fake-ads.png");
    }
    EXPECT_EQ(watched, 0);
    Frames(1, dt);
    EXPECT_FLOAT_EQ(Bar(*popup), 1.0f) << "full at the show time";
    EXPECT_FLOAT_EQ(popup->GetElapsed(), 15.0f);
    EXPECT_EQ(watched, 0) << "one frame at full before it ends";
    Frames(1, dt);
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(Locked());
    Frames(60);
    EXPECT_EQ(Shown<ZKPopup_FakeAds>(ZKPopupType::FakeAds), nullptr);
    EXPECT_EQ(watched, 1);
}

// Put away by the game before it played out: nothing is counted and the
// screen is not left locked.
TEST_F(ZKPopupFakeAdsTest, ClosedByTheGameItCountsNothingAndUnlocks)
{
    ZKPopup_FakeAds* popup = OpenAdvert();
    ASSERT_NE(popup, nullptr);
    Frames(10, 0.5);
    popup->CloseWithNoResponse();
    Frames(60);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(watched, 0);
}

// A second advert plays its own full time and picks again.
TEST_F(ZKPopupFakeAdsTest, EachOpeningPlaysTheWholeTimeAgain)
{
    for (int round = 1; round <= 2; ++round)
    {
        ZKPopup_FakeAds* popup = OpenAdvert();
        ASSERT_NE(popup, nullptr) << round;
        EXPECT_FLOAT_EQ(Bar(*popup), 0.0f);
        EXPECT_EQ(ActiveGroups(*popup), 1);
        Frames(30, 0.5);
        EXPECT_EQ(watched, round - 1) << "not before its 15 s";
        Frames(2, 0.5);
        EXPECT_EQ(watched, round);
        Frames(60);
    }
}
} // namespace
