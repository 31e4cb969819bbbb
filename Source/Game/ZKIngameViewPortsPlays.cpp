// The view ports' gimmick, flight, carried-block and skill operations: each
// reaches its in-game effect and answers the seconds the effect takes.
#include "ZKIngameViewPorts.h"

#include "ZKActorSkillSet.h"
#include "ZKAtlasLibrary.h"
#include "ZKBlockMoveStep.h"
#include "ZKBoardCoordinateMapper.h"
#include "ZKEffectBoardPlays.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameEffectManager.h"
#include "ZKIngameSceneSound.h"
#include "ZKIngameUtil.h"
#include "ZKUIActorObject.h"
#include "ZKUIBoard.h"
#include "ZKUIIngameMain.h"
#include "ZKUIUtil.h"

#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using K = ZKIngameEffectKind;
using G = ZKGimmickEffect;
namespace P = ZKEffectBoardPlays;

// For points that are already in the effects' space: it only adds a zero depth and applies no cell
// mapping. Board cells have to go through At instead, so choosing between the two decides where an
// effect lands.
engine::Vector3 World(ZKFloatPoint at)
{
    return {at.X, at.Y, 0.0f};
}

// Runs its completion once, when the effect ends or at once.
std::function<void()> Completion(ZKRenderCompletion done)
{
    // The completion is captured by value, so the callable an effect stores stays usable after the
    // port call that made it has returned.
    return [done] { done.Run(); };
}
} // namespace

// Each kind is reduced to a cell or a fractional cell position, and the other At overloads do the
// mapping. Whole numbers are cell middles here, which is why halves reach the edges between cells.
engine::Vector3 ZKIngameViewPorts::At(const ZKRenderBoardPoint& point) const
{
    switch (point.Kind)
    {
    case ZKRenderBoardPointKind::At:
        return At(point.At);
    // Cell (3, 4) gives (3.5, 4.5), the point where cells (3, 4), (4, 4), (3, 5) and (4, 5) meet.
    case ZKRenderBoardPointKind::Corner:
        // The corner shared by the 2x2 block's four cells.
        return At(ZKFloatPoint(static_cast<float>(point.Cell.x) + 0.5f, static_cast<float>(point.Cell.y) + 0.5f));
    case ZKRenderBoardPointKind::Anchor:
    {
        // The middle of the block's footprint, its cell the top-left one.
        const ZKGridPoint size = GetBlockFootprint(point.Type);
        // Subtracting one before halving keeps a single-cell block on its own cell. From cell (3,
        // 4), a 1x1 footprint gives (3, 4), a 2x2 one (3.5, 4.5) and a 3x1 one (4, 4).
        return At(ZKFloatPoint(static_cast<float>(point.Cell.x) + static_cast<float>(size.x - 1) * 0.5f,
                               static_cast<float>(point.Cell.y) + static_cast<float>(size.y - 1) * 0.5f));
    }
    // Leaves the switch for the plain cell mapping below, which also answers for a kind that
    // matches no case.
    case ZKRenderBoardPointKind::Centre:
        break;
    }
    return At(point.Cell);
}

// The index picks one of several like places: a mission's number for mission icons, the actor side
// for actor places, and zero for the move-turn icon.
engine::Vector3 ZKIngameViewPorts::Hud(ZKHudPlace place, int32_t index) const
{
    return World(GetHudPosition(place, index));
}

