/*
 * Sends collected blocks, pieces, gold and points from the board to the HUD, and changes the HUD's
 * counts when they arrive. A Begin or Show builds a ZKRenderFlight from its record, Fly gets the
 * matching HUD change from ZKRenderHudLandingOf, and StartLanding keeps that change in a slot
 * until the routine host calls LandSlot or CutSlot. From StartLanding until Free the in-game info
 * holds a raised counter, so each start needs exactly one end. ZKRenderLandAtOnce makes the HUD
 * changes straight from a record, with no flight and no sound. Record data is cast by its kind
 * alone, without a check at run time, so a kind and its struct must stay matched.
 */
#include "ZKRenderProcessors.h"

#include "ZKBlockPropertyData.h"
#include "ZKBlockRecord.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKRenderPorts.h"
#include "ZKRenderRoutineHost.h"

#include <algorithm>
#include <iterator>

namespace
{
using T = ZKBlockType;
using Look = ZKRenderFlightLook;
using Point = ZKRenderBoardPointKind;
using What = ZKRenderHudLanding::What;

// Scales of the start puff only; the flights themselves carry no scale here.
constexpr float Scale2x2 = 1.2f;
constexpr float ScaleLight3x3 = 1.4f;
// Indexed by the same pick as the Sounds array in ZKRenderProcessor_GradePointAddDirect::Show, so
// both need three entries in the same order.
constexpr uint32_t GradeTalkTexts[] = {614914, 615170, 615426};

// The type matters to callers that ask for an Anchor point, which pass it along with the cell;
// Centre and Corner callers leave it at None. At stays unset here, so a caller that switches Kind
// to At must fill it itself.
ZKRenderBoardPoint PointOf(Point kind, ZKGridPoint cell, ZKBlockType type = ZKBlockType::None)
{
    ZKRenderBoardPoint p;
    p.Kind = kind;
    p.Cell = cell;
    p.Type = type;
    return p;
}

// The flying block drawn from a snapshot's descriptor.
ZKRenderFlight DrawnFlight(const ZKBlockRecord& r, ZKBlockColor color, bool layers, bool floor, int32_t a,
                           int32_t b)
{
    ZKRenderFlight f;
    f.Color = color;
    f.Type = r.Type;
    // Without layers the flight keeps its default overlay and cover, so a block that had either on
    // the board flies bare.
    if (layers)
    {
        f.Overlay = r.Overlay;
        f.Cover = r.Cover;
    }
    if (floor)
        f.Floor = r.Floor;
    f.ValueA = a;
    f.ValueB = b;
    return f;
}

// The general flight of a block under cement and of most gimmicks: from
// the footprint's anchor, with its current values.
ZKRenderFlight PlainFlight(const ZKBlockRecord& r)
{
    ZKRenderFlight f = DrawnFlight(r, r.Color, true, false, r.Progress, r.ValueB);
    f.From = PointOf(Point::Anchor, r.Position, r.Type);
    return f;
}

// How one collected block leaves the board: its flight, the scale of its
// start puff, the sound before it.
struct MissionVariant
{
    // Its end and index are not set yet: VariantOf fills only the look and the start, and
    // ToMission adds the target afterwards.
    ZKRenderFlight Flight;
    float Scale = 1.0f;
    bool SecondStart = false;
    bool HasSound = false;
    ZKIngameSoundKind Sound = ZKIngameSoundKind::None;
};

// Picks the flight from the outermost thing drawn on the block. Cement is tested first, then the
// colour box, and only then the block's type. A balloon under cement therefore flies as a plain
// cemented block, and its own case in the switch is not reached.
MissionVariant VariantOf(const ZKBlockRecord& r)
{
    MissionVariant v;
    const ZKRenderBoardPoint centre = PointOf(Point::Centre, r.Position);
    auto sound = [&v](ZKIngameSoundKind k)
    {
        v.HasSound = true;
        v.Sound = k;
    };
    // For blocks with a look of their own: only the look and the centre start are set, and colour,
    // type and layers stay at their defaults.
    auto own = [&v, &centre](Look look)
    {
        v.Flight.Look = look;
        v.Flight.From = centre;
    };
    if (r.Cover == ZKBlockCover::Cement)
    {
        v.Flight = PlainFlight(r);
        return v;
    }
    if (r.Overlay == ZKBlockOverlay::ColorBox)
    {
        // The colour comes from ValueCInitial and not from the record's Color, and both values are
        // sent as 0.
        v.Flight = DrawnFlight(r, static_cast<ZKBlockColor>(r.ValueCInitial), true, true, 0, 0);
        v.Flight.From = centre;
        return v;
    }
    switch (r.Type)
    {
    case T::G_LinkBrick:
        // CarriedValue travels as the first drawn value, where PlainFlight would send Progress.
        v.Flight = DrawnFlight(r, r.Color, true, true, r.CarriedValue, 0);
        v.Flight.From = centre;
        break;
    case T::G_RainbowBombMatch:
    case T::G_LineDecreaserMatch:
        // The colour is the one GetMatchColor returns, which can differ from the Color field that
        // the other cases read.
        v.Flight = DrawnFlight(r, r.GetMatchColor(), true, false, 0, 0);
        v.Flight.From = centre;
        break;
    case T::G_LadyBug:
        own(Look::LadyBug);
        break;
    case T::G_Gingerbread:
        own(Look::Gingerbread);
        break;
    case T::G_FireFly:
        own(Look::FireFly);
        break;
    case T::G_Sweater:
        own(Look::Sweater);
        break;
    case T::G_LightBottle:
        own(Look::LightBottle);
        break;
    case T::G_Duck1x1:
        sound(ZKIngameSoundKind::Gimmick_DuckMoveToMission);
        v.Flight = PlainFlight(r);
        break;
    case T::G_Duck2x2:
        sound(ZKIngameSoundKind::Gimmick_DuckMoveToMission);
        // Starts at the Corner point with no layers or values, and the puff is enlarged to 1.2 to
        // suit the larger block.
        v.Flight = DrawnFlight(r, r.Color, false, false, 0, 0);
        v.Flight.From = PointOf(Point::Corner, r.Position);
        v.Scale = Scale2x2;
        break;
    case T::G_Balloon:
    case T::G_Jewel:
    case T::G_LockKey:
        // These three hold their colour as a number in CarriedValue, so it is cast back to
        // ZKBlockColor; Color itself is not used.
        v.Flight = DrawnFlight(r, static_cast<ZKBlockColor>(r.CarriedValue), true, true, 0, 0);
        v.Flight.From = centre;
        break;
    case T::G_IceBrickBox2x2:
        // Flies as an ice brick overlay, from the exact position stored in the record instead of a
        // point worked out from a cell. The cell is still filled in beside it.
        v.Flight.Overlay = ZKBlockOverlay::IceBrick;
        v.Flight.From.Kind = Point::At;
        v.Flight.From.Cell = r.Position;
        v.Flight.From.At = {r.EffectPositionX, r.EffectPositionY};
        break;
    case T::G_RabbitCandy:
        sound(ZKIngameSoundKind::Gimmick_DonutBoxMoveMission);
        v.Flight = PlainFlight(r);
        break;
    case T::G_RabbitCandyBox:
        // What flies is a rabbit candy and not the box, so colour and type are written out here
        // instead of being taken from the record.
        v.Flight.Color = ZKBlockColor::Gimmick;
        v.Flight.Type = T::G_RabbitCandy;
        v.Flight.From = centre;
        break;
    case T::G_BigCandy2x2:
    case T::G_LockBox2x2:
        // Both types share the flight, but only the lock box has a sound before it.
        if (r.Type == T::G_LockBox2x2)
            sound(ZKIngameSoundKind::Gimmick_Gingerbread);
        v.Flight = DrawnFlight(r, r.Color, false, false, r.Progress, 0);
        v.Flight.From = PointOf(Point::Corner, r.Position);
        v.Scale = Scale2x2;
        break;
    case T::G_Harp:
        // The one case that asks for the second start effect. It keeps the drawn block and sets
        // the Harp look on top of it.
        sound(ZKIngameSoundKind::Gimmick_DrumHit);
        v.Flight = DrawnFlight(r, r.Color, true, false, 0, 0);
        v.Flight.Look = Look::Harp;
        v.Flight.From = centre;
        v.SecondStart = true;
        break;
    default:
        v.Flight = PlainFlight(r);
        break;
    }
    return v;
}

// Takes the flight by value, so the caller's variant keeps its own end and index.
ZKRenderFlight ToMission(ZKRenderFlight f, int32_t index)
{
    f.End = ZKRenderFlightEnd::MissionIcon;
    f.Index = index;
    return f;
}

// With raise false the landing still occupies a slot and holds its counter, but Apply changes no
// icon and plays no sound.
ZKRenderHudLanding MissionLanding(int32_t index, bool raise = true)
{
    ZKRenderHudLanding l;
    l.Kind = What::MissionIcon;
    l.Index = index;
    l.Raise = raise;
    return l;
}

// The actor and the amount come from the snapshot record itself, not from the block record inside
// it, so they do not depend on Record being set.
ZKRenderHudLanding ActorLanding(What kind, const ZKRenderFields_Snapshot& r)
{
    ZKRenderHudLanding l;
    l.Kind = kind;
    l.Owner = r.ActorId;
    l.Amount = r.Value;
    return l;
}

// The in-game info's counter a landing holds while its flight is in the air.
void Hold(ZKIngameInfoData* info, What kind, bool raise)
{
    if (!info)
        return;
    // Several kinds share one counter: mission icons, gold and grade points count as target moves,
    // while heal and damage both count as attack moves. A counter must be ended with the same kind
    // that began it, otherwise one stays raised and another drops too far. Carpet icons and skill
    // gauges have counters of their own.
    switch (kind)
    {
    case What::MissionIcon:
    case What::RewardGold:
    case What::GradePoints:
        raise ? info->BeginTargetMoveDirect() : info->EndTargetMoveDirect();
        break;
    case What::CarpetIcon:
        raise ? info->BeginCarpetMissionMoveDirect() : info->EndCarpetMissionMoveDirect();
        break;
    case What::SkillGauge:
        raise ? info->BeginSkillCollectMoveDirect() : info->EndSkillCollectMoveDirect();
        break;
    case What::Heal:
    case What::Damage:
        raise ? info->BeginAttackMoveDirect() : info->EndAttackMoveDirect();
        break;
    case What::None:
        break;
    }
}

// The HUD change of a landing, with the landing's sound when one is given.
void Apply(const ZKRenderHudLanding& l, ZKIRenderKindPort* port, ZKIRenderSoundPort* sound)
{
    // Callers that land something silently pass a null sound port, so the HUD change is made
    // without its sound.
    auto play = [sound](ZKIngameSoundKind k)
    {
        if (sound)
            sound->PlaySound(k);
    };
    switch (l.Kind)
    {
    case What::MissionIcon:
        // Leaves before both the icon and the sound. The slot's counter is not affected, because
        // Free ends it whatever Apply did.
        if (!l.Raise)
            return;
        if (port)
            port->IncMissionIconCount(l.Index);
        play(ZKIngameSoundKind::Mission_MoveToEnd);
        break;
    case What::CarpetIcon:
        if (port)
            port->IncCurtainMissionIconCount(l.Owner, l.Index);
        break;
    case What::SkillGauge:
        if (port)
            port->AddSkillCollectCount(l.Owner, l.Amount);
        play(ZKIngameSoundKind::MoveTargetHealBlock);
        break;
    case What::Heal:
        if (port)
            port->IncHP(l.Owner, l.Amount);
        play(ZKIngameSoundKind::MoveTargetHealBlock);
        break;
    case What::Damage:
        if (port)
            port->DecHP(l.Owner, l.Amount);
        play(ZKIngameSoundKind::MoveTargetAttackBlock);
        break;
    case What::RewardGold:
        if (port)
            port->AddRewardGold(l.Amount);
        break;
    case What::GradePoints:
        if (port)
            port->AddGradePoints(l.Amount);
        break;
    case What::None:
        break;
    }
}
} // namespace

