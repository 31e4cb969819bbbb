#pragma once

#include "ZKIngameEnums.h"
#include "ZKPlayCommand.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

// The committed actions of a play (what the play record stores) and, while a
// stored play is resumed, the actions still to replay.
class ZKCommandQueue final
{
public:
    ZKCommandQueue();

    ZKIngameLoadType LoadType = ZKIngameLoadType::None;

    void Record(ZKPlayCommandKind kind, uint32_t value01 = 0, uint32_t value02 = 0, uint32_t value03 = 0);
    int GetRecordedCount() const { return static_cast<int>(m_recorded.size()); }
    // None outside 0 .. count - 1.
    std::optional<ZKPlayCommand> GetRecordedAt(int index) const;
    const std::vector<ZKPlayCommand>& GetRecorded() const { return m_recorded; }

    void EnqueuePending(const ZKPlayCommand& command) { m_pending.push_back(command); }
    // The replay action in hand; the same one until ConsumeCurrent.
    std::optional<ZKPlayCommand> PeekCurrent();
    void ConsumeCurrent() { m_current.reset(); }
    void ClearPending();
    bool IsReplayIdle() const { return m_pending.empty() && !m_current.has_value(); }
    size_t GetPendingCount() const { return m_pending.size() + (m_current ? 1 : 0); }

    void Reset();
    bool Init()
    {
        Reset();
        return true;
    }

private:
    std::vector<ZKPlayCommand> m_recorded;
    std::deque<ZKPlayCommand> m_pending;
    std::optional<ZKPlayCommand> m_current;
};
