#pragma once

#include "ZKBoardEnums.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

class ZKUISkillObjectCollectInfo;

// The row of a skill's collect counters, one per colour it collects.
class ZKUISkillObjectCollectInfoList final : public engine::Component
{
public:
    std::vector<engine::Handle<ZKUISkillObjectCollectInfo>> m_CollectInfoContainer;

    // The first counter of that colour; none when no counter has it.
    ZKUISkillObjectCollectInfo* GetCollectInfo(ZKBlockColor color) const;
    void DeactiveAll();
    void SetActive(bool on);
};
