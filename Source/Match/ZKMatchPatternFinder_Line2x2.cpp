/*
 * Lists the square once for each corner the point can take, and makes the wing bomb for it.
 */
#include "ZKMatchPatternFinder_Line2x2.h"

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKMatchedBlock.h"

ZKMatchPatternFinder_Line2x2::ZKMatchPatternFinder_Line2x2() : ZKMatchPattern(ZKMatchPatternKind::Line2x2)
{
    // All four corners are written out, so no rotations are added. From (3, 3) this one covers (4,
    // 3), (3, 4) and (4, 4).
    AddShape({{1, 0}, {0, 1}, {1, 1}});
    AddShape({{-1, 0}, {-1, -1}, {0, -1}});
    AddShape({{1, 0}, {1, -1}, {0, -1}});
    AddShape({{-1, 0}, {-1, 1}, {0, 1}});
}

bool ZKMatchPatternFinder_Line2x2::MakeBlock(const Shape&, ZKGridPoint, ZKBlockColor color, int level,
                                             ZKMatchedBlock& out) const
{
    return MakeSpecialBlock(BombColor(color), ZKBlockType::G_WingBomb, level, 2, out);
}
