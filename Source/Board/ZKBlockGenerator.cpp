/*
 * Refills the board: blocks fall along links between cells and new ones enter at generator cells,
 * pass by pass, until a pass changes nothing. An empty slot is itself a block coloured Empty,
 * called a hole here, so a fall is a swap of mover and hole plus a move step recorded on the
 * mover. StepDownAll drives it: PullSweep works from the cells where falls end back upstream, then
 * GenerationPass fills holes at generators. The pass number p, kept on blocks as LastMoveStep and
 * LastCheckStep, stops a block from falling twice in one pass. Init and a link builder must run
 * first, because the start cells seed the sweep. The preview calls wrap the same run and then put
 * the blocks back.
 */
#include "ZKBlockGenerator.h"

#include "ZKBlock.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKBoardTuning.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKRandom.h"
#include "ZKStableSort.h"

#include "ZKAnalytics.h"

#include "engine/Log.h"

#include <algorithm>
#include <string>

namespace
{

using D = ZKBoardDirection;

// SlideDiagonal uses this to refuse a slide between two cells whose falls run against each other.
bool AreOpposite(D a, D b)
{
    return (a == D::Top && b == D::Bottom) || (a == D::Bottom && b == D::Top) ||
           (a == D::Left && b == D::Right) || (a == D::Right && b == D::Left);
}

// Pieces of these types move as four blocks at once through Drop2x2, when their single blocks
// report that they are not movable.
bool Is2x2Gimmick(ZKBlockType t)
{
    return t == ZKBlockType::G_Duck2x2 || t == ZKBlockType::G_CookieBox2x2 ||
           t == ZKBlockType::G_IceBrickBox2x2 || t == ZKBlockType::G_BigCandy2x2 ||
           t == ZKBlockType::G_LockBox2x2;
}

// A null cell counts as no pipe, so a move with an unknown end gets the role of its other end, or
// None.
ZKPipeRole PipeRoleOf(const ZKBoardCell* from, const ZKBoardCell* to)
{
    const bool a = from && from->IsPipe();
    const bool b = to && to->IsPipe();
    if (a && b)
        return ZKPipeRole::PipeAll;
    if (a)
        return ZKPipeRole::PipeSrc;
    if (b)
        return ZKPipeRole::PipeDest;
    return ZKPipeRole::None;
}

// Sets a pass mark and notes its owner once; a full list stands for all.
template <class T> void NoteMark(T* owner, bool& mark, std::vector<T*>& noted, bool& overflow)
{
    if (mark)
        return;
    mark = true;
    // The list is filled up to its reserved capacity and no further, so marking does not allocate.
    // Once an owner is left out, the overflow flag makes ClearMarksOfPass clear the whole board
    // instead of trusting the list.
    if (noted.size() < noted.capacity())
        noted.push_back(owner);
    else
        overflow = true;
}

// These are the colours ColourPipeBlocks may overwrite. A pipe cell that holds a real block has
// another colour and keeps it.
bool IsHoleColor(ZKBlockColor c)
{
    return c == ZKBlockColor::None || c == ZKBlockColor::Unusable || c == ZKBlockColor::Empty;
}

} // namespace

ZKBlockGenerator::ZKBlockGenerator()
{
    m_startCells.reserve(32);
    m_sweepCells.reserve(32);
    m_nextCells.reserve(32);
    m_sweepOrder.reserve(128);
    m_visitedCells.reserve(128);
    m_fallingBlocks.reserve(128);
    m_generatorRows.reserve(16);
    m_generatorCells.reserve(32);
    m_columnOrder.reserve(16);
    m_settings.reserve(128);
    m_candidates.reserve(128);
    m_queue.reserve(32);
    m_changedPoints.reserve(8);
    m_fixedEntry.Set(ZKSupplyKind::Global, ZKBlockColor::Dummy, ZKBlockType::Normal, ZKBlockOverlay::None,
                     ZKBlockCover::None, ZKSupplyPhase::All, 0, 0.0f, 0, 0, 0, 0, 0);
}

// A null board is refused before anything is stored, so the earlier pointers stay. The random
// source and the info may be null: the code here tests both before use. Clearing the two flags
// makes the next run wipe the cell marks and rebuild its sweep order for the new board.
bool ZKBlockGenerator::Init(ZKBoardModel* board, ZKRandom* rng, ZKIngameInfoData* info)
{
    if (!board)
        return false;
    m_board = board;
    m_random = rng;
    m_info = info;
    m_cellMarksClean = false;
    m_layoutKept = false;
    return true;
}

// The board pointers and the generator cells survive this; Release drops them too. The start cells
// go, so a link builder has to run again before a sweep can find any cell.
void ZKBlockGenerator::Reset()
{
    m_settings.clear();
    m_colors.clear();
    m_pvpColors.clear();
    m_queue.clear();
    m_queueHead = 0;
    m_startCells.clear();
    m_layoutKept = false;
    m_sweepCells.clear();
    m_nextCells.clear();
    m_fixedEntryOn = false;
    m_diagonalSide = true;
    m_previewEmpty.clear();
    m_previewUnusable.clear();
    m_columnOrder.clear();
    m_pipeMode = false;
    m_columnShuffle = false;
}

void ZKBlockGenerator::Release()
{
    Reset();
    m_generatorCells.clear();
    m_board = nullptr;
    m_random = nullptr;
    m_info = nullptr;
}

// One more than the number of cells, so a walk that meets each cell once can finish while a ring
// of links is cut off. A 9 by 9 board gives 82. Without a board the limit is 0 and such loops do
// not start.
int ZKBlockGenerator::StepLimit() const
{
    return m_board ? m_board->GetWidth() * m_board->GetHeight() + 1 : 0;
}

// ---- Fall links

