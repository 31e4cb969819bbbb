/*
 * Plays a gimmick's animations on its block and ends each state by elapsed time. OnEnter takes
 * only the parameter classes its state knows and refuses others by answering false. The execute,
 * show and hide states share one three-phase update, in which Play starts the animation and
 * answers how long to wait for it. A hit on a car or a frog passes on to the hit-idle state, which
 * has no end of its own and lasts until another state replaces it.
 */
#include "ZKRenderBlockState_Gimmick.h"

#include "ZKRenderBlock.h"

namespace
{
// The first, second, or third-and-later look of a hit family (steps 0 and
// below read as the last one).
ZKBlockObjectAnimKind StepAnimation(ZKBlockObjectAnimKind first, int32_t hitStep)
{
    // Steps 1, 2 and 5 give offsets 0, 1 and 2. This needs the three looks of a family to be
    // neighbours in the enum, in this order.
    const int32_t offset = hitStep == 1 ? 0 : (hitStep == 2 ? 1 : 2);
    return static_cast<ZKBlockObjectAnimKind>(static_cast<int32_t>(first) + offset);
}
} // namespace

// --- GimmickExecute ---------------------------------------------------------

void ZKRenderBlockState_GimmickTimed::OnUpdate()
{
    switch (m_phase)
    {
    case 0:
        if (Reached(m_waitTime))
        {
            ResetElapsed();
            m_phase = 1;
        }
        break;
    case 1:
        // The old wait goes in and the new one comes out. The clock restarts after Play, so the
        // last phase measures from the start of the animation. Playing has an update of its own,
        // after the one that ended the first wait.
        m_waitTime = Play(m_waitTime);
        ResetElapsed();
        m_phase = 2;
        break;
    default:
        if (Reached(m_waitTime))
            Finish();
        break;
    }
}

void ZKRenderBlockState_GimmickTimed::OnExit()
{
    Owner().StopAnimation();
}

bool ZKRenderBlockState_GimmickExecute::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* record = Accept<ZKRenderBlockStateParam_GimmickExecute>(param);
    if (!record)
        return false;
    Start(record->type, record->delay); // the record's overlay is not used
    return true;
}

// The answer becomes the last phase's wait. With a delay of 0.5, a type other than the heart-ring
// box therefore stays in this state for about 1 second in all.
float ZKRenderBlockState_GimmickExecute::Play(float currentWait)
{
    // Only the heart-ring box has an execute animation; the others wait the delay again.
    if (GetBlockType() != ZKBlockType::G_HeartRingBox)
        return currentWait;
    Owner().PlayBlockObjectAnimation(ZKUIBlockObjectType::HeartRingBox, ZKBlockObjectAnimKind::Execute, 1.0f,
                                     true);
    return Owner().GetBlockObjectAnimationLengthOf(ZKUIBlockObjectType::HeartRingBox,
                                                   ZKBlockObjectAnimKind::Execute);
}

// --- GimmickChangeValue -----------------------------------------------------

bool ZKRenderBlockState_GimmickChangeValue::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* record = Accept<ZKRenderBlockStateParam_GimmickChangeValue>(param);
    if (!record)
        return false;
    // The record names the component as a plain number. The same component is played and measured,
    // so the state lasts as long as the animation shown.
    const auto component = static_cast<ZKUIBlockObjectType>(record->component);
    Owner().PlayBlockObjectAnimation(component, ZKBlockObjectAnimKind::Damage, 1.0f, true);
    m_animationLength = Owner().GetBlockObjectAnimationLengthOf(component, ZKBlockObjectAnimKind::Damage);
    return true;
}

void ZKRenderBlockState_GimmickChangeValue::OnUpdate()
{
    if (Passed(m_animationLength))
        Finish();
}

void ZKRenderBlockState_GimmickChangeValue::OnExit()
{
    Owner().StopAnimation();
}

// --- GimmickHit -------------------------------------------------------------

ZKBlockObjectAnimKind ZKRenderBlockState_GimmickHit::HitAnimation(ZKBlockType type, int32_t hitStep)
{
    // These show one hit look whatever the step.
    if (type == ZKBlockType::G_IceBrickBox2x2 || type == ZKBlockType::G_Light3x3 ||
        type == ZKBlockType::G_LightBottle)
        return ZKBlockObjectAnimKind::Hit01;
    return StepAnimation(ZKBlockObjectAnimKind::Hit01, hitStep);
}

bool ZKRenderBlockState_GimmickHit::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* record = Accept<ZKRenderBlockStateParam_GimmickHit>(param);
    if (!record)
        return false;
    // The state object keeps its fields between hits, so the step, the length and the waiting flag
    // are all set anew on entry.
    m_hitStep = record->hitStep;
    m_animationLength = 0.0f;
    PlayHit();
    m_waiting = true;
    return true;
}

