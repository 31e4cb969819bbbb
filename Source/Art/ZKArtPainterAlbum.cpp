// The album room's pieces: a rug, a sofa, a floor lamp, a cushion, a window,
// a potted plant and a framed picture, round and outlined like the heroine,
// so each reads as the thing it is, and each album's card icon, its room in
// small. Each album furnishes its room in its own colours; the pieces that
// stand keep a soft shadow under their feet.
#include "ZKArtColour.h"
#include "ZKArtPainter.h"
#include "ZKArtPaths.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace
{
constexpr double kPi = std::numbers::pi;
using ZKArtPaths::Ellipse;
using ZKArtPaths::RoundRect;

using namespace ZKArtColour;

const Colour kWhite{1, 1, 1};

struct Colourway
{
    Colour wood;    // legs, frames, the lamp's stand
    Colour fabric;  // the sofa
    Colour accent;  // the cushion, the lamp's shade
    Colour rug;     // the rug and its border
    Colour rugBand; // the rug's inner band
    Colour curtain;
    Colour pot;
    Colour leaf;
    Colour sky; // the window's view and the picture's
    Colour art; // the picture's hill
};

// 1: a warm room in rose and teal; 2: a fresh one in blue and coral.
const Colourway kColourways[] = {
    {FromRgb(0xA8754B), FromRgb(0xE57373), FromRgb(0xFFD54F), FromRgb(0x4DB6AC), FromRgb(0xFFF3E0),
     FromRgb(0xF48FB1), FromRgb(0xD8794A), FromRgb(0x66BB6A), FromRgb(0xB3E5FC), FromRgb(0x9CCC65)},
    {FromRgb(0x6D4C41), FromRgb(0x5C9BD1), FromRgb(0xFF8A65), FromRgb(0xAED581), FromRgb(0xFFFDE7),
     FromRgb(0x9575CD), FromRgb(0x81A9D8), FromRgb(0x43A047), FromRgb(0xFFE0B2), FromRgb(0x4DB6AC)},
};

const Colourway& Pick(int mask)
{
    return kColourways[mask == 2 ? 1 : 0];
}

void Line(cairo_t* cr, Colour c, double width, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A green hill across the bottom of a view, from `left` on its left edge over
// its top at `rise` to `right` on its right edge (fractions of the height).
void Hill(cairo_t* cr, double x, double y, double w, double h, double left, double rise, double right,
          Colour c)
{
    cairo_move_to(cr, x, y + h * left);
    cairo_curve_to(cr, x + w * 0.3, y + h * rise, x + w * 0.58, y + h * (rise + 0.08), x + w, y + h * right);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    Set(cr, c);
    cairo_fill(cr);
}

// The soft shadow a standing piece casts on the floor.
void Shadow(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    Ellipse(cr, cx, cy, rx, ry);
    Set(cr, {0.25, 0.15, 0.1}, 0.22);
    cairo_fill(cr);
}

// An oval rug seen from above at a slant: a border, a light band with a
// ring of dots, and a middle with a flower.
void Rug(cairo_t* cr, const Colourway& c, double w, double h)
{
    const double cx = w / 2, cy = h / 2;
    Ellipse(cr, cx, cy + 3, w / 2 - 4, h / 2 - 5);
    Set(cr, {0.25, 0.15, 0.1}, 0.18);
    cairo_fill(cr);
    Ellipse(cr, cx, cy, w / 2 - 6, h / 2 - 8);
    Paint(cr, c.rug, 0, h);
    Ellipse(cr, cx, cy, (w / 2 - 6) * 0.8, (h / 2 - 8) * 0.76);
    Paint(cr, c.rugBand, 0, h, 2);
    Ellipse(cr, cx, cy, (w / 2 - 6) * 0.6, (h / 2 - 8) * 0.52);
    Paint(cr, Lighter(c.rug, 0.35), 0, h, 2);
    for (int i = 0; i < 16; ++i)
    {
        const double a = i * 2 * kPi / 16;
        Ellipse(cr, cx + std::cos(a) * (w / 2 - 6) * 0.7, cy + std::sin(a) * (h / 2 - 8) * 0.64, 5, 3);
        Set(cr, c.rug);
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i)
    {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        Ellipse(cr, cx + std::cos(a) * 16, cy + std::sin(a) * 9, 11, 7);
        Paint(cr, c.accent, cy - 20, cy + 20, 1.5);
    }
    Ellipse(cr, cx, cy, 7, 5);
    Paint(cr, c.fabric, cy - 5, cy + 5, 1.5);
}

// A two-seat sofa: the back with its buttons, two seat cushions, round arms
// and short wooden legs.
void Sofa(cairo_t* cr, const Colourway& c, double w, double h)
{
    Shadow(cr, w / 2, h - 8, w / 2 - 14, 8);
    for (double x : {34.0, w - 46})
    {
        RoundRect(cr, x, h - 30, 12, 24, 4);
        Paint(cr, c.wood, h - 30, h - 6, 2);
    }
    const double back = h * 0.12, seat = h * 0.53, bottom = h - 24;
    RoundRect(cr, 30, back, w - 60, seat - back + 20, 30);
    Paint(cr, Darker(c.fabric, 0.92), back, seat);
    for (int i = 0; i < 3; ++i)
    {
        Ellipse(cr, w * (0.32 + 0.18 * i), back + (seat - back) * 0.45, 3.5, 3.5);
        Set(cr, Darker(c.fabric, 0.6));
        cairo_fill(cr);
    }
    const double half = (w - 100) / 2;
    for (int i = 0; i < 2; ++i)
    {
        RoundRect(cr, 50 + i * half, seat, half, 30, 12);
        Paint(cr, c.fabric, seat, seat + 30);
    }
    RoundRect(cr, 36, seat + 22, w - 72, bottom - seat - 22, 10);
    Paint(cr, Darker(c.fabric, 0.85), seat + 22, bottom);
    for (double x : {8.0, w - 60})
    {
        RoundRect(cr, x, seat - 32, 52, bottom - seat + 32, 24);
        Paint(cr, c.fabric, seat - 32, bottom);
        Ellipse(cr, x + 26, seat - 18, 18, 9);
        Set(cr, Lighter(c.fabric, 0.35), 0.7);
        cairo_fill(cr);
    }
}

// A standing lamp: a round foot, a thin stand and a flared shade that glows.
void Lamp(cairo_t* cr, const Colourway& c, double w, double h)
{
    const double cx = w / 2;
    Shadow(cr, cx, h - 8, w * 0.4, 6);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, h * 0.3, 4, cx, h * 0.3, w * 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.95, 0.7, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.95, 0.7, 0);
    cairo_set_source(cr, glow);
    cairo_rectangle(cr, 0, 0, w, h * 0.6);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    RoundRect(cr, cx - 4, h * 0.3, 8, h * 0.66, 4);
    Paint(cr, c.wood, 0, h, 2);
    Ellipse(cr, cx, h - 14, w * 0.32, 9);
    Paint(cr, c.wood, h - 24, h - 4, 2.5);
    const double top = 10, bottom = h * 0.34;
    cairo_move_to(cr, cx - w * 0.24, top);
    cairo_line_to(cr, cx + w * 0.24, top);
    cairo_curve_to(cr, cx + w * 0.3, top + 20, cx + w * 0.42, bottom - 20, cx + w * 0.44, bottom);
    cairo_curve_to(cr, cx + w * 0.2, bottom + 8, cx - w * 0.2, bottom + 8, cx - w * 0.44, bottom);
    cairo_curve_to(cr, cx - w * 0.42, bottom - 20, cx - w * 0.3, top + 20, cx - w * 0.24, top);
    cairo_close_path(cr);
    Paint(cr, c.accent, top, bottom);
    for (int i = -1; i <= 1; ++i)
        Line(cr, Lighter(c.accent, 0.5), 2.5, cx + i * w * 0.12, top + 6, cx + i * w * 0.22, bottom - 2);
    Line(cr, Darker(c.wood, 0.8), 1.5, cx + w * 0.18, bottom + 4, cx + w * 0.18, bottom + 26);
    Ellipse(cr, cx + w * 0.18, bottom + 28, 3, 3);
    Paint(cr, c.wood, bottom + 25, bottom + 31, 1);
}

// A plump square cushion with its corners pulled out and a heart sewn on.
void Cushion(cairo_t* cr, const Colourway& c, double w, double h)
{
    const double m = 6, cx = w / 2, cy = h / 2;
    cairo_move_to(cr, m, m);
    cairo_curve_to(cr, cx, m + 8, cx, m + 8, w - m, m);
    cairo_curve_to(cr, w - m - 8, cy, w - m - 8, cy, w - m, h - m);
    cairo_curve_to(cr, cx, h - m - 8, cx, h - m - 8, m, h - m);
    cairo_curve_to(cr, m + 8, cy, m + 8, cy, m, m);
    cairo_close_path(cr);
    Paint(cr, c.accent, 0, h);
    const double s = std::min(w, h) * 0.16;
    cairo_move_to(cr, cx, cy + s * 1.2);
    cairo_curve_to(cr, cx - s * 2.2, cy - s * 0.2, cx - s, cy - s * 1.6, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + s, cy - s * 1.6, cx + s * 2.2, cy - s * 0.2, cx, cy + s * 1.2);
    Paint(cr, c.fabric, cy - s, cy + s, 1.5);
    Ellipse(cr, cx - w * 0.2, cy - h * 0.22, w * 0.12, h * 0.06);
    Set(cr, kWhite, 0.45);
    cairo_fill(cr);
}

// One curtain hanging from the rod, tied back at two thirds of its fall.
void Curtain(cairo_t* cr, Colour cloth, double x0, double x1, double top, double tie, double bottom,
             bool left)
{
    const double inner = left ? x1 : x0, outer = left ? x0 : x1, waist = outer + (inner - outer) * 0.35;
    cairo_move_to(cr, outer, top);
    cairo_line_to(cr, inner, top);
    cairo_curve_to(cr, inner, top + (tie - top) * 0.5, waist + (inner - outer) * 0.15, tie - 10, waist, tie);
    cairo_curve_to(cr, waist + (inner - outer) * 0.2, tie + 20, inner - (inner - outer) * 0.1, bottom - 10,
                   inner - (inner - outer) * 0.1, bottom);
    cairo_line_to(cr, outer, bottom);
    cairo_close_path(cr);
    Paint(cr, cloth, top, bottom, 2.5);
    for (double k : {0.3, 0.6})
        Line(cr, Darker(cloth, 0.8), 2, outer + (inner - outer) * k * 0.6, top + 6,
             outer + (inner - outer) * k * 0.4, bottom - 6);
    RoundRect(cr, std::min(outer, waist) - 2, tie - 5, std::abs(waist - outer) + 4, 10, 5);
    Paint(cr, Darker(cloth, 0.75), tie - 5, tie + 5, 1.5);
}

// A window of four panes onto a sky with a cloud, a sill under it, and two
// curtains tied back from a rod.
void Window(cairo_t* cr, const Colourway& c, double w, double h)
{
    const double fx = 34, fy = 26, fw = w - 68, fh = h - 58;
    RoundRect(cr, fx, fy, fw, fh, 10);
    Paint(cr, kWhite, fy, fy + fh);
    const double gx = fx + 10, gy = fy + 10, gw = fw - 20, gh = fh - 20;
    cairo_save(cr);
    cairo_rectangle(cr, gx, gy, gw, gh);
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, gy, 0, gy + gh);
    const Colour top = Darker(c.sky, 0.92), low = Lighter(c.sky, 0.6);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, low.r, low.g, low.b);
    cairo_rectangle(cr, gx, gy, gw, gh);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    const double cloud[][3] = {{0.25, 0.3, 12}, {0.38, 0.26, 16}, {0.5, 0.32, 11}};
    for (const auto& [dx, dy, r] : cloud)
        Ellipse(cr, gx + gw * dx, gy + gh * dy, r * 1.3, r);
    Set(cr, kWhite, 0.9);
    cairo_fill(cr);
    Hill(cr, gx, gy, gw, gh, 0.85, 0.7, 0.72, Lighter(c.leaf, 0.25));
    Line(cr, kWhite, 4, gx + gw * 0.62, gy + 8, gx + gw * 0.5, gy + 24);
    cairo_restore(cr);
    cairo_rectangle(cr, gx, gy, gw, gh);
    Set(cr, Darker(c.sky, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundRect(cr, gx + gw / 2 - 4, gy, 8, gh, 2);
    Paint(cr, kWhite, gy, gy + gh, 1.5);
    RoundRect(cr, gx, gy + gh / 2 - 4, gw, 8, 2);
    Paint(cr, kWhite, gy, gy + gh, 1.5);
    RoundRect(cr, fx - 12, fy + fh - 6, fw + 24, 16, 6);
    Paint(cr, kWhite, fy + fh - 6, fy + fh + 10);
    Curtain(cr, c.curtain, 8, fx + 24, 14, h * 0.6, h - 8, true);
    Curtain(cr, c.curtain, w - fx - 24, w - 8, 14, h * 0.6, h - 8, false);
    RoundRect(cr, 6, 8, w - 12, 9, 4.5);
    Paint(cr, c.wood, 8, 17, 2);
    for (double x : {11.0, w - 11})
    {
        Ellipse(cr, x, 12.5, 6, 6);
        Paint(cr, c.wood, 5, 20, 2);
    }
}

// One leaf from its stem's foot, pointing at the angle (0 up), with its vein.
void Leaf(cairo_t* cr, Colour leaf, double x, double y, double angle, double length)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double r = length * 0.2;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -r * 1.5, -length * 0.3, -r, -length * 0.85, 0, -length);
    cairo_curve_to(cr, r, -length * 0.85, r * 1.5, -length * 0.3, 0, 0);
    cairo_close_path(cr);
    Paint(cr, leaf, -length, 0, 2);
    Line(cr, Darker(leaf, 0.7), 1.5, 0, -length * 0.1, 0, -length * 0.8);
    cairo_restore(cr);
}

