#pragma once

#include "ZKIRoomClient.h"
#include "ZKIngamePlayerInfo.h"
#include "ZKPvpPackets.h"
#include "engine/Result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class ZKInMemoryRoomClient;

// A PvP room inside one process: two plays (two contexts, or a play and a
// test) join it and exchange turn commands exactly as through the real room
// service. It keeps one command slot per turn number, opened for one actor;
// it takes a command only from that actor's own client and only into an
// empty slot. Tests also drive its connection states.
class ZKInMemoryRoom final
{
public:
    ZKInMemoryRoom();
    ~ZKInMemoryRoom();
    ZKInMemoryRoom(const ZKInMemoryRoom&) = delete;
    ZKInMemoryRoom& operator=(const ZKInMemoryRoom&) = delete;

    // The joining player's actor number is its place in the join order + 1;
    // the room owns the client and outlives it.
    ZKInMemoryRoomClient& Join(const ZKIngamePlayerInfo& profile);
    void Leave(int32_t actor);
    void SetConnected(int32_t actor, bool connected);
    void SetDraw(bool draw) { m_draw = draw; }

    // What the clients ask.
    bool IsDraw() const { return m_draw; }
    bool IsInRoom(int32_t actor) const;
    bool IsConnected(int32_t actor) const;
    std::vector<ZKIngamePlayerInfo> GetPlayers() const;
    engine::Status OpenTurn(int32_t turn, int32_t actor, int32_t openedBy);
    engine::Status Submit(int32_t sender, const ZKPvpPacket_Command& command);
    std::optional<ZKPvpPacket_Command> GetCommand(int32_t turn) const;
    void Broadcast(const ZKRoomEvent& event);

private:
    struct Member
    {
        ZKIngamePlayerInfo Profile;
        bool InRoom = true;
        bool Connected = true;
        std::unique_ptr<ZKInMemoryRoomClient> Client;
    };
    struct TurnSlot
    {
        int32_t Actor = 0;
        std::optional<ZKPvpPacket_Command> Command;
    };

    Member* Find(int32_t actor);
    const Member* Find(int32_t actor) const;
    engine::Status CheckReachable(int32_t actor) const;

    std::vector<Member> m_members;
    std::map<int32_t, TurnSlot> m_turns;
    bool m_draw = false;
};
