/*
 * Checks how hearts, advert plays, tickets, gold, boosters and other goods are counted, spent and
 * renewed by ZKContentsRules. The tests write fields of m_account directly, call a rule, then read
 * the result back through the getters and the save. Heart counts are worked out from a stored
 * reference time and the test clock, so moving either one changes the count. m_dirty counts
 * requests to save, and is set to zero just before the call whose saving is checked. Set the clock
 * before storing times taken from UnixNow(), since those are absolute.
 */
#include "ZKContentsTestEnv.h"

#include "ZKContentsHeartRules.h"
#include "ZKStageEnums.h"

using namespace ZKContentsTestIds;

namespace
{
// HeartsFrom stores an absolute time, so a later Advance ages it further, while a SetLocal after
// it would change the elapsed time.
class ZKContentsGoodsTest : public ZKContentsTest
{
protected:
    // Heart reference time `ago` seconds before now.
    void HeartsFrom(int64_t ago) { m_account.UserData.HeartModifyTimeSec = UnixNow() - ago; }
    int32_t Hearts() const { return ZKContentsRules::GetHeartCount(); }
};
} // namespace

// The count is elapsed time divided by 1800 and capped at 5. With 4 * 1800 + 5 seconds gone there
// are 4 hearts, and the fifth is 5 seconds in, so 1795 remain. At the cap nothing is charging and
// the remaining time is 0.
TEST_F(ZKContentsGoodsTest, HeartCountIsWholeIntervalsSinceTheReferenceCapped)
{
    const struct
    {
        int64_t ago;
        int32_t hearts;
        // Seconds until the next heart. For a reference 60 seconds ahead it is 60 + 1800 = 1860,
        // so a whole interval still follows once the clock catches up.
        int32_t remain;
    } cases[] = {
        {0, 0, 1800},       {1, 0, 1799},     {1799, 0, 1},   {1800, 1, 1800},
        {4 * 1800 + 5, 4, 1795}, {5 * 1800, 5, 0}, {100 * 1800, 5, 0},
        // The device clock set back: a reference in the future gives nothing yet.
        {-60, 0, 1860},
    };
    for (const auto& c : cases)
    {
        HeartsFrom(c.ago);
        EXPECT_EQ(Hearts(), c.hearts) << c.ago;
        EXPECT_EQ(ZKContentsRules::GetHeartRechargeRemainSec(), c.remain) << c.ago;
    }
}

TEST_F(ZKContentsGoodsTest, HeartsRefillAcrossTheDayBoundaryAndTheMorningReset)
{
    // 23:50 local with 2 hearts, 600 s into the third.
    SetLocal(2024, 5, 10, 23, 50, 0);
    // 4200 seconds have passed, which is 2 hearts and 600 seconds, so 1200 seconds remain before
    // the first step.
    HeartsFrom(2 * 1800 + 600);
    ASSERT_EQ(Hearts(), 2);
    const struct
    {
        // Seconds added to the clock by this step. Steps build on each other, because the
        // reference time is not set again between them.
        int64_t advance;
        int32_t hearts;
        int32_t remain;
    } steps[] = {
        {1199, 2, 1},  // 00:09:59, past midnight: still the same heart coming
        {1, 3, 1800},  // 00:10:00
        {3600, 5, 0},  // 01:10:00 full
        {8 * 3600, 5, 0}, // 09:10: the daily reset gives no hearts beyond the cap
    };
    for (const auto& s : steps)
    {
        Advance(s.advance);
        EXPECT_EQ(Hearts(), s.hearts) << s.advance;
        EXPECT_EQ(ZKContentsRules::GetHeartRechargeRemainSec(), s.remain) << s.advance;
    }
}