// A leafy plant in a round pot with a rim.
void Plant(cairo_t* cr, const Colourway& c, double w, double h)
{
    const double cx = w / 2, rim = h * 0.6;
    Shadow(cr, cx, h - 7, w * 0.36, 6);
    const struct
    {
        double angle, length;
        bool light;
    } leaves[] = {{-1.05, 0.34, false}, {1.05, 0.34, false}, {-0.6, 0.5, true},
                  {0.6, 0.5, true},     {-0.2, 0.6, false},  {0.22, 0.56, true}};
    for (const auto& l : leaves)
        Leaf(cr, l.light ? Lighter(c.leaf, 0.2) : c.leaf, cx + l.angle * 6, rim + 6, l.angle, h * l.length);
    cairo_move_to(cr, cx - w * 0.34, rim + 8);
    cairo_line_to(cr, cx + w * 0.34, rim + 8);
    cairo_curve_to(cr, cx + w * 0.32, h - 30, cx + w * 0.28, h - 12, cx + w * 0.22, h - 10);
    cairo_line_to(cr, cx - w * 0.22, h - 10);
    cairo_curve_to(cr, cx - w * 0.28, h - 12, cx - w * 0.32, h - 30, cx - w * 0.34, rim + 8);
    cairo_close_path(cr);
    Paint(cr, c.pot, rim, h);
    RoundRect(cr, cx - w * 0.4, rim, w * 0.8, 16, 6);
    Paint(cr, Lighter(c.pot, 0.15), rim, rim + 16);
    Line(cr, Lighter(c.pot, 0.5), 3, cx - w * 0.2, rim + 28, cx - w * 0.17, h - 24);
}

