/*
 * Binds a block uid to a pooled view, keeps a copy of the block's data, and turns that data into
 * calls on the view. Data goes into the fields first, and the refresh methods then read the fields
 * and choose which objects the view shows and what is pushed to them. Actions run as one state at
 * a time from the state table, and Update steps that state, the wait before idle, the landing
 * bounce and the virtual tweens. A block may have no view, so view calls are guarded and the data
 * and state logic still run. The table has to be built before states can be entered, Initialize
 * comes before use, and ReleaseView ends a binding while Release empties the table.
 */
#include "ZKRenderBlock.h"

#include "ZKRenderBlockState.h"

#include "ZKBlock.h"
#include "ZKBlockPropertyData.h"
#include "ZKGamePropertyData.h"
#include "ZKSingleton.h"

#include <cmath>

namespace
{
// Bounds of the object kinds for the three layers, passed to the view's clear call. The ranges do
// not overlap, so refreshing one layer names no kind that belongs to another.
constexpr int32_t BlockKindLowest = 1;
constexpr int32_t BlockKindHighest = 63;
constexpr int32_t OverlayKindLowest = 10000;
constexpr int32_t OverlayKindHighest = 10006;
constexpr int32_t CoverKindLowest = 20000;
constexpr int32_t CoverKindHighest = 20001;

// In top-bottom mirror mode the board is drawn turned half round.
ZKBounceSide MirrorSide(ZKBounceSide side, bool mirrored)
{
    if (!mirrored)
        return side;
    // A half turn reverses both axes, so left and right swap as well as top and bottom. Mirroring
    // twice gives the first side back.
    switch (side)
    {
    case ZKBounceSide::Top:
        return ZKBounceSide::Bottom;
    case ZKBounceSide::Bottom:
        return ZKBounceSide::Top;
    case ZKBounceSide::Left:
        return ZKBounceSide::Right;
    case ZKBounceSide::Right:
        return ZKBounceSide::Left;
    }
    // Reached only by a value outside the four named sides, which passes through unchanged.
    return side;
}
} // namespace

ZKRenderBlock::ZKRenderBlock() = default;

ZKRenderBlock::~ZKRenderBlock() = default;

// Looks in three places in order: the record in the services, the loaded singleton, then a
// default-built static. A caller therefore gets a usable reference even before Initialize or after
// Release. The search runs on every call, so a record that appears later is picked up by the next
// one.
const ZKGamePropertyData& ZKRenderBlock::GameProperties() const
{
    if (m_services && m_services->gameProperties)
        return *m_services->gameProperties;
    if (const ZKGamePropertyData* loaded = ZKSingleton<ZKGamePropertyData>::Instance())
        return *loaded;
    static const ZKGamePropertyData defaults;
    return defaults;
}

// Same search order as GameProperties, with its own static defaults as the last resort.
const ZKBlockPropertyData& ZKRenderBlock::BlockProperties() const
{
    if (m_services && m_services->blockProperties)
        return *m_services->blockProperties;
    if (const ZKBlockPropertyData* loaded = ZKSingleton<ZKBlockPropertyData>::Instance())
        return *loaded;
    static const ZKBlockPropertyData defaults;
    return defaults;
}

// Has to run again after Release, which clears the table. While the table gives no state for a
// kind, ChangeState to that kind does nothing.
bool ZKRenderBlock::BuildStateTable(ZKIRenderBlockStateFactory* factory)
{
    return m_states.Build(factory);
}

// A null pool, or a pool that hands out nothing, still gives a bound block that keeps data without
// drawing it. Call ReleaseView first on a block that is already bound, because the old view
// pointer is simply overwritten here.
bool ZKRenderBlock::Initialize(uint32_t uid, ZKIBlockViewPool* viewPool,
                               const ZKRenderBlockServices* services)
{
    m_uid = uid;
    m_viewPool = viewPool;
    m_view = viewPool ? viewPool->CreateAndActive() : nullptr;
    m_services = services;
    if (m_view)
    {
        m_view->SetInfo(uid);
        m_view->SetParent(ZKBlockViewParent::NormalDepth);
    }
    m_states.Initialize(this, services);
    m_destroyed = false;
    m_visible = false;
    m_inDirect = false;
    // Runs after the view and services are set, so the new view is stopped and its info reset
    // along with the fields. The grid cell is not touched.
    Reset();
    return true;
}

