/*
 * Lists a T with a bar of three and a stem of two, and makes the diamond bomb for it.
 */
#include "ZKMatchPatternFinder_Tree5.h"

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKMatchedBlock.h"

ZKMatchPatternFinder_Tree5::ZKMatchPatternFinder_Tree5() : ZKMatchPattern(ZKMatchPatternKind::Tree5)
{
    // The five shapes are one T seen from each of its cells: the bar's left end, middle and right
    // end, then the stem's middle and foot.
    AddShape({{1, 0}, {2, 0}, {1, 1}, {1, 2}});
    AddShape({{1, 0}, {-1, 0}, {0, 1}, {0, 2}});
    AddShape({{-1, 0}, {-2, 0}, {-1, 1}, {-1, 2}});
    AddShape({{-1, -1}, {1, -1}, {0, -1}, {0, 1}});
    AddShape({{-1, -2}, {1, -2}, {0, -1}, {0, -2}});
    AddRotations();
}

bool ZKMatchPatternFinder_Tree5::MakeBlock(const Shape&, ZKGridPoint, ZKBlockColor color, int level,
                                           ZKMatchedBlock& out) const
{
    return MakeSpecialBlock(BombColor(color), ZKBlockType::G_DiamondBomb, level, 3, out);
}