// A picture in a wooden frame: a sunny hill behind a white mat.
void Picture(cairo_t* cr, const Colourway& c, double w, double h)
{
    RoundRect(cr, 3, 5, w - 6, h - 6, 6);
    Set(cr, {0.25, 0.15, 0.1}, 0.2);
    cairo_fill(cr);
    RoundRect(cr, 2, 2, w - 6, h - 6, 6);
    Paint(cr, c.wood, 2, h - 4);
    const double mx = 12, my = 12, mw = w - 30, mh = h - 30;
    RoundRect(cr, mx, my, mw, mh, 2);
    Paint(cr, {1.0, 0.98, 0.92}, my, my + mh, 1.5);
    const double ix = mx + 7, iy = my + 7, iw = mw - 14, ih = mh - 14;
    cairo_save(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    Set(cr, Lighter(c.sky, 0.2));
    cairo_fill(cr);
    Ellipse(cr, ix + iw * 0.74, iy + ih * 0.3, ih * 0.16, ih * 0.16);
    Set(cr, {1.0, 0.8, 0.3});
    cairo_fill(cr);
    Hill(cr, ix, iy, iw, ih, 0.75, 0.37, 0.7, c.art);
    cairo_restore(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    Set(cr, Darker(c.wood, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}
// One of the album's own pieces, drawn at its size into a box of the room's
// picture with its bottom left corner at (x, y).
void Placed(cairo_t* cr, void (*piece)(cairo_t*, const Colourway&, double, double), const Colourway& c,
            double pw, double ph, double x, double y, double scale)
{
    cairo_save(cr);
    cairo_translate(cr, x, y - ph * scale);
    cairo_scale(cr, scale, scale);
    piece(cr, c, pw, ph);
    cairo_restore(cr);
}

// The album's card icon: a small picture of its room, the wall with its
// window, the floor with the rug and the sofa, in the album's colours.
void Room(cairo_t* cr, const Colourway& c, double w, double h)
{
    const double r = w * 0.16, floorY = h * 0.64;
    cairo_save(cr);
    RoundRect(cr, 3, 3, w - 6, h - 6, r);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, floorY);
    Set(cr, Lighter(c.rugBand, 0.2));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, floorY, w, h - floorY);
    Set(cr, Lighter(c.wood, 0.45));
    cairo_fill(cr);
    Line(cr, Darker(c.wood, 0.8), 3, 0, floorY, w, floorY);
    Placed(cr, Window, c, 230, 220, w * 0.06, floorY - h * 0.1, w * 0.42 / 230);
    Placed(cr, Rug, c, 460, 130, w * 0.1, h * 0.95, w * 0.8 / 460);
    Placed(cr, Sofa, c, 280, 170, w * 0.48, floorY + h * 0.14, w * 0.46 / 280);
    cairo_restore(cr);
    RoundRect(cr, 3, 3, w - 6, h - 6, r);
    Set(cr, Darker(c.wood, 0.7));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}
} // namespace

void ZKPaintAlbumPiece(cairo_t* cr, const ZKSpriteDrawing& d, double w, double h)
{
    const Colourway& c = Pick(d.mask);
    const std::string_view kind = d.code;
    if (kind == "floor")
        Rug(cr, c, w, h);
    else if (kind == "sofa")
        Sofa(cr, c, w, h);
    else if (kind == "lamp")
        Lamp(cr, c, w, h);
    else if (kind == "cushion")
        Cushion(cr, c, w, h);
    else if (kind == "window")
        Window(cr, c, w, h);
    else if (kind == "plant")
        Plant(cr, c, w, h);
    else if (kind == "room")
        Room(cr, c, w, h);
    else
        Picture(cr, c, w, h);
}
