#include "ZKArtPainter.h"
#include "ZKArtPaths.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

using F = ZKArtFigure;
using ZKArtPaths::Ellipse;
using ZKArtPaths::RoundRect;
using M = ZKArtMark;
constexpr double kPi = std::numbers::pi;

struct Rgb
{
    double r, g, b;
};

Rgb ToRgb(uint32_t c)
{
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}

Rgb Shade(Rgb c, double k)
{
    return {c.r * k, c.g * k, c.b * k};
}

Rgb Tint(Rgb c, double k)
{
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k};
}

void Source(cairo_t* cr, Rgb c, double a = 1.0)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

// Fills the current path with the colour and a soft top light, then outlines it darker.
void FillOutline(cairo_t* cr, Rgb c, double w, double h, double line = 3.0)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb top = Tint(c, 0.35);
    const Rgb bottom = Shade(c, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Source(cr, Shade(c, 0.5));
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    (void)w;
}

void Polygon(cairo_t* cr, double cx, double cy, double r, int n, double turn, double innerRatio = 0)
{
    const int points = innerRatio > 0 ? 2 * n : n;
    for (int i = 0; i < points; ++i)
    {
        const double a = turn + 2 * kPi * i / points;
        const double rr = innerRatio > 0 && (i % 2) ? r * innerRatio : r;
        const double x = cx + rr * std::cos(a);
        const double y = cy + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double r)
{
    cairo_move_to(cr, cx, cy + r * 0.9);
    cairo_curve_to(cr, cx - r * 1.3, cy - r * 0.1, cx - r * 0.7, cy - r * 1.1, cx, cy - r * 0.45);
    cairo_curve_to(cr, cx + r * 0.7, cy - r * 1.1, cx + r * 1.3, cy - r * 0.1, cx, cy + r * 0.9);
    cairo_close_path(cr);
}

// The path of a block shape centred at (cx, cy) with radius r.
void ShapePath(cairo_t* cr, F shape, double cx, double cy, double r)
{
    switch (shape)
    {
    case F::Circle:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        break;
    case F::RoundSquare:
        RoundRect(cr, cx - r * 0.88, cy - r * 0.88, r * 1.76, r * 1.76, r * 0.38);
        break;
    case F::Diamond:
        cairo_move_to(cr, cx, cy - r * 1.05);
        cairo_line_to(cr, cx + r * 0.85, cy);
        cairo_line_to(cr, cx, cy + r * 1.05);
        cairo_line_to(cr, cx - r * 0.85, cy);
        cairo_close_path(cr);
        break;
    case F::Star:
        Polygon(cr, cx, cy + r * 0.08, r * 1.08, 5, -kPi / 2, 0.5);
        break;
    case F::Drop:
        cairo_move_to(cr, cx, cy - r * 1.05);
        cairo_curve_to(cr, cx + r * 0.35, cy - r * 0.55, cx + r * 0.95, cy - r * 0.05, cx + r * 0.8,
                       cy + r * 0.45);
        cairo_curve_to(cr, cx + r * 0.6, cy + r * 1.05, cx - r * 0.6, cy + r * 1.05, cx - r * 0.8,
                       cy + r * 0.45);
        cairo_curve_to(cr, cx - r * 0.95, cy - r * 0.05, cx - r * 0.35, cy - r * 0.55, cx, cy - r * 1.05);
        cairo_close_path(cr);
        break;
    case F::Hexagon:
        Polygon(cr, cx, cy, r, 6, 0);
        break;
    case F::Heart:
        HeartPath(cr, cx, cy, r);
        break;
    case F::Spade:
        // An upside-down heart on a flared stem.
        cairo_save(cr);
        cairo_translate(cr, cx, cy - r * 0.15);
        cairo_scale(cr, 1, -1);
        HeartPath(cr, 0, 0, r * 0.85);
        cairo_restore(cr);
        cairo_move_to(cr, cx, cy + r * 0.2);
        cairo_line_to(cr, cx + r * 0.35, cy + r);
        cairo_line_to(cr, cx - r * 0.35, cy + r);
        cairo_close_path(cr);
        break;
    case F::Club:
        for (const auto& [dx, dy] : {std::pair{0.0, -0.45}, {-0.45, 0.1}, {0.45, 0.1}})
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + r * dx, cy + r * dy, r * 0.42, 0, 2 * kPi);
        }
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * 0.35, cy + r);
        cairo_line_to(cr, cx - r * 0.35, cy + r);
        cairo_close_path(cr);
        break;
    default:
        RoundRect(cr, cx - r, cy - r, 2 * r, 2 * r, r * 0.3);
        break;
    }
}

bool IsShape(F f)
{
    return f == F::Circle || f == F::RoundSquare || f == F::Diamond || f == F::Star || f == F::Drop ||
           f == F::Hexagon || f == F::Heart;
}

void Text(cairo_t* cr, const std::string& text, double cx, double cy, double maxW, double size, Rgb fill)
{
    if (text.empty())
        return;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (ext.width > maxW && ext.width > 0)
    {
        cairo_set_font_size(cr, size * maxW / ext.width);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, std::max(2.0, size / 7));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    Source(cr, fill);
    cairo_fill(cr);
}

