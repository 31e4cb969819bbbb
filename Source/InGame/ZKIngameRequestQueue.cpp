/*
 * Holds player and bot commands in arrival order until a flush turns each into one call on the
 * receiver. Init sets the receiver, and Release drops both it and the waiting commands. With no
 * receiver a flush empties the list undelivered, after one warning.
 */
#include "ZKIngameRequestQueue.h"

#include "ZKIIngameCommandReceiver.h"

#include "engine/Log.h"

ZKIngameRequestQueue::ZKIngameRequestQueue()
{
    // Only a starting capacity: a third command still fits, at the price of a reallocation.
    m_requests.reserve(2);
}

bool ZKIngameRequestQueue::Init(ZKIIngameCommandReceiver* gameMode)
{
    m_gameMode = gameMode;
    return true;
}

void ZKIngameRequestQueue::Flush()
{
    if (m_gameMode == nullptr && !m_requests.empty())
        engine::Log::Warning("in-game requests dropped: no game mode to receive them");
    // By index and by copy: a receiver may add to the list while it is walked.
    for (size_t i = 0; i < m_requests.size(); ++i)
    {
        // A reference into the vector would dangle once a push_back made during Dispatch
        // reallocates it.
        const ZKInputCommand command = m_requests[i];
        Dispatch(command);
    }
    // Cleared only after the walk, so commands added by a receiver are reached by the loop first.
    m_requests.clear();
}

void ZKIngameRequestQueue::Release()
{
    m_requests.clear();
    m_gameMode = nullptr;
}

void ZKIngameRequestQueue::Dispatch(const ZKInputCommand& command)
{
    if (m_gameMode == nullptr)
        return;
    switch (command.Kind)
    {
    case ZKInputCommandKind::SwapBlock:
        m_gameMode->OnSwapBlock(command.Value01, command.Value02);
        break;
    case ZKInputCommandKind::SrcSelectSwapBlock:
        m_gameMode->OnSrcSelectSwapBlock(command.Value01);
        break;
    case ZKInputCommandKind::SelectBlock:
        m_gameMode->OnSelectBlock(command.Value01);
        break;
    case ZKInputCommandKind::SelectSkill:
        m_gameMode->OnSelectSkill(command.Value01);
        break;
    case ZKInputCommandKind::SelectItem:
        m_gameMode->OnSelectItem(command.Value01);
        break;
    case ZKInputCommandKind::ExecuteSkillForAI:
        m_gameMode->OnExecuteSkillForAI(command.Value01, command.Value02, command.Value03);
        break;
    case ZKInputCommandKind::CancelSelectBlockMode:
        m_gameMode->OnCancelSelectBlockMode();
        break;
    case ZKInputCommandKind::SelectEmotion:
        m_gameMode->OnSelectEmotion(command.Value01);
        break;
    }
}
