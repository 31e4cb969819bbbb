/*
 * Puts each ZKRenderBlock behind one Port object that forwards queries and visual calls to it and
 * turns the Start calls into state changes. A Start call fetches the block's own parameter record,
 * fills it, asks for the change and then reads back which state the block is in. The fall state
 * runs the other way: on entry it wraps its owner in the same Port and hands that to a
 * ZKFallMotion, which moves the block from the state's clock. The factory builds these states and
 * lends its Shared struct to the fall state, so the factory has to outlive the states it made.
 */
#include "ZKBridgeRenderBlocks.h"

#include "States/ZKRenderBlockState_SkillBroomstick.h"

#include "ZKBlockRecord.h"
#include "ZKRenderBlock.h"
#include "ZKRenderBlockManager.h"
#include "ZKRenderBlockStateParam.h"
#include "States/ZKRenderBlockState_Moving.h"

// Holds references and no state of its own, so everything it answers is read from the block at the
// time of the call. A Port must not be used once its block or the manager is gone.
class ZKBridgeRenderBlocks::Port final : public ZKIRenderBlock
{
public:
    Port(ZKRenderBlock& block, ZKRenderBlockManager& manager) : m_block(block), m_manager(manager) {}

    uint32_t GetUid() const override { return m_block.GetUid(); }
    ZKGridPoint GetGridPoint() const override { return {m_block.GetGridX(), m_block.GetGridY()}; }
    ZKBlockColor GetColor() const override { return m_block.GetColor(); }
    ZKBlockType GetBlockType() const override { return m_block.GetType(); }
    ZKBlockCover GetCover() const override { return m_block.GetCover(); }
    ZKBlockOverlay GetOverlay() const override { return m_block.GetOverlay(); }
    int32_t GetOverlayHp() const override { return m_block.GetOverlayHp(); }
    int32_t GetCoverHp() const override { return m_block.GetCoverHp(); }
    // Mushrooms link by their group, which the render block keeps as its
    // first value.
    int32_t GetLinkGroup() const override { return m_block.GetValue(0); }
    // A render block's value N is the number the block started from, its
    // current value N where it stands now (the first pair is the carried
    // value and the progress towards it).
    void ApplyBlockRecord(const ZKBlockRecord& r) override
    {
        // The three values after the hit points are the starting numbers, the next three the
        // current ones, and mixing the groups up would still compile. A record with ValueBInitial
        // 5 and ValueB 2 describes a block whose second value began at 5 and now stands at 2.
        m_block.SetBlockInfo(r.Color, r.Type, r.Overlay, r.Cover, r.OwnerUid, r.Hp, r.SubHp, r.ThirdHp,
                             r.CarriedValue, r.ValueBInitial, r.ValueCInitial, r.Progress, r.ValueB, r.ValueC,
                             r.AuxValue);
    }
    void SetActive(bool on) override { m_block.SetActive(on); }
    bool IsActive() const override { return m_block.IsActive(); }
    void SetActiveRootObject(bool on) override { m_block.SetActiveRootObject(on); }
    void SetVisible(bool on) override { m_block.SetVisible(on); }
    bool IsVisible() const override { return m_block.IsVisible(); }
    void SetLocalPosition(ZKFloatPoint cell, bool rowDepth) override
    {
        m_block.SetLocalPosition(cell.X, cell.Y, rowDepth);
    }
    void StopAnimation() override { m_block.StopAnimation(); }
    void SetActiveIdleParticle(bool on) override { m_block.SetActiveIdleParticle(on); }
    void SetBackgroundSprite(std::string_view name) override { m_block.SetBGSpriteName(name); }
    void SetHitCount(int32_t hits) override
    {
        // The count is rebuilt from a reset by single steps: 3 means one reset and three
        // increases. Zero or a negative number runs no step and leaves the block as the reset made
        // it.
        m_block.ResetHitCount();
        for (int32_t i = 0; i < hits; ++i)
            m_block.IncreaseHitCount();
    }
    void PlayFallAlphaShow() override { m_block.PlayFallAlphaShow(); }
    void ArmBounce() override { m_block.SetBounceRestart(); }
    bool StartBounce(int height, ZKBoardDirection side) override
    {
        // The side crosses over by its number alone, so ZKBoardDirection and ZKBounceSide must
        // keep the same numbering.
        return m_block.StartBounce(static_cast<float>(height), static_cast<ZKBounceSide>(ZKToInt(side)));
    }
    void ModSpriteDepth(int32_t depth) override { m_block.ModSpriteDepth(depth); }
    void ResetSpriteDepth() override { m_block.ResetSpriteDepth(); }
    void RestoreRowDepth() override { m_block.RestoreRowDepth(); }
    void PlayScaleTween(float duration, float scale) override { m_block.PlayScaleTween(duration, scale); }
    void StopScaleTween() override { m_block.StopScaleTween(); }
    bool IsDuck1x1() const override { return m_block.IsDuck1x1(); }
    bool IsBusy() const override { return m_block.IsBusy(); }
    ZKRenderBlockStateId GetStateId() const override
    {
        // Also a cast by number: a state kind added or moved in one enum needs the same change in
        // the other, or callers will see the wrong state.
        return static_cast<ZKRenderBlockStateId>(ZKToInt(m_block.GetCurrentStateKind()));
    }
    bool IsReserveSwapPlaying() const override { return m_block.IsReserveSwapPlaying(); }
    bool StartFall(const ZKFallStart& start) override
    {
        auto* p = m_block.GetStateParam<ZKRenderBlockStateParam_FullStepDown>();
        if (!p)
            return false;
        // Only these fields of the start are passed on. BoardView, Sound and Tuning are not: the
        // fall state fills them from its Shared struct on entry, so setting them in the caller's
        // start has no effect on this route.
        p->Set(start.Steps, start.FirstFlag, start.VisibleAtStart, start.Board, start.Animate,
               start.TimeScale, nullptr);
        // A fall still running ends on its cell first: the new path replaces
        // it rather than being ignored.
        if (m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::FullStepDown)
            m_block.ExitCurrentState();
        m_block.ChangeState(ZKRenderBlockStateKind::FullStepDown, p, false);
        // The state can still refuse in OnEnter, for example when the steps are null, so the
        // answer comes from the block's state and not from the call having been made.
        return m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::FullStepDown;
    }
    bool StartGimmickHit(int32_t hits, bool force) override
    {
        auto* p = m_block.GetStateParam<ZKRenderBlockStateParam_GimmickHit>();
        if (!p)
            return false;
        p->Set(hits);
        m_block.ChangeState(ZKRenderBlockStateKind::GimmickHit, p, force);
        return m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::GimmickHit;
    }
    bool StartMakeSpecialBlock(const ZKMatchedBlock& made, float delay, float moveTime,
                               bool becomesSpecial) override
    {
        auto* p = m_block.GetStateParam<ZKRenderBlockStateParam_MakeSpecialBlock>();
        if (!p)
            return false;
        // The record stores the address of the caller's match, which is only borrowed. The state
        // has to take what it needs from it while the change runs, because the pointer is cleared
        // right after.
        p->Set(&m_manager, &made, delay, moveTime, becomesSpecial);
        m_block.ChangeState(ZKRenderBlockStateKind::MakeSpecialBlock, p, true);
        p->matched = nullptr;
        return m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::MakeSpecialBlock;
    }
    bool StartPossibleSwap() override
    {
        auto* p = m_block.GetStateParam<ZKRenderBlockStateParam_PossibleSwap>();
        if (!p)
            return false;
        m_block.ChangeState(ZKRenderBlockStateKind::PossibleSwap, p, false);
        return m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::PossibleSwap;
    }
    void StopPossibleSwap() override { m_block.StopPossibleSwap(); }
    bool StartGimmickShow(ZKBlockType type, ZKBlockOverlay overlay) override
    {
        auto* p = m_block.GetStateParam<ZKRenderBlockStateParam_GimmickShow>();
        if (!p)
            return false;
        p->Set(type, overlay);
        m_block.ChangeState(ZKRenderBlockStateKind::GimmickShow, p, false);
        return m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::GimmickShow;
    }