// Hit points as dots along the bottom edge.
void Pips(cairo_t* cr, int pips, double w, double h)
{
    if (pips <= 0)
        return;
    const double r = std::min(w, h) * 0.055;
    const double gap = r * 2.6;
    const double x0 = w / 2 - gap * (pips - 1) / 2;
    for (int i = 0; i < pips; ++i)
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x0 + gap * i, h - r * 2.0, r, 0, 2 * kPi);
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Emblem(cairo_t* cr, F shape, Rgb c, double cx, double cy, double r)
{
    if (shape == F::Badge)
        return;
    ShapePath(cr, shape, cx, cy, r);
    Source(cr, c);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

void Highlight(cairo_t* cr, double cx, double cy, double r)
{
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.35, cy - r * 0.45);
    cairo_scale(cr, r * 0.42, r * 0.24);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

void Bands(cairo_t* cr, M mark, double cx, double cy, double r)
{
    cairo_save(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, r * 0.2);
    for (int i = -1; i <= 1; ++i)
    {
        const double o = i * r * 0.5;
        if (mark == M::StripeH)
        {
            cairo_move_to(cr, cx - r * 1.2, cy + o);
            cairo_line_to(cr, cx + r * 1.2, cy + o);
        }
        else if (mark == M::StripeV)
        {
            cairo_move_to(cr, cx + o, cy - r * 1.2);
            cairo_line_to(cr, cx + o, cy + r * 1.2);
        }
        else
        {
            cairo_move_to(cr, cx - r * 1.2 + o, cy + r * 1.2 + o);
            cairo_line_to(cr, cx + r * 1.2 + o, cy - r * 1.2 + o);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Wings(cairo_t* cr, double cx, double cy, double r)
{
    for (int side = -1; side <= 1; side += 2)
    {
        cairo_save(cr);
        cairo_translate(cr, cx + side * r * 1.0, cy - r * 0.45);
        cairo_rotate(cr, side * 0.55);
        cairo_scale(cr, r * 0.55, r * 0.3);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.96, 0.96, 0.96);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// The twisted ends of a wrapped candy.
void WrapperEnds(cairo_t* cr, Rgb c, double cx, double cy, double r)
{
    for (int side = -1; side <= 1; side += 2)
    {
        cairo_move_to(cr, cx + side * r * 0.8, cy);
        cairo_line_to(cr, cx + side * r * 1.5, cy - r * 0.6);
        cairo_line_to(cr, cx + side * r * 1.5, cy + r * 0.6);
        cairo_close_path(cr);
        Source(cr, Tint(c, 0.3));
        cairo_fill_preserve(cr);
        Source(cr, Shade(c, 0.45));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void RainbowBall(cairo_t* cr, double cx, double cy, double r)
{
    static constexpr uint32_t kColors[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x29B6F6, 0x8E44AD};
    for (int i = 0; i < 6; ++i)
    {
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, -kPi / 2 + i * kPi / 3, -kPi / 2 + (i + 1) * kPi / 3);
        cairo_close_path(cr);
        Source(cr, ToRgb(kColors[i]));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Highlight(cr, cx, cy, r);
}

// A block: its colour's shape, then the special's mark over it.
void Block(cairo_t* cr, F shape, Rgb c, M mark, double w, double h)
{
    const double cx = w / 2, cy = h / 2;
    // Marks that stand out past the block leave it a little smaller.
    const double r = std::min(w, h) * (mark == M::Wings || mark == M::Wrapper ? 0.32 : 0.4);
    if (mark == M::Wings)
        Wings(cr, cx, cy, r);
    if (mark == M::Wrapper)
        WrapperEnds(cr, c, cx, cy, r);
    ShapePath(cr, shape, cx, cy, r);
    FillOutline(cr, c, w, h);
    if (mark == M::StripeH || mark == M::StripeV || mark == M::Diagonal)
    {
        cairo_save(cr);
        ShapePath(cr, shape, cx, cy, r * 0.92);
        cairo_clip(cr);
        Bands(cr, mark, cx, cy, r);
        cairo_restore(cr);
    }
    Highlight(cr, cx, cy, r);
    switch (mark)
    {
    case M::Wrapper:
        ShapePath(cr, shape, cx, cy, r * 1.12);
        Source(cr, Shade(c, 0.45));
        cairo_set_line_width(cr, r * 0.14);
        cairo_stroke(cr);
        break;
    case M::Cross:
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_set_line_width(cr, r * 0.28);
        cairo_move_to(cr, cx - r * 0.7, cy);
        cairo_line_to(cr, cx + r * 0.7, cy);
        cairo_move_to(cr, cx, cy - r * 0.7);
        cairo_line_to(cr, cx, cy + r * 0.7);
        cairo_stroke(cr);
        break;
    case M::Gem:
        cairo_move_to(cr, cx, cy - r * 0.55);
        cairo_line_to(cr, cx + r * 0.4, cy);
        cairo_line_to(cr, cx, cy + r * 0.55);
        cairo_line_to(cr, cx - r * 0.4, cy);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        break;
    case M::Rainbow:
        RainbowBall(cr, cx, cy, r * 0.5);
        break;
    default:
        break;
    }
}

void Badge(cairo_t* cr, const ZKSpriteDrawing& d, Rgb c, double w, double h)
{
    RoundRect(cr, 4, 4, w - 8, h - 8, std::min(w, h) * 0.22);
    FillOutline(cr, c, w, h);
    Text(cr, d.code, w / 2, h * (d.pips > 0 ? 0.44 : 0.5), w * 0.8, std::min(w, h) * 0.36, {1, 1, 1});
}

void BrickPattern(cairo_t* cr, Rgb c, double w, double h, int rows)
{
    RoundRect(cr, 3, 3, w - 6, h - 6, 6);
    FillOutline(cr, c, w, h);
    Source(cr, Shade(c, 0.5));
    cairo_set_line_width(cr, 2.5);
    const double rh = (h - 6) / rows;
    for (int i = 1; i < rows; ++i)
    {
        cairo_move_to(cr, 3, 3 + i * rh);
        cairo_line_to(cr, w - 3, 3 + i * rh);
    }
    for (int i = 0; i < rows; ++i)
    {
        const double x = (i % 2) ? w * 0.33 : w * 0.66;
        cairo_move_to(cr, x, 3 + i * rh);
        cairo_line_to(cr, x, 3 + (i + 1) * rh);
    }
    cairo_stroke(cr);
}

// Exits of a mask as unit vectors: 1 left, 2 right, 4 top, 8 bottom.
struct Exit
{
    int bit;
    double dx, dy;
};
constexpr Exit kExits[] = {{1, -1, 0}, {2, 1, 0}, {4, 0, -1}, {8, 0, 1}};

void Rail(cairo_t* cr, const ZKSpriteDrawing& d, Rgb c, double w, double h)
{
    const double cx = w / 2, cy = h / 2;
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgba(cr, 0.93, 0.88, 0.78, 1);
    cairo_fill(cr);
    for (const Exit& e : kExits)
    {
        if (!(d.mask & e.bit))
            continue;
        const bool lit = (d.lit & e.bit) != 0;
        // Ties across, then two rails along.
        for (int i = 0; i < 3; ++i)
        {
            const double t = 0.18 + i * 0.14;
            const double x = cx + e.dx * w * t, y = cy + e.dy * h * t;
            cairo_move_to(cr, x - e.dy * w * 0.3, y - e.dx * h * 0.3);
            cairo_line_to(cr, x + e.dy * w * 0.3, y + e.dx * h * 0.3);
        }
        Source(cr, Shade(c, 0.8));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        for (int s = -1; s <= 1; s += 2)
        {
            const double ox = -e.dy * s * w * 0.18, oy = e.dx * s * h * 0.18;
            cairo_move_to(cr, cx + ox, cy + oy);
            cairo_line_to(cr, cx + e.dx * w * 0.5 + ox, cy + e.dy * h * 0.5 + oy);
        }
        if (lit)
            cairo_set_source_rgb(cr, 1.0, 0.84, 0.0);
        else
            cairo_set_source_rgb(cr, 0.45, 0.45, 0.5);
        cairo_set_line_width(cr, lit ? 7 : 4);
        cairo_stroke(cr);
        if (d.arrow)
        {
            const double ax = cx + e.dx * w * 0.3, ay = cy + e.dy * h * 0.3;
            cairo_move_to(cr, ax + e.dx * 14, ay + e.dy * 14);
            cairo_line_to(cr, ax - e.dy * 12, ay + e.dx * 12);
            cairo_line_to(cr, ax + e.dy * 12, ay - e.dx * 12);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
            cairo_fill(cr);
        }
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, w * 0.2, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A woven rug over the whole cell. A side that runs on into the next cell's
// rug has no border or fringe there, so a row of tiles reads as one runner.
void Rug(cairo_t* cr, const ZKSpriteDrawing& d, Rgb c, double w, double h)
{
    const bool left = (d.mask & 1) != 0, right = (d.mask & 2) != 0;
    const double fringe = 6, x0 = left ? 0 : fringe, x1 = right ? w : w - fringe;
    const double y0 = 4, y1 = h - 4, band = h * 0.13;
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    Source(cr, c);
    cairo_fill(cr);
    Source(cr, Shade(c, 0.68));
    cairo_rectangle(cr, x0, y0, x1 - x0, band);
    cairo_rectangle(cr, x0, y1 - band, x1 - x0, band);
    if (!left)
        cairo_rectangle(cr, x0, y0, band * 0.7, y1 - y0);
    if (!right)
        cairo_rectangle(cr, x1 - band * 0.7, y0, band * 0.7, y1 - y0);
    cairo_fill(cr);
    // A gold thread inside the bands.
    cairo_set_source_rgba(cr, 1.0, 0.84, 0.4, 1);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x0, y0 + band + 2);
    cairo_line_to(cr, x1, y0 + band + 2);
    cairo_move_to(cr, x0, y1 - band - 2);
    cairo_line_to(cr, x1, y1 - band - 2);
    cairo_stroke(cr);
    // The woven medallion.
    const double cx = w / 2, cy = h / 2, rx = w * 0.2, ry = h * 0.2;
    cairo_move_to(cr, cx, cy - ry);
    cairo_line_to(cr, cx + rx, cy);
    cairo_line_to(cr, cx, cy + ry);
    cairo_line_to(cr, cx - rx, cy);
    cairo_close_path(cr);
    Source(cr, Tint(c, 0.5));
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - ry * 0.45);
    cairo_line_to(cr, cx + rx * 0.45, cy);
    cairo_line_to(cr, cx, cy + ry * 0.45);
    cairo_line_to(cr, cx - rx * 0.45, cy);
    cairo_close_path(cr);
    Source(cr, Shade(c, 0.7));
    cairo_fill(cr);
    // Fringe on the ends that stop here.
    Source(cr, Tint(c, 0.3));
    cairo_set_line_width(cr, 1.5);
    for (double y = y0 + 3; y < y1 - 1; y += 5)
    {
        if (!left)
        {
            cairo_move_to(cr, x0, y);
            cairo_line_to(cr, x0 - fringe + 1, y);
        }
        if (!right)
        {
            cairo_move_to(cr, x1, y);
            cairo_line_to(cr, x1 + fringe - 1, y);
        }
    }
    cairo_stroke(cr);
}

void Arms(cairo_t* cr, const ZKSpriteDrawing& d, Rgb c, double w, double h, bool chevrons)
{
    const double cx = w / 2, cy = h / 2, t = std::min(w, h) * 0.36;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (const Exit& e : kExits)
        if (d.mask & e.bit)
        {
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + e.dx * w / 2, cy + e.dy * h / 2);
        }
    Source(cr, Shade(c, 0.55));
    cairo_set_line_width(cr, t + 6);
    cairo_stroke_preserve(cr);
    Source(cr, c);
    cairo_set_line_width(cr, t);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, t * 0.75, 0, 2 * kPi);
    FillOutline(cr, c, w, h);
    if (!chevrons)
        return;
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 3);
    // Lit exits, when any, are the only ways out: a one-way walk.
    const int ways = d.lit ? d.lit : d.mask;
    for (const Exit& e : kExits)
        if (ways & e.bit)
        {
            const double x = cx + e.dx * w * 0.3, y = cy + e.dy * h * 0.3;
            cairo_move_to(cr, x - e.dx * 7 - e.dy * 8, y - e.dy * 7 - e.dx * 8);
            cairo_line_to(cr, x, y);
            cairo_line_to(cr, x - e.dx * 7 + e.dy * 8, y - e.dy * 7 + e.dx * 8);
        }
    cairo_stroke(cr);
    if (d.pips <= 0 || !d.lit)
        return;
    // A frame of a fall arrow's run: a bright chevron partway along the way,
    // from the side the blocks come in by through the centre to the exit.
    const Exit* in = nullptr;
    const Exit* out = nullptr;
    for (const Exit& e : kExits)
    {
        if ((d.mask & ~d.lit) & e.bit)
            in = &e;
        if (d.lit & e.bit)
            out = &e;
    }
    if (!in || !out)
        return;
    const double s = (std::min(d.pips, kFallArrowFrames) - 0.5) / kFallArrowFrames;
    const bool first = s < 0.5;
    const double k = first ? 1 - s * 2 : (s - 0.5) * 2;
    const Exit& along = first ? *in : *out;
    const double x = cx + along.dx * w * 0.5 * k, y = cy + along.dy * h * 0.5 * k;
    // The way it travels: toward the centre on the first half, out after it.
    const double dx = first ? -in->dx : out->dx, dy = first ? -in->dy : out->dy;
    const double len = std::min(w, h) * 0.14, wide = std::min(w, h) * 0.17;
    cairo_move_to(cr, x - dx * len - dy * wide, y - dy * len - dx * wide);
    cairo_line_to(cr, x + dx * len * 0.4, y + dy * len * 0.4);
    cairo_line_to(cr, x - dx * len + dy * wide, y - dy * len + dx * wide);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, Shade(c, 0.6));
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 0.85, 1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void Corners(cairo_t* cr, const ZKSpriteDrawing& d, Rgb c, double w, double h)
{
    // 1 left-top, 2 right-top, 4 left-bottom, 8 right-bottom.
    const double hw = w / 2, hh = h / 2;
    const struct
    {
        int bit;
        double x, y;
    } quads[] = {{1, 0, 0}, {2, hw, 0}, {4, 0, hh}, {8, hw, hh}};
    // Lit: flat quadrants to the edges, with no outline.
    if (d.lit)
    {
        for (const auto& q : quads)
            if (d.mask & q.bit)
                cairo_rectangle(cr, q.x, q.y, hw, hh);
        Source(cr, c);
        cairo_fill(cr);
        return;
    }
    if (d.mask == 15)
        RoundRect(cr, 2, 2, w - 4, h - 4, 10);
    else
        for (const auto& q : quads)
            if (d.mask & q.bit)
                RoundRect(cr, q.x + 2, q.y + 2, hw - 4, hh - 4, 8);
    FillOutline(cr, c, w, h, 2.5);
}

void Cover(cairo_t* cr, const ZKSpriteDrawing& d, Rgb c, double w, double h)
{
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.46;
    switch (d.figure)
    {
    case F::Web:
        Source(cr, c, 0.95);
        cairo_set_line_width(cr, 2.0 + d.pips);
        for (int i = 0; i < 8; ++i)
        {
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + r * std::cos(i * kPi / 4), cy + r * std::sin(i * kPi / 4));
        }
        for (int ring = 1; ring <= 3; ++ring)
            Polygon(cr, cx, cy, r * ring / 3.2, 8, 0);
        cairo_stroke(cr);
        break;
    case F::Jelly:
        RoundRect(cr, 3, 3, w - 6, h - 6, 14);
        Source(cr, c, 0.25 + 0.12 * d.pips);
        cairo_fill_preserve(cr);
        Source(cr, Shade(c, 0.6));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Highlight(cr, cx, cy, r);
        break;
    case F::Freeze:
        RoundRect(cr, 3, 3, w - 6, h - 6, 6);
        Source(cr, c, 0.55 + 0.08 * d.pips);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, w * 0.2, h * 0.3);
        cairo_line_to(cr, w * 0.45, h * 0.5);
        cairo_line_to(cr, w * 0.4, h * 0.8);
        cairo_move_to(cr, w * 0.45, h * 0.5);
        cairo_line_to(cr, w * 0.8, h * 0.4);
        cairo_stroke(cr);
        break;
    case F::Bubble:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        Source(cr, c, 0.3);
        cairo_fill_preserve(cr);
        Source(cr, Shade(c, 0.7));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Highlight(cr, cx, cy, r);
        break;
    case F::ColorBox:
        RoundRect(cr, 3, 3, w - 6, h - 6, 8);
        Source(cr, c);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        Emblem(cr, d.emblem, c, cx, cy - 4, r * 0.4);
        break;
    case F::IceBrick:
        BrickPattern(cr, c, w, h, 3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_rectangle(cr, 6, 6, w - 12, h * 0.25);
        cairo_fill(cr);
        break;
    case F::Cement:
        RoundRect(cr, 3, 3, w - 6, h - 6, 6);
        FillOutline(cr, c, w, h);
        cairo_set_source_rgba(cr, 0.3, 0.3, 0.3, 0.6);
        for (int i = 0; i < 12; ++i)
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 10 + (i * 37) % static_cast<int>(w - 20), 10 + (i * 23) % static_cast<int>(h - 20),
                      2.5, 0, 2 * kPi);
        }
        cairo_fill(cr);
        break;
    default:
        break;
    }
}

void Dot(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void Stroke(cairo_t* cr, Rgb c, double width)
{
    Source(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void FillWith(cairo_t* cr, Rgb c)
{
    Source(cr, c);
    cairo_fill(cr);
}

const Rgb kInk{0.12, 0.1, 0.1};
const Rgb kWhite{1, 1, 1};

// The gimmicks that are things: each drawn as the thing, in its kind colour.
bool Thing(cairo_t* cr, const ZKSpriteDrawing& d, Rgb c, double w, double h)
{
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.4;
    switch (d.figure)
    {
    case F::LadyBug:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - r * 0.45, r * 0.45, kPi, 2 * kPi);
        cairo_close_path(cr);
        FillWith(cr, kInk);
        Dot(cr, cx, cy + r * 0.1, r * 0.85);
        FillOutline(cr, c, w, h);
        cairo_move_to(cr, cx, cy - r * 0.75);
        cairo_line_to(cr, cx, cy + r * 0.95);
        Stroke(cr, kInk, 2.5);
        for (const auto& [dx, dy] : {std::pair{-0.45, -0.2}, {0.45, -0.2}, {-0.5, 0.4}, {0.5, 0.4}, {-0.15, 0.7},
                                     {0.15, 0.7}})
            Dot(cr, cx + dx * r, cy + dy * r, r * 0.14);
        FillWith(cr, kInk);
        Dot(cr, cx - r * 0.18, cy - r * 0.62, r * 0.08);
        Dot(cr, cx + r * 0.18, cy - r * 0.62, r * 0.08);
        FillWith(cr, kWhite);
        return true;
    case F::Gingerbread:
        Dot(cr, cx, cy - r * 0.6, r * 0.38);
        RoundRect(cr, cx - r * 0.42, cy - r * 0.3, r * 0.84, r * 0.8, r * 0.25);
        FillOutline(cr, c, w, h);
        cairo_move_to(cr, cx - r * 0.35, cy - r * 0.1);
        cairo_line_to(cr, cx - r * 0.9, cy + r * 0.1);
        cairo_move_to(cr, cx + r * 0.35, cy - r * 0.1);
        cairo_line_to(cr, cx + r * 0.9, cy + r * 0.1);
        cairo_move_to(cr, cx - r * 0.22, cy + r * 0.4);
        cairo_line_to(cr, cx - r * 0.45, cy + r * 0.95);
        cairo_move_to(cr, cx + r * 0.22, cy + r * 0.4);
        cairo_line_to(cr, cx + r * 0.45, cy + r * 0.95);
        Stroke(cr, c, r * 0.32);
        for (const auto& [dx, dy] : {std::pair{-0.14, -0.66}, {0.14, -0.66}, {0.0, -0.05}, {0.0, 0.22}})
            Dot(cr, cx + dx * r, cy + dy * r, r * 0.07);
        FillWith(cr, kWhite);
        cairo_move_to(cr, cx - r * 0.15, cy - r * 0.47);
        cairo_curve_to(cr, cx - r * 0.05, cy - r * 0.38, cx + r * 0.05, cy - r * 0.38, cx + r * 0.15, cy - r * 0.47);
        Stroke(cr, kWhite, 2);
        return true;
    case F::Oven:
        RoundRect(cr, cx - r * 0.95, cy - r * 0.85, r * 1.9, r * 1.75, r * 0.15);
        FillOutline(cr, c, w, h);
        RoundRect(cr, cx - r * 0.7, cy - r * 0.3, r * 1.4, r * 1.0, r * 0.1);
        FillOutline(cr, d.pips > 0 ? Rgb{1.0, 0.6, 0.15} : Rgb{0.25, 0.25, 0.28}, w, h, 2);
        for (int i = -1; i <= 1; ++i)
            Dot(cr, cx + i * r * 0.5, cy - r * 0.58, r * 0.12);
        FillWith(cr, kInk);
        cairo_move_to(cr, cx - r * 0.45, cy - r * 0.16);
        cairo_line_to(cr, cx + r * 0.45, cy - r * 0.16);
        Stroke(cr, {0.85, 0.85, 0.85}, 3);
        return true;
    case F::ButterflyBox:
        RoundRect(cr, cx - r * 0.85, cy + r * 0.05, r * 1.7, r * 0.9, r * 0.1);
        FillOutline(cr, Shade(c, 0.8), w, h);
        cairo_rectangle(cr, cx - r * 0.95, cy - r * 0.05, r * 1.9, r * 0.25);
        FillOutline(cr, c, w, h);
        if (d.mask & 1)
        {
            // Shut: a lid with its knob, the butterfly inside.
            RoundRect(cr, cx - r * 0.9, cy - r * 0.45, r * 1.8, r * 0.42, r * 0.12);
            FillOutline(cr, Tint(c, 0.2), w, h);
            Dot(cr, cx, cy - r * 0.58, r * 0.14);
            FillOutline(cr, {1.0, 0.75, 0.2}, w, h, 2);
            return true;
        }
        for (int s = -1; s <= 1; s += 2)
        {
            Ellipse(cr, cx + s * r * 0.35, cy - r * 0.55, r * 0.32, r * 0.26);
            Ellipse(cr, cx + s * r * 0.25, cy - r * 0.2, r * 0.2, r * 0.15);
        }
        FillOutline(cr, {1.0, 0.75, 0.2}, w, h, 2);
        cairo_move_to(cr, cx, cy - r * 0.75);
        cairo_line_to(cr, cx, cy - r * 0.1);
        Stroke(cr, kInk, 3);
        return true;
    case F::Harp:
        cairo_move_to(cr, cx - r * 0.7, cy + r * 0.95);
        cairo_line_to(cr, cx - r * 0.7, cy - r * 0.95);
        cairo_curve_to(cr, cx - r * 0.1, cy - r * 0.9, cx + r * 0.2, cy - r * 0.3, cx + r * 0.8, cy - r * 0.4);
        cairo_line_to(cr, cx + r * 0.8, cy - r * 0.1);
        cairo_line_to(cr, cx - r * 0.45, cy + r * 0.95);
        cairo_close_path(cr);
        FillOutline(cr, c, w, h);
        cairo_save(cr);
        cairo_move_to(cr, cx - r * 0.55, cy + r * 0.8);
        cairo_line_to(cr, cx - r * 0.55, cy - r * 0.78);
        cairo_curve_to(cr, cx - r * 0.05, cy - r * 0.72, cx + r * 0.2, cy - r * 0.2, cx + r * 0.65, cy - r * 0.25);
        cairo_close_path(cr);
        FillWith(cr, {0.98, 0.95, 0.85});
        cairo_restore(cr);
        for (int i = 0; i < 5; ++i)
        {
            const double x = cx - r * 0.4 + i * r * 0.22;
            cairo_move_to(cr, x, cy - r * (0.72 - i * 0.12));
            cairo_line_to(cr, x, cy + r * (0.65 - i * 0.25));
        }
        Stroke(cr, {0.45, 0.3, 0.1}, 1.5);
        return true;
    case F::Car:
        cairo_move_to(cr, cx - r, cy + r * 0.35);
        cairo_line_to(cr, cx - r, cy - r * 0.05);
        cairo_line_to(cr, cx - r * 0.55, cy - r * 0.15);
        cairo_line_to(cr, cx - r * 0.3, cy - r * 0.6);
        cairo_line_to(cr, cx + r * 0.4, cy - r * 0.6);
        cairo_line_to(cr, cx + r * 0.65, cy - r * 0.15);
        cairo_line_to(cr, cx + r, cy - r * 0.05);
        cairo_line_to(cr, cx + r, cy + r * 0.35);
        cairo_close_path(cr);
        FillOutline(cr, c, w, h);
        cairo_move_to(cr, cx - r * 0.4, cy - r * 0.15);
        cairo_line_to(cr, cx - r * 0.22, cy - r * 0.48);
        cairo_line_to(cr, cx + r * 0.33, cy - r * 0.48);
        cairo_line_to(cr, cx + r * 0.5, cy - r * 0.15);
        cairo_close_path(cr);
        FillWith(cr, {0.7, 0.88, 1.0});
        for (int s = -1; s <= 1; s += 2)
            Dot(cr, cx + s * r * 0.55, cy + r * 0.38, r * 0.26);
        FillOutline(cr, {0.2, 0.2, 0.22}, w, h);
        return true;
    case F::CarGoal:
        cairo_move_to(cr, cx - r * 0.7, cy + r);
        cairo_line_to(cr, cx - r * 0.7, cy - r);
        Stroke(cr, {0.35, 0.25, 0.15}, 4);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
            {
                cairo_rectangle(cr, cx - r * 0.65 + col * r * 0.4, cy - r * 0.95 + row * r * 0.38, r * 0.4,
                                r * 0.38);
                FillWith(cr, (row + col) % 2 ? kWhite : kInk);
            }
        cairo_rectangle(cr, cx - r * 0.65, cy - r * 0.95, r * 1.6, r * 1.14);
        Stroke(cr, Shade(c, 0.5), 2);
        return true;
    case F::Phone:
        RoundRect(cr, cx - r * 0.5, cy - r * 0.9, r * 1.0, r * 1.8, r * 0.18);
        FillOutline(cr, c, w, h);
        cairo_rectangle(cr, cx - r * 0.38, cy - r * 0.7, r * 0.76, r * 1.25);
        // Quiet: the screen dark and no ring.
        FillWith(cr, d.mask & 1 ? Rgb{0.16, 0.18, 0.24} : Rgb{0.85, 0.95, 1.0});
        Dot(cr, cx, cy + r * 0.72, r * 0.09);
        FillWith(cr, kWhite);
        if (d.mask & 1)
            return true;
        for (int i = 1; i <= 2; ++i)
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + r * 0.5, cy - r * 0.6, r * 0.22 * i, -kPi / 2.5, kPi / 8);
        }
        Stroke(cr, kInk, 2.5);
        return true;
    case F::Tambourine:
        Dot(cr, cx, cy, r * 0.95);
        FillOutline(cr, c, w, h);
        Dot(cr, cx, cy, r * 0.7);
        FillOutline(cr, {0.98, 0.94, 0.82}, w, h, 2);
        for (int i = 0; i < 6; ++i)
        {
            const double a = kPi / 6 + i * kPi / 3;
            Dot(cr, cx + std::cos(a) * r * 0.83, cy + std::sin(a) * r * 0.83, r * 0.13);
        }
        FillOutline(cr, {0.8, 0.8, 0.85}, w, h, 1.5);
        return true;
    case F::Cuckoo:
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 0.95, cy - r * 0.2);
        cairo_line_to(cr, cx + r * 0.7, cy - r * 0.2);
        cairo_line_to(cr, cx + r * 0.7, cy + r * 0.95);
        cairo_line_to(cr, cx - r * 0.7, cy + r * 0.95);
        cairo_line_to(cr, cx - r * 0.7, cy - r * 0.2);
        cairo_line_to(cr, cx - r * 0.95, cy - r * 0.2);
        cairo_close_path(cr);
        FillOutline(cr, {0.55, 0.36, 0.2}, w, h);
        if (d.mask & 1)
        {
            // The bird inside: two shut doors over the round window.
            Dot(cr, cx, cy + r * 0.05, r * 0.42);
            FillOutline(cr, {0.72, 0.5, 0.3}, w, h, 2);
            cairo_move_to(cr, cx, cy - r * 0.37);
            cairo_line_to(cr, cx, cy + r * 0.47);
            Stroke(cr, {0.35, 0.22, 0.12}, 2);
            for (int s = -1; s <= 1; s += 2)
                Dot(cr, cx + s * r * 0.1, cy + r * 0.05, r * 0.05);
            FillWith(cr, {1.0, 0.8, 0.3});
            return true;
        }
        Dot(cr, cx, cy + r * 0.05, r * 0.42);
        FillWith(cr, kInk);
        Dot(cr, cx, cy + r * 0.1, r * 0.3);
        FillOutline(cr, c, w, h, 2);
        cairo_move_to(cr, cx + r * 0.25, cy + r * 0.05);
        cairo_line_to(cr, cx + r * 0.6, cy + r * 0.15);
        cairo_line_to(cr, cx + r * 0.25, cy + r * 0.25);
        cairo_close_path(cr);
        FillWith(cr, {1.0, 0.6, 0.1});
        Dot(cr, cx + r * 0.08, cy + r * 0.02, r * 0.06);
        FillWith(cr, kInk);
        return true;
    case F::Mirror:
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx + s * r * 0.15, cy - r * 0.78);
            cairo_line_to(cr, cx + s * r * 0.55, cy - r * 1.0);
            cairo_line_to(cr, cx + s * r * 0.6, cy - r * 0.5);
            cairo_close_path(cr);
        }
        Ellipse(cr, cx, cy + r * 0.05, r * 0.72, r * 0.9);
        FillOutline(cr, c, w, h);
        Ellipse(cr, cx, cy + r * 0.05, r * 0.55, r * 0.72);
        FillOutline(cr, {0.75, 0.9, 1.0}, w, h, 2);
        cairo_move_to(cr, cx - r * 0.3, cy + r * 0.1);
        cairo_line_to(cr, cx + r * 0.05, cy - r * 0.35);
        cairo_move_to(cr, cx - r * 0.15, cy + r * 0.35);
        cairo_line_to(cr, cx + r * 0.25, cy - r * 0.15);
        Stroke(cr, kWhite, 3);
        return true;
    case F::Sweater:
        cairo_move_to(cr, cx - r * 0.35, cy - r * 0.85);
        cairo_line_to(cr, cx - r, cy - r * 0.5);
        cairo_line_to(cr, cx - r * 0.8, cy + r * 0.1);
        cairo_line_to(cr, cx - r * 0.55, cy - r * 0.05);
        cairo_line_to(cr, cx - r * 0.55, cy + r * 0.9);
        cairo_line_to(cr, cx + r * 0.55, cy + r * 0.9);
        cairo_line_to(cr, cx + r * 0.55, cy - r * 0.05);
        cairo_line_to(cr, cx + r * 0.8, cy + r * 0.1);
        cairo_line_to(cr, cx + r, cy - r * 0.5);
        cairo_line_to(cr, cx + r * 0.35, cy - r * 0.85);
        cairo_curve_to(cr, cx + r * 0.2, cy - r * 0.6, cx - r * 0.2, cy - r * 0.6, cx - r * 0.35, cy - r * 0.85);
        cairo_close_path(cr);
        FillOutline(cr, c, w, h);
        for (const double y : {-0.15, 0.3})
        {
            cairo_move_to(cr, cx - r * 0.5, cy + r * y);
            cairo_line_to(cr, cx + r * 0.5, cy + r * y);
        }
        Stroke(cr, kWhite, 4);
        cairo_move_to(cr, cx - r * 0.5, cy + r * 0.78);
        cairo_line_to(cr, cx + r * 0.5, cy + r * 0.78);
        Stroke(cr, Shade(c, 0.6), 4);
        return true;
    case F::Gargoyle:
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx + s * r * 0.45, cy - r * 0.1);
            cairo_line_to(cr, cx + s * r * 1.05, cy - r * 0.65);
            cairo_line_to(cr, cx + s * r * 0.95, cy + r * 0.05);
            cairo_line_to(cr, cx + s * r * 1.0, cy + r * 0.45);
            cairo_line_to(cr, cx + s * r * 0.45, cy + r * 0.4);
            cairo_close_path(cr);
        }
        FillOutline(cr, Shade(c, 0.75), w, h);
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx + s * r * 0.25, cy - r * 0.55);
            cairo_line_to(cr, cx + s * r * 0.45, cy - r * 1.0);
            cairo_line_to(cr, cx + s * r * 0.5, cy - r * 0.45);
            cairo_close_path(cr);
        }
        RoundRect(cr, cx - r * 0.55, cy - r * 0.65, r * 1.1, r * 1.5, r * 0.35);
        FillOutline(cr, c, w, h);
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx + s * r * 0.4, cy - r * 0.3);
            cairo_line_to(cr, cx + s * r * 0.1, cy - r * 0.15);
            cairo_line_to(cr, cx + s * r * 0.35, cy - r * 0.05);
            cairo_close_path(cr);
        }
        FillWith(cr, {1.0, 0.35, 0.2});
        cairo_move_to(cr, cx - r * 0.3, cy + r * 0.4);
        cairo_line_to(cr, cx - r * 0.15, cy + r * 0.25);
        cairo_line_to(cr, cx, cy + r * 0.4);
        cairo_line_to(cr, cx + r * 0.15, cy + r * 0.25);
        cairo_line_to(cr, cx + r * 0.3, cy + r * 0.4);
        Stroke(cr, kInk, 2.5);
        return true;
    case F::Ruler:
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -kPi / 4);
        cairo_rectangle(cr, -r * 1.2, -r * 0.3, r * 2.4, r * 0.6);
        FillOutline(cr, c, w, h);
        for (int i = 0; i <= 10; ++i)
        {
            const double x = -r * 1.05 + i * r * 0.21;
            cairo_move_to(cr, x, -r * 0.3);
            cairo_line_to(cr, x, -r * (i % 5 == 0 ? -0.05 : 0.12));
        }
        Stroke(cr, kInk, 1.8);
        cairo_restore(cr);
        return true;
    case F::Ticket:
    {
        // Long along the sprite, a notch in each short side and a torn line.
        const bool tall = h > w;
        const double lw = tall ? w * 0.8 : w - 8, lh = tall ? h - 8 : h * 0.8;
        const double x = (w - lw) / 2, y = (h - lh) / 2, n = std::min(lw, lh) * 0.16;
        cairo_rectangle(cr, x, y, lw, lh);
        if (tall)
        {
            Dot(cr, cx, y, n);
            Dot(cr, cx, y + lh, n);
        }
        else
        {
            Dot(cr, x, cy, n);
            Dot(cr, x + lw, cy, n);
        }
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        FillOutline(cr, c, w, h);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        const double dash[] = {4, 4};
        cairo_set_dash(cr, dash, 2, 0);
        if (tall)
        {
            cairo_move_to(cr, x + 4, y + lh * 0.7);
            cairo_line_to(cr, x + lw - 4, y + lh * 0.7);
        }
        else
        {
            cairo_move_to(cr, x + lw * 0.7, y + 4);
            cairo_line_to(cr, x + lw * 0.7, y + lh - 4);
        }
        Stroke(cr, kWhite, 2.5);
        cairo_set_dash(cr, nullptr, 0, 0);
        const double sr = std::min(lw, lh) * 0.28;
        Polygon(cr, tall ? cx : x + lw * 0.36, tall ? y + lh * 0.36 : cy, sr, 5, -kPi / 2, 0.5);
        FillWith(cr, kWhite);
        return true;
    }
    case F::Dryer:
        cairo_move_to(cr, cx - r * 0.15, cy);
        cairo_line_to(cr, cx - r * 0.35, cy + r);
        cairo_line_to(cr, cx + r * 0.05, cy + r);
        cairo_line_to(cr, cx + r * 0.15, cy);
        cairo_close_path(cr);
        FillOutline(cr, Shade(c, 0.7), w, h);
        RoundRect(cr, cx + r * 0.1, cy - r * 0.55, r * 0.85, r * 0.55, r * 0.12);
        FillOutline(cr, c, w, h);
        Dot(cr, cx - r * 0.2, cy - r * 0.28, r * 0.55);
        FillOutline(cr, c, w, h);
        Dot(cr, cx - r * 0.2, cy - r * 0.28, r * 0.28);
        FillWith(cr, Shade(c, 0.5));
        for (int i = 0; i < 3; ++i)
        {
            const double y = cy - r * 0.45 + i * r * 0.18;
            cairo_move_to(cr, cx + r * 1.0, y);
            cairo_curve_to(cr, cx + r * 1.05, y - r * 0.1, cx + r * 1.1, y + r * 0.1, cx + r * 1.15, y);
        }
        Stroke(cr, {0.95, 0.5, 0.2}, 2);
        return true;
    case F::RabbitCandy:
        for (int s = -1; s <= 1; s += 2)
            Ellipse(cr, cx + s * r * 0.3, cy - r * 0.6, r * 0.17, r * 0.45);
        Dot(cr, cx, cy + r * 0.15, r * 0.72);
        FillOutline(cr, c, w, h);
        for (int s = -1; s <= 1; s += 2)
            Ellipse(cr, cx + s * r * 0.3, cy - r * 0.6, r * 0.07, r * 0.3);
        FillWith(cr, Tint(c, 0.6));
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy + r * 0.15, r * 0.45, 0.2, kPi - 0.2);
        Stroke(cr, kWhite, 4);
        for (int s = -1; s <= 1; s += 2)
            Dot(cr, cx + s * r * 0.25, cy - r * 0.02, r * 0.08);
        FillWith(cr, kInk);
        return true;
    case F::Cake:
        RoundRect(cr, cx - r * 0.95, cy + r * 0.05, r * 1.9, r * 0.85, r * 0.1);
        FillOutline(cr, {0.96, 0.85, 0.7}, w, h);
        RoundRect(cr, cx - r * 0.6, cy - r * 0.55, r * 1.2, r * 0.65, r * 0.1);
        FillOutline(cr, {0.96, 0.85, 0.7}, w, h);
        for (const auto& [y, half] : {std::pair{0.05, 0.95}, {-0.55, 0.6}})
        {
            cairo_move_to(cr, cx - r * half, cy + r * y);
            for (int i = 0; i < 4; ++i)
            {
                const double x0 = cx - r * half + i * r * half / 2;
                cairo_curve_to(cr, x0, cy + r * (y + 0.25), x0 + r * half / 2, cy + r * (y + 0.25),
                               x0 + r * half / 2, cy + r * y);
            }
            cairo_close_path(cr);
            FillWith(cr, c);
        }
        Dot(cr, cx, cy - r * 0.72, r * 0.16);
        FillWith(cr, {0.85, 0.1, 0.2});
        Text(cr, d.code, cx, cy + r * 0.55, w * 0.4, r * 0.4, kWhite);
        return true;
    case F::CarpetRoll:
        // A rolled carpet lying across: a long barrel with its spiral end showing.
        RoundRect(cr, cx - r * 0.7, cy - r * 0.4, r * 1.65, r * 0.8, r * 0.1);
        FillOutline(cr, c, w, h);
        for (int i = 0; i < 3; ++i)
        {
            cairo_move_to(cr, cx - r * 0.3 + i * r * 0.4, cy - r * 0.4);
            cairo_line_to(cr, cx - r * 0.3 + i * r * 0.4, cy + r * 0.4);
        }
        Stroke(cr, {1.0, 0.85, 0.3}, 3);
        Ellipse(cr, cx - r * 0.7, cy, r * 0.32, r * 0.4);
        FillOutline(cr, Tint(c, 0.3), w, h);
        cairo_move_to(cr, cx - r * 0.7, cy);
        for (int i = 1; i <= 8; ++i)
        {
            const double a = i * kPi / 2, k = i * 0.04;
            cairo_line_to(cr, cx - r * 0.7 + std::cos(a) * r * k * 0.8, cy + std::sin(a) * r * k);
        }
        Stroke(cr, Shade(c, 0.4), 2);
        return true;
    case F::Lamp:
        for (int i = 0; i < 8; ++i)
        {
            const double a = -kPi / 2 + (i - 3.5) * kPi / 9;
            cairo_move_to(cr, cx + std::cos(a) * r * 0.75, cy - r * 0.15 + std::sin(a) * r * 0.75);
            cairo_line_to(cr, cx + std::cos(a) * r * 1.0, cy - r * 0.15 + std::sin(a) * r * 1.0);
        }
        Stroke(cr, {1.0, 0.75, 0.1}, std::max(2.0, r * 0.07));
        Dot(cr, cx, cy - r * 0.15, r * 0.58);
        FillOutline(cr, c, w, h);
        cairo_rectangle(cr, cx - r * 0.28, cy + r * 0.4, r * 0.56, r * 0.45);
        FillOutline(cr, {0.6, 0.6, 0.65}, w, h, 2);
        cairo_move_to(cr, cx - r * 0.28, cy + r * 0.58);
        cairo_line_to(cr, cx + r * 0.28, cy + r * 0.66);
        Stroke(cr, {0.35, 0.35, 0.4}, 2);
        cairo_move_to(cr, cx - r * 0.15, cy + r * 0.35);
        cairo_line_to(cr, cx - r * 0.15, cy - r * 0.1);
        cairo_line_to(cr, cx + r * 0.15, cy - r * 0.1);
        cairo_line_to(cr, cx + r * 0.15, cy + r * 0.35);
        Stroke(cr, {0.85, 0.45, 0.1}, 2);
        return true;
    case F::RingBox:
        cairo_move_to(cr, cx - r * 0.85, cy - r * 0.2);
        cairo_line_to(cr, cx - r * 0.7, cy - r * 0.9);
        cairo_line_to(cr, cx + r * 0.7, cy - r * 0.9);
        cairo_line_to(cr, cx + r * 0.85, cy - r * 0.2);
        cairo_close_path(cr);
        FillOutline(cr, Shade(c, 0.8), w, h);
        RoundRect(cr, cx - r * 0.9, cy - r * 0.2, r * 1.8, r * 1.0, r * 0.12);
        FillOutline(cr, c, w, h);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy + r * 0.1, r * 0.32, 0, 2 * kPi);
        Stroke(cr, {1.0, 0.8, 0.2}, r * 0.11);
        HeartPath(cr, cx, cy - r * 0.28, r * 0.26);
        FillOutline(cr, {0.9, 0.1, 0.35}, w, h, 1.5);
        return true;
    case F::Character:
    {
        // Shoulders in the kind colour, a round face, dark hair with a fringe;
        // the smile closes the eyes into arcs and opens the mouth.
        const double faceR = w * 0.3, faceY = h * 0.36;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, w * 0.08, h - 2);
        cairo_curve_to(cr, w * 0.1, h * 0.7, w * 0.3, h * 0.64, cx, h * 0.64);
        cairo_curve_to(cr, w * 0.7, h * 0.64, w * 0.9, h * 0.7, w * 0.92, h - 2);
        cairo_close_path(cr);
        FillOutline(cr, c, w, h);
        cairo_rectangle(cr, cx - faceR * 0.28, faceY + faceR * 0.8, faceR * 0.56, faceR * 0.5);
        FillWith(cr, {1.0, 0.86, 0.74});
        Dot(cr, cx, faceY, faceR);
        FillOutline(cr, {1.0, 0.86, 0.74}, w, h, 2.5);
        // Hair: a cap over the top of the face, a fringe down to the brow.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, faceY, faceR * 1.08, kPi * 1.0, kPi * 2.0);
        cairo_curve_to(cr, cx + faceR * 0.9, faceY - faceR * 0.2, cx + faceR * 0.3, faceY - faceR * 0.5,
                       cx - faceR * 0.1, faceY - faceR * 0.35);
        cairo_curve_to(cr, cx - faceR * 0.5, faceY - faceR * 0.3, cx - faceR * 0.9, faceY - faceR * 0.1,
                       cx - faceR * 1.08, faceY + faceR * 0.1);
        cairo_close_path(cr);
        FillOutline(cr, {0.36, 0.22, 0.14}, w, h, 2);
        const bool smiling = d.mask == 1;
        const double eyeY = faceY + faceR * 0.12, eyeX = faceR * 0.38;
        for (int s2 = -1; s2 <= 1; s2 += 2)
        {
            if (smiling)
            {
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + s2 * eyeX, eyeY + faceR * 0.06, faceR * 0.14, kPi * 1.1, kPi * 1.9);
                Stroke(cr, kInk, 3);
            }
            else
            {
                Ellipse(cr, cx + s2 * eyeX, eyeY, faceR * 0.09, faceR * 0.13);
                FillWith(cr, kInk);
            }
            Ellipse(cr, cx + s2 * faceR * 0.6, faceY + faceR * 0.42, faceR * 0.15, faceR * 0.09);
            Source(cr, {0.96, 0.55, 0.55}, smiling ? 0.8 : 0.45);
            cairo_fill(cr);
        }
        cairo_new_sub_path(cr);
        if (smiling)
        {
            cairo_arc(cr, cx, faceY + faceR * 0.42, faceR * 0.3, 0, kPi);
            cairo_close_path(cr);
            FillOutline(cr, {0.85, 0.3, 0.35}, w, h, 2);
        }
        else
        {
            cairo_arc(cr, cx, faceY + faceR * 0.3, faceR * 0.24, kPi * 0.2, kPi * 0.8);
            Stroke(cr, kInk, 3);
        }
        return true;
    }
    case F::HintArrow:
        // Drawn pointing right, turned a quarter anticlockwise per mask step;
        // the path keeps the turn once the matrix is back.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -kPi / 2 * d.mask);
        cairo_translate(cr, -cx, -cy);
        cairo_move_to(cr, w * 0.06, cy - h * 0.18);
        cairo_line_to(cr, w * 0.56, cy - h * 0.18);
        cairo_line_to(cr, w * 0.56, h * 0.08);
        cairo_line_to(cr, w * 0.96, cy);
        cairo_line_to(cr, w * 0.56, h * 0.92);
        cairo_line_to(cr, w * 0.56, cy + h * 0.18);
        cairo_line_to(cr, w * 0.06, cy + h * 0.18);
        cairo_close_path(cr);
        cairo_restore(cr);
        FillOutline(cr, c, w, h, 3);
        return true;
    case F::Watermelon:
    {
        // Flat side up: rind, red flesh, black seeds.
        const double top = cy - r * 0.35;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, top, r, 0, kPi);
        cairo_close_path(cr);
        FillOutline(cr, c, w, h);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, top, r * 0.78, 0, kPi);
        cairo_close_path(cr);
        FillWith(cr, {0.9, 0.2, 0.25});
        for (int s = -1; s <= 1; ++s)
            Ellipse(cr, cx + s * r * 0.35, top + r * (0.3 + 0.12 * (1 - s * s)), r * 0.06, r * 0.1);
        FillWith(cr, kInk);
        return true;
    }
    case F::Candy:
        if (d.mask & 1)
        {
            // The rainbow candy: a lollipop swirled in every colour, on its stick.
            cairo_move_to(cr, cx, cy + r * 0.2);
            cairo_line_to(cr, cx, cy + r * 1.15);
            Stroke(cr, {0.96, 0.94, 0.9}, r * 0.2);
            RainbowBall(cr, cx, cy - r * 0.3, r * 0.72);
            cairo_move_to(cr, cx, cy - r * 0.3);
            for (int i = 1; i <= 24; ++i)
            {
                const double a = i * kPi / 6, k = r * 0.65 * i / 24;
                cairo_line_to(cr, cx + std::cos(a) * k, cy - r * 0.3 + std::sin(a) * k);
            }
            Stroke(cr, kWhite, std::max(1.5, r * 0.09));
            return true;
        }
        // The wrapper's twisted ends, then the sweet with its stripes.
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx + s * r * 0.45, cy);
            cairo_line_to(cr, cx + s * r * 1.05, cy - r * 0.5);
            cairo_line_to(cr, cx + s * r * 1.05, cy + r * 0.5);
            cairo_close_path(cr);
            FillOutline(cr, Tint(c, 0.5), w, h, 2);
        }
        Dot(cr, cx, cy, r * 0.58);
        FillOutline(cr, c, w, h);
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx + s * r * 0.3 - r * 0.2, cy - r * 0.45);
            cairo_line_to(cr, cx + s * r * 0.3 + r * 0.2, cy + r * 0.45);
        }
        Stroke(cr, kInk, 3);
        return true;
    case F::Wing:
    {
        // Root at the right edge (the block's side), tip up and left; the
        // lower edge scalloped into three feathers.
        const double rootX = w - 2, rootY = h * 0.62, tipX = 2, tipY = h * 0.12;
        cairo_move_to(cr, rootX, rootY);
        cairo_curve_to(cr, w * 0.7, h * 0.05, w * 0.3, h * 0.02, tipX, tipY);
        const double feather = (rootX - tipX) / 3;
        for (int f = 0; f < 3; ++f)
        {
            const double x0 = tipX + f * feather, x1 = x0 + feather;
            const double y0 = tipY + (rootY - tipY) * f / 3, y1 = tipY + (rootY - tipY) * (f + 1) / 3;
            cairo_curve_to(cr, x0, y0 + h * 0.45, x1, y1 + h * 0.4, x1, y1);
        }
        cairo_close_path(cr);
        Source(cr, Tint(c, 0.35));
        cairo_fill_preserve(cr);
        Stroke(cr, Shade(c, 0.45), d.mask ? 2.5 : 2);
        for (int f = 1; f < 3; ++f)
        {
            const double x = tipX + f * feather, y = tipY + (rootY - tipY) * f / 3;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + feather * 0.6, h * 0.25);
        }
        Stroke(cr, Shade(c, 0.55), 1.5);
        return true;
    }
    case F::Glow:
    {
        if (d.mask == 2)
        {
            // A twinkle: a soft halo under a thin four-pointed star with a
            // white heart, small enough to sit on a block's corner.
            cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, w / 2);
            cairo_pattern_add_color_stop_rgba(halo, 0, c.r, c.g, c.b, 0.55);
            cairo_pattern_add_color_stop_rgba(halo, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, halo);
            cairo_paint(cr);
            cairo_pattern_destroy(halo);
            Polygon(cr, cx, cy, w * 0.46, 4, -kPi / 2, 0.2);
            Source(cr, c, 1.0);
            cairo_fill_preserve(cr);
            // A fine dark edge keeps it seen on pale blocks too.
            Source(cr, Shade(c, 0.55), 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            Polygon(cr, cx, cy, w * 0.26, 4, -kPi / 2, 0.3);
            Source(cr, {1, 1, 1}, 1.0);
            cairo_fill(cr);
            return true;
        }
        if (d.mask)
        {
            // A rim: a wash of the colour over the block, a thick frame with
            // a dark edge outside and a light line inside, so it reads on any
            // block and floor.
            RoundRect(cr, 7, 7, w - 14, h - 14, 10);
            Source(cr, c, 0.3);
            cairo_fill(cr);
            RoundRect(cr, 4, 4, w - 8, h - 8, 12);
            Source(cr, Shade(c, 0.4), 1.0);
            cairo_set_line_width(cr, 8);
            cairo_stroke_preserve(cr);
            Source(cr, c, 1.0);
            cairo_set_line_width(cr, 5);
            cairo_stroke_preserve(cr);
            Source(cr, Tint(c, 0.6), 1.0);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            return true;
        }
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, w / 2);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        return true;
    }
    case F::Lightning:
    {
        // A zigzag from top to bottom: each frame shifts its knees, so the
        // sheet flickers as it runs.
        constexpr int Knees = 7;
        const double step = h / (Knees + 1);
        cairo_move_to(cr, cx, 1);
        for (int k = 1; k <= Knees; ++k)
        {
            const int side = ((k + d.mask) % 2) ? 1 : -1;
            const double swing = (0.25 + 0.18 * ((k * 3 + d.mask * 5) % 4)) * (w / 2 - 2);
            cairo_line_to(cr, cx + side * swing, k * step);
        }
        cairo_line_to(cr, cx, h - 1);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Source(cr, c, 0.45);
        cairo_set_line_width(cr, w * 0.45);
        cairo_stroke_preserve(cr);
        Source(cr, Tint(c, 0.7));
        cairo_set_line_width(cr, std::max(2.0, w * 0.14));
        cairo_stroke(cr);
        return true;
    }
    case F::LineLight:
    {
        // The glow's strength over the four frames: rising, full, falling, low.
        constexpr double Strength[4] = {0.55, 1.0, 0.7, 0.35};
        const double k = Strength[std::clamp(d.mask, 0, 3)];
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5 - 0.12 * k, c.r, c.g, c.b, 0.6 * k);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, k);
        cairo_pattern_add_color_stop_rgba(p, 0.5 + 0.12 * k, c.r, c.g, c.b, 0.6 * k);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        return true;
    }
    case F::FlyingFish:
    {
        const bool up = d.mask % 2 == 0;
        const double fy = d.lit ? cy - r * 0.35 : cy;
        if (d.lit)
        {
            // The trail: a fading streak of sparkles under the fish.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, fy, 0, h);
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.8);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
            cairo_move_to(cr, cx - r * 0.35, fy + r * 0.3);
            cairo_curve_to(cr, cx - r * 0.2, fy + r, cx + r * 0.2, fy + r * 1.3, cx, h - 1);
            cairo_curve_to(cr, cx + r * 0.3, fy + r * 1.2, cx + r * 0.45, fy + r * 0.8, cx + r * 0.35,
                           fy + r * 0.3);
            cairo_close_path(cr);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            for (int i = 0; i < 4; ++i)
                Dot(cr, cx + ((i % 2) ? 1 : -1) * r * (0.2 + 0.1 * i), fy + r * (0.6 + 0.3 * i), r * 0.07);
            FillWith(cr, kWhite);
        }
        // The wings, up or down; the body over them, its tail fin below.
        for (int side = -1; side <= 1; side += 2)
        {
            cairo_save(cr);
            cairo_translate(cr, cx + side * r * 0.55, fy - (up ? r * 0.35 : -r * 0.05));
            cairo_rotate(cr, side * (up ? -0.6 : 0.35));
            cairo_scale(cr, r * 0.6, r * 0.26);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            Source(cr, Tint(c, 0.75));
            cairo_fill_preserve(cr);
            Stroke(cr, Shade(c, 0.55), 2);
        }
        cairo_move_to(cr, cx, fy + r * 0.35);
        cairo_line_to(cr, cx - r * 0.3, fy + r * 0.75);
        cairo_line_to(cr, cx + r * 0.3, fy + r * 0.75);
        cairo_close_path(cr);
        FillOutline(cr, c, w, h, 2);
        cairo_save(cr);
        cairo_translate(cr, cx, fy);
        cairo_scale(cr, r * 0.32, r * 0.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        FillOutline(cr, c, w, h, 2.5);
        Dot(cr, cx - r * 0.12, fy - r * 0.22, r * 0.07);
        Dot(cr, cx + r * 0.12, fy - r * 0.22, r * 0.07);
        FillWith(cr, kInk);
        return true;
    }
    case F::Swarm:
    {
        // Three bees, the lead one ahead (up) and larger.
        const bool up = d.mask % 2 == 0;
        const std::pair<double, double> at[3] = {{0.0, -0.45}, {-0.55, 0.35}, {0.55, 0.45}};
        for (int i = 2; i >= 0; --i)
        {
            const double bx = cx + at[i].first * r, by = cy + at[i].second * r;
            const double br = r * (i == 0 ? 0.42 : 0.32);
            for (int side = -1; side <= 1; side += 2)
            {
                cairo_save(cr);
                cairo_translate(cr, bx + side * br * 0.55, by - br * (up ? 0.75 : 0.2));
                cairo_rotate(cr, side * (up ? 0.5 : 1.1));
                cairo_scale(cr, br * 0.5, br * 0.28);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
                Source(cr, {0.96, 0.96, 0.98}, 0.9);
                cairo_fill_preserve(cr);
                Stroke(cr, {0.25, 0.25, 0.3}, 1.5);
            }
            cairo_save(cr);
            cairo_translate(cr, bx, by);
            cairo_scale(cr, br * 0.55, br * 0.75);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            FillOutline(cr, c, w, h, 2);
            for (int s = -1; s <= 1; s += 2)
            {
                cairo_move_to(cr, bx - br * 0.5, by + s * br * 0.25);
                cairo_line_to(cr, bx + br * 0.5, by + s * br * 0.25);
            }
            Stroke(cr, kInk, std::max(2.0, br * 0.18));
        }
        return true;
    }
    default:
        return false;
    }
}

