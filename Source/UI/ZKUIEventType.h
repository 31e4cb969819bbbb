/*
 * Picks which callback list of ZKUIEventHandler a call works on.
 */
#pragma once

#include <cstdint>

enum class ZKUIEventType : int32_t
{
    Click = 0,
    Pressed = 1,
    PointerDown = 2,
    PointerUp = 3,
};
