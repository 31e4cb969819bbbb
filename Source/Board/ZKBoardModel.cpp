/*
 * Builds the grid from pooled blocks and cells and carries out the changes made to it. Blocks and
 * cells sit in two parallel lists indexed x + y * width, and each block also stores its own
 * position, so whatever moves a block must write both. Changes that the scans depend on are marked
 * in the shared change record, and those that alter the fall's sweep also take a new layout id.
 * Per-turn resets use lists of touched blocks where they can and fall back to the whole grid.
 * Setup must succeed before coordinates reach any cell.
 */
#include "ZKBoardModel.h"

#include "ZKCrc32Stream.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace
{
// Shared by every board of every thread, so no two layouts share a name.
std::atomic<uint64_t> g_nextFallLayoutId{1};

// Clears each listed block that stands at its cell; answers whether one
// stood away from it (placed over, or on the grid twice), in which case
// every block of the grid must be cleared, which is all a full clear touched.
bool ClearListedAtTheirCells(const ZKBoardModel& board, const std::vector<ZKBlock*>& listed,
                             void (ZKBlock::*clear)())
{
    bool offCell = false;
    for (ZKBlock* b : listed)
    {
        // A block's Position can be out of date once another block has taken its slot, so the grid
        // is asked which block really stands there.
        if (board.GetBlock(b->Position) == b)
            (b->*clear)();
        else
            offCell = true;
    }
    return offCell;
}
} // namespace

ZKBoardModel::ZKBoardModel()
{
    m_spawnCells.reserve(8);
    m_plateCells.reserve(8);
    m_heartRingBoxes.reserve(4);
    m_tambourines.reserve(8);
    m_iceBrickBoxes.reserve(4);
    m_rabbitCandyBoxes.reserve(4);
    for (auto* list : {&m_listedLineDecreasers, &m_newLineDecreasers, &m_ovens, &m_phones, &m_dryers,
                       &m_lights, &m_lockBoxes})
        list->reserve(16);
}

bool ZKBoardModel::Init()
{
    // The grid lists hold plain pointers into the pools, so they are emptied along with the
    // release that lets those objects be handed out again.
    m_blocks.clear();
    m_savedBlocks.clear();
    m_hasSavedOrder = false;
    m_blockPool.ReleaseAll();
    m_cells.clear();
    m_cellPool.ReleaseAll();
    ClearDerivedLists();
    // No size until a Setup: a size left from an earlier, larger board would
    // index past this grid.
    m_width = 0;
    m_height = 0;
    m_left = 0;
    m_top = 0;
    m_right = 0;
    m_bottom = 0;
    m_blockedRows = 0;
    // The grid gets 180 blocks and cells, but the width stays 0, so IsInGrid rejects every point
    // until Setup. Access by plain index, as in GetBlockAt, already works.
    CreateGrid(9, 20);
    return true;
}

engine::Status ZKBoardModel::Setup(const ZKBoardSettings& settings)
{
    const int w = settings.Width;
    const int h = settings.Height;
    // Both sides are checked before the product, so w * h is at most 4096 * 4096 = 16777216 and
    // cannot overflow an int. 64 x 64 = 4096 passes, 64 x 65 = 4160 is refused.
    if (w < 1 || h < 1 || w > MaxCells || h > MaxCells || w * h > MaxCells)
        return engine::MakeError("board size " + std::to_string(w) + " x " + std::to_string(h) +
                                     " is outside 1 .. " + std::to_string(MaxCells) + " cells",
                                 {}, 0, "SizeX/SizeY");
    m_blocks.clear();
    m_savedBlocks.clear();
    m_hasSavedOrder = false;
    m_blockPool.ReleaseAll();
    m_cells.clear();
    m_cellPool.ReleaseAll();
    ClearDerivedLists();
    m_settings = settings;
    m_width = w;
    m_height = h;
    m_left = 0;
    m_top = 0;
    m_right = w;
    // The play window first covers the whole grid; ClampBottom cuts it down to the visible rows.
    m_bottom = h;
    m_blockedRows = 0;
    CreateGrid(w, h);
    return {};
}

