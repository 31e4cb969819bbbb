#include "ZKLobbyState.h"

#include <algorithm>

bool ZKLobbyState::StageTypeOfLevel(int32_t level, ZKStageType& type) const
{
    if (level < 1 || level > LastNormalLevel())
        return false;
    type = level <= kTypedLevels ? static_cast<ZKStageType>(m_stageTypes[level]) : ZKStageType::Normal;
    return true;
}

void ZKLobbyState::SetStageType(int32_t level, ZKStageType type)
{
    if (level >= 1 && level <= kTypedLevels)
        m_stageTypes[level] = static_cast<int8_t>(type);
}

int32_t ZKLobbyState::NextStageLevel() const
{
    const int32_t last = LastNormalLevel();
    const int32_t next = BestClearLevel() + 1;
    return std::max(1, last > 0 ? std::min(next, last) : next);
}
