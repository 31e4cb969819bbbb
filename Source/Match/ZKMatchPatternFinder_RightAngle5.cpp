/*
 * Lists an L with arms of three cells and makes the diamond bomb for it.
 */
#include "ZKMatchPatternFinder_RightAngle5.h"

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKMatchedBlock.h"

ZKMatchPatternFinder_RightAngle5::ZKMatchPatternFinder_RightAngle5()
    : ZKMatchPattern(ZKMatchPatternKind::RightAngle5)
{
    // The five shapes are one and the same L, with the point at each of its cells in turn: here
    // the end of an arm, with the corner at {0, -2}.
    AddShape({{0, -1}, {0, -2}, {1, -2}, {2, -2}});
    AddShape({{0, 1}, {0, -1}, {1, -1}, {2, -1}});
    AddShape({{0, 1}, {0, 2}, {1, 0}, {2, 0}});
    AddShape({{-1, 0}, {1, 0}, {-1, 1}, {-1, 2}});
    AddShape({{-1, 0}, {-2, 0}, {-2, 1}, {-2, 2}});
    AddRotations();
}

bool ZKMatchPatternFinder_RightAngle5::MakeBlock(const Shape&, ZKGridPoint, ZKBlockColor color, int level,
                                                 ZKMatchedBlock& out) const
{
    return MakeSpecialBlock(BombColor(color), ZKBlockType::G_DiamondBomb, level, 3, out);
}