// The answer is how long the caller should count on the effect taking. Effects that are started
// and left to run answer zero, even where a duration is handed to them.
float ZKIngameViewPorts::PlayGimmickEffect(const ZKGimmickEffectCall& call)
{
    ZKIngameEffectManager* e = Effects();
    // With no effect manager nothing plays, and zero seconds tells the caller there is nothing to
    // wait for.
    if (!e)
        return 0.0f;
    // From and To are raw pairs whose meaning depends on the effect. They are mapped as cells
    // here, and the cases that start on the panel read World(call.From) instead of this value.
    const engine::Vector3 from = At(call.From);
    // The same To is read in two ways, as a cell here and as a HUD place in hudTo. A new case must
    // take the one its caller fills in, or the effect flies to an unrelated spot.
    const engine::Vector3 to = At(call.To);
    // The HUD's places come as they are on screen, not as cells.
    const engine::Vector3 hudTo = World(call.To);
    switch (call.Effect)
    {
    case G::Dryer:
        return P::PlayDryer(*e, from, call.Value, call.Color);
    case G::RedBrickMoveToTarget:
        return P::PlayTimedMoveTarget(*e, K::GimmickRedbrickMoveToTarget, from, to, call.Duration);
    // The first given name wins; with no list, or an empty one, the sprite name is worked out from
    // the colour. The call's own duration is answered, since the sphere stays up for that long.
    case G::RainbowBombLightningSphere:
        // The sphere holds a block of the bomb's colour.
        e->PlayRainbowBombLightningSphere(from,
                                          call.Names && !call.Names->empty()
                                              ? call.Names->front()
                                              : ZKUIUtil::GetColorBlockSpriteNameNormal(call.Color),
                                          call.Duration);
        return call.Duration;
    case G::BeeMoveTarget:
        return P::PlayBeeMoveTarget(*e, from, to, call.Duration);
    case G::FirecrackerMoveTarget:
        return P::PlayFirecrackerMoveTarget(*e, from, to, call.Duration);
    // Played here without a completion. A caller that has to know when it ends uses the overload
    // taking a ZKRenderCompletion.
    case G::MirrorChange:
        e->PlayMirrorChange(from, call.Color, {});
        return 0.0f;
    case G::HeartRingBoxHit:
        e->PlayHeartRingBoxHit(from);
        return 0.0f;
    case G::TambourineDamaged:
        e->PlayTambourineDamaged(from);
        return 0.0f;
    case G::HeartRingBoxTargetChange:
        e->PlayHeartRingBoxTargetChange(from);
        return 0.0f;
    case G::IceBrickTargetChange:
        e->PlayIceBrickTargetChange(from);
        return 0.0f;
    case G::HeartRingBoxMoveTarget:
        return P::PlayLinearMoveTarget(*e, K::GimmickHeartRingBoxMoveTarget, from, to, call.Duration);
    case G::IceBrickMoveTarget:
        return P::PlayLinearMoveTarget(*e, K::GimmickChangeIceBrickMoveTarget, from, to, call.Duration);
    // Both cannon flights leave a board cell and end at a HUD place, unlike the box and brick
    // flights above, which stay on the board.
    case G::CannonMoveTarget:
        return P::PlayLinearMoveTarget(*e, K::GimmickCannonMoveTarget, from, hudTo, call.Duration);
    case G::SPCannonMoveTarget:
        return P::PlayLinearMoveTarget(*e, K::GimmickSPCannonMoveTarget, from, hudTo, call.Duration);
    case G::RabbitCandyMoveTarget:
        return P::PlayPerspectiveMoveTarget(*e, K::GimmickChangeRabbitCandyMoveTarget, from, to, call.Duration);
    case G::BoxDestroyed:
        e->PlayBlockDestroyed(call.Color, from, 2.0f);
        return 0.0f;
    case G::LineDecreaserFocus:
        return P::PlayDecreaserFocus(*e, from, call.Duration);
    case G::LineDecreaserMoveLine:
        return P::PlayDecreaserMoveToLine(*e, from, hudTo, call.Duration);
    // The light starts at a HUD place, so From bypasses the cell mapping.
    case G::LineDecreaserLineLight:
        return P::PlayDecreaserLineLight(*e, World(call.From), call.Duration);
    // Uses no shift and a scale of one; PlayMissionMoveStart is the port for a start that needs
    // either.
    case G::MissionMoveStart:
        e->PlayMissionMoveStart(from, {}, 1.0f);
        return 0.0f;
    case G::CellIceDestroy:
        e->PlayCellIceDestroy(from);
        return 0.0f;
    case G::CellCarpetDestroySound:
        e->PlaySound(ZKIngameSoundKind::Gimmick_CellCarpetDestroy);
        return 0.0f;
    // The mission flights below set their own length: call.Duration is not read, and the seconds
    // come back from the effect manager.
    case G::IceMoveToMission:
        return e->PlayIceMoveToMission(from, hudTo);
    case G::CarpetMoveToMission:
        return e->PlayCarpetMoveToMission(from, hudTo);
    case G::GeneralMoveToMission:
        return e->PlayGeneralMoveToMission(call.Color, from, hudTo);
    case G::ClockMoveToTarget:
        return e->PlayClockMoveToTarget(from, hudTo);
    case G::MakeCellJam:
        e->PlayMakeCellJam(from);
        return 0.0f;
    case G::WallDestroy:
        e->PlayWallDestroy(from);
        return 0.0f;
    case G::CarpetBundleDestroy:
        e->PlayCarpetBundleDestroy(from, {});
        return 0.0f;
    // A missing name list is passed on as an empty one, so the pointer is never dereferenced when
    // null.
    case G::MakeCellGrass:
        e->PlayMakeCellGrass(call.Names ? *call.Names : std::vector<std::string>{}, from, {});
        return 0.0f;
    case G::MushroomDestroy:
        e->PlayMushroomDestroy(from);
        return 0.0f;
    case G::CannonSphere:
        e->PlayCannonSphere(from, call.Duration);
        return call.Duration;
    case G::SPCannonSphere:
        e->PlaySPCannonSphere(from, call.Duration);
        return call.Duration;
    // The bolts strike from the panel down to the cannon.
    case G::CannonThunder:
        // From is a panel place and To a board cell, so the two ends are mapped differently. The
        // duration shapes the bolt only; the zero answer keeps the caller from waiting on it.
        e->PlayCannonThunder(World(call.From), to, call.Duration);
        return 0.0f;
    case G::SPCannonThunder:
        e->PlaySPCannonThunder(World(call.From), to, call.Duration);
        return 0.0f;
    case G::MakeFirecracker:
        e->PlayMakeFirecracker(from);
        return 0.0f;
    case G::MakePowerOutlet:
        e->PlayMakePowerOutlet(from);
        return 0.0f;
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new effect. A value without a case ends up here and plays nothing.
    return 0.0f;
}

// Either hands the completion to the effect or runs it here, never both, so it is run no more than
// once by this port.
void ZKIngameViewPorts::PlayGimmickEffect(const ZKGimmickEffectCall& call, ZKRenderCompletion done)
{
    ZKIngameEffectManager* e = Effects();
    if (!e)
    {
        // The completion still has to run when nothing can play, or whatever waits on it would
        // never go on.
        done.Run();
        return;
    }
    const engine::Vector3 at = At(call.From);
    switch (call.Effect)
    {
    // These end on their clip's end event, or on their clip's length when
    // the event never comes; the completion runs then.
    case G::MirrorChange:
        // The effect now holds the completion, so this returns without running it; the other two
        // cases below do the same.
        e->PlayMirrorChange(at, call.Color, Completion(done));
        return;
    case G::CarpetBundleDestroy:
        e->PlayCarpetBundleDestroy(at, Completion(done));
        return;
    case G::MakeCellGrass:
        e->PlayMakeCellGrass(call.Names ? *call.Names : std::vector<std::string>{}, at, Completion(done));
        return;
    // Every other effect goes through the overload that answers seconds. Those seconds are dropped
    // and the completion runs at once: a bee flight of 0.5 seconds is still in the air when its
    // caller continues.
    default:
        PlayGimmickEffect(call);
        done.Run();
        return;
    }
}

// The destination comes before the start in this signature, while the effect takes the start
// first, hence the swapped order in the call. The block type and animation state play no part.
void ZKIngameViewPorts::PlayDummyBalloon(ZKBlockColor color, ZKBlockType, ZKGridPoint to, ZKGridPoint from,
                                         ZKRenderAnimationState)
{
    if (ZKIngameEffectManager* e = Effects())
        P::PlayDummyBalloon(*e, color, At(from), At(to), false);
}

// Both ends are board cells, so the key and the car are mapped the same way.
void ZKIngameViewPorts::PlayKeyMoveToCar(ZKGridPoint key, ZKGridPoint car, float duration)
{
    if (ZKIngameEffectManager* e = Effects())
        P::PlayPerspectiveMoveTarget(*e, K::KeyMoveToCar, At(key), At(car), duration);
}

// The key sits on a whole cell, while the box is given as a fractional position, so it can be
// aimed at a point between cells.
void ZKIngameViewPorts::PlayLockKeyMoveToLockBox(ZKGridPoint key, ZKFloatPoint box, std::string_view sprite,
                                                 float duration)
{
    ZKIngameEffectManager* e = Effects();
    if (!e)
        return;
    // The lock it opens flies, as the box's atlas draws it; a name the
    // atlas does not know keeps the key's own picture.
    constexpr std::string_view Atlas = "Atlas/IngameBlockAtlas1";
    // Filled by the lookup only because FindSprite needs somewhere to write; the flight is given
    // names, not this frame.
    engine::ui::SpriteFrame frame;
    ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
    // The tests run left to right, so the lookup is reached only with a library and a non-empty
    // name.
    const bool drawn = atlases && !sprite.empty() && atlases->FindSprite(Atlas, sprite, frame);
    // Atlas and sprite are passed together or both left empty, so the effect never gets one
    // without the other.
    P::PlayPerspectiveMoveTarget(*e, K::LockKeyMoveToLockBox, At(key), At(box), duration,
                                 drawn ? Atlas : std::string_view{}, drawn ? sprite : std::string_view{});
}

void ZKIngameViewPorts::PlayLockBoxHit(ZKFloatPoint box)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayLockBoxHit(At(box));
}

