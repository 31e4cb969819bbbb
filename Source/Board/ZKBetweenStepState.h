#pragma once

#include "ZKGridPoint.h"

#include <vector>

class ZKBlock;
class ZKBlockRecord;
class ZKRoadInfo;

// The tuning of the between-step gimmick updates (game and block property
// tables). Like the other spacings of the block process they only shift
// render delays; the board's outcome never depends on them. The vehicle
// animation length is the presentation's; headless it is a fixed positive
// length so that the jump times keep their shape.
struct ZKBetweenStepTuning
{
    float GimmickCarMoveStartDelay = 0.1f;
    float CarSpeedFactorPerJump = 1.1f;
    float CarMaxJumpSpeed = 2.0f;
    float GimmickTrainMoveStartDelay = 0.1f;
    float FrogSpeedFactorPerJump = 1.1f;
    float FrogMaxJumpSpeed = 2.0f;
    float VehicleMoveShortLength = 0.3f;
    float GimmickMushroomDestroyDelayTime = 0.5f;
    float DryerDestroyIntervalPerBlock = 0.05f;
};

// What the hits of a step hand over to the between-step and end-of-step
// updates, and the updates' own scratch. Record lists own their snapshots
// until an update hands them to render records or releases them.
struct ZKBetweenStepState
{
    ZKBetweenStepTuning Tuning;
    std::vector<ZKBlockRecord*> SweaterHits;
    std::vector<ZKBlockRecord*> CarpetBundleHits;
    std::vector<ZKBlock*> MushroomQueue;
    std::vector<ZKRoadInfo*> MovableRoads;
    std::vector<ZKBlock*> SweaterNeighbours;
    std::vector<ZKGridPoint> RoadCells;

    ZKBetweenStepState()
    {
        SweaterHits.reserve(16);
        CarpetBundleHits.reserve(16);
        MushroomQueue.reserve(16);
        MovableRoads.reserve(16);
        SweaterNeighbours.reserve(4);
        RoadCells.reserve(32);
    }
};
