/*
 * Keeps one static list of pressed pointers, changed by Note and Clear and read through Down,
 * which hands out the live list and not a copy.
 */
#include "ZKTouchFingers.h"

#include <algorithm>

namespace
{
std::vector<ZKTouchFingers::Finger> s_down;
}

void ZKTouchFingers::Note(const engine::InputEvent& event)
{
    using Kind = engine::InputEvent::Kind;
    // Pointers numbered below 1 are not tracked.
    if (event.pointer < 1)
        return;
    const auto at = std::find_if(s_down.begin(), s_down.end(),
                                 [&](const Finger& f) { return f.pointer == event.pointer; });
    switch (event.kind)
    {
    case Kind::PointerDown:
        // A repeated press updates the existing entry, so a pointer is listed once and keeps its
        // place in the order.
        if (at == s_down.end())
            s_down.push_back({event.pointer, event.position});
        else
            at->position = event.position;
        break;
    case Kind::PointerMove:
        if (at != s_down.end())
            at->position = event.position;
        break;
    case Kind::PointerUp:
        if (at != s_down.end())
            s_down.erase(at);
        break;
    default:
        break;
    }
}

const std::vector<ZKTouchFingers::Finger>& ZKTouchFingers::Down()
{
    return s_down;
}

void ZKTouchFingers::Clear()
{
    s_down.clear();
}
