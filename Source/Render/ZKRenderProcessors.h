#pragma once

#include "ZKRenderProcessor.h"

// The processors built so far. Each kind names its class through
// ZKRenderProcessorOf; a kind without a specialisation has no processor yet.
template <ZKRenderKind K> struct ZKRenderProcessorOf
{
    using Type = void;
};

#define ZK_RENDER_PROCESSOR_OF(kind, cls)                                                                    \
    class cls;                                                                                               \
    template <> struct ZKRenderProcessorOf<ZKRenderKind::kind>                                               \
    {                                                                                                        \
        using Type = cls;                                                                                    \
    };

// The board-wide fall: hands every block's steps to its render block, whose
// fall state plays them, and places it in its grid slot.
class ZKRenderProcessor_FullStepDownDirect final : public ZKRenderProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override {}
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(FullStepDownDirect, ZKRenderProcessor_FullStepDownDirect)

// The board view's fall-direction arrows.
class ZKRenderProcessor_CustomFulldownArrowDirect final : public ZKRenderProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override {}
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(CustomFulldownArrowDirect, ZKRenderProcessor_CustomFulldownArrowDirect)

// The block kinds: destroy lists and block changes; swaps, shuffles, hints
// and made specials; specials going off and merged; the moving gimmicks
// (walks, balloons, trains, cars) and the blocks carried into dryers and
// lock boxes.
#include "Kinds/ZKRenderProcessorsDestroy.h"
#include "Kinds/ZKRenderProcessorsSwap.h"
#include "Kinds/ZKRenderProcessorsActivation.h"
#include "Kinds/ZKRenderProcessorsCombo.h"
#include "Kinds/ZKRenderProcessorsMoving.h"
#include "Kinds/ZKRenderProcessorsCarry.h"
// Gimmick hits, value and type changes, line decreasers, the ruler, bees and
// firecrackers; cell layers; clocks, ovens, flips and cannons.
#include "Kinds/ZKRenderProcessorsGimmick.h"
#include "Kinds/ZKRenderProcessorsCellLayer.h"
#include "Kinds/ZKRenderProcessorsDevice.h"
// Flights to the HUD.
#include "Kinds/ZKRenderProcessorsFlight.h"
// Turns, warnings, ends, starts and tall boards.
#include "Kinds/ZKRenderProcessorsDirect.h"
// Actor and skill directs.
#include "Kinds/ZKRenderProcessorsSkill.h"

#undef ZK_RENDER_PROCESSOR_OF
