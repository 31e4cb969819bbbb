#pragma once

// Included by ZKRenderProcessors.h, which names each class to its kind.

#include "ZKRenderKindPort.h"
#include "ZKRenderKindProcessor.h"
#include "ZKRenderLanding.h"

#include <vector>

class ZKIRenderBlock;

// A gimmick that may first play its execute state and wait before its
// direct, which then runs every frame until the kind finishes. Phase waits
// count from the last ResetTimers.
class ZKRenderGimmickExecute : public ZKRenderKindProcessor
{
protected:
    // The shared start: the gimmick's snapshot (the record's) and render
    // block, and the execute state first when asked.
    void BeginGimmick(const ZKBlockRecord* record, bool playExecuteState);
    void Update() final;
    void End() override;
    virtual float GetDirectWaitTime() const = 0;
    virtual void UpdateDirect() = 0;
    void ResetTimers() { m_phaseStart = GetElapsedTime(); }
    float PhaseTime() const { return GetElapsedTime() - m_phaseStart; }
    // The snapshot's block shows its destroy burst and is reset and hidden.
    void DestroyBlock(const ZKBlockRecord& record) { PlainDestroy(record); }

    const ZKBlockRecord* m_record = nullptr;
    ZKIRenderBlock* m_block = nullptr;

private:
    bool m_waiting = false;
    float m_phaseStart = 0.0f;
};

// A big candy bursts; a dryer blows its line and goes.
template <ZKRenderKind K> class ZKRenderGimmickBurst final : public ZKRenderGimmickExecute
{
protected:
    bool Begin(ZKRenderData& data) override;
    float GetDirectWaitTime() const override { return 0.0f; }
    void UpdateDirect() override;
};
ZK_RENDER_KIND_OF(GimmickProcessBigCandy, ZKRenderGimmickBurst<ZKRenderKind::GimmickProcessBigCandy>)
ZK_RENDER_KIND_OF(GimmickProcessDryerBlock, ZKRenderGimmickBurst<ZKRenderKind::GimmickProcessDryerBlock>)

// A red brick flies to a block and turns it into chocolate.
class ZKRenderProcessor_GimmickRedBrickBlock final : public ZKRenderGimmickExecute
{
protected:
    bool Begin(ZKRenderData& data) override;
    float GetDirectWaitTime() const override;
    void UpdateDirect() override;
    void End() override;

private:
    const ZKBlockRecord* m_newRecord = nullptr; // the record's
    int32_t m_missionIndex = -1;
};
ZK_RENDER_PROCESSOR_OF(GimmickRedBrickBlock, ZKRenderProcessor_GimmickRedBrickBlock)

// A rainbow bomb's sphere glows for its remove delay, then the bomb goes.
class ZKRenderGimmickRainbowBomb : public ZKRenderGimmickExecute
{
protected:
    bool Begin(ZKRenderData& data) override;
    float GetDirectWaitTime() const override { return 0.0f; }
    void UpdateDirect() override;

private:
    float m_removeDelay = 0.0f;
    bool m_firstFrame = false;
};
class ZKRenderProcessor_GimmickRainbowBomb final : public ZKRenderGimmickRainbowBomb
{
};
ZK_RENDER_PROCESSOR_OF(GimmickRainbowBomb, ZKRenderProcessor_GimmickRainbowBomb)
class ZKRenderProcessor_GimmickRainbowBombMatch final : public ZKRenderGimmickRainbowBomb
{
};
ZK_RENDER_PROCESSOR_OF(GimmickRainbowBombMatch, ZKRenderProcessor_GimmickRainbowBombMatch)

// A hit on a gimmick with a hit counter: the render block counts it and
// replays its hit state with the new count (a harp always shows its first
// hit; a ruler plays its hit tween instead).
class ZKRenderProcessor_GimmickHit final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override { Finish(); }
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(GimmickHit, ZKRenderProcessor_GimmickHit)

// A blocked vehicle's warning on its view component.
ZK_RENDER_ONE_SHOT(GimmickPlayWarning)

// A heart-ring box or a tambourine counts down; its value never goes up
// through this kind.
template <ZKRenderKind K> class ZKRenderGimmickCountDown final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void End() override { m_record = nullptr; }

private:
    const ZKBlockRecord* m_record = nullptr; // the record's, while it runs
};
ZK_RENDER_KIND_OF(GimmickHeartRingBoxDecValue, ZKRenderGimmickCountDown<ZKRenderKind::GimmickHeartRingBoxDecValue>)
ZK_RENDER_KIND_OF(GimmickTambourineDecValue, ZKRenderGimmickCountDown<ZKRenderKind::GimmickTambourineDecValue>)

// A box sends pieces to its target blocks, which take their new look when
// the pieces arrive; pieces without a target fly to the mission.
class ZKRenderGimmickBoxChange : public ZKRenderGimmickExecute
{
protected:
    enum class Phase
    {
        Wait,   // the box's own animation runs out (rabbit candy)
        Send,
        Arrive,
        EndWait,
    };
    bool Begin(ZKRenderData& data) override;
    void UpdateDirect() override;
    virtual void Send() = 0;
    virtual void Arrive() = 0;
    virtual float EndWait() const = 0;
    virtual void Last() {}
    // Every target takes its new look, after the hit effect when there is
    // one.
    void TurnTargets(bool withHit, ZKGimmickEffect hit);
    // A piece that found no block flies to the mission icon from start.
    void SendToMission(ZKFloatPoint start, bool withStart, float delay);
    ZKFloatPoint CellOf(const ZKBlockRecord& record) const;

