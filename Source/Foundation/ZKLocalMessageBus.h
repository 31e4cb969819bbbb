#pragma once

#include "ZKMessageBus.h"

// A bus of its own that never becomes the receivers' global bus.
class ZKLocalMessageBus final : public ZKMessageBus
{
public:
    using ZKMessageBus::ZKMessageBus;

    void Initialize() override {}
};
