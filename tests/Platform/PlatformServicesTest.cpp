// The store-version check, the backend bridge's remote values and the
// game-service sign-in that names the player in the rank lists.
#include "ZKPlatformTestSupport.h"

#include "ZKAppEnvironment.h"
#include "ZKAppUpdateChecker.h"
#include "ZKBackendBridge.h"
#include "ZKContentsContext.h"
#include "ZKFakeUserAuthBackend.h"
#include "ZKGameCenter.h"
#include "ZKLocalUserData.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace
{
// A remote load that answers only the version check.
ZKBackendBridge::RemoteRead VersionCheck(int64_t value)
{
    // The value is copied into the returned function, which outlives this call. Every other key
    // gets no answer, which leaves that value at its default.
    return [value](std::string_view key) -> std::optional<int64_t>
    {
        if (key == ZKBackendBridge::VersionCheckKey)
            return value;
        return std::nullopt;
    };
}

// The bridge and the checker are shared by the whole run and keep state, such as having once found
// the version up to date. Both are reset before and after each test so that no result depends on
// the order of tests.
class PlatformVersion : public ZKPlatformTest
{
protected:
    PlatformVersion()
    {
        ZKBackendBridge::Get().Reset();
        ZKAppUpdateChecker::Get().Reset();
    }
    ~PlatformVersion() override
    {
        ZKBackendBridge::Get().Reset();
        ZKAppUpdateChecker::Get().Reset();
    }
    // The store answers this page.
    void Serve(std::string page)
    {
        // Answers inside the call, so the checker has its page when `Update` returns and the tests
        // need no drain. `asked` keeps the last address, and an empty one means no request was
        // made.
        ZKAppUpdateChecker::Get().SetFetch(
            [this, page](const std::string& address, std::function<void(const ZKAppUpdateChecker::Page&)> done)
            {
                asked = address;
                ZKAppUpdateChecker::Page p;
                p.text = page;
                done(p);
            });
    }
    static std::string Span(const std::string& inside)
    {
        return "<div>x</div><span class=\"htlgb\">" + inside + "</span>";
    }
    std::string asked;
};

// A version is three numbers directly followed by "<", in a span of the expected class. A number
// of four digits, as in 1000.0.1, does not match, and a page without a match gives an empty
// string.
TEST_F(PlatformVersion, TheStorePagesVersionSpanIsRead)
{
    struct Case
    {
        std::string page;
        const char* version;
    };
    const Case cases[] = {
        {Span("1.0.5"), "1.0.5"},
        {"<SPAN CLASS=\"HTLGB\">2.10.3</SPAN>", "2.10.3"}, // the match ignores case
        {Span("1.2.3.4"), ""},                               // four parts do not end at "<"
        {Span("1000.0.1"), ""},
        {"<p>no span</p>", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKAppUpdateChecker::ReadVersion(c.page), c.version) << c.page;
}

// Each remote load allows one request, and the request itself is made by `Update`. The value 1
// turns the version check on and 2 turns it off. Installed version 1.0.5 needs an update against
// 1.0.6, and once the store has shown 1.0.5 as well, even 1.0.7 no longer asks for one.
TEST_F(PlatformVersion, OneRemoteLoadAsksOnceAndAnEqualVersionStaysUpToDate)
{
    ZKBackendBridge& bridge = ZKBackendBridge::Get();
    ZKAppUpdateChecker& checker = ZKAppUpdateChecker::Get();
    Serve(Span("1.0.6"));
    checker.Update();
    EXPECT_TRUE(asked.empty()) << "nothing before the remote load asks";
    bridge.LoadRemoteConfigs(VersionCheck(1));
    checker.Update();
    EXPECT_EQ(asked, "local:/store/apps/details?id=zk.match");
    EXPECT_EQ(checker.GetStoreVersion(), "1.0.6");
    // Cleared so that a second request would show; the address of the first would hide it.
    asked.clear();
    checker.Update();
    EXPECT_TRUE(asked.empty()) << "once per load";
    EXPECT_TRUE(checker.NeedsUpdate("1.0.5"));
    EXPECT_TRUE(checker.NeedsUpdate("1.0.5")) << "on every call";

    // The remote check off: never.
    bridge.LoadRemoteConfigs(VersionCheck(2));
    EXPECT_FALSE(bridge.CheckVersion());
    EXPECT_FALSE(checker.NeedsUpdate("1.0.5"));
    EXPECT_FALSE(bridge.IsNeedOnceGetStoreVersion());

    // Equal once: up to date for the rest of the run, whatever comes later.
    bridge.LoadRemoteConfigs(VersionCheck(1));
    Serve(Span("1.0.5"));
    checker.Update();
    EXPECT_FALSE(checker.NeedsUpdate("1.0.5"));
    EXPECT_TRUE(checker.IsUpToDate());
    bridge.LoadRemoteConfigs(VersionCheck(1));
    Serve(Span("1.0.7"));
    checker.Update();
    EXPECT_FALSE(checker.NeedsUpdate("1.0.5"));
}

// The optional separates a callback that has not run from one that ran with an empty string. An
// empty address answers inside the call, while `FetchLocal` answers through the dispatch queue, so
// its result is there after a drain.
TEST_F(PlatformVersion, AFailedPageOrAnEmptyAddressNeverAsksForAnUpdate)
{
    std::optional<std::string> got;
    ZKAppUpdateChecker& checker = ZKAppUpdateChecker::Get();
    checker.CheckVersionCheck("", [&](const std::string& v) { got = v; });
    EXPECT_EQ(got, "") << "at once";
    got.reset();
    ZKAppUpdateChecker::FetchLocal("https://store.example/page",
                                   [&](const ZKAppUpdateChecker::Page& p) { got = p.networkError ? "err" : "ok"; });
    EXPECT_FALSE(got) << "a later frame";
    ZKDispatchQueue::Drain();
    EXPECT_EQ(got, "err") << "only the local page is read";
    got.reset();
    ZKAppEnvironment::SetAppVersion("1.2.3");
    ZKAppUpdateChecker::FetchLocal("local:/page", [&](const ZKAppUpdateChecker::Page& p)
                                   { got = p.text ? ZKAppUpdateChecker::ReadVersion(*p.text) : "none"; });
    ZKDispatchQueue::Drain();
    ZKAppEnvironment::Reset();
    EXPECT_EQ(got, "1.2.3") << "the local page shows the installed version";
    // The id is escaped before it replaces the placeholder: the space becomes %20 and the
    // ampersand %26, which would otherwise end the parameter.
    EXPECT_EQ(ZKAppUpdateChecker::GetStorePageURL("https://s/details?id={id}", "a b&c"),
              "https://s/details?id=a%20b%26c");
    ZKBackendBridge::Get().LoadRemoteConfigs(VersionCheck(1));
    // The page carries both an error and a readable version. 9.9.9 is above 1.0.0, so the check
    // would ask for an update if the text were read despite the error.
    checker.SetFetch([](const std::string&, std::function<void(const ZKAppUpdateChecker::Page&)> done)
                     {
                         ZKAppUpdateChecker::Page p;
                         p.error = "404";
                         p.text = "<span class=\"htlgb\">9.9.9<";
                         done(p);
                     });
    checker.Update();
    EXPECT_EQ(checker.GetStoreVersion(), "");
    EXPECT_FALSE(checker.NeedsUpdate("1.0.0"));
}

// The backend answers from its worker: wait on the clock, not on a count.
void DrainUntil(const std::function<bool()>& done)
{
    // Gives up after ten seconds without failing the test, so the caller has to check the result
    // itself. The callbacks run inside `Drain` on this thread, which lets the tests write plain
    // locals from them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline)
    {
        ZKDispatchQueue::Drain();
        std::this_thread::yield();
    }
}

// A backend of its own cloud, signed in and under the bridge.
std::unique_ptr<ZKFakeUserAuthBackend> SignedInBridge(std::shared_ptr<ZKFakeUserAuthBackend::Cloud> cloud)
{
    // The bridge gets a bare pointer and the caller gets the ownership. The caller must therefore
    // keep the returned backend alive while it is in use and take it off the bridge with
    // `SetBackend(nullptr)` before it is destroyed.
    auto backend = std::make_unique<ZKFakeUserAuthBackend>(
        std::move(cloud), "device-credential-0001",
        [](std::function<void()> w) { ZKDispatchQueue::Post(std::move(w)); });
    backend->Initialize();
    ZKBackendBridge::Get().SetBackend(backend.get());
    // Shared with the callback, because the wait can time out and return first. A late answer
    // would then write to a local that no longer exists.
    auto signedIn = std::make_shared<bool>(false);
    backend->SignIn([signedIn](bool ok, const std::string&) { *signedIn = ok; });
    DrainUntil([&] { return *signedIn; });
    return backend;
}

// Three reads are refused inside the call, with false and an empty string: signed out, an empty
// key, and a key that is not the account's own id. The read of the own id goes to the backend, so
// it alone is waited for.
TEST_F(PlatformVersion, TheBridgeReadsOnlyTheSignedInAccountsCopy)
{
    ZKBackendBridge& bridge = ZKBackendBridge::Get();
    std::optional<std::pair<bool, std::string>> got;
    const auto record = [&](bool ok, const std::string& json) { got = {ok, json}; };
    bridge.GetUserValue("anyone", record);
    EXPECT_EQ(got, std::make_pair(false, std::string())) << "offline: at once";

    const auto backend = SignedInBridge(std::make_shared<ZKFakeUserAuthBackend::Cloud>());
    ASSERT_TRUE(bridge.IsSignin());
    got.reset();
    bridge.GetUserValue("", record);
    EXPECT_EQ(got, std::make_pair(false, std::string())) << "an empty key, at once";
    got.reset();
    // One added letter is enough to make the key another account's.
    bridge.GetUserValue(bridge.AuthUserID() + "x", record);
    EXPECT_EQ(got, std::make_pair(false, std::string())) << "another account's copy";
    got.reset();
    bridge.GetUserValue(bridge.AuthUserID(), record);
    DrainUntil([&] { return got.has_value(); });
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->first) << "its own copy is read";
    bridge.SetBackend(nullptr);
}

// The remote values come from the backend (its switches) and the local
// stand-ins (the rest); a key nobody answers keeps its default. The open
// checks read the switches from the bridge.
TEST_F(PlatformVersion, TheBridgeLoadsItsRemoteValuesFromTheBackendAndWritesOnlyItsOwnAccount)
{
    // Before a load the modes are on and the numbers have defaults. The load then mixes three
    // sources: switches from the cloud, 45 seconds from the local function, and the default where
    // neither answers.
    ZKBackendBridge& bridge = ZKBackendBridge::Get();
    EXPECT_TRUE(bridge.IsPvpOn() && bridge.IsMergeMatchOn() && bridge.IsPeriodEventOn()) << "on until loaded";
    EXPECT_EQ(bridge.PvpMathingWaitingLimitSec(), 30);
    EXPECT_EQ(bridge.PvpEloValue01(), 1200);

    auto cloud = std::make_shared<ZKFakeUserAuthBackend::Cloud>();
    cloud->Switches.Pvp = false;
    cloud->Switches.PeriodEvent = false;
    const auto backend = SignedInBridge(cloud);
    ASSERT_TRUE(bridge.IsSignin());

    std::vector<std::string> asked;
    bridge.FetchRemoteConfigs(
        [&](std::string_view key) -> std::optional<int64_t>
        {
            asked.emplace_back(key);
            if (key == "pvpmls_r")
                return 45;
            // The cloud has this mode off. If the local 1 were used, `IsPvpOn` would stay true
            // below.
            if (key == "pvpuse_r")
                return 1; // the backend's answer wins over a local one
            return std::nullopt;
        });
    DrainUntil([&] { return !asked.empty(); });
    EXPECT_FALSE(bridge.IsPvpOn());
    EXPECT_FALSE(bridge.IsPeriodEventOn());
    EXPECT_TRUE(bridge.IsMergeMatchOn());
    EXPECT_EQ(bridge.PvpMathingWaitingLimitSec(), 45);
    EXPECT_EQ(bridge.PvpRankNextUpdateIntervalSec(), 3600) << "unanswered: the default";
    EXPECT_EQ(bridge.PvpEloValue03(), 1);
    // The local function gives nothing for the version key, and without an answer the check counts
    // as off.
    EXPECT_FALSE(bridge.CheckVersion());
    EXPECT_EQ(asked.front(), ZKBackendBridge::VersionCheckKey) << "the keys in their order";

    // The own copy is written; another account's key writes nothing.
    bridge.SetUserValue(bridge.AuthUserID() + "x", "{}");
    bridge.SetUserValue("", "{}");
    EXPECT_EQ(cloud->UploadAttempts, 0);
    bool read = false;
    bridge.GetUserValue(bridge.AuthUserID(), [&](bool, const std::string&) { read = true; });
    DrainUntil([&] { return read; });

    // The player's rank score is written to the season and read by the others.
    ZKBackendRankLook pvpLook("Mina");
    pvpLook.Region = "KR";
    pvpLook.Wins = 4;
    pvpLook.Losses = 1;
    // Season 0 means no season, so this score must leave no line. The two calls after it use
    // season 3 and make one entry per mode.
    bridge.SetPvpRankValue(0, 50);
    bridge.SetPvpRankValue(3, 1500, pvpLook);
    bridge.SetMergeMatchRankValue(3, 70, {"Mina", 9});
    DrainUntil(
        [&]
        {
            // The backend's worker writes the cloud, so each look at its lines takes the lock. Two
            // entries are awaited, one for each mode's season 3.
            std::lock_guard lock(cloud->Mutex);
            return cloud->RankLines.size() >= 2;
        });
    {
        // The block releases the lock before the reads further down, which need the backend to get
        // at the same cloud.
        std::lock_guard lock(cloud->Mutex);
        // Indexing adds an empty entry when the season is missing, and the size check then fails.
        // The check for season 0 uses `count`, which adds nothing.
        const auto& pvp = cloud->RankLines[std::make_pair(std::string("pvp"), 3)];
        ASSERT_EQ(pvp.size(), 1u);
        EXPECT_EQ(pvp.begin()->second.Score, 1500);
        EXPECT_EQ(pvp.begin()->second.Name, "Mina") << "the line shows its player";
        EXPECT_EQ(pvp.begin()->second.Region, "KR");
        EXPECT_EQ(pvp.begin()->second.Wins, 4);
        EXPECT_EQ(cloud->RankLines.count(std::make_pair(std::string("pvp"), 0)), 0u) << "season 0 is none";
        const auto& mergeMatch = cloud->RankLines[std::make_pair(std::string("mergematch"), 3)];
        ASSERT_EQ(mergeMatch.size(), 1u);
        EXPECT_EQ(mergeMatch.begin()->second.Score, 70);
        EXPECT_EQ(mergeMatch.begin()->second.Best, 9);
    }
    std::optional<bool> rankRead;
    bridge.GetPvpRankValue(0, [&](bool ok, const std::vector<ZKBackendRankLine>&) { rankRead = ok; });
    EXPECT_EQ(rankRead, false) << "season 0: at once";
    // Emptied so that the wait below ends on the new answer and not on the false left by season 0.
    rankRead.reset();
    bridge.GetMergeMatchRankValue(3, [&](bool ok, const std::vector<ZKBackendRankLine>&) { rankRead = ok; });
    DrainUntil([&] { return rankRead.has_value(); });
    EXPECT_EQ(rankRead, true);

    bridge.SignOut();
    EXPECT_FALSE(bridge.IsSignin()) << "the settings' sign-out";
    EXPECT_TRUE(bridge.AuthUserID().empty());
    bridge.SetBackend(nullptr);
}

// Each remote key the backend holds is loaded from it, the others from the
// local stand-ins; the modes' configuration versions are read by name.
TEST_F(PlatformVersion, TheBackendsValuesWinKeyByKeyAndItsConfigurationVersionsAreReadByName)
{
    // Checks the choice for each key separately: one held by both sources, one held by the
    // backend, one answered locally and one answered by nobody. Then it reads versions by name,
    // which are 32-bit while the backend's values are 64-bit.
    ZKBackendBridge& bridge = ZKBackendBridge::Get();
    std::vector<std::pair<bool, int32_t>> versions;
    const auto record = [&](bool ok, int32_t v) { versions.emplace_back(ok, v); };
    bridge.GetConfigVersion("pvpv", record);
    EXPECT_EQ(versions, (std::vector<std::pair<bool, int32_t>>{{false, 0}})) << "signed out: at once";

    auto cloud = std::make_shared<ZKFakeUserAuthBackend::Cloud>();
    // The last value, 2 to the 40th, is 1,099,511,627,776 and does not fit a 32-bit version. It is
    // read as the largest one, 2,147,483,647, instead of being cut to its low bits, which would
    // give 0.
    cloud->Values = {{"pvpris_r", 600}, {"pvpelov2_r", 75}, {"pvpv", 42}, {"mmv", int64_t{1} << 40}};
    const auto backend = SignedInBridge(cloud);
    bool loaded = false;
    bridge.FetchRemoteConfigs(
        [&](std::string_view key) -> std::optional<int64_t>
        {
            loaded = true;
            // The backend also holds the first of these keys, with 600, so 99 must lose there. It
            // lacks the second, so 99 is used.
            if (key == "pvpris_r" || key == "pvpmls_r")
                return 99;
            return std::nullopt;
        });
    DrainUntil([&] { return loaded; });
    EXPECT_EQ(bridge.PvpRankNextUpdateIntervalSec(), 600) << "the backend's value wins";
    EXPECT_EQ(bridge.PvpEloValue02(), 75);
    EXPECT_EQ(bridge.PvpMathingWaitingLimitSec(), 99) << "the backend holds none: the local one";
    EXPECT_EQ(bridge.MergeMatchRankNextUpdateIntervalSec(), 3600) << "nobody answers: the default";

    struct Case
    {
        const char* node;
        bool ok;
        int32_t version;
    };
    // A name the backend does not hold is a successful read of version 0, while an empty name is a
    // failed one. A caller can tell the two apart by the flag alone.
    const Case cases[] = {
        {"pvpv", true, 42}, {"mmv", true, INT32_MAX}, {"nothere", true, 0}, {"", false, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.node);
        // Emptied for each case, so the wait ends on this case's answer and the comparison also
        // shows that it came exactly once.
        versions.clear();
        bridge.GetConfigVersion(c.node, record);
        DrainUntil([&] { return !versions.empty(); });
        EXPECT_EQ(versions, (std::vector<std::pair<bool, int32_t>>{{c.ok, c.version}}));
    }
    bridge.SetBackend(nullptr);
}

// The login writes into `user` and reports a change through the second function, counted in
// `dirty`. Both functions hold `this`, so the destructor removes them first. The service keeps its
// player in the test's folder, which stays in place across `Restart`.
class PlatformSignIn : public ZKPlatformTest
{
protected:
    PlatformSignIn()
    {
        m_data = std::filesystem::temp_directory_path() /
                 ("zk-signin-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_data);
        ZKGameCenter::Initialize(std::make_unique<ZKLocalGameService>(m_data, "Mina"));
        ZKPlayGamesLogin::SetAccount({[this] { return &user; }, [this] { ++dirty; }});
    }
    ~PlatformSignIn() override
    {
        ZKPlayGamesLogin::SetAccount({});
        ZKGameCenter::Release();
        std::filesystem::remove_all(m_data);
    }
    // Expects no answer before the drain, so it suits a signed-out service only: one already
    // signed in answers inside the call. If no answer comes at all, the result says so instead of
    // looking like a refusal.
    std::pair<bool, std::string> Login()
    {
        std::optional<std::pair<bool, std::string>> got;
        ZKPlayGamesLogin::Login([&](bool ok, const std::string& m) { got = {ok, m}; });
        EXPECT_FALSE(got) << "the service answers on a later frame";
        ZKDispatchQueue::Drain();
        return got.value_or(std::make_pair(false, std::string("no answer")));
    }
    // A new service over the same folder stands for the next start. It begins signed out, while
    // `user` and `dirty` keep their values like a loaded save.
    void Restart(std::string name)
    {
        ZKGameCenter::Initialize(std::make_unique<ZKLocalGameService>(m_data, std::move(name)));
    }

    ZKLocalUserData user;
    int dirty = 0;

private:
    std::filesystem::path m_data;
};

TEST_F(PlatformSignIn, AFirstSignInStoresThePlayerAndMarksTheSaveOnlyWhenSomethingChanged)
{
    EXPECT_EQ(ZKGameCenter::GetUserID(), "") << "signed out";
    EXPECT_EQ(Login(), std::make_pair(true, std::string()));
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    // The 19 characters are the three of "PC_" and 16 more.
    EXPECT_EQ(user.PlayGameID.rfind("PC_", 0), 0u);
    EXPECT_EQ(user.PlayGameID.size(), 19u);
    EXPECT_EQ(user.PlayGameUserName, "Mina");
    EXPECT_EQ(dirty, 1);
    const std::string id = user.PlayGameID;

    // Signed in already: at once, nothing changes.
    std::optional<bool> now;
    // No drain follows, so the answer has to come inside the call.
    ZKPlayGamesLogin::SignIn([&](bool ok, const std::string&) { now = ok; });
    EXPECT_EQ(now, true);

    // The next start: the same player; a new name is kept.
    Restart("Mina");
    EXPECT_TRUE(Login().first);
    EXPECT_EQ(user.PlayGameID, id) << "one player per data folder";
    EXPECT_EQ(dirty, 1) << "nothing changed, nothing marked";
    // The id comes from the folder and stays, but the name differs from the saved one. That single
    // change raises the count from 1 to 2.
    Restart("Mina K");
    EXPECT_TRUE(Login().first);
    EXPECT_EQ(user.PlayGameUserName, "Mina K");
    EXPECT_EQ(dirty, 2);
}

// A refusal must change neither the saved player nor the count, or a cancelled sign-in would cause
// a save.
TEST_F(PlatformSignIn, ARefusedSignInLeavesTheSaveAlone)
{
    ZKPlatformSwitches::Get().SignInRefused = true;
    EXPECT_EQ(Login(), std::make_pair(false, std::string("Canceled")));
    EXPECT_TRUE(user.PlayGameID.empty());
    EXPECT_EQ(dirty, 0);
    EXPECT_FALSE(ZKGameCenter::IsSignedIn());

    std::optional<std::string> message;
    // Calls the result handler directly with a failure that has no text. The caller still gets a
    // message, "unknown", in place of an empty one.
    ZKPlayGamesLogin::OnLoginResult(false, "", [&](bool, const std::string& m) { message = m; });
    EXPECT_EQ(message, "unknown");
}
} // namespace