// Turns a record into the HUD change its arrival makes. The landing is reset first, so a false
// result leaves the default landing and not one from an earlier call. Fly and ZKRenderLandAtOnce
// both use it, which keeps a played flight and a skipped one at the same result.
bool ZKRenderHudLandingOf(const ZKRenderData& data, ZKRenderHudLanding& landing)
{
    landing = {};
    switch (data.GetKind())
    {
    case ZKRenderKind::MoveTargetMissionBlock:
    case ZKRenderKind::MoveTargetMissionPuzzleContentsBlock:
    {
        const auto& r = static_cast<const ZKRenderFields_Snapshot&>(data);
        // Flag turns into Raise the other way round: a flagged record gives a landing that leaves
        // the icon count alone.
        landing = MissionLanding(r.Index, !r.Flag);
        return true;
    }
    case ZKRenderKind::MoveTargetMissionAnimal:
    case ZKRenderKind::MoveTargetMissionTrain:
    case ZKRenderKind::MoveTargetMissionCar:
        landing = MissionLanding(static_cast<const ZKRenderFields_Snapshot&>(data).Index);
        return true;
    case ZKRenderKind::GimmickMoveTrain:
    case ZKRenderKind::GimmickMoveCar:
    {
        // A vehicle that reaches its goal flies to its mission from there.
        const bool train = data.GetKind() == ZKRenderKind::GimmickMoveTrain;
        const bool reached = train ? static_cast<const ZKRenderFields_Pair&>(data).Flag
                                   : static_cast<const ZKRenderFields_Triple&>(data).Flag;
        const int32_t index = train ? static_cast<const ZKRenderFields_Pair&>(data).Index
                                    : static_cast<const ZKRenderFields_Triple&>(data).Index;
        // An index of -1 names no mission icon. A vehicle that is still on its way, or that has no
        // mission, therefore has nothing to land.
        if (!reached || index == -1)
            return false;
        landing = MissionLanding(index);
        return true;
    }
    case ZKRenderKind::MoveTargetMissionCookieBox2x2:
    case ZKRenderKind::MoveTargetMissionLightBottle:
    case ZKRenderKind::MoveTargetMissionLight3x3:
        landing = MissionLanding(static_cast<const ZKRenderFields_Cell&>(data).Index);
        return true;
    case ZKRenderKind::MoveTargetSkillCollectBlock:
        landing = ActorLanding(What::SkillGauge, static_cast<const ZKRenderFields_Snapshot&>(data));
        return true;
    case ZKRenderKind::MoveTargetHealBlock:
        landing = ActorLanding(What::Heal, static_cast<const ZKRenderFields_Snapshot&>(data));
        return true;
    case ZKRenderKind::MoveTargetAttackBlock:
        landing = ActorLanding(What::Damage, static_cast<const ZKRenderFields_Snapshot&>(data));
        return true;
    case ZKRenderKind::MoveToCarpetMission:
    {
        const auto& r = static_cast<const ZKRenderFields_Cell&>(data);
        landing.Kind = What::CarpetIcon;
        // The carpet's Uid serves as the owner. MoveToCarpetMission::Begin makes the same cast for
        // its flight, so the flight and the landing name the same carpet.
        landing.Owner = static_cast<int32_t>(r.Uid);
        landing.Index = r.Index;
        return true;
    }
    case ZKRenderKind::MakeRewardGold:
        landing.Kind = What::RewardGold;
        landing.Amount = static_cast<const ZKRenderFields_Cell&>(data).Value;
        return true;
    case ZKRenderKind::AddMergeMatchGradePoint:
    case ZKRenderKind::GradePointPlus:
        landing.Kind = What::GradePoints;
        landing.Amount = static_cast<const ZKRenderFields_Cell&>(data).Value;
        return true;
    default:
        return false;
    }
}