void Picture(cairo_t* cr, const ZKSpriteDrawing& d, Rgb c, double w, double h)
{
    if (Thing(cr, d, c, w, h) || ZKPaintBoardPiece(cr, d, w, h))
        return;
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.4;
    switch (d.figure)
    {
    case F::Potion:
        RoundRect(cr, cx - r * 0.7, cy - r * 0.35, r * 1.4, r * 1.35, r * 0.4);
        cairo_rectangle(cr, cx - r * 0.25, cy - r, r * 0.5, r * 0.7);
        FillOutline(cr, c, w, h);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, cx - r * 0.1, cy - r * 0.05, r * 0.2, r * 0.75);
        cairo_rectangle(cr, cx - r * 0.375, cy + r * 0.225, r * 0.75, r * 0.2);
        cairo_fill(cr);
        break;
    case F::Dark:
        Polygon(cr, cx, cy, r, 8, kPi / 8);
        FillOutline(cr, c, w, h);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r * 0.45, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        break;
    case F::NoBlock:
    {
        const double dash[] = {6, 5};
        RoundRect(cr, 6, 6, w - 12, h - 12, 10);
        cairo_set_dash(cr, dash, 2, 0);
        Source(cr, c);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    }
    case F::Unusable:
        cairo_rectangle(cr, 0, 0, w, h);
        Source(cr, c);
        cairo_fill(cr);
        cairo_move_to(cr, 10, 10);
        cairo_line_to(cr, w - 10, h - 10);
        cairo_move_to(cr, w - 10, 10);
        cairo_line_to(cr, 10, h - 10);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        break;
    case F::Brick:
        BrickPattern(cr, c, w, h, 3);
        Text(cr, d.code, cx, cy - 4, w * 0.5, r * 0.6, {1, 1, 1});
        break;
    case F::Balloon:
        cairo_move_to(cr, cx, cy + r * 0.85);
        cairo_curve_to(cr, cx - r * 0.1, cy + r, cx + r * 0.1, cy + r * 1.1, cx, cy + r * 1.25);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy - r * 0.1);
        cairo_scale(cr, r * 0.8, r * 0.95);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        FillOutline(cr, c, w, h);
        Highlight(cr, cx, cy - r * 0.1, r * 0.8);
        Emblem(cr, d.emblem, Shade(c, 0.7), cx, cy - r * 0.05, r * 0.3);
        break;
    case F::Jewel:
        cairo_move_to(cr, cx - r * 0.55, cy - r * 0.75);
        cairo_line_to(cr, cx + r * 0.55, cy - r * 0.75);
        cairo_line_to(cr, cx + r, cy - r * 0.25);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx - r, cy - r * 0.25);
        cairo_close_path(cr);
        FillOutline(cr, c, w, h);
        cairo_move_to(cr, cx - r, cy - r * 0.25);
        cairo_line_to(cr, cx + r, cy - r * 0.25);
        cairo_move_to(cr, cx - r * 0.3, cy - r * 0.25);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx + r * 0.3, cy - r * 0.25);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Emblem(cr, d.emblem, Shade(c, 0.7), cx, cy - r * 0.5, r * 0.18);
        break;
    case F::Clock:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        FillOutline(cr, c, w, h, 5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r * 0.75, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx, cy - r * 0.6);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * 0.4, cy + r * 0.1);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        break;
    case F::Chocolate:
        RoundRect(cr, 4, 4, w - 8, h - 8, 8);
        FillOutline(cr, c, w, h);
        Source(cr, Shade(c, 0.6));
        cairo_set_line_width(cr, 3);
        for (int i = 1; i < 3; ++i)
        {
            cairo_move_to(cr, 4 + i * (w - 8) / 3, 6);
            cairo_line_to(cr, 4 + i * (w - 8) / 3, h - 6);
            cairo_move_to(cr, 6, 4 + i * (h - 8) / 3);
            cairo_line_to(cr, w - 6, 4 + i * (h - 8) / 3);
        }
        cairo_stroke(cr);
        break;
    case F::GiftBox:
        RoundRect(cr, w * 0.12, h * 0.3, w * 0.76, h * 0.6, 6);
        FillOutline(cr, c, w, h);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.2);
        cairo_rectangle(cr, cx - w * 0.06, h * 0.3, w * 0.12, h * 0.6);
        cairo_fill(cr);
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_save(cr);
            cairo_translate(cr, cx + s * w * 0.12, h * 0.24);
            cairo_scale(cr, w * 0.12, h * 0.08);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
        }
        cairo_fill(cr);
        Text(cr, d.code, cx, h * 0.62, w * 0.5, h * 0.22, {1, 1, 1});
        break;
    case F::Bomb:
        cairo_move_to(cr, cx + r * 0.5, cy - r * 0.6);
        cairo_curve_to(cr, cx + r * 0.7, cy - r, cx + r, cy - r, cx + r * 1.05, cy - r * 1.1);
        cairo_set_source_rgb(cr, 0.45, 0.3, 0.15);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Block(cr, F::Circle, c, d.mark, w, h);
        break;
    case F::Rainbow:
        RainbowBall(cr, cx, cy, r);
        Text(cr, d.code, cx, cy, w * 0.5, r * 0.6, {1, 1, 1});
        Emblem(cr, d.emblem, c, cx, cy, r * 0.35);
        break;
    case F::Cookie:
        Dot(cr, cx, cy, r);
        FillOutline(cr, c, w, h, 2);
        for (const auto& [dx, dy] : {std::pair{-0.4, -0.3}, {0.35, -0.35}, {0.0, 0.15}, {-0.35, 0.45}, {0.4, 0.4}})
            Dot(cr, cx + r * dx, cy + r * dy, r * 0.13);
        FillWith(cr, Shade(c, 0.4));
        break;
    case F::Ribbon:
    {
        // Bands down and across the block, a bow and a little gem at the knot.
        const Rgb band = Tint(c, 0.7);
        const double t = r * 0.26;
        cairo_rectangle(cr, cx - t / 2, h * 0.08, t, h * 0.84);
        cairo_rectangle(cr, w * 0.08, cy - t / 2, w * 0.84, t);
        Source(cr, band);
        cairo_fill_preserve(cr);
        Stroke(cr, Shade(c, 0.45), 1.5);
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx, cy - r * 0.55);
            cairo_curve_to(cr, cx + s * r * 1.05, cy - r * 1.3, cx + s * r * 1.1, cy - r * 0.1, cx,
                           cy - r * 0.55);
            cairo_close_path(cr);
        }
        FillOutline(cr, band, w, h, 2);
        Polygon(cr, cx, cy - r * 0.55, r * 0.2, 4, 0);
        FillOutline(cr, {1.0, 0.85, 0.3}, w, h, 1.5);
        break;
    }
    case F::Crown:
        cairo_move_to(cr, w * 0.1, h * 0.85);
        cairo_line_to(cr, w * 0.1, h * 0.25);
        cairo_line_to(cr, w * 0.3, h * 0.55);
        cairo_line_to(cr, w * 0.5, h * 0.12);
        cairo_line_to(cr, w * 0.7, h * 0.55);
        cairo_line_to(cr, w * 0.9, h * 0.25);
        cairo_line_to(cr, w * 0.9, h * 0.85);
        cairo_close_path(cr);
        FillOutline(cr, c, w, h, 2);
        Dot(cr, w * 0.5, h * 0.66, std::min(w, h) * 0.1);
        FillWith(cr, {0.9, 0.2, 0.3});
        break;
    case F::Padlock:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - r * 0.25, r * 0.5, kPi, 2 * kPi);
        Stroke(cr, Shade(c, 0.6), r * 0.22);
        RoundRect(cr, cx - r * 0.75, cy - r * 0.2, r * 1.5, r * 1.15, r * 0.2);
        FillOutline(cr, c, w, h, 2);
        Dot(cr, cx, cy + r * 0.25, r * 0.16);
        FillWith(cr, Shade(c, 0.3));
        break;
    case F::RulerBar:
    {
        // Long along the sprite; ticks on one long side, every fifth longer.
        const bool tall = h > w;
        const double len = tall ? h : w, thick = tall ? w : h;
        const double round = thick * 0.35;
        cairo_save(cr);
        if (tall)
        {
            cairo_translate(cr, w, 0);
            cairo_rotate(cr, kPi / 2);
        }
        const double y0 = thick * 0.15, bh = thick * 0.7;
        const double x0 = (d.mask & 1) ? 2 : 0, x1 = (d.mask & 2) ? len - 2 : len;
        RoundRect(cr, x0, y0, x1 - x0, bh, (d.mask & 3) ? round : 0);
        FillOutline(cr, c, len, thick, 2);
        for (double x = x0 + 6; x < x1 - 4; x += 7)
        {
            const int i = static_cast<int>((x - x0) / 7);
            cairo_move_to(cr, x, y0);
            cairo_line_to(cr, x, y0 + bh * (i % 5 == 0 ? 0.5 : 0.28));
        }
        Stroke(cr, kInk, 1.5);
        cairo_restore(cr);
        break;
    }
    case F::Mouse:
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.15);
        cairo_scale(cr, 1.0, 0.7);
        Dot(cr, 0, 0, r * 0.8);
        cairo_restore(cr);
        Dot(cr, cx - r * 0.55, cy - r * 0.45, r * 0.32);
        Dot(cr, cx + r * 0.55, cy - r * 0.45, r * 0.32);
        FillOutline(cr, c, w, h, 2);
        Dot(cr, cx - r * 0.25, cy, r * 0.1);
        Dot(cr, cx + r * 0.25, cy, r * 0.1);
        FillWith(cr, kInk);
        break;
    case F::Key:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - r * 0.45, cy, r * 0.4, 0, 2 * kPi);
        cairo_rectangle(cr, cx - r * 0.1, cy - r * 0.12, r * 1.1, r * 0.24);
        cairo_rectangle(cr, cx + r * 0.6, cy, r * 0.16, r * 0.4);
        cairo_rectangle(cr, cx + r * 0.3, cy, r * 0.16, r * 0.3);
        FillOutline(cr, c, w, h);
        Emblem(cr, d.emblem, Shade(c, 0.7), cx - r * 0.45, cy, r * 0.22);
        Text(cr, d.code, cx, cy + r * 0.7, w * 0.4, r * 0.5, {1, 1, 1});
        break;
    case F::Flower:
        for (int i = 0; i < 5; ++i)
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + r * 0.5 * std::cos(i * 2 * kPi / 5 - kPi / 2),
                      cy - 4 + r * 0.5 * std::sin(i * 2 * kPi / 5 - kPi / 2), r * 0.38, 0, 2 * kPi);
        }
        FillOutline(cr, c, w, h, 2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - 4, r * 0.3, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 1.0, 0.9, 0.3);
        cairo_fill(cr);
        Text(cr, d.code, cx, cy - 4, w * 0.4, r * 0.4, {1, 1, 1});
        break;
    case F::Ball:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        FillOutline(cr, c, w, h);
        cairo_move_to(cr, cx - r, cy);
        cairo_line_to(cr, cx + r, cy);
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx, cy + r);
        cairo_set_source_rgb(cr, 0.2, 0.1, 0.05);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        Text(cr, d.code, cx, cy, w * 0.5, r * 0.6, {1, 1, 1});
        break;
    case F::Duck:
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.25);
        cairo_scale(cr, r * 0.95, r * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * 0.35, cy - r * 0.45, r * 0.42, 0, 2 * kPi);
        FillOutline(cr, c, w, h);
        cairo_move_to(cr, cx + r * 0.7, cy - r * 0.5);
        cairo_line_to(cr, cx + r * 1.1, cy - r * 0.35);
        cairo_line_to(cr, cx + r * 0.7, cy - r * 0.25);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1.0, 0.5, 0.0);
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * 0.45, cy - r * 0.55, r * 0.08, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_fill(cr);
        Text(cr, d.code, cx - r * 0.2, cy + r * 0.3, w * 0.4, r * 0.4, {1, 1, 1});
        break;
    case F::Bee:
        Wings(cr, cx, cy - r * 0.1, r * 0.7);
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.1);
        cairo_scale(cr, r * 0.85, r * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        FillOutline(cr, c, w, h);
        cairo_save(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.1);
        cairo_scale(cr, r * 0.85, r * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
        for (int i = -1; i <= 1; ++i)
            cairo_rectangle(cr, cx + i * r * 0.45 - r * 0.1, cy - r, r * 0.2, 2 * r);
        cairo_fill(cr);
        cairo_restore(cr);
        break;
    case F::Pig:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * kPi);
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx + s * r * 0.35, cy - r * 0.8);
            cairo_line_to(cr, cx + s * r * 0.8, cy - r * 1.05);
            cairo_line_to(cr, cx + s * r * 0.75, cy - r * 0.45);
            cairo_close_path(cr);
        }
        FillOutline(cr, c, w, h);
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.2);
        cairo_scale(cr, r * 0.38, r * 0.26);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        FillOutline(cr, Shade(c, 0.85), w, h, 2);
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * r * 0.13, cy + r * 0.2, r * 0.06, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * r * 0.38, cy - r * 0.25, r * 0.08, 0, 2 * kPi);
        }
        cairo_set_source_rgb(cr, 0.2, 0.1, 0.1);
        cairo_fill(cr);
        break;
    case F::Mushroom:
        RoundRect(cr, cx - r * 0.3, cy - r * 0.1, r * 0.6, r * 1.0, r * 0.15);
        FillOutline(cr, {0.96, 0.92, 0.84}, w, h);
        cairo_move_to(cr, cx - r, cy + r * 0.05);
        cairo_curve_to(cr, cx - r, cy - r * 1.2, cx + r, cy - r * 1.2, cx + r, cy + r * 0.05);
        cairo_close_path(cr);
        FillOutline(cr, c, w, h);
        for (const auto& [dx, dy] : {std::pair{-0.5, -0.35}, std::pair{0.2, -0.6}, std::pair{0.55, -0.2}})
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + dx * r, cy + dy * r, r * 0.14, 0, 2 * kPi);
        }
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        break;
    case F::Firecracker:
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.1);
        cairo_rotate(cr, 0.35);
        RoundRect(cr, -r * 0.3, -r * 0.8, r * 0.6, r * 1.6, r * 0.12);
        cairo_restore(cr);
        FillOutline(cr, c, w, h);
        cairo_move_to(cr, cx + r * 0.3, cy - r * 0.7);
        cairo_curve_to(cr, cx + r * 0.5, cy - r, cx + r * 0.7, cy - r * 0.8, cx + r * 0.8, cy - r * 1.05);
        cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Polygon(cr, cx + r * 0.82, cy - r * 1.05, r * 0.22, 6, 0, 0.45);
        cairo_set_source_rgb(cr, 1.0, 0.8, 0.1);
        cairo_fill(cr);
        break;
    case F::Cannon:
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -kPi / 6);
        RoundRect(cr, -r * 0.3, -r * 0.35, r * 1.3, r * 0.7, r * 0.2);
        cairo_restore(cr);
        FillOutline(cr, c, w, h);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - r * 0.2, cy + r * 0.45, r * 0.4, 0, 2 * kPi);
        FillOutline(cr, {0.45, 0.3, 0.15}, w, h);
        // The special cannon wears a gold star on its barrel.
        Emblem(cr, d.emblem, {1.0, 0.84, 0.25}, cx + r * 0.5, cy - r * 0.5, r * 0.46);
        break;
    default:
        break;
    }
}

