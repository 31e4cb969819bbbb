#pragma once

#include "ZKBoardTypes.h"
#include "ZKFloatPoint.h"
#include "ZKGridPoint.h"
#include "ZKIBlockView.h"
#include "ZKIngameSoundKind.h"

#include <cstdint>
#include <string_view>
#include <vector>

class ZKBlockRecord;
class ZKMatchedBlock;
struct ZKBlockMoveStep;
struct ZKFallStart;
enum class ZKMovingWalkFarType : int32_t;

// The render bridge speaks to views, effects and sound only through these
// ports; the board views, the effects and the sound implement them, tests
// hand in recording fakes. Positions are cells (floats: a block between two
// cells); the views map them to the screen.

// Action states the bridge names when it asks a render block what it does.
// The numbers are the state machine's own.
enum class ZKRenderBlockStateId : int32_t
{
    None = 0,
    Idle = 1,
    SwapSuccess = 2,
    SwapFailed = 3,
    FullStepDown = 7,
    MakeSpecialBlock = 12,
    GimmickHit = 18,
    GimmickShow = 20,
};

// One block's way through a shuffle: to the window's centre, then to its
// new cell after its end delay; the order sets its drawing depth.
struct ZKRenderShuffleMove
{
    ZKFloatPoint From;
    ZKFloatPoint To;
    ZKFloatPoint Centre;
    float TimeToCentre = 0.0f;
    float TimeToDest = 0.0f;
    float DestDelay = 0.0f;
    int32_t Order = 0;
};

// One hop of a train or a car between two cells: the hop's time, the speed
// its animation plays at, whether the long move follows (the last hop) and
// whether it lands on a block it ran over.
struct ZKRenderVehicleHop
{
    ZKGridPoint From = ZKGridPoint::None();
    ZKGridPoint To = ZKGridPoint::None();
    float AnimSpeed = 1.0f;
    float MoveTime = 0.0f;
    bool LongMoveAfter = false;
    bool ExtendedParticles = false;
    bool IsCar = false;
};

// A view animation's state: its name hash and normalised time.
struct ZKRenderAnimationState
{
    int32_t Hash = 0;
    float Time = 0.0f;
};

// One render block as the bridge drives it.
class ZKIRenderBlock
{
public:
    virtual ~ZKIRenderBlock() = default;
    virtual uint32_t GetUid() const = 0;
    virtual ZKGridPoint GetGridPoint() const = 0;
    virtual ZKBlockColor GetColor() const = 0;
    virtual ZKBlockType GetBlockType() const = 0;
    virtual ZKBlockCover GetCover() const = 0;
    virtual int32_t GetLinkGroup() const = 0;
    // The layers a hit takes off: what they are and the hits they have left.
    virtual ZKBlockOverlay GetOverlay() const { return ZKBlockOverlay::None; }
    virtual int32_t GetOverlayHp() const { return 0; }
    virtual int32_t GetCoverHp() const { return 0; }
    // Copies a snapshot's colour, type, overlay, cover, owner, hit points and
    // values; the snapshot stays its owner's.
    virtual void ApplyBlockRecord(const ZKBlockRecord& record) = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetActiveRootObject(bool active) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetLocalPosition(ZKFloatPoint cell, bool rowDepth) = 0;
    virtual void StopAnimation() = 0;
    virtual void SetActiveIdleParticle(bool active) = 0;
    virtual void SetBackgroundSprite(std::string_view name) = 0;
    virtual void SetHitCount(int32_t hits) = 0;

    // What a fall shows on the block itself.
    virtual void PlayFallAlphaShow() = 0;
    virtual void ArmBounce() = 0;
    // True when a landing bounce started (it decides the drop sound).
    virtual bool StartBounce(int height, ZKBoardDirection side) = 0;
    virtual void ModSpriteDepth(int32_t depth) = 0;
    virtual void ResetSpriteDepth() = 0;
    virtual void RestoreRowDepth() = 0;
    virtual void PlayScaleTween(float duration, float scale) = 0;
    virtual void StopScaleTween() = 0;
    virtual bool IsDuck1x1() const = 0;

