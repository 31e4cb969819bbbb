/*
 * Converts between the colour, type and direction enumerations, fills and copies blocks, and
 * answers small questions about cells and point tables. No state is kept between calls: results
 * come from the arguments, and the block functions write to the block they are handed. Several
 * conversions cast or shift enumeration numbers, so renumbering an enumeration changes their
 * results without a compile error. Some helpers rest on others: GetDirectionBetween on
 * GetEntrySide, and FindBlockValuePoint on GetValuePoint.
 */
#include "ZKIngameUtil.h"

#include "ZKBlock.h"
#include "ZKBlockPlacementData.h"
#include "ZKBlockValuePointEntry.h"
#include "ZKBoardModel.h"
#include "ZKIBlockColorSource.h"
#include "ZKIngameInfoData.h"
#include "ZKMissionTarget.h"

#include <algorithm>

using C = ZKBlockColor;
using T = ZKBlockType;

ZKColorFlag ZKIngameUtil::ColorToFlag(ZKBlockColor color)
{
    switch (color)
    {
    case C::Red:
        return ZKColorFlag::Red;
    case C::Green:
        return ZKColorFlag::Green;
    case C::Purple:
        return ZKColorFlag::Purple;
    case C::Yellow:
        return ZKColorFlag::Yellow;
    case C::Sky:
        return ZKColorFlag::Sky;
    case C::Orange:
        return ZKColorFlag::Orange;
    default:
        return ZKColorFlag::None;
    }
}

ZKColorFlag ZKIngameUtil::IndexToColorFlag(int index)
{
    if (index < 0 || index > 5)
        return ZKColorFlag::None;
    // The index is the bit position: 0 gives 1 and 5 gives 32. The check above also keeps a
    // negative shift out.
    return static_cast<ZKColorFlag>(1 << index);
}

ZKBlockColor ZKIngameUtil::IndexToColor(int index)
{
    switch (index)
    {
    case 1:
        return C::Red;
    case 2:
        return C::Green;
    case 4:
        return C::Yellow;
    case 5:
        return C::Sky;
    default:
        return C::None;
    }
}

ZKBlockColor ZKIngameUtil::CellColorToBlockColor(ZKPlateColor color)
{
    const int v = ZKToInt(color);
    // Plate colours 1 to 6 line up with block colours 5 to 10, so plate 1 becomes 5 and plate 6
    // becomes 10.
    return (v >= 1 && v <= 6) ? static_cast<C>(v + 4) : C::None;
}

ZKBlockColor ZKIngameUtil::SpawnColorToBlockColor(ZKSpawnColor color)
{
    const int v = ZKToInt(color);
    // Spawn colours begin one later than plate colours: 2 becomes 5 and 7 becomes 10, while 0 and
    // 1 give None.
    return (v >= 2 && v <= 7) ? static_cast<C>(v + 3) : C::None;
}

int ZKIngameUtil::ColorToPlateColor(ZKBlockColor color)
{
    switch (color)
    {
    case C::Green:
        return 2;
    case C::Purple:
        return 3;
    case C::Yellow:
        return 4;
    case C::Sky:
        return 5;
    case C::Orange:
        return 6;
    // Red lands here, and so does a value that is no plate colour; a result of 1 does not tell
    // them apart.
    default:
        return 1;
    }
}

ZKQuestCountKind ZKIngameUtil::ColorToQuestCount(ZKBlockColor color)
{
    const int v = ZKToInt(color);
    // The reverse shift: colour 5 gives count kind 1 and colour 10 gives 6.
    return (v >= 5 && v <= 10) ? static_cast<ZKQuestCountKind>(v - 4) : ZKQuestCountKind::None;
}

ZKQuestCountKind ZKIngameUtil::BombTypeToQuestCount(ZKBlockType type)
{
    switch (type)
    {
    case T::G_WingBomb:
        return ZKQuestCountKind::WingMakeCount;
    // Both stripe directions add to one count.
    case T::G_StripeBomb_X:
    case T::G_StripeBomb_Y:
        return ZKQuestCountKind::StripeMakeCount;
    case T::G_DiamondBomb:
        return ZKQuestCountKind::DiamondMakeCount;
    case T::G_CandyRainbow:
        return ZKQuestCountKind::CandyRainbowMakeCount;
    default:
        return ZKQuestCountKind::None;
    }
}