void ZKIngameViewPorts::PlayMissionMoveStart(const ZKRenderBoardPoint& from, ZKFloatPoint offset, float scale,
                                             bool second)
{
    ZKIngameEffectManager* e = Effects();
    if (!e)
        return;
    // The offset is a distance in cells, but At maps positions. Taking away the mapped zero point
    // cancels the board's origin: if cells lay 80 units apart and the first at x 100, an offset of
    // 0.5 would give 140 - 100 = 40.
    const engine::Vector3 shift = At(offset) - At(ZKFloatPoint{});
    if (second)
        e->PlayMissionMoveStart2(At(from), shift, scale);
    else
        e->PlayMissionMoveStart(At(from), shift, scale);
}

// Answers false when the flight's end cannot be located, leaving target as it was; a caller must
// not use target then.
bool ZKIngameViewPorts::FlightTarget(const ZKRenderFlight& flight, engine::Vector3& target) const
{
    // A lambda, so the owner is looked at only for the two actor ends. The side then serves as the
    // index of the HUD place.
    const auto side = [&] { return static_cast<int32_t>(IsEnemyActor(flight.Owner) ? ZKActorSide::Enemy : ZKActorSide::Me); };
    switch (flight.End)
    {
    case ZKRenderFlightEnd::MissionIcon:
        target = Hud(ZKHudPlace::MissionIcon, flight.Index);
        return true;
    case ZKRenderFlightEnd::ActorGauge:
        target = Hud(ZKHudPlace::ActorSkillIcon, side());
        return true;
    case ZKRenderFlightEnd::ActorHit:
        target = Hud(ZKHudPlace::ActorHitTarget, side());
        return true;
    case ZKRenderFlightEnd::RewardGold:
        // The gold icon's position belongs to the in-game screen, so without a screen there is no
        // target. FromHud converts it before it is used as an effect position.
        if (const ZKUIIngameMain* screen = Screen())
        {
            target = World(FromHud(screen->GetRewardGoldIconWorldPos()));
            return true;
        }
        return false;
    // The board getter may be unset or give null, and the board may have no icon for this owner;
    // each of these answers false.
    case ZKRenderFlightEnd::CarpetIcon:
        // The carpet's icon sits on the board, in the cells' space as the
        // flight's start does.
        if (const ZKUIBoard* board = m_targets.Board ? m_targets.Board() : nullptr)
        {
            engine::Vector2 at;
            if (board->GetCurtainMissionIconPosition(flight.Owner, at))
            {
                target = engine::Vector3(at);
                return true;
            }
        }
        return false;
    }
    return false;
}

