/*
 * Turns the room's shared state into one player's view of it. Calls that change the match are
 * stamped with this client's own turn and actor number and passed to the room. Events come back
 * through a queue that UpdateNetworkState empties once per frame, after adding the frame to the
 * away clocks.
 */
#include "ZKInMemoryRoomClient.h"

#include "ZKInMemoryRoom.h"

#include <cmath>

namespace
{
// How long a player may be away before the play is given up for them.
constexpr int32_t InactiveLimitSeconds = 30;
} // namespace

int32_t ZKInMemoryRoomClient::RemainOf(float seconds)
{
    // With the default rounding mode halves go to the even number: 0.5 s leaves 30, 1.5 s leaves
    // 28, 29.5 s leaves 0. Longer absences stay at 0, never negative.
    const auto r = static_cast<int32_t>(std::nearbyint(seconds));
    return r <= InactiveLimitSeconds ? InactiveLimitSeconds - r : 0;
}

void ZKInMemoryRoomClient::UpdateNetworkState(float delta)
{
    if (IsMeNotInRoom())
        m_myInactive += delta;
    if (IsOtherInactive())
        m_otherInactive += delta;
    // A listener may send in response; what that posts waits for the next
    // frame, as it would on a network.
    std::deque<ZKRoomEvent> events;
    events.swap(m_events);
    // Each event walks its own copy of the map, so a listener may add or remove listeners while it
    // runs; the change counts from the next event on.
    for (const ZKRoomEvent& event : events)
        for (const auto& [id, listener] : std::map<int32_t, Listener>(m_listeners))
            listener(event);
}

std::vector<ZKIngamePlayerInfo> ZKInMemoryRoomClient::GetPlayerList() const
{
    return m_room.GetPlayers();
}

engine::Status ZKInMemoryRoomClient::OpenTurn(int32_t actorId)
{
    return m_room.OpenTurn(m_turn, actorId, m_actor);
}

engine::Status ZKInMemoryRoomClient::SendInputCommand(const ZKPvpPacket_Command& command)
{
    ZKPvpPacket_Command stamped = command;
    stamped.Turn = m_turn;
    return m_room.Submit(m_actor, stamped);
}

std::optional<ZKPvpPacket_Command> ZKInMemoryRoomClient::GetCurrCommand() const
{
    // Empty both when the turn is not open yet and when it is open but still waits for its
    // command.
    return m_room.GetCommand(m_turn);
}

bool ZKInMemoryRoomClient::SendEmotion(int32_t actorId, uint32_t emotionId)
{
    if (actorId != m_actor || !m_room.IsConnected(m_actor))
        return false;
    m_room.Broadcast(ZKRoomEvent{ZKRoomEventKind::Ev_UseEmotion, 0, ZKPvpPacket_Emotion{emotionId, m_actor}});
    return true;
}

int32_t ZKInMemoryRoomClient::AddEventListener(Listener listener)
{
    const int32_t id = m_nextListener++;
    m_listeners.emplace(id, std::move(listener));
    return id;
}

void ZKInMemoryRoomClient::SetIsDraw()
{
    // A player who left has no room to set it in.
    if (m_room.IsInRoom(m_actor))
        m_room.SetDraw(true);
}

bool ZKInMemoryRoomClient::GetIsDraw() const
{
    return m_room.IsDraw();
}

bool ZKInMemoryRoomClient::IsMeNotInRoom() const
{
    return !m_room.IsConnected(m_actor);
}

bool ZKInMemoryRoomClient::IsRoomWithoutOther() const
{
    // A player who only lost the connection is still listed, so this turns true only when the
    // other has left or has not joined.
    for (const ZKIngamePlayerInfo& p : m_room.GetPlayers())
        if (p.ActorId != m_actor)
            return false;
    return true;
}

bool ZKInMemoryRoomClient::IsOtherInactive() const
{
    for (const ZKIngamePlayerInfo& p : m_room.GetPlayers())
        if (p.ActorId != m_actor && !m_room.IsConnected(p.ActorId))
            return true;
    return false;
}
