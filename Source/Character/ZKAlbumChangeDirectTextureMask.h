#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"

#include <vector>

// The fold of a page turned from one of its bottom corners: the front
// corner's place decides the fold line, the perpendicular bisector of the
// corner and the front corner. UI space: y up.
class ZKAlbumChangeDirectTextureMask final
{
public:
    bool m_UseLB = true;
    engine::Vector3 m_InitMoverPos{-360, -639, 0};

    struct Fold
    {
        float moverRotation = 0; // degrees
        engine::Vector3 maskPosition;
        float maskRotation = 0;
        float gradRotation = 0;
    };
    // The corner the page turns from, of a main widget of that size centred
    // at the origin.
    engine::Vector2 Corner(float width, float height) const;
    static Fold FoldFor(engine::Vector2 corner, engine::Vector3 front, float rootZ);

    // The page split by the fold: the part left flat and the folded flap
    // (mirrored over the line), both as polygons, for a page rectangle
    // (x, y, width, height, y up) turned from corner to front.
    struct Split
    {
        std::vector<engine::Vector2> flat;
        std::vector<engine::Vector2> flap;
        std::vector<engine::Vector2> flapSource; // where each flap point lay before the turn
    };
    static Split SplitPage(const engine::Rect& page, engine::Vector2 corner, engine::Vector2 front);

    // Fills a convex polygon (screen units, y down) in rows of whole quads,
    // each showing the part of the texture under it (the frozen page, laid
    // over textureArea, copied 1:1); NoTexture fills with the colour. Rows
    // of one pixel of the texture leave the edges as fine as a drawn line.
    static void FillRows(engine::DrawList& list, const std::vector<engine::Vector2>& polygon,
                         engine::TextureId texture, const engine::Rect& textureArea, engine::Color32 color,
                         float rowHeight);
    // The shading on the flap along the fold line (UI space, y up): darkest
    // at the line, gone `width` into the flap, across the fold's direction.
    static std::vector<engine::Vertex2D> FoldShade(const Split& split, const Fold& fold, float width,
                                                   engine::Color32 dark);
};
