#pragma once

#include <cstdint>

// The commands the bot plays, numbered as the in-game flow's input commands.
enum class ZKAICommandKind : int32_t
{
    SwapBlock = 0,
    SelectBlock = 2,
    ExecuteSkillForAI = 5,
};

// Where the bot's commands go: the in-game flow implements it with its
// request queue, so a bot's move is played like a player's.
class ZKIAICommandSink
{
public:
    virtual ~ZKIAICommandSink() = default;
    virtual void PushCommand(ZKAICommandKind kind, int32_t actorId, uint32_t value1, uint32_t value2,
                             uint32_t value3) = 0;
};
