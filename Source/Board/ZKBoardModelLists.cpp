// The board's gimmick lists and its searches over the grid.
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKRandom.h"
#include "ZKUpstreamTypes.h"

#include <algorithm>

// Rebuilds one list from scratch, in the order of m_blocks. The type argument only decides the
// early exit, while pred does the matching, so a caller has to name the same type in both. The
// list holds the same pointers as m_blocks and is not updated when a block later changes its type,
// owner or position.
template <class P> void ZKBoardModel::RefreshList(std::vector<ZKBlock*>& list, ZKBlockType type, P pred)
{
    // Clearing comes before the early return, so a board without the type ends with an empty list
    // and not with old entries.
    list.clear();
    // A board that never held the type has none of it to list.
    if (!MayHoldType(type))
        return;
    for (ZKBlock* b : m_blocks)
    {
        if (IsPlayable(b->Position) && pred(*b))
            list.push_back(b);
    }
}

namespace
{

auto OfType(ZKBlockType type)
{
    return [type](const ZKBlock& b) { return b.Type == type; };
}

// Blocks with a nonzero OwnerUid are left out, so a gimmick spread over several blocks is listed
// once, through the block that has no owner.
auto HeadOfType(ZKBlockType type)
{
    return [type](const ZKBlock& b) { return b.Type == type && b.OwnerUid == 0; };
}

} // namespace

// One walk over the blocks fills every list; each keeps the block order its
// own Refresh would give it. A turn rebuilds them after every fall.
void ZKBoardModel::RebuildLists()
{
    // A list filled in the switch below has to stand here too, or each rebuild would append its
    // blocks a second time. The phones are absent because NextPhoneToRing refreshes them itself.
    std::vector<ZKBlock*>* lists[] = {&m_heartRingBoxes,   &m_tambourines, &m_iceBrickBoxes,
                                      &m_rabbitCandyBoxes, &m_ovens,       &m_dryers,
                                      &m_lights,           &m_lockBoxes};
    for (std::vector<ZKBlock*>* list : lists)
        list->clear();
    for (ZKBlock* b : m_blocks)
    {
        // Stays null both for types without a list and for blocks owned by another one, and the
        // push below skips either.
        std::vector<ZKBlock*>* list = nullptr;
        switch (b->Type)
        {
        case ZKBlockType::G_HeartRingBox:
            list = &m_heartRingBoxes;
            break;
        case ZKBlockType::G_Tambourine:
            list = &m_tambourines;
            break;
        case ZKBlockType::G_RabbitCandyBox:
            list = &m_rabbitCandyBoxes;
            break;
        case ZKBlockType::G_Oven:
            list = &m_ovens;
            break;
        case ZKBlockType::G_Dryer:
            list = &m_dryers;
            break;
        // The three multi-cell types repeat the HeadOfType test. If a condition changes here, the
        // matching Refresh method has to change with it, or the two ways of building the list
        // would disagree.
        case ZKBlockType::G_IceBrickBox2x2:
            list = b->OwnerUid == 0 ? &m_iceBrickBoxes : nullptr;
            break;
        case ZKBlockType::G_Light3x3:
            list = b->OwnerUid == 0 ? &m_lights : nullptr;
            break;
        case ZKBlockType::G_LockBox2x2:
            list = b->OwnerUid == 0 ? &m_lockBoxes : nullptr;
            break;
        default:
            break;
        }
        if (list && IsPlayable(b->Position))
            list->push_back(b);
    }
}

void ZKBoardModel::RefreshHeartRingBoxes()
{
    RefreshList(m_heartRingBoxes, ZKBlockType::G_HeartRingBox, OfType(ZKBlockType::G_HeartRingBox));
}
void ZKBoardModel::RefreshTambourines()
{
    RefreshList(m_tambourines, ZKBlockType::G_Tambourine, OfType(ZKBlockType::G_Tambourine));
}
void ZKBoardModel::RefreshIceBrickBoxes()
{
    RefreshList(m_iceBrickBoxes, ZKBlockType::G_IceBrickBox2x2, HeadOfType(ZKBlockType::G_IceBrickBox2x2));
}
void ZKBoardModel::RefreshRabbitCandyBoxes()
{
    RefreshList(m_rabbitCandyBoxes, ZKBlockType::G_RabbitCandyBox, OfType(ZKBlockType::G_RabbitCandyBox));
}
void ZKBoardModel::RefreshOvens()
{
    RefreshList(m_ovens, ZKBlockType::G_Oven, OfType(ZKBlockType::G_Oven));
}
void ZKBoardModel::RefreshDryers()
{
    RefreshList(m_dryers, ZKBlockType::G_Dryer, OfType(ZKBlockType::G_Dryer));
}
void ZKBoardModel::RefreshLights()
{
    RefreshList(m_lights, ZKBlockType::G_Light3x3, HeadOfType(ZKBlockType::G_Light3x3));
}
void ZKBoardModel::RefreshLockBoxes()
{
    RefreshList(m_lockBoxes, ZKBlockType::G_LockBox2x2, HeadOfType(ZKBlockType::G_LockBox2x2));
}

