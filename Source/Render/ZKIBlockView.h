#pragma once

#include "ZKBlockPropertyData.h"
#include "ZKBoardTypes.h"
#include "ZKCurve.h"
#include "ZKFloatPoint.h"

#include "engine/Math.h"

#include <cstdint>
#include <string_view>

// The kinds of block-view components: one component per kind on a view.
// Block kinds 1-62, overlay kinds 10000-10005, the cover kind 20000.
enum class ZKUIBlockObjectType : int32_t
{
    None = 0,
    Normal = 1,
    BlockStart = 1,
    Fish = 2,
    Stripe = 3,
    CandyBomb = 4,
    Diagonal = 5,
    Brick = 6,
    WingBomb = 7,
    StripeBomb_X = 8,
    StripeBomb_Y = 9,
    DiamondBomb = 10,
    CandyRainbow = 11,
    Chocolate = 12,
    Duck1x1 = 13,
    LineDecreaser = 14,
    LineDecreaserMatch = 15,
    HeartRingBox = 16,
    Frog = 17,
    FrogGoal = 18,
    LadyBug = 19,
    Bee = 20,
    FireCracker = 21,
    RainbowBomb = 22,
    RainbowBombMatch = 23,
    FireFly = 24,
    Clock = 25,
    LinkBrick = 26,
    Mushroom = 27,
    Duck2x2 = 28,
    Gingerbread = 29,
    CookieBox2x2 = 30,
    Oven = 31,
    ButterFly = 32,
    Phone = 33,
    Balloon = 34,
    Jewel = 35,
    IceBrickBox2x2 = 36,
    RabbitCandy = 37,
    RabbitCandyBox = 38,
    BigCandy2x2 = 39,
    Harp = 40,
    Cuckoo = 41,
    Mirror = 42,
    Sweater = 43,
    CarpetBundle = 44,
    Ruler = 45,
    Gargoyle = 46,
    Pig = 47,
    LightBottle = 48,
    Ticket2x1 = 49,
    Ticket1x2 = 50,
    Key = 51,
    Car = 52,
    CarGoal = 53,
    Dryer = 54,
    Light3x3 = 55,
    Flowerpot = 56,
    LockKey = 57,
    LockBox2x2 = 58,
    MergeMatch = 59,
    Cannon = 60,
    SPCannon = 61,
    Tambourine = 62,
    BlockEnd = 63,
    SpiderWeb = 10000,
    PropStart = 10000,
    Jelly = 10001,
    Freeze = 10002,
    Bubble = 10003,
    ColorBox = 10004,
    IceBrick = 10005,
    PropEnd = 10006,
    Cement = 20000,
    PropExtStart = 20000,
    PropExtEnd = 20001,
};

// The named animations of a block-view component: the animation states the
// block property record names clips for.
using ZKBlockObjectAnimKind = ZKBlockObjectAnimState;

// The component of a block (colour, type): by type for the special and
// gimmick types, Normal for plain blocks of a match colour, None otherwise.
ZKUIBlockObjectType GetBlockObjectType(ZKBlockColor color, ZKBlockType type);
// SpiderWeb .. IceBrick for overlays 1-6, None otherwise.
ZKUIBlockObjectType GetOverlayObjectType(ZKBlockOverlay overlay);
// Cement for the cement cover, None otherwise.
ZKUIBlockObjectType GetCoverObjectType(ZKBlockCover cover);

// Where a block view hangs: at normal depth or above every other block.
enum class ZKBlockViewParent : int32_t
{
    None = 0,
    NormalDepth = 1,
    HighDepth = 2,
};

// The data setters a refresh pushes onto one component; the arguments of
// each are listed with ZKIBlockView::PushComponentData.
enum class ZKBlockComponentPush : int32_t
{
    SetBlockInfo = 1,          // (a [, b])
    SetHP = 2,                 // (a [, b])
    SetValue = 3,              // (a)
    SetValue01 = 4,            // (a)
    SetBlockType = 5,          // (a)
    SetActiveScaleTween = 6,   // (a: 0 or 1)
    SetBGSprite = 7,           // (a)
    InitBigCandyValueType = 8, // (a, b)
    InitInfo = 9,              // (a, b)
    InitValue = 10,            // (a, b)
    SetDryer = 11,             // (a, b, c, d)
    SetMergeMatchType = 12,    // (a)
    SetSprite = 13,            // (a, b)
};