namespace
{
// The HUD change a gimmick or cell-layer record makes on its way; false when
// the record changes nothing there.
bool GimmickHudOf(const ZKRenderData& data, const ZKRenderServices& s, ZKHudChange& change, int32_t& target,
                  int32_t& amount)
{
    // Defaults for the mission cases: one step on an icon's count. The cases for a raised maximum
    // replace only the change and keep the step of 1, while the clock and cannon cases replace the
    // amount as well.
    change = ZKHudChange::MissionCount;
    amount = 1;
    switch (data.GetKind())
    {
    case ZKRenderKind::CellIceDestroy:
    case ZKRenderKind::CellOilDestroy:
    case ZKRenderKind::CellCarpetDestroy:
    case ZKRenderKind::CellGrassDestroy:
    case ZKRenderKind::GimmickMissionOven:
    case ZKRenderKind::GimmickMissionCuckoo:
    {
        const auto& r = static_cast<const ZKRenderFields_Snapshot&>(data);
        target = r.Index;
        // Both parts are needed: a record without its snapshot, or one whose index is -1, changes
        // no icon.
        return r.Record && target != -1;
    }
    case ZKRenderKind::MakeCellJam:
        target = static_cast<const ZKRenderData_MakeCellJam&>(data).Index;
        return target != -1;
    case ZKRenderKind::ChangeCellOil:
        change = ZKHudChange::MissionMaxCount;
        target = static_cast<const ZKRenderData_ChangeCellOil&>(data).Index;
        return target != -1;
    case ZKRenderKind::GimmickRedBrickBlock:
    {
        const auto& r = static_cast<const ZKRenderData_GimmickRedBrickBlock&>(data);
        change = ZKHudChange::MissionMaxCount;
        target = r.Index;
        // The maximum grows only when RecordB is set; an index alone is not enough.
        return r.RecordB && target != -1;
    }
    case ZKRenderKind::GimmickClock:
    {
        const auto& r = static_cast<const ZKRenderData_GimmickClock&>(data);
        change = ZKHudChange::MoveTurns;
        // Move turns belong to no icon or actor, so the target is just 0.
        target = 0;
        amount = r.Value;
        // The other game kinds keep their own count of moves.
        return r.Record && s.Info && s.Info->IsMoveTurnMode();
    }
    case ZKRenderKind::GimmickCannon:
    case ZKRenderKind::GimmickSPCannon:
    {
        const auto& r = static_cast<const ZKRenderFields_Snapshot&>(data);
        // Both cannons name an actor and an amount; the kind alone decides whether that amount
        // goes to the skill gauge or to the hit points.
        change = data.GetKind() == ZKRenderKind::GimmickSPCannon ? ZKHudChange::SkillGauge : ZKHudChange::ActorHp;
        target = r.ActorId;
        amount = r.Value;
        return r.Record != nullptr;
    }
    default:
        return false;
    }
}
} // namespace

