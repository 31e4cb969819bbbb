#pragma once

#include "ZKIngameSoundKind.h"
#include "ZKRenderData.h"
#include "ZKRenderPorts.h"

#include <memory>
#include <vector>

class ZKBlockPropertyData;
class ZKBlockRecord;
class ZKBoardModel;
class ZKGamePropertyData;
class ZKIBoardViewPort;
class ZKIRenderBlock;
class ZKIRenderBlocks;
class ZKMatchedBlock;
class ZKIRenderEffectPort;
class ZKIRenderSoundPort;
class ZKIngameInfoData;
class ZKRenderManager;
class ZKRenderRoutineHost;
class ZKSkillPropertyData;

// What every processor of a play reaches; none is owned, any may be missing
// (a processor then skips what needs it).
struct ZKRenderServices
{
    ZKRenderManager* Manager = nullptr;
    ZKIRenderBlocks* Blocks = nullptr;
    const ZKBoardModel* Board = nullptr;
    ZKIBoardViewPort* BoardView = nullptr;
    ZKIRenderEffectPort* Effects = nullptr;
    ZKIRenderSoundPort* Sound = nullptr;
    ZKIngameInfoData* Info = nullptr;
    const ZKGamePropertyData* Properties = nullptr;
    ZKRenderRoutineHost* Routines = nullptr;
    const ZKBlockPropertyData* BlockProperties = nullptr;
    const ZKSkillPropertyData* SkillProperties = nullptr; // none: the defaults
};

// Plays one record of its kind from Start until it reports that it has
// finished; then the scheduler resets the record and pools both. A processor
// borrows its record and the record's snapshots: it never releases them.
class ZKRenderProcessor
{
public:
    ZKRenderProcessor();
    virtual ~ZKRenderProcessor() = default;
    ZKRenderProcessor(const ZKRenderProcessor&) = delete;
    ZKRenderProcessor& operator=(const ZKRenderProcessor&) = delete;

    bool Init(ZKRenderKind kind, const ZKRenderServices& services);
    // False without a record; a Begin that refuses finishes the processor.
    bool Start(ZKRenderData* data);
    void Step(float delta);
    void Finish() { m_isFinished = true; }
    void FinishWhenBlockListDone() { m_isWaitBlockList = true; }
    void EndAndReset();
    void Release();
    // Cut off before it ended (the presentation is cleared): a processor
    // whose change has not reached the HUD yet shows it at once.
    virtual void Cut() {}

    ZKRenderKind GetKind() const { return m_kind; }
    ZKRenderData* GetRenderData() const { return m_renderData; }
    bool IsFinished() const { return m_isFinished; }
    float GetElapsedTime() const { return m_elapsedTime; }

    // The plain blocks of a record, each presented at its own delay. The
    // list is borrowed from the record; a null entry is skipped.
    void SetBlockList(const std::vector<ZKBlockRecord*>& records);
    size_t GetBlockListCount() const { return m_blockDestroyList.size(); }

protected:
    virtual bool Begin(ZKRenderData& data) = 0;
    virtual void Update() = 0;
    // Runs after the record was reset: it must not read the record.
    virtual void End() = 0;
    // One block of the list when its time has come: the combo pop, then the
    // made special forms or the record is shown by what happened to it.
    virtual void PresentDueRecord(ZKBlockRecord& record);
    // A block its kind removes: the combo pop and the plain burst, then the
    // render block is hidden.
    void PlainDestroy(const ZKBlockRecord& record);
    // A record by what happened to its block: a layer or a gimmick hit, or
    // the burst of a plain or special block that goes (toward the special
    // its match made when it has one). Skipped records show nothing.
    bool DispatchRecord(ZKBlockRecord& record, bool removeCandyBomb);
    void HitGimmickBlock(ZKBlockRecord& record);
    // A big candy's new colours: each one's piece, then its mark on the view
    // a moment later (the last one holds the board until it shows).
    void FillBigCandy(const ZKBlockRecord& record, ZKIRenderBlock& candy);
    // The plates of a 3x3 light above the hits it has left go out, from its
    // hits before.
    void PlayLightPlatesOut(const ZKIRenderBlock& light, int32_t shown, int32_t from) const;
    void HitOverlay(ZKBlockRecord& record);
    void HitCover(ZKBlockRecord& record);
    // The burst by the block's type; false (nothing shown) for a cell of a
    // block of several or a block without a render block.
    bool PlayDestroyEffect(const ZKBlockRecord& record);
    void DestroyBlock(const ZKBlockRecord& record);
    // A gimmick whose last hit point goes bursts and is removed; one that
    // counts down its stages does not.
    static bool IsPlainDestroyGimmick(const ZKBlockRecord& record);
    const ZKRenderServices& Services() const { return m_services; }
    // The record's HUD change has left for the HUD (shown, or on a landing
    // that is cut with the rest): cutting the processor owes it no more.
    void HandedOn() { m_handedOn = true; }
    bool IsHandedOn() const { return m_handedOn; }

private:
    void UpdateBlockList(float delta);
    void StartMakeSpecialBlock(const ZKBlockRecord& record, const ZKMatchedBlock& made, bool becomesSpecial);
    ZKIRenderBlock* RecordBlock(uint32_t uid) const;
    void PlaySound(ZKIngameSoundKind kind) const;
    void PlayHit(ZKGridPoint cell, ZKBlockHitEffect effect, int32_t value) const;
    void RefreshSpreadCoverAround(const ZKBlockRecord& record) const;
    void RefreshCementAround(const ZKBlockRecord& record) const;

    ZKRenderKind m_kind = ZKRenderKind::None;
    bool m_isFinished = false;
    bool m_isWaitBlockList = false;
    bool m_handedOn = false;
    ZKRenderServices m_services;
    float m_blockListTime = 0.0f;
    // When the list's made specials start to gather: a moment after its
    // last block has shown.
    float m_makeSpecialStart = 0.0f;
    float m_elapsedTime = 0.0f;
    ZKRenderData* m_renderData = nullptr;
    std::vector<ZKBlockRecord*> m_blockDestroyList;
    // The big candy marks still to show; a slot is free again once shown.
    struct CandyMark
    {
        ZKIRenderBlocks* Blocks = nullptr;
        uint32_t Uid = 0;
        int32_t Variant = 0;
        int32_t Flag = 0;
        bool InUse = false;
    };
    static void ShowCandyMark(void* context);
    std::vector<std::unique_ptr<CandyMark>> m_candyMarks;
};
