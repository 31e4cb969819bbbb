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
} // namespace ZKArtColour
