/*
 * Pins down the edge rules of the account, star chest and mail modules: when a reward or mail runs
 * out, what a reset keeps, which texts name an item and how the mail list orders its entries.
 * Tests that depend on time run on a manual clock set to one fixed second, so limits can be
 * checked to the exact second. Most rules are tables of inputs and expected answers, and a failing
 * row prints its own values.
 */
#include "ZKUserAccountInfo.h"
#include "ZKUserMailBox.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace
{
constexpr int64_t Now = 1'767'139'200; // unix seconds

// The two aliases below give this one fixture two suite names. GoogleTest builds a new fixture for
// each test, so a clock moved in one test cannot leak into the next.
struct Clocked : ::testing::Test
{
    Clocked() { clock.SetUnixSeconds(Now); }
    ZKManualDeviceClock clock;
};
using ZKAccountModules = Clocked;
using ZKMailBox = Clocked;
} // namespace

TEST_F(ZKAccountModules, DailyRewardIsTakenOnlyBeforeTheDayEndsAndOnce)
{
    ZKUserAccountInfo account(clock);
    ZKSummerEventState summer(clock);
    // The day's end is compared with the clock's local seconds, while mail expiry further down
    // works from the unix seconds in Now.
    const int64_t local = clock.LocalNowSeconds();
    struct Case
    {
        int64_t end;
        bool accepted;
        bool canTake;
    };
    const Case cases[] = {
        {0, false, false},          // a cleared state
        {local + 1, false, true},   // one second left
        {local, false, false},      // the day ends at this very second
        {local + 100, true, false}, // taken already
    };
    for (const Case& c : cases)
    {
        // Both classes get the same input, so the account and the summer event are held to one
        // rule.
        account.SetDailyRewardState(3, c.end, c.accepted);
        summer.SetDailyRewardState(3, c.end, c.accepted);
        EXPECT_EQ(account.CanTakeDailyReward(), c.canTake) << c.end - local << " " << c.accepted;
        EXPECT_EQ(summer.CanTakeDailyReward(), c.canTake) << c.end - local << " " << c.accepted;
    }
}

TEST_F(ZKAccountModules, AResetKeepsThePlayPlace)
{
    ZKUserAccountInfo account(clock);
    account.UserID = "u-17";
    account.SetDailyRewardState(2, clock.LocalNowSeconds() + 50, false);
    account.SetPlayPlace(ZKPlayPlace::TriPeaksStage, 12);
    EXPECT_TRUE(account.HasUserID());
    // The reset clears the user ID and the daily state, but the place and its level 12 stay.
    account.Reset();
    EXPECT_FALSE(account.HasUserID());
    EXPECT_FALSE(account.CanTakeDailyReward());
    EXPECT_EQ(account.Daily.DailyRewardIndex, 0);
    EXPECT_EQ(account.PlayPlace, ZKPlayPlace::TriPeaksStage);
    EXPECT_EQ(account.PlayPlaceLevel, 12);
    EXPECT_STREQ(ZKPlayPlaceName(account.PlayPlace), "TriPeaksStage");
    // A value outside the enum gets a name too, not a null pointer.
    EXPECT_STREQ(ZKPlayPlaceName(static_cast<ZKPlayPlace>(99)), "None");
}

TEST(ZKStarChestModule, StarTicketsChangeNothing)
{
    ZKStarChestState chest;
    // Five different numbers, so two fields swapped inside Set would show up.
    chest.Set(10, 20, 3, 1, 2);
    chest.AddStarTickets(5);
    EXPECT_EQ(chest.NormalAccumUseStar, 10);
    EXPECT_EQ(chest.TicketAccumUseStar, 20);
    EXPECT_EQ(chest.Season, 3);
    EXPECT_EQ(chest.NormalIndex, 1);
    EXPECT_EQ(chest.TicketIndex, 2);
    chest.Reset();
    EXPECT_EQ(chest.Season + chest.NormalAccumUseStar + chest.TicketIndex, 0);
}