    // What it is doing: busy while a state that counts as presentation work
    // runs, and which one.
    virtual bool IsBusy() const = 0;
    virtual ZKRenderBlockStateId GetStateId() const = 0;
    virtual bool IsReserveSwapPlaying() const = 0;

    // State changes the bridge asks for; false when the state refuses (the
    // block is then left with no state).
    virtual bool StartFall(const ZKFallStart& start) = 0;
    virtual bool StartGimmickHit(int32_t hits, bool force) = 0;
    virtual bool StartGimmickShow(ZKBlockType type, ZKBlockOverlay overlay) = 0;

    // What the swap, shuffle, hint and special kinds ask of a render block.
    // A port that does not show them keeps these: nothing is shown and
    // every state is refused.
    virtual bool StartSwapMove(ZKGridPoint, ZKGridPoint, float /*delay*/, float /*time*/, bool /*front*/)
    {
        return false;
    }
    virtual bool StartSwapFailed(ZKGridPoint, ZKGridPoint, float /*time*/, bool /*front*/) { return false; }
    virtual bool StartShuffle(const ZKRenderShuffleMove&) { return false; }
    virtual bool StartPossibleSwap() { return false; }
    // Ends the hint when the block shows one; otherwise nothing.
    virtual void StopPossibleSwap() {}
    // Where the block's moving part is now, in cells.
    virtual ZKFloatPoint GetTransferRootPosition() const
    {
        const ZKGridPoint g = GetGridPoint();
        return {static_cast<float>(g.x), static_cast<float>(g.y)};
    }
    // The nudge of a reserved swap, by a local offset in cells.
    virtual void PlayReserveSwapPosition(float /*duration*/, ZKFloatPoint /*offset*/) {}
    virtual void ResetReserveSwapTransferRoot() {}
    virtual void ResetPosition() {}
    virtual void PlayHighlight() {}
    virtual void StopHighlightAndWarning() {}
    virtual void PlayQuake() {}
    virtual void SetGrayMode(bool) {}
    // Lights the component of the kind up when the view shows one.
    virtual void PlayBlockObjectHighlight(ZKUIBlockObjectType) {}
    // The animation on every component the view shows.
    virtual void PlayBlockObjectAnimationAll(ZKBlockObjectAnimKind, float /*speed*/, bool /*restart*/) {}
    // Set while a mirror's presentation changes the block.
    virtual bool IsInDirect() const { return false; }
    // A shock wave's swing away from the origin cell by the power times a
    // cell, and its pulse; only a block that can take them.
    virtual bool CanPlayVirtualTween() const { return false; }
    virtual void PlayVirtualPos(ZKGridPoint /*origin*/, float /*power*/, float /*delay*/, float /*duration*/) {}
    virtual void PlayVirtualScale(float /*power*/, float /*delay*/, float /*duration*/) {}
    // The glow of a block the waiting skill may target.
    virtual void SetSelectHighlight(bool) {}
    virtual void SetActiveJam(bool) {}
    // A bomb's swell before its blast.
    virtual bool StartBombExt(bool /*bombTween*/, bool /*jam*/) { return false; }
    // A matched block gathers toward the cell of the block its match made
    // after the delay; the made one turns into it there and stays, any
    // other is removed. The description is copied.
    virtual bool StartMakeSpecialBlock(const ZKMatchedBlock& /*made*/, float /*delay*/, float /*moveTime*/,
                                       bool /*becomesSpecial*/)
    {
        return false;
    }

