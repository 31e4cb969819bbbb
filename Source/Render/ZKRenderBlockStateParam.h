/*
 * Carries the input of a state change as plain records, one type per kind, which a caller fills
 * and a state reads back as its own type. Each type gives its kind twice, as the constant
 * StateKind and as the value passed to the base constructor. ZKRenderBlockState::Accept compares
 * the record's kind and the constant with the state's own kind before it casts down, so the two
 * must agree. Records are reused, so a field keeps its last value until it is written again. None
 * of the pointers is owned.
 */
#pragma once

#include "ZKRenderBlockStateKind.h"

#include "ZKBlockMoveStep.h"
#include "ZKBoardTypes.h"

#include <cstdint>
#include <vector>

// Declared only, because the records hold nothing but pointers to these; code that reads through
// one needs the full header.
class ZKBoardModel;
class ZKIBoardView;
class ZKMatchedBlock;
class ZKRenderBlockManager;

// The input of one change of state. Every render block owns one record of
// each kind (ZKRenderBlock::GetStateParam), so a change allocates nothing.
// References here are borrowed for the call only: a state copies what it
// keeps (step lists, the matched block), because the render record that a
// processor plays goes back to its pool and is refilled next frame.
class ZKRenderBlockStateParam
{
public:
    // Virtual, so that a record destroyed through a base pointer runs the destructor of its own
    // class.
    virtual ~ZKRenderBlockStateParam() = default;
    ZKRenderBlockStateKind GetKind() const { return m_kind; }

protected:
    // Protected, so a bare base record cannot be made: a kind comes only with the class that
    // belongs to it.
    explicit ZKRenderBlockStateParam(ZKRenderBlockStateKind kind) : m_kind(kind) {}
    // Copying is open to the derived classes alone. A copy through the base type would keep the
    // kind and lose the fields, and Accept would then cast to a class that is not there.
    ZKRenderBlockStateParam(const ZKRenderBlockStateParam&) = default;
    ZKRenderBlockStateParam& operator=(const ZKRenderBlockStateParam&) = default;

private:
    // Has no setter. Assigning one record to another of the same class copies an equal kind, so it
    // stays what the constructor gave it.
    ZKRenderBlockStateKind m_kind;
};

// The far side a moving walk carries a block out of or into.
enum class ZKMovingWalkFarType : int32_t
{
    // The default of both far sides in the moving walk record, for a move that neither starts nor
    // ends at one.
    None = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
};

class ZKRenderBlockStateParam_Idle final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::Idle;
    ZKRenderBlockStateParam_Idle() : ZKRenderBlockStateParam(ZKRenderBlockStateKind::Idle) {}
    // A delay of 0 keeps the state's own random delay.
    void Set(float delay_, bool playAtOnce_)
    {
        delay = delay_;
        playAtOnce = playAtOnce_;
    }
    float delay = 0.0f;
    bool playAtOnce = false;
};

class ZKRenderBlockStateParam_SwapSuccess final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::SwapSuccess;
    ZKRenderBlockStateParam_SwapSuccess() : ZKRenderBlockStateParam(ZKRenderBlockStateKind::SwapSuccess) {}
    // Six floats in a row, so the compiler cannot notice a swapped pair. The start delay comes
    // before the move time.
    void Set(float fromX_, float fromY_, float toX_, float toY_, float startDelay_, float moveTime_,
             bool front_)
    {
        fromX = fromX_;
        fromY = fromY_;
        toX = toX_;
        toY = toY_;
        startDelay = startDelay_;
        moveTime = moveTime_;
        front = front_;
    }
    float fromX = 0.0f, fromY = 0.0f, toX = 0.0f, toY = 0.0f;
    float startDelay = 0.0f;
    // The default of 0 does not stall a state that goes through InverseTime: anything under a
    // microsecond becomes the largest float there, and the move ends on its next step.
    float moveTime = 0.0f;
    bool front = false; // draws over the other block, swells and takes the row depth
};

class ZKRenderBlockStateParam_SwapFailed final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::SwapFailed;
    ZKRenderBlockStateParam_SwapFailed() : ZKRenderBlockStateParam(ZKRenderBlockStateKind::SwapFailed) {}
    // Takes no start delay, so the fifth argument is the move time here, where the fifth argument
    // of the SwapSuccess record is the delay.
    void Set(float fromX_, float fromY_, float toX_, float toY_, float moveTime_, bool front_)
    {
        fromX = fromX_;
        fromY = fromY_;
        toX = toX_;
        toY = toY_;
        moveTime = moveTime_;
        front = front_;
    }
    float fromX = 0.0f, fromY = 0.0f, toX = 0.0f, toY = 0.0f;
    float moveTime = 0.0f;
    bool front = false;
};

