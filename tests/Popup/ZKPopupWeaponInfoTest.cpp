// A PvP weapon's info popup over the real shop and advert requests: what it
// shows, the advert allowance while a free charge counts down, a purchase
// that confirms only after its reward is put away, and an advert's charge.
#include "ZKPopupEconomyTestWorld.h"

#include "ZKIIngameEffectManager.h"
#include "ZKIIngameSound.h"
#include "ZKIngameSkillExplain.h"
#include "ZKPopupBuild.h"
#include "ZKPopup_WeaponInfo.h"
#include "ZKRewardAdsLogic.h"
#include "ZKSkillExplainTestTables.h"

#include "engine/ui/Button.h"

#include <optional>

using namespace ZKContentsTestIds;

namespace
{
namespace PB = ZKPopupBuild;
constexpr uint32_t WeaponShopRow = 6301;
constexpr int32_t Price = 1200;
constexpr int32_t ChargeSec = 3600;

class ZKPopupWeaponInfoTest : public ZKPopupEconomyTest
{
protected:
    // Prepares one weapon that is both owned and on sale: the item's own data, a shop row that
    // pays it out, the advert allowance and the skill demonstration. The base set-up has to run
    // first, because the tables and the account edited here come from it.
    void SetUp() override
    {
        ZKPopupEconomyTest::SetUp();
        auto& weapon = *static_cast<ZKItemData_Weapon*>(m_items->Datas.Find(Weapon)->get());
        weapon.Name = "Hammer of hearts";
        weapon.Description = "Breaks a row of blocks.";
        weapon.CollectBlockCount = 12;
        weapon.FreeChargeTimeSec = ChargeSec;
        // The price goes onto the item here and into the shop row below, both from the same
        // constant, so what is shown and what is charged cannot drift apart.
        weapon.SetPriceInfo(ZKBuyPriceType::Gold, Price);
        weapon.SetGetterItemLink(ZKGetterOwnType::Shop, WeaponShopRow, 0);
        // Drop 9606 holds exactly one of the weapon, and the shop row below points at it, so one
        // purchase raises the count by one.
        FixedDrop(9606, Weapon, 1);
        auto& weapons = Put<ZKShopData>(m_shops.Datas, 13u);
        weapons.ShopType = ZKShopType::Weapon;
        Row(weapons, WeaponShopRow, 9606, ZKBuyPriceType::Gold, Price);
        m_common->PvpFreeWeaponMaxRewardAdsCount = 3;
        // Emptied first, so the account holds just this one weapon: a count of 1 at level 3.
        Account().WeaponData = {};
        Account().WeaponData.AddItem({Weapon, 1, 3, 0, false, {}});
        ZKRewardAdsLogic::Hooks hooks;
        // Spending an owned skip ticket answers for the advert, so a test gets an advert reward by
        // giving the account a ticket.
        hooks.UseSkipTicket = [] { return ZKContentsRules::UseAdsSkipTicket(); };
        ZKRewardAdsLogic::SetHooks(hooks);
        // The skill tables must hold at least one skill, as front() on an empty list is undefined.
        skill = ZKSkillExplainTest::Tables::Get().SkillUids().front();
        weapon.SkillRefUIDList = {skill};
        ZKPopupServices::Get().SkillExplain = [] { return ZKSkillExplainTest::Tables::Get().Services(); };
    }
    void TearDown() override
    {
        // The hooks are shared by the whole process and are emptied here so they don't reach the
        // next test.
        ZKRewardAdsLogic::SetHooks({});
        ZKPopupEconomyTest::TearDown();
    }
    // Needs the weapon to be in the account, which SetUp ensures. The reference goes straight into
    // the account data, so writes through it change what the popup reads.
    ZKLocalWeaponItemData& Saved() { return *Account().WeaponData.FindItem(Weapon); }
    // The weapon ran out and charges itself in `left` seconds.
    void RunOut(int64_t left)
    {
        Saved().Count = 0;
        // Places the last use so that `left` seconds of the charge remain: with 600, it lies 3600
        // - 600 = 3000 seconds in the past.
        Saved().LastUseUtcTimeSec = ZKContentsRules::UnbiasedUtcNow() - ChargeSec + left;
    }
    ZKPopup_WeaponInfo* Open()
    {
        // Emptied on each opening, so an empty result means that the callback has not run yet,
        // which differs from a result of false.
        result.reset();
        ZKPopupOpener::OpenWeaponInfo(Weapon, [this](bool r) { result = r; });
        Settle();
        return Shown<ZKPopup_WeaponInfo>(ZKPopupType::WeaponInfo);
    }
    static bool AdsEnabled(const ZKPopup_WeaponInfo& p) { return p._adsBuyButton.Get()->IsInteractable(); }
    std::optional<bool> result;
    uint32_t skill = 0;
};
} // namespace

