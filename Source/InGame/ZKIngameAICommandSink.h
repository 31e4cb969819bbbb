#pragma once

#include "ZKIAICommandSink.h"

class ZKIngameRequestQueue;

// A bot's decisions enter the play as input commands, through the same
// request queue as a player's touches.
class ZKIngameAICommandSink final : public ZKIAICommandSink
{
public:
    explicit ZKIngameAICommandSink(ZKIngameRequestQueue& requests) : m_requests(requests) {}
    void PushCommand(ZKAICommandKind kind, int32_t actorId, uint32_t value1, uint32_t value2,
                     uint32_t value3) override;

private:
    ZKIngameRequestQueue& m_requests;
};