// Spending moves the reference later and gaining moves it earlier, by whole intervals, so the part
// already recharged survives. Spending one heart at 3 * 1800 + 700 leaves 2 * 1800 + 700, which is
// 2 hearts with 1100 seconds to go. A full stock has no partial recharge to keep.
TEST_F(ZKContentsGoodsTest, SpendingAndGainingMoveTheReferenceTime)
{
    const struct
    {
        const char* name;
        int64_t ago;
        int32_t n;
        int32_t hearts;
        int32_t remain;
        // Whether the call must ask for a save. A change that has no effect, such as adding zero
        // or gaining on a full stock, must not.
        bool saved;
    } cases[] = {
        // From a full stock, however long full, the next heart takes a whole interval.
        {"spend from full", 50 * 1800, -1, 4, 1800, true},
        {"spend keeps the partial recharge", 3 * 1800 + 700, -1, 2, 1100, true},
        {"spend two", 3 * 1800 + 700, -2, 1, 1100, true},
        {"spend the last", 1 * 1800 + 10, -1, 0, 1790, true},
        {"gain beyond the cap is lost", 4 * 1800, 3, 5, 0, true},
        {"gain keeps the partial recharge", 1 * 1800 + 700, 2, 3, 1100, true},
        {"gain on a full stock changes nothing", 5 * 1800, 1, 5, 0, false},
        {"zero", 2 * 1800, 0, 2, 1800, false},
    };
    for (const auto& c : cases)
    {
        HeartsFrom(c.ago);
        // Cleared for each row, or a save from an earlier row would hide a missing one here.
        m_dirty = 0;
        ZKContentsRules::AddHearts(c.n);
        EXPECT_EQ(Hearts(), c.hearts) << c.name;
        EXPECT_EQ(ZKContentsRules::GetHeartRechargeRemainSec(), c.remain) << c.name;
        EXPECT_EQ(m_dirty > 0, c.saved) << c.name;
    }
}

TEST_F(ZKContentsGoodsTest, TheGoodsModuleShowsTheRulesCount)
{
    // Declared before goods, which is built on it, so it is destroyed after goods.
    ZKContentsHeartRules rules;
    ZKGoodsState goods(rules);
    HeartsFrom(3 * 1800 + 900);
    goods.SetHeartChargeTime(m_account.UserData.HeartModifyTimeSec);
    EXPECT_EQ(goods.GetHeartCount(), 3);
    ZKContentsRules::AddHearts(-1);
    // The spend moved the reference in the save, so the new time is handed to the module before
    // its count is compared. 3 * 1800 + 900 has become 2 * 1800 + 900, hence 2.
    goods.SetHeartChargeTime(m_account.UserData.HeartModifyTimeSec);
    EXPECT_EQ(goods.GetHeartCount(), 2);
    EXPECT_EQ(goods.GetHeartChargeInterval(), 1800);
}

// Seven intervals have passed throughout. The same reference gives 5 under the normal cap and 7
// under the raised cap of 8, with no heart granted in between.
TEST_F(ZKContentsGoodsTest, MaxUpRaisesTheCapOnlyWhileItRuns)
{
    HeartsFrom(7 * 1800);
    EXPECT_EQ(Hearts(), 5);
    m_account.UserData.EndMaxUpHeartTimeSec = UnixNow() + 60;
    EXPECT_EQ(ZKContentsRules::GetHeartMaxCount(), 8);
    EXPECT_EQ(Hearts(), 7);
    // This lands exactly on the end time, so the end second itself no longer counts as part of the
    // period.
    Advance(60);
    // Hearts above the normal cap are gone with the period.
    EXPECT_EQ(Hearts(), 5);
}

TEST_F(ZKContentsGoodsTest, HeartTimeReducerShortensTheIntervalDownToNoRefill)
{
    auto& reducer = Add(m_collections->DataList);
    reducer.UID = 5001;
    reducer.EffectType = ZKCollectEffectType::HeartTimeReducer;
    reducer.CollectItemIDList = {SitCostume};
    // The account must hold the collection for its effect to apply.
    m_account.AvatarCollectionData.AddItem(5001u);
    for (const auto& [value, interval, hearts] :
         {std::tuple{600, 1200, 3}, std::tuple{1800, 0, 0}, std::tuple{2000, 0, 0}})
    {
        // The value is taken off the base of 1800 and stops at zero: 600 leaves 1200, while 1800
        // and 2000 both leave 0.
        reducer.EffectValue = value;
        // Run after each change of EffectValue so that the interval read below reflects the new
        // value.
        ZKContentsRules::RecomputeCollectionEffects();
        EXPECT_EQ(ZKContentsRules::GetHeartFillIntervalSec(), interval) << value;
        // 3610 seconds hold 3 intervals of 1200. With an interval of 0 the count must be 0 and
        // must not come from a division by zero.
        HeartsFrom(3 * 1200 + 10);
        EXPECT_EQ(Hearts(), hearts) << value;
        EXPECT_GE(ZKContentsRules::GetHeartRechargeRemainSec(), 0) << value;
    }
}

