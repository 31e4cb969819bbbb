#pragma once

#include "ZKGuardedHttpServer.h"

#include "engine/Result.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

class ZKBackendStore;
class ZKRateLimiter;

struct ZKBackendServiceOptions
{
    // Plain HTTP is served on loopback only: beyond it the tokens and device
    // credentials must travel over TLS, so another host needs both files.
    std::string Host = "127.0.0.1";
    std::string CertificateFile;
    std::string KeyFile;
    ZKServerLimits Limits;
    // Sign-ins: a burst, then one per interval, per client address and per
    // device credential (a burst of 0: no limit).
    int SignInBurstPerAddress = 60;
    std::chrono::milliseconds SignInIntervalPerAddress{1'000};
    int SignInBurstPerCredential = 20;
    std::chrono::milliseconds SignInIntervalPerCredential{3'000};
};

// The backend over HTTP (docs/backend.md). Every call but the sign-in
// carries its session token; a path naming another account than the token's
// is refused. Every answer carries a Date header. The log names the route and
// the status, never a token, a credential or an id; refusals are counted.
class ZKBackendService final
{
public:
    explicit ZKBackendService(ZKBackendStore& store, ZKBackendServiceOptions options = {});
    ~ZKBackendService();
    ZKBackendService(const ZKBackendService&) = delete;
    ZKBackendService& operator=(const ZKBackendService&) = delete;

    // Binds the host (port 0: any free port) and serves on a thread of its
    // own; answers the bound port.
    engine::Result<int> Start(int port);
    // Blocks until the service stops (Stop from another thread, or the end
    // of the process).
    void Wait();
    void Stop();
    int Port() const { return m_port; }

    static bool IsLoopback(const std::string& host);

private:
    engine::Status Route();

    ZKBackendStore& m_store;
    ZKBackendServiceOptions m_options;
    std::unique_ptr<ZKRateLimiter> m_perAddress;
    std::unique_ptr<ZKRateLimiter> m_perCredential;
    std::unique_ptr<ZKGuardedHttpServer> m_server;
    std::thread m_thread;
    int m_port = 0;
};
