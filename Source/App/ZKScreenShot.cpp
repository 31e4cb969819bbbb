/*
 * Captures the screen, cuts a frame out of it, shrinks the result to MaxWidth if it is wider, and
 * stores it as a PNG. SaveToDataFolder calls ScreenShot, which hands the capture to Cut, which
 * calls ScaleTexture only for wide frames. The first step to fail ends the chain, and its error
 * goes back to the caller.
 */
#include "ZKScreenShot.h"

#include "ZKAppContext.h"

#include "engine/AtomicFile.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

bool ZKScreenShotComponent::IsActive() const
{
    return GetObject().IsActiveSelf();
}

void ZKScreenShotComponent::SetActive(bool active)
{
    if (GetObject().IsActiveSelf() != active)
        GetObject().SetActive(active);
}

engine::Result<engine::Texture2D> ZKScreenShotComponent::Cut(const engine::Texture2D& screen,
                                                             const engine::Rect& frame)
{
    const int w = static_cast<int>(frame.width);
    const int h = static_cast<int>(frame.height);
    // The corner is floored while the size is truncated: x 10.7 with width 100.9 reads 100 pixels
    // from column 10. Flooring also turns -0.5 into -1, which the check below refuses.
    const int x0 = static_cast<int>(std::floor(frame.x));
    const int y0 = static_cast<int>(std::floor(frame.y));
    if (w <= 0 || h <= 0 || x0 < 0 || y0 < 0 || x0 + w > screen.GetWidth() || y0 + h > screen.GetHeight())
        return engine::MakeError("the capture frame is not inside the screen");
    engine::Texture2D out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            engine::Color32 c = screen.GetPixel(x0 + x, y0 + y);
            c.a = 255; // the picture has no alpha
            out.SetPixel(x, y, c);
        }
    // A frame twice MaxWidth wide gives 0.5; one no wider than MaxWidth gives 1 or more and is
    // returned at its own size, never enlarged.
    const float factor = static_cast<float>(MaxWidth) / frame.width;
    if (factor >= 1.0f)
        return out;
    return ScaleTexture(out, factor);
}

engine::Texture2D ZKScreenShotComponent::ScaleTexture(const engine::Texture2D& texture, float factor)
{
    const int sw = texture.GetWidth();
    const int sh = texture.GetHeight();
    // Halves round to the even number by default, so 5 * 0.5 = 2.5 becomes 2. The minimum of 1
    // keeps a very flat or narrow picture from losing a dimension.
    const int nw = std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(sw) * factor)));
    const int nh = std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(sh) * factor)));
    engine::Texture2D out(nw, nh);
    // Neighbours beyond the border repeat the edge texel.
    auto at = [&](int x, int y) { return texture.GetPixel(std::clamp(x, 0, sw - 1), std::clamp(y, 0, sh - 1)); };
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x)
        {
            // The texel centres around the normalised point.
            const float fx = static_cast<float>(x) / static_cast<float>(nw) * static_cast<float>(sw) - 0.5f;
            const float fy = static_cast<float>(y) / static_cast<float>(nh) * static_cast<float>(sh) - 0.5f;
            // Going from 4 texels to 2, x = 1 gives fx 1.5, an even blend of texels 1 and 2. x = 0
            // gives -0.5, which floor takes to -1 with weight 0.5; a plain cast would give 0 and a
            // negative weight.
            const int ix = static_cast<int>(std::floor(fx));
            const int iy = static_cast<int>(std::floor(fy));
            const float tx = fx - static_cast<float>(ix);
            const float ty = fy - static_cast<float>(iy);
            const engine::Color32 a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
            auto mix = [&](uint8_t pa, uint8_t pb, uint8_t pc, uint8_t pd)
            {
                const float top = static_cast<float>(pa) + (static_cast<float>(pb) - static_cast<float>(pa)) * tx;
                const float bottom = static_cast<float>(pc) + (static_cast<float>(pd) - static_cast<float>(pc)) * tx;
                // Both weights lie between 0 and 1, so the blend stays within the four inputs and
                // fits a byte.
                return static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
            };
            out.SetPixel(x, y, {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), 255});
        }
    return out;
}

engine::Result<engine::Texture2D> ZKScreenShotComponent::ScreenShot() const
{
    engine::Platform* platform = ZKAppContext::Get().Platform;
    if (!platform)
        return engine::MakeError("no screen to capture");
    auto screen = platform->Capture();
    if (!screen.ok())
        return screen.error();
    return Cut(*screen, m_frame);
}

engine::Result<std::filesystem::path> ZKScreenShotComponent::SaveToDataFolder(std::string_view name) const
{
    // A bare name only: the picture never lands outside the data folder.
    const std::filesystem::path file(name);
    // The backslash is tested separately because std::filesystem treats it as an ordinary
    // character outside Windows.
    if (name.empty() || file != file.filename() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string_view::npos)
        return engine::MakeError("not a plain file name", std::string(name));
    auto picture = ScreenShot();
    if (!picture.ok())
        return picture.error();
    const engine::DataFolder& folder = GetWorld().GetDataFolder();
    if (const engine::Status ensured = folder.Ensure(); !ensured.ok())
        return ensured.error();
    // The name is used as given: no extension is added, although the content is PNG.
    const std::filesystem::path path = folder.GetPath() / file;
    if (const engine::Status written = engine::AtomicFile::Write(path, picture->EncodeToPng()); !written.ok())
        return written.error();
    return path;
}