void ZKBlockGenerator::BuildFallLinks()
{
    // Plain links for a board that falls towards larger y: the last row holds the start cells, and
    // each cell is fed by the one above it.
    m_startCells.clear();
    m_layoutKept = false;
    if (!m_board)
        return;
    m_board->NoteFallLayoutChanged();
    const int h = m_board->GetHeight();
    const int right = m_board->GetRight();
    for (int x = 0; x < right; ++x)
        if (ZKBoardCell* c = m_board->GetCell(x, h - 1))
        {
            c->Start = ZKCellStart::Start;
            m_startCells.push_back(c);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = m_board->GetLeft(); x < right; ++x)
        {
            // The top row gets a source outside the board, for example (3, -1) for cell (3, 0).
            // GenerateAt records that point as the place a new block comes from.
            m_board->GetCell(x, y)->FallFrom = {x, y - 1};
            if (ZKBoardCell* above = m_board->GetCell(x, y - 1))
                above->FallTo = {x, y};
        }
}

// Links come from the stage data, one per fed cell. If two cells name the same source, both keep
// it as FallFrom, but the source's FallTo points to the cell whose link came last.
void ZKBlockGenerator::BuildCustomFallLinks(const std::vector<ZKBoardSetup::FallLink>& links)
{
    m_startCells.clear();
    m_layoutKept = false;
    if (!m_board)
        return;
    m_board->NoteFallLayoutChanged();
    for (const auto& link : links)
    {
        ZKBoardCell* c = m_board->GetCell(link.X, link.Y);
        if (!c)
            continue; // the stage check refuses these; a hand-made list may not
        if (link.FullstepDownNodeType == ZKCellStart::Start)
            m_startCells.push_back(c);
        // The direction names the side a cell is fed from, not the way its block travels: Top
        // means the source lies above.
        c->FallFrom = ZKIngameUtil::GetNeighbour(c->Position, link.FullstepDownDirType);
        c->FallDirection = link.FullstepDownDirType;
        c->Start = link.FullstepDownNodeType;
        ZKBoardCell* from = m_board->GetCell(c->FallFrom);
        if (from)
            from->FallTo = c->Position;
        const ZKBlock* fromBlock = m_board->GetBlock(c->FallFrom);
        // Marks a cell with no cell upstream, or one whose source slot is Unusable. A pipe is left
        // out of the second case, because its blocks are Unusable between runs and still let
        // blocks through.
        c->IsFanCell = !from || (fromBlock && fromBlock->Color == ZKBlockColor::Unusable && !from->IsPipe());
    }
}

// Reads m_normalSide, so the side has to be set before this call. Old links and settings are wiped
// first, then rebuilt for falling down or, on the other side, up.
void ZKBlockGenerator::RebuildFallLinksForSide()
{
    m_startCells.clear();
    m_layoutKept = false;
    if (!m_board)
        return;
    m_board->NoteFallLayoutChanged();
    for (ZKBoardCell* c : m_board->GetCells())
    {
        c->ResetFallSettings();
        // Links of the other side would otherwise linger on the edge rows.
        c->FallFrom = c->FallTo = ZKGridPoint::None();
    }
    // BuildFallLinks does not write FallDirection, so on the normal side the value left by
    // ResetFallSettings stands. The other branch sets it to Bottom itself.
    if (m_normalSide)
        BuildFallLinks();
    else
    {
        const int w = m_board->GetWidth();
        const int h = m_board->GetHeight();
        // Mirror of BuildFallLinks: falls end in row 0 and each cell is fed from y + 1, so the
        // largest row now has its source outside the board.
        for (int x = 0; x < w; ++x)
        {
            ZKBoardCell* c = m_board->GetCell(x, 0);
            c->Start = ZKCellStart::Start;
            m_startCells.push_back(c);
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                ZKBoardCell* c = m_board->GetCell(x, y);
                c->FallDirection = D::Bottom;
                c->FallFrom = {x, y + 1};
                if (ZKBoardCell* below = m_board->GetCell(x, y + 1))
                    below->FallTo = {x, y};
            }
    }
    m_board->SetPortalsReversed(!m_normalSide);
}

// Collects generators of both sides, row by row from y = 0. GenerationPass walks this list on
// boards that scroll with fall directions and uses m_generatorRows on the others.
void ZKBlockGenerator::CollectGeneratorCells()
{
    m_generatorCells.clear();
    if (!m_board)
        return;
    for (int y = 0; y < m_board->GetHeight(); ++y)
        for (int x = 0; x < m_board->GetRight(); ++x)
        {
            ZKBoardCell* c = m_board->GetCell(x, y);
            if (c && c->Generator != ZKCellGeneratorKind::None)
                m_generatorCells.push_back(c);
        }
}

// A generator works on one side of the board only. An active one does not pull from upstream; its
// hole is left for GenerationPass.
bool ZKBlockGenerator::IsActiveGenerator(const ZKBoardCell* cell) const
{
    if (!cell)
        return false;
    return (cell->Generator == ZKCellGeneratorKind::Normal && m_normalSide) ||
           (cell->Generator == ZKCellGeneratorKind::Reverse && !m_normalSide);
}

// The test for a hole that may be filled now. A cell whose path is NotFill refuses everything, and
// a pipe cell takes a block only while a load is reserved on it by ReservePipe.
bool ZKBlockGenerator::CanReceive(const ZKBlock* block, const ZKBoardCell* cell) const
{
    if (!block || !cell || block->Color != ZKBlockColor::Empty || cell->PathFill == ZKMovingWalkType::NotFill)
        return false;
    return !cell->IsPipe() || cell->PipeLoad > 0;
}

// What is left of a wait of count steps that began at start, once the mover's last step at
// stepTime is taken off, both ends included. With start 3, count 4 and stepTime 5, three steps
// have passed and 1 remains. A stepTime before start takes nothing off, and a negative one means
// there was no step, so the full count stands.
int ZKBlockGenerator::PipeDelay(int stepTime, int start, int count)
{
    if (stepTime < 0 || count < 1)
        return count;
    return std::max(0, count - std::max(0, stepTime - start + 1));
}

// ---- Runs

void ZKBlockGenerator::ResetMoveStates()
{
    if (!m_board)
        return;
    m_board->ResetMoveStates();
    m_board->ResetCellCounters();
}

