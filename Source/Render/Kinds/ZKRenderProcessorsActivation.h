#pragma once

// Included by ZKRenderProcessors.h, which names each class to its kind.

#include "ZKRenderKindPort.h"
#include "ZKRenderKindProcessor.h"

#include <memory>
#include <vector>

// Stripes of either family run along the row when they are of the X kind:
// the activation, the fish that carries one and the stripe-diagonal merge
// all ask this.
bool ZKIsHorizontalStripe(ZKBlockType type);

// The sum of n steps that start at perTime and shrink by acceleration per
// step, never below 0: how long a lightning or tambourine sphere glows.
float ZKRenderDirectionTime(int n, float perTime, float acceleration);

// A fish's flight: the processor ends at once, the flight lands later on
// the routine host and holds the target-move counter meanwhile.
class ZKRenderProcessor_ProcessFish final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override { Finish(); }
    void End() override {}

private:
    struct Flight
    {
        ZKGridPoint Cell = ZKGridPoint::None();
        ZKIRenderKindPort* Port = nullptr;
        ZKIngameInfoData* Info = nullptr;
        bool InUse = false;
    };
    static void Land(void* flight);
    // Flights outlive their processor's run; each one's slot is its own
    // until it lands (slots are reused, made when all are in the air).
    std::vector<std::unique_ptr<Flight>> m_flights;
};
ZK_RENDER_PROCESSOR_OF(ProcessFish, ZKRenderProcessor_ProcessFish)

ZK_RENDER_ONE_SHOT(ProcessStripe)
ZK_RENDER_ONE_SHOT(ProcessDiagonal)
ZK_RENDER_ONE_SHOT(ProcessCandyBomb)

// Targets hit one by one at the times the board logic wrote into their
// snapshots, then a wait, then the end once the block list is done.
class ZKRenderTargetTimetable : public ZKRenderKindProcessor
{
public:
    ZKRenderTargetTimetable() { m_targets.reserve(32); }

protected:
    void Update() override;
    void End() override { m_targets.clear(); }
    // The record's targets, borrowed for the run.
    void StartTimetable(const std::vector<ZKBlockRecord*>& targets, float endWait);
    virtual void PresentTarget(const ZKBlockRecord& target) = 0;

private:
    std::vector<const ZKBlockRecord*> m_targets;
    float m_endWait = 0.0f;
    float m_clockStart = 0.0f;
};

// A candy rainbow's lightning to every block of its colour; on the boom
// path it bursts at once instead.
class ZKRenderProcessor_ProcessCandyRainbow final : public ZKRenderTargetTimetable
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void PresentTarget(const ZKBlockRecord& target) override;

private:
    ZKGridPoint m_cell = ZKGridPoint::None();
    bool m_isBoom = false;
    std::vector<ZKBlockRecord*> m_self; // the rainbow's own block, borrowed
};
ZK_RENDER_PROCESSOR_OF(ProcessCandyRainbow, ZKRenderProcessor_ProcessCandyRainbow)

// A tambourine gathers its targets, each taking the state the logic gave it.
class ZKRenderProcessor_ProcessGimmickTambourine final : public ZKRenderTargetTimetable
{
protected:
    bool Begin(ZKRenderData& data) override;
    void PresentTarget(const ZKBlockRecord& target) override;

private:
    ZKGridPoint m_cell = ZKGridPoint::None();
};
ZK_RENDER_PROCESSOR_OF(ProcessGimmickTambourine, ZKRenderProcessor_ProcessGimmickTambourine)