// A fan or a river drawn for blocks coming from the top, turned so that top
// is the side the mask names; the drawing's frame is the sprite's own for
// the top and bottom, its transpose for the sides.
void FlowPiece(cairo_t* cr, const ZKSpriteDrawing& d, Rgb c, double sw, double sh)
{
    const bool sideways = d.mask == 1 || d.mask == 2;
    const double w = sideways ? sh : sw, h = sideways ? sw : sh;
    const double cx = w / 2, cy = h / 2;
    const double turn = d.mask == 8 ? kPi : d.mask == 1 ? -kPi / 2 : d.mask == 2 ? kPi / 2 : 0;
    cairo_save(cr);
    cairo_translate(cr, sw / 2, sh / 2);
    cairo_rotate(cr, turn);
    cairo_translate(cr, -w / 2, -h / 2);
    if (d.figure == F::Fan)
    {
        // The housing, two four-bladed rotors and a white chevron pointing
        // the way the air blows the blocks in.
        RoundRect(cr, 1, 1, w - 2, h - 2, h * 0.35);
        FillOutline(cr, c, w, h, 2);
        const double rr = h * 0.36;
        for (int side = -1; side <= 1; side += 2)
        {
            const double fx = cx + side * w * 0.27;
            Dot(cr, fx, cy, rr);
            Source(cr, Shade(c, 0.55));
            cairo_fill(cr);
            for (int blade = 0; blade < 4; ++blade)
            {
                const double a = blade * kPi / 2 + side * 0.4;
                cairo_save(cr);
                cairo_translate(cr, fx, cy);
                cairo_rotate(cr, a);
                cairo_scale(cr, rr * 0.85, rr * 0.32);
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0.55, 0, 0.55, 0, 2 * kPi);
                cairo_restore(cr);
            }
            Source(cr, Tint(c, 0.7));
            cairo_fill(cr);
            Dot(cr, fx, cy, rr * 0.2);
            FillWith(cr, kInk);
        }
        cairo_move_to(cr, cx - 7, cy - 5);
        cairo_line_to(cr, cx, cy + 4);
        cairo_line_to(cr, cx + 7, cy - 5);
        Stroke(cr, kWhite, 3);
    }
    else
    {
        // Water over the whole cell, ripples across it and a flow arrow down.
        RoundRect(cr, 2, 2, w - 4, h - 4, 6);
        Source(cr, Tint(c, 0.25));
        cairo_fill(cr);
        for (int row = 0; row < 3; ++row)
        {
            const double y = h * (0.22 + row * 0.26);
            cairo_move_to(cr, 8, y);
            cairo_curve_to(cr, w * 0.3, y - 6, w * 0.45, y + 6, w * 0.6, y);
            cairo_curve_to(cr, w * 0.72, y - 5, w * 0.85, y + 4, w - 8, y);
        }
        Stroke(cr, Tint(c, 0.7), 2.5);
        cairo_move_to(cr, cx - 12, cy + 8);
        cairo_line_to(cr, cx, cy + 22);
        cairo_line_to(cr, cx + 12, cy + 8);
        Stroke(cr, Shade(c, 0.5), 4);
    }
    cairo_restore(cr);
}