// Clears data, state, bounce and idle wait, but keeps the uid, view, services, cell and
// visibility. The bounce's elapsed time is left alone because StartBounce zeroes it before use.
void ZKRenderBlock::Reset()
{
    m_currentState = nullptr;
    if (m_view)
    {
        m_view->StopAnimation();
        m_view->ResetInfo();
    }
    m_idleTimer = 0.0f;
    m_bounceState = ZKRenderBlockBounceState::None;
    m_bounceRestart = false;
    m_destroyed = false;
    m_overlay = ZKBlockOverlay::None;
    m_cover = ZKBlockCover::None;
    m_ownerUid = 0;
    m_hp = m_overlayHp = m_coverHp = 0;
    for (int i = 0; i < 3; ++i)
        m_values[i] = m_currentValues[i] = 0;
    m_hitCount = 0;
    m_color = ZKBlockColor::Empty;
    m_type = ZKBlockType::Normal;
    m_powerUp = 0;
}

void ZKRenderBlock::ReleaseView()
{
    if (m_view)
    {
        // The view is hidden and emptied before it goes back to the pool, since after EnqueueCache
        // it may be handed to another block.
        m_view->SetVisible(false);
        m_view->Clear();
        m_view->DestroyBlockObjectAll();
        if (m_viewPool)
            m_viewPool->EnqueueCache(m_view);
    }
    // A state may hold its owner's view in its steps; none may run unbound.
    m_currentState = nullptr;
    m_visible = false;
    m_inDirect = false;
    m_view = nullptr;
    m_viewPool = nullptr;
    // Uid 0 marks the block as unbound and turns ForceIdle into a no-op. The cell of -1 below does
    // the same for RestoreRowDepth. Colour, type and hp keep their old values until the next
    // Initialize resets them.
    m_uid = 0;
    m_gridX = m_gridY = -1;
    m_bounceState = ZKRenderBlockBounceState::None;
}

// The state pointer refers to an object obtained from the table, so it is dropped before the table
// is cleared. The view is not returned here; that is the job of ReleaseView.
void ZKRenderBlock::Release()
{
    m_currentState = nullptr;
    m_states.Clear();
    m_services = nullptr;
}

// --- Block data -------------------------------------------------------------

void ZKRenderBlock::SetBlockInfo(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay,
                                 ZKBlockCover cover, uint32_t ownerUid, int32_t hp, int32_t overlayHp,
                                 int32_t coverHp, int32_t value1, int32_t value2, int32_t value3,
                                 int32_t currentValue1, int32_t currentValue2, int32_t currentValue3,
                                 int32_t powerUp)
{
    // Every field is stored before the refresh below, which reads the members and not the
    // arguments. The arrays count from 0 while GetValue counts from 1, so value3 is m_values[2]
    // and is read back with GetValue(3).
    m_color = color;
    m_type = type;
    m_overlay = overlay;
    m_cover = cover;
    m_ownerUid = ownerUid;
    m_hp = hp;
    m_overlayHp = overlayHp;
    m_coverHp = coverHp;
    m_values[0] = value1;
    m_values[1] = value2;
    m_values[2] = value3;
    m_currentValues[0] = currentValue1;
    m_currentValues[1] = currentValue2;
    m_currentValues[2] = currentValue3;
    m_powerUp = powerUp;
    if (m_view)
    {
        // A secondary cell of a multi-cell block shows nothing of its own.
        m_view->SetActiveBlockObjectRootObject(ownerUid == 0);
        m_view->CalcOffsetPosition(type, ownerUid);
    }
    RefreshAllObjects();
    SetViewParent(ZKBlockViewParent::NormalDepth);
}

// Changes the stored data only. The view keeps its old overlay until RefreshOverlayObject runs.
void ZKRenderBlock::SetOverlay(int32_t overlayHp, ZKBlockOverlay overlay)
{
    m_overlayHp = overlayHp;
    m_overlay = overlay;
}

// Data only, as with SetOverlay; RefreshCoverObject brings the view into line.
void ZKRenderBlock::SetCover(int32_t coverHp, ZKBlockCover cover)
{
    m_coverHp = coverHp;
    m_cover = cover;
}

// Clears both the third value and its current counterpart. A ColorBox overlay takes its sprite
// from the third value, so the next overlay refresh would use 0 for it.
void ZKRenderBlock::ClearValue3()
{
    m_values[2] = 0;
    m_currentValues[2] = 0;
}

// --- Components -------------------------------------------------------------

