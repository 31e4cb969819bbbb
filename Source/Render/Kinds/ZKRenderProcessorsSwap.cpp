/*
 * Turns the board's swap, merge, shuffle, hint and special-making records into render block moves
 * and effects. Most kinds do their whole work in Begin; the merge and the shuffle only start
 * there, keep pointers into the record and do the rest in Update once a tuned time has passed.
 * Blocks are looked up by uid or by cell, and a block or effect port that is not found mostly
 * costs only its own part of the show.
 */
#include "ZKRenderProcessors.h"

#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKRenderKindPort.h"

#include <algorithm>
#include <utility>

namespace
{
ZKFloatPoint ToFloat(ZKGridPoint p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// The average cell, used to centre an effect: (2,3), (3,3) and (4,3) give (3,3). An empty list
// divides by 1, so no division by zero can happen.
ZKFloatPoint Mean(const std::vector<ZKGridPoint>& cells)
{
    ZKFloatPoint sum;
    for (const ZKGridPoint& c : cells)
        sum = {sum.X + static_cast<float>(c.x), sum.Y + static_cast<float>(c.y)};
    const float n = cells.empty() ? 1.0f : static_cast<float>(cells.size());
    return {sum.X / n, sum.Y / n};
}
} // namespace

template <> bool ZKRenderProcessor_SwapSuccess::Begin(ZKRenderData& data)
{
    const auto& swap = static_cast<ZKRenderData_SwapSuccess&>(data);
    PlaySwapSuccess(FindSwapPair(swap.FirstUid, swap.SecondUid));
    return true;
}

template <> bool ZKRenderProcessor_ReserveSwapSuccess::Begin(ZKRenderData& data)
{
    const auto& swap = static_cast<ZKRenderData_ReserveSwapSuccess&>(data);
    const SwapPair p = FindSwapPair(swap.FirstUid, swap.SecondUid);
    if (!p.A || !p.B)
        return true;
    // Each block is paired with the other's cell. Both cells were taken into p beforehand, so
    // placing the first block cannot change where the second one goes.
    for (auto [block, cell] : {std::pair{p.A, p.CellB}, std::pair{p.B, p.CellA}})
    {
        Services().Blocks->PlaceAt(*block, cell.x, cell.y);
        block->SetLocalPosition(ToFloat(cell), false);
        block->ResetReserveSwapTransferRoot();
    }
    return true;
}

template <> bool ZKRenderProcessor_ReserveSwap::Begin(ZKRenderData& data)
{
    const auto& swap = static_cast<ZKRenderData_ReserveSwap&>(data);
    if (!swap.Flag)
        return true;
    const SwapPair p = FindSwapPair(swap.FirstUid, swap.SecondUid);
    if (!p.A || !p.B)
        return true;
    const ZKGamePropertyData& t = Tuning();
    const float f = t.m_BlockSwapReserveMoveFactor;
    // Only the first block moves, by a fraction of the step to its partner, with y negated because
    // this offset runs against the grid's rows. With a factor of 0.2, A at (3,4) and B at (3,5),
    // the offset is (0, -0.2).
    p.A->PlayReserveSwapPosition(t.m_BlockSwapReserveMoveTime,
                                 {static_cast<float>(p.CellB.x - p.CellA.x) * f,
                                  static_cast<float>(p.CellB.y - p.CellA.y) * -f});
    Play(ZKIngameSoundKind::Common_WrongSwap);
    return true;
}

bool ZKRenderProcessor_MergeSuccess::Begin(ZKRenderData& data)
{
    const auto& merge = static_cast<ZKRenderData_MergeSuccess&>(data);
    // These point into the record, so they hold only while it runs. If either is missing Begin
    // still answers true, and Update then finishes without an effect once the swap time is over.
    m_first = merge.RecordA;
    m_second = merge.RecordB;
    m_swapTime = Tuning().m_SpecialBlockMergeSwapTime;
    if (!m_first || !m_second)
        return true;
    // Only the first block slides; the second waits in place. Without a render block the slide is
    // skipped, but the merge still takes its full time.
    if (ZKIRenderBlock* a = FindBlock(m_first->Uid))
        a->StartSwapMove(a->GetGridPoint(), m_second->Position, 0.0f, m_swapTime, true);
    return true;
}

void ZKRenderProcessor_MergeSuccess::Update()
{
    if (GetElapsedTime() < m_swapTime)
        return;
    if (!m_first || !m_second)
    {
        Finish();
        return;
    }
    // A line decreaser stays on the board: the two blocks change places.
    // Any other special gives way to the merge's effect.
    if (m_first->Type == ZKBlockType::G_LineDecreaserMatch)
    {
        // The target cells come from the records and not from the blocks, so the first placement
        // does not disturb the second. The second block is placed as well, though the loop below
        // hides it unless it is a line decreaser too.
        Refresh(*m_first);
        ZKIRenderBlock* a = FindBlock(m_first->Uid);
        ZKIRenderBlock* b = FindBlock(m_second->Uid);
        if (a)
            Services().Blocks->PlaceAt(*a, m_second->Position.x, m_second->Position.y);
        if (b)
            Services().Blocks->PlaceAt(*b, m_first->Position.x, m_first->Position.y);
    }
    for (const ZKBlockRecord* r : {m_first, m_second})
    {
        // Already refreshed and placed above; going on would hide it.
        if (r == m_first && r->Type == ZKBlockType::G_LineDecreaserMatch)
            continue;
        if (r->Type == ZKBlockType::G_LineDecreaserMatch)
        {
            Refresh(*r);
            continue;
        }
        // The slide is undone before the block is hidden. Hiding goes by uid, so it is asked for
        // even when no render block was found here.
        if (ZKIRenderBlock* block = FindBlock(r->Uid))
            block->ResetPosition();
        Services().Blocks->ResetAndHide(r->Uid);
    }
    // The effect needs both records, so it comes before Finish: End clears the two pointers.
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayCombineEffect(*m_first, *m_second);
    Finish();
}

template <> bool ZKRenderProcessor_SwapFailed::Begin(ZKRenderData& data)
{
    const auto& swap = static_cast<ZKRenderData_SwapFailed&>(data);
    const SwapPair p = FindSwapPair(swap.FirstUid, swap.SecondUid);
    const float time = Tuning().m_BlockSwapFailedMoveTime;
    if (p.A && p.B)
    {
        // Each block gets its own cell first and the other's second; the flag is true for the
        // first block alone. The move effect gets half the time, so 0.4 seconds for the blocks
        // means 0.2 for the effect.
        p.A->StartSwapFailed(p.CellA, p.CellB, time, true);
        p.B->StartSwapFailed(p.CellB, p.CellA, time, false);
        if (ZKIRenderKindPort* port = Kinds())
            port->PlayBlockSwapMove(p.A->GetTransferRootPosition(), p.B->GetTransferRootPosition(), time * 0.5f);
    }
    Play(ZKIngameSoundKind::Common_WrongSwap);
    return true;
}

bool ZKRenderProcessor_Shuffle::Begin(ZKRenderData& data)
{
    const auto& shuffle = static_cast<ZKRenderData_Shuffle&>(data);
    m_records = &shuffle.Records;
    const ZKPlayArea& a = shuffle.Area;
    // The area's maximum is one past its last cell, hence the - 1. Columns 0 to 9 give (0 + 9 - 1)
    // * 0.5 = 4, the middle one of nine; 0 to 8 give 3.5, between two columns.
    m_centre = {static_cast<float>(a.MinX + a.MaxX - 1) * 0.5f, static_cast<float>(a.MinY + a.MaxY - 1) * 0.5f};
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayShuffle(m_centre);
    return true;
}

void ZKRenderProcessor_Shuffle::Update()
{
    if (GetElapsedTime() < Tuning().m_BlockShuffleDirectDelayTime)
        return;
    // The moves run on in the blocks themselves, so this processor finishes as soon as it has
    // started them.
    StartMoves();
    Finish();
}

void ZKRenderProcessor_Shuffle::StartMoves()
{
    m_order.clear();
    if (m_records)
        for (const ZKBlockRecord* r : *m_records)
            if (r)
                m_order.push_back(r);
    const size_t n = m_order.size();
    // With no records n - 1 would wrap around to a huge index, so nothing is drawn for an empty
    // list.
    if (n > 0)
    {
        std::uniform_int_distribution<size_t> pick(0, n - 1);
        // As many random exchanges as there are blocks. Both draws may hit the same index, which
        // changes nothing.
        for (size_t k = 0; k < n; ++k)
        {
            const size_t i = pick(m_random);
            const size_t j = pick(m_random);
            std::swap(m_order[i], m_order[j]);
        }
    }
    const ZKGamePropertyData& t = Tuning();
    for (size_t i = 0; i < n; ++i)
    {
        const ZKBlockRecord& r = *m_order[i];
        // A block without a render block keeps its place until the next
        // refresh; the others still move.
        ZKIRenderBlock* block = FindBlock(r.Uid);
        if (!block)
            continue;
        const float fi = static_cast<float>(i);
        ZKRenderShuffleMove move;
        // Read before PlaceAt below gives the block its new cell; afterwards the start of the move
        // would be lost.
        move.From = ToFloat(block->GetGridPoint());
        move.To = ToFloat(r.Position);
        move.Centre = m_centre;
        move.TimeToCentre = t.m_BlockShuffleMoveToCenterTime;
        move.TimeToDest = t.m_BlockShuffleMoveToDestTime;
        // Each place in the order adds an interval, which shrinks by the weight per place up to a
        // cap. With a base of 0.1, interval 0.05, weight 0.001 and cap 0.03, place 0 waits 0.1 and
        // place 10 waits 0.1 + (0.05 - 0.01) * 10 = 0.5. A skipped block still uses up its place.
        move.DestDelay = t.m_BlockShuffleMoveToDestDelayTime +
                         (t.m_BlockShuffleMoveInterval -
                          std::min(t.m_BlockShuffleMoveIntervalMaxWeight, t.m_BlockShuffleMoveIntervalWeight * fi)) *
                             fi;
        // Counts down from n for the first block to 1 for the last.
        move.Order = static_cast<int32_t>(n - i);
        block->StartShuffle(move);
        Services().Blocks->PlaceAt(*block, r.Position.x, r.Position.y);
    }
}

bool ZKRenderProcessor_PossibleMatch::Begin(ZKRenderData& data)
{
    const auto& hint = static_cast<ZKRenderData_PossibleMatch&>(data);
    ZKIRenderBlock* mover = FindBlockAt(hint.Cell);
    if (!mover)
        return false;
    if (static_cast<ZKMatchPatternKind>(hint.Value) != ZKMatchPatternKind::Active_Self)
    {
        // Checked before anything wobbles, so a hint without its partner shows nothing at all.
        if (!FindBlockAt(hint.SecondCell))
            return false;
        mover->StartPossibleSwap();
        for (const ZKGridPoint& cell : hint.Cells)
        {
            // A cell the board holds no block for is passed over; a board block without a render
            // block ends the hint instead.
            if (!Services().Board || !Services().Board->GetBlock(cell))
                continue;
            ZKIRenderBlock* block = FindBlockAt(cell);
            if (!block)
                return false; // the hints already shown keep running
            block->StartPossibleSwap();
        }
    }
    else
        mover->StartPossibleSwap();
    Finish();
    return true;
}

template <> bool ZKRenderProcessor_MakeSpecialBlock::Begin(ZKRenderData& data)
{
    const auto& made = static_cast<ZKRenderData_MakeSpecialBlock&>(data);
    ZKIRenderKindPort* port = Kinds();
    if (!port)
        return true;
    for (const ZKBlockMakeInfo& e : made.Entries)
    {
        if (e.GetRecord())
            port->PlayMakeSpecialBlockCell(e.GetRecord()->Position);
        for (const ZKGridPoint& cell : e.GetCells())
            port->PlayMakeSpecialBlockCell(cell);
    }
    if (!made.IsPvp || made.Entries.empty())
        return true;
    // The one more move shows at the swap that earned it, else at the
    // strongest pattern made.
    const ZKBlockMakeInfo* chosen = nullptr;
    // The first entry with a swap cell wins; an x of -1 means it has none. Failing that, the
    // lowest kind value wins and a tie keeps the earlier entry. The list is not empty here, so one
    // is always chosen.
    for (const ZKBlockMakeInfo& e : made.Entries)
        if (!chosen && e.GetFirstCell().x != -1)
            chosen = &e;
    if (!chosen)
        for (const ZKBlockMakeInfo& e : made.Entries)
            if (!chosen || e.GetKind() < chosen->GetKind())
                chosen = &e;
    const ZKBlockMakeInfo& e = *chosen;
    const ZKGridPoint own = e.GetRecord() ? e.GetRecord()->Position : ZKGridPoint::None();
    const ZKGridPoint partner = e.GetOtherCell();
    const std::vector<ZKGridPoint>& cells = e.GetCells();
    const engine::Vector2 o = Tuning().m_ExtraMoveEffectOffsetPos;
    using K = ZKMatchPatternKind;
    const K kind = e.GetKind();
    // The default is the middle of the matched cells, kept when the partner cell is missing or the
    // kind has no placement of its own below.
    ZKFloatPoint at = Mean(cells);
    ZKFloatPoint offset;
    const bool placed = partner.x != -1 && partner.y != -1 && kind >= K::Line5 && kind <= K::Line2x2;
    if (placed && (kind == K::Line5 || kind == K::Line4))
    {
        at = ToFloat(own);
        // Two cells in one row mean a horizontal line, so the offset is vertical; otherwise it is
        // horizontal. For a row with own (4,5) and partner (4,4), the offset is (0, -o.y).
        if (cells.size() >= 2 && cells[0].y == cells[1].y)
            offset = {0.0f, partner.y < own.y ? -o.y : o.y};
        else
            offset = {partner.x < own.x ? o.x : -o.x, 0.0f};
    }
    else if (placed && kind == K::Line2x2)
    {
        // Centred on the square's columns but on the row of the special. Cells (3,4), (4,4),
        // (3,5), (4,5) with own (3,5) give (3.5, 5), and as row 4 is above, the offset is -o.y.
        at = {Mean(cells).X, static_cast<float>(own.y)};
        const bool above = std::any_of(cells.begin(), cells.end(), [&](const ZKGridPoint& c) { return c.y < own.y; });
        offset = {0.0f, above ? -o.y : o.y};
    }
    port->PlayOneMoreTime(at, offset, port->IsBoardMirrored() ? -offset.X : offset.X);
    return true;
}
