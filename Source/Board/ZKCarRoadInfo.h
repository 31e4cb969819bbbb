#pragma once

#include "ZKBoardTypes.h"
#include "ZKRoadInfo.h"

// The road of a car toward its car goal; the supply hands out keys by the
// free cells ahead of the cars.
class ZKCarRoadInfo final : public ZKRoadInfo
{
public:
    // Unmarked cells ahead until the first cell out of play; 0 when the car
    // is off its road.
    int CountFreeCellsAhead() const;
    bool HasLeftStart() const;
    const std::vector<ZKGridPoint>& GetMarkedCells() const { return m_markedCells; }

protected:
    int GoalTypeValue() const override { return ZKToInt(ZKBlockType::G_CarGoal); }
};