void ZKRenderBlock::RefreshBlockObject()
{
    if (!m_view)
        return;
    using O = ZKUIBlockObjectType;
    using P = ZKBlockComponentPush;
    const O kind = GetBlockObjectType(m_color, m_type);
    // Clearing comes before the None test, so a block that no longer maps to any object still
    // loses the one it showed before.
    m_view->ClearBlockObjectExcludeTypeInRange(kind, BlockKindLowest, BlockKindHighest);
    if (kind == O::None)
        return;
    m_view->ShowBlockObjectType(kind);
    const int32_t color = static_cast<int32_t>(m_color);
    const int32_t type = static_cast<int32_t>(m_type);
    const int32_t v1 = m_values[0];
    const int32_t cv1 = m_currentValues[0];
    // Arguments a component does not use are sent as 0. What each position means depends on the
    // kind and the push type, so the order in the cases below matters.
    auto push = [&](P what, int32_t a, int32_t b = 0, int32_t c = 0, int32_t d = 0)
    { m_view->PushComponentData(kind, what, a, b, c, d); };
    switch (kind)
    {
    case O::Normal:
        // The second argument is the power-up here, while the group below sends the block type in
        // the same place.
        push(P::SetBlockInfo, color, m_powerUp);
        break;
    case O::Fish:
    case O::Stripe:
    case O::CandyBomb:
    case O::Diagonal:
        push(P::SetBlockInfo, color, type);
        break;
    case O::Brick:
    case O::Mushroom:
    case O::CookieBox2x2:
    case O::Oven:
    case O::RabbitCandyBox:
    case O::Cuckoo:
    case O::Mirror:
    case O::Gargoyle:
    case O::Pig:
    case O::LightBottle:
    case O::Ticket2x1:
    case O::Ticket1x2:
    case O::Flowerpot:
        push(P::SetHP, m_hp);
        break;
    case O::WingBomb:
    case O::StripeBomb_X:
    case O::StripeBomb_Y:
    case O::DiamondBomb:
        push(P::SetBlockInfo, color);
        break;
    case O::LineDecreaser:
        // The tween is switched on when hp has run out: hp 1 pushes 0, hp 0 pushes 1.
        push(P::SetActiveScaleTween, m_hp < 1 ? 1 : 0);
        break;
    case O::LineDecreaserMatch:
        push(P::SetActiveScaleTween, m_hp < 1 ? 1 : 0);
        push(P::SetBlockType, v1);
        break;
    case O::HeartRingBox:
        // Pushes what remains of the first value: with value 5 and current value 2 the component
        // gets 3.
        push(P::SetValue, v1 - cv1);
        push(P::SetActiveScaleTween, m_hp < 1 ? 1 : 0);
        break;
    case O::RainbowBomb:
    case O::RainbowBombMatch:
        push(P::SetHP, m_hp);
        push(P::SetBlockType, v1);
        break;
    case O::Clock:
        push(P::SetValue01, v1);
        break;
    case O::LinkBrick:
        // The first value leads and hp comes second, unlike the other SetHP pushes in this switch,
        // which send a single number.
        push(P::SetHP, v1, m_hp);
        break;
    case O::ButterFly:
    case O::Phone:
        push(P::SetValue, cv1);
        break;
    case O::Balloon:
    case O::LockKey:
        push(P::SetBlockType, v1);
        break;
    case O::Jewel:
        push(P::SetBlockInfo, v1);
        break;
    case O::IceBrickBox2x2:
        // One point of hp stands for three units in the component, so hp 2 pushes 6.
        push(P::SetValue, m_hp * 3);
        break;
    case O::BigCandy2x2:
        push(P::SetBGSprite, v1);
        push(P::InitBigCandyValueType, v1, m_currentValues[1]);
        break;
    case O::Sweater:
        push(P::InitInfo, m_hp, cv1);
        break;
    case O::Ruler:
        push(P::InitInfo, m_hp, m_currentValues[2]);
        break;
    case O::Dryer:
        push(P::SetDryer, cv1, v1, m_values[1], m_values[2]);
        break;
    case O::Light3x3:
        push(P::InitValue, m_hp, cv1);
        break;
    case O::LockBox2x2:
        // The number shown comes from the first current value, not from m_hp, so changing hp alone
        // does not alter this box.
        push(P::SetHP, cv1);
        break;
    case O::MergeMatch:
        push(P::SetMergeMatchType, v1);
        break;
    case O::Tambourine:
        push(P::SetValue, v1 - cv1);
        break;
    // Other kinds are shown as they are, with no data pushed.
    default:
        break;
    }
}