// The full clear over all cells and blocks, used when the lists of noted owners cannot be relied
// on or pipes are in play.
void ZKBlockGenerator::ClearPassMarks()
{
    for (ZKBoardCell* c : m_board->GetCells())
        c->ClearFillVisit();
    for (ZKBlock* b : m_board->GetBlocks())
        b->IsFalling = false;
    m_visitedCells.clear();
    m_fallingBlocks.clear();
    m_marksOverflow = false;
}

void ZKBlockGenerator::ClearCellRunMarks()
{
    // The flag says no pass has run since the last full clear, so the walk over all cells can be
    // skipped. The lists are emptied either way.
    if (!m_cellMarksClean)
        for (ZKBoardCell* c : m_board->GetCells())
        {
            c->ClearFillOrderMark();
            c->ClearFillQueue();
            c->ClearFillVisit();
        }
    m_cellMarksClean = true;
    m_visitedCells.clear();
    m_fallingBlocks.clear();
    m_marksOverflow = false;
}

void ZKBlockGenerator::NoteVisited(ZKBoardCell* cell)
{
    NoteMark(cell, cell->IsFillVisited, m_visitedCells, m_marksOverflow);
}

void ZKBlockGenerator::NoteFalling(ZKBlock* block)
{
    NoteMark(block, block->IsFalling, m_fallingBlocks, m_marksOverflow);
    block->NoteMoveState();
}

void ZKBlockGenerator::ClearMarksOfPass()
{
    // Pipe loads are counted all over the board, and a pass that marked more
    // than its lists hold clears them all; elsewhere a pass marks only the
    // cells and blocks it noted.
    if (m_pipeMode || m_marksOverflow)
    {
        ClearPassMarks();
        return;
    }
    for (ZKBoardCell* c : m_visitedCells)
        c->IsFillVisited = false;
    for (ZKBlock* b : m_fallingBlocks)
        b->IsFalling = false;
    m_visitedCells.clear();
    m_fallingBlocks.clear();
}

// Lists each row that holds a generator once, from the bottom up, so GenerationPass fills lower
// rows first and skips rows that have none. Both generator kinds count here; the active side is
// tested at each cell.
void ZKBlockGenerator::FindGeneratorRows()
{
    m_generatorRows.clear();
    for (int y = m_board->GetBottom() - 1; y >= 0; --y)
        for (int x = 0; x < m_board->GetWidth(); ++x)
            if (const ZKBoardCell* c = m_board->GetCell(x, y); c && c->Generator != ZKCellGeneratorKind::None)
            {
                m_generatorRows.push_back(y);
                break;
            }
}

// Pipe slots are Unusable outside a run. StepDownAll turns them Empty before the passes so that
// CanReceive can accept them, and back to Unusable afterwards.
void ZKBlockGenerator::ColourPipeBlocks(ZKBlockColor color)
{
    for (int y = 0; y < m_board->GetBottom(); ++y)
        for (int x = 0; x < m_board->GetRight(); ++x)
        {
            const ZKBoardCell* c = m_board->GetCell(x, y);
            ZKBlock* b = m_board->GetBlock(x, y);
            if (c && b && c->IsPipe() && IsHoleColor(b->Color))
                b->Color = color;
        }
}

// Returns true if something moved or was made. The order matters: clear marks, renew the cached
// sweep order, run passes, restore the pipe colours, then adjust the recorded times.
bool ZKBlockGenerator::StepDownAll()
{
    if (!m_board)
        return false;
    // The blocks' move states (their falling marks among them) are read
    // after a refill, so every run resets them.
    m_board->ResetMoveStates();
    // Blocks fall and new ones come only into empty slots (CanReceive): with
    // none on the board and no pipe to load, the passes would move and draw
    // nothing. The cells' fill counters and visit marks are written by the
    // passes alone, so after a run that had none they are still clear.
    const auto& blocks = m_board->GetBlocks();
    if (!m_pipeMode && std::none_of(blocks.begin(), blocks.end(),
                                    [](const ZKBlock* b) { return b->Color == ZKBlockColor::Empty; }))
    {
        ClearCellRunMarks();
        return false;
    }
    if (m_pipeMode)
        ColourPipeBlocks(ZKBlockColor::Empty);
    ClearCellRunMarks();
    // Set before the first pass writes to any cell, so the next run does the full clear again.
    m_cellMarksClean = false;
    // A pass marks each cell and block once at most; the lists hold a
    // board's worth from its first fall on.
    if (m_visitedCells.capacity() < m_board->GetCells().size())
        m_visitedCells.reserve(m_board->GetCells().size());
    if (m_fallingBlocks.capacity() < m_board->GetBlocks().size())
        m_fallingBlocks.reserve(m_board->GetBlocks().size());
    // The sweep order depends on links and not on blocks, so it is kept across runs until a
    // builder drops m_layoutKept or the board reports another layout id.
    if (!m_layoutKept || m_layoutId != m_board->GetFallLayoutId())
    {
        BuildSweepOrder();
        FindGeneratorRows();
        m_layoutId = m_board->GetFallLayoutId();
        m_layoutKept = true;
    }
    bool changed = false;
    for (int p = 0;; ++p)
    {
        // Blocks already on the board fall first. Generators then fill only the holes that are
        // still at their cells, and those new blocks start to fall in the next pass.
        const bool swept = PullSweep(p);
        const bool made = GenerationPass(p, swept);
        ClearMarksOfPass();
        // The wait counted on a hole is spent once a block has moved into it, so it must not delay
        // the next one as well.
        if (m_pipeMode)
            for (ZKBlock* b : m_board->GetBlocks())
                if (b->IsFillMarked)
                    b->ClearFillOrder();
        // Stops a board whose blocks keep moving without end. The run is logged and still goes
        // through the steps below.
        if (p == PassLimit - 1)
        {
            const std::string uid = std::to_string(m_info ? m_info->FieldUID : 0u);
            engine::Log::Error("a refill did not settle within " + std::to_string(PassLimit) +
                               " passes (field " + uid + ")");
            ZKAnalytics::LogEvent("dev_FullStepDownError", {{"FieldUID", uid}});
            break;
        }
        if (!swept && !made)
            break;
        changed = true;
    }
    if (m_pipeMode)
        ColourPipeBlocks(ZKBlockColor::Unusable);
    if (!changed)
        return false;
    // The preferred side for slides alternates from one refill that changed something to the next,
    // so neither side is favoured for good.
    m_diagonalSide = !m_diagonalSide;
    if (m_pipeMode)
    {
        for (ZKBlock* b : m_board->GetBlocks())
            ZKIngameUtil::RebaseMoveStepTimes(b->MoveSteps);
        m_movedBlocks.clear();
        for (int x = 0; x < m_board->GetWidth(); ++x)
            for (int y = 0; y < m_board->GetBottom(); ++y)
            {
                ZKBlock* b = m_board->GetBlock(x, y);
                if (b && !b->MoveSteps.empty())
                    m_movedBlocks.push_back(b);
            }
        int last = 0;
        for (const ZKBlock* b : m_movedBlocks)
            last = std::max(last, b->MoveSteps.back().RecordedTime);
        // Pushing one block back can make it meet another, so the check repeats until a round
        // changes nothing or the limit is reached. The work is in the condition.
        for (int i = 0; i < SeparationLimit && SeparateArrivals(last); ++i)
        {
        }
    }
    m_board->ClearSwapMarks();
    return true;
}