// What a gimmick's own view component is asked to show.
enum class ZKBlockObjectCall : int32_t
{
    RulerHitTween = 0,
    RulerMoving = 1, // with the ruler's HP
    RulerHideHitTween = 2,
    SweaterValue = 3,  // the value shown
    SweaterMouse = 4,  // the mouse placed a direction step x, y off
    Light3x3Value = 5, // from the old value to the new one, tweened
    IceBrickBreak = 6, // every ice brick from index a (0-based) still standing breaks
    SweaterHp = 7,     // the sweater's picture of a hit points
    RabbitCandyBoxHp = 8, // the box's candy of a hit points left leaves
    BigCandyTarget = 9,   // the big candy of variant a shows the marks of colour flags b
};

// Which side a landing bounce comes from.
enum class ZKBounceSide : int32_t
{
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
};

// The block view that a render block drives: one per bound render block,
// taken from and returned to a ZKIBlockViewPool. The board views implement
// it; tests use a recording fake. Lengths and positions are read back.
class ZKIBlockView
{
public:
    virtual ~ZKIBlockView() = default;

    // Binding and release.
    virtual void SetInfo(uint32_t uid) = 0; // drops every component and resets the view
    virtual void ResetInfo() = 0;
    virtual void Clear() = 0; // forgets the input controller and stops the animation
    virtual void DestroyBlockObjectAll() = 0;
    virtual void SetParent(ZKBlockViewParent parent) = 0;
    virtual ZKBlockViewParent GetParent() const = 0;
    // Tell every widget under the view that its parent changed.
    virtual void NotifyParentChanged() = 0;

    // Visibility and look.
    virtual void SetVisible(bool on) = 0;
    virtual void SetActive(bool on) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetActiveRootObject(bool on) = 0;
    virtual bool GetActiveRootObject() const = 0;
    virtual void SetActiveBlockObjectRootObject(bool on) = 0;
    virtual void SetColliderEnable(bool on) = 0;
    virtual void SetGrayMode(bool on) = 0;
    virtual void SetSpriteAlpha(float alpha) = 0;
    virtual void PlayAlphaShowDirect(float duration, const ZKCurve& curve) = 0;
    virtual void ResetAlphaDirectInfo() = 0;

    // Components.
    virtual void ClearBlockObjectExcludeTypeInRange(ZKUIBlockObjectType kind, int32_t lowest,
                                                    int32_t highest) = 0;
    virtual void ShowBlockObjectType(ZKUIBlockObjectType kind) = 0;
    virtual bool IsShowBlockObjectType(ZKUIBlockObjectType kind) const = 0;
    virtual void PushComponentData(ZKUIBlockObjectType kind, ZKBlockComponentPush push, int32_t a, int32_t b,
                                   int32_t c, int32_t d) = 0;
    virtual void SetBlockObjectScale(float scale) = 0;
    virtual void PlayBlockObjectScale(float duration, float scale) = 0;
    virtual void PlayBlockObjectHighlight(ZKUIBlockObjectType kind) = 0;
    virtual void PlayBlockObjectWarning(ZKUIBlockObjectType kind) = 0;
    virtual void SetCandyBombTween(bool on) = 0; // the bomb tween, then the highlight

    // Animations; lengths in seconds, 0 when the clip is missing.
    virtual void PlayBlockObjectAnimation(ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim, float speed,
                                          bool restart) = 0;
    virtual void PlayBlockObjectAnimationAll(ZKBlockObjectAnimKind anim, float speed, bool restart) = 0;
    virtual float GetBlockObjectAnimationLength(ZKBlockObjectAnimKind anim) const = 0;
    virtual float GetBlockObjectAnimationLengthOf(ZKUIBlockObjectType kind,
                                                  ZKBlockObjectAnimKind anim) const = 0;
    virtual void StopAnimation() = 0;
    virtual void ResetBlockObjectAnimInfo() = 0;