    // Moving gimmicks and containers.
    bool StartMovingwalkMove(const std::vector<ZKBlockMoveStep>& steps, ZKMovingWalkFarType end,
                             ZKMovingWalkFarType start) override
    {
        auto* p = m_block.GetStateParam<ZKRenderBlockStateParam_MovingwalkMove>();
        if (!p)
            return false;
        // The record gets the address of the steps, not a copy, and Change clears it again before
        // this call returns.
        p->Set(&steps, end, start);
        return Change(*p, false);
    }
    bool StartBalloonMove(const std::vector<ZKBlockMoveStep>& steps, bool entering) override
    {
        auto* p = m_block.GetStateParam<ZKRenderBlockStateParam_BalloonMove>();
        if (!p)
            return false;
        p->Set(&steps, entering);
        return Change(*p, false);
    }
    bool StartVehicleHop(const ZKRenderVehicleHop& h) override
    {
        // The caller's IsCar flag picks the record, and the record's type picks the state, so a
        // hop cannot pair a car's record with the frog's state. The block's own type is not
        // consulted here.
        if (h.IsCar)
            return Hop(m_block.GetStateParam<ZKRenderBlockStateParam_CarMove>(), h);
        return Hop(m_block.GetStateParam<ZKRenderBlockStateParam_FrogMove>(), h);
    }
    float GetVehicleMoveShortLength() const override
    {
        // Unlike the hop itself, this goes by the block's type, and whatever is not G_Car is
        // measured as a frog. A caller timing a hop by this length should therefore set IsCar to
        // match the type.
        const auto kind = m_block.GetType() == ZKBlockType::G_Car ? ZKUIBlockObjectType::Car : ZKUIBlockObjectType::Frog;
        return m_block.GetBlockObjectAnimationLengthOf(kind, ZKBlockObjectAnimKind::MoveShort);
    }
    int32_t GetHitCount() const override { return m_block.GetHitCount(); }
    void IncreaseHitCount() override { m_block.IncreaseHitCount(); }
    int32_t GetValue(int n) const override { return m_block.GetValue(n); }
    int32_t GetCurrentValue(int n) const override { return m_block.GetCurrentValue(n); }
    void SetCurrentValue(int n, int32_t value) override { m_block.SetCurrentValue(n, value); }
    void RefreshBlockObject() override { m_block.RefreshBlockObject(); }
    void ResetPosition() override { m_block.ResetPosition(); }
    // A swap's slide to the other block's cell.
    bool StartSwapMove(ZKGridPoint from, ZKGridPoint to, float delay, float time, bool front) override
    {
        // The arguments reach the record's Set in exactly this order, with the delay ahead of the
        // time. Both are floats, so the compiler would not notice if they were swapped.
        return Enter<ZKRenderBlockStateParam_SwapSuccess>(true, static_cast<float>(from.x), static_cast<float>(from.y),
                                                          static_cast<float>(to.x), static_cast<float>(to.y), delay,
                                                          time, front);
    }
    // A refused swap's move and swing back; the nudge of a reserved one.
    bool StartSwapFailed(ZKGridPoint from, ZKGridPoint to, float time, bool front) override
    {
        // There is no delay in this record, so the float after the two cells is the move time.
        return Enter<ZKRenderBlockStateParam_SwapFailed>(true, static_cast<float>(from.x), static_cast<float>(from.y),
                                                         static_cast<float>(to.x), static_cast<float>(to.y), time,
                                                         front);
    }
    void PlayReserveSwapPosition(float duration, ZKFloatPoint offset) override
    {
        m_block.PlayReserveSwapPosition(duration, offset.X, offset.Y);
    }
    void ResetReserveSwapTransferRoot() override { m_block.ResetReserveSwapTransferRoot(); }
    void StopHighlightAndWarning() override { m_block.StopHighlightAndWarning(); }
    void PlayQuake() override { m_block.PlayQuakeAnimation(); }
    void SetGrayMode(bool on) override { m_block.SetGrayMode(on); }
    void PlayBlockObjectHighlight(ZKUIBlockObjectType kind) override { m_block.PlayBlockObjectHighlight(kind); }
    void PlayBlockObjectAnimationAll(ZKBlockObjectAnimKind anim, float speed, bool restart) override
    {
        m_block.PlayBlockObjectAnimationAll(anim, speed, restart);
    }
    bool IsInDirect() const override { return m_block.IsInDirect(); }
    bool CanPlayVirtualTween() const override { return m_block.CanPlayVirtualTween(); }
    void PlayVirtualPos(ZKGridPoint origin, float power, float delay, float duration) override
    {
        // The block wants a local position, not a cell, so the origin goes through the mapper
        // first. When the services or the mapper are missing, a default Vector2 stands in and the
        // effect is still requested.
        const ZKRenderBlockServices* s = m_block.GetServices();
        const engine::Vector2 at = s && s->mapper ? s->mapper->CellToLocal(static_cast<float>(origin.x),
                                                                            static_cast<float>(origin.y))
                                                  : engine::Vector2{};
        m_block.PlayVirtualPos(at, power, delay, duration);
    }
    void PlayVirtualScale(float power, float delay, float duration) override
    {
        m_block.PlayVirtualScale(power, delay, duration);
    }
    void SetSelectHighlight(bool on) override
    {
        // Switching off makes the same call as StopHighlightAndWarning above, so the port has no
        // separate way to end only the selection.
        if (on)
            m_block.PlayHighlight();
        else
            m_block.StopHighlightAndWarning();
    }
    // Gimmicks, cell layers, clocks, ovens, flips and cannons.
    int32_t GetHp() const override { return m_block.GetHp(); }
    void SetHp(int32_t hp) override { m_block.SetHp(hp); }
    // The forms without an index work on value 0, so this gives the same number as
    // GetCurrentValue(0).
    int32_t GetCurrentValue() const override { return m_block.GetCurrentValue(0); }
    void SetCurrentValue(int32_t value) override { m_block.SetCurrentValue(0, value); }
    void SetInDirect(bool on) override { m_block.SetInDirect(on); }
    void ResetToIdle() override { m_block.ResetToIdle(); }
    bool StartGimmickExecute(ZKBlockType type, ZKBlockOverlay overlay, float time) override
    {
        // This start is not forced, while the change of value below is, so a caller here should be
        // ready for false and look at the result.
        return Enter<ZKRenderBlockStateParam_GimmickExecute>(false, type, overlay, time);
    }
    bool StartGimmickChangeValue(ZKUIBlockObjectType kind) override
    {
        // The kind travels as a plain integer in this record, hence the cast.
        return Enter<ZKRenderBlockStateParam_GimmickChangeValue>(true, static_cast<int32_t>(kind));
    }
    bool StartGimmickHide(ZKBlockType type, ZKBlockOverlay overlay) override
    {
        return Enter<ZKRenderBlockStateParam_GimmickHide>(false, type, overlay);
    }
    bool StartMouseMove(ZKGridPoint from, ZKGridPoint to) override
    {
        return Enter<ZKRenderBlockStateParam_MouseMove>(true, static_cast<float>(from.x), static_cast<float>(from.y),
                                                        static_cast<float>(to.x), static_cast<float>(to.y));
    }
    void PlayBlockObjectWarning(ZKUIBlockObjectType kind) override { m_block.PlayBlockObjectWarning(kind); }
    float GetBlockObjectAnimationLengthOf(ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim) const override
    {
        return m_block.GetBlockObjectAnimationLengthOf(kind, anim);
    }
    // False covers both a missing record and a slide already under way. Without the early return
    // the final check would answer true for the old slide, and the caller would believe its new
    // steps had been taken.
    bool StartBroomstick(const std::vector<ZKBlockMoveStep>& steps, bool isTarget) override
    {
        auto* p = m_block.GetStateParam<ZKRenderBlockStateParam_SkillBroomstick>();
        // A slide already running goes on as it is: not started again.
        if (!p || m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::SkillBroomstick)
            return false;
        p->Set(isTarget, &steps);
        m_block.ChangeState(ZKRenderBlockStateKind::SkillBroomstick, p, false);
        return m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::SkillBroomstick;
    }
    // The gimmicks' own pieces and marks, shown by the block's view.
    bool PlayBlockObject(ZKBlockObjectCall call, int32_t a, int32_t b) override
    {
        // The view is optional: without one the answer is false, just as when the view itself
        // declines the call.
        return m_block.GetView() && m_block.GetView()->PlayBlockObject(call, a, b);
    }
    bool GetBlockObjectSpritePosition(ZKUIBlockObjectType kind, int32_t index, ZKFloatPoint& at) const override
    {
        // With no view the position is left as the caller passed it in, so it may be used only
        // after a true answer. The same holds for both outputs of FindLockBoxItem.
        return m_block.GetView() && m_block.GetView()->GetBlockObjectSpritePosition(kind, index, at);
    }
    bool FindLockBoxItem(int32_t index, ZKFloatPoint& at, std::string_view& sprite) const override
    {
        return m_block.GetView() && m_block.GetView()->FindLockBoxItem(index, at, sprite);
    }
    void SetGoalMarkActive(bool on) override
    {
        if (m_block.GetView())
            m_block.GetView()->SetGoalMarkActive(on);
    }
    ZKRenderAnimationState GetWingBombAnimationState() const override
    {
        // Starts from the default state, which is what the caller gets back when the block has no
        // view to fill in the hash and time.
        ZKRenderAnimationState state;
        if (m_block.GetView())
            m_block.GetView()->GetWingBombAnimationState(state.Hash, state.Time);
        return state;
    }
    void ForceIdle(float delay) override { m_block.ForceIdle(delay, false); }
    void ResetIdleTimer() override { m_block.ResetIdleTimer(); }
    void SetLocalRotateZ(float degrees) override { m_block.SetLocalRotateZ(degrees); }

