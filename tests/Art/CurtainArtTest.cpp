// A curtain's cloth is one picture stretched over every cell it hides, so
// the picture is opaque to its edges: a block under it must not show.

#include "ZKArtPainter.h"
#include "ZKSpriteRegistry.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

TEST(CurtainArt, EveryCurtainIsOpaqueToItsEdges)
{
    int curtains = 0;
    for (const ZKSpriteEntry& e : ZKSpriteRegistry::Get().GetEntries())
    {
        if (e.name.rfind("curtain_", 0) != 0)
            continue;
        ++curtains;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
        cairo_t* cr = cairo_create(surface);
        ZKArtPainter::Draw(cr, e);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // Points a little inside each edge and the middle (ARGB32: alpha is the top byte).
        struct Point
        {
            int x, y;
        };
        const Point points[] = {{e.width / 2, 2},           {e.width / 2, e.height - 3}, {2, e.height / 2},
                                {e.width - 3, e.height / 2}, {e.width / 4, e.height - 3}, {e.width / 2, e.height / 2}};
        for (const Point& p : points)
        {
            const auto* pixel = reinterpret_cast<const uint32_t*>(data + p.y * stride) + p.x;
            EXPECT_EQ(*pixel >> 24, 255u) << e.name << " at " << p.x << "," << p.y;
        }
        cairo_surface_destroy(surface);
    }
    // The plain cloth and the six colours' counter pictures.
    EXPECT_EQ(curtains, 7);
}