class ZKRenderBlockStateParam_MovingwalkMove final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::MovingwalkMove;
    ZKRenderBlockStateParam_MovingwalkMove() : ZKRenderBlockStateParam(ZKRenderBlockStateKind::MovingwalkMove)
    {
    }
    // The end side comes before the start side, and both have the same type. Set(&steps, Left,
    // Right) describes a move that starts on the right and ends on the left.
    void Set(const std::vector<ZKBlockMoveStep>* steps_, ZKMovingWalkFarType endFarType_,
             ZKMovingWalkFarType startFarType_)
    {
        steps = steps_;
        endFarType = endFarType_;
        startFarType = startFarType_;
    }
    const std::vector<ZKBlockMoveStep>* steps = nullptr; // borrowed for the call
    ZKMovingWalkFarType endFarType = ZKMovingWalkFarType::None;
    ZKMovingWalkFarType startFarType = ZKMovingWalkFarType::None;
};

class ZKRenderBlockStateParam_SkillBroomstick final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::SkillBroomstick;
    ZKRenderBlockStateParam_SkillBroomstick()
        : ZKRenderBlockStateParam(ZKRenderBlockStateKind::SkillBroomstick)
    {
    }
    // The flag comes first and the list second, the reverse of the balloon record. A null list is
    // stored as it is, so the state has to check for it.
    void Set(bool isTarget_, const std::vector<ZKBlockMoveStep>* moveSteps_)
    {
        isTarget = isTarget_;
        moveSteps = moveSteps_;
    }
    const std::vector<ZKBlockMoveStep>* moveSteps = nullptr; // borrowed for the call
    bool isTarget = false;
};

class ZKRenderBlockStateParam_BalloonMove final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::BalloonMove;
    ZKRenderBlockStateParam_BalloonMove() : ZKRenderBlockStateParam(ZKRenderBlockStateKind::BalloonMove) {}
    // Leaving out the second argument writes false, so a plain Set(steps) also clears an entering
    // flag left from the record's last use.
    void Set(const std::vector<ZKBlockMoveStep>* steps_, bool entering_ = false)
    {
        steps = steps_;
        entering = entering_;
    }
    const std::vector<ZKBlockMoveStep>* steps = nullptr; // borrowed for the call
    bool entering = false; // a new balloon from below the board, hidden until it rises
};

class ZKRenderBlockStateParam_FullStepDown final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::FullStepDown;
    ZKRenderBlockStateParam_FullStepDown() : ZKRenderBlockStateParam(ZKRenderBlockStateKind::FullStepDown) {}
    // Writes every field, so nothing of an earlier fall remains. Keep animate and timeScale in
    // order: bool and float convert silently, and passing 2.0f, true would give animate = true and
    // a scale of 1 instead of 2.
    void Set(const std::vector<ZKBlockMoveStep>* steps_, bool firstFlag_, bool visibleAtStart_,
             const ZKBoardModel* board_, bool animate_, float timeScale_, ZKIBoardView* boardView_)
    {
        steps = steps_;
        firstFlag = firstFlag_;
        visibleAtStart = visibleAtStart_;
        board = board_;
        animate = animate_;
        timeScale = timeScale_;
        boardView = boardView_;
    }
    // Not owned, and null until Set provides one.
    ZKIBoardView* boardView = nullptr;
    const std::vector<ZKBlockMoveStep>* steps = nullptr; // borrowed for the call
    bool firstFlag = false;
    bool visibleAtStart = true; // the render block's visibility when the fall starts
    const ZKBoardModel* board = nullptr;
    bool animate = true; // false: the end of the fall is applied at once
    // ZKRenderBlockState::SetTimeScale raises values below 1 to 1, so a scale of 0.5 handed on to
    // it runs at normal speed, while 2 doubles the elapsed time per frame.
    float timeScale = 1.0f;
};

// Filled field by field; no presentation of the game enters it.
class ZKRenderBlockStateParam_DebugFullStepDown final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::DebugFullStepDown;
    ZKRenderBlockStateParam_DebugFullStepDown()
        : ZKRenderBlockStateParam(ZKRenderBlockStateKind::DebugFullStepDown)
    {
    }
    // There is no Set to overwrite this, so it has to be assigned before each entry; the list of
    // an earlier use may be gone by then.
    const std::vector<ZKBlockMoveStep>* steps = nullptr; // borrowed for the call
};

