#include "engine/WindowPlacement.h"

#include "engine/Preferences.h"

namespace engine
{

namespace
{
bool UsableSide(int v)
{
    return v >= WindowPlacement::MinSide && v <= WindowPlacement::MaxSide;
}
bool UsableCoordinate(int v)
{
    return v > -WindowPlacement::MaxSide && v < WindowPlacement::MaxSide;
}
} // namespace

WindowPlacement WindowPlacement::Load(const Preferences& prefs, PixelSize defaultSize)
{
    WindowPlacement p;
    p.size = defaultSize;
    const int w = prefs.GetInt(WidthKey, 0);
    const int h = prefs.GetInt(HeightKey, 0);
    if (UsableSide(w) && UsableSide(h))
        p.size = {w, h};
    if (prefs.HasKey(XKey) && prefs.HasKey(YKey))
    {
        const int x = prefs.GetInt(XKey, 0);
        const int y = prefs.GetInt(YKey, 0);
        if (UsableCoordinate(x) && UsableCoordinate(y))
            p.position = Position{x, y};
    }
    p.fullscreen = prefs.GetInt(FullscreenKey, 0) != 0;
    return p;
}

void WindowPlacement::Store(Preferences& prefs) const
{
    prefs.SetInt(WidthKey, size.width);
    prefs.SetInt(HeightKey, size.height);
    if (position)
    {
        prefs.SetInt(XKey, position->x);
        prefs.SetInt(YKey, position->y);
    }
    else
    {
        prefs.DeleteKey(XKey);
        prefs.DeleteKey(YKey);
    }
    prefs.SetInt(FullscreenKey, fullscreen ? 1 : 0);
}

} // namespace engine