    // Moving gimmicks and containers: walks, balloons, trains and cars, the
    // dryers and lock boxes blocks are carried into. The steps are borrowed
    // for the call; the state keeps its own copy.
    virtual bool StartMovingwalkMove(const std::vector<ZKBlockMoveStep>&, ZKMovingWalkFarType /*end*/,
                                     ZKMovingWalkFarType /*start*/)
    {
        return false;
    }
    // A balloon coming in from below the board shows only once it rises.
    virtual bool StartBalloonMove(const std::vector<ZKBlockMoveStep>&, bool /*entering*/) { return false; }
    virtual bool StartVehicleHop(const ZKRenderVehicleHop&) { return false; }
    // The length of the vehicle's short move (a train's or a car's hop).
    virtual float GetVehicleMoveShortLength() const { return 0.0f; }
    // The goal mark of a train's or a car's goal.
    virtual void SetGoalMarkActive(bool) {}
    // A wing bomb's animation where it stands now, for its dummy balloon.
    virtual ZKRenderAnimationState GetWingBombAnimationState() const { return {}; }
    virtual int32_t GetHitCount() const { return 0; }
    virtual void IncreaseHitCount() {}
    // Value n (1 to 3) the block started from, and current value n.
    virtual int32_t GetValue(int) const { return 0; }
    virtual int32_t GetCurrentValue(int) const { return 0; }
    virtual void SetCurrentValue(int, int32_t) {}
    virtual void RefreshBlockObject() {}
    // Where a lock box shows the lock of the index (in cells) and its
    // picture; false when the view has no such item.
    virtual bool FindLockBoxItem(int32_t /*index*/, ZKFloatPoint& /*at*/, std::string_view& /*sprite*/) const
    {
        return false;
    }
    // What the gimmick, cell-layer and device kinds ask of a render block:
    // its counters (the current value is the first, the one heart-ring
    // boxes, tambourines, sweaters, butterflies, phones and lights count
    // with), the gimmick states and its view components. A port that does
    // not show them keeps these defaults.
    virtual int32_t GetHp() const { return 0; }
    virtual void SetHp(int32_t) {}
    virtual int32_t GetCurrentValue() const { return 0; }
    virtual void SetCurrentValue(int32_t) {}
    // A block in a direct counts as busy for swaps.
    virtual void SetInDirect(bool) {}
    virtual void ResetToIdle() {}
    virtual bool StartGimmickExecute(ZKBlockType, ZKBlockOverlay, float /*time*/) { return false; }
    virtual bool StartGimmickChangeValue(ZKUIBlockObjectType) { return false; }
    virtual bool StartGimmickHide(ZKBlockType, ZKBlockOverlay) { return false; }
    virtual bool StartMouseMove(ZKGridPoint, ZKGridPoint) { return false; }
    // Plays only when the view shows a component of that kind.
    virtual void PlayBlockObjectWarning(ZKUIBlockObjectType) {}
    // False when the view has no such component (nothing is shown).
    virtual bool PlayBlockObject(ZKBlockObjectCall, int32_t /*a*/, int32_t /*b*/) { return false; }
    virtual bool IsBlockObjectPlayingHp(ZKUIBlockObjectType) const { return false; }
    // A sprite of a component, in cells; false without the component.
    virtual bool GetBlockObjectSpritePosition(ZKUIBlockObjectType, int32_t /*index*/, ZKFloatPoint&) const
    {
        return false;
    }
    virtual float GetBlockObjectAnimationLengthOf(ZKUIBlockObjectType, ZKBlockObjectAnimKind) const { return 0.0f; }
    // What the actor and skill directs ask of a render block: idle with
    // its emotion after a delay, a fresh idle timer, the block turned about
    // the view axis (degrees), a broomstick's slide along its steps (true
    // when the slide starts: false when refused or when one already runs).
    virtual void ForceIdle(float /*delay*/) {}
    virtual void ResetIdleTimer() {}
    virtual void SetLocalRotateZ(float /*degrees*/) {}
    virtual bool StartBroomstick(const std::vector<ZKBlockMoveStep>& /*steps*/, bool /*isTarget*/)
    {
        return false;
    }
};

// The render blocks of one play: one per block uid, placed in a grid.
class ZKIRenderBlocks
{
public:
    virtual ~ZKIRenderBlocks() = default;
    // None for uid 0 or a uid already bound (a second bind is refused).
    virtual ZKIRenderBlock* CreateRenderBlock(uint32_t uid) = 0;
    virtual ZKIRenderBlock* GetById(uint32_t uid) const = 0;
    virtual ZKIRenderBlock* GetAt(int x, int y) const = 0;
    virtual void PlaceAt(ZKIRenderBlock& block, int x, int y) = 0;
    virtual void ResetGrid() = 0;
    virtual void ResetAndHide(uint32_t uid) = 0;
    virtual int GetCount() const = 0;
    virtual ZKIRenderBlock* GetByIndex(int index) const = 0;
    // Steps every render block (idle timer, action state, bounce, tweens);
    // the presentation calls it right after the render manager's update.
    virtual void Update(float delta) = 0;
};

