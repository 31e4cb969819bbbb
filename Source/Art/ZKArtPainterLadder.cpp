// The ladder game's pieces: a painted sky board with grass at its foot, round
// wooden poles and rungs, the golden trail the walk leaves, the studs where
// it turns, the walking bird (two frames of its hop) and the mystery prize.
// The code names the piece; the colour is the piece's main colour.
#include "ZKArtColour.h"
#include "ZKArtPainter.h"
#include "ZKArtPaths.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double kPi = std::numbers::pi;
using ZKArtPaths::Ellipse;
using ZKArtPaths::RoundRect;

using namespace ZKArtColour;

const Colour kInk{0.24, 0.16, 0.10};

void Linear(cairo_t* cr, double x0, double y0, double x1, double y1, Colour a, Colour b, Colour c)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void Outline(cairo_t* cr, Colour c, double width)
{
    Set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Sky from the top, a row of clouds, and grass along the foot (the bottom
// 40 pixels, kept whole when the board stretches).
void Board(cairo_t* cr, Colour sky, double w, double h)
{
    RoundRect(cr, 2, 2, w - 4, h - 4, 22);
    Linear(cr, 0, 0, 0, h, Darker(sky, 0.85), sky, Lighter(sky, 0.55));
    Outline(cr, Darker(sky, 0.55), 3);
    cairo_save(cr);
    RoundRect(cr, 3, 3, w - 6, h - 6, 21);
    cairo_clip(cr);
    // Grass: a wavy green band with a lighter lip.
    const Colour grass{0.42, 0.70, 0.30};
    cairo_move_to(cr, 0, h - 34);
    for (double x = 0; x <= w; x += 12)
        cairo_line_to(cr, x, h - 34 - 5 * std::sin(x / 12 * kPi / 2));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    Linear(cr, 0, h - 40, 0, h, Lighter(grass, 0.3), grass, Darker(grass, 0.75));
    cairo_new_path(cr);
    cairo_restore(cr);
}

// A round wooden post, lit from the left, with a few grain streaks.
void Pole(cairo_t* cr, Colour wood, double w, double h)
{
    RoundRect(cr, 1, 1, w - 2, h - 2, w / 2 - 1);
    Linear(cr, 0, 0, w, 0, Lighter(wood, 0.35), wood, Darker(wood, 0.6));
    Outline(cr, Darker(wood, 0.45), 1.5);
    Set(cr, Darker(wood, 0.7), 0.5);
    cairo_set_line_width(cr, 1);
    for (const double x : {w * 0.35, w * 0.62})
    {
        cairo_move_to(cr, x, w / 2);
        cairo_line_to(cr, x, h - w / 2);
    }
    cairo_stroke(cr);
}

// A rung: a dowel lit from above, pegged into the posts at both ends.
void Rung(cairo_t* cr, Colour wood, double w, double h)
{
    RoundRect(cr, 1, 2, w - 2, h - 4, (h - 4) / 2);
    Linear(cr, 0, 0, 0, h, Lighter(wood, 0.45), wood, Darker(wood, 0.6));
    Outline(cr, Darker(wood, 0.45), 1.5);
    for (const double x : {h * 0.5, w - h * 0.5})
    {
        Ellipse(cr, x, h / 2, h * 0.22, h * 0.22);
        Set(cr, Darker(wood, 0.5));
        cairo_fill(cr);
    }
}

// The trail: a bright golden cord with a white shine along it.
void Trail(cairo_t* cr, Colour gold, double w, double h)
{
    RoundRect(cr, 0.5, 1, w - 1, h - 2, (h - 2) / 2);
    Linear(cr, 0, 0, 0, h, Lighter(gold, 0.6), gold, Darker(gold, 0.7));
    Outline(cr, Darker(gold, 0.55), 1);
    RoundRect(cr, h * 0.4, h * 0.28, w - h * 0.8, h * 0.16, h * 0.08);
    Set(cr, {1, 1, 1}, 0.7);
    cairo_fill(cr);
}

// A stud where the walk turns: a golden disc with a ring and a shine.
void Spot(cairo_t* cr, Colour gold, double w, double h)
{
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.44;
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r * 1.15);
    cairo_pattern_add_color_stop_rgba(halo, 0, gold.r, gold.g, gold.b, 0.6);
    cairo_pattern_add_color_stop_rgba(halo, 1, gold.r, gold.g, gold.b, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    Ellipse(cr, cx, cy, r * 0.78, r * 0.78);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.25, 0, cx, cy, r * 0.78);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 0.5, gold.r, gold.g, gold.b);
    cairo_pattern_add_color_stop_rgb(p, 1, gold.r * 0.7, gold.g * 0.6, gold.b * 0.3);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Outline(cr, Darker(gold, 0.5), 1.5);
}