class ZKRenderBlockStateParam_Shuffle final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::Shuffle;
    ZKRenderBlockStateParam_Shuffle() : ZKRenderBlockStateParam(ZKRenderBlockStateKind::Shuffle) {}
    // Nine floats and then the order. The three points come first as x, y pairs, followed by the
    // time to the centre, the time to the destination and the delay.
    void Set(float fromX_, float fromY_, float toX_, float toY_, float centreX_, float centreY_,
             float timeToCentre_, float timeToDest_, float destDelay_, int32_t order_)
    {
        fromX = fromX_;
        fromY = fromY_;
        toX = toX_;
        toY = toY_;
        centreX = centreX_;
        centreY = centreY_;
        timeToCentre = timeToCentre_;
        timeToDest = timeToDest_;
        destDelay = destDelay_;
        order = order_;
    }
    float fromX = 0.0f, fromY = 0.0f, toX = 0.0f, toY = 0.0f;
    float centreX = 0.0f, centreY = 0.0f;
    float timeToCentre = 0.0f, timeToDest = 0.0f, destDelay = 0.0f;
    int32_t order = 0; // added to the front depth: a larger order draws over a smaller one
};

class ZKRenderBlockStateParam_PossibleSwap final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::PossibleSwap;
    ZKRenderBlockStateParam_PossibleSwap() : ZKRenderBlockStateParam(ZKRenderBlockStateKind::PossibleSwap) {}
    // There is nothing to fill, as the kind says it all. The record is still needed where a state
    // calls Accept, which answers null for a missing one.
    void Set() {}
};

class ZKRenderBlockStateParam_BombExt final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::BombExt;
    ZKRenderBlockStateParam_BombExt() : ZKRenderBlockStateParam(ZKRenderBlockStateKind::BombExt) {}
    // Both flags are written each time, so a true left from the last use cannot carry over into
    // this one.
    void Set(bool bombTween_, bool jam_)
    {
        bombTween = bombTween_;
        jam = jam_;
    }
    bool bombTween = false;
    bool jam = false;
};

class ZKRenderBlockStateParam_MakeSpecialBlock final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::MakeSpecialBlock;
    ZKRenderBlockStateParam_MakeSpecialBlock()
        : ZKRenderBlockStateParam(ZKRenderBlockStateKind::MakeSpecialBlock)
    {
    }
    // The manager is stored as a plain pointer and must outlive the use the state makes of it. The
    // delay comes before the move time, as in the SwapSuccess record.
    void Set(ZKRenderBlockManager* manager_, const ZKMatchedBlock* matched_, float delay_, float moveTime_,
             bool becomesSpecial_)
    {
        manager = manager_;
        matched = matched_;
        delay = delay_;
        moveTime = moveTime_;
        becomesSpecial = becomesSpecial_;
    }
    ZKRenderBlockManager* manager = nullptr;
    const ZKMatchedBlock* matched = nullptr; // borrowed for the call; the state copies it
    float delay = 0.0f;
    float moveTime = 0.0f;
    bool becomesSpecial = false;
};

class ZKRenderBlockStateParam_GimmickExecute final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::GimmickExecute;
    ZKRenderBlockStateParam_GimmickExecute() : ZKRenderBlockStateParam(ZKRenderBlockStateKind::GimmickExecute)
    {
    }
    // Until this runs, the record names no block type and no overlay and has a delay of 0.
    void Set(ZKBlockType type_, ZKBlockOverlay overlay_, float delay_)
    {
        type = type_;
        overlay = overlay_;
        delay = delay_;
    }
    ZKBlockType type = ZKBlockType::None;
    ZKBlockOverlay overlay = ZKBlockOverlay::None;
    float delay = 0.0f;
};

class ZKRenderBlockStateParam_GimmickChangeValue final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::GimmickChangeValue;
    ZKRenderBlockStateParam_GimmickChangeValue()
        : ZKRenderBlockStateParam(ZKRenderBlockStateKind::GimmickChangeValue)
    {
    }
    // A plain integer is stored unchecked, so the caller must pass a number that is a member of
    // ZKUIBlockObjectType.
    void Set(int32_t component_) { component = component_; }
    int32_t component = 16; // a ZKUIBlockObjectType; HeartRingBox until set
};