// Kinds of the cover holders at the corner points of the board view.
enum class ZKCoverLayer : int32_t
{
    Brick = 2,
    LinkBrick = 3,
    Chocolate = 4,
    Cement = 7,
};

// The board view: fall arrows, portal and generator effects, and the cover
// holders at the corner points between cells.
class ZKIBoardViewPort
{
public:
    virtual ~ZKIBoardViewPort() = default;
    virtual int GetCellColumns() const = 0;
    virtual int GetCellRows() const = 0;
    virtual void PlayFulldownArrowDirect() = 0;
    virtual void PlayPortalEffect(ZKGridPoint cell, int effect) = 0;
    virtual void PlayGenSwitchDirect(ZKGridPoint cell, ZKBlockColor color, ZKBlockType type) = 0;
    virtual bool HasCoverHolder(int x, int y) const = 0;
    // Shows the layer's cover at the point with the sprite, or hides it.
    virtual void ShowCover(int x, int y, ZKCoverLayer layer, std::string_view sprite, bool highDepth) = 0;
    virtual void HideCover(int x, int y, ZKCoverLayer layer) = 0;
};

// What a hit shows at a block's cell: a gimmick losing a hit point, an
// overlay or a cover losing a layer, a gimmick's own burst.
enum class ZKBlockHitEffect : int32_t
{
    BrickHit,
    LinkBrickHit,
    MirrorHit,
    CuckooHit, // value: 1 when the cuckoo shows itself
    SweaterHit,
    GargoyleHit,
    PigHit,
    FlowerPotHit,
    SpiderWebDecrease, // value: the web's hits before the one that is shown
    JellyDecrease,
    FreezeDecrease,
    BubbleDecrease,
    IceBrickDecrease,
    CementDestroy,
    ChocolateDestroy,
    RulerDestroy,
};

// Effects of the board: the plain destroy burst, the combo pop and the hits.
class ZKIRenderEffectPort
{
public:
    virtual ~ZKIRenderEffectPort() = default;
    virtual void PlayBlockDestroyed(ZKGridPoint cell, ZKBlockColor color, float size) = 0;
    virtual void PlayComboPlus(ZKGridPoint cell, int32_t combo) = 0;
    // A port without the hit effects shows nothing for them.
    virtual void PlayBlockHit(ZKGridPoint /*cell*/, ZKBlockHitEffect /*effect*/, int32_t /*value*/) {}
    // The sparkle a block of a match colour bursts into; a port without it
    // shows the plain burst.
    virtual void PlayJewelDestroy(ZKGridPoint cell, ZKBlockColor color) { PlayBlockDestroyed(cell, color, 0.1f); }
    // A 3x3 light's plate going out where it stands (in cells), in its
    // plate colour (0 to 3); a port without it shows nothing.
    virtual void PlayLightPlateDestroy(ZKFloatPoint /*at*/, int32_t /*plateColor*/) {}
    // A big candy's piece of a colour it took (a colour flag) flying in, at
    // the middle of the candy whose top-left cell is given; a port without
    // it shows nothing.
    virtual void PlayBigCandyPiece(ZKGridPoint /*topLeft*/, int32_t /*variant*/, int32_t /*flag*/) {}
    // The bot's finger drawing its swap from one cell to the other.
    virtual void PlaySwapFinger(ZKGridPoint /*from*/, ZKGridPoint /*to*/, float /*seconds*/) {}
    // Every effect showing ends at once, without its end.
    virtual void StopAllEffects() {}
};

// In-game sounds by kind; the in-game sound system implements it and keeps
// its own repeat throttle.
class ZKIRenderSoundPort
{
public:
    virtual ~ZKIRenderSoundPort() = default;
    virtual void PlaySound(ZKIngameSoundKind kind) = 0;
};
