#pragma once

#include <cstdint>

class ZKUIMessage;

// Anything that takes messages from a bus. Components that cannot derive from
// ZKMessageReceiver implement this and register on a bus themselves.
class ZKIMessageReceiver
{
public:
    virtual ~ZKIMessageReceiver() = default;

    virtual void RegistReceiver(int32_t messageId) = 0;
    virtual void UnregistReceiver(int32_t messageId) = 0;
    virtual void OnMessageProc(const ZKUIMessage& message) = 0;
};
