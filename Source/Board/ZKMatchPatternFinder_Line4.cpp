/*
 * Describes four blocks in a line and picks the stripe bomb they make from the direction of the
 * line through the chosen cell.
 */
#include "ZKMatchPatternFinder_Line4.h"

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKMatchedBlock.h"

ZKMatchPatternFinder_Line4::ZKMatchPatternFinder_Line4() : ZKMatchPattern(ZKMatchPatternKind::Line4)
{
    // The origin is either an end of the line or its second cell.
    AddShape({{1, 0}, {2, 0}, {3, 0}});
    AddShape({{-1, 0}, {1, 0}, {2, 0}});
    AddRotations();
}

bool ZKMatchPatternFinder_Line4::MakeBlock(ZKGridPoint point, ZKBlockColor color, int level,
                                           ZKMatchedBlock& out) const
{
    return MakeSpecialBlock(BombColor(color), StripeTypeAt(point, color), level, 2, out);
}

// Counts unbroken neighbours of the colour in the row, without the point itself. A line over x 2
// to 5 with the point at 3 counts one left and two right, so 3 selects G_StripeBomb_Y; a shorter
// row run gives G_StripeBomb_X.
ZKBlockType ZKMatchPatternFinder_Line4::StripeTypeAt(ZKGridPoint point, ZKBlockColor color) const
{
    int count = 0;
    for (int x = point.x - 1; x >= 0; --x)
    {
        const ZKBlock* b = m_board ? m_board->GetBlock(x, point.y) : nullptr;
        if (!b || b->GetMatchColor() != color)
            break;
        ++count;
    }
    const int right = m_board ? m_board->GetRight() : 0;
    for (int x = point.x + 1; x < right; ++x)
    {
        const ZKBlock* b = m_board->GetBlock(x, point.y);
        if (!b || b->GetMatchColor() != color)
            break;
        ++count;
    }
    // A horizontal line fires down its column.
    return count >= 3 ? ZKBlockType::G_StripeBomb_Y : ZKBlockType::G_StripeBomb_X;
}
