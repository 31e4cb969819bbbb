/*
 * Turns play events into points from the fields and lists of the category's table. Target values
 * come from a scan of a rule list where the first fit wins, combo points from a list indexed by
 * combo count, and special-block points from fields chosen by kind. The methods are const and keep
 * no state between calls.
 */
#include "ZKIngameCommonCategory.h"

#include <algorithm>
#include <utility>

namespace
{
// Only the first set part counts: a target with a cover and a colour is compared by cover alone,
// so an entry with the right colour still fails when the covers differ.
bool MatchesFirstSetPart(const ZKIngameBlockValuePoint& e, const ZKIngameTargetDescriptor& t)
{
    if (t.Cover != ZKBlockCover::None)
        return e.BlockPropTypeExt == t.Cover;
    if (t.Overlay != ZKBlockOverlay::None)
        return e.BlockPropType == t.Overlay;
    if (t.Kind != ZKBlockKind::None)
        return e.BlockTypeExt == t.Kind;
    if (t.Floor != ZKCellFloor::None)
        return e.CellType == t.Floor;
    if (t.FishTarget != ZKFishTarget::None)
        return e.FishTargetType == t.FishTarget;
    if (t.Color != ZKBlockColor::None)
        return e.BlockType == t.Color;
    return false;
}

// The special blocks that grade points know, in the order of the merge fields.
enum class Special
{
    // The order supplies the row and column numbers of the merge table, so Other must stay last.
    Wing,
    Stripe,
    Diamond,
    CandyRainbow,
    Other,
};

Special SpecialOf(ZKBlockKind kind)
{
    switch (kind)
    {
    case ZKBlockKind::G_WingBomb:
        return Special::Wing;
    case ZKBlockKind::G_StripeBomb_X:
    case ZKBlockKind::G_StripeBomb_Y:
        return Special::Stripe;
    case ZKBlockKind::G_DiamondBomb:
        return Special::Diamond;
    case ZKBlockKind::G_CandyRainbow:
        return Special::CandyRainbow;
    default:
        return Special::Other;
    }
}
} // namespace

int32_t ZKIngameCommonCategory::GetTargetValuePoint(const ZKIngameTargetDescriptor& target, bool unbeatable,
                                                    int32_t value, bool pvp, bool servesOpenMission) const
{
    int32_t point = 0;
    for (const auto& entry : IngameWingTargetBlockValuePointList)
    {
        if ((entry->IsOnlyPvp && !pvp) || entry->IncludeUnbeatable != unbeatable || entry->Value01 != value)
            continue;
        if (!MatchesFirstSetPart(*entry, target))
            continue;
        // A PvpPoint of 0 counts as not set: with Point 50, PvP play gets 80 from a PvpPoint of
        // 80, but 50 from a PvpPoint of 0.
        point = pvp && entry->PvpPoint != 0 ? entry->PvpPoint : entry->Point;
        break;
    }
    // The bonus is added even when no entry matched and point is still 0.
    return servesOpenMission ? point + WingTargetMissionBonusPoint : point;
}

int32_t ZKIngameCommonCategory::GetComboGradePoint(int32_t combo) const
{
    if (combo <= 0 || AddGradePointPerComboList.empty())
        return 0;
    // With three entries, combo 2 reads index 1, while combo 5 is cut to 3 and reads index 2.
    const size_t n = std::min(static_cast<size_t>(combo), AddGradePointPerComboList.size());
    return AddGradePointPerComboList[n - 1];
}

int32_t ZKIngameCommonCategory::GetMakeSpecialGradePoint(ZKBlockKind made) const
{
    switch (SpecialOf(made))
    {
    case Special::Wing:
        return GradePointPerMakeSpecialBlockWing;
    case Special::Stripe:
        return GradePointPerMakeSpecialBlockStripe;
    case Special::Diamond:
        return GradePointPerMakeSpecialBlockDiamondBomb;
    case Special::CandyRainbow:
        return GradePointPerMakeSpecialBlockCandyRainbow;
    case Special::Other:
        break;
    }
    return 0;
}

int32_t ZKIngameCommonCategory::GetMergeGradePoint(ZKBlockKind a, ZKBlockKind b) const
{
    Special x = SpecialOf(a);
    Special y = SpecialOf(b);
    if (x == Special::Other || y == Special::Other)
        return 0;
    // Sorting the pair means only the upper half of the table is read: diamond with wing is (2, 0)
    // and becomes (0, 2).
    if (y < x)
        std::swap(x, y);
    using S = Special;
    const int32_t table[4][4] = {
        {GradePointPerMergeWingWing, GradePointPerMergeWingStripe, GradePointPerMergeWingDiamond,
         GradePointPerMergeWingRainbow},
        {0, GradePointPerMergeStripeStripe, GradePointPerMergeStripeDiamondBomb,
         GradePointPerMergeStripeCandyRainbow},
        {0, 0, GradePointPerMergeDiamondDiamond, GradePointPerMergeDiamondCandyRainbow},
        {0, 0, 0, GradePointPerMergeCandyRainbowCandyRainbow},
    };
    // Stops the build if a new enumerator shifts the indexes away from the 4 by 4 table.
    static_assert(static_cast<int>(S::CandyRainbow) == 3);
    return table[static_cast<int>(x)][static_cast<int>(y)];
}
