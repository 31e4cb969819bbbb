#pragma once

#include "ZKRoomProtocol.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One thread that carries the network traffic of any number of room
// connections (one game has one; the benchmark has hundreds).
class ZKRoomNetwork final
{
public:
    ZKRoomNetwork();
    ~ZKRoomNetwork();
    ZKRoomNetwork(const ZKRoomNetwork&) = delete;
    ZKRoomNetwork& operator=(const ZKRoomNetwork&) = delete;

    struct Impl;
    Impl& Inner() { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};

struct ZKRoomConnectionOptions
{
    std::string Host = "127.0.0.1";
    int Port = 0;
    // A ping goes out this often; a service silent for the timeout is lost.
    std::chrono::milliseconds HeartbeatInterval{1000};
    std::chrono::milliseconds HeartbeatTimeout{5000};
    ZKRoomProtocol::TimeSource Clock;
};

// A framed message link to the room service. Messages are handed out only by
// Poll, on the caller's thread, so the caller's state is never touched from
// the network thread. Besides the service's own messages Poll hands out
// {"op": "connected"} and {"op": "closed", "error": text}, once each per Open.
class ZKRoomConnection final
{
public:
    ZKRoomConnection(std::shared_ptr<ZKRoomNetwork> network, ZKRoomConnectionOptions options);
    ~ZKRoomConnection();
    ZKRoomConnection(const ZKRoomConnection&) = delete;
    ZKRoomConnection& operator=(const ZKRoomConnection&) = delete;

    // Starts connecting; an open link is closed first. A greeting goes out
    // as the link's first frame, before any heartbeat, however late the
    // caller polls "connected".
    void Open(const nlohmann::json& greeting = nullptr);
    void Send(const nlohmann::json& message);
    // Closes the link once what was sent has gone out; its "closed" is not
    // reported.
    void Close();
    // The link breaks as a lost network would break it ("closed" is reported).
    void Drop();
    std::vector<nlohmann::json> Poll();

    struct Link;

private:
    std::shared_ptr<ZKRoomNetwork> m_network;
    ZKRoomConnectionOptions m_options;
    std::shared_ptr<Link> m_link;
};
