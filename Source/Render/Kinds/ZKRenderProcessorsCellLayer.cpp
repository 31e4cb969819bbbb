/*
 * Shows changes to the board's cell layers (ice, oil, carpet, grass, jam and walls) as view
 * updates, effects and mission counts. A Begin reads its record, edits the cell view through the
 * kind port and asks for sprite refreshes. Work that waits for a flight or an animation goes into
 * a landing, whose static callback later finds the port, services and cell or mission index there,
 * not in the processor. Counters on the Info service are raised before such a wait and lowered in
 * the callback, so the two calls must stay paired.
 */
#include "ZKRenderProcessors.h"

#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKRenderPorts.h"
#include "ZKRenderRoutineHost.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace
{
ZKFloatPoint At(ZKGridPoint cell)
{
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

// From and To start as the same cell, which suits an effect that stays in place; a flight
// overwrites To afterwards.
ZKGimmickEffectCall EffectAt(ZKGimmickEffect effect, ZKGridPoint cell)
{
    ZKGimmickEffectCall call;
    call.Effect = effect;
    call.From = call.To = At(cell);
    return call;
}

ZKBoardRefreshCall AtCell(ZKBoardRefresh what, ZKGridPoint cell)
{
    ZKBoardRefreshCall call;
    call.What = what;
    call.Cell = cell;
    return call;
}
} // namespace

// Cell views and mission flights

bool ZKRenderCellLayerProcessor::GetCellView(ZKGridPoint cell, ZKRenderCellView& view)
{
    ZKIRenderKindPort* port = Kinds();
    if (port && port->GetCellView(cell, view))
        return true;
    // Only a port without a view for the cell is worth a warning; a missing port stays silent and
    // leaves the flag unset.
    if (port && !m_reportedCell)
    {
        m_reportedCell = true;
        engine::Log::Warning(std::string("render: ") + ZKRenderKindName(GetKind()) + " skips cell (" +
                             std::to_string(cell.x) + "," + std::to_string(cell.y) + "), which has no cell view");
    }
    return false;
}

void ZKRenderCellLayerProcessor::SetFloor(ZKGridPoint cell, ZKCellFloor floor, int32_t value)
{
    ZKRenderCellView view;
    // True here also means that a port exists, so Kinds() needs no check of its own. The view's
    // contents are not used.
    if (GetCellView(cell, view))
        Kinds()->SetCellInfo(cell, floor, value);
}

void ZKRenderCellLayerProcessor::Refresh(const ZKBoardRefreshCall& call) const
{
    if (ZKIRenderKindPort* port = Kinds())
        port->RefreshBoard(call);
}

void ZKRenderCellLayerProcessor::FlyToMission(ZKGridPoint cell, int32_t missionIndex, ZKGimmickEffect flight)
{
    // Called before the index check, so a layer that counts for no mission (-1) is handed on too.
    HandedOn();
    if (missionIndex == -1)
        return;
    const ZKRenderServices& s = Services();
    ZKRenderLanding& landing = m_landings.Take(s, Kinds());
    landing.Target = missionIndex;
    float seconds = 0.0f;
    if (ZKIRenderKindPort* port = landing.Port)
    {
        port->PlayGimmickEffect(EffectAt(ZKGimmickEffect::MissionMoveStart, cell));
        ZKGimmickEffectCall fly = EffectAt(flight, cell);
        // The flight starts at the cell and ends at the HUD icon of this mission; without a port,
        // seconds stays 0.
        fly.To = port->GetHudPosition(ZKHudPlace::MissionIcon, missionIndex);
        fly.Value = missionIndex;
        if (flight == ZKGimmickEffect::GeneralMoveToMission)
        {
            Play(ZKIngameSoundKind::Cell_GrassDestroy);
            fly.Second = static_cast<int32_t>(ZKCellFloor::Grass);
        }
        seconds = port->PlayGimmickEffect(fly);
    }
    // Raised before the landing is scheduled, so the matching EndTargetMoveDirect in Landed cannot
    // come first, however short the flight is.
    if (s.Info)
        s.Info->BeginTargetMoveDirect();
    landing.Then(seconds, &Landed);
}

void ZKRenderCellLayerProcessor::Landed(ZKRenderLanding& l)
{
    if (l.Services.Info)
        l.Services.Info->EndTargetMoveDirect();
    if (l.Port)
        l.Port->ChangeHud(ZKHudChange::MissionCount, l.Target, 1);
    if (l.Services.Sound)
        l.Services.Sound->PlaySound(ZKIngameSoundKind::Mission_MoveToEnd);
}

// Broken layers

template <ZKRenderKind K> bool ZKRenderCellDestroy<K>::Begin(ZKRenderData& data)
{
    // Update is empty for this kind, so Finish has to be called here, ahead of the return for a
    // missing record.
    Finish();
    const auto& layer = static_cast<ZKRenderFields_Snapshot&>(data);
    const ZKBlockRecord* r = layer.Record;
    if (!r)
        return true;
    const ZKGridPoint c = r->Position;
    ZKIRenderKindPort* port = Kinds();
    if (port && (K == ZKRenderKind::CellIceDestroy || K == ZKRenderKind::CellOilDestroy))
        port->PlayGimmickEffect(EffectAt(ZKGimmickEffect::CellIceDestroy, c));
    if (port && K == ZKRenderKind::CellCarpetDestroy)
        port->PlayGimmickEffect(EffectAt(ZKGimmickEffect::CellCarpetDestroySound, c));

    // A carpet or grass the board still has at the cell is not broken yet.
    bool layerLeft = false;
    // Asks the board, not the view. A missing board or cell counts as no layer left, and ice and
    // oil skip the question.
    if (K == ZKRenderKind::CellCarpetDestroy || K == ZKRenderKind::CellGrassDestroy)
    {
        const ZKBoardCell* cell = Services().Board ? Services().Board->GetCell(c) : nullptr;
        const ZKCellFloor own = K == ZKRenderKind::CellCarpetDestroy ? ZKCellFloor::Carpet : ZKCellFloor::Grass;
        layerLeft = cell && cell->Floor == own;
    }
    ZKRenderCellView view;
    const bool hasView = GetCellView(c, view);
    // The view loses HP only while it still shows the floor named in the record. hasView also
    // guarantees that port is not null.
    if (hasView && !layerLeft && view.Floor == r->Floor)
    {
        port->DecCellHp(c);
        // The view was read before DecCellHp, hence the - 1: an Hp of 1 gives 0 and clears the
        // floor, an Hp of 2 gives 1 and keeps it.
        if (view.Hp - 1 < 1)
        {
            port->SetCellInfo(c, ZKCellFloor::None, 0);
            if (K == ZKRenderKind::CellIceDestroy)
                port->HideCellTypeObject(c, ZKCellTypeObject::Ice);
            if (K == ZKRenderKind::CellCarpetDestroy)
            {
                port->HideCellTypeObject(c, ZKCellTypeObject::Carpet);
                Refresh(AtCell(ZKBoardRefresh::CellCarpetSprite, c));
            }
        }
    }
    switch (K)
    {
    case ZKRenderKind::CellIceDestroy:
        if (hasView)
            Refresh(AtCell(ZKBoardRefresh::IceType, c));
        FlyToMission(c, layer.Index, ZKGimmickEffect::IceMoveToMission);
        break;
    case ZKRenderKind::CellOilDestroy:
        FlyToMission(c, layer.Index, ZKGimmickEffect::IceMoveToMission);
        Refresh(ZKBoardRefreshAround(ZKBoardRefresh::CellOilSprite, c, 3, 3));
        break;
    case ZKRenderKind::CellCarpetDestroy:
        FlyToMission(c, layer.Index, ZKGimmickEffect::CarpetMoveToMission);
        break;
    // Grass is the one kind left here, since only four kinds are instantiated below.
    default:
        FlyToMission(c, layer.Index, ZKGimmickEffect::GeneralMoveToMission);
        Refresh(ZKBoardRefreshAround(ZKBoardRefresh::CellGrassSprite, c, 3, 3));
        break;
    }
    return true;
}

// Begin is defined in this source file, so each kind that uses the template needs its
// instantiation here or it will not link.
template class ZKRenderCellDestroy<ZKRenderKind::CellIceDestroy>;
template class ZKRenderCellDestroy<ZKRenderKind::CellOilDestroy>;
template class ZKRenderCellDestroy<ZKRenderKind::CellCarpetDestroy>;
template class ZKRenderCellDestroy<ZKRenderKind::CellGrassDestroy>;

// Jam, oil and walls

bool ZKRenderProcessor_MakeCellJam::Begin(ZKRenderData& data)
{
    const auto& jam = static_cast<ZKRenderData_MakeCellJam&>(data);
    ZKIRenderKindPort* port = Kinds();
    ZKRenderCellView view;
    if (GetCellView(jam.Cell, view))
        port->SetCellJam(jam.Cell);
    // From here on nothing depends on the cell view: the mission count, the sound and the refresh
    // happen without one too.
    HandedOn();
    if (jam.Index != -1)
    {
        if (port)
            port->ChangeHud(ZKHudChange::MissionCount, jam.Index, 1);
        Play(ZKIngameSoundKind::Mission_MoveToEndForJam);
    }
    Refresh(ZKBoardRefreshAround(ZKBoardRefresh::CellJamSprite, jam.Cell, 3, 3));
    if (port)
        port->PlayGimmickEffect(EffectAt(ZKGimmickEffect::MakeCellJam, jam.Cell));
    return true;
}

bool ZKRenderProcessor_ChangeCellOil::Begin(ZKRenderData& data)
{
    const auto& oil = static_cast<ZKRenderData_ChangeCellOil&>(data);
    // Update works from these members and does not go back to the render data.
    m_to = oil.SecondCell;
    m_missionIndex = oil.Index;
    m_oilValue = oil.Value;
    if (ZKIRenderKindPort* port = Kinds())
    {
        ZKGimmickEffectCall fly = EffectAt(ZKGimmickEffect::RedBrickMoveToTarget, oil.Cell);
        fly.To = At(m_to);
        fly.Duration = ZKRenderWait(Tuning().m_GimmickBlockChangeAnimationTime);
        port->PlayGimmickEffect(fly);
    }
    return true;
}

void ZKRenderProcessor_ChangeCellOil::Update()
{
    // This is the same wait that Begin gave the flight as its duration, so the floor turns to oil
    // when the flight is due to end.
    if (GetElapsedTime() < ZKRenderWait(Tuning().m_GimmickBlockChangeAnimationTime))
        return;
    ZKIRenderKindPort* port = Kinds();
    SetFloor(m_to, ZKCellFloor::Oil, m_oilValue);
    HandedOn();
    // New oil raises the mission's maximum, not its count; -1 means that no mission is concerned.
    if (port && m_missionIndex != -1)
        port->ChangeHud(ZKHudChange::MissionMaxCount, m_missionIndex, 1);
    Refresh(ZKBoardRefreshAround(ZKBoardRefresh::CellOilSprite, m_to, 3, 3));
    Finish();
}

bool ZKRenderProcessor_WallDestroy::Begin(ZKRenderData& data)
{
    Finish();
    const auto& wall = static_cast<ZKRenderData_WallDestroy&>(data);
    ZKRenderCellView view;
    if (!GetCellView(wall.Cell, view) || view.Walls == ZKCellWall::None)
        return true;
    ZKIRenderKindPort* port = Kinds();
    const auto removed = static_cast<ZKCellWall>(wall.Value);
    // Clears only the bits in wall.Value: walls 5 with value 1 leave 4, and a bit that was not set
    // changes nothing.
    const auto left = static_cast<ZKCellWall>(static_cast<int32_t>(view.Walls) & ~wall.Value);
    // The burst's position is asked for while the view still has its old walls, so SetCellWalls
    // comes after it.
    if (view.HasWallObject)
    {
        ZKGimmickEffectCall burst;
        burst.Effect = ZKGimmickEffect::WallDestroy;
        burst.From = burst.To = port->GetWallSpritePosition(wall.Cell, removed);
        burst.Value = wall.Value;
        port->PlayGimmickEffect(burst);
    }
    port->SetCellWalls(wall.Cell, left);
    return true;
}

// Carpet and grass bundles

bool ZKRenderProcessor_GimmickMakeCellCarpet::Begin(ZKRenderData& data)
{
    Finish();
    const auto& carpet = static_cast<ZKRenderData_GimmickMakeCellCarpet&>(data);
    const ZKGridPoint bundle = carpet.Cell;
    ZKIRenderKindPort* port = Kinds();
    // All floors change at once; only the sprites follow step by step, through the landings that
    // Roll starts.
    SetFloor(bundle, ZKCellFloor::Carpet, 1);
    for (ZKGridPoint c : carpet.Cells)
        SetFloor(c, ZKCellFloor::Carpet, 1);
    if (port)
        port->PlayGimmickEffect(EffectAt(ZKGimmickEffect::CarpetBundleDestroy, bundle));
    Roll(bundle, MakeBundleSeconds, true, false);
    for (ZKGridPoint c : carpet.Cells)
    {
        // The cells next to the bundle roll first, each further column a
        // roll later.
        const int distance = std::abs(c.x - bundle.x);
        // With the bundle at x 4, cells at x 3 and 5 start after 0.4 s, and a cell at x 1
        // (distance 3) after 0.4 + 2 * 0.1666 = 0.7332 s. Cells left of the bundle, or in its
        // column, get fromRight true.
        const float after = MakeBundleSeconds + RollSeconds * static_cast<float>(distance > 1 ? distance - 1 : 0);
        Roll(c, after, false, bundle.x - c.x >= 0);
    }
    return true;
}

void ZKRenderProcessor_GimmickMakeCellCarpet::Roll(ZKGridPoint cell, float after, bool bundle, bool fromRight)
{
    const ZKRenderServices& s = Services();
    ZKRenderLanding& roll = m_rolls.Take(s, Kinds());
    roll.Cell = cell;
    roll.Flag = fromRight;
    roll.Amount = s.Info && s.Routines ? 1 : 0; // holds the counter
    if (roll.Amount)
        s.Info->BeginCellChangeDirect();
    // The bundle's own cell has no roll animation and goes straight to its final sprite; other
    // cells pass through Rolled first.
    roll.Then(after, bundle ? &Settled : &Rolled);
}

void ZKRenderProcessor_GimmickMakeCellCarpet::Rolled(ZKRenderLanding& l)
{
    if (l.Port)
    {
        ZKBoardRefreshCall roll = AtCell(ZKBoardRefresh::CarpetTypeWithAnimation, l.Cell);
        roll.Flag = l.Flag;
        l.Port->RefreshBoard(roll);
    }
    // Reuses the same landing for the second wait, so the cell-change counter stays held: a cell
    // that rolls at 0.4 s settles at about 0.5666 s.
    l.Then(RollSeconds, &Settled);
}

void ZKRenderProcessor_GimmickMakeCellCarpet::Settled(ZKRenderLanding& l)
{
    if (l.Port)
        l.Port->RefreshBoard(AtCell(ZKBoardRefresh::CarpetType, l.Cell));
    // Amount is 1 only if Roll found Info and raised the counter, so this test also covers the
    // pointer.
    if (l.Amount)
        l.Services.Info->EndCellChangeDirect();
}

bool ZKRenderProcessor_GimmickMakeCellGrass::Begin(ZKRenderData& data)
{
    Finish();
    const auto& grass = static_cast<ZKRenderData_GimmickMakeCellGrass&>(data);
    const ZKGridPoint bundle = grass.Cell;
    ZKIRenderKindPort* port = Kinds();
    for (const ZKBlockRecord* r : grass.Records)
        if (r)
            SetFloor(r->Position, ZKCellFloor::Grass, 1);
    m_spriteNames.clear();
    // The bounds run from one before the bundle to three after it: for x 5 they are 4 and 8. The
    // list is cleared first because the member is reused.
    if (port)
        port->GetCellGrassSpriteNames(bundle.x - 1, bundle.x + 3, bundle.y - 1, bundle.y + 3, m_spriteNames);
    const ZKRenderServices& s = Services();
    if (s.Info)
        s.Info->BeginCellChangeDirect();
    ZKRenderLanding& grown = m_landings.Take(s, port);
    grown.Cell = bundle;
    // Run is set directly instead of through Then, because the end of the effect decides the
    // moment, not a time.
    grown.Run = &Grown;
    if (!port)
    {
        // With no port no effect will report its end, so the landing is completed by hand to let
        // Grown lower the counter.
        ZKRenderLanding::Land(&grown);
        return true;
    }
    ZKGimmickEffectCall call = EffectAt(ZKGimmickEffect::MakeCellGrass, bundle);
    call.Names = &m_spriteNames;
    port->PlayGimmickEffect(call, grown.AsCompletion());
    return true;
}

void ZKRenderProcessor_GimmickMakeCellGrass::Grown(ZKRenderLanding& l)
{
    // The board view is checked when the effect ends; the counter is lowered whether or not there
    // is one to redraw.
    if (l.Port && l.Port->HasBoardView())
        l.Port->RefreshBoard(ZKBoardRefreshAround(ZKBoardRefresh::CellGrassSprite, l.Cell, 3, 3));
    if (l.Services.Info)
        l.Services.Info->EndCellChangeDirect();
}