ZKGradePointEvent ZKIngameUtil::BombTypeToMakeKind(ZKBlockType type)
{
    switch (type)
    {
    case T::G_WingBomb:
        return ZKGradePointEvent::MakeSpecialBlockWing;
    case T::G_StripeBomb_X:
    case T::G_StripeBomb_Y:
        return ZKGradePointEvent::MakeSpecialBlockStripe;
    case T::G_DiamondBomb:
        return ZKGradePointEvent::MakeSpecialBlockDiamondBomb;
    case T::G_CandyRainbow:
        return ZKGradePointEvent::MakeSpecialBlockCandyRainbow;
    default:
        return ZKGradePointEvent::None;
    }
}

// Repeated calls go round Red, Green, Sky, Yellow and back to Red; other colours join at Red. The
// result always differs from the input.
ZKBlockColor ZKIngameUtil::GetChangedColor(ZKBlockColor color)
{
    switch (color)
    {
    case C::Red:
        return C::Green;
    case C::Green:
        return C::Sky;
    case C::Sky:
        return C::Yellow;
    default:
        return C::Red; // Purple, Yellow and everything else
    }
}

// Takes 2 off and swaps within each pair: 2 and 3 give 1 and 0, 4 and 5 give 3 and 2. Other
// indices give 0, the same answer as 3.
int ZKIngameUtil::GetLightPlateIndex(int index)
{
    switch (index)
    {
    case 2:
        return 1;
    case 3:
        return 0;
    case 4:
        return 3;
    case 5:
        return 2;
    default:
        return 0;
    }
}

ZKCellWall ZKIngameUtil::ToWallFlags(ZKWallSetting setting)
{
    const int v = ZKToInt(setting);
    // The cast relies on both enumerations using the same numbers from 1 to 3.
    return (v >= 1 && v <= 3) ? static_cast<ZKCellWall>(v) : ZKCellWall::None;
}

bool ZKIngameUtil::IsSoloMode(const ZKIngameInfoData* info)
{
    if (!info || info->IsMergeMatchMode())
        return false;
    return !info->IsPvpMode();
}

void ZKIngameUtil::ApplyCreateInfo(ZKBlock* block, const ZKBlockPlacementData* placement,
                                   ZKIBlockColorSource* generator)
{
    if (!block || !placement || !generator)
        return;
    const ZKBlockPlacementData& p = *placement;
    block->Color = p.Color;
    block->Type = p.Type;
    block->Overlay = p.Overlay;
    block->Cover = p.Cover;
    block->SetHp(p.Hp);
    block->SetValues(p.Value01, p.Value02, p.Value03);
    // Set after SetValues, so for these two types the progress given here is the one that stands.
    // A G_HeartRingBox with Value01 5 and Value02 2 starts at 3.
    if (p.Type == T::G_Dryer)
        block->Progress = 0;
    else if (p.Type == T::G_HeartRingBox)
        block->Progress = p.Value01 - p.Value02;
    // A placement without a real colour gets a random one only under IceBrick or SpiderWeb;
    // elsewhere it stays colourless and the generator is not asked.
    const bool colorless = p.Color == C::None || p.Color == C::Empty || p.Color == C::OnlyProp;
    if (colorless && (p.Overlay == ZKBlockOverlay::IceBrick || p.Overlay == ZKBlockOverlay::SpiderWeb))
    {
        block->Color = generator->GetRandomColor();
        block->ChangeReason = ZKBlockChangeReason::ChangeByProp;
    }
    block->SetSubHp(p.SubHp);
    block->SetThirdHp(p.ThirdHp);
}

void ZKIngameUtil::CopyBlock(ZKBlock* target, const ZKBlock* source)
{
    if (!target || !source)
        return;
    target->Setup(source->Color, source->Type, source->Overlay, source->Cover, source->ShownHp,
                  source->ShownSubHp, source->ShownThirdHp, source->CarriedValue, source->ValueBInitial,
                  source->ValueCInitial);
}

// The source comes first here but second in CopyBlock. Two non-const pointers passed the wrong way
// round still compile and overwrite the wrong block.
void ZKIngameUtil::CopyBlockState(const ZKBlock* source, ZKBlock* target)
{
    if (!target || !source)
        return;
    target->Setup(source->Color, source->Type, source->Overlay, source->Cover, source->Hp, source->SubHp,
                  source->ThirdHp, source->Progress, source->ValueB, source->ValueC);
    // Setup has no parameter for this value, so it is copied on its own; CopyBlock leaves it out.
    target->AuxValue = source->AuxValue;
}