// Lists cells in rounds: first the start cells, then the cells feeding them, and so on upstream.
// This order lets a hole rise through its whole column in one pass. With a hole at y = 4 and
// blocks at 3 and 2, the visit to 4 swaps it up to 3 and the visit to 3 swaps it to 2, so both
// blocks drop by one.
void ZKBlockGenerator::BuildSweepOrder()
{
    m_sweepOrder.clear();
    m_sweepCells.assign(m_startCells.begin(), m_startCells.end());
    const bool clipped = !m_board->IsScrollableWithFallDirections();
    // A ring of custom links would feed the sweep forever.
    for (int rounds = 0; !m_sweepCells.empty() && rounds < StepLimit(); ++rounds)
    {
        // Cells past the visible bottom are left out unless the board scrolls with fall
        // directions, but their sources are still followed below. The slot number is stored, not
        // the block, since blocks change slots during a sweep.
        for (ZKBoardCell* c : m_sweepCells)
            if (!clipped || c->Position.y < m_board->GetBottom())
                m_sweepOrder.push_back({c, m_board->GetBlockSlot(c->Position)});
        m_nextCells.clear();
        for (ZKBoardCell* c : m_sweepCells)
            if (ZKBoardCell* from = m_board->GetFallFromCell(c))
                m_nextCells.push_back(from);
        m_sweepCells.swap(m_nextCells);
    }
}

bool ZKBlockGenerator::PullSweep(int p)
{
    bool moved = false;
    const std::vector<ZKBlock*>& blocks = m_board->GetBlocks();
    for (const SweptCell& s : m_sweepOrder)
    {
        ZKBoardCell* c = s.Cell;
        // Read afresh at each visit, so a hole that a swap has just lifted into this slot is seen.
        ZKBlock* e = blocks[s.Slot];
        // Only a hole receives; a visit to any other block leaves nothing
        // but its visit mark, which only a hole's visit reads. Pipes count
        // their waits at every visit.
        if (!e || (!m_pipeMode && e->Color != ZKBlockColor::Empty))
            continue;
        // The call stands before the || so that it is made even when an earlier cell has already
        // moved something.
        moved = VisitSweptCell(p, c, e) || moved;
    }
    return moved;
}

// A rising hole is visited in several cells during one pass. LastCheckStep lets its pipe wait be
// counted on the first of them only, and tells PullInto that the sweep has reached this hole.
bool ZKBlockGenerator::VisitSweptCell(int p, ZKBoardCell* cell, ZKBlock* e)
{
    const bool firstVisit = e->LastCheckStep != p;
    e->LastCheckStep = p;
    e->NoteMoveState();
    if (m_pipeMode && firstVisit && cell->Start != ZKCellStart::Start)
        CountPipeWait(p, cell);
    if (e->LastMoveStep != p && CanReceive(e, cell) && !IsActiveGenerator(cell))
        return PullCell(p, cell, e, false);
    return false;
}

// Handles a hole that a slide or a portal has put in a cell the sweep may already have passed.
// With follow it climbs the fall links from there, and the hole climbs along with it. With
// onlyVisited it skips blocks not yet checked in this pass, since the sweep will come to those
// itself.
bool ZKBlockGenerator::PullInto(int p, ZKBoardCell* cell, bool follow, bool onlyVisited)
{
    bool moved = false;
    for (int steps = 0; cell && steps < StepLimit(); ++steps)
    {
        if (cell->Position.y >= m_board->GetBottom() && !m_board->IsScrollableWithFallDirections())
            break;
        ZKBlock* e = m_board->GetBlock(cell->Position);
        if (!e)
            break;
        if (!(onlyVisited && e->LastCheckStep < p))
        {
            const bool firstVisit = e->LastCheckStep != p;
            e->LastCheckStep = p;
            e->NoteMoveState();
            if (m_pipeMode && firstVisit && cell->Start != ZKCellStart::Start)
                CountPipeWait(p, cell);
            if (e->LastMoveStep != p && CanReceive(e, cell) && !IsActiveGenerator(cell))
                moved = PullCell(p, cell, e, onlyVisited) || moved;
        }
        if (!follow)
            break;
        cell = m_board->GetFallFromCell(cell);
    }
    return moved;
}

