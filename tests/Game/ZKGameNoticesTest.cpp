// The restart through the intro and the save-failure notices, over a local
// data manager on an in-memory store.

#include "ZKGameRestart.h"
#include "ZKLocalDataManager.h"
#include "ZKMemoryFileStore.h"
#include "ZKSaveNotices.h"
#include "ZKSecurityKeys.h"
#include "ZKStoreReview.h"

#include "ZKAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Runs the restart and the two save notices against real saves: a test sets gold on a live
// manager, makes the store fail or raises the disk-full flag, then steps the notices by hand. What
// reached the account file is read back through a second manager on the same store, so unsaved
// changes never count as saved. Popups, quitting and scene changes are callbacks that only record,
// and the test presses the confirm button itself. The analytics sink is shared, so SetUp swaps in
// a recorder and TearDown puts the old one back. The store review test at the end uses none of
// this.
class ZKGameNoticesTest : public ::testing::Test
{
protected:
    // Declared before the manager, which holds a raw pointer to it: members are destroyed in
    // reverse order, so the store outlives the manager.
    ZKMemoryFileStore store;
    std::unique_ptr<ZKLocalDataManager> data;
    std::shared_ptr<ZKAnalytics::Recorder> events = std::make_shared<ZKAnalytics::Recorder>();
    std::shared_ptr<ZKAnalytics::Sink> previous;

    void SetUp() override
    {
        previous = ZKAnalytics::SetSink(events);
        data = Manager();
        data->Init();
    }
    void TearDown() override { ZKAnalytics::SetSink(previous); }

    std::unique_ptr<ZKLocalDataManager> Manager()
    {
        ZKLocalDataManager::Settings settings;
        settings.DataFolder = "/data";
        settings.Store = &store;
        // A fixed time, so no result depends on when the test runs.
        settings.UnixNow = [] { return int64_t{1798675200}; };
        return std::make_unique<ZKLocalDataManager>(std::move(settings));
    }
    // The gold the account file holds.
    int32_t SavedGold()
    {
        // A fresh manager loads the file without touching the live one, whose unsaved gold stays
        // as it is.
        auto read = Manager();
        read->LoadAll();
        return read->Account.UserData.Gold;
    }
    // Sets the gold rather than adding to it: Earn(300) and then Earn(800) leave 800. Nothing is
    // written here; the dirty mark leaves that to a later write.
    void Earn(int32_t gold)
    {
        data->Account.UserData.Gold = gold;
        data->MarkAccountDirty();
    }
};

// The error popup as the tests see it: one message for each time it was shown, and the latest
// confirm callback. Calling confirm() is the player's press.
struct Box
{
    std::vector<std::string> messages;
    std::function<void()> confirm;
};

// The callbacks hold references to the box, the idle flag and the quit counter, so a test declares
// these before the notices and can change the idle flag between steps.
ZKSaveNotices::Services NoticeServices(ZKLocalDataManager& data, Box& box, bool& idle, int& quits)
{
    ZKSaveNotices::Services s;
    s.Data = &data;
    s.IsUIIdle = [&idle] { return idle; };
    s.ShowError = [&box](const std::string&, const std::string& message, std::function<void()> onConfirm)
    {
        box.messages.push_back(message);
        box.confirm = std::move(onConfirm);
    };
    s.Quit = [&quits] { ++quits; };
    return s;
}
} // namespace

TEST_F(ZKGameNoticesTest, ARestartWritesTheAccountFirstAndWaitsForALoadToEnd)
{
    bool intro = false, loading = true, held = false;
    int intros = 0, logins = 0;
    ZKGameRestart::Services s;
    s.Data = data.get();
    s.IsIntro = [&] { return intro; };
    s.IsLoading = [&] { return loading; };
    s.RestartLogin = [&] { ++logins; };
    s.HoldInput = [&](bool hold) { held = hold; };
    s.GoToIntro = [&]
    {
        ++intros;
        return true;
    };
    ZKGameRestart restart(s);

    Earn(700);
    // The write happens inside this call, while the load is still running; only the move to the
    // intro waits for Update.
    restart.RestartToIntro();
    EXPECT_EQ(SavedGold(), 700) << "the reload reads what was earned";
    EXPECT_TRUE(restart.IsWaiting());
    EXPECT_TRUE(held);
    restart.Update();
    EXPECT_EQ(intros, 0) << "a scene still loads";
    // A second request while the first one waits must not add a second move: the two updates below
    // still count one intro.
    restart.RestartToIntro();
    loading = false;
    restart.Update();
    restart.Update();
    EXPECT_EQ(intros, 1);
    EXPECT_FALSE(held);

    // With the intro already on screen the login restarts within the call, with no Update and no
    // scene change.
    intro = true;
    restart.RestartToIntro();
    EXPECT_EQ(logins, 1) << "at the intro the login runs again";
    EXPECT_EQ(intros, 1);
}

