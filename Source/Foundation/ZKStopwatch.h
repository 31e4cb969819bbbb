#pragma once

#include <string_view>

// Real time since the last Begin, for quick measurements while developing.
class ZKStopwatch final
{
public:
    // The label is for the reader of the call site only.
    static void Begin(std::string_view label);
    static float Elapsed();
};
