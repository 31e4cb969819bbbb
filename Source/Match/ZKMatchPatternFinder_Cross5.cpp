/*
 * Lists the plus as seen from an arm's tip and from its centre, and makes the bomb for it.
 */
#include "ZKMatchPatternFinder_Cross5.h"

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKMatchedBlock.h"

ZKMatchPatternFinder_Cross5::ZKMatchPatternFinder_Cross5() : ZKMatchPattern(ZKMatchPatternKind::Cross5)
{
    // Here the point is a tip and the centre lies at {1, 0}.
    AddShape({{1, 0}, {2, 0}, {1, -1}, {1, 1}});
    AddRotations();
    // Added after the rotations, because a quarter turn maps this centred plus onto itself.
    AddShape({{1, 0}, {-1, 0}, {0, -1}, {0, 1}});
}

bool ZKMatchPatternFinder_Cross5::MakeBlock(const Shape&, ZKGridPoint, ZKBlockColor color, int level,
                                            ZKMatchedBlock& out) const
{
    return MakeSpecialBlock(BombColor(color), ZKBlockType::G_DiamondBomb, level, 3, out);
}