void ZKBoardModel::CreateGrid(int w, int h)
{
    const int n = w * h;
    // Resize empties both lists, so the listed blocks have to be told while the lists still name
    // them.
    UnlistTurnMarked();
    UnlistMoveStated();
    m_changes->Resize(w, h);
    NoteFallLayoutChanged();
    m_blocks.reserve(static_cast<size_t>(n));
    m_cells.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
    {
        ZKBlock* b = m_blockPool.Acquire(ZKBlockColor::Empty);
        // Uids start at 1, which leaves 0 free to mean no block in FindBlockById. With w = 9,
        // index 20 gets uid 21 and position (2, 2).
        b->Uid = static_cast<uint32_t>(i + 1);
        b->SetPosition(i % w, i / w);
        b->Reset();
        // Every cell starts changed; bound now, the block tells its plain type alone.
        b->BindChanges(m_changes.get());
        m_blocks.push_back(b);

        // Any usable value other than None takes the cell out of the pool's free ones, and the
        // Reset below keeps it.
        ZKBoardCell* c = m_cellPool.Acquire(ZKCellUsable::Unusable);
        c->Reset();
        c->SetPosition(i % w, i / w);
        m_cells.push_back(c);
    }
}

// Empties what was derived from or laid over the grid, and leaves the grid itself alone. Curtains,
// blackouts and cell paths are owned here, so pointers got from GetCurtain, GetBlackout or
// GetCellPath end with this call.
void ZKBoardModel::ClearDerivedLists()
{
    ClearRoads();
    m_cellPaths.clear();
    m_spawnCells.clear();
    m_plateCells.clear();
    m_heartRingBoxes.clear();
    m_tambourines.clear();
    m_iceBrickBoxes.clear();
    m_rabbitCandyBoxes.clear();
    m_listedLineDecreasers.clear();
    m_newLineDecreasers.clear();
    m_ovens.clear();
    m_phones.clear();
    m_lastRungPhoneUid = 0;
    m_lastRungPhoneOrder = 0;
    m_curtains.clear();
    m_blackouts.clear();
    m_colorCounts.fill(0);
    m_dryers.clear();
    m_lights.clear();
    m_lockBoxes.clear();
}

ZKBlock* ZKBoardModel::GetBlockAt(int index) const
{
    return At(m_blocks, index);
}

ZKBoardCell* ZKBoardModel::GetCellAt(int index) const
{
    return At(m_cells, index);
}

// Searches the whole grid, because a uid tells a block's slot only until blocks are swapped. A
// block that is off the grid is not found.
ZKBlock* ZKBoardModel::FindBlockById(uint32_t uid) const
{
    if (uid == 0)
        return nullptr;
    for (ZKBlock* b : m_blocks)
    {
        if (b->Uid == uid)
            return b;
    }
    return nullptr;
}

ZKGridPoint ZKBoardModel::GetBlockPosition(uint32_t uid) const
{
    const ZKBlock* b = FindBlockById(uid);
    return b ? b->Position : ZKGridPoint::None();
}

// The block that stood here is only dropped from the grid: it keeps its Position and its fields.
// If the placed block already stands in another slot, that slot goes on pointing to it.
bool ZKBoardModel::SetBlock(int x, int y, ZKBlock* block)
{
    if (!block || !IsInGrid(x, y))
        return false;
    m_blocks[static_cast<size_t>(x + y * m_width)] = block;
    block->SetPosition(x, y);
    m_changes->Mark(x, y);
    // A block placed here marks this board from now on, and tells it its type.
    block->BindChanges(m_changes.get());
    return true;
}

bool ZKBoardModel::SwapBlocks(int x1, int y1, int x2, int y2)
{
    // Each coordinate is checked: (width, 0) is no alias of (0, 1).
    if (!IsInGrid(x1, y1) || !IsInGrid(x2, y2))
        return false;
    const auto i = static_cast<size_t>(x1 + y1 * m_width);
    const auto j = static_cast<size_t>(x2 + y2 * m_width);
    std::swap(m_blocks[i], m_blocks[j]);
    // After the exchange, slot i holds the block that came from (x2, y2), so it takes the
    // coordinates of slot i.
    m_blocks[i]->SetPosition(x1, y1);
    m_blocks[j]->SetPosition(x2, y2);
    m_changes->Mark(x1, y1);
    m_changes->Mark(x2, y2);
    return true;
}

// The source must be occupied and the target empty, so a move onto the same point always fails.
bool ZKBoardModel::MoveToEmpty(int x1, int y1, int x2, int y2)
{
    const ZKBlock* source = GetBlock(x1, y1);
    const ZKBlock* target = GetBlock(x2, y2);
    if (!source || !target || source->Color == ZKBlockColor::Empty || target->Color != ZKBlockColor::Empty)
        return false;
    return SwapBlocks(x1, y1, x2, y2);
}

bool ZKBoardModel::ResetBlock(ZKBlock* block)
{
    if (!block || block->Color == ZKBlockColor::Empty)
        return false;
    block->Reset();
    return true;
}

