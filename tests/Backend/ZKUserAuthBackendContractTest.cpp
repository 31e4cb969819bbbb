#include "ZKBackendEnvironments.h"
#include "ZKTestMainQueue.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
const std::string kDeviceA = "device-credential-aaaaaaaaaaaa";
const std::string kDeviceB = "device-credential-bbbbbbbbbbbb";

using Factory = std::unique_ptr<ZKBackendEnvironment> (*)();

struct Text
{
    std::optional<std::pair<bool, std::string>> answer;
    ZKUserAuthBackend::TextCallback Callback()
    {
        return [this](bool ok, const std::string& text) { answer.emplace(ok, text); };
    }
};
struct Done
{
    std::optional<bool> answer;
    ZKUserAuthBackend::DoneCallback Callback()
    {
        return [this](bool ok) { answer = ok; };
    }
};

class BackendContract : public ::testing::TestWithParam<Factory>
{
protected:
    void SetUp() override { env = GetParam()(); }

    std::unique_ptr<ZKUserAuthBackend> Device(const std::string& credential)
    {
        auto backend = env->Make(credential, queue.Poster());
        backend->Initialize();
        return backend;
    }
    template <class A> auto Wait(A& a)
    {
        EXPECT_TRUE(queue.RunUntil([&] { return a.answer.has_value(); }));
        return *a.answer;
    }
    std::string SignIn(ZKUserAuthBackend& backend)
    {
        Text t;
        backend.SignIn(t.Callback());
        EXPECT_FALSE(t.answer.has_value()); // never inside the call
        auto [ok, id] = Wait(t);
        EXPECT_TRUE(ok);
        return id;
    }
    bool Upload(ZKUserAuthBackend& backend, const std::string& text)
    {
        Done d;
        backend.UploadUserData(text, d.Callback());
        EXPECT_FALSE(d.answer.has_value());
        return Wait(d);
    }
    std::pair<bool, std::string> Download(ZKUserAuthBackend& backend)
    {
        Text t;
        backend.DownloadUserData(t.Callback());
        EXPECT_FALSE(t.answer.has_value());
        return Wait(t);
    }

    ZKTestMainQueue queue;
    std::unique_ptr<ZKBackendEnvironment> env;
};

TEST_P(BackendContract, SignedOutEverythingFailsWithoutTouchingTheStore)
{
    auto device = Device(kDeviceA);
    EXPECT_FALSE(device->IsSignedIn());
    EXPECT_EQ(device->GetAuthID(), "");
    EXPECT_EQ(device->GetAuthType(), ZKAuthProviderKind::Editor);
    EXPECT_EQ(Download(*device), std::make_pair(false, std::string()));
    EXPECT_FALSE(Upload(*device, R"({"Level":1})"));
    Done rank;
    device->WriteRankScore("pvp", 5, rank.Callback());
    EXPECT_FALSE(Wait(rank));
}

TEST_P(BackendContract, ANewAccountHoldsNoCopyUntilItUploads)
{
    auto device = Device(kDeviceA);
    const std::string id = SignIn(*device);
    EXPECT_FALSE(id.empty());
    EXPECT_TRUE(device->IsSignedIn());
    EXPECT_EQ(device->GetAuthID(), id);
    EXPECT_EQ(device->GetAuthType(), ZKAuthProviderKind::Editor);
    EXPECT_EQ(Download(*device), std::make_pair(true, std::string()));
    EXPECT_TRUE(Upload(*device, R"({"Level":3})"));
    EXPECT_EQ(Download(*device), std::make_pair(true, std::string(R"({"Level":3})")));
    EXPECT_TRUE(Upload(*device, R"({"Level":4})"));
    EXPECT_EQ(Download(*device), std::make_pair(true, std::string(R"({"Level":4})")));
    // What is not a copy is not stored.
    EXPECT_FALSE(Upload(*device, "not json"));
    EXPECT_EQ(Download(*device).second, R"({"Level":4})");
}

TEST_P(BackendContract, TheDeviceCredentialNamesTheAccountAndAccountsStayApart)
{
    auto a = Device(kDeviceA);
    auto b = Device(kDeviceB);
    const std::string idA = SignIn(*a);
    const std::string idB = SignIn(*b);
    EXPECT_NE(idA, idB);
    ASSERT_TRUE(Upload(*a, R"({"Level":10})"));
    ASSERT_TRUE(Upload(*b, R"({"Level":20})"));
    EXPECT_EQ(Download(*a).second, R"({"Level":10})");
    EXPECT_EQ(Download(*b).second, R"({"Level":20})");
    // The same device again, as after a restart.
    a.reset();
    auto again = Device(kDeviceA);
    EXPECT_EQ(SignIn(*again), idA);
    EXPECT_EQ(Download(*again).second, R"({"Level":10})");
}

TEST_P(BackendContract, SignOutIsAtOnceAndTheCopyStays)
{
    auto device = Device(kDeviceA);
    SignIn(*device);
    ASSERT_TRUE(Upload(*device, R"({"Level":5})"));
    device->SignOut();
    EXPECT_FALSE(device->IsSignedIn());
    EXPECT_EQ(device->GetAuthID(), "");
    EXPECT_EQ(Download(*device), std::make_pair(false, std::string()));
    SignIn(*device);
    EXPECT_EQ(Download(*device).second, R"({"Level":5})");
}

TEST_P(BackendContract, ASignInAnsweredAfterASignOutLeavesThePlayerSignedOut)
{
    auto device = Device(kDeviceA);
    Text t;
    device->SignIn(t.Callback());
    device->SignOut();
    auto [ok, text] = Wait(t);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(device->IsSignedIn());
}

TEST_P(BackendContract, SwitchesAndOwnRankLines)
{
    auto device = Device(kDeviceA);
    SignIn(*device);
    std::optional<std::pair<bool, ZKRemoteSwitchValues>> switches;
    device->GetRemoteSwitches([&](bool ok, const ZKRemoteSwitchValues& v) { switches.emplace(ok, v); });
    ASSERT_TRUE(queue.RunUntil([&] { return switches.has_value(); }));
    EXPECT_TRUE(switches->first);
    EXPECT_EQ(switches->second, ZKRemoteSwitchValues{});
    Done good, bad;
    device->WriteRankScore("mergematch", 1200, good.Callback());
    device->WriteRankScore("weekly", 1, bad.Callback());
    EXPECT_TRUE(Wait(good));
    EXPECT_FALSE(Wait(bad));
}

TEST_P(BackendContract, AReleasedBackendAnswersNothingMore)
{
    auto device = Device(kDeviceA);
    SignIn(*device);
    Done d;
    device->UploadUserData(R"({"Level":1})", d.Callback());
    device->Release();
    EXPECT_FALSE(device->IsSignedIn());
    queue.Drain();
    EXPECT_FALSE(d.answer.has_value());
}

std::unique_ptr<ZKBackendEnvironment> Fake()
{
    return std::make_unique<ZKFakeEnvironment>();
}
std::unique_ptr<ZKBackendEnvironment> Embedded()
{
    return std::make_unique<ZKEmbeddedEnvironment>();
}
std::unique_ptr<ZKBackendEnvironment> Http()
{
    return std::make_unique<ZKHttpEnvironment>();
}

INSTANTIATE_TEST_SUITE_P(AllBackends, BackendContract, ::testing::Values(&Fake, &Embedded, &Http),
                         [](const ::testing::TestParamInfo<Factory>& param)
                         {
                             const Factory f = param.param;
                             return f == &Fake ? "Fake" : f == &Embedded ? "Embedded" : "Http";
                         });
} // namespace
