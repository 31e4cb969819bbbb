#pragma once

#include "engine/Platform.h"
#include "engine/WindowPlacement.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// The SDL2 back end: a resizable window that keeps the game's logical size
// with letterboxing, SDL2's 2D renderer, SDL2_image and SDL2_ttf (HarfBuzz
// shaping). Without a display it runs on SDL's off-screen video driver with
// the software renderer, so screenshots work anywhere. No SDL type leaks out.
class SdlPlatform final : public Platform
{
public:
    struct Options
    {
        std::string title = "ZK Match";
        PixelSize logical{720, 1280};
        PixelSize window{720, 1280};
        std::optional<WindowPlacement::Position> position; // none: centred
        bool fullscreen = false;
        bool offscreen = false; // no display: the off-screen driver, software drawing
        // On the software renderer, keep copies of pictures drawn at another size
        // than theirs (and of opaque gradients) so each frame blits them 1:1.
        bool keepDrawnCopies = true;
        // On the software renderer, draw turned pictures (the character's parts)
        // into a render target with the back end's own rasteriser: the pixels
        // SDL's triangles give, without their two divisions a pixel.
        bool rasteriseInTargets = true;
        // And so on the screen, where its pixels stay one for one with the
        // window's: turned pictures (a stripe across the board, a burst's
        // turned sprites) blend straight into the window's pixels.
        bool rasteriseOnScreen = true;
        // A frame that draws what the one shown draws is not drawn again: the
        // window keeps showing it (a still screen costs next to nothing). On
        // the software renderer at the logical size, a frame that changes
        // some parts of it draws those parts only.
        bool skipUnchangedFrames = false;
    };
    static Result<std::unique_ptr<SdlPlatform>> Create(const Options& options);
    // True when no X or Wayland display is reachable.
    static bool NoDisplay();
    // Whether an OpenGL driver's renderer name (GL_RENDERER) is one that
    // rasterises on the CPU: the window then draws on SDL's software renderer.
    static bool IsCpuRasteriser(std::string_view glRenderer);
    ~SdlPlatform() override;

    void PollEvents(std::vector<InputEvent>& out) override;
    Result<TextureId> LoadImage(const std::filesystem::path& file) override;
    TextureId CreateTexture(const Texture2D& picture) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void ReleaseTexture(TextureId texture) override;
    bool SetFont(const std::filesystem::path& file, int face) override;
    Vector2 MeasureText(std::string_view text, int pixelSize) override;
    bool SetNamedFont(std::string_view name, const std::filesystem::path& file, int face) override;
    bool AddFallbackFont(const std::filesystem::path& file, int face) override;
    Vector2 MeasureFontText(std::string_view font, std::string_view text, int pixelSize) override;
    // Shaped runs of text are drawn from a cache: how many textures it has made, and holds.
    struct TextStats
    {
        size_t texturesMade = 0;
        size_t cached = 0;
    };
    TextStats GetTextStats() const;
    // What the last frame drew, to tell where the software renderer's time goes.
    struct DrawStats
    {
        size_t quads = 0;     // textured or plain rectangles drawn
        size_t scaled = 0;    // of them at another size than their texture's part
        size_t blended = 0;   // of them blended over what is under them
        size_t skipped = 0;   // left out: nothing of them inside the screen or clip
        size_t triangles = 0; // drawn as triangles (gradients, meshes)
        size_t texts = 0;
        size_t targets = 0;     // switches of the render target
        double pixels = 0;      // pixels covered by quads, triangles' boxes and texts
        size_t copiesMade = 0;  // resized copies made this frame
        size_t copiesHeld = 0;  // and held after it
        bool unchanged = false; // the frame drew what the one shown did, and was not drawn again
        double redrawn = 0;     // the share of the screen drawn again (1: all of it)
        // In a window of another size than the logical one, the share of the
        // window's pixels the scaled copy of the frame wrote (1: all of it).
        double copied = 0;
    };
    DrawStats GetDrawStats() const;
    void Render(const DrawList& list) override;
    Result<Texture2D> Capture() override;
    PixelSize GetLogicalSize() const override;
    PixelSize GetWindowSize() const override;
    PixelSize GetDrawingSize() const override;
    bool SetClipboardText(const std::string& text) override;
    bool OpenURL(const std::string& url) override;
    bool SetVSyncCount(int count) override;
    bool SetResolution(PixelSize logical, bool fullscreen) override;
    int GetVSyncCount() const override;
    // Whether the renderer waits for the display when it presents.
    bool IsPresentVSync() const;
    void ToggleFullscreen();
    // Queues an Escape key press as the keyboard would, for scripted runs;
    // false when SDL's queue refused it.
    bool PressEscape();
    // The window's size and place now (its windowed size while full screen).
    WindowPlacement GetPlacement() const;

private:
    struct Impl;
    explicit SdlPlatform(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