void Cell(cairo_t* cr, const ZKSpriteDrawing& d, Rgb c, double w, double h)
{
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.42;
    switch (d.figure)
    {
    case F::Wall:
        cairo_rectangle(cr, 0, 0, w, h);
        FillOutline(cr, c, w, h, 2);
        break;
    case F::Portal:
        // Stood up for a left or right edge: the whole pill turns a quarter.
        if (d.mask & 3)
        {
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, (d.mask & 1) ? -kPi / 2 : kPi / 2);
            cairo_translate(cr, -cx, -cy);
        }
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, r, r * 0.55);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Source(cr, Shade(c, 0.5));
        cairo_fill_preserve(cr);
        Source(cr, c);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        {
            // Two chevrons pointing into the middle: the way in; out of it (lit 1): the way out.
            const double ch = r * 0.26, tip = (d.lit & 1) ? 0.62 : 0.22, back = (d.lit & 1) ? 0.3 : 0.55;
            for (int s = -1; s <= 1; s += 2)
            {
                cairo_move_to(cr, cx + s * r * back, cy - ch);
                cairo_line_to(cr, cx + s * r * tip, cy);
                cairo_line_to(cr, cx + s * r * back, cy + ch);
            }
            Stroke(cr, kWhite, 4);
        }
        break;
    case F::Night:
    {
        // Opaque to every edge: what the dark hides must not show through it.
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(sky, 0, c.r * 0.6, c.g * 0.6, c.b * 0.6);
        cairo_pattern_add_color_stop_rgb(sky, 1, c.r, c.g, c.b);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, sky);
        cairo_fill(cr);
        cairo_pattern_destroy(sky);
        const double m = std::min(w, h);
        // The crescent: a disc with a disc of sky taken out of it.
        cairo_new_sub_path(cr);
        cairo_arc(cr, w * 0.72, h * 0.28, m * 0.14, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 1.0, 0.95, 0.7);
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, w * 0.72 + m * 0.07, h * 0.28 - m * 0.04, m * 0.12, 0, 2 * kPi);
        cairo_set_source_rgb(cr, c.r * 0.7, c.g * 0.7, c.b * 0.7);
        cairo_fill(cr);
        const double stars[][2] = {{0.15, 0.2}, {0.35, 0.12}, {0.5, 0.35}, {0.2, 0.55}, {0.8, 0.6},
                                   {0.6, 0.75}, {0.3, 0.85}, {0.88, 0.9}, {0.1, 0.9},  {0.45, 0.6}};
        cairo_set_source_rgb(cr, 1.0, 1.0, 0.85);
        for (const auto& at : stars)
        {
            Polygon(cr, at[0] * w, at[1] * h, m * 0.035, 5, -kPi / 2, 0.45);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 1, 1, w - 2, h - 2);
        Source(cr, Tint(c, 0.3));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        break;
    }
    case F::Curtain:
        // To the bottom edge: the cloth is stretched over every cell it
        // hides, and what it hides must not show below it.
        cairo_rectangle(cr, 0, 0, w, h);
        FillOutline(cr, c, w, h, 2);
        Source(cr, Shade(c, 0.6));
        cairo_set_line_width(cr, 3);
        for (int i = 1; i < 4; ++i)
        {
            cairo_move_to(cr, i * w / 4, 0);
            cairo_line_to(cr, i * w / 4, h);
        }
        cairo_stroke(cr);
        Emblem(cr, d.emblem, c, cx, h * 0.7, r * 0.28);
        break;
    case F::Fan:
    case F::River:
        FlowPiece(cr, d, c, w, h);
        break;
    case F::Plate:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        Source(cr, Tint(c, 0.55));
        cairo_fill_preserve(cr);
        Source(cr, c);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        Emblem(cr, d.emblem, c, cx, cy, r * 0.45);
        break;
    case F::Animal:
        RoundRect(cr, 4, 4, w - 8, h - 8, 18);
        FillOutline(cr, c, w, h);
        for (int i = 0; i < 4; ++i)
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + (i - 1.5) * 11, cy - 10, 5, 0, 2 * kPi);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy + 8, 11, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.35, 0.22, 0.15);
        cairo_fill(cr);
        if (d.pips)
        {
            RoundRect(cr, 4, 4, w - 8, h - 8, 18);
            cairo_set_source_rgba(cr, 0.7, 0.9, 1.0, 0.5);
            cairo_fill(cr);
        }
        break;
    default:
        break;
    }
}