void ZKRenderBlock::RefreshOverlayObject()
{
    if (!m_view)
        return;
    using O = ZKUIBlockObjectType;
    // An overlay with hp below 1 counts as gone even if m_overlay still names it, so spending the
    // last hp is enough for the next refresh to remove it.
    const O kind = m_overlayHp < 1 ? O::None : GetOverlayObjectType(m_overlay);
    m_view->ClearBlockObjectExcludeTypeInRange(kind, OverlayKindLowest, OverlayKindHighest);
    const ZKBlockPropertyData& blockProperties = BlockProperties();
    if (kind != O::None)
    {
        m_view->ShowBlockObjectType(kind);
        switch (kind)
        {
        case O::SpiderWeb:
        case O::Freeze:
        case O::IceBrick:
            m_view->PushComponentData(kind, ZKBlockComponentPush::SetHP, m_overlayHp, 0, 0, 0);
            break;
        case O::ColorBox:
            // Third value first, then the overlay hp: the sprite choice comes from the block's
            // values and not from the overlay fields.
            m_view->PushComponentData(kind, ZKBlockComponentPush::SetSprite, m_values[2], m_overlayHp, 0, 0);
            break;
        case O::Jelly:
        case O::Bubble:
            m_view->PushComponentData(kind, ZKBlockComponentPush::SetHP, m_overlayHp, 0, 0, 0);
            // The block inside a jelly or a bubble shrinks.
            if (blockProperties.m_BlockScaleInProp == 1.0f)
                m_view->PlayBlockObjectScale(blockProperties.m_BlockScaleDuration, 1.0f);
            else
                m_view->SetBlockObjectScale(blockProperties.m_BlockScaleInProp);
            // Leaves early because the call at the end of the method scales the block back to 1
            // and would undo the shrink just set.
            return;
        default:
            break;
        }
    }
    // Reached with no overlay and with those that do not shrink the block. A block whose bubble
    // has just gone grows back to full size here over the set duration.
    m_view->PlayBlockObjectScale(blockProperties.m_BlockScaleDuration, 1.0f);
}

void ZKRenderBlock::RefreshCoverObject()
{
    if (!m_view)
        return;
    // Same rule as for overlays: cover hp 0 removes the cover whatever m_cover says. Block scale
    // is not touched by covers.
    const ZKUIBlockObjectType kind = m_coverHp < 1 ? ZKUIBlockObjectType::None : GetCoverObjectType(m_cover);
    m_view->ClearBlockObjectExcludeTypeInRange(kind, CoverKindLowest, CoverKindHighest);
    if (kind == ZKUIBlockObjectType::None)
        return;
    m_view->ShowBlockObjectType(kind);
    m_view->PushComponentData(kind, ZKBlockComponentPush::SetHP, m_coverHp, 0, 0, 0);
}

void ZKRenderBlock::RefreshAllObjects()
{
    RefreshBlockObject();
    RefreshOverlayObject();
    RefreshCoverObject();
}

// While the view has no active root object the request is dropped, not queued, so it has to be
// made again once the root is active.
void ZKRenderBlock::PlayBlockObjectAnimation(ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim,
                                             float speed, bool restart)
{
    if (m_view && m_view->GetActiveRootObject())
        m_view->PlayBlockObjectAnimation(kind, anim, speed, restart);
}

void ZKRenderBlock::PlayBlockObjectAnimationAll(ZKBlockObjectAnimKind anim, float speed, bool restart)
{
    if (m_view && m_view->GetActiveRootObject())
        m_view->PlayBlockObjectAnimationAll(anim, speed, restart);
}

// Returns 0 without a view, so a caller cannot tell a missing view from an animation of no length.
float ZKRenderBlock::GetBlockObjectAnimationLength(ZKBlockObjectAnimKind anim) const
{
    return m_view ? m_view->GetBlockObjectAnimationLength(anim) : 0.0f;
}

float ZKRenderBlock::GetBlockObjectAnimationLengthOf(ZKUIBlockObjectType kind,
                                                     ZKBlockObjectAnimKind anim) const
{
    return m_view ? m_view->GetBlockObjectAnimationLengthOf(kind, anim) : 0.0f;
}

// Stops playback and also resets the objects' animation info; ResetBlockObjectAnim does only the
// second half.
void ZKRenderBlock::StopAnimation()
{
    if (!m_view)
        return;
    m_view->StopAnimation();
    m_view->ResetBlockObjectAnimInfo();
}

void ZKRenderBlock::ResetBlockObjectAnim()
{
    if (m_view)
        m_view->ResetBlockObjectAnimInfo();
}

