/*
 * Reads, writes and adjusts the saved window placement, and decides when a changed one is due for
 * saving. Load filters what the preferences hold, Store writes the same keys back, and FitInto
 * returns a corrected copy for a screen area. WindowPlacementKeeper::Update writes nothing itself:
 * it gives its true result once per settled change, so the caller has to act on it.
 */
#include "engine/WindowPlacement.h"

#include "engine/Preferences.h"

#include <algorithm>
#include <cmath>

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
    // Negative values pass, since desktop coordinates go below zero left of or above the main
    // screen.
    return v > -WindowPlacement::MaxSide && v < WindowPlacement::MaxSide;
}
} // namespace

WindowPlacement WindowPlacement::Load(const Preferences& prefs, PixelSize defaultSize)
{
    WindowPlacement p;
    p.size = defaultSize;
    const int w = prefs.GetInt(WidthKey, 0);
    const int h = prefs.GetInt(HeightKey, 0);
    // The sides count only as a pair: 800 by 20 gives the default for both, as 20 is below
    // MinSide. A missing key reads as 0 and fails too.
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
        // Keys left from an earlier Store would give the next Load a position this placement does
        // not have.
        prefs.DeleteKey(XKey);
        prefs.DeleteKey(YKey);
    }
    prefs.SetInt(FullscreenKey, fullscreen ? 1 : 0);
}

WindowPlacement WindowPlacement::FitInto(const Area& area) const
{
    WindowPlacement fitted = *this;
    if (area.width <= 0 || area.height <= 0 || size.width <= 0 || size.height <= 0)
        return fitted;
    if (size.width > area.width || size.height > area.height)
    {
        // The smaller ratio fits both sides: 2000x1000 on 1000x800 takes 0.5, not 0.8, and becomes
        // 1000x500. The 1e-6 keeps a product just under a whole number from losing a pixel.
        const double scale = std::min(static_cast<double>(area.width) / size.width,
                                      static_cast<double>(area.height) / size.height);
        fitted.size = {std::max(1, static_cast<int>(std::floor(size.width * scale + 1e-6))),
                       std::max(1, static_cast<int>(std::floor(size.height * scale + 1e-6)))};
    }
    if (!fitted.position)
    {
        fitted.position = Position{area.x + (area.width - fitted.size.width) / 2,
                                   area.y + (area.height - fitted.size.height) / 2};
        return fitted;
    }
    // The size fits the area by now, so the upper bound is not below the lower one, as std::clamp
    // requires.
    fitted.position->x = std::clamp(fitted.position->x, area.x, area.x + area.width - fitted.size.width);
    fitted.position->y = std::clamp(fitted.position->y, area.y, area.y + area.height - fitted.size.height);
    return fitted;
}

bool WindowPlacementKeeper::Update(const WindowPlacement& now, double realSeconds)
{
    if (now == m_stored)
    {
        m_seen.reset();
        return false;
    }
    if (!m_seen || !(*m_seen == now))
    {
        // Each further change restarts the wait, so a drag counts from its last movement.
        m_seen = now;
        m_seenAt = realSeconds;
        return false;
    }
    if (realSeconds - m_seenAt < SettleSeconds)
        return false;
    m_stored = now;
    m_seen.reset();
    return true;
}

} // namespace engine
