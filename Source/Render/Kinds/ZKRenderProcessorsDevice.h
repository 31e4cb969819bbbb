#pragma once

// Included by ZKRenderProcessors.h, which names each class to its kind.

#include "ZKRenderKindPort.h"
#include "ZKRenderKindProcessor.h"
#include "ZKRenderLanding.h"

// A gimmick whose work is all in its first step after Begin (one frame
// later), which then finishes it; each such kind defines its Direct.
template <ZKRenderKind K> class ZKRenderGimmickDirect final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override
    {
        m_data = &data;
        return true;
    }
    void Update() override
    {
        Direct(*m_data);
        Finish();
    }
    void End() override { m_data = nullptr; }

private:
    void Direct(ZKRenderData& data);
    ZKRenderData* m_data = nullptr; // the record, while it runs
    ZKRenderLandings m_landings;    // the clock's flights
};
#define ZK_RENDER_GIMMICK_DIRECT(kind) ZK_RENDER_KIND_OF(kind, ZKRenderGimmickDirect<ZKRenderKind::kind>)
// A clock's turns fly to the move counter and are added when they land.
ZK_RENDER_GIMMICK_DIRECT(GimmickClock)
ZK_RENDER_GIMMICK_DIRECT(GimmickDestroyMushRoom)
ZK_RENDER_GIMMICK_DIRECT(GimmickDestroyOven)
// An oven or a cuckoo counts for its mission where it stands.
ZK_RENDER_GIMMICK_DIRECT(GimmickMissionOven)
ZK_RENDER_GIMMICK_DIRECT(GimmickMissionCuckoo)
// Butterflies, phones and cuckoos show or hide by their flip value.
ZK_RENDER_GIMMICK_DIRECT(GimmickFlipButterFly)
ZK_RENDER_GIMMICK_DIRECT(GimmickFlipPhone)
ZK_RENDER_GIMMICK_DIRECT(GimmickFlipCuckoo)
ZK_RENDER_GIMMICK_DIRECT(FlipBlackOut)
ZK_RENDER_GIMMICK_DIRECT(GimmickChangeTypeLight3x3)
#undef ZK_RENDER_GIMMICK_DIRECT

// A cannon shoots at an actor's panel: the shot lands after its flight and
// only then lowers the panel's HP (or fills its skill gauge, for the SP
// cannon), holding its busy counter meanwhile.
template <ZKRenderKind K> class ZKRenderGimmickCannon final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override {}
    void End() override {}

private:
    static void Landed(ZKRenderLanding& landing);
    ZKRenderLandings m_landings;
};
ZK_RENDER_KIND_OF(GimmickCannon, ZKRenderGimmickCannon<ZKRenderKind::GimmickCannon>)
ZK_RENDER_KIND_OF(GimmickSPCannon, ZKRenderGimmickCannon<ZKRenderKind::GimmickSPCannon>)

// A block made into a firecracker or, by a power outlet, a bomb.
template <ZKRenderKind K> class ZKRenderGimmickMade final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override { FinishWhenBlockListDone(); }
    void End() override {}
};
ZK_RENDER_KIND_OF(GimmickMakeFireCracker, ZKRenderGimmickMade<ZKRenderKind::GimmickMakeFireCracker>)
ZK_RENDER_KIND_OF(GimmickPowerOutlet, ZKRenderGimmickMade<ZKRenderKind::GimmickPowerOutlet>)