// With a count, no charge runs: the countdown is hidden and the advert
// widgets are left as they are.
TEST_F(ZKPopupWeaponInfoTest, AWeaponInHandShowsItsWordsPriceAndBlocksLessItsLevel)
{
    ZKPopup_WeaponInfo* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PB::LabelText(popup->m_TitleLabel), "Hammer of hearts");
    EXPECT_EQ(PB::LabelText(popup->m_ExplainLabel), "Breaks a row of blocks.");
    // 12 blocks to collect less the weapon's level of 3.
    EXPECT_EQ(PB::LabelText(popup->_collectLabel), "9");
    EXPECT_EQ(PB::LabelText(popup->_priceCountLabel), "1,200");
    EXPECT_EQ(PB::LabelText(popup->_priceCountLabel2), "1,200");
    EXPECT_FALSE(PB::IsShown(popup->_freeItemGroup));
    EXPECT_TRUE(PB::IsShown(popup->_noneFreeItemGroup));
    EXPECT_EQ(PB::LabelText(popup->_adsWaitTimeLabel), "");
    popup->OnClick_Close();
    Settle();
    // Closing without a purchase still calls back, with false.
    EXPECT_EQ(result, false);
}

// The weapon's first skill plays on the small board while the popup is on
// top; a weapon without a skill shows the board's frame empty, and a
// reopened popup starts its board again.
TEST_F(ZKPopupWeaponInfoTest, ItPlaysTheWeaponsSkillOnTheSmallBoard)
{
    ZKPopup_WeaponInfo* popup = Open();
    ASSERT_NE(popup, nullptr);
    ZKIngameSkillExplain* demo = popup->GetSkillExplain();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->GetSkillUid(), skill);
    EXPECT_EQ(demo->GetItemUid(), Weapon);
    ExpectATurnPlayed(*demo);
    Draw("weapon-info-skill.png");
    popup->OnClick_Close();
    Settle();

    // The skill is taken away while the popup is closed, so the second opening has to notice the
    // change on a popup object that is used again.
    static_cast<ZKItemData_Weapon*>(m_items->Datas.Find(Weapon)->get())->SkillRefUIDList.clear();
    popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetSkillExplain(), demo) << "one demonstration per popup object";
    EXPECT_EQ(demo->GetSkillUid(), 0u);
    EXPECT_FALSE(demo->GetContext().IsBuilt()) << "no skill, no board";
    popup->OnClick_Close();
    Settle();
}

