/*
 * Supplies what the kind processors share: block lookups, swap and match effects, sounds, tuning
 * values and the printable names of the port's enums. Lookups run from a cell through the board
 * model to a uid, then to a render block, and give null when a step finds nothing. The effect and
 * sound ports are optional, and calls to them are skipped when they are absent.
 */
#include "ZKRenderKindPort.h"

#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKRenderKindProcessor.h"
#include "ZKRenderProcessors.h"
#include "ZKRenderPorts.h"

#include <string>

#include "engine/Log.h"

// Null both when there is no effect port and when the one present does not implement the kind
// port, so callers test the result.
ZKIRenderKindPort* ZKRenderKindPortOf(const ZKRenderServices& services)
{
    // Not said: a play without the kinds' effects (headless, tests of the
    // core) is a set-up, not a failed lookup.
    return dynamic_cast<ZKIRenderKindPort*>(services.Effects);
}

ZKIRenderKindPort* ZKRenderKindProcessor::Kinds() const
{
    return ZKRenderKindPortOf(Services());
}

void ZKRenderKindProcessor::Cut()
{
    // The render data test also guards the dereference below.
    if (!IsHandedOn() && GetRenderData() && ZKRenderLandsWhenCut(GetKind()))
        ZKRenderLandAtOnce(*GetRenderData(), Services());
}

const ZKGamePropertyData& ZKRenderKindProcessor::Tuning() const
{
    // Shared by every processor and alive until the program ends, so the returned reference stays
    // valid without a Properties table.
    static const ZKGamePropertyData s_defaults;
    return Services().Properties ? *Services().Properties : s_defaults;
}

// The cells are captured here, before anything moves; PlaySwapSuccess needs these old positions
// after it has re-placed the first block. A missing block leaves its cell at the SwapPair default.
ZKRenderKindProcessor::SwapPair ZKRenderKindProcessor::FindSwapPair(uint32_t first, uint32_t second)
{
    SwapPair pair;
    pair.A = FindBlock(first);
    pair.B = FindBlock(second);
    if (pair.A)
        pair.CellA = pair.A->GetGridPoint();
    if (pair.B)
        pair.CellB = pair.B->GetGridPoint();
    return pair;
}

// With either block missing nothing moves, but the success sound still plays.
void ZKRenderKindProcessor::PlaySwapSuccess(const SwapPair& p)
{
    const float time = Tuning().m_BlockSwapMoveTime;
    if (p.A && p.B)
    {
        p.A->StartSwapMove(p.CellA, p.CellB, 0.0f, time, true);
        // With A from (2,3) and B from (3,3), A is placed at (3,3) and B at (2,3). Blocks needs no
        // null test here, since FindSwapPair finds blocks only through that port.
        Services().Blocks->PlaceAt(*p.A, p.CellB.x, p.CellB.y);
        p.B->StartSwapMove(p.CellB, p.CellA, 0.0f, time, false);
        Services().Blocks->PlaceAt(*p.B, p.CellA.x, p.CellA.y);
        if (ZKIRenderKindPort* port = Kinds())
            port->PlayBlockSwapMove(p.A->GetTransferRootPosition(), p.B->GetTransferRootPosition(), time);
    }
    Play(ZKIngameSoundKind::Common_SwapSuccess);
}

void ZKRenderKindProcessor::Play(ZKIngameSoundKind kind) const
{
    if (Services().Sound)
        Services().Sound->PlaySound(kind);
}

void ZKRenderKindProcessor::PlayMatchEffect(ZKGridPoint cell) const
{
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayBlockMatchEffect(cell);
}

ZKIRenderBlock* ZKRenderKindProcessor::FindBlock(uint32_t uid)
{
    // Uid 0 names no block: a record without one is not a failed lookup.
    if (uid == 0)
        return nullptr;
    // A missing Blocks port is reported just like an unknown uid.
    ZKIRenderBlock* block = Services().Blocks ? Services().Blocks->GetById(uid) : nullptr;
    if (!block)
        ReportMissing(uid);
    return block;
}

ZKIRenderBlock* ZKRenderKindProcessor::FindBlockAt(ZKGridPoint cell)
{
    // An empty cell gives null quietly; a board block without a render block is reported by
    // FindBlock.
    const ZKBlock* b = Services().Board ? Services().Board->GetBlock(cell) : nullptr;
    return b ? FindBlock(b->Uid) : nullptr;
}

ZKIRenderBlock* ZKRenderKindProcessor::Refresh(const ZKBlockRecord& record)
{
    ZKIRenderBlock* block = FindBlock(record.Uid);
    if (block)
        block->ApplyBlockRecord(record);
    return block;
}

void ZKRenderKindProcessor::ReportMissing(uint32_t uid)
{
    // Only the first missing uid is logged while the flag is set, which keeps a processor from
    // repeating the warning.
    if (m_reported)
        return;
    m_reported = true;
    engine::Log::Warning(std::string("render: ") + ZKRenderKindName(GetKind()) + " skips block " +
                         std::to_string(uid) + ", which has no render block");
}

// Gimmicks, cell layers, clocks, ovens, flips and cannons

const char* ZKGimmickEffectName(ZKGimmickEffect effect)
{
    switch (effect)
    {
#define ZK_GIMMICK_EFFECT_NAME(name)                                                                         \
    case ZKGimmickEffect::name:                                                                              \
        return #name;
        // Expands to one case per list entry, so a new entry extends the enum and its names
        // together; a value outside the list falls through to "?".
        ZK_GIMMICK_EFFECTS(ZK_GIMMICK_EFFECT_NAME)
#undef ZK_GIMMICK_EFFECT_NAME
    }
    return "?";
}

const char* ZKBoardRefreshName(ZKBoardRefresh refresh)
{
    switch (refresh)
    {
#define ZK_BOARD_REFRESH_NAME(name)                                                                          \
    case ZKBoardRefresh::name:                                                                               \
        return #name;
        ZK_BOARD_REFRESHES(ZK_BOARD_REFRESH_NAME)
#undef ZK_BOARD_REFRESH_NAME
    }
    return "?";
}

const char* ZKHudChangeName(ZKHudChange change)
{
    switch (change)
    {
#define ZK_HUD_CHANGE_NAME(name)                                                                             \
    case ZKHudChange::name:                                                                                  \
        return #name;
        ZK_HUD_CHANGES(ZK_HUD_CHANGE_NAME)
#undef ZK_HUD_CHANGE_NAME
    }
    return "?";
}

// Cell (4,5) with before 1 and after 2 gives X 3 to 6 and Y 4 to 7, upper bounds excluded: a 3 by
// 3 area. Nothing is clamped to the board, so a cell at x 0 gives X0 = -1. Value, Duration, Delay
// and Flag keep their defaults for the caller to fill.
ZKBoardRefreshCall ZKBoardRefreshAround(ZKBoardRefresh what, ZKGridPoint cell, int before, int after)
{
    ZKBoardRefreshCall call;
    call.What = what;
    call.Cell = cell;
    call.X0 = cell.x - before;
    call.X1 = cell.x + after;
    call.Y0 = cell.y - before;
    call.Y1 = cell.y + after;
    return call;
}