    // Lets the bridge get from a port back to the block behind it, as PlaceAt needs when it calls
    // the manager.
    ZKRenderBlock& Block() { return m_block; }

private:
    // The record's steps are borrowed for the call only: the state copies them.
    template <class Param> bool Change(Param& p, bool force)
    {
        m_block.ChangeState(Param::StateKind, &p, force);
        // Cleared only after the change, since the state reads the steps while it is entering. The
        // record lives on after this call and would otherwise keep the address of a vector the
        // caller may already have destroyed.
        p.steps = nullptr;
        return m_block.GetCurrentStateKind() == Param::StateKind;
    }
    template <class Param> bool Hop(Param* p, const ZKRenderVehicleHop& h)
    {
        // The lookup happens in the caller, so a block without this record arrives here as null
        // and the hop is refused before anything is changed.
        if (!p)
            return false;
        p->Set(static_cast<float>(h.From.x), static_cast<float>(h.From.y), static_cast<float>(h.To.x),
               static_cast<float>(h.To.y), h.AnimSpeed, h.MoveTime, h.LongMoveAfter, h.ExtendedParticles);
        m_block.ChangeState(Param::StateKind, p, true);
        return m_block.GetCurrentStateKind() == Param::StateKind;
    }
    // Fills the state's own record and changes to it; false when the state
    // refused it.
    template <class Param, class... Args> bool Enter(bool force, Args... args)
    {
        // Param names both the record to fill and, through its StateKind, the state to enter, so
        // the two cannot drift apart. The arguments go on unchanged and must follow the order of
        // that record's Set.
        auto* p = m_block.GetStateParam<Param>();
        if (!p)
            return false;
        p->Set(args...);
        m_block.ChangeState(Param::StateKind, p, force);
        // Compares kinds only: true means the block now stands in this kind of state, whichever
        // call brought it there.
        return m_block.GetCurrentStateKind() == Param::StateKind;
    }