void ZKIngameUtil::SetBlockColor(ZKBlock* block, ZKBlockColor color)
{
    if (!block)
        return;
    switch (block->Type)
    {
    case T::Normal:
        block->Color = color;
        break;
    // These types keep the colour as a number in their carried value, and their own Color is left
    // as it was. Types not listed ignore the call.
    case T::G_RainbowBombMatch:
    case T::G_LineDecreaserMatch:
    case T::G_Balloon:
    case T::G_Jewel:
    case T::G_LockKey:
        block->SetCarriedValue(ZKToInt(color));
        break;
    default:
        break;
    }
}

bool ZKIngameUtil::IsSameCountType(ZKBlockType type, ZKBlockType countedType)
{
    // Folds the two ticket shapes into one type and the two duck sizes into another. Both sides
    // are folded, so the order of the arguments does not matter.
    auto canon = [](ZKBlockType t)
    {
        if (t == T::G_Ticket1x2)
            return T::G_Ticket2x1;
        if (t == T::G_Duck2x2)
            return T::G_Duck1x1;
        return t;
    };
    return canon(type) == canon(countedType);
}

bool ZKIngameUtil::IsMissionTargetAt(ZKGridPoint p, const ZKMissionTarget* target, const ZKBoardModel* board)
{
    if (!target || !board)
        return false;
    // For an animal target, a cell with any animal size counts; the target's colour and types are
    // not compared.
    if (target->IsAnimal)
    {
        const ZKBoardCell* c = board->GetCell(p);
        return c && c->AnimalSize != ZKAnimalSize::None;
    }
    return board->MatchesStageElement(p, target->Color, target->BlockType, target->CoverType,
                                      target->CementType, target->CellType);
}

bool ZKIngameUtil::IsRowNearPlayWindow(const ZKBoardModel& board, int y)
{
    // Both ends are included, with one extra row above: top 3 and bottom 11 let rows 2 to 11 pass.
    return board.GetTop() - 1 <= y && y <= board.GetBottom();
}

ZKGridPoint ZKIngameUtil::GetNeighbour(ZKGridPoint p, ZKBoardDirection direction)
{
    switch (direction)
    {
    case ZKBoardDirection::Top:
        return {p.x, p.y - 1};
    case ZKBoardDirection::Bottom:
        return {p.x, p.y + 1};
    case ZKBoardDirection::Left:
        return {p.x - 1, p.y};
    case ZKBoardDirection::Right:
        return {p.x + 1, p.y};
    }
    // Reached only by a value outside the four directions; the point comes back unchanged.
    return p;
}

// The offset slides along the side faced: Top of (4, 4) with offset 1 is (5, 3). A value outside
// the four directions gives (0, 0), not p as in GetNeighbour.
ZKGridPoint ZKIngameUtil::GetOffsetNeighbour(ZKGridPoint p, ZKBoardDirection direction, int offset)
{
    switch (direction)
    {
    case ZKBoardDirection::Top:
        return {p.x + offset, p.y - 1};
    case ZKBoardDirection::Bottom:
        return {p.x + offset, p.y + 1};
    case ZKBoardDirection::Left:
        return {p.x - 1, p.y + offset};
    case ZKBoardDirection::Right:
        return {p.x + 1, p.y + offset};
    }
    return {0, 0};
}

// Gives the side opposite to the offset, with x tested before y: (-1, 0) and (-1, 2) both give
// Right. A zero offset gives Left.
ZKBoardSide ZKIngameUtil::GetOffsetSide(ZKGridPoint offset)
{
    if (offset.x < 0)
        return ZKBoardSide::Right;
    if (offset.x > 0)
        return ZKBoardSide::Left;
    if (offset.y < 0)
        return ZKBoardSide::Bottom;
    if (offset.y > 0)
        return ZKBoardSide::Top;
    return ZKBoardSide::Left;
}

// Names the side of the target cell that the move comes in through: from (3, 5) to (2, 5) is
// Right. On a diagonal, x decides.
ZKEntrySide ZKIngameUtil::GetEntrySide(ZKGridPoint from, ZKGridPoint to)
{
    if (to.x < from.x)
        return ZKEntrySide::Right;
    if (from.x < to.x)
        return ZKEntrySide::Left;
    if (to.y < from.y)
        return ZKEntrySide::Bottom;
    if (from.y < to.y)
        return ZKEntrySide::Top;
    return ZKEntrySide::None;
}

// The answer is the side entered, not the heading: a move from (3, 5) to (2, 5) gives Right
// although x falls.
ZKBoardDirection ZKIngameUtil::GetDirectionBetween(ZKGridPoint from, ZKGridPoint to)
{
    // The same sides as GetEntrySide; equal points give Top.
    switch (GetEntrySide(from, to))
    {
    case ZKEntrySide::Right:
        return ZKBoardDirection::Right;
    case ZKEntrySide::Left:
        return ZKBoardDirection::Left;
    case ZKEntrySide::Bottom:
        return ZKBoardDirection::Bottom;
    default:
        return ZKBoardDirection::Top;
    }
}

