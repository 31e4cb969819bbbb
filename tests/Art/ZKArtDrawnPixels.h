#pragma once

#include "ZKArtPainter.h"
#include "ZKSpriteRegistry.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Draws one registry entry on its own, writes it to the contact sheets as
// "<prefix><name>.png" for a person to look at, and gives its pixels row by
// row (premultiplied ARGB, alpha in the top byte).
inline std::vector<uint32_t> ZKArtDrawnPixels(const ZKSpriteEntry& e, const std::string& prefix)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
    cairo_t* cr = cairo_create(surface);
    ZKArtPainter::Draw(cr, e);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::filesystem::create_directories(ZK_CONTACT_SHEET_DIR);
    cairo_surface_write_to_png(surface,
                               (std::string(ZK_CONTACT_SHEET_DIR) + "/" + prefix + e.name + ".png").c_str());
    std::vector<uint32_t> pixels;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x)
            pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
    cairo_surface_destroy(surface);
    return pixels;
}
