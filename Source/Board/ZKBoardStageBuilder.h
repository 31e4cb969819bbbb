#pragma once

#include "engine/Result.h"

class ZKBlockGenerator;
class ZKBoardModel;
class ZKIngameInfoData;
class ZKIMoveFinder;
class ZKRandom;
struct ZKBoardSetup;
struct ZKBoardTuning;

// Builds a stage's board and fills it, in the stage-build order: supply
// registration, the layout (ZKBoardBuilder), pipe mode, cell paths, fall
// links, generator cells, the first fill by the stage's fill mode, colour
// plates, the ready-Line5 check and a last clean-up of ready matches. The
// random draws of the fill and the checks happen in that order.
class ZKBoardStageBuilder final
{
public:
    ZKBoardStageBuilder() = delete;

    struct Parts
    {
        ZKBoardModel& Board;
        ZKBlockGenerator& Generator;
        ZKIMoveFinder& Finder;
        ZKRandom& Random;
        ZKIngameInfoData& Info;
        ZKBoardTuning& Tuning;
    };

    // A bad setup is refused before anything changes.
    static engine::Status BuildAndFill(const ZKBoardSetup& setup, const Parts& parts);
};