// Only the pointers are saved. What changes inside a block after this call stays changed when the
// order is restored.
void ZKBoardModel::SaveBlockOrder()
{
    // A copy into kept storage: the same blocks, the same order, no allocation
    // once the saved list has grown to the grid's size.
    m_savedBlocks.assign(m_blocks.begin(), m_blocks.end());
    m_hasSavedOrder = true;
}

void ZKBoardModel::RestoreBlockOrder()
{
    // Without a saved order there is nothing to go back to; emptying the grid
    // instead would break every slot.
    if (!m_hasSavedOrder)
        return;
    // The swap leaves the dropped order in the saved list, whose storage the next save uses again.
    // Lowering the flag keeps that order from being restored, so each save serves one restore.
    m_blocks.swap(m_savedBlocks);
    m_hasSavedOrder = false;
    // Blocks that were off the grid come back with what they carried.
    m_changes->SetMoveStatesUnknown(true);
    // Blocks may have moved since the save, so each position is worked out again from its index:
    // with width 9, index 20 is (2, 2).
    for (size_t i = 0; i < m_blocks.size(); ++i)
        m_blocks[i]->SetPosition(static_cast<int>(i) % m_width, static_cast<int>(i) / m_width);
    m_changes->MarkAll();
}

void ZKBoardModel::ScrollRows(int n)
{
    // The window stops at the last row. With height 20, top 0 and bottom 9, a request for 15 rows
    // moves it by 11, to rows 11 up to 20.
    const int step = std::min(n, m_height - m_bottom);
    m_top += step;
    m_bottom += step;
    if (step != 0)
    {
        m_changes->MarkAll();
        NoteFallLayoutChanged();
    }
}

void ZKBoardModel::ScrollPage()
{
    // The last page may be shorter: with height 20, 9 visible rows and a window of 0 to 9, the
    // first call moves it to 9 to 18 and the second by only 2, to 11 to 20. A further call changes
    // and marks nothing.
    const int step = std::min(m_height - m_bottom, m_settings.VisibleRows);
    m_top += step;
    m_bottom += step;
    if (step != 0)
    {
        m_changes->MarkAll();
        NoteFallLayoutChanged();
    }
}

// Can only shorten the window, since the minimum includes the present bottom; the top stays where
// it is.
void ZKBoardModel::ClampBottom()
{
    const int bottom = std::min(m_settings.VisibleRows, m_bottom);
    if (bottom != m_bottom)
    {
        m_changes->MarkAll();
        NoteFallLayoutChanged();
    }
    m_bottom = bottom;
}

void ZKBoardModel::SetWall(int x, int y, ZKCellWall walls)
{
    if (ZKBoardCell* c = GetCell(x, y))
    {
        // Replaces the whole flag set, so a caller adding one wall must pass the existing ones
        // too.
        c->Walls = walls;
        m_changes->Mark(x, y);
    }
}

void ZKBoardModel::SetGenerator(int x, int y, ZKCellGeneratorKind kind, ZKGeneratorItem item)
{
    if (ZKBoardCell* c = GetCell(x, y))
    {
        c->Generator = kind;
        c->GeneratorItem = item;
        m_changes->Mark(x, y);
        // Generators are part of what the fall layout is built from, so a changed mark alone would
        // leave a kept layout in use.
        NoteFallLayoutChanged();
    }
}

void ZKBoardModel::NoteFallLayoutChanged()
{
    // Relaxed order is enough: the atomic add gives each caller a different number, and no other
    // data is handed between threads through it.
    m_fallLayoutId = g_nextFallLayoutId.fetch_add(1, std::memory_order_relaxed);
}

ZKCellGeneratorKind ZKBoardModel::GetGeneratorKind(int x, int y) const
{
    const ZKBoardCell* c = GetCell(x, y);
    return c ? c->Generator : ZKCellGeneratorKind::None;
}

ZKBoardCell* ZKBoardModel::GetFallFromCell(const ZKBoardCell* cell) const
{
    if (!cell)
        return nullptr;
    ZKBoardCell* c = GetCell(cell->FallFrom);
    // A link to the cell itself counts as no link, so one step along the links never ends where it
    // began.
    return c == cell ? nullptr : c;
}

ZKBoardCell* ZKBoardModel::GetFallToCell(const ZKBoardCell* cell) const
{
    if (!cell)
        return nullptr;
    ZKBoardCell* c = GetCell(cell->FallTo);
    return c == cell ? nullptr : c;
}

void ZKBoardModel::SetPortalsReversed(bool reversed)
{
    for (ZKBoardCell* c : m_cells)
        c->SetPortalReversed(reversed);
    m_changes->MarkAll();
}

