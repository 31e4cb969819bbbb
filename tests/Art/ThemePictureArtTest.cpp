// The theme pictures of the puzzle and TriPeaks tabs (and of their themes'
// feed posts): each is drawn, fills its card, and the two tell apart.
// Pictures in <build>/contact-sheets/theme-*.png.

#include "ZKArtPainter.h"
#include "ZKSpriteRegistry.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
std::vector<uint32_t> Drawn(const ZKSpriteEntry& e)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
    cairo_t* cr = cairo_create(surface);
    ZKArtPainter::Draw(cr, e);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::filesystem::create_directories(ZK_CONTACT_SHEET_DIR);
    cairo_surface_write_to_png(surface, (std::string(ZK_CONTACT_SHEET_DIR) + "/theme-" + e.name + ".png").c_str());
    std::vector<uint32_t> pixels;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x)
            pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
    cairo_surface_destroy(surface);
    return pixels;
}
} // namespace

TEST(ThemePictureArt, ThePuzzleAndTriPeaksThemesAreDrawnFullAndApart)
{
    std::vector<std::vector<uint32_t>> pictures;
    for (const char* name : {"messengeralbum_001", "messengeralbum_003"})
    {
        const ZKSpriteEntry* e = ZKSpriteRegistry::Get().Find("Atlas/CommonUIAtlas", name);
        ASSERT_NE(e, nullptr) << name << " is drawn in the atlas the tabs read";
        const std::vector<uint32_t> pixels = Drawn(*e);
        size_t opaque = 0;
        for (uint32_t p : pixels)
            opaque += (p >> 24) == 255u;
        EXPECT_GT(opaque, pixels.size() * 8 / 10) << name << " fills its card";
        pictures.push_back(pixels);
    }
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    size_t differ = 0;
    for (size_t i = 0; i < pictures[0].size(); ++i)
        differ += pictures[0][i] != pictures[1][i];
    EXPECT_GT(differ, pictures[0].size() / 2) << "the two themes look apart";
}
