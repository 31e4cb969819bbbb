#pragma once

#include <cairo.h>

#include <cstdint>

// The colour arithmetic the hand-drawn pictures share.
namespace ZKArtColour
{
struct Colour
{
    double r, g, b;
};

inline Colour FromRgb(uint32_t c)
{
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}
inline Colour Darker(Colour c, double k) { return {c.r * k, c.g * k, c.b * k}; }
inline Colour Lighter(Colour c, double k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k}; }
inline void Set(cairo_t* cr, Colour c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Fills the current path with a soft light from above and outlines it in the
// colour's own dark: the cartoon look of the heroine and the room's pieces.
inline void Paint(cairo_t* cr, Colour c, double top, double bottom, double line = 3)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    const Colour hi = Lighter(c, 0.3), lo = Darker(c, 0.88);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Set(cr, Darker(c, 0.55));
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}
} // namespace ZKArtColour