// The bird, a round chick seen from the front: frame 1 with its wings up and
// its left foot lifted, frame 2 wings down and the right foot lifted.
void Bird(cairo_t* cr, Colour body, int frame, double w, double h)
{
    const double cx = w / 2, cy = h * 0.5, r = std::min(w, h) * 0.34;
    const bool up = frame != 2;
    // Feet under the body.
    const Colour orange{0.96, 0.55, 0.12};
    for (int side = -1; side <= 1; side += 2)
    {
        const bool lifted = (side < 0) == up;
        const double fx = cx + side * r * 0.38;
        const double fy = cy + r * (lifted ? 0.98 : 1.12);
        cairo_move_to(cr, fx, cy + r * 0.8);
        cairo_line_to(cr, fx, fy);
        cairo_move_to(cr, fx - r * 0.2, fy + r * 0.06);
        cairo_line_to(cr, fx, fy);
        cairo_line_to(cr, fx + r * 0.2, fy + r * 0.06);
        Set(cr, orange);
        cairo_set_line_width(cr, std::max(2.0, r * 0.1));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // Wings behind the body's edge, raised or lowered.
    for (int side = -1; side <= 1; side += 2)
    {
        cairo_save(cr);
        cairo_translate(cr, cx + side * r * 0.86, cy + r * 0.1);
        cairo_rotate(cr, side * (up ? -0.9 : 0.35));
        Ellipse(cr, 0, 0, r * 0.26, r * 0.5);
        cairo_restore(cr);
        Set(cr, Darker(body, 0.82));
        cairo_fill_preserve(cr);
        Outline(cr, Darker(body, 0.5), 1.5);
    }
    // The body, lit from the top left, with a pale belly.
    Ellipse(cr, cx, cy, r, r * 0.95);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05);
    cairo_pattern_add_color_stop_rgb(p, 0, Lighter(body, 0.5).r, Lighter(body, 0.5).g, Lighter(body, 0.5).b);
    cairo_pattern_add_color_stop_rgb(p, 1, Darker(body, 0.8).r, Darker(body, 0.8).g, Darker(body, 0.8).b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Outline(cr, Darker(body, 0.5), 2);
    Ellipse(cr, cx, cy + r * 0.42, r * 0.55, r * 0.4);
    Set(cr, Lighter(body, 0.7), 0.9);
    cairo_fill(cr);
    // A tuft on the head.
    cairo_move_to(cr, cx - r * 0.1, cy - r * 0.9);
    cairo_curve_to(cr, cx - r * 0.2, cy - r * 1.35, cx + r * 0.2, cy - r * 1.3, cx + r * 0.12, cy - r * 0.9);
    Set(cr, Darker(body, 0.75));
    cairo_fill(cr);
    // Eyes with a shine, rosy cheeks and a beak.
    for (int side = -1; side <= 1; side += 2)
    {
        Ellipse(cr, cx + side * r * 0.34, cy - r * 0.22, r * 0.13, r * 0.16);
        Set(cr, kInk);
        cairo_fill(cr);
        Ellipse(cr, cx + side * r * 0.34 - r * 0.04, cy - r * 0.28, r * 0.045, r * 0.05);
        Set(cr, {1, 1, 1});
        cairo_fill(cr);
        Ellipse(cr, cx + side * r * 0.58, cy + r * 0.05, r * 0.13, r * 0.08);
        Set(cr, {0.95, 0.45, 0.45}, 0.6);
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx - r * 0.16, cy - r * 0.02);
    cairo_line_to(cr, cx + r * 0.16, cy - r * 0.02);
    cairo_line_to(cr, cx, cy + r * 0.2);
    cairo_close_path(cr);
    Set(cr, orange);
    cairo_fill_preserve(cr);
    Outline(cr, Darker(orange, 0.6), 1.2);
}

// A prize still to be seen: a wrapped box with a big question mark.
void Mystery(cairo_t* cr, Colour box, double w, double h)
{
    const double m = std::min(w, h) * 0.1;
    RoundRect(cr, m, m * 1.6, w - 2 * m, h - 2.6 * m, m * 1.2);
    Linear(cr, 0, 0, 0, h, Lighter(box, 0.35), box, Darker(box, 0.65));
    Outline(cr, Darker(box, 0.45), 2);
    // Ribbon down the middle and a bow on top.
    const Colour ribbon{1.0, 0.84, 0.25};
    cairo_rectangle(cr, w / 2 - m * 0.6, m * 1.6, m * 1.2, h - 2.6 * m);
    Set(cr, ribbon, 0.9);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2)
    {
        Ellipse(cr, w / 2 + side * m * 1.3, m * 1.5, m * 1.3, m * 0.8);
        Set(cr, ribbon);
        cairo_fill_preserve(cr);
        Outline(cr, Darker(ribbon, 0.6), 1.2);
    }
    cairo_select_font_face(cr, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h * 0.52);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "?", &ext);
    const double tx = w / 2 - ext.width / 2 - ext.x_bearing;
    const double ty = h * 0.58 - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, "?");
    Set(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    Outline(cr, Darker(box, 0.35), 2);
}
} // namespace

void ZKPaintLadderPart(cairo_t* cr, const ZKSpriteDrawing& d, double w, double h)
{
    const Colour c = FromRgb(d.color);
    cairo_save(cr);
    if (d.code == "board")
        Board(cr, c, w, h);
    else if (d.code == "pole")
        Pole(cr, c, w, h);
    else if (d.code == "rung")
        Rung(cr, c, w, h);
    else if (d.code == "trail")
        Trail(cr, c, w, h);
    else if (d.code == "spot")
        Spot(cr, c, w, h);
    else if (d.code == "bird")
        Bird(cr, c, d.mask, w, h);
    else if (d.code == "mystery")
        Mystery(cr, c, w, h);
    cairo_restore(cr);
}
