#pragma once

// Included by ZKRenderProcessors.h, which names each class to its kind.

#include "ZKBoardTypes.h"
#include "ZKRenderKindProcessor.h"

#include <vector>

// A list of destroyed or hit blocks: gift boxes are left to their own
// presentation, and one destroy sound plays for the list.
class ZKRenderProcessor_BlockDestroyList final : public ZKRenderKindProcessor
{
public:
    ZKRenderProcessor_BlockDestroyList() { m_shown.reserve(128); }

protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override {}
    void End() override { m_shown.clear(); }

private:
    // The record keeps its snapshots; the filtered list only points at them.
    std::vector<ZKBlockRecord*> m_shown;
};
ZK_RENDER_PROCESSOR_OF(BlockDestroyList, ZKRenderProcessor_BlockDestroyList)

// The matched blocks of one step: a match effect on each, the combo sound.
class ZKRenderProcessor_MatchedBlockDestroyList final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override {}
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(MatchedBlockDestroyList, ZKRenderProcessor_MatchedBlockDestroyList)

// One block that changed its type in place.
class ZKRenderProcessor_ChangeBlockType final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override { FinishWhenBlockListDone(); }
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(ChangeBlockType, ZKRenderProcessor_ChangeBlockType)

// One block recoloured by its colour plate; the cell-change counter holds
// the turn while the colour fades over.
class ZKRenderProcessor_ProcessColorPlate final : public ZKRenderKindProcessor
{
public:
    static constexpr float CellChangeSeconds = 0.25f;

protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override { FinishWhenBlockListDone(); }
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(ProcessColorPlate, ZKRenderProcessor_ProcessColorPlate)

// A left-over move turn flies from the HUD's label to a block, which then
// turns into its bomb; a turn that found no block only counts down.
class ZKRenderProcessor_FinishTimeMakeSpecialBlockRemainMoveTurn final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void End() override { m_record = nullptr; }

private:
    void Convert();

    const ZKBlockRecord* m_record = nullptr; // the record's, while it runs
    ZKBlockType m_specialType = ZKBlockType::None;
    bool m_isConverted = false;
    float m_phaseStart = 0.0f;
};
ZK_RENDER_PROCESSOR_OF(FinishTimeMakeSpecialBlockRemainMoveTurn, ZKRenderProcessor_FinishTimeMakeSpecialBlockRemainMoveTurn)
