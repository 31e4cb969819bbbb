/*
 * Joins the time helper, the message sender and the message bus to one process-wide world clock,
 * and undoes those joins on request.
 */
#include "ZKFoundationStartup.h"

#include "ZKMessageBus.h"
#include "ZKMessageSender.h"
#include "ZKTimeUtil.h"
#include "ZKWorldClock.h"

namespace
{
ZKWorldClock& WorldClock()
{
    static ZKWorldClock clock;
    return clock;
}
} // namespace

void ZKFoundationStartup::Connect()
{
    ZKTimeUtil::SetEngineClock(&WorldClock());
    ZKMessageSender::SetBusLookup([] { return ZKSingleton<ZKMessageBus>::Instance(); });
}

void ZKFoundationStartup::Disconnect()
{
    ZKTimeUtil::SetEngineClock(nullptr);
    ZKMessageSender::SetBusLookup({});
    if (ZKMessageBus* bus = ZKSingleton<ZKMessageBus>::Instance())
        bus->SetTimeSource({});
}

ZKMessageBus* ZKFoundationStartup::CreateMessageBus()
{
    // Looked up before CreateInstance, because afterwards a new bus cannot be told from an old
    // one. A bus already there keeps its time source and is not initialised again.
    const bool made = ZKSingleton<ZKMessageBus>::Instance() == nullptr;
    ZKSingleton<ZKMessageBus>::CreateInstance();
    ZKMessageBus* bus = ZKSingleton<ZKMessageBus>::Instance();
    if (made)
    {
        bus->SetTimeSource([] { return WorldClock().GetTime(); });
        bus->Initialize();
    }
    return bus;
}