    const std::vector<ZKBlockRecord*>* m_targets = nullptr; // the record's
    const ZKRenderData_GimmickChangeIceBrickBox* m_iceBricks = nullptr;
    int32_t m_missionIndex = -1;
    bool m_waitAfterChange = false;
    float m_duration = 0.0f;
    Phase m_phase = Phase::Send;
};

class ZKRenderProcessor_GimmickChangeHeartRingBox final : public ZKRenderGimmickBoxChange
{
protected:
    float GetDirectWaitTime() const override;
    void Send() override;
    void Arrive() override;
    float EndWait() const override;
};
ZK_RENDER_PROCESSOR_OF(GimmickChangeHeartRingBox, ZKRenderProcessor_GimmickChangeHeartRingBox)

class ZKRenderProcessor_GimmickChangeIceBrickBox final : public ZKRenderGimmickBoxChange
{
protected:
    float GetDirectWaitTime() const override;
    void Send() override;
    void Arrive() override;
    float EndWait() const override;
    void Last() override;
};
ZK_RENDER_PROCESSOR_OF(GimmickChangeIceBrickBox, ZKRenderProcessor_GimmickChangeIceBrickBox)

class ZKRenderProcessor_GimmickChangeRabbitCandy final : public ZKRenderGimmickBoxChange
{
protected:
    float GetDirectWaitTime() const override;
    void Send() override;
    void Arrive() override;
    float EndWait() const override;
};
ZK_RENDER_PROCESSOR_OF(GimmickChangeRabbitCandy, ZKRenderProcessor_GimmickChangeRabbitCandy)

// A mirror turns into its block behind the mirror effect: the new block's
// render block stays hidden until the effect's completion call shows it
// with a copy of the new block's snapshot, its own per call.
class ZKRenderProcessor_GimmickMirror final : public ZKRenderGimmickExecute
{
protected:
    bool Begin(ZKRenderData& data) override;
    float GetDirectWaitTime() const override { return 0.0f; }
    void UpdateDirect() override {}

private:
    static void Changed(ZKRenderLanding& landing);
    ZKRenderLandings m_landings;
};
ZK_RENDER_PROCESSOR_OF(GimmickMirror, ZKRenderProcessor_GimmickMirror)

// A sweater's mouse moves to the next sweater (or stays on its own).
class ZKRenderProcessor_GimmickSweater final : public ZKRenderGimmickExecute
{
protected:
    bool Begin(ZKRenderData& data) override;
    float GetDirectWaitTime() const override { return 0.0f; }
    void UpdateDirect() override;
    void End() override;

private:
    void ApplyValue(const ZKBlockRecord& record);
    void MoveMouse(ZKGridPoint from, ZKGridPoint to, const ZKBlockRecord& record);
    const ZKBlockRecord* m_from = nullptr; // the record's
    const ZKBlockRecord* m_to = nullptr;
};
ZK_RENDER_PROCESSOR_OF(GimmickSweater, ZKRenderProcessor_GimmickSweater)

// Line decreasers raise the blocked area at the turn's start, one line at a
// time, each flying to the area's bar.
class ZKRenderProcessor_GimmickAddLineDecreaser final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void End() override { m_records = nullptr; }

private:
    enum class Phase
    {
        Wait,
        Next,
        Done,
        Interval,
    };
    void ShowLine(int n);
    const std::vector<ZKBlockRecord*>* m_records = nullptr; // the record's
    Phase m_phase = Phase::Wait;
    int32_t m_total = 0;
    int32_t m_counter = 0;
    float m_wait = 0.0f;
    float m_phaseStart = 0.0f;
};
ZK_RENDER_PROCESSOR_OF(GimmickAddLineDecreaser, ZKRenderProcessor_GimmickAddLineDecreaser)

// Spent line decreasers fly from their cells to the bar, which lowers; then
// they go.
class ZKRenderProcessor_GimmickDelLineDecreaser final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void End() override { m_records = nullptr; }

private:
    const std::vector<ZKBlockRecord*>* m_records = nullptr; // the record's
    bool m_includeHiddenLines = false;
    bool m_flying = false;
    float m_wait = 0.0f;
    float m_phaseStart = 0.0f;
};
ZK_RENDER_PROCESSOR_OF(GimmickDelLineDecreaser, ZKRenderProcessor_GimmickDelLineDecreaser)

// A ruler moves; its animation holds the cell-change counter.
class ZKRenderProcessor_GimmickMovingRuler final : public ZKRenderKindProcessor
{
public:
    static constexpr float MoveSeconds = 0.617f;

protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override {}
    void End() override {}

private:
    static void Moved(ZKRenderLanding& landing);
    ZKRenderLandings m_landings;
};
ZK_RENDER_PROCESSOR_OF(GimmickMovingRuler, ZKRenderProcessor_GimmickMovingRuler)

// A bee or a firecracker flies to its target and blasts there; the flight
// holds the target-move counter until it lands.
template <ZKRenderKind K> class ZKRenderGimmickFlight final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override { Finish(); }
    void End() override {}

private:
    static void Landed(ZKRenderLanding& landing);
    ZKRenderLandings m_landings;
};
ZK_RENDER_KIND_OF(GimmickBee, ZKRenderGimmickFlight<ZKRenderKind::GimmickBee>)
ZK_RENDER_KIND_OF(GimmickFirecracker, ZKRenderGimmickFlight<ZKRenderKind::GimmickFirecracker>)
