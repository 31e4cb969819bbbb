#pragma once

#include <cstdint>

enum class ZKInputEventType : int32_t
{
    Escape = 0,
    Pause = 1,
};

// One link of the back-key chain: answers true when it took the event.
class ZKInputEventHandler
{
public:
    virtual ~ZKInputEventHandler() = default;
    virtual bool OnInputEvent(ZKInputEventType event) = 0;
};
