/*
 * Keeps taps in arrival order until Flush passes them to the machine given to Init. With no
 * machine set, Flush throws the waiting taps away.
 */
#pragma once

#include "ZKTriPeaksInputCommand.h"

#include <vector>

// Taps waiting for the process machine, dispatched in order.
class ZKTriPeaksRequestQueue final
{
public:
    ZKTriPeaksRequestQueue() { m_pending.reserve(2); }
    bool Init(ZKITriPeaksInputTarget* machine)
    {
        m_machine = machine;
        return true;
    }
    void Add(const ZKTriPeaksInputCommand& command) { m_pending.push_back(command); }
    void Flush();
    // Also forgets the machine, which stops a flush in progress at its next loop test. Init must
    // be called again before taps reach anything.
    void Clear()
    {
        m_pending.clear();
        m_machine = nullptr;
    }
    size_t GetPendingCount() const { return m_pending.size(); }

private:
    ZKITriPeaksInputTarget* m_machine = nullptr;
    std::vector<ZKTriPeaksInputCommand> m_pending;
    bool m_flushing = false;
};
