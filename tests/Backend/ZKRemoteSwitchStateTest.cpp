/*
 * Follows the remote switches through a failed fetch and then a good one, over the in-memory
 * backend. Refresh only starts a fetch, so the test runs the main queue until IsFetching drops
 * before it reads a switch.
 */
#include "ZKRemoteSwitchState.h"
#include "ZKFakeUserAuthBackend.h"
#include "ZKTestMainQueue.h"

#include <gtest/gtest.h>

namespace
{
TEST(RemoteSwitches, OnUntilFetchedThenAsTheBackendSays)
{
    ZKTestMainQueue queue;
    auto cloud = std::make_shared<ZKFakeUserAuthBackend::Cloud>();
    // Mixed values show that each switch takes its own answer; all false would also pass if one
    // value set all three.
    cloud->Switches = {false, true, false};
    ZKFakeUserAuthBackend backend(cloud, "device-credential-aaaaaaaaaaaa", queue.Poster());
    backend.Initialize();
    ZKRemoteSwitchState switches(backend);

    // Signed out: the fetch fails and every switch stays on.
    switches.Refresh();
    ASSERT_TRUE(queue.RunUntil([&] { return !switches.IsFetching(); }));
    EXPECT_FALSE(switches.HasFetched());
    EXPECT_TRUE(switches.IsPvpOn() && switches.IsMergeMatchOn() && switches.IsPeriodEventOn());

    backend.SignIn([](bool, const std::string&) {});
    ASSERT_TRUE(queue.RunUntil([&] { return backend.IsSignedIn(); }));
    switches.Refresh();
    ASSERT_TRUE(queue.RunUntil([&] { return !switches.IsFetching(); }));
    EXPECT_TRUE(switches.HasFetched());
    EXPECT_FALSE(switches.IsPvpOn());
    EXPECT_TRUE(switches.IsMergeMatchOn());
    EXPECT_FALSE(switches.IsPeriodEventOn());
}
} // namespace
