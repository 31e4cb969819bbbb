#include "ZKMatchPatternFinder_Line4.h"

#include "ZKMatchedBlock.h"

#include <algorithm>

ZKMatchPatternFinder_Line4::ZKMatchPatternFinder_Line4() : ZKMatchPattern(ZKMatchPatternKind::Line4)
{
    AddShape({{1, 0}, {2, 0}, {3, 0}});
    AddShape({{-1, 0}, {1, 0}, {2, 0}});
    AddRotations();
}

bool ZKMatchPatternFinder_Line4::MakeBlock(const Shape& shape, ZKGridPoint, ZKBlockColor color, int level,
                                           ZKMatchedBlock& out) const
{
    // The line's own direction decides: a joker in it must not turn it.
    const bool across = std::all_of(shape.begin(), shape.end(), [](ZKGridPoint o) { return o.y == 0; });
    // A horizontal line fires down its column.
    const ZKBlockType type = across ? ZKBlockType::G_StripeBomb_Y : ZKBlockType::G_StripeBomb_X;
    return MakeSpecialBlock(BombColor(color), type, level, 2, out);
}