// Touches only the order mark and the queue count; the visit flag and the pipe load are cleared by
// ZKBoardCell::ClearFillVisit.
void ZKBoardModel::ResetCellCounters()
{
    for (ZKBoardCell* c : m_cells)
    {
        c->ClearFillOrderMark();
        c->ClearFillQueue();
    }
}

void ZKBoardModel::ResetMoveStates()
{
    // Only listed blocks may carry a move state, unless the list ran full or
    // the grid went back to a saved order. A listed block away from its cell
    // makes it reset every block of the grid, as the full reset did, and
    // leaves the blocks off the grid as they are.
    const bool all = m_changes->AreMoveStatesUnknown() ||
                     ClearListedAtTheirCells(*this, m_changes->GetMoveStated(), &ZKBlock::ClearMoveState);
    if (all)
        for (ZKBlock* b : m_blocks)
            b->ClearMoveState();
    UnlistMoveStated();
    // The flag may drop only now, once the blocks are cleared and the list is empty; from here on
    // the list is complete again until it runs full or an order is restored.
    m_changes->SetMoveStatesUnknown(false);
}

void ZKBoardModel::UnlistMoveStated()
{
    std::vector<ZKBlock*>& listed = m_changes->GetMoveStated();
    for (ZKBlock* b : listed)
        b->UnlistMoveState(m_changes.get());
    listed.clear();
}

// Needs no unknown flag as the move states do: the list of turn marks grows when full, where the
// list of move states stops taking blocks.
void ZKBoardModel::ClearHitFlags()
{
    // Only listed blocks may carry turn marks.
    if (ClearListedAtTheirCells(*this, m_changes->GetTurnMarked(), &ZKBlock::ClearTurnFlags))
        for (ZKBlock* b : m_blocks)
            b->ClearTurnFlags();
    UnlistTurnMarked();
}

void ZKBoardModel::UnlistTurnMarked()
{
    std::vector<ZKBlock*>& listed = m_changes->GetTurnMarked();
    for (ZKBlock* b : listed)
        b->UnlistTurnMarks(m_changes.get());
    listed.clear();
}

void ZKBoardModel::ClearSwapMarks()
{
    for (ZKBlock* b : m_blocks)
        b->ClearSwapMark();
}

void ZKBoardModel::ClearSkillPicks()
{
    for (ZKBlock* b : m_blocks)
        b->ClearSkillPick();
}

void ZKBoardModel::ClearHandledMarks()
{
    for (ZKBlock* b : m_blocks)
        b->IsHandled = false;
}

void ZKBoardModel::SetTurnMarkers(bool value)
{
    for (ZKBlock* b : m_blocks)
    {
        // Blocks outside the play window or under a curtain keep the marker they had, also when
        // the value is false.
        if (IsPlayable(b->Position))
            b->TurnMarker = value;
    }
}

// The 16 fields and their order are part of the result, so adding, dropping or reordering one
// changes the checksum, and both devices must use the same layout. The first value that does not
// fit ends the call with an error instead of a partial checksum. Uids count from 1, so a 15 x 17
// board with its 255 cells is at the limit.
engine::Result<uint32_t> ZKBoardModel::ComputeChecksum() const
{
    struct Field
    {
        const char* name;
        // Wide enough for a 32-bit uid as well as a negative int, so the range check sees the true
        // value of either.
        int64_t value;
    };
    ZKCrc32Stream crc;
    std::array<uint8_t, 16> buffer{};
    for (const ZKBlock* b : m_blocks)
    {
        const Field fields[16] = {
            {"Uid", b->Uid},
            {"GetMatchColor", ZKToInt(b->GetMatchColor())},
            {"Type", ZKToInt(b->Type)},
            {"Overlay", ZKToInt(b->Overlay)},
            {"Cover", ZKToInt(b->Cover)},
            {"ShownHp", b->ShownHp},
            {"Hp", b->Hp},
            {"CarriedValue", b->CarriedValue},
            {"ValueBInitial", b->ValueBInitial},
            {"ValueCInitial", b->ValueCInitial},
            {"Progress", b->Progress},
            {"ValueB", b->ValueB},
            {"ValueC", b->ValueC},
            {"ShownSubHp", b->ShownSubHp},
            {"SubHp", b->SubHp},
            {"OwnerUid", b->OwnerUid},
        };
        for (size_t i = 0; i < 16; ++i)
        {
            if (fields[i].value < 0 || fields[i].value > 255)
                return engine::MakeError("board checksum: block " + std::to_string(b->Uid) + " at " +
                                             b->Position.ToString() + " holds " +
                                             std::to_string(fields[i].value) + ", which does not fit a byte",
                                         {}, 0, fields[i].name);
            buffer[i] = static_cast<uint8_t>(fields[i].value);
        }
        crc.Update(buffer);
    }
    return crc.GetValue();
}