TEST_F(ZKContentsGoodsTest, AdHeartsSpendFromAFullStockLikeHearts)
{
    // A reference into the save, so the check further down sees the time the rule has written.
    int64_t& t = m_account.OnlyClientData.RewardAdsHeartModifyTimeSec;
    t = UnixNow() - 10 * 600;
    EXPECT_EQ(ZKContentsRules::GetAdsHeartCount(), 3);
    ZKContentsRules::UseAdsHeart();
    EXPECT_EQ(ZKContentsRules::GetAdsHeartCount(), 2);
    // Ten intervals of 600 had passed but the cap is 3, so the spend restarts the clock at two
    // intervals. Taking one interval off the old time would leave nine and the count still at 3.
    EXPECT_EQ(t, UnixNow() - 2 * 600);
    ZKContentsRules::UseAdsHeart();
    EXPECT_EQ(ZKContentsRules::GetAdsHeartCount(), 1);
}

TEST_F(ZKContentsGoodsTest, TicketRefillsFollowTheEnteredTheme)
{
    const int themes[] = {0, 1, 2, 3, 9};
    // Paired by index with themes. Themes 0 and 9 get the same 5 as theme 3, which shows the
    // fallback for values outside the known themes.
    const int refills[] = {5, 10, 7, 5, 5};
    for (int i = 0; i < 5; ++i)
    {
        m_account.PuzzleContentsData.CurrEnterTheme = themes[i];
        m_account.TriPeaksData.CurrEnterTheme = themes[i];
        EXPECT_EQ(ZKContentsRules::GetPuzzleTicketRefillCount(), refills[i]) << themes[i];
        EXPECT_EQ(ZKContentsRules::GetTriPeaksTicketRefillCount(), refills[i]) << themes[i];
    }
    EXPECT_EQ(ZKContentsRules::GetMergeMatchSeasonTicketCount(), 5);
    // The season count depends on the stored season start: it is 5 before this line and 3 once the
    // start equals the epoch constant.
    m_account.MergeMatchData.SeasonStartTimeSec = ZKGameConstants::MergeMatchEpochSec;
    EXPECT_EQ(ZKContentsRules::GetMergeMatchSeasonTicketCount(), 3);
}

TEST_F(ZKContentsGoodsTest, AnAdSkipTicketIsSpentOnlyWhenHeld)
{
    m_account.UserData.AdsSkipTicket = 1;
    EXPECT_TRUE(ZKContentsRules::UseAdsSkipTicket());
    EXPECT_EQ(m_account.UserData.AdsSkipTicket, 0);
    m_dirty = 0;
    EXPECT_FALSE(ZKContentsRules::UseAdsSkipTicket());
    EXPECT_EQ(m_account.UserData.AdsSkipTicket, 0);
    // A refused spend must leave the save alone as well as the count.
    EXPECT_EQ(m_dirty, 0);
}

