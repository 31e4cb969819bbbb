// The weapon draw over the real draw request: the advert button comes on at
// exactly no time left, the wait shows as hours, minutes and seconds, and a
// draw is paid once (an owned advert skip stands in for the advert).
#include "ZKPopupEconomyTestWorld.h"

#include "ZKPopupBuild.h"
#include "ZKPopup_WeaponGotcha.h"
#include "ZKRewardAdsLogic.h"

#include "engine/ui/Button.h"

#include <string>

using namespace ZKContentsTestIds;

namespace
{
namespace PB = ZKPopupBuild;
constexpr int64_t kInterval = 100000;

class ZKPopupWeaponGotchaTest : public ZKPopupEconomyTest
{
protected:
    void SetUp() override
    {
        ZKPopupEconomyTest::SetUp();
        m_common->WeaponGotchaTimeIntervalSec = static_cast<int32_t>(kInterval);
        // Only the boosters can be drawn: the others weigh nothing.
        const std::tuple<uint32_t, int32_t, float> prizes[] = {
            {Booster, 2, 1.0f}, {Consume, 1, 0.0f}, {Weapon, 1, 0.0f}};
        for (const auto& [item, count, rate] : prizes)
        {
            auto& row = Add(m_common->WeaponGotchaRewardDataList);
            row.ItemLinkID = item;
            row.Count = count;
            row.Rate = rate;
        }
        ZKRewardAdsLogic::Hooks hooks;
        hooks.UseSkipTicket = [] { return ZKContentsRules::UseAdsSkipTicket(); };
        ZKRewardAdsLogic::SetHooks(hooks);
    }
    void TearDown() override
    {
        ZKRewardAdsLogic::SetHooks({});
        ZKPopupEconomyTest::TearDown();
    }
    void LeaveSeconds(int64_t left)
    {
        Account().PvpData.WeaponGotchaRewardGetUtcDiffTimeSec = UnixNow() - kInterval + left;
        Data().MarkAccountDirty();
        Frame();
    }
    ZKPopup_WeaponGotcha* Open()
    {
        ZKPopup_WeaponGotcha::Open([this] { ++ends; });
        Settle();
        return Shown<ZKPopup_WeaponGotcha>(ZKPopupType::WeaponGotcha);
    }
    static bool Enabled(const ZKPopup_WeaponGotcha& p) { return p._adsButton.Get()->IsInteractable(); }
    int32_t Boosters()
    {
        const int32_t* n = ZKContentsTables::BoosterCount(Account().UserData, Booster);
        return n ? *n : 0;
    }
    int ends = 0;
};
} // namespace

TEST_F(ZKPopupWeaponGotchaTest, TheAdvertButtonComesOnAtExactlyNoTimeLeft)
{
    struct Case
    {
        int64_t left;
        bool available;
        const char* label;
    };
    const Case cases[] = {
        {3600, false, "01:00:00"},
        {61, false, "00:01:01"},
        {1, false, "00:00:01"},
        {0, true, "00:00:00"},
        {-30, true, "00:00:00"},
        // Whole days are not shown: 25 hours reads as its hours part.
        {25 * 3600, false, "01:00:00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.left);
        LeaveSeconds(c.left);
        ZKPopup_WeaponGotcha* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Enabled(*popup), c.available);
        EXPECT_EQ(PB::IsShown(popup->_adsBuyGroup), c.available);
        EXPECT_EQ(PB::IsShown(popup->_adsCannotBuyGroup), !c.available);
        EXPECT_EQ(PB::LabelText(popup->_adsRemainTimeLabel), c.label);
        if (c.left == 3600)
            Draw("weapon-gotcha-waiting.png");
        popup->OnClick_Close();
        Settle();
    }
}

// Left open, the popup switches the button on by itself when the wait ends.
TEST_F(ZKPopupWeaponGotchaTest, TheButtonComesOnByItselfWhileThePopupIsOpen)
{
    LeaveSeconds(1);
    ZKPopup_WeaponGotcha* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Enabled(*popup));
    Advance(1);
    Frames(15);
    EXPECT_TRUE(Enabled(*popup));
    EXPECT_EQ(PB::LabelText(popup->_adsRemainTimeLabel), "00:00:00");
}

TEST_F(ZKPopupWeaponGotchaTest, TheIconsShowEveryPrizeAndTheSkipTicketsOwned)
{
    LeaveSeconds(0);
    Account().UserData.AdsSkipTicket = 2;
    ZKPopup_WeaponGotcha* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_itemIconSetterContainer.size(), 3u);
    const uint32_t items[] = {Booster, Consume, Weapon};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(popup->_itemIconSetterContainer[i].ItemUID, items[i]);
    EXPECT_EQ(popup->_itemIconSetterContainer[0].ItemCount, 2);
    EXPECT_TRUE(PB::IsShown(popup->_adsSkipGroup));
    EXPECT_NE(PB::LabelText(popup->_adsSkilLabel).find('2'), std::string::npos);
    Draw("weapon-gotcha.png");
}

// An owned skip stands in for the advert: two taps in one frame draw once,
// the prize shows, and the popup closes when it is put away.
TEST_F(ZKPopupWeaponGotchaTest, ADrawTappedTwiceSpendsOneSkipAndPaysOnce)
{
    LeaveSeconds(0);
    Account().UserData.AdsSkipTicket = 2;
    const int32_t before = Boosters();
    ZKPopup_WeaponGotcha* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickAdsReward();
    popup->OnClickAdsReward();
    EXPECT_EQ(Boosters(), before + 2);
    EXPECT_EQ(Account().UserData.AdsSkipTicket, 1);
    EXPECT_EQ(Account().PvpData.WeaponGotchaRewardGetUtcDiffTimeSec, UnixNow());
    EXPECT_FALSE(Enabled(*popup)) << "the next draw waits its interval";
    uint32_t item = 0;
    ASSERT_TRUE(TakeShownReward(&item));
    EXPECT_EQ(item, Booster);
    EXPECT_EQ(Shown<ZKPopup_WeaponGotcha>(ZKPopupType::WeaponGotcha), nullptr);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Boosters(), before + 2);
}

TEST_F(ZKPopupWeaponGotchaTest, WithoutAWatchedAdvertNothingIsDrawn)
{
    LeaveSeconds(0);
    const int32_t before = Boosters();
    ZKPopup_WeaponGotcha* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickAdsReward();
    Settle();
    EXPECT_EQ(Boosters(), before);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(Enabled(*popup));
}

// The game ends while the prize shows: the saved account holds the draw
// whole (prize and its time) or not at all, never twice.
TEST_F(ZKPopupWeaponGotchaTest, ARestartAfterADrawKeepsItWholeOrNotAtAll)
{
    for (bool written : {true, false})
    {
        SCOPED_TRACE(written ? "written" : "crashed before the write");
        RestartAndWire();
        LeaveSeconds(0);
        Account().UserData.AdsSkipTicket = 1;
        Data().MarkAccountDirty();
        Frame();
        const int32_t before = Boosters();
        Open()->OnClickAdsReward();
        if (written)
            Frame();
        RestartAndWire(!written);
        EXPECT_EQ(Boosters(), before + (written ? 2 : 0));
        EXPECT_EQ(ZKContentsRules::CanGetWeaponGotcha(), !written);
        ZKPopup_WeaponGotcha* again = Open();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(Enabled(*again), !written) << "a draw paid is not offered again";
        again->OnClick_Close();
        Settle();
    }
}