// Ignored unless the kind is currently shown, so refresh the component before asking for its
// highlight. The warning and the candy bomb tween follow the same rule.
void ZKRenderBlock::PlayBlockObjectHighlight(ZKUIBlockObjectType kind)
{
    if (m_view && m_view->IsShowBlockObjectType(kind))
        m_view->PlayBlockObjectHighlight(kind);
}

void ZKRenderBlock::PlayBlockObjectWarning(ZKUIBlockObjectType kind)
{
    if (m_view && m_view->IsShowBlockObjectType(kind))
        m_view->PlayBlockObjectWarning(kind);
}

void ZKRenderBlock::SetCandyBombTween(bool on)
{
    if (m_view && m_view->IsShowBlockObjectType(ZKUIBlockObjectType::CandyBomb))
        m_view->SetCandyBombTween(on);
}

// --- State ------------------------------------------------------------------

void ZKRenderBlock::ChangeState(ZKRenderBlockStateKind kind, const ZKRenderBlockStateParam* param, bool force)
{
    // The lookup comes before anything is exited, so asking for a kind the table does not hold
    // leaves the running state undisturbed.
    ZKRenderBlockState* target = m_states.GetState(kind);
    if (!target)
        return;
    // Without force, a request for the state already running is ignored. Its record may still have
    // changed, because GetStateParam hands out one shared object per kind and callers write to it
    // before calling here.
    if (target == m_currentState)
    {
        // Entered again from elapsed 0, without an exit; a refused record
        // must not replay the old move from its start, so the state it ran
        // is exited and the block left with none, as for any other refusal.
        if (force && !m_currentState->Enter(param))
            ExitCurrentState();
        return;
    }
    // The running state is exited before the new one sees its record; a
    // refused record therefore leaves the block with no state at all, never
    // with a state that has already run its exit.
    ExitCurrentState();
    // The pointer is set only after Enter succeeds, so while a new state is entering,
    // GetCurrentStateKind reports None.
    if (target->Enter(param))
        m_currentState = target;
}

// The pointer is cleared before Exit runs, so code called from Exit sees a block without a state
// and cannot exit the same state twice.
void ZKRenderBlock::ExitCurrentState()
{
    ZKRenderBlockState* running = m_currentState;
    m_currentState = nullptr;
    if (running)
        running->Exit();
}

ZKRenderBlockStateKind ZKRenderBlock::GetCurrentStateKind() const
{
    return m_currentState ? m_currentState->GetKind() : ZKRenderBlockStateKind::None;
}

// Takes the flag first and the delay second, the reverse of ForceIdle and of the record's Set.
// Bool and float convert silently, so a swapped call such as (0.5f, true) compiles and means play
// at once with a delay of 1.
void ZKRenderBlock::ChangeToIdle(bool playAtOnce, float delay)
{
    auto* param = GetStateParam<ZKRenderBlockStateParam_Idle>();
    if (!param)
        return;
    param->Set(delay, playAtOnce);
    // Not forced, so a block that is already idle keeps its current loop.
    ChangeState(ZKRenderBlockStateKind::Idle, param, false);
}

void ZKRenderBlock::ForceIdle(float delay, bool playAtOnce)
{
    if (m_uid == 0)
        return;
    // Exiting first matters when the block is already idle: ChangeToIdle does not force, and would
    // otherwise leave the old idle running.
    ExitCurrentState();
    m_idleTimer = 0.0f;
    ChangeToIdle(playAtOnce, delay);
}

// Touches the block only while PossibleSwap is running, so it can be called at any time without
// cutting off another action. The state's own Exit runs inside ChangeToIdle.
void ZKRenderBlock::StopPossibleSwap()
{
    if (GetCurrentStateKind() != ZKRenderBlockStateKind::PossibleSwap)
        return;
    StopAnimation();
    ChangeToIdle(false, 0.0f);
}

bool ZKRenderBlock::IsBusy() const
{
    return m_currentState && m_currentState->IsBusy();
}

// The time a block must spend without a state before Update starts its idle. Phone and Cuckoo wait
// for nothing and go idle on the next step.
float ZKRenderBlock::GetIdleStartDelay() const
{
    switch (m_type)
    {
    case ZKBlockType::G_Phone:
    case ZKBlockType::G_Cuckoo:
        return 0.0f;
    case ZKBlockType::G_Sweater:
        return SweaterIdleStartDelay;
    default:
        return GameProperties().m_BlockIdleAnimationStartTime;
    }
}