// Expects both ends already mapped. The look alone picks the effect, and the seconds answered are
// the effect's own.
float ZKIngameViewPorts::PlayFlightOf(ZKIngameEffectManager& e, const ZKRenderFlight& flight,
                                      engine::Vector3 from, engine::Vector3 to)
{
    using L = ZKRenderFlightLook;
    switch (flight.Look)
    {
    // The two looks share one effect and differ only in the delay before it shows.
    case L::General:
    case L::Harp:
    {
        // It shows what was collected as the HUD's mission icon draws it; a
        // piece counted by a curtain lands on the curtain's counter with the
        // curtain's own burst and sound.
        const ZKEffectIconPicture picture{
            ZKUIUtil::GetBlockAtlasPath(flight.Color, flight.Type, flight.Overlay, flight.Cover, flight.Floor),
            ZKUIUtil::GetMissionIconSpriteName(flight.Color, flight.Type, flight.Overlay, flight.Cover, flight.Floor,
                                               flight.Animal)};
        const ZKGamePropertyData* tuning = e.GetGameProperties();
        // Only the harp look waits, and only when the tuning data is there; otherwise the delay is
        // zero.
        const float later = flight.Look == L::Harp && tuning ? tuning->m_HarpShowDelayTime : 0.0f;
        // Any end other than the carpet icon counts as a mission end, so the burst follows where
        // the flight lands and not what it carries.
        return e.PlayGeneralMoveToMission(flight.Color, from, to,
                                          flight.End == ZKRenderFlightEnd::CarpetIcon ? ZKMissionMoveEnd::CurtainEnd
                                                                                     : ZKMissionMoveEnd::MissionEnd,
                                          picture, later);
    }
    case L::Animal:
        return e.PlayAnimalMoveToMission(from, to, flight.Animal);
    case L::Frog:
        return e.PlayFrogMoveToMission(from, to);
    case L::Car:
        return e.PlayCarMoveToMission(from, to);
    case L::Sweater:
        return e.PlaySweaterMoveToMission(from, to);
    case L::Gingerbread:
        return e.PlayGingerbreadMoveToMission(from, to);
    // This look and the two after it are the same flock flight and differ only in the effect kind.
    case L::LadyBug:
        return P::PlayFlockMoveTarget(e, K::GimmickLadyBugMoveTarget, from, to);
    case L::FireFly:
        return P::PlayFlockMoveTarget(e, K::GimmickFireFly, from, to);
    case L::LightBottle:
        return P::PlayFlockMoveTarget(e, K::GimmickLightBottle, from, to);
    case L::SkillCollect:
        return P::PlaySkillCollectMoveTarget(e, from, to, flight.Color);
    case L::Gold:
        return e.PlayIngameMakeGold(from, to);
    case L::MergeScore:
        return e.PlayMergeMatchIncScore(from, to);
    }
    return 0.0f;
}