// Equal directions and those at right angles give true; only the two facing pairs give false.
bool ZKIngameUtil::IsNotOpposite(ZKBoardDirection a, ZKBoardDirection b)
{
    using D = ZKBoardDirection;
    return !((a == D::Bottom && b == D::Top) || (a == D::Top && b == D::Bottom) ||
             (a == D::Left && b == D::Right) || (a == D::Right && b == D::Left));
}

ZKBoardDirection ZKIngameUtil::MirrorDirection(ZKMirrorMode mode, ZKBoardDirection direction)
{
    const int d = ZKToInt(direction);
    if (mode != ZKMirrorMode::TopBottom || d < 0 || d > 3)
        return direction;
    // Swaps 0 with 1 and 2 with 3, so mirroring twice restores the direction. The range check
    // above keeps the index inside the table.
    static constexpr int Mirror[4] = {1, 0, 3, 2};
    return static_cast<ZKBoardDirection>(Mirror[d]);
}

bool ZKIngameUtil::IsFallEnd(const ZKBoardModel& board, int x, int y)
{
    const ZKBoardCell* cell = board.GetCell(x, y);
    if (!cell)
        return true;
    // Tested before FallTo is looked at, so a portal source is never an end, whatever lies below.
    if (cell->CurrentPortalRole == ZKPortalRole::Src)
        return false;
    const ZKBlock* below = board.GetBlock(cell->FallTo);
    if (!below)
        return true;
    const ZKBoardCell* belowCell = board.GetCell(cell->FallTo);
    // A block below with colour None or Unusable ends the fall, unless its cell is a pipe. With
    // any other colour the answer is false.
    return (below->Color == C::None || below->Color == C::Unusable) && !belowCell->IsPipe();
}

int32_t ZKIngameUtil::FindBlockValuePoint(std::span<const ZKBlockValuePointEntry> entries, ZKBlockColor color,
                                          ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover,
                                          ZKCellFloor floor, ZKValuePointTargetKind targetKind,
                                          bool includeUnbeatable, int32_t value01, bool isPvp)
{
    for (const ZKBlockValuePointEntry& e : entries)
    {
        // Entries only for PvP are skipped outside it, while the others serve both modes. The
        // unbeatable mark and Value01 have to match exactly.
        if ((!isPvp && e.IsOnlyPvp) || e.IncludeUnbeatable != includeUnbeatable || e.Value01 != value01)
            continue;
        // Exactly one key is compared: the first that the block has.
        bool pass = false;
        // The order sets the priority. A Red block under IceBrick with no cover is compared by
        // overlay alone, so its type and colour play no part. If every key is None, nothing passes
        // and the result is 0.
        if (cover != ZKBlockCover::None)
            pass = cover == e.BlockPropTypeExt;
        else if (overlay != ZKBlockOverlay::None)
            pass = overlay == e.BlockPropType;
        else if (type != T::None)
            pass = type == e.BlockTypeExt;
        else if (floor != ZKCellFloor::None)
            pass = floor == e.CellType;
        else if (targetKind != ZKValuePointTargetKind::None)
            pass = targetKind == e.FishTargetType;
        else if (color != C::None)
            pass = color == e.BlockType;
        // The first match wins, so the order of the table matters when several entries fit.
        if (pass)
            return GetValuePoint(e, isPvp);
    }
    return 0;
}

int32_t ZKIngameUtil::GetValuePoint(const ZKBlockValuePointEntry& entry, bool isPvp)
{
    // A PvpPoint of 0 means there is no separate value: Point 10 with PvpPoint 0 gives 10 in PvP,
    // and with PvpPoint 15 it gives 15.
    return (isPvp && entry.PvpPoint != 0) ? entry.PvpPoint : entry.Point;
}

int32_t ZKIngameUtil::GetComboGradePoint(const std::vector<int32_t>& comboList, int n)
{
    if (n <= 0 || comboList.empty())
        return 0;
    // Combos count from 1: with three entries, n = 2 reads index 1 and n = 7 reads index 2. The
    // check for n <= 0 must come first, as a negative n would turn into a huge size_t and pick the
    // last entry.
    const size_t i = std::min(static_cast<size_t>(n), comboList.size()) - 1;
    return comboList[i];
}