    ZKRenderBlock& m_block;
    ZKRenderBlockManager& m_manager;
};

ZKBridgeRenderBlocks::ZKBridgeRenderBlocks(ZKRenderBlockManager& manager) : m_manager(manager) {}

// Defaulted here and not in the header, because destroying the map's unique_ptr<Port> needs the
// full Port class, which is known only in this source.
ZKBridgeRenderBlocks::~ZKBridgeRenderBlocks() = default;

// Finds the block's port by its address or makes it on the first request, so the same block gives
// the same pointer each time and callers may keep it. Ports are not removed before the bridge
// itself goes, and the map is mutable so that the const lookups can add to it. A null block gives
// null, which lets the lookups below pass on the manager's result untested.
ZKIRenderBlock* ZKBridgeRenderBlocks::Wrap(ZKRenderBlock* block) const
{
    if (!block)
        return nullptr;
    auto it = m_ports.find(block);
    if (it == m_ports.end())
        it = m_ports.emplace(block, std::make_unique<Port>(*block, m_manager)).first;
    return it->second.get();
}

ZKIRenderBlock* ZKBridgeRenderBlocks::CreateRenderBlock(uint32_t uid)
{
    // The manager's answer serves only as a yes or no; the block itself is then looked up by its
    // uid. Null comes back if either step fails.
    return m_manager.CreateRenderBlock(uid) ? Wrap(m_manager.GetById(uid)) : nullptr;
}