// Tries to fill one hole, in order: from its direct source or portal, as part of a 2x2 drop, then
// by a slide from either side. A slide is tried only if the straight way has nothing to offer now
// or soon.
bool ZKBlockGenerator::PullCell(int p, ZKBoardCell* cell, ZKBlock* e, bool onlyVisited)
{
    // Slides exist only in turn and PvP mode; without info there are none.
    bool diagonal = m_info && (m_info->IsMoveTurnMode() || m_info->IsPvpMode());
    if (m_pipeMode && !onlyVisited)
        ReservePipe(cell);

    const bool viaPortal = cell->CurrentPortalRole == ZKPortalRole::Dest;
    const ZKGridPoint src = viaPortal ? cell->PortalLink : cell->FallFrom;
    ZKBlock* r = m_board->GetBlock(src);
    if (viaPortal && r && r->PendingTarget == cell->Position)
        r = nullptr; // it just came out here
    ZKBoardCell* sc = r ? m_board->GetCell(src) : nullptr;

    bool moved = false;
    bool portalMoved = false;
    if (r && !m_board->HasWallBetween(src, cell->Position) && sc->PathFill != ZKMovingWalkType::NotFill)
    {
        if (r->LastMoveStep != p && r->IsMovable())
        {
            if (m_pipeMode && !onlyVisited)
                ConsumePipeReservations(sc);
            if (!m_board->SwapBlocks(src.x, src.y, cell->Position.x, cell->Position.y))
                return false;
            // The swap is done by now, so the hole e already sits at src and r in this cell.
            RecordMove(e, r, cell->FallDirection, src, cell->Position, p, viaPortal, PipeRoleOf(sc, cell));
            if (viaPortal)
            {
                // Remembers the exit, so that the portal test above and FeedDistance do not count
                // this block as a source for the same exit again.
                r->PendingTarget = cell->Position;
                portalMoved = true;
            }
            e->IsFalling = false;
            moved = true;
            diagonal = false;
        }
        // A 2x2 piece always drops from straight above, never through a
        // portal: half of it would come out on the other side.
        else if (r->LastMoveStep != p && !r->IsMovable() && Is2x2Gimmick(r->Type) &&
                 Drop2x2(p, cell->Position, {cell->Position.x, cell->Position.y - 1}))
        {
            moved = true;
            diagonal = false;
        }
        // An empty source still rules out a slide if a block is on its way down. A movable source
        // that has already moved in this pass does so too: it will fall here in the next one.
        if (r->Color == ZKBlockColor::Empty)
        {
            if (ReserveVerticalFeed(cell))
                diagonal = false;
        }
        else if (r->IsMovable())
            diagonal = false;
    }
    // Set by ReserveVerticalFeed, perhaps from a cell further down: this hole waits for its own
    // column and must not take a block from the side.
    if (e->IsFalling)
        return moved;
    if (!cell->IsPipe() && diagonal)
    {
        // A first slide that succeeds clears diagonal, so the second side is tried only if the
        // first gave nothing.
        const int first = m_diagonalSide ? 1 : -1;
        for (int offset : {first, -first})
        {
            if (!diagonal)
                break;
            moved = SlideDiagonal(cell->FallDirection, e, cell->Position, offset, p, diagonal) || moved;
        }
    }
    // The hole has jumped to the portal's entrance, which the sweep may have passed already, so
    // the blocks above it are pulled from there.
    if (portalMoved)
        moved = PullInto(p, m_board->GetCell(cell->PortalLink), true, true) || moved;
    return moved;
}

void ZKBlockGenerator::RecordMove(ZKBlock* hole, ZKBlock* mover, ZKBoardDirection toDirection,
                                  ZKGridPoint from, ZKGridPoint to, int p, bool portal, ZKPipeRole pipeRole)
{
    ZKBoardCell* fromCell = m_board->GetCell(from);
    NoteVisited(fromCell);
    // Worked out before the new step is added, because it depends on the time of the mover's
    // previous step. The wait itself is the one counted on the hole.
    const int delay = PipeDelay(mover->GetLastMoveStepTime(), hole->FirstFillOrder, hole->FillCount);
    mover->AddMoveStep(p, from, to, fromCell->FallDirection, toDirection, hole->HasLeftCell, hole->LeaveStep,
                       delay, portal, m_normalSide, pipeRole);
    hole->IsFillMarked = true;
    hole->NoteMoveState();
    // Keeps the mover from falling again in this pass; the hole gets no such mark and may go on
    // rising.
    mover->LastMoveStep = p;
}

// Drops a whole 2x2 piece by one row. to is the hole under its lower left block and from is that
// block's cell.
bool ZKBlockGenerator::Drop2x2(int p, ZKGridPoint to, ZKGridPoint from)
{
    const ZKGridPoint right{to.x + 1, to.y};
    const ZKBlock* rightHole = m_board->GetBlock(right);
    if (!rightHole || !CanReceive(rightHole, m_board->GetCell(right)))
        return false;
    const ZKBlock* source = m_board->GetBlock(from);
    const ZKBlock* partner = m_board->GetBlock(from.x + 1, from.y);
    // The right neighbour must belong to the same owner. Called for the cell under the piece's
    // right half, this meets another piece or none at all, so a piece is dropped from its left
    // column only.
    if (!source || !partner || !Is2x2Gimmick(partner->Type) || partner->IsImmovable() ||
        partner->OwnerUid != source->OwnerUid)
        return false;
    // Taken before the swaps, since afterwards these cells hold the piece. The lower row has to go
    // first, so that the holes it leaves can take the upper row. A piece on rows 2 and 3 ends on
    // rows 3 and 4, with the two holes on row 2.
    ZKBlock* holes[2] = {m_board->GetBlock(to), m_board->GetBlock(right)};
    const ZKGridPoint moves[4][2] = {{from, to},
                                     {{from.x + 1, from.y}, right},
                                     {{from.x, from.y - 1}, from},
                                     {{from.x + 1, from.y - 1}, {from.x + 1, from.y}}};
    for (const auto& m : moves)
    {
        ZKBlock* hole = m_board->GetBlock(m[1]);
        ZKBlock* mover = m_board->GetBlock(m[0]);
        if (!hole || !mover || !m_board->SwapBlocks(m[0].x, m[0].y, m[1].x, m[1].y))
            break;
        RecordMove(hole, mover, D::Top, m[0], m[1], p, false, ZKPipeRole::None);
    }
    holes[0]->IsFalling = holes[1]->IsFalling = false;
    return true;
}

