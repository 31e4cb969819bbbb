#pragma once

#include "ZKUIMessage.h"

#include <cstdint>
#include <functional>
#include <memory>

class ZKIMessageReceiver;
class ZKMessageBus;

// Sends on the game's one bus. Every call does nothing while there is no bus.
class ZKMessageSender final
{
public:
    // Where the game's bus is found. By default it is ZKMessageReceiver::GlobalBus;
    // the single-instance holder installs its own slot here. Empty restores the default.
    using BusLookup = std::function<ZKMessageBus*()>;
    static void SetBusLookup(BusLookup lookup);
    static ZKMessageBus* GetBus();

    // Delivered at the next flush.
    static void Send(std::shared_ptr<const ZKUIMessage> message);
    // Delivered before this returns, together with everything else already due.
    static void SendAndFlush(std::shared_ptr<const ZKUIMessage> message);
    static void SendDelayed(std::shared_ptr<const ZKUIMessage> message, float delaySeconds);
    static void AddReceiver(int32_t messageId, ZKIMessageReceiver* receiver);
};
