#pragma once

#include <cstdint>

// The records one PvP device sends the other through the room. Their field
// names are the JSON keys of the wire form, so they stay as they are.

enum class ZKPvpCommandType : int32_t
{
    CommandTimeOut = 1,
    UseSkill = 2,
    SwapSuccess = 3,
    SwapFailed = 4,
};

struct ZKPvpPacket_Command
{
    ZKPvpCommandType Type = ZKPvpCommandType::CommandTimeOut;
    int32_t Turn = 0; // the room client fills it
    int32_t Timems = 0;
    int32_t ActorID = 0;
    uint32_t BoardCrc = 0;
    uint32_t ExecuteID = 0;
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    bool operator==(const ZKPvpPacket_Command&) const = default;
};

struct ZKPvpPacket_Emotion
{
    uint32_t EmoID = 0;
    int32_t ActorID = 0;

    bool operator==(const ZKPvpPacket_Emotion&) const = default;
};