// A pictogram in white over an icon's disc of colour c, outlined in the
// disc's dark shade, so each button reads by its picture and not a letter.
void Pictogram(cairo_t* cr, F what, Rgb c, double w, double h)
{
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.27;
    const Rgb ink = Shade(c, 0.45);
    const auto paint = [&](double line = 2.0)
    {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        Source(cr, ink);
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    const auto stroke = [&](Rgb colour, double line)
    {
        Source(cr, colour);
        cairo_set_line_width(cr, line);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    switch (what)
    {
    case F::Heart:
    case F::Star:
    case F::Diamond:
        ShapePath(cr, what, cx, cy, r * 1.05);
        paint();
        break;
    case F::Coin:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r * 1.05, 0, 2 * kPi);
        paint();
        Polygon(cr, cx, cy + r * 0.05, r * 0.6, 5, -kPi / 2, 0.5);
        Source(cr, ink);
        cairo_fill(cr);
        break;
    case F::Note:
        for (int i = 0; i < 2; ++i)
        {
            const double x = cx - r * 0.55 + i * r * 1.0, y = cy + r * 0.55 - i * r * 0.2;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, -0.35);
            cairo_scale(cr, r * 0.38, r * 0.28);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            cairo_rectangle(cr, x + r * 0.26, y - r * 1.35, r * 0.16, r * 1.35);
        }
        cairo_move_to(cr, cx - r * 0.03, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.97, cy - r * 1.0);
        cairo_line_to(cr, cx + r * 0.97, cy - r * 0.7);
        cairo_line_to(cr, cx - r * 0.03, cy - r * 0.5);
        cairo_close_path(cr);
        paint(1.5);
        break;
    case F::Envelope:
        ZKArtPaths::RoundRect(cr, cx - r * 1.1, cy - r * 0.75, r * 2.2, r * 1.5, r * 0.15);
        paint();
        cairo_move_to(cr, cx - r * 1.05, cy - r * 0.7);
        cairo_line_to(cr, cx, cy + r * 0.15);
        cairo_line_to(cr, cx + r * 1.05, cy - r * 0.7);
        stroke(ink, 2.2);
        break;
    case F::Checklist:
        ZKArtPaths::RoundRect(cr, cx - r * 0.85, cy - r * 1.05, r * 1.7, r * 2.1, r * 0.2);
        paint();
        for (int i = 0; i < 3; ++i)
        {
            const double y = cy - r * 0.5 + i * r * 0.55;
            cairo_move_to(cr, cx - r * 0.55, y);
            cairo_line_to(cr, cx - r * 0.4, y + r * 0.15);
            cairo_line_to(cr, cx - r * 0.15, y - r * 0.15);
            cairo_move_to(cr, cx + r * 0.05, y);
            cairo_line_to(cr, cx + r * 0.55, y);
        }
        stroke(ink, 2.2);
        break;
    case F::Book:
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx, cy - r * 0.7);
            cairo_curve_to(cr, cx + s * r * 0.4, cy - r * 0.95, cx + s * r * 0.8, cy - r * 0.95, cx + s * r * 1.1,
                           cy - r * 0.75);
            cairo_line_to(cr, cx + s * r * 1.1, cy + r * 0.8);
            cairo_curve_to(cr, cx + s * r * 0.8, cy + r * 0.6, cx + s * r * 0.4, cy + r * 0.6, cx, cy + r * 0.85);
            cairo_close_path(cr);
        }
        paint();
        for (int s = -1; s <= 1; s += 2)
            for (int i = 0; i < 3; ++i)
            {
                const double y = cy - r * 0.4 + i * r * 0.35;
                cairo_move_to(cr, cx + s * r * 0.25, y);
                cairo_line_to(cr, cx + s * r * 0.85, y);
            }
        stroke(Tint(ink, 0.3), 1.5);
        break;
    case F::Bag:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - r * 0.45, r * 0.45, kPi, 2 * kPi);
        stroke(Rgb{1, 1, 1}, 3.5);
        cairo_move_to(cr, cx - r * 0.95, cy - r * 0.45);
        cairo_line_to(cr, cx + r * 0.95, cy - r * 0.45);
        cairo_line_to(cr, cx + r * 1.1, cy + r * 1.0);
        cairo_line_to(cr, cx - r * 1.1, cy + r * 1.0);
        cairo_close_path(cr);
        paint();
        break;
    case F::Chest:
        ZKArtPaths::RoundRect(cr, cx - r * 1.1, cy - r * 0.2, r * 2.2, r * 1.2, r * 0.12);
        paint();
        cairo_move_to(cr, cx - r * 1.1, cy - r * 0.2);
        cairo_curve_to(cr, cx - r * 1.1, cy - r * 1.15, cx + r * 1.1, cy - r * 1.15, cx + r * 1.1, cy - r * 0.2);
        cairo_close_path(cr);
        paint();
        ShapePath(cr, F::Star, cx, cy + r * 0.35, r * 0.42);
        cairo_set_source_rgb(cr, 1.0, 0.8, 0.15);
        cairo_fill_preserve(cr);
        stroke(ink, 1.2);
        break;
    case F::Gear:
        Polygon(cr, cx, cy, r * 1.1, 8, 0, 0.78);
        paint();
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r * 0.38, 0, 2 * kPi);
        Source(cr, c);
        cairo_fill_preserve(cr);
        stroke(ink, 1.5);
        break;
    case F::Cards:
        for (int i = 0; i < 2; ++i)
        {
            cairo_save(cr);
            cairo_translate(cr, cx + (i ? r * 0.25 : -r * 0.3), cy + (i ? r * 0.05 : -r * 0.05));
            cairo_rotate(cr, i ? 0.22 : -0.25);
            ZKArtPaths::RoundRect(cr, -r * 0.6, -r * 0.85, r * 1.2, r * 1.7, r * 0.15);
            cairo_restore(cr);
            paint();
        }
        ShapePath(cr, F::Heart, cx + r * 0.27, cy + r * 0.05, r * 0.35);
        cairo_set_source_rgb(cr, 0.85, 0.15, 0.2);
        cairo_fill(cr);
        break;
    case F::Ladder:
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx + s * r * 0.55, cy - r * 1.1);
            cairo_line_to(cr, cx + s * r * 0.55, cy + r * 1.1);
        }
        for (int i = 0; i < 4; ++i)
        {
            cairo_move_to(cr, cx - r * 0.55, cy - r * 0.75 + i * r * 0.5);
            cairo_line_to(cr, cx + r * 0.55, cy - r * 0.75 + i * r * 0.5);
        }
        stroke(ink, 5.0);
        break;
    case F::Bolt:
        cairo_move_to(cr, cx + r * 0.2, cy - r * 1.15);
        cairo_line_to(cr, cx - r * 0.7, cy + r * 0.15);
        cairo_line_to(cr, cx - r * 0.05, cy + r * 0.15);
        cairo_line_to(cr, cx - r * 0.3, cy + r * 1.15);
        cairo_line_to(cr, cx + r * 0.7, cy - r * 0.2);
        cairo_line_to(cr, cx + r * 0.05, cy - r * 0.2);
        cairo_close_path(cr);
        paint();
        break;
    case F::PuzzlePiece:
        cairo_rectangle(cr, cx - r * 0.8, cy - r * 0.6, r * 1.4, r * 1.4);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - r * 0.1, cy - r * 0.7, r * 0.32, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * 0.7, cy + r * 0.1, r * 0.32, 0, 2 * kPi);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        paint();
        break;
    case F::SaleTag:
        cairo_move_to(cr, cx - r * 1.0, cy - r * 0.35);
        cairo_line_to(cr, cx - r * 0.35, cy - r * 1.0);
        cairo_line_to(cr, cx + r * 1.05, cy - r * 1.0);
        cairo_line_to(cr, cx + r * 1.05, cy + r * 1.0);
        cairo_line_to(cr, cx - r * 0.35, cy + r * 1.0);
        cairo_line_to(cr, cx - r * 1.0, cy + r * 0.35);
        cairo_close_path(cr);
        paint();
        Text(cr, "%", cx + r * 0.2, cy, r * 1.1, r * 1.2, ink);
        break;
    case F::GiftBox:
        cairo_rectangle(cr, cx - r * 0.95, cy - r * 0.2, r * 1.9, r * 1.15);
        paint();
        cairo_rectangle(cr, cx - r * 1.1, cy - r * 0.6, r * 2.2, r * 0.45);
        paint();
        cairo_rectangle(cr, cx - r * 0.14, cy - r * 0.6, r * 0.28, r * 1.55);
        Source(cr, c);
        cairo_fill(cr);
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_save(cr);
            cairo_translate(cr, cx + s * r * 0.35, cy - r * 0.85);
            cairo_scale(cr, r * 0.35, r * 0.22);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
        }
        paint(1.5);
        break;
    case F::Pig:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy + r * 0.1, r * 0.95, 0, 2 * kPi);
        paint();
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx + s * r * 0.35, cy - r * 0.7);
            cairo_line_to(cr, cx + s * r * 0.85, cy - r * 1.05);
            cairo_line_to(cr, cx + s * r * 0.8, cy - r * 0.4);
            cairo_close_path(cr);
        }
        paint(1.5);
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.3);
        cairo_scale(cr, r * 0.42, r * 0.28);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Source(cr, Tint(c, 0.5));
        cairo_fill_preserve(cr);
        stroke(ink, 1.5);
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * r * 0.15, cy + r * 0.3, r * 0.07, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * r * 0.42, cy - r * 0.2, r * 0.09, 0, 2 * kPi);
        }
        Source(cr, ink);
        cairo_fill(cr);
        break;
    case F::Ticket:
        cairo_move_to(cr, cx - r * 1.15, cy - r * 0.65);
        cairo_line_to(cr, cx + r * 1.15, cy - r * 0.65);
        cairo_line_to(cr, cx + r * 1.15, cy - r * 0.2);
        cairo_arc_negative(cr, cx + r * 1.15, cy, r * 0.2, -kPi / 2, kPi / 2);
        cairo_line_to(cr, cx + r * 1.15, cy + r * 0.65);
        cairo_line_to(cr, cx - r * 1.15, cy + r * 0.65);
        cairo_line_to(cr, cx - r * 1.15, cy + r * 0.2);
        cairo_arc_negative(cr, cx - r * 1.15, cy, r * 0.2, kPi / 2, 3 * kPi / 2);
        cairo_close_path(cr);
        paint();
        ShapePath(cr, F::Star, cx, cy, r * 0.42);
        Source(cr, c);
        cairo_fill(cr);
        break;
    case F::Crown:
        cairo_move_to(cr, cx - r * 1.05, cy + r * 0.7);
        cairo_line_to(cr, cx - r * 1.05, cy - r * 0.6);
        cairo_line_to(cr, cx - r * 0.5, cy - r * 0.05);
        cairo_line_to(cr, cx, cy - r * 0.95);
        cairo_line_to(cr, cx + r * 0.5, cy - r * 0.05);
        cairo_line_to(cr, cx + r * 1.05, cy - r * 0.6);
        cairo_line_to(cr, cx + r * 1.05, cy + r * 0.7);
        cairo_close_path(cr);
        paint();
        break;
    default:
        break;
    }
}

