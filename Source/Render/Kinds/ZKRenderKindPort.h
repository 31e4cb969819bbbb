#pragma once

#include "ZKBoardTypes.h"
#include "ZKFloatPoint.h"
#include "ZKGridPoint.h"

#include <cstdint>

class ZKIRenderBlock;
struct ZKRenderServices;

// What the block kinds show beyond the core ports: their own effects, the
// HUD's move-turn label and grade points, and a render block's highlight.
// Positions are cells, as on the other ports. The play's effect port
// implements it too; a play whose effect port does not skips these calls.
class ZKIRenderKindPort
{
public:
    virtual ~ZKIRenderKindPort() = default;
    virtual void PlayBlockMatchEffect(ZKGridPoint cell) = 0;
    virtual void PlayFinishTimeMoveToTarget(ZKFloatPoint from, ZKGridPoint to, ZKBlockColor color) = 0;
    virtual void DecMoveTurnCount() = 0;
    virtual ZKFloatPoint GetMoveTurnLabelPos() const = 0;
    // The HUD books the points its grade table gives the event.
    virtual void AddGradePoint(ZKGradePointEvent event) = 0;
    virtual bool IsStageWon() const = 0;
    virtual void PlayHighlight(ZKIRenderBlock& block) = 0;
};

// The kind port of a play, or none (said once per play run).
ZKIRenderKindPort* ZKRenderKindPortOf(const ZKRenderServices& services);
