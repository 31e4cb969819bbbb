#pragma once

class ZKGamePropertyData;

// The presentation times the processors keep to (the game-property record's).
struct ZKTriPeaksRenderTuning
{
    float moveBoardCardDuration = 0.3f;
    float moveSlotCardDuration = 0.3f;
    float moveAddComboDuration = 0.5f;
    float moveAddGoldDuration = 0.5f;
    float delayGameWinTime = 0.4f;
    float delayFinishTimeDirectTime = 1.2f;

    // The defaults for none.
    static ZKTriPeaksRenderTuning From(const ZKGamePropertyData* properties);
};
