#pragma once

#include "ZKGridPoint.h"
#include "ZKIngameSoundKind.h"
#include "ZKRenderProcessor.h"

class ZKGamePropertyData;
class ZKIRenderBlock;
class ZKIRenderKindPort;

// What the block kinds share: the kind port, sounds, and render-block
// lookups that skip a missing block and say so once per processor.
class ZKRenderKindProcessor : public ZKRenderProcessor
{
public:
    // A gimmick, cell-layer or vehicle kind cut off before its change left
    // for the HUD shows it at once.
    void Cut() override;

protected:
    // The two blocks of a swap and their cells before it; a missing one
    // stays none and the steps that concern it are skipped.
    struct SwapPair
    {
        ZKIRenderBlock* A = nullptr;
        ZKIRenderBlock* B = nullptr;
        ZKGridPoint CellA = ZKGridPoint::None();
        ZKGridPoint CellB = ZKGridPoint::None();
    };

    ZKIRenderKindPort* Kinds() const;
    // The play's tuning, or the defaults.
    const ZKGamePropertyData& Tuning() const;
    SwapPair FindSwapPair(uint32_t first, uint32_t second);
    // The two blocks change cells with the swap's move, effect and sound.
    void PlaySwapSuccess(const SwapPair& pair);
    void Play(ZKIngameSoundKind kind) const;
    void PlayMatchEffect(ZKGridPoint cell) const;
    ZKIRenderBlock* FindBlock(uint32_t uid);
    // The render block of the board's block at the cell.
    ZKIRenderBlock* FindBlockAt(ZKGridPoint cell);
    // The render block of the snapshot's block takes its colour, type and
    // covers; none when it has no render block.
    ZKIRenderBlock* Refresh(const ZKBlockRecord& record);

private:
    void ReportMissing(uint32_t uid);
    bool m_reported = false;
};

// A kind whose work is all in Begin and that ends at its next step; each
// such kind defines its Begin.
template <ZKRenderKind K> class ZKRenderOneShotProcessor final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override { Finish(); }
    void End() override {}
};

// Names a kind's processor class, made from a template, to its kind.
#define ZK_RENDER_KIND_OF(kind, ...)                                                                         \
    using ZKRenderProcessor_##kind = __VA_ARGS__;                                                            \
    template <> struct ZKRenderProcessorOf<ZKRenderKind::kind>                                               \
    {                                                                                                        \
        using Type = ZKRenderProcessor_##kind;                                                               \
    };

#define ZK_RENDER_ONE_SHOT(kind)                                                                             \
    using ZKRenderProcessor_##kind = ZKRenderOneShotProcessor<ZKRenderKind::kind>;                           \
    template <> struct ZKRenderProcessorOf<ZKRenderKind::kind>                                               \
    {                                                                                                        \
        using Type = ZKRenderProcessor_##kind;                                                               \
    };