bool ZKBoardModel::AddCurtain(std::unique_ptr<ZKCurtainMissionInfo> curtain)
{
    if (!curtain)
        return false;
    m_curtains.push_back(std::move(curtain));
    // A curtain makes the cells it contains unplayable, so scans that skip unchanged cells have to
    // look again.
    m_changes->MarkAll();
    return true;
}

bool ZKBoardModel::AddBlackout(std::unique_ptr<ZKBlackoutArea> blackout)
{
    if (!blackout)
        return false;
    m_blackouts.push_back(std::move(blackout));
    return true;
}

ZKCurtainMissionInfo* ZKBoardModel::GetCurtain(int index) const
{
    if (index < 0 || index >= GetCurtainCount())
        return nullptr;
    return m_curtains[static_cast<size_t>(index)].get();
}

ZKBlackoutArea* ZKBoardModel::GetBlackout(int index) const
{
    if (index < 0 || index >= GetBlackoutCount())
        return nullptr;
    return m_blackouts[static_cast<size_t>(index)].get();
}

// Picks, among the active and uncleared curtains that still need the color, the one with the least
// remaining. The strict comparison keeps the earlier curtain on a tie: with 5, 3 and 3 remaining,
// the second one wins. Answers null when no curtain needs the color.
ZKCurtainMissionInfo* ZKBoardModel::GetCurtainForColor(ZKBlockColor color) const
{
    ZKCurtainMissionInfo* best = nullptr;
    int bestRemaining = 0;
    for (const auto& c : m_curtains)
    {
        if (!c->IsActive() || c->IsCleared())
            continue;
        const ZKCurtainRequirement* r = c->FindRequirement(color);
        if (!r || r->IsDone())
            continue;
        if (!best || r->GetRemaining() < bestRemaining)
        {
            best = c.get();
            bestRemaining = r->GetRemaining();
        }
    }
    return best;
}

bool ZKBoardModel::IsInLitBlackout(int x, int y) const
{
    // A blackout that is switched off hides nothing, even where it contains the point.
    return std::any_of(m_blackouts.begin(), m_blackouts.end(),
                       [&](const auto& b) { return b->IsOn && b->Contains(x, y); });
}

namespace
{

bool IsLineDecreaser(const ZKBlock& b)
{
    return b.Type == ZKBlockType::G_LineDecreaser || b.Type == ZKBlockType::G_LineDecreaserMatch;
}

} // namespace

// Adds to the list without dropping anything: a listed block stays, even at 0 Hp, until
// RemoveLineDecreaser or a clear of the lists. The new list holds just the blocks found by this
// call.
void ZKBoardModel::RefreshLineDecreasers()
{
    m_newLineDecreasers.clear();
    for (ZKBlock* b : m_blocks)
    {
        if (!IsLineDecreaser(*b) || b->Hp <= 0)
            continue;
        if (std::find(m_listedLineDecreasers.begin(), m_listedLineDecreasers.end(), b) !=
            m_listedLineDecreasers.end())
            continue;
        m_newLineDecreasers.push_back(b);
        m_listedLineDecreasers.push_back(b);
    }
    // Each listed line decreaser takes one row off the swappable area.
    m_blockedRows = GetLineDecreaserCount();
}

bool ZKBoardModel::HasLineDecreaserWithHp() const
{
    return std::any_of(m_blocks.begin(), m_blocks.end(),
                       [](const ZKBlock* b) { return IsLineDecreaser(*b) && b->Hp > 0; });
}

// Counts by type alone over the whole grid, so it includes blocks without Hp and can differ from
// GetLineDecreaserCount.
int ZKBoardModel::CountLineDecreaserBlocks() const
{
    return static_cast<int>(std::count_if(m_blocks.begin(), m_blocks.end(),
                                          [](const ZKBlock* b) { return IsLineDecreaser(*b); }));
}

bool ZKBoardModel::Remove(std::vector<ZKBlock*>& list, const ZKBlock* block)
{
    auto it = std::find(list.begin(), list.end(), block);
    if (it == list.end())
        return false;
    // Erasing keeps the order and moves later entries down by one, so a caller looping by index
    // must not step past the entry that moved up.
    list.erase(it);
    return true;
}
