/*
 * Holds a picture as one row-major pixel array and converts it to and from PNG with libpng's
 * simplified API. Width times height always equals the array's length, which the pixel access
 * relies on.
 */
#include "engine/Texture2D.h"

#include <algorithm>
#include <png.h>

namespace engine
{

// Negative sizes become 0, giving an empty picture.
Texture2D::Texture2D(int width, int height)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height))
{
}

Color32 Texture2D::GetPixel(int x, int y) const
{
    // Reads outside the picture give a default colour. Inside, (2, 1) at width 4 is index 6.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return {};
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 c)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = c;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes)
{
    // libpng writes four bytes per pixel straight into the Color32 array.
    static_assert(sizeof(Color32) == 4);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return false;
    // Refuse pictures too large to be ours before allocating for them.
    constexpr png_uint_32 kMaxSide = 16384;
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide)
    {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> pixels(static_cast<size_t>(image.width) * image.height);
    // Decodes into a local array, so a failure leaves the old picture intact. Stride 0 means
    // tightly packed rows.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
    {
        png_image_free(&image);
        return false;
    }
    m_width = static_cast<int>(image.width);
    m_height = static_cast<int>(image.height);
    m_pixels = std::move(pixels);
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPng() const
{
    if (m_width == 0 || m_height == 0)
        return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call only reports the size needed; the second one writes the data.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, m_pixels.data(), 0, nullptr))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, m_pixels.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

} // namespace engine
