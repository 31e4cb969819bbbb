#pragma once

// Included by ZKRenderProcessors.h, which names each class to its kind.

#include "ZKRenderProcessorsActivation.h"

#include <string_view>

// A merge of two specials (or a bomb gimmick) shown in one go at its first
// step, after which it waits for its block list; each such kind defines its
// Present.
template <ZKRenderKind K> class ZKRenderComboProcessor final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override
    {
        m_data = &data;
        return true;
    }
    void Update() override
    {
        Present(*m_data);
        FinishWhenBlockListDone();
    }
    void End() override { m_data = nullptr; }

private:
    void Present(const ZKRenderData& data);
    const ZKRenderData* m_data = nullptr; // the record, while it runs
};

#define ZK_RENDER_COMBO(kind)                                                                                \
    using ZKRenderProcessor_##kind = ZKRenderComboProcessor<ZKRenderKind::kind>;                             \
    template <> struct ZKRenderProcessorOf<ZKRenderKind::kind>                                               \
    {                                                                                                        \
        using Type = ZKRenderProcessor_##kind;                                                               \
    };

ZK_RENDER_COMBO(ProcessFishStripe)
ZK_RENDER_COMBO(ProcessFishDiagonal)
ZK_RENDER_COMBO(ProcessFishCandyBomb)
ZK_RENDER_COMBO(ProcessStripeStripe)
ZK_RENDER_COMBO(ProcessStripeDiagonal)
ZK_RENDER_COMBO(ProcessDiagonalCandyBomb)
ZK_RENDER_COMBO(ProcessDiagonalDiagonal)
ZK_RENDER_COMBO(ProcessCandyBombCandyBomb)
// Bomb gimmicks and black blocks: the blast, its shock wave, the quake.
ZK_RENDER_COMBO(ProcessGimmickWingBomb)
ZK_RENDER_COMBO(ProcessGimmickStripeBomb)
ZK_RENDER_COMBO(ProcessGimmickBigBomb)
ZK_RENDER_COMBO(ProcessGimmickDiamondBomb)
ZK_RENDER_COMBO(ProcessSpecialBlackBlock)
#undef ZK_RENDER_COMBO

// The black block's burst sprite for the sides on which its group goes on
// (left 1, right 2, top 4, bottom 8); a mask outside 0 to 15 is the lone
// block's.
std::string_view ZKBlackBlockBoomSprite(int32_t neighbourMask);

// A stripe bomb merged with a diamond bomb: the row blast, then after the
// stripe bomb's pause the column blast.
class ZKRenderProcessor_ProcessStripeCandyBomb final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void End() override { m_data = nullptr; }

private:
    const ZKRenderData_ProcessStripeCandyBomb* m_data = nullptr;
    int m_phase = 0;
    float m_wait = 0.0f;
};
ZK_RENDER_PROCESSOR_OF(ProcessStripeCandyBomb, ZKRenderProcessor_ProcessStripeCandyBomb)

// A rainbow merged with a plain block or with a special: the lightning
// timetable toward the rainbow's cell; with a special, each target turns
// into it as it is hit.
class ZKRenderRainbowMerge : public ZKRenderTargetTimetable
{
protected:
    bool BeginMerge(const ZKRenderFields_Pair& record, bool sphere, bool turns);
    void PresentTarget(const ZKBlockRecord& target) override;

private:
    ZKGridPoint m_cell = ZKGridPoint::None();
    bool m_turns = false;
};

class ZKRenderProcessor_ProcessCandyRainbowNormal final : public ZKRenderRainbowMerge
{
protected:
    bool Begin(ZKRenderData& data) override;
};
ZK_RENDER_PROCESSOR_OF(ProcessCandyRainbowNormal, ZKRenderProcessor_ProcessCandyRainbowNormal)

class ZKRenderProcessor_ProcessCandyRainbowOther final : public ZKRenderRainbowMerge
{
protected:
    bool Begin(ZKRenderData& data) override;
};
ZK_RENDER_PROCESSOR_OF(ProcessCandyRainbowOther, ZKRenderProcessor_ProcessCandyRainbowOther)

// Two rainbows: one big blast, played as the merge starts.
ZK_RENDER_ONE_SHOT(ProcessCandyRainbowCandyRainbow)

// Two fish merged: fish fly from the merge's cell to every target, each hit
// once its flight (by the distance on screen) is over.
class ZKRenderProcessor_ProcessFishFish final : public ZKRenderKindProcessor
{
public:
    ZKRenderProcessor_ProcessFishFish() { m_targets.reserve(16); }

protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void End() override { m_targets.clear(); }

private:
    struct Target
    {
        const ZKBlockRecord* Record = nullptr;
        float Time = 0.0f;
    };
    std::vector<Target> m_targets;
};
ZK_RENDER_PROCESSOR_OF(ProcessFishFish, ZKRenderProcessor_ProcessFishFish)

// Seconds a flight takes from one cell to another: the distance in standard
// distances times the time per standard distance, plus the least time. The
// tuning's standard distance counts cells (the screen's pixels would make a
// four-cell flight last minutes). A standard distance of 0 or less, or not a
// number, flies the least time.
float ZKRenderCellFlightTime(ZKGridPoint from, ZKGridPoint to, float minimum, float standard, float perStandard);
// A fish's flight between two cells.
float ZKRenderFishFlightTime(ZKGridPoint from, ZKGridPoint to, const ZKGamePropertyData& tuning);
