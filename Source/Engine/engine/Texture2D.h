#pragma once

#include "engine/Math.h"
#include "engine/Texture.h"

#include <cstdint>
#include <vector>

namespace engine
{

// A picture in memory, RGBA8, rows from the top.
class Texture2D final : public Texture
{
public:
    Texture2D(int width, int height);

    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    const std::vector<Color32>& GetPixels() const { return m_pixels; }

    // Replaces size and pixels with a decoded PNG; false (unchanged) when the
    // bytes are no picture.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> EncodeToPng() const;

private:
    int m_width;
    int m_height;
    std::vector<Color32> m_pixels;
};

} // namespace engine
