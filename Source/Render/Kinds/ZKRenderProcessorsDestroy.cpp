/*
 * Presents destroyed, matched, retyped and recoloured blocks, and the turns left over when a stage
 * ends. Four of the five kinds do their work in Begin, and what remains is the wait for their
 * block list. The left-over turn is the exception: its Begin starts a flight, and its Update then
 * steps through two timed phases with Convert between them. Ports and services are tested before
 * they are used, so a missing one drops its own part of the show and the rest goes on.
 */
#include "ZKRenderProcessors.h"

#include "ZKBlockRecord.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKRenderKindPort.h"
#include "ZKRenderPorts.h"
#include "ZKRenderRoutineHost.h"

namespace
{
// Tests a range by enum order, both ends included, so a colour inserted between HpHeart and Joker
// counts as a match colour too.
bool IsMatchColor(ZKBlockColor c)
{
    const auto v = static_cast<int32_t>(c);
    return v >= static_cast<int32_t>(ZKBlockColor::HpHeart) && v <= static_cast<int32_t>(ZKBlockColor::Joker);
}

// Also rests on enum order: CandyBombExt is the last plain type, and there is no lower bound.
bool IsPlainType(ZKBlockType t)
{
    return static_cast<int32_t>(t) <= static_cast<int32_t>(ZKBlockType::CandyBombExt);
}

// Combos 1 to 5 are reached by offset, so a combo of 3 gives Block_Combo01 + 2. This needs those
// enumerators to stay consecutive. Anything from 6 up shares Block_Combo06, and 0 or less has the
// plain destroy sound.
ZKIngameSoundKind ComboSound(int32_t combo)
{
    if (combo < 1)
        return ZKIngameSoundKind::Block_Destroy;
    if (combo >= 6)
        return ZKIngameSoundKind::Block_Combo06;
    return static_cast<ZKIngameSoundKind>(static_cast<int32_t>(ZKIngameSoundKind::Block_Combo01) + combo - 1);
}

// Matches the plain callback that InvokeDelayed takes; the pointer must be the same
// ZKIngameInfoData that was handed over there.
void EndCellChange(void* info)
{
    static_cast<ZKIngameInfoData*>(info)->EndCellChangeDirect();
}
} // namespace

bool ZKRenderProcessor_BlockDestroyList::Begin(ZKRenderData& data)
{
    const auto& records = static_cast<ZKRenderData_BlockDestroyList&>(data).Records;
    m_shown.clear();
    bool sound = false;
    for (ZKBlockRecord* r : records)
    {
        // A null record is never bare, which keeps the type and colour tests below from reading
        // it.
        const bool bare = r && r->Overlay == ZKBlockOverlay::None && r->Cover == ZKBlockCover::None;
        // A gift box under an overlay or a cover is not bare, so it stays in the list.
        if (bare && r->Type == ZKBlockType::G_GiftBox)
            continue;
        if (bare && IsPlainType(r->Type) && IsMatchColor(r->Color))
            sound = true;
        m_shown.push_back(r);
    }
    if (sound)
        Play(ZKIngameSoundKind::Block_Destroy);
    SetBlockList(m_shown);
    FinishWhenBlockListDone();
    return true;
}

bool ZKRenderProcessor_MatchedBlockDestroyList::Begin(ZKRenderData& data)
{
    const ZKRenderServices& s = Services();
    const auto& records = static_cast<ZKRenderData_MatchedBlockDestroyList&>(data).Records;
    bool black = false;
    for (const ZKBlockRecord* r : records)
    {
        if (!r)
            continue;
        PlayMatchEffect(r->Position);
        black = black || r->Color == ZKBlockColor::Black;
    }
    if (black)
        Play(ZKIngameSoundKind::Block_Black);
    SetBlockList(records);
    // Plays for an empty list too; without info the combo counts as 0, which gives the plain
    // destroy sound.
    Play(ComboSound(s.Info ? s.Info->Combo : 0));
    FinishWhenBlockListDone();
    return true;
}

