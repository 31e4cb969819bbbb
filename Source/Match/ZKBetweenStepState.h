#pragma once

#include "ZKGridPoint.h"

#include <vector>

class ZKBlock;
class ZKCarRoadInfo;

// The scratch of the between-step updates, kept so that a step allocates
// nothing once warm.
struct ZKBetweenStepState
{
    std::vector<ZKCarRoadInfo*> MovableRoads;
    std::vector<ZKBlock*> SweaterNeighbours;
    std::vector<ZKGridPoint> RoadCells;

    ZKBetweenStepState()
    {
        MovableRoads.reserve(16);
        SweaterNeighbours.reserve(4);
        RoadCells.reserve(32);
    }
};