// The target is settled before anything starts, so a flight with nowhere to land plays nothing and
// answers zero.
float ZKIngameViewPorts::PlayFlight(const ZKRenderFlight& flight)
{
    ZKIngameEffectManager* e = Effects();
    engine::Vector3 to;
    if (!e || !FlightTarget(flight, to))
        return 0.0f;
    // The flag overrides flight.From, which is not read when the flight leaves from the move-turn
    // icon.
    const engine::Vector3 from = flight.FromMoveTurnIcon ? Hud(ZKHudPlace::MoveTurnIcon, 0) : At(flight.From);
    return PlayFlightOf(*e, flight, from, to);
}

// Lands on the same reward gold icon as a RewardGold flight. The amount does not affect the
// effect, and without a manager or a screen the answer is zero.
float ZKIngameViewPorts::PlayAddScoreDirect(int32_t)
{
    ZKIngameEffectManager* e = Effects();
    const ZKUIIngameMain* screen = Screen();
    return e && screen ? P::PlayAddScoreDirect(*e, World(FromHud(screen->GetRewardGoldIconWorldPos())))
                       : 0.0f;
}

namespace
{
// Takes positions that are already mapped, because mapping needs the view port's At and this is a
// free function. The rest is copied over from the play unchanged.
P::SkillPlay SkillOf(const ZKRenderSkillPlay& play, engine::Vector3 from, engine::Vector3 to)
{
    P::SkillPlay s;
    s.Info = play.Info;
    s.From = from;
    s.To = to;
    s.Duration = play.Duration;
    s.Color = play.Color;
    s.Flip = play.Flip;
    return s;
}
} // namespace

