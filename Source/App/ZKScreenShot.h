#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Result.h"
#include "engine/Texture2D.h"

#include <filesystem>
#include <string_view>

// The album's capture frame: the part of the last drawn frame between its
// corners, at most 720 pixels wide, kept as a PNG in the data folder.
class ZKScreenShotComponent final : public engine::Component
{
public:
    static constexpr int MaxWidth = 720;

    // The frame in the drawn frame's pixels, top-left origin.
    void SetFrame(const engine::Rect& frame) { m_frame = frame; }
    const engine::Rect& GetFrame() const { return m_frame; }
    // Its object's own active flag is the album's capture mode.
    bool IsActive() const;
    void SetActive(bool active);

    // The framed part of the platform's last frame, scaled down to MaxWidth.
    engine::Result<engine::Texture2D> ScreenShot() const;
    // The framed part of a given frame, as ScreenShot cuts it.
    static engine::Result<engine::Texture2D> Cut(const engine::Texture2D& screen, const engine::Rect& frame);
    // Bilinear, to the size times factor rounded half to even.
    static engine::Texture2D ScaleTexture(const engine::Texture2D& texture, float factor);
    // Writes ScreenShot() as name (a bare file name) in the data folder, atomically.
    engine::Result<std::filesystem::path> SaveToDataFolder(std::string_view name) const;

private:
    engine::Rect m_frame;
};

// The status bar belongs to the desktop's window manager: setting it up does nothing.
struct ZKStatusBar
{
    static void Setup() {}
};
