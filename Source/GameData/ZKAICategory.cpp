/*
 * Looks up what a bot's move is worth and how many of its best candidates it passes over.
 * GetBlockPoint walks the entries of the requested kind and gives each to Matches, which compares
 * the fields that count for that kind; gimmick entries go on to GimmickMatches.
 * CountMissedCandidates stands apart and uses only MissRate and the caller's draws.
 */
#include "ZKAICategory.h"

namespace
{
// The two stripe bombs score alike.
ZKBlockKind PointKindOf(ZKBlockKind kind)
{
    return kind == ZKBlockKind::G_StripeBomb_Y ? ZKBlockKind::G_StripeBomb_X : kind;
}

template <class T> bool Complete(const std::function<bool(T)>& check, T value)
{
    // Calling an empty std::function throws, so it is tested first.
    return check && check(value);
}

// One matching target with an open mission is enough. A target whose mission is complete does not
// end the test; the next one is still tried.
bool GimmickMatches(const ZKAIBlockPointData& e, const ZKAIPointQuery& q)
{
    const ZKBlockKind kind = PointKindOf(e.BlockTypeExt);
    if (kind != ZKBlockKind::None && kind == PointKindOf(q.Kind) && e.Value01 == q.Value01 &&
        !Complete(q.IsKindMissionComplete, q.Kind))
        return true;
    if (e.BlockPropType != ZKBlockOverlay::None && e.BlockPropType == q.Overlay &&
        !Complete(q.IsOverlayMissionComplete, q.Overlay))
        return true;
    if (e.BlockPropTypeExt != ZKBlockCover::None && e.BlockPropTypeExt == q.Cover &&
        !Complete(q.IsCoverMissionComplete, q.Cover))
        return true;
    return e.CellType != ZKCellFloor::None && e.CellType == q.Floor &&
           !Complete(q.IsFloorMissionComplete, q.Floor);
}

bool Matches(const ZKAIBlockPointData& e, const ZKAIPointQuery& q)
{
    const ZKBlockKind kind = PointKindOf(e.BlockTypeExt);
    switch (e.PointType)
    {
    case ZKAIPointKind::Merge:
        // A merge needs both blocks; a query missing one would match a row by its blank half.
        return q.Kind != ZKBlockKind::None && q.Kind2 != ZKBlockKind::None && kind == PointKindOf(q.Kind) &&
               PointKindOf(e.BlockTypeExt2) == PointKindOf(q.Kind2);
    case ZKAIPointKind::SpecialBlockMatch:
    case ZKAIPointKind::SpecialBlockMake:
    case ZKAIPointKind::PvpSpecialBlockMake:
        return kind != ZKBlockKind::None && kind == PointKindOf(q.Kind);
    case ZKAIPointKind::Gimmick:
        return GimmickMatches(e, q);
    case ZKAIPointKind::Animal:
        return !q.IsAnimalMissionComplete;
    case ZKAIPointKind::HeartRing:
        return !q.IsHeartMissionComplete;
    case ZKAIPointKind::Pull:
        // None is not excluded here, so a pull query without a kind matches a row without one.
        return q.IsPullPlay && kind == PointKindOf(q.Kind);
    case ZKAIPointKind::NormalBlock:
    case ZKAIPointKind::Wall:
    case ZKAIPointKind::BlackBlockMatch:
    case ZKAIPointKind::ColorCurtain:
        return true;
    }
    return false;
}
} // namespace

size_t ZKAIData::CountMissedCandidates(size_t candidates, const std::function<float()>& draw01) const
{
    size_t missed = 0;
    // With 3 candidates, a MissRate of 0.3 and draws of 0.1 and 0.5, one is missed. Draws of 0.1
    // and 0.2 miss two, and no third draw is taken; an extra draw would shift the generator and
    // break the replay.
    while (candidates - missed >= 2 && draw01() <= MissRate)
        ++missed;
    return missed;
}

int32_t ZKAICategory::GetBlockPoint(ZKAIPointKind kind, const ZKAIPointQuery& query) const
{
    int32_t point = 0;
    for (const auto& entry : AIBlockPointDataList)
        if (entry->PointType == kind && Matches(*entry, query))
            point = entry->Point;
    return point;
}