void ZKRenderBlockState_GimmickHit::PlayHit()
{
    ZKRenderBlock& owner = Owner();
    const ZKBlockObjectAnimKind anim = HitAnimation(owner.GetType(), m_hitStep);
    // The old animation and the hit-idle look of an earlier hit go first; otherwise a car hit a
    // second time could show both looks at once.
    owner.StopAnimation();
    owner.HideHitIdleObjectAll();
    owner.PlayBlockObjectAnimationAll(anim, 1.0f, true);
    owner.PlayHitEffect(m_hitStep);
    owner.PlayHitIdleEffect(m_hitStep);
    m_animationLength = owner.GetBlockObjectAnimationLength(anim);
}

void ZKRenderBlockState_GimmickHit::OnUpdate()
{
    if (!m_waiting || !Reached(m_animationLength))
        return;
    // Cleared before the state is left, so the follow-up or Finish happens once per hit.
    m_waiting = false;
    ZKRenderBlock& owner = Owner();
    if (owner.GetType() == ZKBlockType::G_Car || owner.GetType() == ZKBlockType::G_Frog)
    {
        // The block's own record of the follow-up: no allocation per hit.
        auto* next = owner.GetStateParam<ZKRenderBlockStateParam_GimmickHitIdle>();
        if (next)
        {
            // The step goes along so that the loop shows the same damage stage as the hit.
            // ChangeState already leaves this state, hence the return without Finish; only a
            // missing record falls through to it.
            next->Set(m_hitStep);
            owner.ChangeState(ZKRenderBlockStateKind::GimmickHitIdle, next, false);
            return;
        }
    }
    Finish();
}

// --- GimmickHitIdle ---------------------------------------------------------

ZKBlockObjectAnimKind ZKRenderBlockState_GimmickHitIdle::HitIdleAnimation(int32_t hitStep)
{
    return StepAnimation(ZKBlockObjectAnimKind::HitIdle01, hitStep);
}

// Nothing here times or stops the loop, and OnExit is empty. The next state has to hide it, as the
// idle state does on entry and PlayHit does before a new hit.
bool ZKRenderBlockState_GimmickHitIdle::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* record = Accept<ZKRenderBlockStateParam_GimmickHitIdle>(param);
    if (!record)
        return false;
    m_hitStep = record->hitStep;
    Owner().PlayBlockObjectAnimationAll(HitIdleAnimation(m_hitStep), 1.0f, true);
    return true;
}

// --- GimmickShow and GimmickHide --------------------------------------------

bool ZKRenderBlockState_GimmickPop::OnEnter(const ZKRenderBlockStateParam* param)
{
    // Show and hide share the record shape, each its own class; the overlay is not used.
    if (const auto* show = Accept<ZKRenderBlockStateParam_GimmickShow>(param))
        Start(show->type, 0.0f);
    else if (const auto* hide = Accept<ZKRenderBlockStateParam_GimmickHide>(param))
        Start(hide->type, 0.0f);
    else
        return false;
    // The record gives only the block type; the constructor has already fixed which effect and
    // animation play. The first wait is zero, so nothing delays the pop.
    return true;
}

float ZKRenderBlockState_GimmickPop::Play(float currentWait)
{
    ZKRenderBlock& owner = Owner();
    if (m_show)
        owner.PlayShowEffect();
    else
        owner.PlayHideEffect();
    // Three types have a pop animation of their own. The rest answer the wait they were given,
    // which is zero here, so the state ends without waiting for the effect started above.
    ZKUIBlockObjectType component = ZKUIBlockObjectType::None;
    switch (GetBlockType())
    {
    case ZKBlockType::G_Cuckoo:
        component = ZKUIBlockObjectType::Cuckoo;
        break;
    case ZKBlockType::G_Phone:
        component = ZKUIBlockObjectType::Phone;
        break;
    case ZKBlockType::G_Butterfly:
        component = ZKUIBlockObjectType::ButterFly;
        break;
    default:
        return currentWait; // no animation of its own
    }
    owner.PlayBlockObjectAnimation(component, m_anim, 1.0f, true);
    return owner.GetBlockObjectAnimationLengthOf(component, m_anim);
}

void ZKRenderBlockState_GimmickPop::OnExit()
{
    // The animation is stopped first, so that the refresh has the last word on what the components
    // show.
    ZKRenderBlockState_GimmickTimed::OnExit();
    Owner().RefreshAllObjects(); // the components show the block's current data again
}
