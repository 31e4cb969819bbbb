#pragma once

#include "ZKIngamePlayerInfo.h"
#include "ZKPvpPackets.h"
#include "engine/Result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

enum class ZKRoomEventKind : int32_t
{
    Ev_InputCommand = 1,
    Ev_UseEmotion = 2,
};

// What became of this device's own commands: one sent into a link that went
// quiet is Pending until the room answers it, and Lost when the room let
// this player go without having taken it.
enum class ZKOwnCommandState : int32_t
{
    Taken,
    Pending,
    Lost,
};

struct ZKRoomEvent
{
    ZKRoomEventKind Kind = ZKRoomEventKind::Ev_InputCommand;
    int32_t Number = 0; // the command's turn; 0 for an emotion
    std::variant<ZKPvpPacket_Command, ZKPvpPacket_Emotion> Packet;
};

// One device's view of the PvP room: what the network game mode needs of the
// network manager. A move travels as the command of one turn number; every
// device, the sender included, executes it only when it comes back from the
// room, so both apply the same command stream. The room takes a command only
// from the actor whose turn it is, and only one per turn.
class ZKIRoomClient
{
public:
    using Listener = std::function<void(const ZKRoomEvent&)>;

    virtual ~ZKIRoomClient() = default;

    // Once per frame before the play's update: refreshes the flags below,
    // adds the frame to the inactivity clocks and delivers events. The delta
    // is the frame's scaled time, the clock the turns run on.
    virtual void UpdateNetworkState(float delta) = 0;
    // The match is over for this device: the winner leaves inactive (its
    // place kept for its time-to-live), the loser for good.
    virtual void LeaveRoomAndDisconnect(bool /*becomeInactive*/) {}

    virtual int32_t GetLocalActorNumber() const = 0;
    // Room order; ActorId is each player's actor number.
    virtual std::vector<ZKIngamePlayerInfo> GetPlayerList() const = 0;

    // The turn whose command is awaited, and whose it is. Both devices open
    // each turn for the same actor; a device that disagrees is refused.
    virtual int32_t GetCommandTurn() const = 0;
    virtual engine::Status OpenTurn(int32_t actorId) = 0;
    virtual void IncCommandTurn() = 0;
    // Publishes the command for the current turn (Turn is filled here).
    virtual engine::Status SendInputCommand(const ZKPvpPacket_Command& command) = 0;
    // The command of the current turn once the room holds it.
    virtual std::optional<ZKPvpPacket_Command> GetCurrCommand() const = 0;
    // A command runs here as soon as it is sent; the match it ends is not
    // settled until the room has it.
    virtual ZKOwnCommandState GetOwnCommandState() const { return ZKOwnCommandState::Taken; }

    virtual bool SendEmotion(int32_t actorId, uint32_t emotionId) = 0;
    virtual int32_t AddEventListener(Listener listener) = 0;
    virtual void RemoveEventListener(int32_t id) = 0;

    // The room's draw flag: a device that cannot go on with the match sets
    // it, and the other device's watch ends its play as a draw too.
    virtual void SetIsDraw() = 0;
    virtual bool GetIsDraw() const = 0;
    virtual bool IsMeNotInRoom() const = 0;
    virtual bool IsRoomWithoutOther() const = 0;
    virtual bool IsOtherInactive() const = 0;
    // 30 minus the rounded seconds of lost connection (halves to even), 0
    // past 30; a value below 1 is a forced loss.
    virtual int32_t GetMyRemainInactiveTimeSec() const = 0;
    virtual int32_t GetOtherRemainInactiveTimeSec() const = 0;
    bool IsForceMyLose() const { return GetMyRemainInactiveTimeSec() < 1; }
    // The application was paused or resumed (real time since start-up, in
    // seconds). A room without away clocks counts nothing.
    virtual void OnApplicationPause(bool /*paused*/, double /*realTimeSec*/, float /*frameDelta*/) {}
    // The seconds paused during the play since the turn clock last took them.
    virtual float PauseDuringTimeSec() const { return 0.0f; }
    virtual void ClearPauseDuringTimeSec() {}
    bool IsForceOtherLose() const { return GetOtherRemainInactiveTimeSec() < 1; }
};