ZKIRenderBlock* ZKBridgeRenderBlocks::GetById(uint32_t uid) const
{
    return Wrap(m_manager.GetById(uid));
}

ZKIRenderBlock* ZKBridgeRenderBlocks::GetAt(int x, int y) const
{
    return Wrap(m_manager.GetAt(x, y));
}

void ZKBridgeRenderBlocks::PlaceAt(ZKIRenderBlock& block, int x, int y)
{
    // The cast is unchecked, so the block passed in must be a port handed out by this class.
    // Another implementation of ZKIRenderBlock would be undefined behaviour here.
    m_manager.PlaceAt(&static_cast<Port&>(block).Block(), x, y, false);
}

void ZKBridgeRenderBlocks::ResetGrid()
{
    m_manager.ResetGrid();
}

void ZKBridgeRenderBlocks::ResetAndHide(uint32_t uid)
{
    // The port made for this block stays in the map, so pointers to it held elsewhere are not
    // invalidated by this call.
    m_manager.ResetAndHide(uid);
}

int ZKBridgeRenderBlocks::GetCount() const
{
    return m_manager.GetCount();
}

ZKIRenderBlock* ZKBridgeRenderBlocks::GetByIndex(int index) const
{
    return Wrap(m_manager.GetByIndex(index));
}

