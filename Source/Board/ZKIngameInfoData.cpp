/*
 * Books the progress of one play: mission counts, grade points, turns, seen block types and busy
 * counters. Target lookups go through FindMissionTargetIndex, which settles on the first match,
 * while HasOpenMissionTarget considers every target that is still open. IsFinishTime decides which
 * of the phase counters take points, so it has to be set before the points of the finish phase are
 * booked.
 */
#include "ZKIngameInfoData.h"

#include "ZKBlock.h"
#include "ZKBoardCell.h"

#include <algorithm>

void ZKIngameInfoData::Reset()
{
    // Keeps the lists' storage, so a play restart allocates nothing.
    auto targets = std::move(MissionTargets);
    // The lists are moved out before the assignment below, which would otherwise replace their
    // buffers with empty ones.
    auto seen = std::move(SeenBlockTypes);
    auto thresholds = std::move(GradeThresholds);
    auto supplied = std::move(SuppliedTypesThisTurn);
    *this = ZKIngameInfoData{};
    // The lists still hold the last play's entries here; clear drops those but keeps the capacity.
    targets.clear();
    seen.clear();
    thresholds.clear();
    supplied.clear();
    SuppliedTypesThisTurn = std::move(supplied);
    MissionTargets = std::move(targets);
    SeenBlockTypes = std::move(seen);
    GradeThresholds = std::move(thresholds);
}

// The pointer leads into the MissionTargets vector, so it must not be kept across AddMissionTarget
// or Reset, which may move or drop the entries.
ZKMissionTarget* ZKIngameInfoData::FindMissionTarget(ZKBlockColor color, ZKBlockType type,
                                                     ZKBlockOverlay cover, ZKBlockCover cement,
                                                     ZKCellFloor cell, bool isAnimal, bool any)
{
    const int i = FindMissionTargetIndex(color, type, cover, cement, cell, isAnimal, any);
    return i < 0 ? nullptr : &MissionTargets[static_cast<size_t>(i)];
}

int ZKIngameInfoData::FindMissionTargetIndex(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                                             ZKBlockCover cement, ZKCellFloor cell, bool isAnimal,
                                             bool any) const
{
    // The first match wins; if two targets match the same arguments, the later one is not reached
    // through this lookup.
    for (size_t i = 0; i < MissionTargets.size(); ++i)
    {
        if (MissionTargets[i].Matches(color, type, cover, cement, cell, isAnimal, any))
            return static_cast<int>(i);
    }
    return -1;
}

ZKMissionTarget* ZKIngameInfoData::GetMissionTargetAt(int index)
{
    if (index < 0 || index >= GetMissionTargetCount())
        return nullptr;
    return &MissionTargets[static_cast<size_t>(index)];
}

int ZKIngameInfoData::GetMissionTargetRemain(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                                             ZKBlockCover cement, ZKCellFloor cell, bool isAnimal) const
{
    const int i = FindMissionTargetIndex(color, type, cover, cement, cell, isAnimal, false);
    // -1 means that no target matches, which keeps it apart from a target with 0 remaining.
    return i < 0 ? -1 : MissionTargets[static_cast<size_t>(i)].GetRemain();
}

bool ZKIngameInfoData::IsMissionTargetComplete(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                                               ZKBlockCover cement, ZKCellFloor cell, bool isAnimal) const
{
    const int i = FindMissionTargetIndex(color, type, cover, cement, cell, isAnimal, false);
    // A missing target gives false, so false alone does not prove that an open target exists.
    return i >= 0 && MissionTargets[static_cast<size_t>(i)].IsComplete();
}

bool ZKIngameInfoData::HasOpenMissionTarget(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                                            ZKBlockCover cement, ZKCellFloor cell, bool isAnimal,
                                            bool any) const
{
    // Looks past completed targets: if the first match is complete and a second one is open, this
    // answers true although IsMissionTargetComplete does too.
    return std::any_of(MissionTargets.begin(), MissionTargets.end(),
                       [&](const ZKMissionTarget& t) {
                           return !t.IsComplete() &&
                                  t.Matches(color, type, cover, cement, cell, isAnimal, any);
                       });
}

bool ZKIngameInfoData::HasOpenColorTarget(ZKBlockColor color) const
{
    return HasOpenMissionTarget(color, ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None,
                                ZKCellFloor::None, false, false);
}

