// The theme cards of the ticket modes: a framed picture that fills its card,
// so the tab's theme reads at a glance. The puzzle's is a photo of a sunny
// hill with a puzzle piece lifted out; the card game's three peaks of cards
// on a green table.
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

const Colour kFrame{0.55, 0.36, 0.22};
const Colour kInk{0.30, 0.20, 0.14};
const Colour kPaper{1.0, 0.98, 0.92};

// A vertical wash from `top` to `bottom` over the current path.
void Wash(cairo_t* cr, Colour top, Colour bottom, double y0, double y1)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// The wooden frame and the inner window the picture is drawn into, washed
// from `top` to `bottom` and clipped until FrameEdge.
void Frame(cairo_t* cr, double w, double h, Colour top, Colour bottom, double& x, double& y, double& iw,
           double& ih)
{
    const double r = std::min(w, h) * 0.08;
    RoundRect(cr, 0, 0, w, h, r);
    Wash(cr, Lighter(kFrame, 0.25), Darker(kFrame, 0.85), 0, h);
    cairo_new_path(cr);
    const double m = std::min(w, h) * 0.07;
    x = m;
    y = m;
    iw = w - 2 * m;
    ih = h - 2 * m;
    cairo_save(cr);
    RoundRect(cr, x, y, iw, ih, r * 0.5);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, iw, ih);
    Wash(cr, top, bottom, y, y + ih);
    cairo_new_path(cr);
}

void FrameEdge(cairo_t* cr, double w, double h)
{
    cairo_restore(cr);
    const double m = std::min(w, h) * 0.07;
    RoundRect(cr, m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.04);
    Set(cr, Darker(kFrame, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The sky and hill photo with a sun, and a puzzle piece lifted out of it.
void PuzzlePhoto(cairo_t* cr, Colour sky, double w, double h)
{
    double x, y, iw, ih;
    Frame(cr, w, h, Lighter(sky, 0.2), Lighter(sky, 0.75), x, y, iw, ih);
    // The sun.
    Ellipse(cr, x + iw * 0.78, y + ih * 0.28, ih * 0.14, ih * 0.14);
    Set(cr, {1.0, 0.84, 0.30});
    cairo_fill(cr);
    // Two hills.
    const Colour grass{0.45, 0.75, 0.35};
    cairo_move_to(cr, x, y + ih * 0.72);
    cairo_curve_to(cr, x + iw * 0.25, y + ih * 0.42, x + iw * 0.45, y + ih * 0.50, x + iw * 0.60, y + ih * 0.68);
    cairo_curve_to(cr, x + iw * 0.75, y + ih * 0.55, x + iw * 0.90, y + ih * 0.55, x + iw, y + ih * 0.62);
    cairo_line_to(cr, x + iw, y + ih);
    cairo_line_to(cr, x, y + ih);
    cairo_close_path(cr);
    Wash(cr, Lighter(grass, 0.2), Darker(grass, 0.8), y + ih * 0.45, y + ih);
    cairo_new_path(cr);
    // The piece's hole: a square with a knob on top and one on the right.
    const double s = ih * 0.30, px = x + iw * 0.22, py = y + ih * 0.48;
    const auto piece = [&](double ox, double oy)
    {
        cairo_rectangle(cr, ox, oy, s, s);
        Ellipse(cr, ox + s / 2, oy, s * 0.18, s * 0.18);
        Ellipse(cr, ox + s, oy + s / 2, s * 0.18, s * 0.18);
    };
    piece(px, py);
    Set(cr, Darker(grass, 0.45), 0.85);
    cairo_fill(cr);
    // The piece itself, lifted and tilted.
    cairo_save(cr);
    cairo_translate(cr, px + s * 1.9, py - s * 0.55);
    cairo_rotate(cr, -kPi / 12);
    cairo_translate(cr, -(px + s * 1.9), -(py - s * 0.55));
    piece(px + s * 1.5, py - s * 0.9);
    Set(cr, Darker(kInk, 0.9), 0.25);
    cairo_fill(cr);
    piece(px + s * 1.4, py - s * 1.0);
    Set(cr, Lighter(grass, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    FrameEdge(cr, w, h);
}

// A white card outlined in the back's dark.
void Card(cairo_t* cr, double cx, double cy, double cw, double ch, Colour back)
{
    RoundRect(cr, cx - cw / 2, cy - ch / 2, cw, ch, cw * 0.14);
    Set(cr, kPaper);
    cairo_fill_preserve(cr);
    Set(cr, Darker(back, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// One face-down card: a rounded back with a white edge.
void CardBack(cairo_t* cr, double cx, double cy, double cw, double ch, Colour back)
{
    Card(cr, cx, cy, cw, ch, back);
    RoundRect(cr, cx - cw / 2 + 2.5, cy - ch / 2 + 2.5, cw - 5, ch - 5, cw * 0.10);
    Wash(cr, Lighter(back, 0.2), Darker(back, 0.85), cy - ch / 2, cy + ch / 2);
    cairo_new_path(cr);
}

// Three peaks of face-down cards on a green table, the open card below.
void CardPeaks(cairo_t* cr, Colour felt, double w, double h)
{
    double x, y, iw, ih;
    Frame(cr, w, h, Lighter(felt, 0.15), Darker(felt, 0.7), x, y, iw, ih);
    const double cw = iw * 0.11, ch = cw * 1.4;
    const Colour back{0.90, 0.30, 0.35};
    // Each peak: one card on top, two, then three; the peaks side by side.
    for (int peak = 0; peak < 3; ++peak)
    {
        const double top = x + iw * (0.2 + 0.3 * peak);
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i <= row; ++i)
                CardBack(cr, top + (i - row / 2.0) * cw * 0.9, y + ih * 0.22 + row * ch * 0.45, cw, ch, back);
    }
    // The open card: a heart on white.
    const double ox = x + iw * 0.5, oy = y + ih * 0.80;
    Card(cr, ox, oy, cw, ch, back);
    const double hs = cw * 0.22;
    cairo_move_to(cr, ox, oy + hs * 1.2);
    cairo_curve_to(cr, ox - hs * 2.2, oy - hs * 0.2, ox - hs, oy - hs * 1.6, ox, oy - hs * 0.5);
    cairo_curve_to(cr, ox + hs, oy - hs * 1.6, ox + hs * 2.2, oy - hs * 0.2, ox, oy + hs * 1.2);
    Set(cr, back);
    cairo_fill(cr);
    FrameEdge(cr, w, h);
}
} // namespace

void ZKPaintThemePicture(cairo_t* cr, const ZKSpriteDrawing& d, double w, double h)
{
    const Colour c = FromRgb(d.color);
    if (d.mask == 3)
        CardPeaks(cr, c, w, h);
    else
        PuzzlePhoto(cr, c, w, h);
}
