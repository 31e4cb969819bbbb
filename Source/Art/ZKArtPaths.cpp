/*
 * Adds ellipse and rounded-rectangle outlines to the caller's current cairo path, leaving stroking
 * or filling to the caller.
 */
#include "ZKArtPaths.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>

void ZKArtPaths::Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // The path keeps its stretched shape, but a later stroke gets an unscaled pen.
    cairo_restore(cr);
}

void ZKArtPaths::RoundRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    constexpr double kPi = std::numbers::pi;
    // With w 10, h 40 and r 8, r becomes 5.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}