int ZKBlockGenerator::FeedDistance(int x, int y, ZKGridPoint excluded) const
{
    int budget = StepLimit();
    return FeedDistanceWithin(x, y, excluded, budget);
}

// Counts the steps to the nearest block that can come down to this cell, or -1 if the way is
// blocked. A movable block in the cell itself gives 0, and one right above an empty cell gives 1.
// An active generator counts one step more than its cell, since its block comes from beyond it.
int ZKBlockGenerator::FeedDistanceWithin(int x, int y, ZKGridPoint excluded, int& budget) const
{
    if (!m_board)
        return -1;
    const ZKBoardCell* c = m_board->GetCell(x, y);
    // The budget is shared with the walks behind portals, so a ring of
    // links or portals ends as fed from nowhere.
    for (int n = 1; c && budget-- > 0; ++n)
    {
        const ZKGridPoint here = c->Position;
        if (m_board->HasWallBetween(here, c->FallFrom))
            return -1;
        const ZKBlock* b = m_board->GetBlock(here);
        // A block that has just come out of a portal at the excluded cell is not offered to that
        // cell again.
        if (b && b->IsMovable())
            return (!excluded.IsNone() && excluded == b->PendingTarget) ? -1 : n - 1;
        if (b && b->Color != ZKBlockColor::Empty)
            return -1;
        if (c->PathFill == ZKMovingWalkType::NotFill)
            return -1;
        if (c->CurrentPortalRole == ZKPortalRole::Dest)
        {
            const ZKBlock* linked = m_board->GetBlock(c->PortalLink);
            if (linked && linked->IsMovable())
                return linked->PendingTarget == here ? -1 : n;
            // The rest of the way is counted from the portal's entrance, with this exit excluded.
            // If n is 2 here and the walk behind the portal gives 3, the result is 5.
            const int rest = FeedDistanceWithin(c->PortalLink.x, c->PortalLink.y, here, budget);
            return rest < 0 ? -1 : n + rest;
        }
        if (IsActiveGenerator(c))
            return n;
        const ZKBoardCell* from = m_board->GetFallFromCell(c);
        if (!from)
            return n - 1;
        c = from;
    }
    return -1;
}

// Holds a column of holes for the blocks coming down it. If the feed is two or more steps away,
// the holes from this cell up to the active generator or the end of the links are marked as
// falling, which stops PullCell from filling them by slides in this pass.
bool ZKBlockGenerator::ReserveVerticalFeed(ZKBoardCell* cell)
{
    if (cell->IsPipe() || FeedDistance(cell->Position.x, cell->Position.y) <= 1)
        return false;
    ZKBoardCell* c = cell;
    for (int steps = 0; c && steps < StepLimit(); ++steps)
    {
        if (ZKBlock* b = m_board->GetBlock(c->Position))
            NoteFalling(b);
        if (IsActiveGenerator(c))
            break;
        c = m_board->GetFallFromCell(c);
    }
    return true;
}

// The same distance test as in ReserveVerticalFeed, but without marking anything.
bool ZKBlockGenerator::IsFedFromAbove(int x, int y) const
{
    const ZKBoardCell* c = m_board ? m_board->GetCell(x, y) : nullptr;
    return c && !c->IsPipe() && FeedDistance(x, y) > 1;
}

// Moves the block beside the hole's source into the hole at t. Here offset picks the side and d is
// the side t is fed from. allowDiagonal is also an output: cleared, it stops the caller from
// trying the other side.
bool ZKBlockGenerator::SlideDiagonal(ZKBoardDirection d, ZKBlock* e, ZKGridPoint t, int offset, int p,
                                     bool& allowDiagonal)
{
    const ZKGridPoint s = ZKIngameUtil::GetOffsetNeighbour(t, d, offset);
    ZKBlock* b = m_board->GetBlock(s);
    ZKBoardCell* sc = m_board->GetCell(s);
    if (!b || !sc)
        return false;
    if (CanReceive(b, sc))
    {
        // The neighbour is a hole as well. If the target's own column will still be fed, neither
        // side may fill it.
        if (PortalSlideCheck(e, b) && IsFedFromAbove(t.x, t.y))
            allowDiagonal = false;
        return false;
    }
    if (b->LastMoveStep == p || !b->IsMovable() || sc->PathFill == ZKMovingWalkType::NotFill ||
        AreOpposite(d, sc->FallDirection))
        return false;
    const ZKBoardCell* fc = m_board->GetCell(sc->FallTo);
    const ZKBlock* f = m_board->GetBlock(sc->FallTo);
    if (!f || !fc)
        return false;
    const ZKBoardCell* tc = m_board->GetCell(t);
    // A wall under the block bars its straight fall, so it may slide, unless the target is cut off
    // from its own source as well.
    if (m_board->HasWallBetween(s, sc->FallTo))
    {
        if (m_board->HasWallBetween(t, tc->FallFrom))
            return false;
    }
    else if ((fc->IsPipe() && fc->PipeLoad > 0) || (!fc->IsPipe() && CanReceive(f, fc)))
        return false; // b falls straight first
    // A slide can round the corner in two ways: past the cell below the block or past the cell
    // above the target. It is refused only if walls close both.
    if ((m_board->HasWallBetween(t, sc->FallTo) && m_board->HasWallBetween(tc->FallFrom, s)) ||
        !PortalSlideCheck(e, b))
        return false;
    if (!m_board->SwapBlocks(s.x, s.y, t.x, t.y))
        return false;
    NoteVisited(sc);
    b->AddMoveStep(p, s, t, sc->FallDirection, d, true, p,
                   PipeDelay(b->GetLastMoveStepTime(), e->FirstFillOrder, e->FillCount), false, m_normalSide,
                   ZKPipeRole::None);
    e->IsFillMarked = true;
    // The hole keeps the pass in which its block left sideways, and RecordMove hands this on to
    // the next block that falls into it.
    e->HasLeftCell = true;
    e->LeaveStep = p;
    e->NoteMoveState();
    e->IsFalling = false;
    b->LastMoveStep = p;
    allowDiagonal = false;
    // The hole now sits where the block was, a cell the sweep may have passed, so the column above
    // it closes up in the same pass.
    PullInto(p, sc, true, true);
    return true;
}

