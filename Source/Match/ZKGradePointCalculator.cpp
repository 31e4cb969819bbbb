/*
 * Looks up the points for a play event in the table and books them on the info's finish, play and
 * per-event totals, depending on the kind of event. Both pointers are borrowed, and Release merely
 * drops them. Outside solo mode nothing is booked.
 */
#include "ZKGradePointCalculator.h"

#include "ZKGradePointTable.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"

using E = ZKGradePointEvent;

// Null pointers are accepted and still answer true; AddGradePoint tests them on each call.
bool ZKGradePointCalculator::Init(ZKIngameInfoData* info, const ZKGradePointTable* table)
{
    m_info = info;
    m_table = table;
    return true;
}

void ZKGradePointCalculator::Release()
{
    m_info = nullptr;
    m_table = nullptr;
}

int32_t ZKGradePointCalculator::GetSpecialBlockGradePoint(const ZKGradePointTable& table, int)
{
    return table.GradePointPerSpecialBlockMake;
}

// Follows m_table unchecked, so the caller must have tested it.
int32_t ZKGradePointCalculator::PointsFor(ZKGradePointEvent event, int32_t count) const
{
    const ZKGradePointTable& t = *m_table;
    switch (event)
    {
    // This is the one event multiplied by the count: 3 blocks at 10 points give 30. A combo uses
    // the count for its list lookup, and the other events ignore it.
    case E::DestroyBlock: return count * t.GradePointPerAttack;
    case E::ContinuousMakeSpecialBlock: return t.GradePointPerSpecialBlockMake;
    case E::MakeSpecialBlockWing: return t.GradePointPerMakeSpecialBlockWing;
    case E::MakeSpecialBlockStripe: return t.GradePointPerMakeSpecialBlockStripe;
    case E::MakeSpecialBlockDiamondBomb: return t.GradePointPerMakeSpecialBlockDiamondBomb;
    case E::MakeSpecialBlockCandyRainbow: return t.GradePointPerMakeSpecialBlockCandyRainbow;
    case E::MergeWingWing: return t.GradePointPerMergeWingWing;
    case E::MergeWingStripe: return t.GradePointPerMergeWingStripe;
    case E::MergeWingDiamondBomb: return t.GradePointPerMergeWingDiamond;
    case E::MergeWingRainbow: return t.GradePointPerMergeWingRainbow;
    case E::MergeStripeStripe: return t.GradePointPerMergeStripeStripe;
    case E::MergeStripeDiamondBomb: return t.GradePointPerMergeStripeDiamondBomb;
    case E::MergeStripeCandyRainbow: return t.GradePointPerMergeStripeCandyRainbow;
    case E::MergeDiamondBombDiamondBomb: return t.GradePointPerMergeDiamondDiamond;
    case E::MergeDiamondBombCandyRainbow: return t.GradePointPerMergeDiamondCandyRainbow;
    case E::MergeCandyRainbowCandyRainbow: return t.GradePointPerMergeCandyRainbowCandyRainbow;
    case E::Combo: return ZKIngameUtil::GetComboGradePoint(t.AddGradePointPerComboList, count);
    default: return 0;
    }
}

int32_t ZKGradePointCalculator::AddGradePoint(ZKGradePointEvent event, int32_t count)
{
    if (!m_info || !m_table || !ZKIngameUtil::IsSoloMode(m_info) || event == E::None)
        return 0;
    // The counter goes up even if the table gives the event 0 points.
    if (event == E::ContinuousMakeSpecialBlock)
        ++m_info->ContinuousSpecialCount;
    const int32_t p = PointsFor(event, count);
    const int e = ZKToInt(event);
    // The comparison relies on the numeric order of the events: one inserted between these two
    // ends is booked by this branch without further change, and moving an end changes which totals
    // are fed.
    if (e >= ZKToInt(E::DestroyBlock) && e <= ZKToInt(E::MakeSpecialBlockCandyRainbow))
    {
        m_info->AddFinishGradePoint(p);
        m_info->AddPlayGradePoint(p);
        m_info->AddGradePoint(event, p);
    }
    else if (e >= ZKToInt(E::MergeWingWing) && e <= ZKToInt(E::MergeCandyRainbowCandyRainbow))
    {
        // Merges leave the finish total alone.
        m_info->AddPlayGradePoint(p);
        m_info->AddGradePoint(event, p);
    }
    else if (event == E::Combo)
    {
        // Combos are the reverse of merges: they feed the finish total but not the play total.
        m_info->AddFinishGradePoint(p);
        m_info->AddGradePoint(event, p);
    }
    else
    {
        // An event outside the groups above is still passed on to the info, with 0 points.
        m_info->AddGradePoint(event, 0);
    }
    return p;
}
