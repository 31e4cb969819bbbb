#pragma once

#include "engine/Platform.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine
{

// The back end without a window: tests push events and read what was drawn.
// Capture paints the flat quads of the last frame, enough for a screenshot
// check of layout and colour; text is drawn as its measured box.
class HeadlessPlatform final : public Platform
{
public:
    explicit HeadlessPlatform(PixelSize logical = {720, 1280});

    void Push(const InputEvent& event) { m_events.push_back(event); }
    void SetWindowSize(PixelSize size) { m_window = size; }
    void SetSafeArea(const Rect& area)
    {
        m_safeArea = area;
        m_hasSafeArea = true;
    }

    void PollEvents(std::vector<InputEvent>& out) override;
    Result<TextureId> LoadImage(const std::filesystem::path& file) override;
    TextureId CreateTexture(const Texture2D& picture) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void ReleaseTexture(TextureId texture) override;
    bool SetFont(const std::filesystem::path& file, int face) override;
    Vector2 MeasureText(std::string_view text, int pixelSize) override;
    void Render(const DrawList& list) override;
    Result<Texture2D> Capture() override;
    PixelSize GetLogicalSize() const override { return m_logical; }
    PixelSize GetWindowSize() const override { return m_window; }
    Rect GetSafeArea() const override;
    // Nothing leaves the test: the clipboard and the opened addresses are kept to read.
    bool SetClipboardText(const std::string& text) override
    {
        m_clipboard = text;
        return true;
    }
    bool OpenURL(const std::string& url) override
    {
        m_openedURLs.push_back(url);
        return true;
    }
    bool SetResolution(PixelSize logical, bool fullscreen) override
    {
        if (logical.width < 1 || logical.height < 1)
            return false;
        m_logical = logical;
        m_fullscreen = fullscreen;
        return true;
    }
    bool IsFullscreen() const { return m_fullscreen; }
    const std::string& GetClipboardText() const { return m_clipboard; }
    const std::vector<std::string>& GetOpenedURLs() const { return m_openedURLs; }

    const DrawList& GetLastFrame() const { return m_last; }
    int GetFramesRendered() const { return m_frames; }
    size_t GetTextureCount() const { return m_textures.size(); }

private:
    PixelSize m_logical;
    bool m_fullscreen = false;
    PixelSize m_window;
    Rect m_safeArea;
    bool m_hasSafeArea = false;
    std::deque<InputEvent> m_events;
    std::map<TextureId, PixelSize> m_textures;
    TextureId m_nextTexture = 1;
    DrawList m_last;
    int m_frames = 0;
    std::string m_clipboard;
    std::vector<std::string> m_openedURLs;
};

} // namespace engine
