/*
 * Packs sprites into fixed-width atlases, draws them with cairo and saves each as a PNG plus a
 * text index. BuildAll groups the registry's entries by atlas path and hands each group to Build,
 * which fixes every position before the surface exists, because the layout decides its height.
 * Write then encodes the finished results to disk.
 */
#include "ZKAtlasBuilder.h"

#include "ZKArtPainter.h"

#include "engine/AtomicFile.h"

#include <cairo.h>

#include <algorithm>

ZKBuiltAtlas ZKAtlasBuilder::Build(const std::string& atlasPath,
                                   const std::vector<const ZKSpriteEntry*>& entries)
{
    // Shelves, tallest first; the name breaks ties so a build lays out the same every time.
    std::vector<const ZKSpriteEntry*> order = entries;
    std::stable_sort(order.begin(), order.end(),
                     [](const ZKSpriteEntry* a, const ZKSpriteEntry* b)
                     {
                         if (a->height != b->height)
                             return a->height > b->height;
                         if (a->width != b->width)
                             return a->width > b->width;
                         return a->name < b->name;
                     });
    ZKBuiltAtlas out;
    out.path = atlasPath;
    ZKAtlasIndex& index = out.files.index;
    int x = kPadding, y = kPadding, shelf = 0;
    for (const ZKSpriteEntry* e : order)
    {
        // With 78-pixel sprites x runs 2, 82, up to 882; a thirteenth would need 962 + 78 + 2 =
        // 1042, over 1024, so it starts a new shelf at y 82.
        if (x + e->width + kPadding > kAtlasWidth)
        {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        // Pushed in sorted order, so sprites[i] describes order[i]; the drawing loop depends on
        // that match.
        index.sprites.push_back({e->name, x, y, e->width, e->height, e->left, e->bottom, e->right, e->top});
        x += e->width + kPadding;
        shelf = std::max(shelf, e->height);
    }
    index.width = kAtlasWidth;
    // Rounds up to a multiple of 4: one 78-pixel shelf needs 82 and gets 84. An empty list still
    // yields height 4.
    index.height = (y + shelf + kPadding + 3) / 4 * 4;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, index.width, index.height);
    cairo_t* cr = cairo_create(surface);
    for (size_t i = 0; i < order.size(); ++i)
    {
        // Save and restore keep one sprite's offset and drawing state from carrying into the next.
        cairo_save(cr);
        cairo_translate(cr, index.sprites[i].x, index.sprites[i].y);
        ZKArtPainter::Draw(cr, *order[i]);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied native-endian ARGB; pictures are straight RGBA.
    engine::Texture2D picture(index.width, index.height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int py = 0; py < index.height; ++py)
    {
        // Stride counts bytes and may exceed width * 4, so rows are found through it.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(py) * stride);
        for (int px = 0; px < index.width; ++px)
        {
            const uint32_t v = row[px];
            const uint32_t a = v >> 24;
            // Divides alpha back out, rounding to nearest: c 64 at a 128 gives (16320 + 64) / 128
            // = 128. Zero alpha yields 0 instead of dividing by zero.
            auto un = [a](uint32_t c)
            { return static_cast<uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0); };
            picture.SetPixel(
                px, py, {un((v >> 16) & 0xFF), un((v >> 8) & 0xFF), un(v & 0xFF), static_cast<uint8_t>(a)});
        }
    }
    // The surface owns the pixels behind data, so it goes only after the copy.
    cairo_surface_destroy(surface);
    out.files.picture = std::move(picture);
    return out;
}

std::vector<ZKBuiltAtlas> ZKAtlasBuilder::BuildAll(const ZKSpriteRegistry& registry)
{
    std::vector<ZKBuiltAtlas> atlases;
    for (const std::string& path : registry.GetAtlasPaths())
    {
        std::vector<const ZKSpriteEntry*> entries;
        for (const ZKSpriteEntry& e : registry.GetEntries())
            if (e.atlas == path)
                entries.push_back(&e);
        atlases.push_back(Build(path, entries));
    }
    return atlases;
}

engine::Status ZKAtlasBuilder::Write(const std::vector<ZKBuiltAtlas>& atlases,
                                     const std::filesystem::path& assets)
{
    for (const ZKBuiltAtlas& atlas : atlases)
    {
        const std::filesystem::path base = assets / atlas.path;
        const std::vector<uint8_t> png = atlas.files.picture.EncodeToPng();
        const std::string text = atlas.files.index.Write();
        // The first failure ends the run; files already written stay, so a picture can be new
        // while its index is old.
        if (auto s = engine::AtomicFile::Write(base.string() + ".png", png); !s)
            return s;
        if (auto s = engine::AtomicFile::Write(base.string() + ".atlas.txt", std::string_view(text)); !s)
            return s;
    }
    return {};
}
