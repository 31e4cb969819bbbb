/*
 * Moves the blocks of one belt along its ordered list of cells. Init stores the list, SetupCells
 * writes fill kinds, neighbours and the entry side into the board cells, and Shift carries the
 * blocks forward and records each one's route as move steps. Indexes wrap around through ItemAt,
 * so the last cell leads back to the first. Shift and RecordRoute share m_route, which holds the
 * points of the block being moved.
 */
#include "ZKCellPathShifter.h"

#include "ZKBlock.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"

namespace
{

// The side a block comes from on a step between two belt cells.
ZKBoardDirection SideOf(ZKGridPoint from, ZKGridPoint to)
{
    // A difference in x decides before y is looked at. y grows downward: a step from (2,5) to
    // (3,5) comes from the Left, one from (2,5) to (2,4) from the Bottom.
    if (to.x < from.x)
        return ZKBoardDirection::Right;
    if (from.x < to.x)
        return ZKBoardDirection::Left;
    return to.y < from.y ? ZKBoardDirection::Bottom : ZKBoardDirection::Top;
}

} // namespace

// Copies the items but keeps just a pointer to the board, which must outlive this object. The
// route space is reserved once and reused by later shifts.
bool ZKCellPathShifter::Init(ZKBoardModel* board, const std::vector<ZKCellPathItem>& items)
{
    m_board = board;
    m_items = items;
    m_route.reserve(32);
    return true;
}

// Wraps in both directions, since % keeps the sign of a negative index: with 5 items, -1 gives (-1
// + 5) % 5 = 4. The list must not be empty, as n is the divisor.
const ZKCellPathItem& ZKCellPathShifter::ItemAt(int i) const
{
    const int n = GetItemCount();
    return m_items[static_cast<size_t>(((i % n) + n) % n)];
}

ZKGridPoint ZKCellPathShifter::PointAt(int i) const
{
    const ZKCellPathItem& item = ItemAt(i);
    return {item.GetX(), item.GetY()};
}

void ZKCellPathShifter::SetupCells()
{
    const int n = GetItemCount();
    for (int i = 0; i < n; ++i)
    {
        ZKBoardCell* c = m_board ? m_board->GetCell(PointAt(i)) : nullptr;
        if (!c)
            continue;
        c->PathFill = m_items[static_cast<size_t>(i)].GetFill();
        // The neighbours wrap too, so the first cell's previous point is the last cell even on an
        // open belt.
        c->SetPathNeighbours(PointAt(i - 1), PointAt(i + 1));
        c->PathEntrySide = ZKEntrySide::None;
    }
    if (n < 2)
        return;
    // An open belt: the first cell shows where its blocks come in from.
    const ZKGridPoint a = PointAt(n - 1);
    const ZKGridPoint b = PointAt(n - 2);
    ZKBoardCell* first = m_board->GetCell(PointAt(0));
    // When the last cell lies next to the first, the belt is closed and the entry side stays None.
    if (!first || ZKGridPoint::Distance(PointAt(0), a) == 1.0f)
        return;
    // The side follows the heading of the belt's last step: from (3,0) to (4,0) it is Right. This
    // is the opposite of SideOf, which names the side a block comes from.
    if (b.x < a.x)
        first->PathEntrySide = ZKEntrySide::Right;
    else if (a.x < b.x)
        first->PathEntrySide = ZKEntrySide::Left;
    else if (b.y < a.y)
        first->PathEntrySide = ZKEntrySide::Bottom;
    else if (a.y < b.y)
        first->PathEntrySide = ZKEntrySide::Top;
}

// One cell out of play is enough for false, and Shift then leaves the whole belt standing. An
// empty belt counts as playable.
bool ZKCellPathShifter::IsAllPlayable() const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (!m_board || !m_board->IsPlayable(PointAt(i)))
            return false;
    return true;
}

// Changes the fill kind in the board cells; the belt's own items keep theirs, and those are what
// Shift and FirstFillIndex read.
void ZKCellPathShifter::OpenWhenOutside()
{
    if (IsAllPlayable())
        return;
    for (int i = 0; i < GetItemCount(); ++i)
        if (ZKBoardCell* c = m_board->GetCell(PointAt(i)))
            c->PathFill = ZKMovingWalkType::Fill;
}

