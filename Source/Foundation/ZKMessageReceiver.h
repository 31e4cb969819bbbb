#pragma once

#include "ZKIMessageReceiver.h"

#include <cstdint>

class ZKMessageBus;

// Base of receivers that live on the global bus (scene frameworks, lobby
// contents controllers). Registering before a global bus exists does nothing.
class ZKMessageReceiver : public ZKIMessageReceiver
{
public:
    // Set by ZKMessageBus::Initialize; cleared when that bus is destroyed.
    static ZKMessageBus* GlobalBus;

    ZKMessageReceiver() = default;
    // Leaves the global bus, so that a receiver destroyed while registered is
    // never called afterwards.
    ~ZKMessageReceiver() override;

    ZKMessageReceiver(const ZKMessageReceiver&) = delete;
    ZKMessageReceiver& operator=(const ZKMessageReceiver&) = delete;

    void RegistReceiver(int32_t messageId) override;
    void UnregistReceiver(int32_t messageId) override;
    void OnMessageProc(const ZKUIMessage&) override {}
};