void Ui(cairo_t* cr, const ZKSpriteDrawing& d, Rgb c, double w, double h)
{
    switch (d.figure)
    {
    case F::Panel:
        RoundRect(cr, 3, 3, w - 6, h - 6, 24);
        Source(cr, c);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.55, 0.4, 0.3);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        break;
    case F::Frame:
        RoundRect(cr, 4, 4, w - 8, h - 8, 14);
        Source(cr, c);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        break;
    case F::Button:
    case F::Bar:
        // Round ends across the short side, so an upright bar is a pill too.
        RoundRect(cr, 3, 3, w - 6, h - 6, (std::min(w, h) - 6) / 2);
        FillOutline(cr, c, w, h);
        if (d.figure == F::Button)
        {
            RoundRect(cr, 10, 7, w - 20, (h - 14) * 0.4, (h - 14) * 0.2);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_fill(cr);
            Text(cr, d.code, w / 2, h / 2, w - 24, h * 0.45, {1, 1, 1});
        }
        break;
    case F::Card:
        RoundRect(cr, 3, 3, w - 6, h - 6, 10);
        if (d.mark == M::Diagonal)
        {
            FillOutline(cr, c, w, h);
            cairo_save(cr);
            RoundRect(cr, 10, 10, w - 20, h - 20, 6);
            cairo_clip(cr);
            Bands(cr, M::Diagonal, w / 2, h / 2, std::max(w, h) * 0.5);
            cairo_restore(cr);
            break;
        }
        // A face: white, the suit sign large in the middle, the rank in two corners.
        FillOutline(cr, {1, 1, 1}, w, h);
        ShapePath(cr, d.emblem, w / 2, h * 0.56, w * 0.26);
        Source(cr, c);
        cairo_fill(cr);
        Text(cr, d.code, w * 0.24, h * 0.15, w * 0.36, h * 0.2, c);
        Text(cr, d.code, w * 0.76, h * 0.87, w * 0.36, h * 0.14, c);
        break;
    case F::Flag:
    {
        // Bands across or down (mask's low bit), in the colour, a shade and a tint.
        const Rgb bands[] = {c, Tint(Shade(c, 0.3), 0.6), Shade(c, 0.55)};
        const bool down = (d.mask & 1) != 0;
        for (int i = 0; i < 3; ++i)
        {
            if (down)
                cairo_rectangle(cr, 2 + (w - 4) * i / 3, 2, (w - 4) / 3 + 0.5, h - 4);
            else
                cairo_rectangle(cr, 2, 2 + (h - 4) * i / 3, w - 4, (h - 4) / 3 + 0.5);
            Source(cr, bands[i]);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 2, 2, w - 4, h - 4);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Text(cr, d.code, w / 2, h / 2, w * 0.6, h * 0.5, {1, 1, 1});
        break;
    }
    case F::Icon:
        cairo_new_sub_path(cr);
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.44, 0, 2 * kPi);
        FillOutline(cr, c, w, h);
        if (d.emblem != F::Badge)
            Pictogram(cr, d.emblem, c, w, h);
        else
            Text(cr, d.code, w / 2, h / 2, w * 0.6, h * 0.5, {1, 1, 1});
        break;
    case F::Coin:
    {
        // The edge shows under the face, so it reads as a coin and not a badge.
        const double cx = w / 2, cy = h * 0.46, rx = std::min(w, h) * 0.44, ry = rx * 0.92;
        const double edge = h * 0.08;
        const auto face = [&](double y)
        {
            cairo_save(cr);
            cairo_translate(cr, cx, y);
            cairo_scale(cr, rx, ry);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
        };
        face(cy + edge);
        Source(cr, Shade(c, 0.62));
        cairo_fill_preserve(cr);
        Source(cr, Shade(c, 0.45));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        face(cy);
        FillOutline(cr, c, w, h, 2.5);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx * 0.7, ry * 0.7);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Source(cr, Tint(c, 0.25));
        cairo_fill_preserve(cr);
        Source(cr, Shade(c, 0.65));
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
        // A shine across the raised centre.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, rx * 0.5, kPi * 1.1, kPi * 1.55);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_set_line_width(cr, std::max(2.0, rx * 0.12));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        break;
    }
    case F::GoldStar:
    {
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.46;
        Polygon(cr, cx, cy + r * 0.08, r, 5, -kPi / 2, 0.5);
        FillOutline(cr, c, w, h, 2.5);
        Highlight(cr, cx, cy, r * 0.8);
        break;
    }
    default:
        break;
    }
}

} // namespace