// Phones under an overlay or cover are left out, so whether a phone can ring is decided anew at
// each refresh. The result is sorted by ValueBInitial, which NextPhoneToRing relies on.
void ZKBoardModel::RefreshPhones()
{
    RefreshList(m_phones, ZKBlockType::G_Phone,
                [](const ZKBlock& b) { return b.Type == ZKBlockType::G_Phone && !b.HasOverlayOrCover(); });
    // Phones of one ring order ring in grid order: a comparison that never
    // reports two phones equal is no ordering, and its result is undefined.
    const int w = m_width;
    std::sort(m_phones.begin(), m_phones.end(),
              [w](const ZKBlock* a, const ZKBlock* b)
              {
                  if (a->ValueBInitial != b->ValueBInitial)
                      return a->ValueBInitial < b->ValueBInitial;
                  // With a width of 9, a phone at (2, 3) has the key 29 and goes before one at (0,
                  // 4) with the key 36.
                  return a->Position.x + a->Position.y * w < b->Position.x + b->Position.y * w;
              });
}

// Rings the phones in rising order and starts over after the last. With orders 1, 2 and 4 and a
// last rung order of 2, the phone of order 4 is chosen. The call after that finds nothing above 4
// and returns to order 1.
ZKBlock* ZKBoardModel::NextPhoneToRing()
{
    RefreshPhones();
    if (m_phones.empty())
        return nullptr;
    // The front phone is the answer when no order lies above the last one, which makes the
    // sequence wrap around.
    ZKBlock* chosen = m_phones.front();
    for (ZKBlock* p : m_phones)
    {
        // The list is sorted, so the first phone above the last order is also the nearest one.
        // Among phones of equal order it is the first in grid order.
        if (p->ValueBInitial > m_lastRungPhoneOrder)
        {
            chosen = p;
            break;
        }
    }
    // Both fields change only when a phone was found, so a moment with every phone covered does
    // not lose the place in the sequence.
    m_lastRungPhoneOrder = chosen->ValueBInitial;
    m_lastRungPhoneUid = chosen->Uid;
    return chosen;
}

// A position without a cell is ignored. Each accepted call appends the cell, so setting the same
// cell twice lists it twice.
void ZKBoardModel::SetSpawnColor(int x, int y, ZKSpawnColor color)
{
    ZKBoardCell* c = GetCell(x, y);
    if (!c)
        return;
    c->SpawnColor = color;
    m_spawnCells.push_back(c);
}

ZKBoardCell* ZKBoardModel::GetSpawnCell(int i) const
{
    return At(m_spawnCells, i);
}

// Makes 100 random swaps in place. Both indices are drawn in every round, even when they turn out
// equal, so any list that is not empty takes 200 numbers from rng. Changing the round count would
// shift every later draw from the same generator.
void ZKBoardModel::ShuffleSpawnCells(ZKRandom& rng)
{
    const auto n = static_cast<int32_t>(m_spawnCells.size());
    // An empty list has to leave here, since the remainder by n would divide by zero.
    if (n < 1)
        return;
    for (int k = 0; k < 100; ++k)
    {
        const int32_t i = rng.Next() % n;
        const int32_t j = rng.Next() % n;
        if (i != j)
            std::swap(m_spawnCells[static_cast<size_t>(i)], m_spawnCells[static_cast<size_t>(j)]);
    }
}

// None is refused, so this method cannot take a plate away, and the cells it lists had a real
// plate color when they were added.
void ZKBoardModel::SetColorPlate(int x, int y, ZKPlateColor color)
{
    ZKBoardCell* c = GetCell(x, y);
    if (!c || color == ZKPlateColor::None)
        return;
    c->PlateColor = color;
    m_plateCells.push_back(c);
}

ZKBoardCell* ZKBoardModel::GetColorPlateCell(int i) const
{
    return At(m_plateCells, i);
}

int ZKBoardModel::CountTypeInWindow(ZKBlockType type) const
{
    return CountTypeInArea(m_left, m_right, m_top, m_bottom, type);
}