// A Phone needs a nonzero first current value and a Cuckoo exactly 1 hp. Update does not ask this
// before entering the idle state.
bool ZKRenderBlock::CanPlayIdleAnimation() const
{
    switch (m_type)
    {
    case ZKBlockType::G_Phone:
        return m_currentValues[0] != 0;
    case ZKBlockType::G_Cuckoo:
        return m_hp == 1;
    default:
        return true;
    }
}

void ZKRenderBlock::Update(float delta, float smoothDelta)
{
    if (!m_currentState)
    {
        // Time counts only while no state runs. With a start delay of 0.733 and steps of 0.25,
        // idle begins on the third step, at 0.75. The timer is not zeroed on entry, so if Idle is
        // refused the next step tries again.
        m_idleTimer += delta;
        if (GetIdleStartDelay() <= m_idleTimer)
            ChangeToIdle(false, 0.0f);
    }
    // Read again after the idle check, so an idle state entered just above gets its first step in
    // this same frame.
    if (ZKRenderBlockState* state = m_currentState)
    {
        state->Update(delta, smoothDelta);
        // The step may have changed the state (a hit becoming its idle loop)
        // or unbound the block; only the state that finished is exited.
        if (state == m_currentState && state->IsFinished())
        {
            // Cleared before Exit for the same reason as in ExitCurrentState. Zeroing the timer
            // afterwards makes the block wait the full start delay again.
            m_currentState = nullptr;
            state->Exit();
            m_idleTimer = 0.0f;
        }
    }
    if (m_bounceState == ZKRenderBlockBounceState::Direct)
    {
        // Elapsed time is compared before the step is added. With a total of 0.5 and steps of
        // 0.25, two frames update the bounce and the third ends it. The bounce runs beside the
        // action state and does not depend on it.
        if (GameProperties().m_BlockFulldownstepBounceTotalTime > m_bounceElapsed)
        {
            m_bounceElapsed += delta;
            if (m_view)
                m_view->UpdateBounce();
        }
        else
        {
            if (m_view)
                m_view->EndBounce();
            m_bounceState = ZKRenderBlockBounceState::None;
        }
    }
    if (m_view)
    {
        m_view->UpdateVirtualPos();
        m_view->UpdateVirtualScale();
    }
}

// --- Position and depth -----------------------------------------------------

void ZKRenderBlock::SetGridPosition(int32_t x, int32_t y, bool addRowDepth)
{
    // Records the cell and, if asked, the depth, but does not move the view; SetLocalPosition does
    // that. Row 0 gets depth 500 and row 3 gets 2000, while a negative row gets none.
    m_gridX = x;
    m_gridY = y;
    if (addRowDepth && y >= 0)
        AddSpriteDepth(RowDepth(y));
}

void ZKRenderBlock::SetLocalPosition(float x, float y, bool addRowDepth)
{
    if (m_view)
    {
        // Takes fractional cells, so a block can be placed between rows while falling. The stored
        // grid cell stays as it was, which lets ResetPosition put the block back. Without a mapper
        // the view sits at its offset alone.
        const engine::Vector2 cell =
            m_services && m_services->mapper ? m_services->mapper->CellToLocal(x, y) : engine::Vector2{};
        m_view->SetLocalPosition(cell + m_view->GetOffsetPosition());
    }
    // Truncated toward zero: a block half a row above the board (-0.5) is in row 0.
    const auto row = static_cast<int32_t>(y);
    if (addRowDepth && row >= 0)
        AddSpriteDepth(RowDepth(row));
}

void ZKRenderBlock::RestoreRowDepth()
{
    if (m_gridY >= 0)
        AddSpriteDepth(RowDepth(m_gridY));
}

void ZKRenderBlock::AddSpriteDepth(int32_t depth)
{
    if (m_view)
        m_view->AddSpriteDepth(depth);
}

void ZKRenderBlock::ModSpriteDepth(int32_t depth)
{
    if (m_view)
        m_view->ModSpriteDepth(depth);
}

void ZKRenderBlock::ResetSpriteDepth()
{
    if (m_view)
        m_view->ResetSpriteDepth();
}

void ZKRenderBlock::SetViewParent(ZKBlockViewParent parent)
{
    // Returning early for the same parent keeps NotifyParentChanged to real changes.
    if (!m_view || m_view->GetParent() == parent)
        return;
    m_view->SetParent(parent);
    m_view->NotifyParentChanged();
}

// Without a view this is the zero vector, which is also a valid position; check GetView where the
// difference matters.
engine::Vector2 ZKRenderBlock::GetTransferRootPosition() const
{
    return m_view ? m_view->GetTransferRootPosition() : engine::Vector2{};
}