// Refuses slides that would send a block round in a circle. Take a hole at (2, 3), a mover at (3,
// 2) and a portal from (2, 6) to (3, 0): the block would slide into column 2, fall into the portal
// and come out above its old place. An Unusable slot between exit and mover breaks that circle, so
// the slide is allowed.
bool ZKBlockGenerator::PortalSlideCheck(const ZKBlock* hole, const ZKBlock* mover) const
{
    const ZKBoardSettings& s = m_board->GetSettings();
    if (s.HasFallDirections || !s.HasPortals)
        return true;
    const ZKGridPoint e = hole->Position;
    const ZKGridPoint b = mover->Position;
    for (int y = e.y + 1; y < m_board->GetBottom(); ++y)
    {
        const ZKBoardCell* c = m_board->GetCell(e.x, y);
        if (!c || c->CurrentPortalRole != ZKPortalRole::Src)
            continue;
        const ZKGridPoint link = c->PortalLink;
        if (link.x != b.x || link.y > b.y || link.y >= y)
            continue;
        for (int yy = link.y; yy <= b.y; ++yy)
        {
            const ZKBlock* k = m_board->GetBlock(b.x, yy);
            if (k && k->Color == ZKBlockColor::Unusable)
                return true;
        }
        return false;
    }
    return true;
}

bool ZKBlockGenerator::GenerationPass(int p, bool moved)
{
    const int w = m_board->GetWidth();
    if (static_cast<int>(m_columnOrder.size()) != w)
    {
        m_columnOrder.clear();
        for (int x = 0; x < w; ++x)
            m_columnOrder.push_back(x);
    }
    // A preview must not draw from the random source, or it would change the numbers the real
    // refill gets. A board 9 wide makes 36 draws, and a pair that turns out equal still uses up
    // its two. Each shuffle starts from the order the last one left.
    if (!m_fixedEntryOn && m_columnShuffle && moved && m_random)
        for (int k = 0; k < 2 * w; ++k)
        {
            const int i = m_random->Next() % w;
            const int j = m_random->Next() % w;
            if (i != j)
                std::swap(m_columnOrder[static_cast<size_t>(i)], m_columnOrder[static_cast<size_t>(j)]);
        }
    bool made = false;
    if (m_board->IsScrollableWithFallDirections())
    {
        for (ZKBoardCell* c : m_generatorCells)
        {
            ZKBlock* hole = m_board->GetBlock(c->Position);
            if (CanReceive(hole, c))
                made = GenerateAt(c, hole, p) || made;
        }
        return made;
    }
    for (int y : m_generatorRows)
        for (int x : m_columnOrder)
        {
            ZKBoardCell* c = m_board->GetCell(x, y);
            ZKBlock* hole = m_board->GetBlock(x, y);
            if (CanReceive(hole, c) && IsActiveGenerator(c))
                made = GenerateAt(c, hole, p) || made;
        }
    return made;
}

// Makes a block from the supply in a generator cell. Waits add up in FillQueueCount, so later
// blocks from the same cell carry the delays of earlier ones. If the supply gives nothing, the
// hole stays for a later pass.
bool ZKBlockGenerator::GenerateAt(ZKBoardCell* cell, ZKBlock* hole, int p)
{
    cell->FillQueueCount += PipeDelay(cell->FillOrderMark, hole->FirstFillOrder, hole->FillCount);
    ZKBlock* b = CreateFromSupply(cell->Position.x, cell->Position.y);
    if (!b)
        return false;
    b->AddMoveStep(p, cell->FallFrom, cell->Position, cell->FallDirection, cell->FallDirection, false, -1,
                   cell->FillQueueCount, false, m_normalSide, ZKPipeRole::None);
    b->LastMoveStep = p;
    b->IsFalling = false;
    // Read by the next call for this cell, to see how much of a wait has passed since its last
    // block.
    cell->FillOrderMark = p;
    return true;
}

// ---- Pipes

void ZKBlockGenerator::ReservePipe(ZKBoardCell* cell)
{
    // Reserves one block's passage through the run of pipes that feeds an ordinary hole. Each pipe
    // cell gets one load, which is what lets CanReceive accept it. Nothing is reserved if no block
    // can reach the hole.
    const ZKBlock* b = m_board->GetBlock(cell->Position);
    ZKBoardCell* from = m_board->GetFallFromCell(cell);
    if (cell->IsPipe() || !b || b->Color != ZKBlockColor::Empty || !from || !from->IsPipe() ||
        FeedDistance(cell->Position.x, cell->Position.y) <= 0)
        return;
    for (int steps = 0; from && from->IsPipe() && steps < StepLimit(); ++steps)
    {
        const ZKBlock* k = m_board->GetBlock(from->Position);
        if (!k || !(k->IsMovable() || k->Color == ZKBlockColor::Empty) ||
            from->PathFill == ZKMovingWalkType::NotFill)
        {
            if (m_tuning)
            {
                const ZKIngameInfoData* i = m_info;
                m_tuning->StageEditorErrorString =
                    "파이프가 잘못되었습니다.. [ RandomSeed : " + std::to_string(i ? i->RandomSeed : 0) +
                    ", FieldUID : " + std::to_string(i ? i->FieldUID : 0u) +
                    ", CurrTurn : " + std::to_string(i ? i->Turn : 0) +
                    ", PlayerAID : " + std::to_string(i ? i->MyActorId : 0) +
                    ", StageMapUID : " + std::to_string(i ? i->StageMapUID : 0u) + " ]";
            }
            return;
        }
        from->AddPipeLoad();
        from = m_board->GetFallFromCell(from);
    }
}

// Called with the source cell just before a block leaves it: one load is taken back from each pipe
// of the run above the hole. If the source is no pipe, the loop ends at once.
void ZKBlockGenerator::ConsumePipeReservations(ZKBoardCell* cell)
{
    for (int steps = 0; cell && cell->IsPipe() && steps < StepLimit(); ++steps)
    {
        const ZKBlock* k = m_board->GetBlock(cell->Position);
        if (k && (k->IsMovable() || k->Color == ZKBlockColor::Empty))
            cell->TakePipeLoad();
        cell = m_board->GetFallFromCell(cell);
    }
}

