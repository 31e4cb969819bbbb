#pragma once

#include "engine/Result.h"

#include <memory>
#include <thread>

class ZKBackendStore;
namespace httplib
{
class Server;
}

// The backend over HTTP on the loopback interface (docs/backend.md). Every
// call but the sign-in carries its session token; a path naming another
// account than the token's is refused. Every answer carries a Date header.
// The log names the route and the status, never a token or an id.
class ZKBackendService final
{
public:
    explicit ZKBackendService(ZKBackendStore& store);
    ~ZKBackendService();
    ZKBackendService(const ZKBackendService&) = delete;
    ZKBackendService& operator=(const ZKBackendService&) = delete;

    // Binds 127.0.0.1 (port 0: any free port) and serves on a thread of its
    // own; answers the bound port.
    engine::Result<int> Start(int port);
    // Blocks until the service stops (Stop from another thread, or the end
    // of the process).
    void Wait();
    void Stop();
    int Port() const { return m_port; }

private:
    void Route();

    ZKBackendStore& m_store;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
};
