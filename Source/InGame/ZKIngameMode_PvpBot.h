#pragma once

#include "ZKIngameElapsedTimeMode.h"

// PvP against a bot on this device: both actors play through the same queue.
class ZKIngameMode_PvpBot final : public ZKIngameElapsedTimeMode
{
};
