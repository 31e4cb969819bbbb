#pragma once

#include "engine/Math.h"
#include "engine/Platform.h"

#include <vector>

// The fingers on the screen now, in the order they came down, as the game's
// screen hears the pointer stream (the mouse is no finger). What a two-finger
// gesture reads.
class ZKTouchFingers
{
public:
    struct Finger
    {
        int pointer = 0;
        engine::Vector2 position;
    };

    static void Note(const engine::InputEvent& event);
    static const std::vector<Finger>& Down();
    // Every finger lifted (the screen went away, or the app was sent back).
    static void Clear();
};
