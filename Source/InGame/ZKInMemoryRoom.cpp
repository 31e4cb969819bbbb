/*
 * Holds the shared state of a match played inside one process: the members in join order, one
 * command slot per turn number and the draw flag. A client opens a turn for an actor and then
 * submits that actor's command. The room checks the sender and the slot, stores the command and
 * posts it to the connected members' queues. A refused call returns an error status and leaves the
 * slots as they were.
 */
#include "ZKInMemoryRoom.h"

#include "ZKInMemoryRoomClient.h"

#include <string>

namespace
{
using engine::MakeError;
std::string Actor(int32_t actor)
{
    return "actor " + std::to_string(actor);
}
} // namespace

ZKInMemoryRoom::ZKInMemoryRoom() = default;
ZKInMemoryRoom::~ZKInMemoryRoom() = default;

ZKInMemoryRoomClient& ZKInMemoryRoom::Join(const ZKIngamePlayerInfo& profile)
{
    // Leaving only clears a flag and members are not erased, so the size gives fresh numbers: the
    // first join is actor 1, the second actor 2, even if actor 1 has left by then.
    const auto actor = static_cast<int32_t>(m_members.size()) + 1;
    Member m;
    m.Profile = profile;
    m.Profile.ActorId = actor;
    m.Client = std::make_unique<ZKInMemoryRoomClient>(*this, actor);
    m_members.push_back(std::move(m));
    // The client lives on the heap, so this reference stays valid when a later join makes
    // m_members reallocate.
    return *m_members.back().Client;
}

ZKInMemoryRoom::Member* ZKInMemoryRoom::Find(int32_t actor)
{
    for (Member& m : m_members)
        if (m.Profile.ActorId == actor)
            return &m;
    return nullptr;
}

const ZKInMemoryRoom::Member* ZKInMemoryRoom::Find(int32_t actor) const
{
    // The cast is sound because the non-const Find only reads, and its result goes out as const
    // again.
    return const_cast<ZKInMemoryRoom*>(this)->Find(actor);
}

void ZKInMemoryRoom::Leave(int32_t actor)
{
    if (Member* m = Find(actor))
        m->InRoom = false;
}

void ZKInMemoryRoom::SetConnected(int32_t actor, bool connected)
{
    if (Member* m = Find(actor))
        m->Connected = connected;
}

bool ZKInMemoryRoom::IsInRoom(int32_t actor) const
{
    const Member* m = Find(actor);
    return m != nullptr && m->InRoom;
}

bool ZKInMemoryRoom::IsConnected(int32_t actor) const
{
    const Member* m = Find(actor);
    // Leave does not touch Connected, so both flags are needed here.
    return m != nullptr && m->InRoom && m->Connected;
}

std::vector<ZKIngamePlayerInfo> ZKInMemoryRoom::GetPlayers() const
{
    std::vector<ZKIngamePlayerInfo> players;
    for (const Member& m : m_members)
        if (m.InRoom)
            players.push_back(m.Profile);
    return players;
}

engine::Status ZKInMemoryRoom::CheckReachable(int32_t actor) const
{
    if (!IsInRoom(actor))
        return MakeError(Actor(actor) + " is not in the room");
    if (!IsConnected(actor))
        return MakeError(Actor(actor) + " has lost the connection");
    return {};
}

engine::Status ZKInMemoryRoom::OpenTurn(int32_t turn, int32_t actor, int32_t openedBy)
{
    if (auto st = CheckReachable(openedBy); !st)
        return st;
    if (!IsInRoom(actor))
        return MakeError("turn " + std::to_string(turn) + " cannot go to " + Actor(actor) +
                         ", not in the room");
    // try_emplace keeps an existing slot, so both devices may open the same turn. If turn 3 was
    // opened for actor 1, a second opening for actor 1 succeeds and keeps any stored command,
    // while one for actor 2 is refused.
    auto [slot, added] = m_turns.try_emplace(turn, TurnSlot{actor, std::nullopt});
    if (!added && slot->second.Actor != actor)
        return MakeError("turn " + std::to_string(turn) + " is " + Actor(slot->second.Actor) + "'s, not " +
                         Actor(actor) + "'s: the plays disagree");
    return {};
}

engine::Status ZKInMemoryRoom::Submit(int32_t sender, const ZKPvpPacket_Command& command)
{
    if (auto st = CheckReachable(sender); !st)
        return st;
    // The sender is the client's own actor, never the packet's word for it.
    if (command.ActorID != sender)
        return MakeError(Actor(sender) + " sent a command in the name of " + Actor(command.ActorID));
    auto slot = m_turns.find(command.Turn);
    if (slot == m_turns.end())
        return MakeError("turn " + std::to_string(command.Turn) + " is not open");
    if (slot->second.Actor != sender)
        return MakeError("turn " + std::to_string(command.Turn) + " is " + Actor(slot->second.Actor) +
                         "'s, not " + Actor(sender) + "'s");
    if (slot->second.Command)
        return MakeError("turn " + std::to_string(command.Turn) + " already has its command");
    // Stored before the broadcast, so a listener told of the command can already read it with
    // GetCommand.
    slot->second.Command = command;
    Broadcast(ZKRoomEvent{ZKRoomEventKind::Ev_InputCommand, command.Turn, command});
    return {};
}

std::optional<ZKPvpPacket_Command> ZKInMemoryRoom::GetCommand(int32_t turn) const
{
    auto slot = m_turns.find(turn);
    if (slot == m_turns.end())
        return std::nullopt;
    return slot->second.Command;
}

void ZKInMemoryRoom::Broadcast(const ZKRoomEvent& event)
{
    // The sender gets its own event too. A member away at this moment gets none, but the command
    // stays readable in its slot.
    for (Member& m : m_members)
        if (m.InRoom && m.Connected)
            m.Client->Post(event);
}
