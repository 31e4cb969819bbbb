/*
 * Answers the state's lookups from the fields and the map that its setters fill.
 */
#include "ZKLobbyState.h"

#include <algorithm>

bool ZKLobbyState::StageTypeOfLevel(int32_t level, ZKStageType& type) const
{
    if (level < 1 || level > LastNormalLevel())
        return false;
    // Typed slots end at level 64. With a last level of 100, level 70 is Normal and level 101 has
    // no type.
    type = level <= kTypedLevels ? static_cast<ZKStageType>(m_stageTypes[level]) : ZKStageType::Normal;
    return true;
}

void ZKLobbyState::SetStageType(int32_t level, ZKStageType type)
{
    if (level >= 1 && level <= kTypedLevels)
        m_stageTypes[level] = static_cast<int8_t>(type);
}

int64_t ZKLobbyState::FeedPostTime(int32_t kind, int64_t reference) const
{
    const auto it = m_feedTimes.find({kind, reference});
    return it == m_feedTimes.end() ? 0 : it->second;
}

void ZKLobbyState::SetFeedPostTime(int32_t kind, int64_t reference, int64_t unixSeconds)
{
    m_feedTimes[{kind, reference}] = unixSeconds;
}

std::string ZKLobbyState::FormatShortDate(int64_t unixSeconds) const
{
    return m_dateFormat ? m_dateFormat(unixSeconds) : std::string();
}

int32_t ZKLobbyState::NextStageLevel() const
{
    const int32_t last = LastNormalLevel();
    const int32_t next = BestClearLevel() + 1;
    // With a last level of 100, best 40 gives 41 and best 100 stays at 100. A last level of 0 sets
    // no cap.
    return std::max(1, last > 0 ? std::min(next, last) : next);
}