engine::Vector2 ZKRenderBlock::GetVirtualPosition() const
{
    return m_view ? m_view->GetVirtualPosition() : engine::Vector2{};
}

void ZKRenderBlock::SetLocalRotateZ(float angle)
{
    if (m_view)
        m_view->SetLocalRotateZ(angle);
}

void ZKRenderBlock::SetScale(float scale)
{
    if (m_view)
        m_view->SetScale(scale);
}

void ZKRenderBlock::PlayScaleTween(float duration, float scale)
{
    if (m_view)
        m_view->PlayScaleTween(duration, scale);
}

void ZKRenderBlock::StopScaleTween()
{
    if (m_view)
        m_view->StopScaleTween();
}

// --- Bounce and virtual tweens ----------------------------------------------

bool ZKRenderBlock::StartBounce(float fallHeight, ZKBounceSide side)
{
    // The restart mark is used up by this call even if no bounce was running, so it allows one
    // replacement. Without it a running bounce carries on and the call returns false.
    if (m_bounceRestart)
        m_bounceRestart = false;
    else if (m_bounceState == ZKRenderBlockBounceState::Direct)
        return false;
    const bool mirrored = m_services && m_services->mapper && m_services->mapper->IsMirrored();
    const ZKGamePropertyData& properties = GameProperties();
    m_bounceState = ZKRenderBlockBounceState::Direct;
    m_bounceElapsed = 0.0f;
    // The fall is scaled to a share of the total, shaped by the curve and scaled back. With a
    // total of 4 and a fall of 1 the curve is read at 0.25; if it gives 0.5 there, the bounce
    // height is 2.
    const float total = properties.m_BlockFulldownstepBounceTotalHeight;
    // A zero total height would divide by zero: such a bounce has no height.
    const float height =
        total > 0.0f ? properties.m_BlockFulldownstepBounceHeightAnim.Evaluate(fallHeight / total) * total
                     : 0.0f;
    if (m_view)
        m_view->StartBounce(height, MirrorSide(side, mirrored));
    return true;
}

bool ZKRenderBlock::CanPlayVirtualTween() const
{
    if (ZKBlock::IsImmovableState(m_type, m_overlay, m_cover))
        return false;
    // Blocks that cover several cells are left out by type, and their secondary cells by the owner
    // uid check below.
    if (m_type == ZKBlockType::G_Light3x3 || ZKBlock::IsTwoByTwoType(m_type) ||
        m_type == ZKBlockType::G_Ticket2x1 || m_type == ZKBlockType::G_Ticket1x2)
        return false;
    if (m_ownerUid != 0 || m_destroyed)
        return false;
    // The last condition is a free tween container in the view, so the answer can change from
    // frame to frame and should be asked just before playing.
    return m_view && m_view->IsExistDeactivePossibleVirtualTweenContainer();
}

void ZKRenderBlock::PlayVirtualPos(engine::Vector2 origin, float power, float delay, float duration)
{
    if (power <= 0.0f || !m_visible || !m_view)
        return;
    // Points from the origin to the block, so the push goes outward. From origin (0, 0) a block at
    // (3, 4) has length 5 and direction (0.6, 0.8); power 0.5 and a cell width of 80 give a target
    // of (24, 32).
    engine::Vector2 direction = m_view->GetVirtualPosition() - origin;
    const float length = direction.Length();
    // A block at the origin itself has no direction, and dividing by its length would fail, so it
    // gets a tween without movement.
    direction = length <= 0.00001f ? engine::Vector2{} : direction / length;
    const float cellWidth =
        m_services && m_services->mapper ? static_cast<float>(m_services->mapper->GetCellWidth()) : 0.0f;
    m_view->PlayVirtualPos(engine::Vector2{}, direction * (power * cellWidth), delay, duration);
}

void ZKRenderBlock::PlayVirtualScale(float power, float delay, float duration)
{
    if (power <= 0.0f || !m_visible || !m_view)
        return;
    // The same power goes to all three axes, so the block keeps its proportions.
    m_view->PlayVirtualScale(engine::Vector3{}, engine::Vector3{power, power, power}, delay, duration);
}

// --- Reserve swap -----------------------------------------------------------

void ZKRenderBlock::PlayReserveSwapPosition(float duration, float dx, float dy)
{
    if (!m_view)
        return;
    if (m_services && m_services->mapper && m_services->mapper->IsMirrored())
    {
        // The mirrored board is turned half round, so both parts of the offset change sign: (1, 0)
        // becomes (-1, 0).
        dx = -dx;
        dy = -dy;
    }
    m_view->PlayReserveSwapLocalPosition(duration, dx, dy);
}

