/*
 * Declares the in-process client that stands where a network client would. It keeps only what
 * belongs to one device: its turn counter, its away clocks, its waiting events and its listeners.
 * Members, command slots and the draw flag are read from the room on each call.
 */
#pragma once

#include "ZKIRoomClient.h"

#include <deque>
#include <map>

class ZKInMemoryRoom;

// One player's side of a ZKInMemoryRoom. Events wait until the client's next
// UpdateNetworkState, as a network's would until the next frame.
class ZKInMemoryRoomClient final : public ZKIRoomClient
{
public:
    ZKInMemoryRoomClient(ZKInMemoryRoom& room, int32_t actor) : m_room(room), m_actor(actor) {}

    void UpdateNetworkState(float delta) override;
    int32_t GetLocalActorNumber() const override { return m_actor; }
    std::vector<ZKIngamePlayerInfo> GetPlayerList() const override;

    int32_t GetCommandTurn() const override { return m_turn; }
    engine::Status OpenTurn(int32_t actorId) override;
    // Advances this device only. Each client counts its own turns, and the two meet again through
    // the turn number they pass to the room.
    void IncCommandTurn() override { ++m_turn; }
    engine::Status SendInputCommand(const ZKPvpPacket_Command& command) override;
    std::optional<ZKPvpPacket_Command> GetCurrCommand() const override;

    bool SendEmotion(int32_t actorId, uint32_t emotionId) override;
    int32_t AddEventListener(Listener listener) override;
    void RemoveEventListener(int32_t id) override { m_listeners.erase(id); }

    void SetIsDraw() override;
    bool GetIsDraw() const override;
    bool IsMeNotInRoom() const override;
    bool IsRoomWithoutOther() const override;
    bool IsOtherInactive() const override;
    int32_t GetMyRemainInactiveTimeSec() const override { return RemainOf(m_myInactive); }
    int32_t GetOtherRemainInactiveTimeSec() const override { return RemainOf(m_otherInactive); }

    // The room hands this client an event to deliver on its next update.
    void Post(const ZKRoomEvent& event) { m_events.push_back(event); }

private:
    static int32_t RemainOf(float seconds);

    // The room owns this client through a unique_ptr, so the reference holds for the client's
    // whole life.
    ZKInMemoryRoom& m_room;
    int32_t m_actor;
    int32_t m_turn = 0;
    // Both clocks are in seconds and only grow: two absences of 10 s leave 10 of the 30.
    float m_myInactive = 0.0f;
    float m_otherInactive = 0.0f;
    std::deque<ZKRoomEvent> m_events;
    std::map<int32_t, Listener> m_listeners;
    // Ids rise and are not handed out twice, so an old id cannot remove a newer listener.
    int32_t m_nextListener = 1;
};
