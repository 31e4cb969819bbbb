/*
 * Acts as a platform without a window: queued input is handed out by PollEvents, textures are ids
 * with a recorded size, and text is measured by a fixed rule. Render only keeps a copy of the draw
 * list and counts the frame. Capture later replays that copy into a picture, with flat boxes for
 * quads, meshes and text, so it shows the last list rendered and nothing of what the textures
 * contain.
 */
#include "engine/HeadlessPlatform.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine
{

HeadlessPlatform::HeadlessPlatform(PixelSize logical) : m_logical(logical), m_window(logical) {}

void HeadlessPlatform::PollEvents(std::vector<InputEvent>& out)
{
    // Appends to what the caller already holds; the queue is then emptied so that no event is
    // delivered twice.
    out.insert(out.end(), m_events.begin(), m_events.end());
    m_events.clear();
}

Result<TextureId> HeadlessPlatform::LoadImage(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return MakeError("cannot open the picture", file.string());
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture2D picture(1, 1);
    if (!picture.LoadImage(bytes))
        return MakeError("not a PNG picture", file.string());
    // The picture is decoded only to check it and learn its size; CreateTexture records just the
    // width and height.
    return CreateTexture(picture);
}

TextureId HeadlessPlatform::CreateTexture(const Texture2D& picture)
{
    const TextureId id = m_nextTexture++;
    m_textures[id] = {picture.GetWidth(), picture.GetHeight()};
    return id;
}

TextureId HeadlessPlatform::CreateRenderTarget(int width, int height)
{
    // Shares its counter with CreateTexture, so a render target and a picture do not get the same
    // id.
    const TextureId id = m_nextTexture++;
    m_textures[id] = {width, height};
    return id;
}

void HeadlessPlatform::ReleaseTexture(TextureId texture)
{
    m_textures.erase(texture);
}

bool HeadlessPlatform::SetFont(const std::filesystem::path& file, int /*face*/)
{
    // Nothing is loaded: the answer is whether the file exists, and MeasureText does not depend on
    // the font.
    return std::filesystem::exists(file);
}

Vector2 HeadlessPlatform::MeasureText(std::string_view text, int pixelSize)
{
    // Code points, not bytes: a Korean line is as wide as a Latin one of as many letters.
    size_t points = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. A Korean syllable takes
    // three bytes but counts once, so two of them at size 20 measure 2 * 20 * 0.55 = 22 wide.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++points;
    return {static_cast<float>(points) * static_cast<float>(pixelSize) * 0.55f,
            static_cast<float>(pixelSize)};
}

void HeadlessPlatform::Render(const DrawList& list)
{
    m_last = list;
    ++m_frames;
}

namespace
{
// The weights a and 255 - a add up to 255, so the result stays within a byte. A channel of 200 at
// alpha 128 over 100 gives (25600 + 12700) / 255 = 150.
void Blend(Color32& dst, Color32 src)
{
    const int a = src.a;
    dst.r = static_cast<uint8_t>((src.r * a + dst.r * (255 - a)) / 255);
    dst.g = static_cast<uint8_t>((src.g * a + dst.g * (255 - a)) / 255);
    dst.b = static_cast<uint8_t>((src.b * a + dst.b * (255 - a)) / 255);
    dst.a = 255;
}

// Edges are rounded outwards, so a box from 10.2 to 12.5 covers pixels 10, 11 and 12. Clamping to
// the picture's size keeps GetPixel and SetPixel within range.
void Fill(Texture2D& out, const Rect& r, const Rect& clip, Color32 color)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(std::max(r.x, clip.x))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::max(r.y, clip.y))));
    const int x1 = std::min(out.GetWidth(), static_cast<int>(std::ceil(std::min(r.xMax(), clip.xMax()))));
    const int y1 = std::min(out.GetHeight(), static_cast<int>(std::ceil(std::min(r.yMax(), clip.yMax()))));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            Color32 c = out.GetPixel(x, y);
            Blend(c, color);
            out.SetPixel(x, y, c);
        }
}

Rect Intersect(const Rect& a, const Rect& b)
{
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    // Without the clamp to zero, rectangles that do not meet would give a negative size.
    return {x, y, std::max(0.0f, std::min(a.xMax(), b.xMax()) - x),
            std::max(0.0f, std::min(a.yMax(), b.yMax()) - y)};
}
} // namespace

Result<Texture2D> HeadlessPlatform::Capture()
{
    Texture2D out(m_logical.width, m_logical.height);
    const Color32 clear = m_last.GetClearColor();
    for (int y = 0; y < out.GetHeight(); ++y)
        for (int x = 0; x < out.GetWidth(); ++x)
            out.SetPixel(x, y, {clear.r, clear.g, clear.b, 255});
    const Rect screen{0, 0, static_cast<float>(m_logical.width), static_cast<float>(m_logical.height)};
    // The whole screen lies at the bottom of the stack and is not popped, so clips.back() stays
    // valid even after a PopClip without its PushClip.
    std::vector<Rect> clips{screen};
    // While a render target is set, drawing is skipped but clips are still followed, so the stack
    // is right when the screen comes back.
    bool toScreen = true;
    for (const DrawList::Command& c : m_last.GetCommands())
    {
        switch (c.kind)
        {
        case DrawList::Kind::Quad:
            if (toScreen)
                Fill(out, c.rect, clips.back(), c.color);
            break;
        case DrawList::Kind::Geometry:
            if (toScreen && c.vertexCount > 0)
            {
                // The box of the mesh in its first vertex's colour: flat, but placed.
                const auto& v = m_last.GetVertices();
                float x0 = v[c.firstVertex].position.x, x1 = x0, y0 = v[c.firstVertex].position.y, y1 = y0;
                for (uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i)
                {
                    x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
                    y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
                }
                Fill(out, {x0, y0, x1 - x0, y1 - y0}, clips.back(), v[c.firstVertex].color);
            }
            break;
        case DrawList::Kind::Text:
            if (toScreen)
            {
                const Vector2 size = MeasureText(c.text, c.pixelSize);
                float x = c.rect.x;
                // A text 44 wide in a box at 100 that is 200 wide starts at 178 when centred and
                // at 256 when right-aligned.
                if (c.align == TextAlign::Center)
                    x += (c.rect.width - size.x) / 2;
                else if (c.align == TextAlign::Right)
                    x += c.rect.width - size.x;
                Color32 faint = c.color;
                // Half the alpha lets what lies under the text show through its box.
                faint.a = static_cast<uint8_t>(faint.a / 2);
                Fill(out, {x, c.rect.y, size.x, size.y}, clips.back(), faint);
            }
            break;
        case DrawList::Kind::PushClip:
            clips.push_back(Intersect(clips.back(), c.rect));
            break;
        case DrawList::Kind::PopClip:
            if (clips.size() > 1)
                clips.pop_back();
            break;
        case DrawList::Kind::SetTarget:
            toScreen = c.texture == NoTexture;
            break;
        }
    }
    return out;
}

Rect HeadlessPlatform::GetSafeArea() const
{
    if (m_hasSafeArea)
        return m_safeArea;
    return Platform::GetSafeArea();
}

} // namespace engine