TEST_F(ZKMailBox, ExpiryAtTheExactSecond)
{
    struct Case
    {
        int64_t send, life;
        bool expired;
    };
    // A mail is expired once send + life is no later than now: Now - 100 + 100 equals Now and is
    // expired, while a life of 101 ends at Now + 1 and is not. A plain sum with the largest life
    // would overflow a signed 64-bit value. A negative life is simply added, so Now + 10 - 5 still
    // lies ahead.
    const Case cases[] = {
        {Now - 100, 100, true},  // send + life is now
        {Now - 100, 101, false}, // one second left
        {Now - 100, 99, true},
        {Now, 0, true},
        {Now, std::numeric_limits<int64_t>::max(), false}, // the sum stops at the largest time
        {Now + 10, -5, false},
    };
    for (const Case& c : cases)
    {
        ZKUserMailItem mail;
        mail.Set(1, ZKMailType::NormalRewardItem, 1, c.send, c.life, "123");
        EXPECT_EQ(mail.IsExpired(clock), c.expired) << c.send - Now << " + " << c.life;
    }
}

TEST(ZKMailItem, ABadTextNamesNoItem)
{
    // The whole text must be decimal digits, with no sign or space around them. Leading zeros are
    // allowed and do not mean octal: "0042" gives 42, not 34.
    const struct
    {
        const char* text;
        std::optional<uint32_t> uid;
    } cases[] = {
        {"123", 123u},
        {"4294967295", 4294967295u},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"4294967296", std::nullopt}, // past the unsigned 32-bit range
        {"0", std::nullopt},          // item 0 is no item
        {"000", std::nullopt},
        {"0042", 42u},
    };
    for (const auto& c : cases)
    {
        ZKUserMailItem mail;
        mail.Text = c.text;
        EXPECT_EQ(mail.GetItemUID(), c.uid) << '"' << c.text << '"';
    }
}

TEST(ZKMailItem, KnownTypes)
{
    ZKUserMailItem mail;
    for (int32_t type : {0, 1, 2, 3})
    {
        mail.Type = static_cast<ZKMailType>(type);
        EXPECT_TRUE(mail.IsKnownType()) << type;
    }
    // 4 and -1 sit right outside the known range of 0 to 3, so both ends are checked.
    for (int32_t type : {4, -1, 1000})
    {
        mail.Type = static_cast<ZKMailType>(type);
        EXPECT_FALSE(mail.IsKnownType()) << type;
    }
}

TEST(ZKMailBoxList, SameIdOverwritesInPlaceAndRemovalKeepsOrder)
{
    ZKUserMailBox box;
    EXPECT_TRUE(box.AddOrUpdate(7, ZKMailType::NormalRewardItem, 1, 10, 20, "100"));
    EXPECT_TRUE(box.AddOrUpdate(8, ZKMailType::CollectRewardItem, 2, 11, 21, "200"));
    // An ID already in the box also returns true; its mail takes the new values but keeps index 0,
    // ahead of mail 8.
    EXPECT_TRUE(box.AddOrUpdate(7, ZKMailType::SummereventRewardItem, 5, 12, 22, "300"));
    // Stops the test on a wrong count, before the pointers below are dereferenced.
    ASSERT_EQ(box.GetCount(), 2);
    EXPECT_EQ(box.GetMailAt(0)->ID, 7);
    EXPECT_EQ(box.GetMailAt(0)->Count, 5);
    EXPECT_EQ(box.GetMailAt(0)->Text, "300");
    // 12 + 22 from the second call; the first call's times would give 30.
    EXPECT_EQ(box.GetMailAt(0)->GetExpireTime(), 34);
    EXPECT_EQ(box.GetMailAt(1)->ID, 8);
    EXPECT_EQ(box.GetMailAt(2), nullptr);
    EXPECT_EQ(box.GetMailAt(-1), nullptr);
    EXPECT_EQ(box.FindMail(9), nullptr);

    box.RemoveMail(9); // unknown: nothing
    EXPECT_EQ(box.GetCount(), 2);
    // Mail 8 moves down from index 1 to 0, so an index held across a removal may point at another
    // mail.
    box.RemoveMail(7);
    ASSERT_EQ(box.GetCount(), 1);
    EXPECT_EQ(box.GetMailAt(0)->ID, 8);
    box.Reset();
    EXPECT_EQ(box.GetCount(), 0);
}