int ZKBoardModel::CountColorTypeInWindow(ZKBlockColor color, ZKBlockType type) const
{
    int n = 0;
    for (const ZKBlock* b : m_blocks)
    {
        if (IsInPlayWindow(b->Position) && b->Color == color && b->Type == type)
            ++n;
    }
    return n;
}

// Both ranges exclude their upper end: xFrom 2 and xTo 5 cover the columns 2, 3 and 4, and an
// empty or reversed range gives 0. OwnerUid is not looked at, so every block of a multi-cell
// gimmick that carries the type counts by itself.
int ZKBoardModel::CountTypeInArea(int xFrom, int xTo, int yFrom, int yTo, ZKBlockType type) const
{
    int n = 0;
    for (int y = yFrom; y < yTo; ++y)
    {
        for (int x = xFrom; x < xTo; ++x)
        {
            const ZKBlock* b = GetBlock(x, y);
            if (b && b->Type == type)
                ++n;
        }
    }
    return n;
}

int ZKBoardModel::CountFloorInWindow(ZKCellFloor floor) const
{
    int n = 0;
    for (const ZKBoardCell* c : m_cells)
    {
        if (IsInPlayWindow(c->Position) && c->Floor == floor)
            ++n;
    }
    return n;
}

// Counts ducks and not their cells: only the block without an owner adds to the sum.
int ZKBoardModel::CountDuck2x2InWindow() const
{
    int n = 0;
    for (const ZKBlock* b : m_blocks)
    {
        if (IsInPlayWindow(b->Position) && b->OwnerUid == 0 && b->Color == ZKBlockColor::Gimmick &&
            b->Type == ZKBlockType::G_Duck2x2)
            ++n;
    }
    return n;
}

// Goes over all of m_blocks, with no test for the play window, unlike the window counts above.
int ZKBoardModel::CountOccupiedBlocks() const
{
    return static_cast<int>(
        std::count_if(m_blocks.begin(), m_blocks.end(), [](const ZKBlock* b) { return !b->IsPlainEmpty(); }));
}

bool ZKBoardModel::HasAnimals() const
{
    return std::any_of(m_cells.begin(), m_cells.end(),
                       [this](const ZKBoardCell* c)
                       { return IsInPlayWindow(c->Position) && c->AnimalSize != ZKAnimalSize::None; });
}

bool ZKBoardModel::IsBlockOnJam(int x, int y) const
{
    const ZKBoardCell* c = GetCell(x, y);
    // The block test comes first because c is used without a null check of its own. This relies on
    // a block being found only where there is a cell.
    return GetBlock(x, y) && c->Floor == ZKCellFloor::Jam;
}

bool ZKBoardModel::IsSwappableOnJam(int x, int y) const
{
    const ZKBlock* b = GetBlock(x, y);
    return b && b->IsSwappable() && GetCell(x, y)->Floor == ZKCellFloor::Jam;
}

// Rows grow downwards, so the lowest duck has the largest y. The strict comparison keeps the first
// in block order when two share a row.
ZKBlock* ZKBoardModel::GetLowestDuck() const
{
    ZKBlock* best = nullptr;
    for (ZKBlock* b : m_blocks)
    {
        if (!ZKBlockTypeRule::IsDuckType(b->Type) || !IsPlayable(b->Position))
            continue;
        if (!best || b->Position.y > best->Position.y)
            best = b;
    }
    return best;
}

// Picks the dryer of this color that needs the fewest blocks to fill up. One at 7 of 10 has 3 left
// and wins over one at 1 of 5 with 4 left, and a tie keeps the earlier one. It reads m_dryers as
// last built, so that list has to be current.
ZKBlock* ZKBoardModel::FindCollectorForColor(ZKBlockColor color) const
{
    ZKBlock* best = nullptr;
    for (ZKBlock* d : m_dryers)
    {
        if (d->HasOverlayOrCover() || d->Progress >= d->CarriedValue)
            continue;
        if (ZKIngameUtil::IndexToColor(d->ValueBInitial) != color)
            continue;
        if (!best || d->CarriedValue - d->Progress < best->CarriedValue - best->Progress)
            best = d;
    }
    return best;
}

// Appends to out without clearing it, so a caller can gather several areas into one vector. It
// goes row by row.
void ZKBoardModel::CollectBlocksOfColors(int xFrom, int xTo, int yFrom, int yTo, ZKBlockColor a,
                                         ZKBlockColor b, std::vector<ZKBlock*>& out) const
{
    for (int y = yFrom; y < yTo; ++y)
    {
        for (int x = xFrom; x < xTo; ++x)
        {
            ZKBlock* k = GetBlock(x, y);
            if (k && k->IsMatchable() && !k->IsFreeBomb() && (k->Color == a || k->Color == b))
                out.push_back(k);
        }
    }
}