    // Position and depth.
    virtual void CalcOffsetPosition(ZKBlockType type, uint32_t ownerUid) = 0;
    virtual engine::Vector2 GetOffsetPosition() const = 0;
    virtual void SetLocalPosition(engine::Vector2 position) = 0;
    virtual void AddSpriteDepth(int32_t depth) = 0;
    virtual void ModSpriteDepth(int32_t depth) = 0;
    virtual void ResetSpriteDepth() = 0;
    virtual engine::Vector2 GetTransferRootPosition() const = 0; // world
    virtual engine::Vector2 GetVirtualPosition() const = 0;      // world
    virtual void SetLocalRotateZ(float angle) = 0;
    virtual void SetScale(float scale) = 0;
    virtual void PlayScaleTween(float duration, float scale) = 0;
    virtual void StopScaleTween() = 0;

    // Landing bounce and the virtual tweens.
    virtual void StartBounce(float height, ZKBounceSide side) = 0;
    virtual void UpdateBounce() = 0;
    virtual void EndBounce() = 0;
    virtual bool IsExistDeactivePossibleVirtualTweenContainer() const = 0;
    virtual void PlayVirtualPos(engine::Vector2 from, engine::Vector2 to, float delay, float duration) = 0;
    virtual void PlayVirtualScale(engine::Vector3 from, engine::Vector3 to, float delay, float duration) = 0;
    virtual void UpdateVirtualPos() = 0;
    virtual void UpdateVirtualScale() = 0;

    // The reserve-swap nudge of a refused swap.
    virtual void PlayReserveSwapLocalPosition(float duration, float x, float y) = 0;
    virtual bool IsReserveSwapPlaying() const = 0;
    virtual void ResetReserveSwapTransferRoot() = 0;

    // One-call effects.
    virtual void PlayHighlight() = 0;
    virtual void StopHighlight() = 0;
    virtual void StopWarning() = 0;
    virtual void PlayShowEffect() = 0;
    virtual void PlayHideEffect() = 0;
    virtual void PlayHitEffect(int32_t hitStep) = 0;
    virtual void PlayHitIdleEffect(int32_t hitStep) = 0;
    virtual void HideHitIdleObjectAll() = 0;
    virtual void PlayQuakeAnimation() = 0;
    virtual void SetActiveJam(bool on) = 0;
    virtual void SetActiveIdleParticle(bool on) = 0;
    virtual void SetBGSpriteName(std::string_view name) = 0;

    // Moving gimmicks: a train's or a car's landing particles (the larger
    // ones after running a block over), the sweater's mouse. A view without
    // them keeps these and shows nothing.
    virtual void PlayJumpParticles(ZKUIBlockObjectType /*kind*/, bool /*extended*/) {}
    virtual void SetMouseLocalPosition(engine::Vector2 /*position*/) {}

    // The gimmicks' own pieces and marks, for the render bridge's kinds.
    // Places are in cells; pieces count from 0 in their component's list. A
    // view without them keeps these: nothing is shown or found.
    virtual bool PlayBlockObject(ZKBlockObjectCall /*call*/, int32_t /*a*/, int32_t /*b*/) { return false; }
    virtual bool GetBlockObjectSpritePosition(ZKUIBlockObjectType /*kind*/, int32_t /*index*/,
                                              ZKFloatPoint& /*at*/) const
    {
        return false;
    }
    // Lock index of a lock box (from 0): where it is and its picture.
    virtual bool FindLockBoxItem(int32_t /*index*/, ZKFloatPoint& /*at*/, std::string_view& /*sprite*/) const
    {
        return false;
    }
    // The mark a train's or a car's goal shows until its vehicle arrives.
    virtual void SetGoalMarkActive(bool /*on*/) {}
    // The wing bomb's flap: its state's hash and normalised time.
    virtual bool GetWingBombAnimationState(int32_t& /*hash*/, float& /*time*/) const { return false; }
};

// Where block views come from: the board views keep a cache of them.
// Take answers none when there is no view to give (a presentation without
// views); the render block then runs its states with no view.
class ZKIBlockViewPool
{
public:
    virtual ~ZKIBlockViewPool() = default;
    virtual ZKIBlockView* CreateAndActive() = 0;
    virtual void EnqueueCache(ZKIBlockView* view) = 0;
};