// Counts a pass in which a block stands at the mouth of a pipe that has no load and cannot take
// it. Only the first pipe of a run qualifies, since the cell above it must not be a pipe and must
// hold something other than a hole.
void ZKBlockGenerator::CountPipeWait(int p, ZKBoardCell* cell)
{
    ZKBoardCell* pipe = m_board->GetFallToCell(cell);
    ZKBlock* pipeBlock = pipe ? m_board->GetBlock(pipe->Position) : nullptr;
    if (!pipe || !pipe->IsPipe() || pipe->HasPipeLoad() || CanReceive(pipeBlock, pipe))
        return;
    const ZKBoardCell* above = m_board->GetFallFromCell(pipe);
    const ZKBlock* aboveBlock = above ? m_board->GetBlock(above->Position) : nullptr;
    if (!above || above->IsPipe() || !aboveBlock || aboveBlock->Color == ZKBlockColor::Empty || !pipeBlock)
        return;
    pipeBlock->MarkFillOrder(p);
}

// Delays the step at time t by one and pushes on the steps that directly follow, none beyond its
// RecordedTime. Times 2, 3, 5 with recorded times 4, 5, 5 and t = 2 become 3, 4, 5: the last step
// keeps its time because the gap absorbs the shift. Returns false if no step at t has room to
// move.
bool ZKBlockGenerator::DelayStepsFrom(ZKBlock* block, int t)
{
    auto& steps = block->MoveSteps;
    size_t i = 0;
    while (i < steps.size() && !(steps[i].Time == t && steps[i].Time < steps[i].RecordedTime))
        ++i;
    bool changed = false;
    int running = t;
    for (; i < steps.size(); ++i)
    {
        ZKBlockMoveStep& s = steps[i];
        if (s.Time == running && s.Time < s.RecordedTime)
        {
            ++s.Time;
            changed = true;
        }
        running = s.Time;
    }
    return changed;
}

// Replays the recorded moves time by time and looks for two blocks in one cell. The block with the
// later RecordedTime gives way, if it arrives at that very moment.
bool ZKBlockGenerator::SeparateArrivals(int lastTime)
{
    if (m_movedBlocks.size() < 2)
        return false;
    const int w = m_board->GetWidth();
    auto placeAt = [](ZKBlock* b, int t)
    {
        Place pl;
        pl.Block = b;
        // Before its first step a block stands where that step begins; after that, in the target
        // of the last step due by t.
        pl.Cell = b->MoveSteps.front().From;
        for (const ZKBlockMoveStep& s : b->MoveSteps)
            if (s.Time <= t)
            {
                pl.Cell = s.To;
                pl.Time = s.Time;
                pl.RecordedTime = s.RecordedTime;
            }
        return pl;
    };
    bool any = false;
    for (int t = 0; t <= lastTime; ++t)
    {
        m_places.clear();
        for (ZKBlock* b : m_movedBlocks)
            m_places.push_back(placeAt(b, t));
        // Blocks sharing a cell keep their collection order.
        auto key = [w](const Place& p) { return w + w * p.Cell.y - p.Cell.x; };
        // Sorting puts blocks of the same cell side by side, so comparing neighbours is enough.
        // Larger keys come first: lower rows before upper ones, and left before right within a
        // row. On a board 9 wide, (0, 1) has key 18, (8, 1) has 10 and (0, 0) has 9.
        ZKStableSort(m_places, [&key](const Place& a, const Place& b) { return key(a) > key(b); });
        for (size_t i = 0; i + 1 < m_places.size(); ++i)
        {
            Place& b = m_places[i];
            Place& c = m_places[i + 1];
            if (b.Cell != c.Cell)
                continue;
            if (c.RecordedTime < b.RecordedTime && b.Time == t && DelayStepsFrom(b.Block, t))
            {
                any = true;
                continue;
            }
            if (c.Time == t && b.RecordedTime < c.RecordedTime && DelayStepsFrom(c.Block, t))
            {
                any = true;
                // c is the first half of the next pair, so its place must be taken again after the
                // delay. The case above needs no such step, as b is not looked at again for this
                // t.
                c = placeAt(c.Block, t);
            }
        }
    }
    return any;
}

// ---- Preview

void ZKBlockGenerator::BeginPreview()
{
    // Call before StepDownPreview, and finish with EndPreview. The blocks are remembered by
    // pointer, so the same ones are found again wherever the preview has moved them.
    m_fixedEntryOn = true;
    m_previewEmpty.clear();
    m_previewUnusable.clear();
    for (ZKBlock* b : m_board->GetBlocks())
    {
        if (b->Color == ZKBlockColor::Empty)
            m_previewEmpty.push_back(b);
        else if (b->Color == ZKBlockColor::Unusable)
            m_previewUnusable.push_back(b);
    }
    m_board->SaveBlockOrder();
}

// A run that changes something flips the slide side. Putting it back lets the real refill slide
// the same way the preview did.
bool ZKBlockGenerator::StepDownPreview()
{
    const bool side = m_diagonalSide;
    const bool changed = StepDownAll();
    m_diagonalSide = side;
    return changed;
}

// Undoes the preview: the slots that were empty or unusable at the start are reset, and the saved
// block order is restored. Until this runs, m_fixedEntryOn stays on and columns are not shuffled.
void ZKBlockGenerator::EndPreview()
{
    for (ZKBlock* b : m_previewEmpty)
        b->Reset();
    for (ZKBlock* b : m_previewUnusable)
    {
        b->Reset();
        // The colour is set after Reset so that the slot is Unusable again whatever the reset
        // leaves.
        b->Color = ZKBlockColor::Unusable;
    }
    m_previewEmpty.clear();
    m_previewUnusable.clear();
    m_board->RestoreBlockOrder();
    m_fixedEntryOn = false;
}
