/*
 * Appends each command pushed through the sink to a vector in order of arrival, so a test can
 * compare kinds, actors and values after play.
 */
#pragma once

#include "ZKIAICommandSink.h"
#include "ZKProcessTestPlay.h"

#include <vector>

// Records what the bot pushed.
struct ZKRecordedCommands final : ZKIAICommandSink
{
    struct Command
    {
        ZKAICommandKind Kind;
        int32_t ActorId;
        uint32_t Value1, Value2, Value3;
    };
    std::vector<Command> Commands;
    void PushCommand(ZKAICommandKind kind, int32_t actorId, uint32_t v1, uint32_t v2, uint32_t v3) override
    {
        Commands.push_back({kind, actorId, v1, v2, v3});
    }
};

using ZKSkillTestPlay = ZKProcessTestPlay;