bool ZKRenderLandsWhenCut(ZKRenderKind kind)
{
    // Keep this list in step with GimmickHudOf, with the vehicle cases of ZKRenderHudLandingOf and
    // with the two box cases of ZKRenderLandAtOnce. Those are the places that make the HUD changes
    // of these kinds, and ZKRenderHasLanding also answers from this list.
    static constexpr ZKRenderKind kinds[] = {
        ZKRenderKind::CellIceDestroy,   ZKRenderKind::CellOilDestroy,     ZKRenderKind::CellCarpetDestroy,
        ZKRenderKind::CellGrassDestroy, ZKRenderKind::GimmickMissionOven, ZKRenderKind::GimmickMissionCuckoo,
        ZKRenderKind::MakeCellJam,      ZKRenderKind::ChangeCellOil,      ZKRenderKind::GimmickRedBrickBlock,
        ZKRenderKind::GimmickClock,     ZKRenderKind::GimmickCannon,      ZKRenderKind::GimmickSPCannon,
        ZKRenderKind::GimmickMoveTrain, ZKRenderKind::GimmickMoveCar,     ZKRenderKind::GimmickChangeIceBrickBox,
        ZKRenderKind::GimmickChangeRabbitCandy,
    };
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

bool ZKRenderHasLanding(ZKRenderKind kind)
{
    // Two parts of this test are ranges over the enum's numeric order, with both ends included. A
    // kind inserted or moved between those ends is counted as having a landing, whatever it does,
    // so the order in ZKRenderKind matters here.
    const int32_t k = ZKToInt(kind);
    return (k >= ZKToInt(ZKRenderKind::MoveTargetMissionBlock) &&
            k <= ZKToInt(ZKRenderKind::CompleteCarpetMission)) ||
           (k >= ZKToInt(ZKRenderKind::MakeRewardGold) && k <= ZKToInt(ZKRenderKind::GradePointPlus)) ||
           kind == ZKRenderKind::IncMaxMissionCount || ZKRenderLandsWhenCut(kind);
}

// Makes a record's HUD change at once, silently. True means that the record was dealt with, even
// if there was no port to change or nothing to count. False means that neither GimmickHudOf nor
// ZKRenderHudLandingOf found a change, for example for a destroyed ice cell whose index is -1.
bool ZKRenderLandAtOnce(const ZKRenderData& data, const ZKRenderServices& s)
{
    ZKIRenderKindPort* port = ZKRenderKindPortOf(s);
    switch (data.GetKind())
    {
    case ZKRenderKind::IncMaxMissionCount:
    {
        const int32_t index = static_cast<const ZKRenderFields_Cell&>(data).Index;
        if (port && index != -1)
            port->IncMissionIconMaxCount(index);
        return true;
    }
    case ZKRenderKind::CompleteCarpetMission:
        if (port)
            port->HideCurtain(static_cast<int32_t>(static_cast<const ZKRenderFields_Cell&>(data).Uid));
        return true;
    case ZKRenderKind::GimmickChangeIceBrickBox:
    case ZKRenderKind::GimmickChangeRabbitCandy:
    {
        // A box that has not sent its pieces yet: each one without a target
        // is a mission flight it owes.
        const auto& box = static_cast<const ZKRenderFields_Pair&>(data);
        // With Index 3 and two null entries in Records, the count of icon 3 goes up twice. Entries
        // that do have a target add nothing, and without RecordA no entry is looked at.
        if (box.RecordA)
            for (const ZKBlockRecord* t : box.Records)
                if (!t)
                    Apply(MissionLanding(box.Index), port, nullptr);
        return true;
    }
    case ZKRenderKind::GradePointPlus:
        // Only a solo game's HUD counts these points.
        if (!ZKIngameUtil::IsSoloMode(s.Info))
            return true;
        // In a solo game the record goes on to the general path below, where ZKRenderHudLandingOf
        // gives it a GradePoints landing with its value.
        break;
    default:
        break;
    }
    ZKHudChange change{};
    int32_t target = 0;
    int32_t amount = 0;
    // Asked first, because these changes go through ChangeHud and not through a landing. Vehicles
    // at their goal are unknown to GimmickHudOf and reach ZKRenderHudLandingOf below.
    if (GimmickHudOf(data, s, change, target, amount))
    {
        if (port)
            port->ChangeHud(change, target, amount);
        return true;
    }
    ZKRenderHudLanding landing;
    if (!ZKRenderHudLandingOf(data, landing))
        return false;
    Apply(landing, port, nullptr);
    return true;
}

// ---- the flight model ----

float ZKRenderFlightProcessor::PlayFlight(const ZKRenderFlight& flight) const
{
    // The port's answer is the flight's length in seconds, which becomes the delay of the landing.
    // A negative length counts as 0, and so does a missing port, so the landing still follows even
    // though nothing is drawn.
    ZKIRenderKindPort* port = Kinds();
    return port ? std::max(0.0f, port->PlayFlight(flight)) : 0.0f;
}

void ZKRenderFlightProcessor::PlayStart(const ZKRenderBoardPoint& at, float scale, ZKFloatPoint offset,
                                        bool second) const
{
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayMissionMoveStart(at, offset, scale, second);
}

void ZKRenderFlightProcessor::Fly(const ZKRenderData& data, const ZKRenderFlight& flight)
{
    // The HUD change is read from the record and not from the flight. A flight's look or end can
    // thus change without altering what is counted.
    ZKRenderHudLanding landing;
    ZKRenderHudLandingOf(data, landing);
    StartLanding(landing, PlayFlight(flight));
}

// Takes a slot, raises the matching counter and hands the slot to the routine host, which is given
// LandSlot for the normal end and CutSlot for an early one. The services are copied into the slot
// because both callbacks are static and see nothing but that slot.
void ZKRenderFlightProcessor::StartLanding(const ZKRenderHudLanding& landing, float seconds)
{
    const ZKRenderServices& s = Services();
    Slot* slot = nullptr;
    // A freed slot is used again, so the list grows only to the largest number of landings in the
    // air at once. Each slot is allocated on its own, so its address, which the routine host keeps
    // as context, stays valid when the vector grows.
    for (auto& free : m_slots)
        if (!free->InUse)
        {
            slot = free.get();
            break;
        }
    if (!slot)
        slot = m_slots.emplace_back(std::make_unique<Slot>()).get();
    *slot = {landing, Kinds(), s.Sound, s.Info, s.Routines, false, true};
    // Raised before the landing is arranged, because LandSlot may run straight away below and its
    // Free must find the counter already up.
    Hold(s.Info, landing.Kind, true);
    // Without a routine host nobody would land it: it lands now rather
    // than hold the turn for ever.
    if (!s.Routines)
    {
        // Grade points get no pop-up on this path: LandSlot needs the slot's routine host for
        // that, so it applies the points and frees the slot in one go.
        LandSlot(slot);
        return;
    }
    s.Routines->InvokeLanding(seconds, &LandSlot, &CutSlot, slot);
}

// Runs once for most kinds, but twice for grade points that get a pop-up. The first call applies
// the points and waits again with the same slot; the second sees PopUp set and only frees it, so
// the points are added once.
void ZKRenderFlightProcessor::LandSlot(void* context)
{
    Slot& slot = *static_cast<Slot*>(context);
    if (slot.PopUp)
    {
        Free(slot);
        return;
    }
    Apply(slot.Landing, slot.Port, slot.Sound);
    // Grade points stay in the air for their pop-up, which the counter
    // covers too.
    if (slot.Landing.Kind == What::GradePoints && slot.Port && slot.Routines)
    {
        const float popUp = std::max(0.0f, slot.Port->PlayAddScoreDirect(slot.Landing.Amount));
        // Set for both callbacks: from here on neither LandSlot nor CutSlot may apply the landing
        // again.
        slot.PopUp = true;
        slot.Routines->InvokeLanding(popUp, &LandSlot, &CutSlot, &slot);
        return;
    }
    Free(slot);
}

// The early end of a landing. The HUD change is still made, without sound, so the count comes out
// as if the flight had arrived. During a pop-up the points are already added, and only the counter
// is left to end.
void ZKRenderFlightProcessor::CutSlot(void* context)
{
    Slot& slot = *static_cast<Slot*>(context);
    if (!slot.PopUp)
        Apply(slot.Landing, slot.Port, nullptr);
    Free(slot);
}

void ZKRenderFlightProcessor::Free(Slot& slot)
{
    // Uses the info and the kind saved in the slot, the same pair that StartLanding raised the
    // counter with.
    Hold(slot.Info, slot.Landing.Kind, false);
    slot.InUse = false;
}

// ---- mission flights ----

bool ZKRenderProcessor_MoveTargetMissionBlock::Begin(ZKRenderData& data)
{
    const auto& mission = static_cast<ZKRenderData_MoveTargetMissionBlock&>(data);
    const ZKBlockRecord* r = mission.Record;
    if (!r)
        return true;
    const MissionVariant v = VariantOf(*r);
    if (v.HasSound)
        Play(v.Sound);
    // The puff and the sound come before the test of Flag, so a flagged block still shows how it
    // leaves its cell even though it does not fly.
    PlayStart(v.Flight.From, v.Scale, {}, v.SecondStart);
    // A lady bug always flies; its landing then only ends its counter.
    if (mission.Flag && v.Flight.Look != Look::LadyBug)
        return true;
    Fly(data, ToMission(v.Flight, mission.Index));
    return true;
}

bool ZKRenderProcessor_MoveTargetMissionPuzzleContentsBlock::Begin(ZKRenderData& data)
{
    const auto& mission = static_cast<ZKRenderData_MoveTargetMissionPuzzleContentsBlock&>(data);
    const ZKBlockRecord* r = mission.Record;
    if (!r)
        return true;
    ZKRenderFlight f = PlainFlight(*r);
    PlayStart(f.From);
    // A flagged record ends after its puff: no flight starts, so no slot is taken and no counter
    // is raised.
    if (mission.Flag)
        return true;
    Fly(data, ToMission(f, mission.Index));
    return true;
}

namespace
{
// How far the start puff moves from the centre of the animal's top-left cell, and how large it is
// drawn.
struct AnimalStart
{
    ZKFloatPoint Offset;
    float Scale = 1.0f;
};

AnimalStart AnimalStartOf(ZKAnimalSize size)
{
    // Each cell beyond the first moves the puff by 39, to the right in x and by a negative amount
    // in y. Four cells give 3 x 39 = 117, so a 2x4 animal has {117, -39} and a 4x2 animal {39,
    // -117}. An unknown size keeps the puff on the cell at scale 1.
    switch (size)
    {
    case ZKAnimalSize::Animal_1x2:
        return {{39.0f, 0.0f}, 1.2f};
    case ZKAnimalSize::Animal_2x1:
        return {{0.0f, -39.0f}, 1.2f};
    case ZKAnimalSize::Animal_2x2:
        return {{39.0f, -39.0f}, 1.2f};
    case ZKAnimalSize::Animal_2x4:
        return {{117.0f, -39.0f}, 2.0f};
    case ZKAnimalSize::Animal_4x2:
        return {{39.0f, -117.0f}, 2.0f};
    default:
        return {};
    }
}
} // namespace

// No board operation makes this kind: the record's snapshot names the
// animal's top-left cell, its value the animal's size.
bool ZKRenderProcessor_MoveTargetMissionAnimal::Begin(ZKRenderData& data)
{
    const auto& animal = static_cast<ZKRenderData_MoveTargetMissionAnimal&>(data);
    if (!animal.Record)
        return true;
    const ZKGridPoint cell = animal.Record->Position;
    const auto size = static_cast<ZKAnimalSize>(animal.Value);
    const AnimalStart start = AnimalStartOf(size);
    ZKRenderFlight f;
    f.Look = Look::Animal;
    f.Animal = size;
    f.From = PointOf(Point::Centre, cell);
    PlayStart(f.From, start.Scale, start.Offset);
    Fly(data, ToMission(f, animal.Index));
    // Hiding the animal on its cell has a delay of its own from the tuning and does not wait for
    // the flight to land. The cell is stored before Then, since HideCell is static and reads it
    // from this object.
    ZKRenderLanding& hide = m_hides.Take(Services(), Kinds());
    hide.Cell = cell;
    hide.Then(ZKRenderBlockTuning(Services()).m_AnimalShowDelayTime, &HideCell);
    return true;
}

void ZKRenderProcessor_MoveTargetMissionAnimal::HideCell(ZKRenderLanding& hide)
{
    if (hide.Port)
        hide.Port->HideCellAnimal(hide.Cell);
}

// A frog or a car at its goal flies from its cell.
void ZKRenderFlightProcessor::FlyVehicle(const ZKRenderData& data, ZKRenderFlightLook look)
{
    const auto& r = static_cast<const ZKRenderFields_Snapshot&>(data);
    // Without a snapshot there is no cell to start from, so there is no puff, no flight and no
    // raised counter.
    if (!r.Record)
        return;
    ZKRenderFlight f;
    f.Look = look;
    f.From = PointOf(Point::Centre, r.Record->Position);
    PlayStart(f.From);
    Fly(data, ToMission(f, r.Index));
}

bool ZKRenderProcessor_MoveTargetMissionTrain::Begin(ZKRenderData& data)
{
    FlyVehicle(data, Look::Frog);
    return true;
}

bool ZKRenderProcessor_MoveTargetMissionCar::Begin(ZKRenderData& data)
{
    FlyVehicle(data, Look::Car);
    return true;
}

namespace
{
// One piece of a box: from where the block's view draws that piece, else
// from the block's cell.
ZKRenderBoardPoint PieceStart(ZKIRenderKindPort* port, const ZKIRenderBlock& block, uint32_t uid,
                              int32_t piece)
{
    // The cell's centre is prepared first as the fallback. It is replaced only when the port
    // exists and knows where the piece is drawn, so the result is usable either way.
    ZKRenderBoardPoint p = PointOf(Point::Centre, block.GetGridPoint());
    ZKFloatPoint at;
    if (port && port->GetBlockPiecePosition(uid, piece, at))
    {
        p.Kind = Point::At;
        p.At = at;
    }
    return p;
}

ZKRenderFlight GimmickFlight(ZKBlockType type, ZKRenderBoardPoint from, int32_t index)
{
    ZKRenderFlight f;
    f.Color = ZKBlockColor::Gimmick;
    f.Type = type;
    f.From = from;
    return ToMission(f, index);
}
} // namespace

bool ZKRenderProcessor_MoveTargetMissionCookieBox2x2::Begin(ZKRenderData& data)
{
    const auto& piece = static_cast<ZKRenderData_MoveTargetMissionCookieBox2x2&>(data);
    const ZKIRenderBlock* block = FindBlock(piece.Uid);
    if (!block)
        return true;
    // The record's Value is the number of the piece, and it picks the start position; the amount
    // counted on the icon does not depend on it.
    const ZKRenderFlight f =
        GimmickFlight(T::G_CookieBox2x2, PieceStart(Kinds(), *block, piece.Uid, piece.Value), piece.Index);
    PlayStart(f.From);
    Fly(data, f);
    Play(ZKIngameSoundKind::Gimmick_2x2CookieBoxDestroy);
    return true;
}

bool ZKRenderProcessor_MoveTargetMissionLightBottle::Begin(ZKRenderData& data)
{
    const auto& piece = static_cast<ZKRenderData_MoveTargetMissionLightBottle&>(data);
    const ZKIRenderBlock* block = FindBlock(piece.Uid);
    if (!block)
        return true;
    ZKRenderFlight f =
        GimmickFlight(T::G_LightBottle, PieceStart(Kinds(), *block, piece.Uid, piece.Value), piece.Index);
    // Set after GimmickFlight, which leaves the look at its default.
    f.Look = Look::LightBottle;
    PlayStart(f.From);
    Fly(data, f);
    return true;
}

bool ZKRenderProcessor_MoveTargetMissionLight3x3::Begin(ZKRenderData& data)
{
    const auto& piece = static_cast<ZKRenderData_MoveTargetMissionLight3x3&>(data);
    const ZKIRenderBlock* block = FindBlock(piece.Uid);
    if (!block)
        return true;
    // Starts from the anchor of the whole block, so the type is passed with the point, and no
    // single piece is looked up.
    const ZKRenderFlight f = GimmickFlight(
        T::G_Light3x3, PointOf(Point::Anchor, block->GetGridPoint(), T::G_Light3x3), piece.Index);
    PlayStart(f.From, ScaleLight3x3);
    Fly(data, f);
    Play(ZKIngameSoundKind::Gimmick_2x2CookieBoxDestroy);
    return true;
}

// ---- actor flights ----

// No start puff: the block flies straight to the panel.
void ZKRenderFlightProcessor::FlyToActor(const ZKRenderData& data, ZKRenderFlightEnd end)
{
    const auto& r = static_cast<const ZKRenderFields_Snapshot&>(data);
    if (!r.Record)
        return;
    ZKRenderFlight f;
    f.Look = Look::SkillCollect;
    f.From = PointOf(Point::Centre, r.Record->Position);
    // The panel flight takes only the block's cell and colour from the snapshot; its type and
    // layers are not drawn.
    f.Color = r.Record->Color;
    f.End = end;
    f.Owner = r.ActorId;
    Fly(data, f);
}

bool ZKRenderProcessor_MoveTargetSkillCollectBlock::Begin(ZKRenderData& data)
{
    FlyToActor(data, ZKRenderFlightEnd::ActorGauge);
    return true;
}

bool ZKRenderProcessor_MoveTargetHealBlock::Begin(ZKRenderData& data)
{
    // Heal and attack flights look alike and end at the same place. What tells them apart is the
    // record's kind, from which ZKRenderHudLandingOf makes a Heal or a Damage landing.
    FlyToActor(data, ZKRenderFlightEnd::ActorHit);
    return true;
}

bool ZKRenderProcessor_MoveTargetAttackBlock::Begin(ZKRenderData& data)
{
    FlyToActor(data, ZKRenderFlightEnd::ActorHit);
    return true;
}

// ---- carpets ----

bool ZKRenderProcessor_MoveToCarpetMission::Begin(ZKRenderData& data)
{
    const auto& carpet = static_cast<ZKRenderData_MoveToCarpetMission&>(data);
    ZKRenderFlight f;
    f.Color = carpet.Color;
    f.From = PointOf(Point::Centre, carpet.Cell);
    f.End = ZKRenderFlightEnd::CarpetIcon;
    f.Owner = static_cast<int32_t>(carpet.Uid);
    f.Index = carpet.Index;
    Fly(data, f);
    return true;
}

bool ZKRenderProcessor_CompleteCarpetMission::Begin(ZKRenderData& data)
{
    const auto& carpet = static_cast<ZKRenderData_CompleteCarpetMission&>(data);
    m_carpet = static_cast<int32_t>(carpet.Uid);
    // Cleared on every Begin, so that Hide works again if the same processor plays another carpet.
    m_hidden = false;
    // The record names the carpet's first cell and its size; it folds line
    // by line.
    const int32_t lines = std::max(0, carpet.SecondCell.y);
    // With 0.1 seconds per line and a SecondCell.y of 5 the fold lasts 0.5 seconds. A negative
    // size counts as no lines, and the first Update then hides the curtain and finishes.
    m_remain = Tuning().m_curtainDestroyDurationPerLine * static_cast<float>(lines);
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayCurtainClear(m_carpet, m_remain);
    Play(ZKIngameSoundKind::Gimmick_CurtainClear);
    return true;
}

void ZKRenderProcessor_CompleteCarpetMission::Update()
{
    if (GetElapsedTime() < m_remain)
        return;
    Hide();
    Finish();
}

void ZKRenderProcessor_CompleteCarpetMission::Cut()
{
    Hide();
}

// Reached from both Update and Cut; the flag makes sure the port is told once per carpet,
// whichever comes first.
void ZKRenderProcessor_CompleteCarpetMission::Hide()
{
    if (m_hidden)
        return;
    m_hidden = true;
    if (ZKIRenderKindPort* port = Kinds())
        port->HideCurtain(m_carpet);
}

bool ZKRenderProcessor_IncMaxMissionCount::Begin(ZKRenderData& data)
{
    ZKRenderLandAtOnce(data, Services());
    return true;
}

// ---- quests, gold and grade points ----

bool ZKRenderFirstStepFlight::Begin(ZKRenderData&)
{
    // Nothing is shown here: the work waits for the first Update, and the flag tells Cut whether
    // that has happened.
    m_played = false;
    return true;
}

void ZKRenderFirstStepFlight::Update()
{
    if (!m_played && GetRenderData())
        Show(*GetRenderData());
    m_played = true;
    Finish();
}

void ZKRenderFirstStepFlight::Cut()
{
    // Cut before the first Update, the record still gets its HUD change, without the flight. After
    // Show has run this must not happen, or the same amount would be counted twice.
    if (!m_played && GetRenderData())
        ZKRenderLandAtOnce(*GetRenderData(), Services());
    m_played = true;
}

void ZKRenderProcessor_AddQuestValue::Show(const ZKRenderData& data)
{
    const auto& quest = static_cast<const ZKRenderData_AddQuestValue&>(data);
    // The notice shows all the progress gathered until it plays.
    ZKIngameInfoData* info = Services().Info;
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayQuestAddValue(quest.Uid, quest.Cell, info ? info->QuestValueAccum : 0,
                                info && info->QuestValueCompletes);
    // Cleared only after the notice above has read the sum and the completion flag; the other way
    // round it would show 0. Progress already shown is then not repeated by the next notice.
    if (info)
        info->ResetQuestValueDirect();
}

void ZKRenderProcessor_MakeRewardGold::Show(const ZKRenderData& data)
{
    const auto& gold = static_cast<const ZKRenderData_MakeRewardGold&>(data);
    ZKRenderFlight f;
    f.Look = Look::Gold;
    f.End = ZKRenderFlightEnd::RewardGold;
    // Gold for a left-over move, and gold without a cell, rises from the
    // move-turn icon.
    f.FromMoveTurnIcon = gold.Flag || gold.Cell.IsNone();
    f.From = PointOf(Point::Centre, gold.Cell);
    Fly(data, f);
}

void ZKRenderProcessor_AddMergeMatchGradePoint::Show(const ZKRenderData& data)
{
    const auto& points = static_cast<const ZKRenderData_AddMergeMatchGradePoint&>(data);
    ZKRenderFlight f;
    f.Look = Look::MergeScore;
    f.End = ZKRenderFlightEnd::RewardGold;
    f.From = PointOf(Point::Centre, points.Cell);
    Fly(data, f);
}

void ZKRenderProcessor_GradePointPlus::Show(const ZKRenderData& data)
{
    // No flight is made: the points go straight to the HUD, and only in a solo game.
    ZKRenderLandAtOnce(data, Services());
}

// Gives the index of the last entry that total has reached, or -1 when it is below the first or
// the list is empty. With {100, 200, 300} a total of 250 gives 1, and a total of exactly 300 gives
// 2. The loop stops at the first larger entry, so the list must be in ascending order.
int32_t ZKGradePointDirectLevel(const std::vector<int32_t>& list, int64_t total)
{
    int32_t level = -1;
    for (const int32_t entry : list)
    {
        if (entry > total)
            break;
        ++level;
    }
    return level;
}

void ZKRenderProcessor_GradePointAddDirect::Show(const ZKRenderData& data)
{
    const int64_t total = static_cast<const ZKRenderData_GradePointAddDirect&>(data).Value;
    const int32_t level = ZKGradePointDirectLevel(Tuning().m_GradePointDirectValueList, total);
    // Keeps the index inside the three sounds and texts: levels 1 and 2 are used as they are, and
    // any other level, -1 included, takes entry 0.
    const int32_t pick = level == 1 || level == 2 ? level : 0;
    static constexpr ZKIngameSoundKind Sounds[] = {ZKIngameSoundKind::Common_GradePointAddSound01,
                                                   ZKIngameSoundKind::Common_GradePointAddSound02,
                                                   ZKIngameSoundKind::Common_GradePointAddSound03};
    Play(Sounds[pick]);
    if (ZKIRenderKindPort* port = Kinds())
        port->ShowTalkBalloon(GradeTalkTexts[pick]);
}
