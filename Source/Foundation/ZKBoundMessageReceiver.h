#pragma once

#include "ZKIMessageReceiver.h"

#include <cstdint>

class ZKMessageBus;

// A receiver tied to one bus given at construction instead of the global one.
// The bus must outlive the receiver.
class ZKBoundMessageReceiver : public ZKIMessageReceiver
{
public:
    explicit ZKBoundMessageReceiver(ZKMessageBus* bus) : m_bus(bus) {}
    ~ZKBoundMessageReceiver() override;

    ZKBoundMessageReceiver(const ZKBoundMessageReceiver&) = delete;
    ZKBoundMessageReceiver& operator=(const ZKBoundMessageReceiver&) = delete;

    ZKMessageBus* GetBus() const { return m_bus; }

    void RegistReceiver(int32_t messageId) override;
    void UnregistReceiver(int32_t messageId) override;
    void OnMessageProc(const ZKUIMessage&) override {}

private:
    ZKMessageBus* m_bus;
};
