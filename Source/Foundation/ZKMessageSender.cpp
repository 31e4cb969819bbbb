/*
 * Looks the bus up afresh on every call and forwards to it, so a bus that is replaced or destroyed
 * between calls is noticed.
 */
#include "ZKMessageSender.h"

#include "ZKMessageBus.h"
#include "ZKMessageReceiver.h"

namespace
{
// The function-local static is built on first use, so a lookup can be installed even while other
// static objects are being initialised.
ZKMessageSender::BusLookup& Lookup()
{
    static ZKMessageSender::BusLookup lookup;
    return lookup;
}
} // namespace

void ZKMessageSender::SetBusLookup(BusLookup lookup)
{
    Lookup() = std::move(lookup);
}

ZKMessageBus* ZKMessageSender::GetBus()
{
    // An installed lookup that returns null does not fall back to GlobalBus; the call then does
    // nothing.
    return Lookup() ? Lookup()() : ZKMessageReceiver::GlobalBus;
}

void ZKMessageSender::Send(std::shared_ptr<const ZKUIMessage> message)
{
    SendDelayed(std::move(message), 0.0f);
}

void ZKMessageSender::SendAndFlush(std::shared_ptr<const ZKUIMessage> message)
{
    if (ZKMessageBus* bus = GetBus())
    {
        bus->Send(std::move(message), 0.0f);
        bus->Flush();
    }
}

void ZKMessageSender::SendDelayed(std::shared_ptr<const ZKUIMessage> message, float delaySeconds)
{
    if (ZKMessageBus* bus = GetBus())
        bus->Send(std::move(message), delaySeconds);
}

void ZKMessageSender::AddReceiver(int32_t messageId, ZKIMessageReceiver* receiver)
{
    if (ZKMessageBus* bus = GetBus())
        bus->AddReceiver(messageId, receiver);
}
