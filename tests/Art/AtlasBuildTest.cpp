/*
 * Checks the atlases the build wrote to disk against the sprite registry, and the layout the
 * builder makes in memory. The first and last tests read each atlas back as a picture and its text
 * index, so they need the build's asset step to have run; the layout test calls the builder
 * directly and needs no files. The contact sheet class turns an atlas into a Cairo surface and
 * paints its sprites one by one into a grid, and the last test writes those sheets and loads them
 * again.
 */
#include "ZKAtlasBuilder.h"
#include "ZKAtlasLibrary.h"
#include "ZKSpriteRegistry.h"

#include "engine/HeadlessPlatform.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{

namespace fs = std::filesystem;

const fs::path kAssets = ZK_BUILD_ASSETS_DIR;

// Keeps the last part of the path, so "Atlas/IngameAtlas" gives "IngameAtlas". The sheets share
// one flat folder, so two atlases ending in the same name would overwrite each other's sheet.
std::string AtlasName(const std::string& path)
{
    return fs::path(path).filename().string();
}

engine::Result<ZKAtlasFiles> ReadBuilt(const std::string& path)
{
    const fs::path base = kAssets / path;
    return ZKAtlasLibrary::ReadAtlas(base.string() + ".png", base.string() + ".atlas.txt");
}

// Counts pixels with alpha above 32 inside the sprite's box. The sprite must come from the index
// of this same picture, as its position is used unchecked.
int OpaquePixels(const engine::Texture2D& picture, const ZKAtlasSprite& s)
{
    int n = 0;
    for (int y = s.y; y < s.y + s.height; ++y)
        for (int x = s.x; x < s.x + s.width; ++x)
            n += picture.GetPixel(x, y).a > 32 ? 1 : 0;
    return n;
}

// The build wrote every atlas; each holds every sprite of the registry at its
// size and borders, and each sprite has a drawing.
TEST(AtlasBuild, TheBuildDrewEveryAtlas)
{
    const ZKSpriteRegistry& registry = ZKSpriteRegistry::Get();
    for (const std::string& path : registry.GetAtlasPaths())
    {
        const auto files = ReadBuilt(path);
        // The result is dereferenced below, so a failed read has to stop the test and not just be
        // noted.
        ASSERT_TRUE(files.ok()) << files.error().ToString();
        for (const ZKSpriteEntry& e : registry.GetEntries())
        {
            if (e.atlas != path)
                continue;
            const auto it = std::find_if(files->index.sprites.begin(), files->index.sprites.end(),
                                         [&](const ZKAtlasSprite& s) { return s.name == e.name; });
            ASSERT_NE(it, files->index.sprites.end()) << path << " lacks " << e.name;
            EXPECT_EQ(it->width, e.width) << e.name;
            EXPECT_EQ(it->height, e.height) << e.name;
            EXPECT_EQ(it->left, e.left) << e.name;
            EXPECT_EQ(it->top, e.top) << e.name;
            // A tenth of the box at least: an empty or nearly empty sprite is a drawing that failed.
            EXPECT_GT(OpaquePixels(files->picture, *it), e.width * e.height / 10) << path << " " << e.name;
        }
    }
    // Loading the whole folder and comparing totals catches what the loop above cannot see: an
    // atlas or a sprite on disk that the registry does not list.
    engine::HeadlessPlatform platform;
    ZKAtlasLibrary library(platform);
    ASSERT_TRUE(library.LoadFolder(kAssets).ok());
    EXPECT_EQ(library.GetAtlasCount(), registry.GetAtlasPaths().size());
    EXPECT_EQ(library.GetSpriteCount(), registry.GetEntries().size());
}

// Sprites never share pixels, and the same registry draws the same pictures.
TEST(AtlasBuild, LayoutKeepsSpritesApartAndIsRepeatable)
{
    const ZKSpriteRegistry& registry = ZKSpriteRegistry::Get();
    std::vector<const ZKSpriteEntry*> entries;
    for (const ZKSpriteEntry& e : registry.GetEntries())
        if (e.atlas == "Atlas/IngameAtlas")
            entries.push_back(&e);
    const ZKBuiltAtlas a = ZKAtlasBuilder::Build("Atlas/IngameAtlas", entries);
    const auto& s = a.files.index.sprites;
    // Without this a sprite the builder dropped would go unnoticed, since the overlap check looks
    // only at those that were placed.
    ASSERT_EQ(s.size(), entries.size());
    for (size_t i = 0; i < s.size(); ++i)
        for (size_t j = i + 1; j < s.size(); ++j)
        {
            // A box ends before x + width, so boxes may touch: one at x 0 with width 10 and one at
            // x 10 are apart. Being clear on one axis is enough.
            const bool apart = s[i].x + s[i].width <= s[j].x || s[j].x + s[j].width <= s[i].x ||
                               s[i].y + s[i].height <= s[j].y || s[j].y + s[j].height <= s[i].y;
            EXPECT_TRUE(apart) << s[i].name << " overlaps " << s[j].name;
        }
    // The second build gets the same sprites in reverse, so the layout may not depend on the order
    // in which they are handed over.
    std::reverse(entries.begin(), entries.end());
    const ZKBuiltAtlas b = ZKAtlasBuilder::Build("Atlas/IngameAtlas", entries);
    EXPECT_EQ(a.files.index.Write(), b.files.index.Write());
    EXPECT_TRUE(a.files.picture.GetPixels() == b.files.picture.GetPixels());
}

