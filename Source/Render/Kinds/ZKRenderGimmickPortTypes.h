#pragma once

// What the gimmick, cell-layer and device presentations hand the views:
// effects by name with their arguments, cell views, board refreshes and HUD
// changes. Positions are cells (floats: a corner point or a sprite between
// cells), as on the other ports.

#include "ZKBoardTypes.h"
#include "ZKFloatPoint.h"
#include "ZKGridPoint.h"

#include <cstdint>
#include <string>
#include <vector>

#define ZK_GIMMICK_EFFECTS(X)                                                                                \
    X(Dryer)                                                                                                 \
    X(RedBrickMoveToTarget)                                                                                  \
    X(RainbowBombLightningSphere)                                                                            \
    X(BeeMoveTarget)                                                                                         \
    X(FirecrackerMoveTarget)                                                                                 \
    X(MirrorChange)                                                                                          \
    X(HeartRingBoxHit)                                                                                       \
    X(TambourineDamaged)                                                                                     \
    X(HeartRingBoxTargetChange)                                                                              \
    X(HeartRingBoxMoveTarget)                                                                                \
    X(IceBrickTargetChange)                                                                                  \
    X(IceBrickMoveTarget)                                                                                    \
    X(RabbitCandyMoveTarget)                                                                                 \
    X(BoxDestroyed)                                                                                          \
    X(LineDecreaserLineLight)                                                                                \
    X(LineDecreaserFocus)                                                                                    \
    X(LineDecreaserMoveLine)                                                                                 \
    X(MissionMoveStart)                                                                                      \
    X(CellIceDestroy)                                                                                        \
    X(CellCarpetDestroySound)                                                                                \
    X(IceMoveToMission)                                                                                      \
    X(CarpetMoveToMission)                                                                                   \
    X(GeneralMoveToMission)                                                                                  \
    X(MakeCellJam)                                                                                           \
    X(WallDestroy)                                                                                           \
    X(CarpetBundleDestroy)                                                                                   \
    X(MakeCellGrass)                                                                                         \
    X(ClockMoveToTarget)                                                                                     \
    X(MushroomDestroy)                                                                                       \
    X(CannonSphere)                                                                                          \
    X(CannonThunder)                                                                                         \
    X(CannonMoveTarget)                                                                                      \
    X(SPCannonSphere)                                                                                        \
    X(SPCannonThunder)                                                                                       \
    X(SPCannonMoveTarget)                                                                                    \
    X(MakeFirecracker)                                                                                       \
    X(MakePowerOutlet)

enum class ZKGimmickEffect : int32_t
{
#define ZK_GIMMICK_EFFECT_ENUM(name) name,
    ZK_GIMMICK_EFFECTS(ZK_GIMMICK_EFFECT_ENUM)
#undef ZK_GIMMICK_EFFECT_ENUM
};
const char* ZKGimmickEffectName(ZKGimmickEffect effect);

// One effect and what it is played with; the fields an effect does not use
// stay at their defaults. The name list is borrowed for the call only: an
// effect that keeps it keeps its own copy.
struct ZKGimmickEffectCall
{
    ZKGimmickEffect Effect = ZKGimmickEffect::Dryer;
    ZKFloatPoint From;
    ZKFloatPoint To;
    float Duration = 0.0f;
    ZKBlockColor Color = ZKBlockColor::None;
    int32_t Value = 0;  // turns, blow direction, mission index, removed walls
    int32_t Second = 0; // dryer colour index, cell floor
    bool Flag = false;
    bool SecondFlag = false;
    const std::vector<std::string>* Names = nullptr;
};

// A call the effect makes when it has played out (at once when effects are
// off). Its context is the caller's and must live until then.
struct ZKRenderCompletion
{
    void (*Call)(void* context, uint32_t ticket) = nullptr;
    void* Context = nullptr;
    uint32_t Ticket = 0; // tells a late call from the work now in the context
    void Run() const
    {
        if (Call)
            Call(Context, Ticket);
    }
};

// A cell view as the layer presentations read it.
struct ZKRenderCellView
{
    ZKCellFloor Floor = ZKCellFloor::None;
    int32_t Hp = 0;
    bool Jam = false;
    ZKCellWall Walls = ZKCellWall::None;
    bool HasWallObject = false;
};

enum class ZKCellTypeObject : int32_t
{
    Ice = 0,
    Carpet = 1,
    Wall = 2,
};

#define ZK_BOARD_REFRESHES(X)                                                                                \
    X(IceType)                                                                                               \
    X(CellOilSprite)                                                                                         \
    X(CellCarpetSprite)                                                                                      \
    X(CellGrassSprite)                                                                                       \
    X(CellJamSprite)                                                                                         \
    X(CarpetType)                                                                                            \
    X(CarpetTypeWithAnimation)                                                                               \
    X(BlackoutState)                                                                                         \
    X(RaiseBlockedArea)                                                                                      \
    X(LowerBlockedArea)

enum class ZKBoardRefresh : int32_t
{
#define ZK_BOARD_REFRESH_ENUM(name) name,
    ZK_BOARD_REFRESHES(ZK_BOARD_REFRESH_ENUM)
#undef ZK_BOARD_REFRESH_ENUM
};
const char* ZKBoardRefreshName(ZKBoardRefresh refresh);

// A redraw of the board view: one cell, or the cells of a rectangle whose
// upper bounds are excluded; the blocked area moves over a duration.
struct ZKBoardRefreshCall
{
    ZKBoardRefresh What = ZKBoardRefresh::IceType;
    ZKGridPoint Cell = ZKGridPoint::None();
    int32_t X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
    int32_t Value = 0; // blackout id
    float Duration = 0.0f;
    float Delay = 0.0f;
    bool Flag = false; // rolls from the right, blackout on, hidden lines too
};

// Around a cell: the rectangle from cell - before to cell + after, upper
// bounds excluded.
ZKBoardRefreshCall ZKBoardRefreshAround(ZKBoardRefresh what, ZKGridPoint cell, int before, int after);

#define ZK_HUD_CHANGES(X)                                                                                    \
    X(MissionCount)                                                                                          \
    X(MissionMaxCount)                                                                                       \
    X(MoveTurns)                                                                                             \
    X(ActorHp)                                                                                               \
    X(SkillGauge)

// A HUD value that a presentation lands: the mission icon's count or target,
// the move turns (added with their animation), an actor panel's HP (lowered)
// or skill gauge (filled).
enum class ZKHudChange : int32_t
{
#define ZK_HUD_CHANGE_ENUM(name) name,
    ZK_HUD_CHANGES(ZK_HUD_CHANGE_ENUM)
#undef ZK_HUD_CHANGE_ENUM
};
const char* ZKHudChangeName(ZKHudChange change);

// Where on the HUD a flight ends; the zero point when the HUD lacks it.
enum class ZKHudPlace : int32_t
{
    MissionIcon = 0,
    MoveTurnIcon = 1,
    ActorHitTarget = 2,
    ActorSkillIcon = 3,
    AreaLineBar = 4,
    // A side's portrait on its actor panel, where its turn plays.
    ActorUserIcon = 5,
};
