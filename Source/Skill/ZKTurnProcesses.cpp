/*
 * Plays one turn as a chain: StartGame and StartTurn pass on at once, ExecuteSkill uses the skill,
 * ProcessBlockLoop settles the board, and EndTurn asks the context for a rebuild.
 */
#include "ZKTurnProcesses.h"

#include "ZKActorManager.h"
#include "ZKBlock.h"
#include "ZKBlockGenerator.h"
#include "ZKBoardModel.h"
#include "ZKIngameInfoData.h"
#include "ZKRandom.h"
#include "ZKSkillExecuterManager.h"
#include "ZKSkillExplainContext.h"
#include "ZKSkillExplainStateMachine.h"

void ZKTurnProcess_StartGame::OnRun()
{
    SetNextKind(ZKTurnProcessKind::None);
    Finish();
    m_refs.Machine->GoStartTurn();
}

void ZKTurnProcess_StartTurn::OnRun()
{
    m_refs.Generator->ResetMoveStates();
    m_refs.Machine->GoExecuteSkill();
}

bool ZKTurnProcess_ExecuteSkill::OnInit()
{
    m_usable.reserve(32);
    m_unusable.reserve(32);
    return true;
}

namespace
{
uint32_t UidAt(const ZKBoardModel& board, ZKGridPoint p)
{
    const ZKBlock* block = board.GetBlock(p.x, p.y);
    return block != nullptr ? block->Uid : 0u;
}
} // namespace

void ZKTurnProcess_ExecuteSkill::OnRun()
{
    const ZKSkillInstance* skill = m_refs.Context->GetSkill();
    const ZKBoardModel& board = *m_refs.Board;
    // Integer division: a 9 by 9 board gives cell (4, 4), an 8 by 8 board also (4, 4). PvP keeps
    // this cell when no block is usable.
    ZKGridPoint target{board.GetWidth() / 2, board.GetHeight() / 2};
    if (m_refs.Info->IsPvpMode())
    {
        m_usable.clear();
        m_unusable.clear();
        m_refs.Executers->SplitTargets(skill, m_usable, m_unusable);
        if (!m_usable.empty())
            target =
                m_usable[static_cast<size_t>(m_refs.Random->Range(0, static_cast<int32_t>(m_usable.size())))]
                    ->Position;
    }
    // An empty cell passes uid 0. The second uid is that of the block at cell (0, 0).
    m_refs.Executers->Use(skill, UidAt(board, target), UidAt(board, {0, 0}),
                          m_refs.Context->IsConsumeItem() ? ZKSkillUseKind::UseItem
                                                          : ZKSkillUseKind::UseSkill);
    SetNextKind(ZKTurnProcessKind::ProcessBlockLoop);
    Finish();
}

void ZKTurnProcess_ProcessBlockLoop::OnRun()
{
    // Phase 0 lets blocks fall, phase 1 runs one block step. A step that ran leads back to phase
    // 0, as it may have opened gaps; the turn ends once no step is pending.
    if (m_phase == 0)
    {
        StepDownAll();
        m_phase = 1;
        return;
    }
    if (RunPendingBlockStep())
    {
        m_phase = 0;
        return;
    }
    SetNextKind(ZKTurnProcessKind::EndTurn);
    Finish();
}

void ZKTurnProcess_EndTurn::OnRun()
{
    // Only schedules the rebuild. Building here would destroy the machine and this process while
    // OnRun is still running.
    m_refs.Context->RestartDemo();
    SetNextKind(ZKTurnProcessKind::None);
    Finish();
}
