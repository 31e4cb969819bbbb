/*
 * Holds what the stages of a play's flow share: entering, the clock that decides when a stage may
 * step, and the slot tap. Setup must come first, as it hands over the parts the rest works with.
 */
#include "ZKTriPeaksProcess.h"

#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksRenderSystem.h"

bool ZKTriPeaksProcess::Setup(ZKTriPeaksProcessKind kind, const ZKTriPeaksProcessParts& parts)
{
    m_kind = kind;
    m_parts = parts;
    return OnInitialize();
}

bool ZKTriPeaksProcess::Enter(const ZKTriPeaksProcessParam* param)
{
    if (param != nullptr && param->kind != m_kind)
        return false;
    // Reset before OnEnter, so a wait or next kind set there survives.
    m_changeRequested = false;
    m_nextKind = ZKTriPeaksProcessKind::None;
    m_elapsed = 0.0f;
    m_wait = 0.0f;
    return OnEnter(param);
}

void ZKTriPeaksProcess::Update(float timeScale)
{
    // A scale of zero or less restarts the clock, so a pending wait must pass in full again.
    if (timeScale <= 0.0f)
        m_elapsed = 0.0f;
    OnUpdate();
}

bool ZKTriPeaksProcess::IsReady() const
{
    // With a wait of 1.2 and 1.0 elapsed this is false; at 1.2 it depends on the render system
    // alone.
    return m_wait <= m_elapsed && (m_parts.render == nullptr || !m_parts.render->IsBusy());
}

void ZKTriPeaksProcess::Release()
{
    // The hook runs first, while m_parts still holds its pointers.
    OnRelease();
    m_parts = {};
}

void ZKTriPeaksProcess::PopSlotCard()
{
    ZKTriPeaksComboBoard& board = *m_parts.board;
    if (board.IsMainCardWild())
    {
        m_parts.render->ShakeMainCard();
        return;
    }
    if (!board.CanPopSlotCard())
        return;
    // Comes before the pop, while the board still has the main card that the tap is about to
    // replace.
    m_parts.render->ShakePlayableCards();
    if (board.PopSlotCard())
        m_parts.render->RefreshConsumeItems();
}

void ZKTriPeaksProcess::NotifyTutorialOperation(ZKITriPeaksOutside::TutorialOperation op)
{
    if (m_parts.outside != nullptr)
        m_parts.outside->NotifyTutorialOperation(op);
}

void ZKTriPeaksProcess::BeginTutorialStep()
{
    if (m_parts.outside != nullptr)
        m_parts.outside->BeginTutorialStep();
}