TEST_F(ZKGameNoticesTest, TheSaveErrorNoticeWritesAgainBeforeItQuitsAndComesBackWhileTheWriteFails)
{
    Box box;
    bool idle = true;
    int quits = 0;
    ZKSaveNotices notices(NoticeServices(*data, box, idle, quits));

    // The named store call fails from here until failCall is cleared. No error code is chosen, and
    // the manager reports a save error.
    store.failCall = "Write";
    Earn(500);
    data->Update();
    ASSERT_TRUE(data->HasSaveError());
    notices.CheckSaveError();
    EXPECT_TRUE(box.messages.empty()) << "a frame later";
    notices.CheckSaveError();
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(events->Count("dev_RequestPermission"), 1u);

    // Still failing: no quit, which would lose the gold; the notice comes again.
    box.confirm();
    EXPECT_EQ(quits, 0);
    // A failed retry starts over: the notice again needs two checks before it shows.
    notices.CheckSaveError();
    notices.CheckSaveError();
    ASSERT_EQ(box.messages.size(), 2u);

    store.failCall.clear();
    // This time the retry succeeds, so the gold is in the file when the quit is counted.
    box.confirm();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(SavedGold(), 500);
}

TEST_F(ZKGameNoticesTest, TheDiskFullNoticeWaitsForAnIdleScreenAndWritesAgainOnConfirm)
{
    Box box;
    bool idle = false;
    int quits = 0;
    ZKSaveNotices notices(NoticeServices(*data, box, idle, quits));
    notices.ShowDiskFullError();
    EXPECT_TRUE(box.messages.empty()) << "no full disk";

    Earn(300);
    // Only the flag is raised and the store itself still works, so the missing write below comes
    // from the flag alone.
    data->SetDiskFull();
    data->Update();
    EXPECT_NE(SavedGold(), 300);
    notices.ShowDiskFullError();
    EXPECT_TRUE(box.messages.empty()) << "a popup is open";
    idle = true;
    notices.ShowDiskFullError();
    notices.ShowDiskFullError();
    ASSERT_EQ(box.messages.size(), 1u) << "one box at a time";
    EXPECT_EQ(events->Count("dev_DiskFullRequest"), 1u);
    // Unlike the save error's confirm, this one clears the flag, writes and lets the game go on.
    box.confirm();
    EXPECT_FALSE(data->IsDiskFull());
    EXPECT_EQ(SavedGold(), 300);
    EXPECT_EQ(quits, 0);
}

// The frame step the booted game runs: a full disk found by a write brings
// its notice without a scene asking, and the confirm writes what was booked
// meanwhile, so the account file catches up once space is back.
TEST_F(ZKGameNoticesTest, TheFrameStepBringsTheDiskFullNoticeAndItsConfirmWritesWhatWasBooked)
{
    Box box;
    bool idle = true;
    int quits = 0;
    ZKSaveNotices notices(NoticeServices(*data, box, idle, quits));
    store.failCall = "Write";
    // The error code matters: running out of space is what raises the disk-full flag in the Update
    // below.
    store.failWith = std::make_error_code(std::errc::no_space_on_device);
    Earn(300);
    data->Update();
    ASSERT_TRUE(data->IsDiskFull());
    store.failCall.clear(); // space made
    Earn(800);              // booked while the flag is up
    data->Update();
    EXPECT_NE(SavedGold(), 800) << "writes wait for the notice";
    notices.Update();
    notices.Update();
    ASSERT_EQ(box.messages.size(), 1u);
    // The message is the text's number written as a string, not the words the player reads.
    EXPECT_EQ(box.messages[0], std::to_string(ZKSaveNotices::DiskFullText));
    box.confirm();
    EXPECT_FALSE(data->IsDiskFull());
    EXPECT_EQ(SavedGold(), 800);
    notices.Update();
    EXPECT_EQ(box.messages.size(), 1u) << "no notice once written";
    EXPECT_EQ(quits, 0);
}

TEST(ZKStoreReviewTest, AReadyFlowIsLaunchedAndAnyOtherAnswerOpensTheStorePage)
{
    struct Service final : ZKIStoreReviewService
    {
        FlowResult answer = FlowResult::Ready;
        int launches = 0;
        std::vector<std::string> opened;
        // Answers before returning, so the result can be checked right after the request.
        void RequestReviewFlow(std::function<void(FlowResult, int)> done) override { done(answer, 7); }
        void LaunchReviewFlow() override { ++launches; }
        void OpenStorePage(const std::string& address) override { opened.push_back(address); }
    };
    const struct
    {
        ZKIStoreReviewService::FlowResult answer;
        int launches;
        size_t opened;
    } cases[] = {{ZKIStoreReviewService::FlowResult::Ready, 1, 0},
                 {ZKIStoreReviewService::FlowResult::NoOperation, 0, 1},
                 {ZKIStoreReviewService::FlowResult::Failed, 0, 1}};
    for (const auto& c : cases)
    {
        Service service;
        service.answer = c.answer;
        ZKStoreReview::RequestStoreReview(&service, "store://app");
        EXPECT_EQ(service.launches, c.launches);
        // Builds the expected list by count: 0 gives an empty list, 1 gives the address once, so
        // both the number of openings and the address are checked.
        EXPECT_EQ(service.opened, std::vector<std::string>(c.opened, "store://app"));
    }
    ZKStoreReview::RequestStoreReview(nullptr, "store://app"); // no service: nothing to do
}
