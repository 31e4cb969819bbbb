// The reminders left behind when the game goes away: which, when, with which
// words, none at night or within five minutes, and none once it is back.
#include "ZKPlatformTestSupport.h"

#include "ZKLocalPush.h"
#include "ZKTimeUtil.h"

#include <filesystem>
#include <map>

namespace
{
using Type = ZKLocalPushType;

// Drives the scheduler through plain members: the input lambdas read them on each call, so a test
// sets a member, schedules again and sees the change. `At` fixes the clock, and `Scheduled` and
// `Reminders` read the result back from the file that the push service keeps in the test's folder.
class PlatformReminders : public ZKPlatformTest
{
protected:
    PlatformReminders()
    {
        // The test's name keeps the folders of two tests apart, and removing the folder first
        // drops what an aborted run may have left, which would read as reminders of this one.
        m_data = std::filesystem::temp_directory_path() /
                 ("zk-reminders-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_data);
        // With a zone offset of zero, local time equals UTC, so the local fire times expected
        // below can be compared directly with the UTC time given to `At`.
        ZKTimeUtil::SetZoneOffsetSource([](int64_t) { return int64_t{0}; });
        ZKLocalPush::Initialize(std::make_unique<ZKFileLocalPush>(m_data));
        ZKLocalPushScheduler::Inputs in;
        in.Ready = [] { return true; };
        in.HasUserID = [this] { return signedIn; };
        in.UsePush = [this] { return usePush; };
        in.HeartFullRemainMs = [this] { return heartMs; };
        in.MusicPlayRemainSec = [this] { return musicSec; };
        in.BestClearLevel = [this] { return bestLevel; };
        in.DailyRewardStartStageLevel = [] { return 10; };
        in.ReconnectInduceHour = [this] { return reconnectHour; };
        in.IsQuestOpen = [] { return true; };
        in.AreAllQuestsComplete = [] { return false; };
        // Stands in for the random choice: gives index `pick`, held to the last of `n` entries.
        // With `pick` 1, two entries give 1 and a single entry gives 0.
        in.Pick = [this](size_t n) { return n - 1 < pick ? n - 1 : pick; };
        ZKLocalPushScheduler::SetInputs(in);
    }
    ~PlatformReminders() override
    {
        // The inputs hold `this`, so they are taken out before the members they read are gone. The
        // push service goes before its folder is removed.
        ZKLocalPushScheduler::SetInputs({});
        ZKLocalPush::Release();
        ZKTimeUtil::SetUtcNowSource(nullptr);
        ZKTimeUtil::SetZoneOffsetSource(nullptr);
        std::filesystem::remove_all(m_data);
    }
    // The clock stands still at this moment until the next call, so delays add up exactly. The
    // date must exist, since the result is dereferenced unchecked.
    void At(int year, int month, int day, int h, int m, int s)
    {
        const int64_t ticks = ZKDateTime::FromParts(year, month, day, h, m, s, 0, ZKDateTimeKind::Utc)->Ticks();
        ZKTimeUtil::SetUtcNowSource([ticks] { return ticks; });
    }
    // Channel to fire time, from the file.
    std::map<int32_t, std::string> Scheduled() const
    {
        std::map<int32_t, std::string> out;
        for (const auto& r : ZKFileLocalPush::Read(m_data))
            out[r.channel] = r.fireLocal;
        return out;
    }
    std::vector<ZKFileLocalPush::Reminder> Reminders() const { return ZKFileLocalPush::Read(m_data); }

    bool signedIn = true;
    bool usePush = true;
    int64_t heartMs = 0;
    int64_t musicSec = 0;
    int32_t bestLevel = 3;
    int32_t reconnectHour = 24;
    size_t pick = 0;

private:
    std::filesystem::path m_data;
};

// 23:58 plus ten minutes is 00:08, inside the night. The whole map is compared, so a heart
// reminder, or a music one with `musicSec` at 0, would fail as an extra entry.
TEST_F(PlatformReminders, LeavingAt2358TheHeartReminderFallsInTheNightAndIsDropped)
{
    At(2027, 1, 4, 23, 58, 0);
    heartMs = 10 * 60'000; // full at 00:08
    ZKLocalPushScheduler::ScheduleAll();
    const std::map<int32_t, std::string> expected{
        {static_cast<int32_t>(Type::DailyReward), "2027-01-05 09:00:00"},
        {static_cast<int32_t>(Type::ReconnectingInduce), "2027-01-06 09:00:00"}, // 9 + 24 hours
        {static_cast<int32_t>(Type::EveryDay), "2027-01-05 19:00:00"},
    };
    EXPECT_EQ(Scheduled(), expected);
    for (const auto& r : Reminders())
    {
        EXPECT_EQ(r.title, "ZK Match");
        EXPECT_EQ(r.channelName, ZKLocalPushScheduler::GetTagName(static_cast<Type>(r.channel)));
    }
}

// Counted from noon, so 12 hours is midnight and 19 hours is 07:00. Both ends of the night belong
// to it: 00:00:00 and 07:00:00 are dropped, one second outside either is kept. The delay must
// exceed five minutes, so 300,000 ms is dropped and 300,001 ms is kept.
TEST_F(PlatformReminders, TheNightAndFiveMinuteRulesDropAReminderAtTheirEdges)
{
    At(2027, 3, 1, 12, 0, 0);
    struct Case
    {
        int64_t delayMs;
        bool kept;
    };
    const int64_t hour = 3'600'000;
    const Case cases[] = {
        {12 * hour, false},          // 00:00:00
        {19 * hour, false},          // 07:00:00, the end included
        {19 * hour + 1000, true},    // 07:00:01
        {12 * hour - 1000, true},    // 23:59:59
        {300'000, false},            // five minutes
        {300'001, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKLocalPushScheduler::ScheduleReminder(Type::FullStamina, 497666, c.delayMs), c.kept) << c.delayMs;
}

// Exactly 19:00 already counts as past for the evening reminder. A remaining time of zero means a
// full stock and gives no reminder.
TEST_F(PlatformReminders, AtSevenPmTheEveningReminderGoesToTheNextDayAndFullStocksGiveNone)
{
    At(2027, 2, 10, 19, 0, 0);
    heartMs = 0;  // hearts full
    musicSec = 0; // music reward at its maximum
    ZKLocalPushScheduler::ScheduleAll();
    const auto s = Scheduled();
    EXPECT_EQ(s.at(static_cast<int32_t>(Type::EveryDay)), "2027-02-11 19:00:00");
    EXPECT_FALSE(s.contains(static_cast<int32_t>(Type::FullStamina)));
    EXPECT_FALSE(s.contains(static_cast<int32_t>(Type::MusicPlay)));

    // Two hours from 19:00 gives 21:00. The music reminder comes an hour after its stock is full:
    // 19:00 plus 600 seconds plus 3,600 seconds is 20:10.
    heartMs = 2 * 3'600'000;
    musicSec = 600;
    ZKLocalPushScheduler::ScheduleAll();
    const auto again = Scheduled();
    EXPECT_EQ(again.at(static_cast<int32_t>(Type::FullStamina)), "2027-02-10 21:00:00");
    EXPECT_EQ(again.at(static_cast<int32_t>(Type::MusicPlay)), "2027-02-10 20:10:00") << "ten minutes and an hour";
    EXPECT_EQ(again.size(), s.size() + 2) << "each leaving replaces the earlier reminders";
}

// Level 10 is the start level the fixture reports, and it counts as reached: there the pick
// decides between two texts. At level 3 either pick ends at the same text.
TEST_F(PlatformReminders, TheMorningTextDependsOnTheLevelAndIsTheSameForBothMorningReminders)
{
    At(2027, 2, 10, 12, 0, 0);
    struct Case
    {
        int32_t level;
        size_t pick;
        uint32_t text;
    };
    for (const Case c : {Case{3, 0, 1097219}, Case{3, 1, 1097219}, Case{10, 0, 1096451}, Case{10, 1, 1097219}})
    {
        bestLevel = c.level;
        pick = c.pick;
        EXPECT_EQ(ZKLocalPushScheduler::PickDailyTextID(), c.text) << c.level << " " << c.pick;
    }
}

TEST_F(PlatformReminders, ComingBackOrTurningThePushOptionOffLeavesNoReminder)
{
    At(2027, 2, 10, 12, 0, 0);
    ZKLocalPushScheduler::ScheduleAll();
    ASSERT_FALSE(Reminders().empty());
    ZKLocalPushScheduler::CancelAll();
    EXPECT_TRUE(Reminders().empty()) << "back in the game";

    ZKLocalPushScheduler::ScheduleAll();
    usePush = false;
    ZKLocalPushScheduler::ScheduleAll();
    EXPECT_TRUE(Reminders().empty()) << "the option off cancels the earlier ones too";

    usePush = true;
    // Fills the file again, since the call with the option off emptied it. Only then does a list
    // that is still there show that neither call made without an account cancelled anything.
    ZKLocalPushScheduler::ScheduleAll();
    signedIn = false;
    ZKLocalPushScheduler::ScheduleAll();
    ZKLocalPushScheduler::CancelAll();
    EXPECT_FALSE(Reminders().empty()) << "without an account nothing is touched";
    EXPECT_NE(ZKFileLocalPush::Describe(Reminders()).find("[3 evening]"), std::string::npos);
}
} // namespace