// The skill ports from here to the palette one share a shape: both ends are mapped by At, the play
// is repacked by SkillOf, and nothing happens without an effect manager. They answer no seconds,
// so the caller keeps its own time.
void ZKIngameViewPorts::PlaySkillNormal(const ZKRenderSkillPlay& play)
{
    if (ZKIngameEffectManager* e = Effects())
        P::PlaySkillNormal(*e, SkillOf(play, At(play.From), At(play.To)));
}

void ZKIngameViewPorts::PlaySkillMoveTarget(const ZKRenderSkillPlay& play)
{
    if (ZKIngameEffectManager* e = Effects())
        P::PlaySkillMoveTarget(*e, SkillOf(play, At(play.From), At(play.To)));
}

void ZKIngameViewPorts::PlaySkillMoveTargetCurve(const ZKRenderSkillPlay& play)
{
    if (ZKIngameEffectManager* e = Effects())
        P::PlaySkillMoveTargetCurve(*e, SkillOf(play, At(play.From), At(play.To)));
}

// The flag travels beside the packed play, since SkillPlay is filled only from what
// ZKRenderSkillPlay holds.
void ZKIngameViewPorts::PlaySkillThunder(const ZKRenderSkillPlay& play, bool second)
{
    if (ZKIngameEffectManager* e = Effects())
        P::PlaySkillThunder(*e, SkillOf(play, At(play.From), At(play.To)), second);
}

void ZKIngameViewPorts::PlaySkillPaletteMoveTarget(const ZKRenderSkillPlay& play)
{
    if (ZKIngameEffectManager* e = Effects())
        P::PlaySkillPaletteMoveTarget(*e, SkillOf(play, At(play.From), At(play.To)));
}

void ZKIngameViewPorts::PlaySmoke(ZKFloatPoint cell)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlaySmoke(At(cell));
}

void ZKIngameViewPorts::PlaySkillBlockChangeComplete(ZKFloatPoint cell)
{
    if (ZKIngameEffectManager* e = Effects())
        P::PlaySkillBlockChangeComplete(*e, At(cell));
}

// Both points are HUD places despite sharing their type with the cell positions of the
// neighbouring ports, so they go through World and not At.
void ZKIngameViewPorts::PlayReadyForActiveSkill(ZKFloatPoint from, ZKFloatPoint to)
{
    ZKIngameEffectManager* e = Effects();
    if (!e)
        return;
    // The weapon's picture as the player's own panel shows it.
    const ZKUIIngameMain* screen = Screen();
    // The screen, the actor object and the weapon icon may each be missing. A gap anywhere leaves
    // weapon null, and the effect still plays with empty picture names.
    const ZKUIActorObject* me = screen ? screen->GetUIActorObjectByPlayerType(ZKActorSide::Me) : nullptr;
    const engine::ui::Sprite* weapon = me ? me->_weaponIcon.Get() : nullptr;
    // The skill does not wait for it.
    e->PlayReadyForActiveSkill(World(from), World(to), nullptr,
                               weapon ? weapon->GetAtlas() : std::string_view{},
                               weapon ? weapon->GetSpriteName() : std::string_view{});
}

