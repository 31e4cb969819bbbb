/*
 * Hands the waiting taps to the machine in the order they were added, then empties the queue. Taps
 * added while it runs join the same pass, so the machine never handles one tap inside another's
 * flush.
 */
#include "ZKTriPeaksRequestQueue.h"

void ZKTriPeaksRequestQueue::Flush()
{
    // A tap handled now may send another: the running flush takes it in turn.
    if (m_flushing)
        return;
    m_flushing = true;
    // The size is read anew each round to catch taps added meanwhile, and the machine too, since a
    // Clear during a tap sets it to null.
    for (size_t i = 0; i < m_pending.size() && m_machine != nullptr; ++i)
    {
        // A copy, not a reference: an Add during the call may move the vector's storage.
        const ZKTriPeaksInputCommand c = m_pending[i];
        switch (c.type)
        {
        case ZKTriPeaksInputType::SelectBoardCard:
            m_machine->SelectBoardCard(static_cast<int32_t>(c.value));
            break;
        case ZKTriPeaksInputType::SelectSlotCard:
            m_machine->PopSlotCard();
            break;
        case ZKTriPeaksInputType::SelectConsumeItem:
            m_machine->UseConsumeItem(c.value);
            break;
        }
    }
    m_pending.clear();
    m_flushing = false;
}
