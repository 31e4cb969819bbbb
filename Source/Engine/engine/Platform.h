#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Result.h"
#include "engine/Texture2D.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// What the window and the operating system tell the game. Positions are in
// logical units (letterboxing already undone); mouse and touch are one stream.
struct InputEvent
{
    enum class Kind
    {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Back,   // Escape, the phone's back key
        Pause,  // focus lost or minimised
        Resume, // back again
        Resize, // the window changed; width and height: the screen in logical units
        Quit,
        Key,  // a key the game itself reads (key below)
        Text, // typed characters, UTF-8 (text below)
    };
    // The keys the game reads besides the back key.
    enum class KeyCode
    {
        None,
        Console,      // F12: the developer console
        ConsoleTools, // Shift+F12: the developer console on its tools page
        Backspace,
        Enter,
    };
    Kind kind = Kind::PointerMove;
    int pointer = 0; // 0 the mouse, 1 and up the fingers
    Vector2 position;
    float wheel = 0.0f; // lines, positive away from the player
    int width = 0;      // Resize
    int height = 0;
    KeyCode key = KeyCode::None;
    std::string text;
};

struct PixelSize
{
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

// A drawing and input back end: headless (tests, zk-sim) or SDL2 (zk-game).
// The game speaks only to this, so no rules or screen code sees SDL.
class Platform
{
public:
    virtual ~Platform() = default;

    // Events since the last call, in the order they came.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;

    virtual Result<TextureId> LoadImage(const std::filesystem::path& file) = 0;
    virtual TextureId CreateTexture(const Texture2D& picture) = 0;
    virtual TextureId CreateRenderTarget(int width, int height) = 0;
    virtual void ReleaseTexture(TextureId texture) = 0;

    // The font every later text uses (one per language); false when it cannot be read.
    virtual bool SetFont(const std::filesystem::path& file, int face = 0) = 0;
    // The size a line of text takes, in logical units.
    virtual Vector2 MeasureText(std::string_view text, int pixelSize) = 0;
    // A font by the name labels ask for ("Font_CommonUI", "Font_Number"); text
    // in a name never set prints in the SetFont one.
    virtual bool SetNamedFont(std::string_view /*name*/, const std::filesystem::path& file, int face = 0)
    {
        return SetFont(file, face);
    }
    // A font for the letters the named fonts lack (another script on the
    // same screen: a player's name, say); tried in the order added.
    virtual bool AddFallbackFont(const std::filesystem::path& /*file*/, int /*face*/ = 0) { return false; }
    virtual Vector2 MeasureFontText(std::string_view /*font*/, std::string_view text, int pixelSize)
    {
        return MeasureText(text, pixelSize);
    }

    // Draws a frame in the logical space and shows it.
    virtual void Render(const DrawList& list) = 0;
    // The last frame Render drew, at the logical size.
    virtual Result<Texture2D> Capture() = 0;

    virtual PixelSize GetLogicalSize() const = 0;
    virtual PixelSize GetWindowSize() const = 0;
    // The pixels a picture made for the screen is shown at: the window's, or
    // the logical size where the frame is composed at it and copied scaled (a
    // picture made bigger would be shrunk on every frame).
    virtual PixelSize GetDrawingSize() const { return GetWindowSize(); }
    // Puts text on the system clipboard; false when there is none to reach.
    virtual bool SetClipboardText(const std::string& /*text*/) { return false; }
    // Hands an address ("https:", "mailto:") to the system's opener, which
    // starts the browser or the mail program; false when nothing took it.
    virtual bool OpenURL(const std::string& /*url*/) { return false; }

    // Vertical sync: 0 off, 1 every refresh of the display, 2 every second
    // one (the game's loop waits out the other). False, and unchanged, when
    // the back end cannot or the count is none of these.
    virtual bool SetVSyncCount(int /*count*/) { return false; }
    // The game's screen size in logical units, and whether the window fills
    // its display. False, and unchanged, for a size below 1 or a back end
    // that cannot.
    virtual bool SetResolution(PixelSize /*logical*/, bool /*fullscreen*/) { return false; }
    virtual int GetVSyncCount() const { return 0; }
    // The part of the window not covered by notches or bars, in pixels.
    virtual Rect GetSafeArea() const
    {
        const PixelSize s = GetWindowSize();
        return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    }
};

} // namespace engine