// Fontconfig keeps its font cache until the process ends, by design; under the
// leak checker that reads as a leak of every program that draws text.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

void ZKPaintEmblem(cairo_t* cr, ZKArtFigure shape, double r, double g, double b, double cx, double cy,
                   double radius)
{
    Emblem(cr, shape, {r, g, b}, cx, cy, radius);
}

void ZKArtPainter::Draw(cairo_t* cr, const ZKSpriteEntry& entry)
{
    const ZKSpriteDrawing& d = entry.drawing;
    const double w = entry.width, h = entry.height;
    const Rgb c = ToRgb(d.color);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (d.figure)
    {
    case F::Web:
    case F::Jelly:
    case F::Freeze:
    case F::Bubble:
    case F::ColorBox:
    case F::IceBrick:
    case F::Cement:
        Cover(cr, d, c, w, h);
        Pips(cr, d.pips, w, h);
        break;
    case F::Corners:
        Corners(cr, d, c, w, h);
        break;
    case F::Arms:
        Arms(cr, d, c, w, h, false);
        break;
    case F::Walk:
        Arms(cr, d, c, w, h, true);
        break;
    case F::Rug:
        Rug(cr, d, c, w, h);
        break;
    case F::Rail:
        Rail(cr, d, c, w, h);
        break;
    case F::Wall:
    case F::Portal:
    case F::Curtain:
    case F::Fan:
    case F::River:
    case F::Plate:
    case F::Animal:
    case F::Night:
        Cell(cr, d, c, w, h);
        break;
    case F::Panel:
    case F::Frame:
    case F::Button:
    case F::Bar:
    case F::Card:
    case F::Icon:
    case F::Flag:
    case F::Coin:
    case F::GoldStar:
        Ui(cr, d, c, w, h);
        break;
    case F::Badge:
        Badge(cr, d, c, w, h);
        Pips(cr, d.pips, w, h);
        break;
    case F::CharacterPart:
        ZKPaintCharacterPart(cr, d, w, h);
        break;
    case F::ThemePicture:
        ZKPaintThemePicture(cr, d, w, h);
        break;
    case F::LadderPart:
        ZKPaintLadderPart(cr, d, w, h);
        break;
    case F::AlbumPiece:
        ZKPaintAlbumPiece(cr, d, w, h);
        break;
    default:
        if (IsShape(d.figure))
        {
            Block(cr, d.figure, c, d.mark, w, h);
            Emblem(cr, d.emblem, Tint(c, 0.8), w / 2, h / 2, std::min(w, h) * 0.16);
            Text(cr, d.code, w / 2, h / 2, w * 0.45, h * 0.24, {1, 1, 1});
        }
        else
        {
            Picture(cr, d, c, w, h);
            Pips(cr, d.pips, w, h);
        }
        break;
    }
    cairo_restore(cr);
}
