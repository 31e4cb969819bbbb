// Secrets beyond loopback travel only over TLS: the service serves HTTPS
// given a certificate, and the game speaks it and refuses plain HTTP to any
// other host.
#include "ZKBackendService.h"
#include "ZKBackendStore.h"
#include "ZKHttpUserAuthBackend.h"
#include "ZKTestMainQueue.h"
#include "ZKTestTls.h"
#include "ZKUnbiasedTime.h"
#include "ZKUserAuthProxy.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

class BackendTlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store = std::move(ZKBackendStore::Open(":memory:").value());
        ZKBackendServiceOptions options;
        options.CertificateFile = certificate.CertificateFile();
        options.KeyFile = certificate.KeyFile();
        service = std::make_unique<ZKBackendService>(*store, options);
        auto started = service->Start(0);
        ASSERT_TRUE(started.ok()) << started.error().ToString();
        port = *started;
    }
    void TearDown() override { service->Stop(); }

    // Signs in, uploads a first copy and reads it back; false at the first failure.
    bool RoundTrip(ZKHttpUserAuthBackend& backend)
    {
        backend.Initialize();
        std::optional<bool> signedIn;
        backend.SignIn([&](bool ok, const std::string&) { signedIn = ok; });
        EXPECT_TRUE(queue.RunUntil([&] { return signedIn.has_value(); }));
        if (!signedIn.value_or(false))
            return false;
        std::optional<bool> stored;
        backend.UploadUserData(R"({"Level":4})", [&](ZKUploadAnswer a) { stored = a.Stored; });
        EXPECT_TRUE(queue.RunUntil([&] { return stored.has_value(); }));
        std::optional<std::string> text;
        backend.DownloadUserData([&](bool ok, const std::string& t) { text = ok ? t : "failed"; });
        EXPECT_TRUE(queue.RunUntil([&] { return text.has_value(); }));
        backend.Release();
        return stored.value_or(false) && text == R"({"Level":4})";
    }

    ZKTestCertificate certificate{fs::temp_directory_path() / ("zk-tls-" + std::to_string(::getpid()))};
    std::unique_ptr<ZKBackendStore> store;
    std::unique_ptr<ZKBackendService> service;
    int port = 0;
    ZKTestMainQueue queue;
};

TEST_F(BackendTlsTest, TheGameSpeaksTlsToAServerItTrusts)
{
    ZKHttpUserAuthBackend trusted(ZKBackendEndpoint{"127.0.0.1", port, true, certificate.CertificateFile()},
                                  "device-credential-aaaaaaaaaaaa", queue.Poster());
    EXPECT_TRUE(RoundTrip(trusted));

    // The system does not trust this certificate: nothing is sent past the handshake.
    ZKHttpUserAuthBackend untrusted(ZKBackendEndpoint{"127.0.0.1", port, true, {}},
                                    "device-credential-aaaaaaaaaaaa", queue.Poster());
    EXPECT_FALSE(RoundTrip(untrusted));

    // Plain HTTP gets no answer from the TLS port.
    httplib::Client plain("127.0.0.1", port);
    plain.set_read_timeout(2, 0);
    auto res = plain.Get("/v1/time");
    EXPECT_TRUE(!res || res->status >= 400);
}

// The game clock asks the same backend, so it trusts the same certificates:
// a backend of one's own, signed by itself, sets the clock too.
TEST_F(BackendTlsTest, TheGameClockTrustsTheCertificatesTheBackendIsTrustedWith)
{
    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/v1/time";
    const auto ask = [&](const std::string& caFile)
    {
        std::optional<ZKUnbiasedTime::WebAnswer> answer;
        // Kept while the GET runs: the fetcher's end stops its GETs.
        const ZKUnbiasedTime::Fetcher fetch = ZKUnbiasedTime::HttpFetcher(url, queue.Poster(), caFile);
        fetch([&](const ZKUnbiasedTime::WebAnswer& a) { answer = a; });
        EXPECT_TRUE(queue.RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(ZKUnbiasedTime::WebAnswer{});
    };
    const ZKUnbiasedTime::WebAnswer trusted = ask(certificate.CertificateFile());
    EXPECT_EQ(trusted.outcome, ZKUnbiasedTime::Outcome::Success);
    EXPECT_FALSE(trusted.date.empty());
    // Not trusted by the system: no answer, so no time (not the device's).
    EXPECT_EQ(ask({}).outcome, ZKUnbiasedTime::Outcome::ConnectionError);
}

TEST(BackendTls, PlainHttpIsServedAndSpokenOnLoopbackOnly)
{
    auto store = std::move(ZKBackendStore::Open(":memory:").value());
    ZKBackendServiceOptions beyond;
    beyond.Host = "0.0.0.0";
    ZKBackendService open(*store, beyond);
    EXPECT_FALSE(open.Start(0).ok()) << "no certificate, so no other address";

    struct Case
    {
        const char* address;
        bool ok;
        bool tls;
    };
    const Case cases[] = {
        {"127.0.0.1:8734", true, false},        {"localhost:8734", true, false},
        {"http://127.0.0.1:8734", true, false}, {"https://127.0.0.1:8734", true, true},
        {"backend.example:443", true, true},    {"https://backend.example:443", true, true},
        {"10.1.2.3:8734", true, true},          {"http://backend.example:80", false, false},
        {"http://10.1.2.3:8734", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.address);
        auto endpoint = ZKUserAuthProxy::ParseEndpoint(c.address);
        ASSERT_EQ(endpoint.ok(), c.ok);
        if (endpoint.ok())
        {
            EXPECT_EQ(endpoint->Tls, c.tls);
        }
    }

    // A backend told to speak plain HTTP to another host sends nothing.
    ZKTestMainQueue queue;
    ZKHttpUserAuthBackend clear(ZKBackendEndpoint{"10.1.2.3", 8734, false, {}},
                                "device-credential-aaaaaaaaaaaa", queue.Poster());
    clear.Initialize();
    std::optional<bool> signedIn;
    clear.SignIn([&](bool ok, const std::string&) { signedIn = ok; });
    ASSERT_TRUE(queue.RunUntil([&] { return signedIn.has_value(); }));
    EXPECT_FALSE(*signedIn);
    clear.Release();
}
} // namespace