// The lobby shows the goods module's count: a spent ticket leaves it too,
// so the next rewarded ad is not offered as skippable.
TEST_F(ZKContentsGoodsTest, ASpentAdSkipTicketLeavesTheGoodsModuleToo)
{
    ZKContentsHeartRules rules;
    ZKGoodsState goods(rules);
    // The hook captures a local by reference, so it is valid only while this test body runs. It is
    // replaced below by one that returns null.
    ZKContentsRules::Context().Goods = [&goods] { return &goods; };
    m_account.UserData.AdsSkipTicket = 2;
    // Save and module start equal, since each successful spend must take one from both.
    goods.SetAdsSkipTicket(2);
    EXPECT_TRUE(ZKContentsRules::UseAdsSkipTicket());
    EXPECT_EQ(m_account.UserData.AdsSkipTicket, 1);
    EXPECT_EQ(goods.GetAdsSkipTicket(), 1);
    EXPECT_TRUE(ZKContentsRules::UseAdsSkipTicket());
    EXPECT_EQ(goods.GetAdsSkipTicket(), 0);
    // Both counts are at zero here, and a refusal must not push the module's count below it.
    EXPECT_FALSE(ZKContentsRules::UseAdsSkipTicket());
    EXPECT_EQ(goods.GetAdsSkipTicket(), 0);
    // Before the goods module exists only the save counts.
    ZKContentsRules::Context().Goods = [] { return static_cast<ZKGoodsState*>(nullptr); };
    m_account.UserData.AdsSkipTicket = 1;
    EXPECT_TRUE(ZKContentsRules::UseAdsSkipTicket());
    EXPECT_EQ(m_account.UserData.AdsSkipTicket, 0);
}

