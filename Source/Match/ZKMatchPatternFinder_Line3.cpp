/*
 * Lists lines of three with the point at an end or in the middle; a block is made only in merge
 * mode.
 */
#include "ZKMatchPatternFinder_Line3.h"

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKMatchedBlock.h"

ZKMatchPatternFinder_Line3::ZKMatchPatternFinder_Line3() : ZKMatchPattern(ZKMatchPatternKind::Line3)
{
    AddShape({{1, 0}, {2, 0}});
    AddRotations();
    // A centred line is unchanged by a half turn, so two shapes cover it.
    AddShape({{1, 0}, {-1, 0}});
    AddShape({{0, 1}, {0, -1}});
}

bool ZKMatchPatternFinder_Line3::MakeBlock(const Shape&, ZKGridPoint, ZKBlockColor, int level,
                                           ZKMatchedBlock& out) const
{
    if (IsMergeMode())
        return MakeMergeBlock(level, 1, out);
    return false;
}
