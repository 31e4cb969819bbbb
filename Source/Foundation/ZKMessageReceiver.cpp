/*
 * Forwards each registration to whatever bus GlobalBus points at when the call is made. The
 * receiver keeps no list of its ids, so its destructor asks the bus to remove every registration.
 */
#include "ZKMessageReceiver.h"

#include "ZKMessageBus.h"

ZKMessageBus* ZKMessageReceiver::GlobalBus = nullptr;

ZKMessageReceiver::~ZKMessageReceiver()
{
    if (GlobalBus != nullptr)
        GlobalBus->RemoveReceiverFromAll(this);
}

void ZKMessageReceiver::RegistReceiver(int32_t messageId)
{
    if (GlobalBus != nullptr)
        GlobalBus->AddReceiver(messageId, this);
}

void ZKMessageReceiver::UnregistReceiver(int32_t messageId)
{
    if (GlobalBus != nullptr)
        GlobalBus->RemoveReceiver(messageId, this);
}
