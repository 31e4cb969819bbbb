#pragma once

#include <any>
#include <functional>
#include <vector>

enum class ZKTimerState
{
    Stop = 0,
    Start = 1,
};

enum class ZKTimerRepeatMode
{
    Clamp = 0, // fires once, then the task is finished
    Loop = 1,  // fires every period
};

using ZKTimerArgs = std::vector<std::any>;
using ZKTimerCallback = std::function<void(const ZKTimerArgs&)>;