// Gold is multiplied by 2, 3 or 4 for Normal, Hard and Super, and by 1 for an unknown type. The
// return value is what fitted, not what was earned: 950 plus 200 stops at 1000, so 50 is banked.
// 2'000'000'000 times 4 does not fit in 32 bits, so the product needs a wider type before it is
// capped.
TEST_F(ZKContentsGoodsTest, PiggyBankBanksTheMultipliedGoldUpToItsCap)
{
    const struct
    {
        int32_t before;
        int32_t gold;
        ZKStageType type;
        int32_t banked;
        int32_t after;
    } cases[] = {
        {0, 100, ZKStageType::Normal, 200, 200},
        {0, 100, ZKStageType::Hard, 300, 300},
        {0, 100, ZKStageType::Super, 400, 400},
        {0, 100, static_cast<ZKStageType>(7), 100, 100},
        {950, 100, ZKStageType::Normal, 50, 1000},
        {1000, 100, ZKStageType::Normal, 0, 1000},
        // A huge clear does not wrap past the cap.
        {0, 2'000'000'000, ZKStageType::Super, 1000, 1000},
    };
    for (const auto& c : cases)
    {
        m_account.UserData.PiggyGold = c.before;
        EXPECT_EQ(ZKContentsRules::AddPiggyGold(c.gold, c.type), c.banked) << c.before << " " << c.gold;
        EXPECT_EQ(m_account.UserData.PiggyGold, c.after);
    }
    // The bank opens at best level 20 itself, so 19 is the last closed level.
    m_account.UserData.BestClearStageLevel = 19;
    EXPECT_FALSE(ZKContentsRules::IsPiggyBankOpen());
    m_account.UserData.BestClearStageLevel = 20;
    EXPECT_TRUE(ZKContentsRules::IsPiggyBankOpen());
}

TEST_F(ZKContentsGoodsTest, BoostersAreTakenAllOrNothing)
{
    constexpr uint32_t second = 160;
    // The position in this list ties an item to its counter: Booster to BoostCount01 and second to
    // BoostCount02.
    ZKGameConstants::Table.BoostItemUIDs = {Booster, second};
    m_account.UserData.BoostCount01 = 2;
    m_account.UserData.BoostCount02 = 0;
    // The second booster is out of stock, so the first must not be taken either. All stock has to
    // be checked before any is removed.
    EXPECT_FALSE(ZKContentsRules::UseBoosters({Booster, second}, 0));
    EXPECT_EQ(m_account.UserData.BoostCount01, 2);
    // The free booster of this play is not taken from the stock.
    EXPECT_TRUE(ZKContentsRules::UseBoosters({Booster, second}, second));
    EXPECT_EQ(m_account.UserData.BoostCount01, 1);
    EXPECT_EQ(m_account.UserData.BoostCount02, 0);
    // An item outside BoostItemUIDs has no counter to take from, so the call is refused.
    EXPECT_FALSE(ZKContentsRules::UseBoosters({999}, 0));
    // Named twice with one in stock: refused, the stock never goes negative.
    EXPECT_FALSE(ZKContentsRules::UseBoosters({Booster, Booster}, 0));
    EXPECT_EQ(m_account.UserData.BoostCount01, 1);
}

// A watched heart advert moves the refill clock one interval on; with every
// advert available it restarts with one fewer.
TEST_F(ZKContentsGoodsTest, AHeartAdvertMovesTheHeartAdvertRefill)
{
    // Interval and cap are read from the table and the rows are built from them, so the rows
    // follow a change of the data.
    const int64_t interval = m_common->RewardAdsHeartFillIntervalTimeSec;
    const int32_t max = m_common->MaxRewardAdsHeartCount;
    ASSERT_GT(interval, 0);
    // The first row expects two adverts available, which a cap of 1 could not give.
    ASSERT_GT(max, 1);
    const struct
    {
        int64_t ago;          // seconds since the clock's time
        int32_t before;       // adverts available before
        int64_t agoAfter;     // seconds since the clock's time after
    } cases[] = {
        {interval * 2, 2, interval * 1},                 // below the cap: one interval on
        {interval * max + 50, max, interval * (max - 1)}, // at the cap: restarted, one fewer
        {interval * 100, max, interval * (max - 1)},
        {interval / 2, 0, interval / 2 - interval},
    };
    for (const auto& c : cases)
    {
        // Taken once per row so that the time before and the time after are measured from the same
        // instant.
        const int64_t now = UnixNow();
        m_account.OnlyClientData.RewardAdsHeartModifyTimeSec = now - c.ago;
        EXPECT_EQ(ZKContentsRules::GetRewardAdsHeartCount(), c.before) << c.ago;
        m_dirty = 0;
        ZKContentsRules::UseRewardAdsHeartCharge();
        EXPECT_EQ(now - m_account.OnlyClientData.RewardAdsHeartModifyTimeSec, c.agoAfter) << c.ago;
        // With none available the clock still moves on by an interval and ends up in the future.
        // For an interval of 600, 300 seconds ago becomes 300 seconds ahead, and the count stays
        // at 0.
        EXPECT_EQ(ZKContentsRules::GetRewardAdsHeartCount(), std::max<int32_t>(c.before - 1, 0)) << c.ago;
        EXPECT_EQ(m_dirty, 1);
    }
}

TEST_F(ZKContentsGoodsTest, LadderPlaysRenewAtNineInTheMorning)
{
    // The ladder depends on the best cleared level, so this is set before availability is
    // asserted.
    m_account.UserData.BestClearStageLevel = 10;
    SetLocal(2024, 5, 10, 9, 1, 0);
    ASSERT_TRUE(ZKContentsRules::IsLadderAdsAvailable());
    EXPECT_TRUE(ZKContentsRules::IsLadderAdsPlayFull());
    // The first play of the day is free and leaves no wait.
    ZKContentsRules::UseLadderAdsPlay();
    EXPECT_EQ(ZKContentsRules::GetLadderAdsPlayCount(), 2);
    // After the free play any value up to zero means no wait, so the exact number is not fixed
    // here.
    EXPECT_LE(ZKContentsRules::GetLadderAdsCooldownSec(), 0);
    ZKContentsRules::UseLadderAdsPlay();
    EXPECT_EQ(ZKContentsRules::GetLadderAdsPlayCount(), 1);
    EXPECT_EQ(ZKContentsRules::GetLadderAdsCooldownSec(), 300);
    // Midnight has passed but nine o'clock has not, so the plays used the day before still count.
    SetLocal(2024, 5, 11, 8, 59, 0);
    EXPECT_EQ(ZKContentsRules::GetLadderAdsPlayCount(), 1);
    SetLocal(2024, 5, 11, 9, 1, 0);
    EXPECT_EQ(ZKContentsRules::GetLadderAdsPlayCount(), 3);
    EXPECT_EQ(ZKContentsRules::GetLadderAdsCooldownSec(), 0);
}

TEST_F(ZKContentsGoodsTest, FreeWeaponAdsRenewAtNineInTheMorning)
{
    // Eight in the morning still belongs to the day that began at nine on the 9th, so the renewal
    // comes later on the same date.
    SetLocal(2024, 5, 10, 8, 0, 0);
    EXPECT_EQ(ZKContentsRules::GetFreeWeaponAdsCount(), 2);
    ZKContentsRules::UseFreeWeaponAds();
    ZKContentsRules::UseFreeWeaponAds();
    EXPECT_EQ(ZKContentsRules::GetFreeWeaponAdsCount(), 0);
    ZKContentsRules::UseFreeWeaponAds();
    // Reads the stored field, because a getter that clamps could hide a count that had gone below
    // zero.
    EXPECT_EQ(m_account.PvpData.WeaponFreeAdsRewardAdsCount, 0);
    SetLocal(2024, 5, 10, 8, 59, 59);
    EXPECT_EQ(ZKContentsRules::GetFreeWeaponAdsCount(), 0);
    // Nine o'clock exactly already belongs to the new day.
    SetLocal(2024, 5, 10, 9, 0, 0);
    EXPECT_EQ(ZKContentsRules::GetFreeWeaponAdsCount(), 2);
}

TEST_F(ZKContentsGoodsTest, CurrenciesSpendDownToZero)
{
    ZKLocalUserData& u = m_account.UserData;
    u.Gold = 5;
    // Spending more than is held takes what is there and stops at 0, rather than going to -4.
    ZKContentsRules::SpendGold(9);
    EXPECT_EQ(u.Gold, 0);
    u.Chocolate = 3;
    ZKContentsRules::SpendChocolate(4);
    EXPECT_EQ(u.Chocolate, 0);
    ZKContentsRules::AddChocolate(7);
    EXPECT_EQ(u.Chocolate, 7);
    u.TotalDecoStarCount = 4;
    // More stars used than earned would give -2, and the getter reports 0 instead.
    u.AlbumDecoTotalUseStar = 6;
    EXPECT_EQ(ZKContentsRules::GetFreeDecoStarCount(), 0);
}

// The rows fit an index of the duration minus the whole days from next reward to end, held at 30.
// With the end a second ago and the next reward a day before it, that is 30 - 1 = 29. The ticket
// stays active while the next reward lies before the end, even after the end has passed.
TEST_F(ZKContentsGoodsTest, PremiumTicketRunsUntilItsLastRewardDayIsTaken)
{
    m_common->PremiumTicketDurationDay = 30;
    ZKLocalUserData& u = m_account.UserData;
    // Ticket times are built from local time, unlike the heart times, which use UnixNow().
    const int64_t now = LocalNow();
    const struct
    {
        const char* name;
        int64_t end, next;
        bool active;
        int32_t day;
    } cases[] = {
        {"never bought", 0, 0, false, 30},
        {"first day", now + 30 * 86400, now, true, 0},
        {"day eleven", now + 20 * 86400, now, true, 10},
        {"ended, the last day still to take", now - 1, now - 1 - 86400, true, 29},
        {"ended and all taken", now - 1, now - 1, false, 30},
        {"next reward past the end", now - 1, now + 86400, false, 30},
    };
    for (const auto& c : cases)
    {
        u.PremiumTicketEndTimeSec = c.end;
        u.PremiumTicketNextRewardTimeSec = c.next;
        EXPECT_EQ(ZKContentsRules::IsPremiumTicketActive(), c.active) << c.name;
        EXPECT_EQ(ZKContentsRules::GetPremiumTicketDayIndex(), c.day) << c.name;
    }
}

TEST_F(ZKContentsGoodsTest, WeaponGotchaWaitsItsIntervalAfterTheLastOne)
{
    m_common->WeaponGotchaTimeIntervalSec = 3600;
    // One second short of the interval. The reward opens when the remaining time reaches 0, not a
    // second later.
    m_account.PvpData.WeaponGotchaRewardGetUtcDiffTimeSec = UnixNow() - 3599;
    EXPECT_EQ(ZKContentsRules::GetWeaponGotchaRemainSec(), 1);
    EXPECT_FALSE(ZKContentsRules::CanGetWeaponGotcha());
    Advance(1);
    EXPECT_TRUE(ZKContentsRules::CanGetWeaponGotcha());
}
