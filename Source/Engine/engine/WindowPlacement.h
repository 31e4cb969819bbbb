#pragma once

#include "engine/Platform.h"

#include <optional>

namespace engine
{

class Preferences;

// Where the window was and how big, kept in the stored preferences between runs.
struct WindowPlacement
{
    static constexpr const char* XKey = "WindowX";
    static constexpr const char* YKey = "WindowY";
    static constexpr const char* WidthKey = "WindowWidth";
    static constexpr const char* HeightKey = "WindowHeight";
    static constexpr const char* FullscreenKey = "WindowFullscreen";
    // Larger than any screen; a stored size past it is damage, not a choice.
    static constexpr int MaxSide = 16384;
    static constexpr int MinSide = 64;

    struct Position
    {
        int x = 0;
        int y = 0;
        friend bool operator==(const Position&, const Position&) = default;
    };

    PixelSize size;
    std::optional<Position> position; // none: centred
    bool fullscreen = false;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;

    // The stored placement; a size that is missing or out of range gives the
    // default size, a missing position centres the window.
    static WindowPlacement Load(const Preferences& prefs, PixelSize defaultSize);
    void Store(Preferences& prefs) const;

    // A screen's usable area (without panels and docks), in desktop pixels.
    struct Area
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // The placement made to lie on the area: a window larger than the area
    // shrinks to it, keeping its shape; one without a position is centred;
    // one that reaches past an edge is moved back inside. An empty area
    // changes nothing.
    WindowPlacement FitInto(const Area& area) const;
};

// Tells when the window's placement should be written: once it has changed
// and then held still for a moment, so a drag or a resize is written once,
// and a game that is killed later still opens where the player left it.
class WindowPlacementKeeper
{
public:
    static constexpr double SettleSeconds = 0.5;

    explicit WindowPlacementKeeper(WindowPlacement stored) : m_stored(std::move(stored)) {}
    // Once a frame with the present placement and the real time; true when
    // the placement is to be stored now (it is then the stored one).
    bool Update(const WindowPlacement& now, double realSeconds);
    const WindowPlacement& GetStored() const { return m_stored; }

private:
    WindowPlacement m_stored;
    std::optional<WindowPlacement> m_seen;
    double m_seenAt = 0;
};

} // namespace engine
