#pragma once

#include "ZKCurve.h"

class ZKGamePropertyData;

// How a flying card moves: the bend of its path (in the UI's world units) and
// the curves its way, turn and size follow over its time (0 to 1 each).
struct ZKTriPeaksFlightCurves
{
    float curveFactor = 0.07f;
    ZKCurve move = ZKCurve::Linear();
    ZKCurve rotation = ZKCurve::Linear();
    ZKCurve scale = ZKCurve::Linear();
    bool operator==(const ZKTriPeaksFlightCurves&) const = default;
};

// The presentation times the processors keep to (the game-property record's).
struct ZKTriPeaksRenderTuning
{
    float moveBoardCardDuration = 0.3f;
    float moveSlotCardDuration = 0.3f;
    float moveAddComboDuration = 0.5f;
    float moveAddGoldDuration = 0.5f;
    float delayGameWinTime = 0.4f;
    float delayFinishTimeDirectTime = 1.2f;
    ZKTriPeaksFlightCurves boardCardFlight;
    ZKTriPeaksFlightCurves slotCardFlight;

    // The defaults for none.
    static ZKTriPeaksRenderTuning From(const ZKGamePropertyData* properties);
};
