#pragma once

typedef struct _cairo cairo_t;

// Path pieces every drawing shares; each adds a closed sub-path.
namespace ZKArtPaths
{
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A rectangle whose corners are rounded by r (at most half a side).
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
} // namespace ZKArtPaths
