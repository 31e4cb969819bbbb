#pragma once

// What the delayed-call scheduler hands out for a timer.
class ZKTimerHandle
{
public:
    virtual ~ZKTimerHandle() = default;
};
