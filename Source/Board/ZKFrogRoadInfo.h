#pragma once

#include "ZKBoardTypes.h"
#include "ZKRoadInfo.h"

// The rail of a frog toward its frog goal.
class ZKFrogRoadInfo final : public ZKRoadInfo
{
public:
    const std::vector<ZKGridPoint>& GetPath() const { return m_path; }

protected:
    int GoalTypeValue() const override { return ZKToInt(ZKBlockType::G_FrogGoal); }
};