bool ZKRenderBlock::IsReserveSwapPlaying() const
{
    return m_view && m_view->IsReserveSwapPlaying();
}

void ZKRenderBlock::ResetReserveSwapTransferRoot()
{
    if (m_view)
        m_view->ResetReserveSwapTransferRoot();
}

// --- Visibility and look ----------------------------------------------------

void ZKRenderBlock::SetVisible(bool on)
{
    // The flag is kept even without a view. It decides whether PlayVirtualPos and PlayVirtualScale
    // do anything, and SetActive does not change it.
    if (m_view)
        m_view->SetVisible(on);
    m_visible = on;
}

void ZKRenderBlock::SetActive(bool on)
{
    if (m_view)
        m_view->SetActive(on);
}

void ZKRenderBlock::SetActiveRootObject(bool on)
{
    if (m_view)
        m_view->SetActiveRootObject(on);
}

void ZKRenderBlock::SetColliderEnable(bool on)
{
    if (m_view)
        m_view->SetColliderEnable(on);
}

void ZKRenderBlock::SetGrayMode(bool on)
{
    if (m_view)
        m_view->SetGrayMode(on);
}

bool ZKRenderBlock::IsActive() const
{
    return m_view && m_view->IsActive();
}

void ZKRenderBlock::SetSpriteAlpha(float alpha)
{
    if (m_view)
        m_view->SetSpriteAlpha(alpha);
}

// Fades in with the duration and curve set for falling blocks; PlayBalloonShowAlpha does the same
// with its own pair.
void ZKRenderBlock::PlayFallAlphaShow()
{
    if (m_view)
        m_view->PlayAlphaShowDirect(GameProperties().m_BlockFulldownAlphaDuration,
                                    GameProperties().m_BlockFulldownAlphaCurve);
}

void ZKRenderBlock::PlayBalloonShowAlpha()
{
    if (m_view)
        m_view->PlayAlphaShowDirect(GameProperties().m_BlockBalloonShowAlphaDuration,
                                    GameProperties().m_BlockBalloonShowAlphaCurve);
}

void ZKRenderBlock::ResetAlphaDirect()
{
    if (m_view)
        m_view->ResetAlphaDirectInfo();
}

// Expands to a complete guarded statement with its own semicolon, so it is used without one and as
// the whole body of a method. It is undefined again at the end.
#define ZK_RENDER_BLOCK_FORWARD(name, ...)                                                                   \
    if (m_view)                                                                                              \
        m_view->name(__VA_ARGS__);

void ZKRenderBlock::PlayHighlight()
{
    ZK_RENDER_BLOCK_FORWARD(PlayHighlight)
}
// Written out because two calls share one view check, while the macro guards a single call.
void ZKRenderBlock::StopHighlightAndWarning()
{
    if (!m_view)
        return;
    m_view->StopHighlight();
    m_view->StopWarning();
}
void ZKRenderBlock::PlayShowEffect()
{
    ZK_RENDER_BLOCK_FORWARD(PlayShowEffect)
}
void ZKRenderBlock::PlayHideEffect()
{
    ZK_RENDER_BLOCK_FORWARD(PlayHideEffect)
}
void ZKRenderBlock::PlayHitEffect(int32_t hitStep)
{
    ZK_RENDER_BLOCK_FORWARD(PlayHitEffect, hitStep)
}
void ZKRenderBlock::PlayHitIdleEffect(int32_t hitStep)
{
    ZK_RENDER_BLOCK_FORWARD(PlayHitIdleEffect, hitStep)
}
void ZKRenderBlock::HideHitIdleObjectAll()
{
    ZK_RENDER_BLOCK_FORWARD(HideHitIdleObjectAll)
}
void ZKRenderBlock::PlayQuakeAnimation()
{
    ZK_RENDER_BLOCK_FORWARD(PlayQuakeAnimation)
}
void ZKRenderBlock::SetActiveJam(bool on)
{
    ZK_RENDER_BLOCK_FORWARD(SetActiveJam, on)
}
void ZKRenderBlock::SetActiveIdleParticle(bool on)
{
    ZK_RENDER_BLOCK_FORWARD(SetActiveIdleParticle, on)
}
// The name is passed on as a view and not copied here, so the caller's text has to stay alive
// during the call.
void ZKRenderBlock::SetBGSpriteName(std::string_view name)
{
    ZK_RENDER_BLOCK_FORWARD(SetBGSpriteName, name)
}

#undef ZK_RENDER_BLOCK_FORWARD
