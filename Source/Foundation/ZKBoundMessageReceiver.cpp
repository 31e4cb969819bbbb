/*
 * Passes registration calls on to the bus given at construction, skipping them when it is null,
 * and asks that bus to drop the receiver on destruction.
 */
#include "ZKBoundMessageReceiver.h"

#include "ZKMessageBus.h"

ZKBoundMessageReceiver::~ZKBoundMessageReceiver()
{
    if (m_bus != nullptr)
        m_bus->RemoveReceiverFromAll(this);
}

void ZKBoundMessageReceiver::RegistReceiver(int32_t messageId)
{
    if (m_bus != nullptr)
        m_bus->AddReceiver(messageId, this);
}

void ZKBoundMessageReceiver::UnregistReceiver(int32_t messageId)
{
    if (m_bus != nullptr)
        m_bus->RemoveReceiver(messageId, this);
}
