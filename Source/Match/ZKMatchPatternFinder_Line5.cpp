/*
 * Lists lines of five for every place the point can take in them, and makes the candy rainbow.
 */
#include "ZKMatchPatternFinder_Line5.h"

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKMatchedBlock.h"

ZKMatchPatternFinder_Line5::ZKMatchPatternFinder_Line5() : ZKMatchPattern(ZKMatchPatternKind::Line5)
{
    AddShape({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    AddShape({{-1, 0}, {1, 0}, {2, 0}, {3, 0}});
    AddRotations();
    // The point is in the middle; a half turn changes nothing, so one shape per axis is enough.
    AddShape({{-1, 0}, {-2, 0}, {1, 0}, {2, 0}});
    AddShape({{0, -1}, {0, -2}, {0, 1}, {0, 2}});
}

bool ZKMatchPatternFinder_Line5::MakeBlock(const Shape&, ZKGridPoint, ZKBlockColor, int level,
                                           ZKMatchedBlock& out) const
{
    // The rainbow gets the Gimmick colour whatever colour was matched.
    return MakeSpecialBlock(ZKBlockColor::Gimmick, ZKBlockType::G_CandyRainbow, level, 3, out);
}
