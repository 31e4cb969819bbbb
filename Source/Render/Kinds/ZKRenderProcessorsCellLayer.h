#pragma once

// Included by ZKRenderProcessors.h, which names each class to its kind.

#include "ZKRenderKindPort.h"
#include "ZKRenderKindProcessor.h"
#include "ZKRenderLanding.h"

#include <string>
#include <vector>

// What the cell-layer kinds share: the cell views through the kind port,
// and the flight of a broken layer to its mission icon, which counts the
// icon when it lands.
class ZKRenderCellLayerProcessor : public ZKRenderKindProcessor
{
protected:
    // The cell view, or false (said once per processor) when the board view
    // has none there.
    bool GetCellView(ZKGridPoint cell, ZKRenderCellView& view);
    // The cell view, when there is one, takes the floor and its value.
    void SetFloor(ZKGridPoint cell, ZKCellFloor floor, int32_t value);
    void FlyToMission(ZKGridPoint cell, int32_t missionIndex, ZKGimmickEffect flight);
    void Refresh(const ZKBoardRefreshCall& call) const;

private:
    static void Landed(ZKRenderLanding& landing);
    ZKRenderLandings m_landings;
    bool m_reportedCell = false;
};

// Ice, oil, carpet and grass layers that break: one HP off the cell's view,
// the layer gone at none left, the board's sprites redrawn, the layer's
// flight to the mission when it counts for one.
template <ZKRenderKind K> class ZKRenderCellDestroy final : public ZKRenderCellLayerProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override {}
    void End() override {}
};
ZK_RENDER_KIND_OF(CellIceDestroy, ZKRenderCellDestroy<ZKRenderKind::CellIceDestroy>)
ZK_RENDER_KIND_OF(CellOilDestroy, ZKRenderCellDestroy<ZKRenderKind::CellOilDestroy>)
ZK_RENDER_KIND_OF(CellCarpetDestroy, ZKRenderCellDestroy<ZKRenderKind::CellCarpetDestroy>)
ZK_RENDER_KIND_OF(CellGrassDestroy, ZKRenderCellDestroy<ZKRenderKind::CellGrassDestroy>)

// Jam spread onto a cell; it counts for its mission at once.
class ZKRenderProcessor_MakeCellJam final : public ZKRenderCellLayerProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override { Finish(); }
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(MakeCellJam, ZKRenderProcessor_MakeCellJam)

// Oil carried from one cell to another (no board operation sends it).
class ZKRenderProcessor_ChangeCellOil final : public ZKRenderCellLayerProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void End() override {}

private:
    ZKGridPoint m_to = ZKGridPoint::None();
    int32_t m_missionIndex = -1;
    int32_t m_oilValue = 0;
};
ZK_RENDER_PROCESSOR_OF(ChangeCellOil, ZKRenderProcessor_ChangeCellOil)

// Walls of a cell broken away.
class ZKRenderProcessor_WallDestroy final : public ZKRenderCellLayerProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override {}
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(WallDestroy, ZKRenderProcessor_WallDestroy)

// A carpet bundle rolls its carpet out along its row, both ways, each
// further column a step later; every cell holds the cell-change counter
// until its final sprite is set.
class ZKRenderProcessor_GimmickMakeCellCarpet final : public ZKRenderCellLayerProcessor
{
public:
    static constexpr float MakeBundleSeconds = 0.4f;
    static constexpr float RollSeconds = 0.1666f;

protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override {}
    void End() override {}

private:
    void Roll(ZKGridPoint cell, float after, bool bundle, bool fromRight);
    static void Rolled(ZKRenderLanding& landing);
    static void Settled(ZKRenderLanding& landing);
    ZKRenderLandings m_rolls;
};
ZK_RENDER_PROCESSOR_OF(GimmickMakeCellCarpet, ZKRenderProcessor_GimmickMakeCellCarpet)

// A grass bundle covers the cells around it; the effect gets the sprite
// names of the area (its own copy) and redraws the grass when it ends.
class ZKRenderProcessor_GimmickMakeCellGrass final : public ZKRenderCellLayerProcessor
{
public:
    ZKRenderProcessor_GimmickMakeCellGrass() { m_spriteNames.reserve(16); }

protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override {}
    void End() override {}

private:
    static void Grown(ZKRenderLanding& landing);
    std::vector<std::string> m_spriteNames;
    ZKRenderLandings m_landings;
};
ZK_RENDER_PROCESSOR_OF(GimmickMakeCellGrass, ZKRenderProcessor_GimmickMakeCellGrass)