// Unlike CollectBlocksOfColors, this clears out first and goes column by column, which matters to
// a caller that picks entries by index.
void ZKBoardModel::CollectBlocksInRect(int xFrom, int xTo, int yFrom, int yTo,
                                       std::vector<ZKBlock*>& out) const
{
    out.clear();
    for (int x = xFrom; x < xTo; ++x)
    {
        for (int y = yFrom; y < yTo; ++y)
        {
            ZKBlock* k = GetBlock(x, y);
            if (k && k->IsSingleCellBlock() && !k->IsUsedUp())
                out.push_back(k);
        }
    }
}

// Fills m_colorCounts anew and returns whether any block was counted. With exclude set, it passes
// over colors that an open target, an unfilled dryer or a curtain is asking for. The info pointer
// may be null, which drops the target test only.
bool ZKBoardModel::CountColors(const ZKIngameInfoData* info, bool exclude)
{
    m_colorCounts.fill(0);
    bool counted = false;
    for (const ZKBlock* b : m_blocks)
    {
        if (!IsPlayable(b->Position) || !b->IsMatchable())
            continue;
        const ZKBlockColor c = b->Color;
        if (c == ZKBlockColor::Black || !ZKBlock::IsMatchColor(c) || b->IsMatched || b->IsRemoving)
            continue;
        if (exclude)
        {
            if (info && info->HasOpenColorTarget(c))
                continue;
            if (HasDryers() && FindCollectorForColor(c))
                continue;
            if (GetCurtainForColor(c))
                continue;
        }
        // Shifts the color value to an array slot, so value 4 goes to slot 0 and value 6 to slot
        // 2. GetMostCommonColor adds the same 4 back, and the two have to change together.
        ++m_colorCounts[static_cast<size_t>(ZKToInt(c) - 4)];
        counted = true;
    }
    return counted;
}

// If the exclusions leave nothing to count, it counts again without them. Counts of 3, 5 and 5
// give slot 1 and so the color of value 5, because a tie keeps the lower slot. With nothing
// counted at all, the answer is still the color of value 4.
ZKBlockColor ZKBoardModel::GetMostCommonColor(const ZKIngameInfoData* info, bool exclude)
{
    if (!CountColors(info, exclude) && exclude)
        CountColors(info, false);
    int best = 0;
    int bestIndex = 0;
    for (size_t i = 0; i < m_colorCounts.size(); ++i)
    {
        if (m_colorCounts[i] > best)
        {
            best = m_colorCounts[i];
            bestIndex = static_cast<int>(i);
        }
    }
    return static_cast<ZKBlockColor>(bestIndex + 4);
}

namespace
{

// These floors are looked for by their presence. Jam is kept apart because both callers test it
// the other way round.
bool IsCountedFloor(ZKCellFloor f)
{
    return f == ZKCellFloor::Ice || f == ZKCellFloor::Oil || f == ZKCellFloor::Carpet ||
           f == ZKCellFloor::Grass;
}

} // namespace

// The arguments have a rank: a floor other than None decides alone, then the overlay, then the
// cover, and color and type count only when all three are None. The search stops at the first hit.
bool ZKBoardModel::HasStageElement(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay,
                                   ZKBlockCover cover, ZKCellFloor floor) const
{
    // Rows above the window count too: 0 .. bottom - 1.
    const int xTo = std::min(m_right, m_width);
    const int yTo = std::min(m_bottom, m_height);
    for (int y = 0; y < yTo; ++y)
    {
        for (int x = 0; x < xTo; ++x)
        {
            // Neither pointer is checked for null before use, so every position inside the clamped
            // bounds has to hold both a cell and a block.
            const ZKBlock* b = GetBlock(x, y);
            const ZKBoardCell* c = GetCell(x, y);
            const bool usable = c->Usable == ZKCellUsable::Usable;
            if (floor == ZKCellFloor::None)
            {
                if (overlay != ZKBlockOverlay::None)
                {
                    if (b->Overlay == overlay)
                        return true;
                }
                else if (cover != ZKBlockCover::None)
                {
                    if (b->Cover == cover)
                        return true;
                }
                else if (b->Color == color && ZKIngameUtil::IsSameCountType(b->Type, type))
                    return true;
            }
            else if (IsCountedFloor(floor))
            {
                if (usable && c->Floor == floor)
                    return true;
            }
            else if (floor == ZKCellFloor::Jam)
            {
                // A hit is a usable cell still without jam, so the answer turns false once jam
                // covers all usable cells in range.
                if (usable && c->Floor != ZKCellFloor::Jam)
                    return true;
            }
            else
                return false;
        }
    }
    return false;
}