void ZKBridgeRenderBlocks::Update(float delta)
{
    m_manager.Update(delta);
}

// Checks everything it depends on before it starts the motion, and a refusal here is what makes
// StartFall answer false. The Shared struct is read afresh on each entry, so the views, sound and
// properties may be set on the factory after this state was created.
bool ZKRenderBlockState_FullStepDown::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* p = Accept<ZKRenderBlockStateParam_FullStepDown>(param);
    if (!p || !p->steps || !m_shared || !m_shared->Blocks)
        return false;
    ZKIRenderBlock* port = m_shared->Blocks->Wrap(&Owner());
    if (!port)
        return false;
    ZKFallStart start;
    start.Steps = p->steps;
    start.FirstFlag = p->firstFlag;
    start.VisibleAtStart = p->visibleAtStart;
    start.Board = p->board;
    start.Animate = p->animate;
    start.TimeScale = p->timeScale;
    start.BoardView = m_shared->BoardView;
    start.Sound = m_shared->Sound;
    start.Tuning = ZKFallTuning::From(m_shared->Properties);
    if (!m_motion.Enter(*port, start))
        return false;
    // The state machine keeps the clock; the motion reads it scaled.
    SetTimeScale(m_motion.GetTimeScale());
    return true;
}

void ZKRenderBlockState_FullStepDown::OnUpdate()
{
    // GetElapsed is already scaled, so this uses AdvanceTo; the motion's Update would apply the
    // scale a second time. At scale 2, a tenth of a second of frame time arrives here as 0.2.
    if (m_motion.AdvanceTo(GetElapsed()))
        Finish();
}

void ZKRenderBlockState_FullStepDown::OnExit()
{
    // Does nothing if the motion holds no block, as after an earlier exit.
    m_motion.Exit();
}

// Makes a new state for each call and gives its ownership to the caller. Kinds that are not
// listed, SwapSuccess for one, yield null, so the caller has to check the result.
std::unique_ptr<ZKRenderBlockState> ZKBridgeStateFactory::CreateState(ZKRenderBlockStateKind kind)
{
    switch (kind)
    {
    case ZKRenderBlockStateKind::FullStepDown:
        // The state keeps this address and does not copy the struct, so the factory must not be
        // moved or destroyed while the state is in use.
        return std::make_unique<ZKRenderBlockState_FullStepDown>(&Shared);
    case ZKRenderBlockStateKind::MovingwalkMove:
        return std::make_unique<ZKRenderBlockState_MovingwalkMove>();
    case ZKRenderBlockStateKind::BalloonMove:
        return std::make_unique<ZKRenderBlockState_BalloonMove>();
    case ZKRenderBlockStateKind::FrogMove:
        return std::make_unique<ZKRenderBlockState_FrogMove>();
    case ZKRenderBlockStateKind::CarMove:
        return std::make_unique<ZKRenderBlockState_CarMove>();
    case ZKRenderBlockStateKind::MouseMove:
        return std::make_unique<ZKRenderBlockState_MouseMove>();
    case ZKRenderBlockStateKind::SkillBroomstick:
        return std::make_unique<ZKRenderBlockState_SkillBroomstick>();
    default:
        return nullptr;
    }
}
