#pragma once

// What the kind port's flights and directs pass: where on the board a
// flight starts, how it looks and where it lands, how a game ended, the
// actor whose turn it is, and one info of a skill's direct as played.

#include "ZKBoardTypes.h"
#include "ZKFloatPoint.h"
#include "ZKGridPoint.h"
#include "ZKSkillPropertyData.h"

#include <cstdint>
#include <vector>

// Where on the board a flight or its start effect begins: a cell's centre,
// the centre of the footprint a block type covers from its top-left cell, the
// corner point of a 2x2 block, or a point the record carries (in cells).
enum class ZKRenderBoardPointKind : int32_t
{
    Centre = 0,
    Anchor = 1,
    Corner = 2,
    At = 3,
};

struct ZKRenderBoardPoint
{
    ZKRenderBoardPointKind Kind = ZKRenderBoardPointKind::Centre;
    ZKGridPoint Cell = ZKGridPoint::None();
    ZKBlockType Type = ZKBlockType::None; // the footprint of an anchor
    ZKFloatPoint At;
    bool operator==(const ZKRenderBoardPoint&) const = default;
};

// The drawing a flight shows on its way: the general one draws the block
// from its descriptor; the others are the gimmicks' own.
enum class ZKRenderFlightLook : int32_t
{
    General = 0,
    LadyBug = 1,
    Gingerbread = 2,
    FireFly = 3,
    Harp = 4,
    Sweater = 5,
    LightBottle = 6,
    Animal = 7,
    Frog = 8,
    Car = 9,
    SkillCollect = 10,
    Gold = 11,
    MergeScore = 12,
};

// Where a flight lands: a HUD mission icon (index), a carpet's icon on the
// board (owner: the carpet, index: its icon), an actor panel's gauge or its
// hit target (owner: the player id), or the reward-gold counter.
enum class ZKRenderFlightEnd : int32_t
{
    MissionIcon = 0,
    CarpetIcon = 1,
    ActorGauge = 2,
    ActorHit = 3,
    RewardGold = 4,
};

struct ZKRenderFlight
{
    ZKRenderFlightLook Look = ZKRenderFlightLook::General;
    ZKRenderBoardPoint From;
    bool FromMoveTurnIcon = false; // the HUD's move-turn icon instead of From
    ZKRenderFlightEnd End = ZKRenderFlightEnd::MissionIcon;
    int32_t Index = -1;
    int32_t Owner = 0;
    // What the general flight draws.
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockType Type = ZKBlockType::None;
    ZKBlockOverlay Overlay = ZKBlockOverlay::None;
    ZKBlockCover Cover = ZKBlockCover::None;
    ZKCellFloor Floor = ZKCellFloor::None;
    int32_t ValueA = 0;
    int32_t ValueB = 0;
    ZKAnimalSize Animal = ZKAnimalSize::None;
};

// How a game ended, for its end animation.
enum class ZKRenderGameEnd : int32_t
{
    Win = 0,
    MergeMatchEnd = 1,
    PvpWin = 2,
    PvpWinWithGiveup = 3,
    PvpLose = 4,
};

// The actor whose turn it is, as the directs need it: its id, its side and
// the rows of its board area (first, end exclusive).
struct ZKRenderActor
{
    int32_t ActorId = 0;
    bool IsEnemy = false;
    int32_t FirstRow = 0;
    int32_t EndRow = 0;
};

// One info of a skill's direct as played: the info itself (the effect
// reads its look from it), where it goes from and to (in cells), how long,
// turned for the opponent, the colour a flying block shows and a curve's
// side.
struct ZKRenderSkillPlay
{
    const ZKSkillDirectSequenceInfoData* Info = nullptr;
    ZKFloatPoint From;
    ZKFloatPoint To;
    float Duration = 0.0f;
    ZKEnemyRotate Rotate = ZKEnemyRotate::None;
    ZKBlockColor Color = ZKBlockColor::None;
    bool Flip = false;
};
