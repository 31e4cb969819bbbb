#pragma once

// What the window plays share: a swap that matches among the cells the one
// moving now may play, and the mouse drag a person makes for it.

#include "ZKBoardModel.h"
#include "ZKIngameContext.h"
#include "ZKMatchFinder.h"

#include "SdlWindowDriver.h"

#include <SDL.h>

#include <functional>

namespace ZKWindowPlay
{
// The first matching swap in reading order inside the play window (in PvP
// the current actor's own half), among those `prefer` takes when it takes
// any; false when the board has none.
inline bool FindSwap(ZKIngameContext& c, ZKGridPoint& a, ZKGridPoint& b,
                     const std::function<bool(ZKGridPoint, ZKGridPoint)>& prefer = {})
{
    const ZKPlayArea area = c.GetBlockProcess().GetPlayArea(true);
    bool found = false;
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
            for (const ZKGridPoint step : {ZKGridPoint{1, 0}, ZKGridPoint{0, 1}})
            {
                const ZKGridPoint from{x, y}, to{x + step.x, y + step.y};
                if (!area.Contains(to.x, to.y) || !c.GetMatchFinder().CanSwap(from, to))
                    continue;
                const bool preferred = prefer && prefer(from, to);
                if (!found || preferred)
                {
                    a = from;
                    b = to;
                    found = true;
                }
                if (preferred || !prefer)
                    return true;
            }
    return found;
}

// A press, four drag steps and a release from one window point to
// another, each read in a frame of its own.
template <class Frame> void Drag(engine::Vector2 from, engine::Vector2 to, Frame frame)
{
    PushMouse(SDL_MOUSEBUTTONDOWN, from);
    frame();
    for (int i = 1; i <= 4; ++i)
    {
        PushMouse(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(i) / 4));
        frame();
    }
    PushMouse(SDL_MOUSEBUTTONUP, to);
    frame();
}
} // namespace ZKWindowPlay