// The start point is read from the screen, so both the manager and the screen are needed.
void ZKIngameViewPorts::PlayBlockFishUpgradeBooster()
{
    ZKIngameEffectManager* e = Effects();
    const ZKUIIngameMain* screen = Screen();
    if (e && screen)
        e->PlayFishUpgradeBooster(World(FromHud(screen->GetFishUpgradeStartWorldPos())));
}

// The unnamed flag has no influence on the effect; only the two cell positions and the duration
// do.
void ZKIngameViewPorts::PlaySkillFinger(ZKFloatPoint from, ZKFloatPoint to, bool, float duration)
{
    if (ZKIngameEffectManager* e = Effects())
        P::PlaySkillFinger(*e, K::SkillFinger, At(from), At(to), duration);
}

void ZKIngameViewPorts::PlaySkillAutoSwapUpward(ZKFloatPoint cell, bool flipped)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlaySkillAutoSwapUpward(At(cell), flipped);
}

// Builds a timed path for the follower. Two steps at times 0 and 1 with 0.2 seconds per step give
// samples at 0, 0.05, 0.1 and 0.15, then 0.2 to 0.35, and a closing point at 0.4: nine in all.
void ZKIngameViewPorts::PlaySkillBroomStickFollower(uint32_t, const std::vector<ZKBlockMoveStep>& steps,
                                                    float secondsPerStep, float seconds)
{
    ZKIngameEffectManager* e = Effects();
    if (!e)
        return;
    // The block's way as its broomstick state slides it: a step every
    // secondsPerStep, sampled within each step so a portal's jump stays short.
    constexpr int Samples = 4;
    std::vector<ZKEffectFollowPoint> way;
    // Four samples for each step plus the closing point, so the loop never reallocates.
    way.reserve(steps.size() * Samples + 1);
    // The finite test has to come first: std::max would hand a NaN straight back, and infinity
    // times a zero time is NaN too. A bad or negative value becomes zero, which puts every point
    // at time zero.
    const float perStep = std::isfinite(secondsPerStep) ? std::max(secondsPerStep, 0.0f) : 0.0f;
    for (const ZKBlockMoveStep& step : steps)
        for (int k = 0; k < Samples; ++k)
        {
            // Counted from the start of the whole move, not of the step: step time 2 with k of 1
            // gives 2.25. The last sample stops at three quarters, because the next step's first
            // one covers the end.
            const float t = static_cast<float>(step.Time) + static_cast<float>(k) / Samples;
            way.push_back({t * perStep, At(ZKIngameUtil::GetStepPosition(step, t))});
        }
    // Closes the path at the last step's destination, one step time after that step began. The
    // guard matters because back() on an empty vector is undefined. The steps must be in time
    // order for this point to be the latest.
    if (!steps.empty())
        way.push_back({static_cast<float>(steps.back().Time + 1) * perStep, At(steps.back().To)});
    // The follower's length is given separately from the path's own times. With no steps the path
    // passed is empty.
    e->PlaySkillBroomStickFollower(way, seconds);
}

// A dynamic_cast of null gives null, so an unset getter, a missing sound and a sound of another
// class all end in silence.
void ZKIngameViewPorts::PlaySkillSound(int32_t soundId, float delay)
{
    // Only the scene's own sound plays sounds by id.
    if (auto* sound = dynamic_cast<ZKIngameSceneSound*>(m_targets.Sound ? m_targets.Sound() : nullptr))
        sound->PlaySoundId(static_cast<uint32_t>(soundId), delay);
}
