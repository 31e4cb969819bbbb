#pragma once

#include "engine/Result.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <string>

typedef struct ssl_ctx_st SSL_CTX;

// The limits that keep the service answering while some clients are slow,
// idle or many.
struct ZKServerLimits
{
    // Connections served at once; more wait for a worker.
    int Workers = 64;
    // Connections open at once (served or waiting); one more is closed at once.
    int MaxConnections = 512;
    // Connections served at once for one client address, well below the
    // workers so that one address cannot hold them all; more are closed unread.
    int MaxConnectionsPerAddress = 16;
    // A request's line and headers must have arrived this long after its first
    // byte was awaited, however slowly they drip; its body within the next.
    std::chrono::milliseconds HeaderDeadline{10'000};
    std::chrono::milliseconds BodyDeadline{30'000};
    // How long a kept-alive connection may wait for its next request, and how
    // many requests it may carry.
    std::chrono::milliseconds IdleTimeout{5'000};
    int MaxRequestsPerConnection = 100;
};

// An HTTP server (and HTTPS, given a certificate and key) whose connections
// are bounded in time and number, and which reads requests a client sends
// back to back on one connection without waiting between them.
class ZKGuardedHttpServer final : public httplib::Server
{
public:
    explicit ZKGuardedHttpServer(const ZKServerLimits& limits);
    ~ZKGuardedHttpServer() override;

    // Serves TLS on every connection from now on.
    engine::Status UseTls(const std::string& certificateFile, const std::string& keyFile);
    bool UsesTls() const { return m_tls != nullptr; }

    // Tells the connection being served on this thread that its headers are
    // in: its body deadline starts.
    static void HeadersRead();

    // Connections closed unserved because too many were open.
    uint64_t Refused() const { return m_refused; }

private:
    // One connection's place in its address's count, given back when it ends.
    class AddressSlot
    {
    public:
        AddressSlot(ZKGuardedHttpServer* server, std::string key) : m_server(server), m_key(std::move(key)) {}
        AddressSlot(AddressSlot&& other) noexcept
            : m_server(std::exchange(other.m_server, nullptr)), m_key(std::move(other.m_key))
        {
        }
        AddressSlot(const AddressSlot&) = delete;
        AddressSlot& operator=(const AddressSlot&) = delete;
        AddressSlot& operator=(AddressSlot&&) = delete;
        ~AddressSlot()
        {
            if (m_server)
                m_server->ReleaseAddressSlot(m_key);
        }

    private:
        ZKGuardedHttpServer* m_server;
        std::string m_key;
    };

    bool process_and_close_socket(socket_t sock) override;
    std::optional<AddressSlot> TakeAddressSlot(socket_t sock);
    void ReleaseAddressSlot(const std::string& key);

    ZKServerLimits m_limits;
    SSL_CTX* m_tls = nullptr;
    std::shared_ptr<std::atomic<int>> m_open = std::make_shared<std::atomic<int>>(0);
    std::atomic<uint64_t> m_refused{0};
    std::mutex m_addressMutex;
    std::unordered_map<std::string, int> m_perAddress;
    uint64_t m_refusedPerAddress = 0;
};