// The frog's and the car's move share one record shape.
template <ZKRenderBlockStateKind Kind>
class ZKRenderBlockStateParam_AnimalMove final : public ZKRenderBlockStateParam
{
public:
    // Follows the template argument, which makes the frog's and the car's records separate types
    // with equal fields. Accept for the frog's record, given the car's, compares 16 with 15 and
    // answers null.
    static constexpr ZKRenderBlockStateKind StateKind = Kind;
    ZKRenderBlockStateParam_AnimalMove() : ZKRenderBlockStateParam(Kind) {}
    // The animation speed comes before the move time, while the fields below are declared the
    // other way round. With 2.0f, 0.5f as the fifth and sixth arguments, animSpeed is 2 and
    // moveTime is 0.5.
    void Set(float fromX_, float fromY_, float toX_, float toY_, float animSpeed_, float moveTime_,
             bool longMoveAfter_, bool extendedParticles_)
    {
        fromX = fromX_;
        fromY = fromY_;
        toX = toX_;
        toY = toY_;
        animSpeed = animSpeed_;
        moveTime = moveTime_;
        longMoveAfter = longMoveAfter_;
        extendedParticles = extendedParticles_;
    }
    float fromX = 0.0f, fromY = 0.0f, toX = 0.0f, toY = 0.0f;
    float moveTime = 0.0f;
    float animSpeed = 1.0f;
    bool longMoveAfter = false;
    bool extendedParticles = false;
};
using ZKRenderBlockStateParam_FrogMove = ZKRenderBlockStateParam_AnimalMove<ZKRenderBlockStateKind::FrogMove>;
using ZKRenderBlockStateParam_CarMove = ZKRenderBlockStateParam_AnimalMove<ZKRenderBlockStateKind::CarMove>;

class ZKRenderBlockStateParam_MouseMove final : public ZKRenderBlockStateParam
{
public:
    static constexpr ZKRenderBlockStateKind StateKind = ZKRenderBlockStateKind::MouseMove;
    ZKRenderBlockStateParam_MouseMove() : ZKRenderBlockStateParam(ZKRenderBlockStateKind::MouseMove) {}
    // Carries no time and no speed, unlike the frog's and the car's record, so a caller cannot
    // choose here how long the move takes.
    void Set(float fromX_, float fromY_, float toX_, float toY_)
    {
        fromX = fromX_;
        fromY = fromY_;
        toX = toX_;
        toY = toY_;
    }
    float fromX = 0.0f, fromY = 0.0f, toX = 0.0f, toY = 0.0f;
};

// The hit and its looping aftermath share one record shape.
template <ZKRenderBlockStateKind Kind>
class ZKRenderBlockStateParam_HitStep final : public ZKRenderBlockStateParam
{
public:
    // Separates the hit (18) from its aftermath (19): a hit record handed to the aftermath state
    // is refused by Accept, though both hold the same single number.
    static constexpr ZKRenderBlockStateKind StateKind = Kind;
    ZKRenderBlockStateParam_HitStep() : ZKRenderBlockStateParam(Kind) {}
    void Set(int32_t hitStep_) { hitStep = hitStep_; }
    int32_t hitStep = 0; // the render block's hit count after the hit
};
using ZKRenderBlockStateParam_GimmickHit =
    ZKRenderBlockStateParam_HitStep<ZKRenderBlockStateKind::GimmickHit>;
using ZKRenderBlockStateParam_GimmickHitIdle =
    ZKRenderBlockStateParam_HitStep<ZKRenderBlockStateKind::GimmickHitIdle>;

// The show and the hide share one record shape.
template <ZKRenderBlockStateKind Kind>
class ZKRenderBlockStateParam_GimmickPop final : public ZKRenderBlockStateParam
{
public:
    // The only difference between the show and the hide record. A caller must fetch the one that
    // matches the state it enters, because Accept does not take one for the other.
    static constexpr ZKRenderBlockStateKind StateKind = Kind;
    ZKRenderBlockStateParam_GimmickPop() : ZKRenderBlockStateParam(Kind) {}
    // Writes both fields, so an overlay from an earlier use does not remain when the next block
    // has none and the caller passes None.
    void Set(ZKBlockType type_, ZKBlockOverlay overlay_)
    {
        type = type_;
        overlay = overlay_;
    }
    ZKBlockType type = ZKBlockType::None;
    ZKBlockOverlay overlay = ZKBlockOverlay::None;
};
using ZKRenderBlockStateParam_GimmickShow =
    ZKRenderBlockStateParam_GimmickPop<ZKRenderBlockStateKind::GimmickShow>;
using ZKRenderBlockStateParam_GimmickHide =
    ZKRenderBlockStateParam_GimmickPop<ZKRenderBlockStateKind::GimmickHide>;
