#pragma once

#include "ZKBoardSetup.h"

class ZKStageData;

// Fills a ZKBoardSetup from a stage record as read from its file. Nothing is
// checked here: ZKBoardBuilder::Validate checks every point against the
// board before anything is built.
class ZKBoardSetupReader final
{
public:
    ZKBoardSetupReader() = delete;

    static ZKBoardSetup FromStage(const ZKStageData& stage);
};