// Tests a single position, and by other rules than HasStageElement. Only immovable blocks qualify,
// and a cover or overlay that differs does not end the test but falls through to color and type.
bool ZKBoardModel::MatchesStageElement(ZKGridPoint p, ZKBlockColor color, ZKBlockType type,
                                       ZKBlockOverlay overlay, ZKBlockCover cover, ZKCellFloor floor) const
{
    const ZKBlock* b = GetBlock(p);
    if (!b || !b->IsImmovable())
        return false;
    // The two goal types match whatever element was asked for, so this has to stand before the
    // other tests.
    if (b->Type == ZKBlockType::G_FrogGoal || b->Type == ZKBlockType::G_CarGoal)
        return true;
    const ZKBoardCell* c = GetCell(p);
    const bool usable = c->Usable == ZKCellUsable::Usable;
    if (floor == ZKCellFloor::None)
    {
        if (cover != ZKBlockCover::None && cover == b->Cover)
            return true;
        if (overlay != ZKBlockOverlay::None && overlay == b->Overlay)
            return true;
        return color == b->Color && ZKIngameUtil::IsSameCountType(b->Type, type);
    }
    if (IsCountedFloor(floor))
        return usable && c->Floor == floor;
    if (floor == ZKCellFloor::Jam)
        return usable && c->Floor != ZKCellFloor::Jam;
    return false;
}

// Judges the wall, the target cell and the pair of blocks. Whether the moving block itself may
// move is not tested here, so a caller has to know that already.
bool ZKBoardModel::CanSwapTo(const ZKBlock& block, int x, int y) const
{
    if (HasWallBetween(block.Position, {x, y}))
        return false;
    const ZKBoardCell* c = GetCell(x, y);
    if (c && c->PathFill == ZKMovingWalkType::NotFill)
        return false;
    const ZKBlock* other = GetBlock(x, y);
    if (!other || !other->IsEmptyOrMovable() || other->IsUncoveredBomb())
        return false;
    return !ZKBlockTypeRule::IsCandyRainbowCombo(block.Color, other->Color, block.Type, other->Type);
}

// Walks from a against the fall direction and wants nothing but pipes on the way to b. If b feeds
// a through two pipes the answer is true, but if b feeds a directly it is false, as no pipe was
// passed.
bool ZKBoardModel::IsPipeLinked(const ZKBoardCell* a, const ZKBoardCell* b) const
{
    if (!a || !b)
        return false;
    bool answer = false;
    const ZKBoardCell* cur = GetFallFromCell(a);
    for (int steps = 0; cur; ++steps)
    {
        if (steps >= StepLimit())
            return false; // a cycle of fall links reaches neither b nor an end
        if (cur == b)
            return answer;
        answer = cur->IsPipe();
        if (!answer)
            return false;
        cur = GetFallFromCell(cur);
    }
    // Reached when the chain ends without meeting b: true if at least one pipe was passed, false
    // if nothing feeds a.
    return answer;
}

// Follows the fall path down from the cell below the start, whose own block is not tested. A
// source portal leads on to its linked cell instead of its FallTo.
bool ZKBoardModel::HasTypeDownstream(int x, int y, ZKBlockType type) const
{
    const ZKBoardCell* start = GetCell(x, y);
    if (!start)
        return false;
    ZKGridPoint p = start->FallTo;
    for (int steps = 0; steps < StepLimit(); ++steps)
    {
        const ZKBoardCell* c = GetCell(p);
        const ZKBlock* b = GetBlock(p);
        // This stands before the type test, so a block on a generator cell never counts. Coming
        // back to the start ends a loop early, and the step limit ends loops that do not pass
        // through it.
        if (!c || c->IsGenerator() || c == start || !b)
            return false;
        if (b->Type == type)
            return true;
        const ZKGridPoint next = c->CurrentPortalRole == ZKPortalRole::Src ? c->PortalLink : c->FallTo;
        if (!IsInPlayWindow(next))
            return false;
        p = next;
    }
    return false;
}

// A block of the type under a spider web does not count as reachable.
bool ZKBoardModel::CanReachTypeUpstream(int x, int y, ZKBlockType type) const
{
    return ZKUpstreamTypes::Walk(*this, x, y,
                                 [type](const ZKBlock& b)
                                 { return b.Type == type && b.Overlay != ZKBlockOverlay::SpiderWeb; });
}
