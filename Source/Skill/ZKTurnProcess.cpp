/*
 * Supplies what the turn processes share: entry, readiness, and the block steps and falls they
 * pass on to the board's parts.
 */
#include "ZKTurnProcess.h"

#include "ZKBlockGenerator.h"
#include "ZKBlockHitProcessor.h"
#include "ZKIRenderSink.h"
#include "ZKISkillExplainView.h"
#include "ZKSkillExplainContext.h"

bool ZKTurnProcess::Init(ZKTurnProcessKind kind, const ZKTurnProcessRefs& refs)
{
    m_kind = kind;
    m_refs = refs;
    return OnInit();
}

// Clears the last pass's result, since the same object is entered again. With both times at 0 the
// process can run at once.
bool ZKTurnProcess::Enter(const ZKTurnProcessArg* arg)
{
    if (arg != nullptr && arg->Kind != m_kind)
        return false;
    m_done = false;
    m_nextKind = ZKTurnProcessKind::None;
    m_elapsed = 0.0f;
    m_wait = 0.0f;
    return OnEnter(arg);
}

// Queued presentation holds the process back even after its wait has passed.
bool ZKTurnProcess::IsReady() const
{
    return m_elapsed >= m_wait && (m_refs.View == nullptr || !m_refs.View->HasQueuedPresentation());
}

void ZKTurnProcess::Run()
{
    m_wait = 0.0f;
    OnRun();
}

void ZKTurnProcess::Release()
{
    OnRelease();
    m_refs = {};
}

bool ZKTurnProcess::RunPendingBlockStep()
{
    return m_refs.Process != nullptr && m_refs.Process->RunBlockStep();
}

void ZKTurnProcess::StepDownAll()
{
    if (m_refs.Generator == nullptr || !m_refs.Generator->StepDownAll())
        return;
    // The number is taken only when something moved, so shown falls count 0, 1, 2 without gaps.
    if (m_refs.View != nullptr && m_refs.Context != nullptr)
        m_refs.View->GetRenderSink().QueueFullStepDown(m_refs.Context->TakeFallDownCount());
}
