#include "ZKIngameAICommandSink.h"

#include "ZKIngameRequestQueue.h"
#include "ZKInputCommand.h"

void ZKIngameAICommandSink::PushCommand(ZKAICommandKind kind, int32_t actorId, uint32_t value1,
                                        uint32_t value2, uint32_t value3)
{
    // The bot's kinds carry the input command numbers.
    m_requests.Add(
        ZKInputCommand::Create(static_cast<ZKInputCommandKind>(kind), actorId, value1, value2, value3));
}
