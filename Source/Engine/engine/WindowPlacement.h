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
};

} // namespace engine