int ZKIngameInfoData::GetTotalMissionRemain() const
{
    int sum = 0;
    for (const ZKMissionTarget& t : MissionTargets)
    {
        // Completed targets are left out, so whatever GetRemain gives for them cannot change the
        // sum.
        if (!t.IsComplete())
            sum += t.GetRemain();
    }
    return sum;
}

bool ZKIngameInfoData::IsAllMissionComplete() const
{
    // all_of is true for an empty list, so a play without targets counts as complete.
    return std::all_of(MissionTargets.begin(), MissionTargets.end(),
                       [](const ZKMissionTarget& t) { return t.IsComplete(); });
}

bool ZKIngameInfoData::CountMissionBlock(const ZKBlock& block)
{
    // Looks up by colour and type alone; overlay, cover and floor are passed as None even if the
    // block carries some.
    ZKMissionTarget* t = FindMissionTarget(block.Color, block.Type, ZKBlockOverlay::None, ZKBlockCover::None,
                                           ZKCellFloor::None, false, false);
    // False covers both cases: no matching target, or a target whose AddCount refused.
    return t && t->AddCount();
}

bool ZKIngameInfoData::CountMissionCellLayer(const ZKBoardCell& cell)
{
    // The reverse of the block lookup: only the floor is given. It is read at the time of the
    // call, so the cell must still show the floor to be counted.
    ZKMissionTarget* t = FindMissionTarget(ZKBlockColor::None, ZKBlockType::None, ZKBlockOverlay::None,
                                           ZKBlockCover::None, cell.Floor, false, false);
    return t && t->AddCount();
}

void ZKIngameInfoData::MarkBlockTypeSeen(ZKBlockType type)
{
    if (IsBlockTypeSeen(type))
        return;
    // Room for every kind with the first one, so a kind first taken off in a
    // later turn allocates nothing.
    if (SeenBlockTypes.capacity() == 0)
        SeenBlockTypes.reserve(SeenBlockTypeRoom);
    SeenBlockTypes.push_back(type);
}

bool ZKIngameInfoData::IsBlockTypeSeen(ZKBlockType type) const
{
    return std::find(SeenBlockTypes.begin(), SeenBlockTypes.end(), type) != SeenBlockTypes.end();
}

void ZKIngameInfoData::AddFinishGradePoint(int64_t points)
{
    if (IsFinishTime)
        FinishGradePoint += points;
}

void ZKIngameInfoData::AddPlayGradePoint(int64_t points)
{
    if (!IsFinishTime)
        PlayGradePoint += points;
}

void ZKIngameInfoData::AddGradePoint(ZKGradePointEvent, int64_t points)
{
    // Score grows in both phases, so points of the finish phase can still raise the grade.
    Score += points;
    if (!IsFinishTime)
        TurnScore += points;
    // Runs from the highest threshold down, so the first one reached decides. With thresholds 100,
    // 200, 300 and a score of 250, index 2 fails and index 1 gives grade 2. Below the first
    // threshold, or with no thresholds, Grade keeps its value.
    for (size_t i = GradeThresholds.size(); i-- > 0;)
    {
        if (Score >= GradeThresholds[i])
        {
            Grade = static_cast<int32_t>(i) + 1;
            return;
        }
    }
}

void ZKIngameInfoData::UseTurn()
{
    if (IsMoveTurnMode())
    {
        // With no moves left neither counter changes. From 1 left, a call gives 0 left and one
        // more Turn, and the next call does nothing. Other modes have no such limit and just count
        // Turn.
        if (RemainMoveTurn < 1)
            return;
        --RemainMoveTurn;
    }
    ++Turn;
}

bool ZKIngameInfoData::IsAnyDirectBusy() const
{
    return TargetMoveBusy > 0 || SkillCollectMoveBusy > 0 || CarpetMissionMoveBusy > 0 ||
           CellChangeBusy > 0 || AttackMoveBusy > 0 || GimmickMoveBusy > 0;
}

void ZKIngameInfoData::ResetDirectBusy()
{
    // Drops every hold at once. An End call arriving later finds 0, if nothing began since, and
    // Lower leaves it there instead of going negative.
    TargetMoveBusy = SkillCollectMoveBusy = CarpetMissionMoveBusy = CellChangeBusy = AttackMoveBusy =
        GimmickMoveBusy = 0;
}