TEST_F(ZKPopupWeaponInfoTest, TheAdvertAllowanceShowsWhatIsLeftOrTheTimeToItsReset)
{
    struct Case
    {
        int32_t left;
        int64_t resetInSec;
        bool enabled;
        const char* label;
    };
    // While adverts are left, the label shows them against the maximum of 3 and ignores the reset
    // time. With none left it shows the wait: 5 hours and 10 seconds reads as whole hours, and 42
    // * 60 + 7 = 2527 seconds as minutes and seconds.
    const Case cases[] = {
        {2, 3600, true, "2 / 3"},
        {0, 5 * 3600 + 10, false, "5h"},
        {0, 42 * 60 + 7, false, "42:07"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The weapon must be used up first, as the advert widgets are only filled in while a free
        // charge counts down.
        RunOut(600);
        Account().PvpData.WeaponFreeAdsRewardAdsCount = c.left;
        // The reset is counted from LocalNow(), whereas RunOut counts from the unbiased UTC clock;
        // the two must not be swapped.
        Account().PvpData.WeaponFreeNextRewardAdsCountResetTimeSec = LocalNow() + c.resetInSec;
        ZKPopup_WeaponInfo* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(PB::IsShown(popup->_freeItemGroup));
        const std::string time = PB::LabelText(popup->_freeTimeLabel);
        // Compares just the last eight characters, so words before the time don't matter. 600
        // seconds read as 00:10:00.
        EXPECT_EQ(time.substr(time.size() - 8), "00:10:00");
        EXPECT_EQ(AdsEnabled(*popup), c.enabled);
        EXPECT_EQ(PB::LabelText(popup->_adsWaitTimeLabel), c.label);
        if (c.enabled)
            Draw("weapon-info.png");
        popup->OnClick_Close();
        Settle();
    }
}

TEST_F(ZKPopupWeaponInfoTest, APurchaseConfirmsOnlyAfterItsRewardIsPutAway)
{
    // Five more than the price, so the 5 left over shows that the price was taken exactly once.
    Account().UserData.Gold = Price + 5;
    ZKPopup_WeaponInfo* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickBuyItem();
    Settle();
    EXPECT_EQ(Account().UserData.Gold, 5);
    EXPECT_EQ(Saved().Count, 2);
    EXPECT_FALSE(result.has_value()) << "the reward is still shown";
    uint32_t item = 0;
    // Putting the reward away is what closes the popup and lets the callback report true.
    ASSERT_TRUE(TakeShownReward(&item));
    EXPECT_EQ(item, Weapon);
    EXPECT_EQ(result, true);
    EXPECT_EQ(Shown<ZKPopup_WeaponInfo>(ZKPopupType::WeaponInfo), nullptr);
}

TEST_F(ZKPopupWeaponInfoTest, TooFewGoodsOpenTheGoldShopAndKeepThePopup)
{
    // One short of the price, the closest case that must still be refused; neither the gold nor
    // the count may change.
    Account().UserData.Gold = Price - 1;
    ZKPopup_WeaponInfo* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickBuyItem();
    Settle();
    EXPECT_EQ(Saved().Count, 1);
    EXPECT_EQ(Account().UserData.Gold, Price - 1);
    EXPECT_NE(Shown<ZKPopupObject>(ZKPopupType::GoldShop), nullptr);
    EXPECT_NE(Shown<ZKPopup_WeaponInfo>(ZKPopupType::WeaponInfo), nullptr);
    EXPECT_FALSE(result.has_value());
}

// An owned skip stands in for the advert; the charge comes at once and the
// popup stays open with one advert less.
TEST_F(ZKPopupWeaponInfoTest, AnAdvertGivesOneChargeAndKeepsThePopupOpen)
{
    RunOut(600);
    Account().UserData.AdsSkipTicket = 1;
    Account().PvpData.WeaponFreeAdsRewardAdsCount = 2;
    Account().PvpData.WeaponFreeNextRewardAdsCountResetTimeSec = LocalNow() + 3600;
    ZKPopup_WeaponInfo* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(PB::IsShown(popup->_adsSkipGroup));
    popup->OnClickBuyAds();
    Settle();
    // RunOut set the count to 0, so this 1 is the advert's charge alone.
    EXPECT_EQ(Saved().Count, 1);
    EXPECT_EQ(Account().UserData.AdsSkipTicket, 0);
    EXPECT_EQ(Account().PvpData.WeaponFreeAdsRewardAdsCount, 1);
    uint32_t item = 0;
    ASSERT_TRUE(TakeShownReward(&item));
    EXPECT_EQ(item, Weapon);
    EXPECT_NE(Shown<ZKPopup_WeaponInfo>(ZKPopupType::WeaponInfo), nullptr);
    // Unlike a purchase, an advert's charge doesn't call back, even after its reward is put away.
    EXPECT_FALSE(result.has_value());
}
