#pragma once

#include "ZKRoomProtocol.h"

#include "engine/Result.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The account a sign-in token belongs to, checked against the backend the
// game signs in to; an error refuses the client.
using ZKRoomTokenCheck = std::function<engine::Result<std::string>(std::string_view token)>;

struct ZKRoomServerOptions
{
    // Plain TCP, so loopback unless told otherwise.
    std::string Host = "127.0.0.1";
    ZKRoomTokenCheck CheckToken;
    // A client silent this long has lost its connection (it pings every second).
    std::chrono::milliseconds HeartbeatTimeout{5000};
    // How often rooms are swept for expired players and empty rooms.
    std::chrono::milliseconds SweepInterval{100};
    // The longest time-to-live a client may ask for a player or an empty room.
    std::chrono::milliseconds MaxTimeToLive{300000};
    // Silences and time-to-lives are measured on this (the steady clock when
    // empty); the sweep itself runs every SweepInterval of real time.
    ZKRoomProtocol::TimeSource Clock;
    // Where the service's own words go (stderr by default); called on the
    // service's thread.
    std::function<void(std::string_view)> Log;
};

// The figures a test or the benchmark reads.
struct ZKRoomServerStats
{
    int32_t Connections = 0;
    int32_t Rooms = 0;
    int64_t Refused = 0; // messages refused (not the sender's, out of turn, malformed)
};

// The real-time room service of PvP: rooms of two found by their
// lobby-visible properties, player and room properties, events passed to the
// other members in order and kept in the room's cache for whoever joins or
// rejoins, players kept inactive for their time-to-live, empty rooms for
// theirs. The sender of everything is the connection's own player, never a
// word in the message. Every room lives on the service's one thread.
class ZKRoomServer final
{
public:
    explicit ZKRoomServer(ZKRoomServerOptions options);
    ~ZKRoomServer();
    ZKRoomServer(const ZKRoomServer&) = delete;
    ZKRoomServer& operator=(const ZKRoomServer&) = delete;

    // Listens (port 0 takes a free one) and answers the bound port.
    engine::Result<int> Start(int port);
    void Stop();
    // Blocks until Stop.
    void Wait();
    ZKRoomServerStats Stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