// A single held block stops the entire belt, because the blocks move as a chain. Hidden cells are
// examined as well.
bool ZKCellPathShifter::HasFixedBlock() const
{
    for (int i = 0; i < GetItemCount(); ++i)
    {
        const ZKBlock* b = m_board->GetBlock(PointAt(i));
        if (!b)
            continue;
        const ZKBlockOverlay o = b->Overlay;
        if (b->HasCement() || o == ZKBlockOverlay::SpiderWeb || o == ZKBlockOverlay::Freeze ||
            o == ZKBlockOverlay::ColorBox || ZKBlock::IsFixedType(b->Type) ||
            b->Type == ZKBlockType::G_Duck2x2)
            return true;
    }
    return false;
}

// Everything except NotFill counts as fillable. The -1 matters to Shift: its inner loop runs until
// it meets a fillable cell and would not end on a belt without one.
int ZKCellPathShifter::FirstFillIndex() const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_items[static_cast<size_t>(i)].GetFill() != ZKMovingWalkType::NotFill)
            return i;
    return -1;
}

bool ZKCellPathShifter::Contains(int x, int y) const
{
    for (const ZKCellPathItem& item : m_items)
        if (item.GetX() == x && item.GetY() == y)
            return true;
    return false;
}

void ZKCellPathShifter::RecordRoute(ZKBlock* block) const
{
    // The route must not be empty here, as the size is unsigned. A route of n points has n - 1
    // segments.
    const size_t segments = m_route.size() - 1;
    for (size_t j = 0; j < segments; ++j)
    {
        const ZKGridPoint from = m_route[j];
        const ZKGridPoint to = m_route[j + 1];
        // Through hidden cells the pipe role marks the first, middle and
        // last segment of the stretch.
        ZKPipeRole role = ZKPipeRole::None;
        // A direct step keeps None. With two hidden cells in between there are three segments,
        // marked PipeDest, PipeAll and PipeSrc; with one hidden cell, PipeDest and PipeSrc.
        if (segments > 1)
            role = j == 0 ? ZKPipeRole::PipeDest
                          : (j + 1 == segments ? ZKPipeRole::PipeSrc : ZKPipeRole::PipeAll);
        const ZKBoardDirection side = SideOf(from, to);
        // The distance test flags a segment between cells that are not direct neighbours, such as
        // the jump from the end of an open belt to its start.
        block->AddMoveStep(static_cast<int>(j), from, to, side, side, ZKGridPoint::Distance(from, to) != 1.0f,
                           0, 0, false, false, role);
    }
}

// Works like a relay: the carried block is put down on the next fillable cell and the block found
// there is carried on. With items Fill, NotFill, Fill, the block of cell 0 passes cell 1 and lands
// on 2, then the block of 2 lands on 0. All checks come before the first move, so false means that
// nothing was changed.
bool ZKCellPathShifter::Shift()
{
    const int n = GetItemCount();
    if (n == 0 || !m_board || !IsAllPlayable() || HasFixedBlock())
        return false;
    const int startIndex = FirstFillIndex();
    if (startIndex < 0)
        return false;
    int k = startIndex;
    m_route.clear();
    m_route.push_back(PointAt(k));
    ZKBlock* moving = m_board->GetBlock(PointAt(k));
    // Each block moves once, so the walk ends after n moves at most.
    for (int moves = 0; moving && moves < n; ++moves)
    {
        do
        {
            ++k;
            m_route.push_back(PointAt(k));
        } while (ItemAt(k).GetFill() == ZKMovingWalkType::NotFill);
        const ZKGridPoint target = PointAt(k);
        // k keeps growing past the end of the list, so the start is recognised by the remainder:
        // from index 1 with 4 items, k = 5 is back at the start.
        const bool backAtStart = ((k - startIndex) % n) == 0;
        // Must be read before SetBlock puts the carried block on this cell. At the start cell the
        // original block has already been moved, so null ends the chain.
        ZKBlock* next = backAtStart ? nullptr : m_board->GetBlock(target);
        m_board->SetBlock(target.x, target.y, moving);
        RecordRoute(moving);
        moving = next;
        m_route.clear();
        // The next block sets out from the cell just filled, so its route begins there.
        m_route.push_back(target);
    }
    m_route.clear();
    return true;
}