bool ZKRenderProcessor_ChangeBlockType::Begin(ZKRenderData& data)
{
    const ZKBlockRecord* r = static_cast<ZKRenderData_ChangeBlockType&>(data).Record;
    if (!r)
        return true;
    Refresh(*r);
    Play(ZKIngameSoundKind::Block_MakeSpecialBlock);
    PlayMatchEffect(r->Position);
    return true;
}

bool ZKRenderProcessor_ProcessColorPlate::Begin(ZKRenderData& data)
{
    const ZKRenderServices& s = Services();
    const ZKBlockRecord* r = static_cast<ZKRenderData_ProcessColorPlate&>(data).Record;
    if (r)
    {
        Refresh(*r);
        Play(ZKIngameSoundKind::Gimmick_ColorPlateChange);
        if (s.Effects)
            s.Effects->PlayBlockDestroyed(r->Position, r->GetMatchColor(), 0.1f);
    }
    // The counter outlives the processor; without a routine host nothing
    // would lower it, so it is not raised.
    if (s.Info && s.Routines)
    {
        // Raised even when the record is null, and lowered once by the delayed call, so the two
        // stay paired.
        s.Info->BeginCellChangeDirect();
        s.Routines->InvokeDelayed(CellChangeSeconds, &EndCellChange, s.Info);
    }
    return true;
}

bool ZKRenderProcessor_FinishTimeMakeSpecialBlockRemainMoveTurn::Begin(ZKRenderData& data)
{
    const auto& turn = static_cast<ZKRenderData_FinishTimeMakeSpecialBlockRemainMoveTurn&>(data);
    m_record = turn.RecordA;
    m_specialType = turn.Type;
    m_isConverted = false;
    m_phaseStart = 0.0f;
    if (ZKIRenderKindPort* port = Kinds())
    {
        // Spent before the block is looked at, so a turn without a block lowers the count as well.
        port->DecMoveTurnCount();
        const ZKFloatPoint label = port->GetMoveTurnLabelPos();
        if (m_record)
            port->PlayFinishTimeMoveToTarget(label, m_record->Position, m_record->Color);
    }
    return true;
}

void ZKRenderProcessor_FinishTimeMakeSpecialBlockRemainMoveTurn::Update()
{
    const ZKGamePropertyData* p = Services().Properties;
    const float phase = GetElapsedTime() - m_phaseStart;
    if (!m_isConverted)
    {
        // Without tuning both waits are 0. Convert returns from this step, so Finish comes at the
        // next Update at the earliest.
        if (phase > (p ? p->m_FinishDirectChangeRandomSpecialBlockMoveTime : 0.0f))
            Convert();
        return;
    }
    if (phase > (p ? p->m_FinishTimeChangeSpecialBlockProcessDelayTime : 0.0f))
        Finish();
}

void ZKRenderProcessor_FinishTimeMakeSpecialBlockRemainMoveTurn::Convert()
{
    const ZKRenderServices& s = Services();
    ZKIRenderKindPort* port = Kinds();
    if (m_record)
    {
        ZKIRenderBlock* block = Refresh(*m_record);
        if (block)
            block->PlayHighlight();
        Play(ZKIngameSoundKind::Block_MakeSpecialBlock);
        PlayMatchEffect(m_record->Position);
    }
    // A turn that found no block still shows its special's points: the
    // board logic books them into the play's score for every left-over turn,
    // and the HUD must add up to that score.
    const bool debugEndless = s.Properties && s.Properties->m_DebugInfiniteFinishTimeDirect;
    if (port && ZKIngameUtil::IsSoloMode(s.Info) && port->IsStageWon() && !debugEndless)
        port->AddGradePoint(ZKIngameUtil::BombTypeToMakeKind(m_specialType));
    m_isConverted = true;
    // Restarts the phase clock, so the closing delay runs from the conversion and not from the
    // flight's start.
    m_phaseStart = GetElapsedTime();
}
