#pragma once

#include "ZKSpriteRegistry.h"

typedef struct _cairo cairo_t;

// Draws one registry entry into the box (0, 0, width, height) of a Cairo context.
class ZKArtPainter final
{
public:
    static void Draw(cairo_t* cr, const ZKSpriteEntry& entry);
};

// The skeleton character's pieces (ZKArtPainterCharacter.cpp).
void ZKPaintCharacterPart(cairo_t* cr, const ZKSpriteDrawing& d, double w, double h);

// A mode's theme card (ZKArtPainterTheme.cpp).
void ZKPaintThemePicture(cairo_t* cr, const ZKSpriteDrawing& d, double w, double h);

// A piece of the ladder game (ZKArtPainterLadder.cpp).
void ZKPaintLadderPart(cairo_t* cr, const ZKSpriteDrawing& d, double w, double h);

// A piece of an album's room (ZKArtPainterAlbum.cpp).
void ZKPaintAlbumPiece(cairo_t* cr, const ZKSpriteDrawing& d, double w, double h);

// The board's boxes, devices and floors drawn as the thing (ZKArtPainterBoard.cpp):
// false for a figure it does not draw.
bool ZKPaintBoardPiece(cairo_t* cr, const ZKSpriteDrawing& d, double w, double h);

// A colour's shape as an emblem: filled in (r, g, b), outlined in white.
void ZKPaintEmblem(cairo_t* cr, ZKArtFigure shape, double r, double g, double b, double cx, double cy,
                   double radius);
