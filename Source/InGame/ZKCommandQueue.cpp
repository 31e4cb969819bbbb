/*
 * Keeps recorded actions for reading by index, and separately a line of actions to replay.
 * PeekCurrent moves the front one into a slot, where it stays until ConsumeCurrent or ClearPending
 * empties it.
 */
#include "ZKCommandQueue.h"

namespace
{
// A long play records a few hundred actions; reserving keeps recording from
// reallocating during the first turns.
constexpr size_t InitialCapacity = 256;
} // namespace

ZKCommandQueue::ZKCommandQueue()
{
    m_recorded.reserve(InitialCapacity);
}

void ZKCommandQueue::Record(ZKPlayCommandKind kind, uint32_t value01, uint32_t value02, uint32_t value03)
{
    m_recorded.push_back(ZKPlayCommand::Create(kind, value01, value02, value03));
}

std::optional<ZKPlayCommand> ZKCommandQueue::GetRecordedAt(int index) const
{
    if (index < 0 || index >= GetRecordedCount())
        return std::nullopt;
    return m_recorded[static_cast<size_t>(index)];
}

std::optional<ZKPlayCommand> ZKCommandQueue::PeekCurrent()
{
    if (!m_current && !m_pending.empty())
    {
        m_current = m_pending.front();
        m_pending.pop_front();
    }
    // Empty when nothing is in hand or waiting.
    return m_current;
}

void ZKCommandQueue::ClearPending()
{
    m_pending.clear();
    m_current.reset();
}

void ZKCommandQueue::Reset()
{
    LoadType = ZKIngameLoadType::None;
    // Clearing a vector keeps its capacity, so the constructor's reserve still serves the next
    // play.
    m_recorded.clear();
    ClearPending();
}