// One sheet per atlas, every sprite in a labelled cell on a checkered ground,
// written beside the build for people to look at.
class ContactSheet
{
public:
    // A cell is a square of 104 with a margin of 4 on each side, and the ground's four checks of
    // 26 fill that square. Changing the cell means changing the literals in Write too.
    static constexpr int kCell = 112;
    static constexpr int kLabel = 22;
    static constexpr int kColumns = 10;

    // The caller owns the returned surface and must destroy it.
    static cairo_surface_t* Picture(const engine::Texture2D& picture)
    {
        cairo_surface_t* s =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.GetWidth(), picture.GetHeight());
        // Cairo wants a flush before its pixels are touched directly and a dirty mark afterwards,
        // or it may work from stale contents.
        cairo_surface_flush(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < picture.GetHeight(); ++y)
        {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < picture.GetWidth(); ++x)
            {
                const engine::Color32 c = picture.GetPixel(x, y);
                // Cairo's ARGB32 holds colours already multiplied by alpha. Adding 127 rounds to
                // the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
                auto pre = [&](uint32_t v) { return (v * c.a + 127) / 255; };
                row[x] = (uint32_t{c.a} << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
            }
        }
        cairo_surface_mark_dirty(s);
        return s;
    }

    static bool Write(const ZKAtlasFiles& files, const fs::path& out)
    {
        const auto& sprites = files.index.sprites;
        // Rounds up so a part-filled last row gets its space: 23 sprites give (23 + 9) / 10 = 3
        // rows.
        const int rows = static_cast<int>((sprites.size() + kColumns - 1) / kColumns);
        cairo_surface_t* sheet =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCell, rows * (kCell + kLabel));
        cairo_t* cr = cairo_create(sheet);
        cairo_set_source_rgb(cr, 0.55, 0.6, 0.55);
        cairo_paint(cr);
        cairo_surface_t* atlas = Picture(files.picture);
        for (size_t i = 0; i < sprites.size(); ++i)
        {
            const ZKAtlasSprite& s = sprites[i];
            // Sprite 13 falls in column 3 of row 1, so its cell starts at 336, 134.
            const double x0 = static_cast<double>(i % kColumns) * kCell;
            const double y0 = static_cast<double>(i / kColumns) * (kCell + kLabel);
            for (int cy = 0; cy < 4; ++cy)
                for (int cx = 0; cx < 4; ++cx)
                {
                    cairo_rectangle(cr, x0 + 4 + cx * 26, y0 + 4 + cy * 26, 26, 26);
                    const double g = (cx + cy) % 2 ? 0.42 : 0.5;
                    cairo_set_source_rgb(cr, g, g + 0.04, g);
                    cairo_fill(cr);
                }
            // Large sprites shrink to fit and small ones keep their size. One of 208 by 104 gets
            // 0.5, is drawn 104 by 52 and sits 26 below the square's top.
            const double k = std::min(1.0, 104.0 / std::max(s.width, s.height));
            cairo_save(cr);
            cairo_translate(cr, x0 + 4 + (104 - s.width * k) / 2, y0 + 4 + (104 - s.height * k) / 2);
            cairo_scale(cr, k, k);
            // The source is the whole atlas, shifted so this sprite's corner is at the origin.
            // Without the clip the paint would spread its neighbours over the sheet.
            cairo_rectangle(cr, 0, 0, s.width, s.height);
            cairo_clip(cr);
            cairo_set_source_surface(cr, atlas, -s.x, -s.y);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 10.5);
            cairo_text_extents_t ext;
            // The name is measured at full size and shrunk in proportion if too wide: 216 wide
            // against 108 allowed halves the font. The size is set anew for each sprite, so one
            // long name does not shrink the next.
            cairo_text_extents(cr, s.name.c_str(), &ext);
            if (ext.width > kCell - 4)
                cairo_set_font_size(cr, 10.5 * (kCell - 4) / ext.width);
            cairo_move_to(cr, x0 + 2, y0 + kCell + 14);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_show_text(cr, s.name.c_str());
        }
        cairo_surface_destroy(atlas);
        cairo_destroy(cr);
        // The outcome is kept first so that the sheet is released whether or not the file was
        // written.
        const bool ok = cairo_surface_write_to_png(sheet, out.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(sheet);
        return ok;
    }
};

TEST(AtlasBuild, WritesAContactSheetPerAtlas)
{
    const fs::path folder = ZK_CONTACT_SHEET_DIR;
    fs::create_directories(folder);
    for (const std::string& path : ZKSpriteRegistry::Get().GetAtlasPaths())
    {
        const auto files = ReadBuilt(path);
        ASSERT_TRUE(files.ok()) << files.error().ToString();
        const fs::path out = folder / (AtlasName(path) + ".png");
        ASSERT_TRUE(ContactSheet::Write(*files, out)) << out;
        engine::Texture2D sheet(1, 1);
        auto bytes = std::vector<uint8_t>(fs::file_size(out));
        FILE* f = std::fopen(out.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
        // Reading the file back through the engine's own loader shows that a whole, decodable
        // picture was written, not just that a file exists.
        ASSERT_TRUE(sheet.LoadImage(bytes)) << out;
        EXPECT_EQ(sheet.GetWidth(), ContactSheet::kColumns * ContactSheet::kCell);
    }
}

} // namespace
