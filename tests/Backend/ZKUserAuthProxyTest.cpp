/*
 * Tests where the proxy keeps its store and device key, and that the account survives a restart.
 * With an empty address the proxy works from the folder in its config; answers come back through
 * the test's main queue, so a test starts a call, lets the callback fill an optional, and pumps
 * the queue until it is set. A restart is played by releasing one proxy and initializing another
 * over the same folder. The key file is also tested alone, for its permissions and for returning
 * the same key.
 */
#include "ZKUserAuthProxy.h"
#include "ZKTestMainQueue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

TEST(UserAuthProxy, WithoutAnAddressTheStoreLivesInTheDataFolder)
{
    // The process id keeps test processes running side by side out of each other's folder, and the
    // removal below clears what an aborted run may have left.
    const fs::path folder = fs::temp_directory_path() / ("zk-proxy-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ZKTestMainQueue queue;
    std::string firstId;
    // The first pass only records the id; the second, with a new proxy over the same folder, is
    // the one that compares.
    for (int run = 0; run < 2; ++run)
    {
        ZKUserAuthProxy proxy;
        proxy.Initialize(ZKBackendConfig{"", folder, queue.Poster(), {}});
        ASSERT_NE(proxy.Backend(), nullptr);
        std::optional<std::string> id;
        proxy.Backend()->SignIn([&](bool ok, const std::string& text) { id = ok ? text : "failed"; });
        ASSERT_TRUE(queue.RunUntil([&] { return id.has_value(); }));
        // The same device signs in to the same account after a restart.
        if (run == 0)
            firstId = *id;
        EXPECT_EQ(*id, firstId);
        proxy.Release();
    }
    EXPECT_TRUE(fs::exists(folder / ZKUserAuthProxy::StoreFileName));
    const fs::perms perms = fs::status(folder / ZKUserAuthProxy::CredentialFileName).permissions();
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    fs::remove_all(folder);
}

TEST(UserAuthProxy, AddressesAreHostAndPort)
{
    struct Case
    {
        const char* text;
        bool ok;
    };
    // The refused ports are 0, 70000 (above the 16-bit limit of 65535) and one with a trailing
    // letter; a missing host or port is refused too.
    for (const Case c :
         {Case{"127.0.0.1:8734", true}, Case{"localhost:1", true}, Case{"127.0.0.1", false},
          Case{":80", false}, Case{"host:0", false}, Case{"host:70000", false}, Case{"host:8a", false}})
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZKUserAuthProxy::ParseAddress(c.text).ok(), c.ok);
    }
}
} // namespace

#include "ZKDeviceCredential.h"

#include <sys/stat.h>

namespace
{
// The device's secret is never readable by others: made so, and a key
// found open (an older build, a careless copy) is closed before use.
TEST(DeviceCredential, TheKeyIsTheOwnersAlone)
{
    const fs::path folder = fs::temp_directory_path() / ("zk-key-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path key = folder / "device.key";
    // With no umask the file gets exactly the mode its creator asks for, so the owner-only check
    // below cannot pass merely because the environment masks bits out. The old mask is put back at
    // once, since it applies to the whole process.
    const mode_t saved = ::umask(0);
    auto made = ZKDeviceCredential::LoadOrCreate(key);
    ::umask(saved);
    ASSERT_TRUE(made.ok()) << made.error().ToString();
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    EXPECT_EQ(fs::status(key).permissions(), ownerOnly);
    EXPECT_FALSE(fs::exists(key.string() + ".tmp"));

    // Opens the existing key to 0644; loading it must narrow it to 0600 and still return the same
    // key.
    fs::permissions(key, ownerOnly | fs::perms::group_read | fs::perms::others_read, fs::perm_options::replace);
    auto again = ZKDeviceCredential::LoadOrCreate(key);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*again, *made);
    EXPECT_EQ(fs::status(key).permissions(), ownerOnly);
    fs::remove_all(folder);
}
} // namespace

namespace
{
// After signing out everywhere the device's new key is in its key file, so
// the next start signs in to the same account.
TEST(UserAuthProxy, ANewKeyFromSigningOutEverywhereOutlivesARestart)
{
    const fs::path folder = fs::temp_directory_path() / ("zk-proxy-key-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ZKTestMainQueue queue;
    auto signIn = [&](ZKUserAuthProxy& proxy)
    {
        std::optional<std::string> id;
        proxy.Backend()->SignIn([&](bool ok, const std::string& text) { id = ok ? text : "failed"; });
        EXPECT_TRUE(queue.RunUntil([&] { return id.has_value(); }));
        return id.value_or("failed");
    };
    std::string account, oldKey;
    {
        ZKUserAuthProxy proxy;
        proxy.Initialize(ZKBackendConfig{"", folder, queue.Poster(), {}});
        account = signIn(proxy);
        // The key is read before signing out everywhere, so that it can be compared with the one
        // in the file afterwards.
        oldKey = ZKDeviceCredential::LoadOrCreate(folder / ZKUserAuthProxy::CredentialFileName).value();
        std::optional<bool> ended;
        proxy.Backend()->SignOutEverywhere([&](bool ok) { ended = ok; });
        ASSERT_TRUE(queue.RunUntil([&] { return ended.has_value(); }));
        ASSERT_TRUE(*ended);
        proxy.Release();
    }
    const std::string newKey = ZKDeviceCredential::LoadOrCreate(folder / ZKUserAuthProxy::CredentialFileName).value();
    EXPECT_NE(newKey, oldKey);
    ZKUserAuthProxy proxy;
    proxy.Initialize(ZKBackendConfig{"", folder, queue.Poster(), {}});
    EXPECT_EQ(signIn(proxy), account);
    proxy.Release();
    fs::remove_all(folder);
}
} // namespace
