/*
 * Slides the blocks of one colour sideways by repeated swaps with their neighbours.
 * CollectSweepTargets finds blocks that could move, and Execute takes the colour of a random one.
 * SweepPass then runs until a pass swaps nothing, writing each move into the blocks' move steps.
 * ShowSweep turns those steps into records, so it has to run between the last pass and the final
 * reset.
 */
#include "ZKSkillExecuter_Broomstick.h"

#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKRandom.h"

namespace
{
// A colour with this many blocks or fewer is not worth sweeping.
constexpr int kThinColorCount = 3;
} // namespace

bool ZKSkillExecuter_Broomstick::IsMovableBlock(const ZKBlock* block) const
{
    return block != nullptr && block->Color != ZKBlockColor::Unusable && !block->IsImmovable();
}

// Answers a reference to m_targets, which the next call or clear empties. The thinning below walks
// from the back, so that an erase does not shift entries still to be visited.
const std::vector<ZKBlock*>& ZKSkillExecuter_Broomstick::CollectSweepTargets(const ZKSkillInstance& skill)
{
    m_targets.clear();
    CollectCandidates(skill, ZKBlockColor::None, ZKBlockColor::None, ZKBlockColor::None, false);
    const ZKPlayArea area = m_refs.Process->GetPlayArea(true);
    // Counts only movable blocks inside the play area: a colour with 3 of them is thinned out, one
    // with 4 stays.
    const auto countOf = [&](ZKBlockColor color)
    {
        int n = 0;
        for (int y = area.MinY; y < area.MaxY; ++y)
            for (int x = area.MinX; x < area.MaxX; ++x)
                if (const ZKBlock* b = m_refs.Board->GetBlock(x, y); IsMovableBlock(b) && b->Color == color)
                    ++n;
        return n;
    };
    // The last candidate is never thinned away.
    for (size_t i = m_candidates.size(); i-- > 0 && m_candidates.size() > 1;)
        if (countOf(m_candidates[i]->Color) <= kThinColorCount)
            m_candidates.erase(m_candidates.begin() + static_cast<std::ptrdiff_t>(i));
    const int side = IsNormalSide() ? 1 : -1;
    for (ZKBlock* b : m_candidates)
    {
        // A candidate is a target only if the next cell towards the sweep side holds a movable
        // block of another colour, one it could trade places with.
        const ZKBlock* next = m_refs.Board->GetBlock(b->Position.x + side, b->Position.y);
        if (IsMovableBlock(next) && next->Color != b->Color)
            m_targets.push_back(b);
    }
    m_candidates.clear();
    return m_targets;
}

bool ZKSkillExecuter_Broomstick::CanUse(const ZKSkillInstance& skill, uint32_t, uint32_t)
{
    const bool found = !CollectSweepTargets(skill).empty();
    m_targets.clear();
    return found;
}

bool ZKSkillExecuter_Broomstick::Execute(const ZKSkillInstance& skill, uint32_t, uint32_t,
                                         ZKSkillUseKind useKind)
{
    if (CollectSweepTargets(skill).empty() || m_refs.Random == nullptr)
        return false;
    // Drawing a block rather than a colour favours common colours: with 6 red and 2 blue targets,
    // red comes up three times in four.
    const ZKBlockColor color =
        m_targets[static_cast<size_t>(m_refs.Random->Range(0, static_cast<int32_t>(m_targets.size())))]
            ->Color;
    m_targets.clear();
    // Passes count from 0 and skip blocks whose LastMoveStep is not below the pass number, so
    // marks from earlier moves would block the sweep.
    m_refs.Board->ResetMoveStates();
    bool moved = false;
    // This ends because each swap brings a block of the colour one cell nearer the sweep side and
    // no swap takes one back.
    for (int pass = 0; SweepPass(pass, color); ++pass)
        moved = true;
    ShowSweep(skill, useKind, color);
    m_refs.Board->ResetMoveStates();
    return moved;
}

bool ZKSkillExecuter_Broomstick::SweepPass(int pass, ZKBlockColor color)
{
    const ZKPlayArea area = m_refs.Process->GetPlayArea(true);
    const bool normal = IsNormalSide();
    bool swapped = false;
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int k = 0; k < area.MaxX - area.MinX; ++k)
        {
            // p is the cell nearer the sweep side and q the one behind it. With x from 0 to 7 on
            // the normal side, the pairs run (6, 5), (5, 4) and so on down to (1, 0).
            const ZKGridPoint p = normal ? ZKGridPoint{area.MaxX - 1 - k, y} : ZKGridPoint{area.MinX + k, y};
            const ZKGridPoint q =
                normal ? ZKGridPoint{area.MaxX - 2 - k, y} : ZKGridPoint{area.MinX + k + 1, y};
            // The last k puts q just outside the area, where there is nothing to pull in.
            if (!area.Contains(q.x, q.y))
                continue;
            ZKBlock* other = m_refs.Board->GetBlock(p);
            ZKBlock* swept = m_refs.Board->GetBlock(q);
            // A block that has moved in this pass is left out. In a row R R G swept right for R, G
            // trades with the nearer R and must wait for the next pass to trade with the other;
            // without the mark it would slide two cells at once.
            if (!IsMovableBlock(other) || other->LastMoveStep >= pass || other->Color == color ||
                !IsMovableBlock(swept) || swept->LastMoveStep >= pass || swept->Color != color)
                continue;
            m_refs.Board->SwapBlocks(q.x, q.y, p.x, p.y);
            // The pointers still follow the blocks after the swap: swept now stands at p and other
            // at q, as the two recorded steps say.
            swept->LastMoveStep = pass;
            other->LastMoveStep = pass;
            const ZKBoardDirection toward = normal ? ZKBoardDirection::Right : ZKBoardDirection::Left;
            const ZKBoardDirection away = normal ? ZKBoardDirection::Left : ZKBoardDirection::Right;
            swept->AddMoveStep(pass, q, p, toward, away, false, 0, 0, false, normal, ZKPipeRole::None);
            other->AddMoveStep(pass, p, q, away, toward, false, 0, 0, false, normal, ZKPipeRole::None);
            swapped = true;
        }
    return swapped;
}

void ZKSkillExecuter_Broomstick::ShowSweep(const ZKSkillInstance& skill, ZKSkillUseKind useKind,
                                           ZKBlockColor color)
{
    if (!IsShowing())
        return;
    const ZKBoardModel& board = *m_refs.Board;
    for (int x = board.GetLeft(); x < board.GetRight(); ++x)
        for (int y = board.GetTop(); y < board.GetBottom(); ++y)
        {
            const ZKBlock* b = board.GetBlock(x, y);
            // Blocks without steps were not touched by the sweep and get no record.
            if (b == nullptr || b->GetMoveStepCount() == 0)
                continue;
            // A swept block is also shown where it started its slide.
            ZKBlockRecord* start = nullptr;
            // For a block that was merely pushed aside start stays null. For a swept one the
            // snapshot holds the final cell, so its position is set back to where the first step
            // began.
            if (b->Color == color && (start = Snapshot(b)) != nullptr)
                start->Position = b->MoveSteps.front().From;
            if (ZKRenderFields_Skill* r =
                    MakeSkillRecord(ZKRenderKind::SkillBroomstick, skill, useKind, 0.0f, start))
            {
                // Taken with the block already in its final cell; the copied steps hold the path
                // that led there.
                r->MoveRecord = Snapshot(b);
                r->MoveSteps = b->MoveSteps;
                EnqueueSkillRecord(r);
            }
        }
}
