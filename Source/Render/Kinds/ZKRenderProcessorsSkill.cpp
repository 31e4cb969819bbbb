/*
 * Plays a skill's direct as a timed run of sequences followed by the closing act of its skill
 * kind, and holds two short actor processors besides. Begin keeps the record, Update waits out the
 * start delay, and later frames go to UpdateDirect, which starts a sequence, waits its duration,
 * and after the last one calls OnDirectEnd and waits the end delay. A skill kind hooks in through
 * OnDirectEnd or overrides UpdateDirect with steps of its own. The waits share m_waitTime and the
 * step timer, so a step has to rewind the timer by the old wait before it sets a new one. Effects
 * go through the port from Kinds(), which may be null; the timing runs on without it.
 */
#include "ZKRenderProcessors.h"

#include "ZKActorSkillSet.h"
#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKRenderPorts.h"
#include "ZKSkillInstance.h"
#include "ZKSkillPropertyData.h"


#include <cmath>
#include <string>

namespace
{
using Target = ZKDirectTarget;

// Loops that re-run a step in the same frame stop here, whatever the data.
constexpr int StepsPerFrame = 1024;
// A spin whose board view never reports its end stops this long after its
// own duration.
constexpr float SpinMargin = 0.1f;

// A block's cell in board units, as floats so that a point between two cells can be held too.
ZKFloatPoint CellOf(const ZKBlockRecord& r)
{
    return {static_cast<float>(r.Position.x), static_cast<float>(r.Position.y)};
}
} // namespace

// ---- the skill direct ----

bool ZKRenderSkillDirect::Begin(ZKRenderData& data)
{
    // Only the pointer is kept and later frames read it, so the data must be a skill record and
    // must outlive the run.
    m_record = &static_cast<const ZKRenderFields_Skill&>(data);
    const ZKRenderFields_Skill& r = *m_record;
    ZKIRenderKindPort* port = Kinds();
    // Actor id 0 names no actor and counts as not the enemy, as does a run without a port.
    m_enemy = r.ActorId != 0 && port && port->IsEnemyActor(r.ActorId);
    m_mark = 0.0f;
    m_waitTime = 0.0f;
    // Only UseSkill waits before its direct; other use kinds enter UpdateDirect on their first
    // Update.
    m_waitingStart = r.UseKind == ZKSkillUseKind::UseSkill;
    if (m_waitingStart)
    {
        static const ZKSkillPropertyData s_defaults;
        const ZKSkillPropertyData* p = Services().SkillProperties;
        m_waitTime = (p ? *p : s_defaults).m_SkillDirectDelayTime;
    }
    m_next = 0;
    // A record without a direct still runs: it has no sequences and no end delay, so it goes
    // straight to OnDirectEnd.
    m_endDelay = r.Direct ? r.Direct->m_EndDelayTime : 0.0f;
    m_state = State::StartSkill;
    return true;
}

void ZKRenderSkillDirect::Update()
{
    if (!m_waitingStart)
    {
        UpdateDirect();
        return;
    }
    if (StepTime() < m_waitTime)
        return;
    // The time left over carries into the direct, which starts next frame.
    m_waitingStart = false;
    // The rewind needs the old wait, so m_waitTime is cleared only after it. The zero matters: a
    // kind whose first step tests m_waitTime passes at once.
    RewindElapsedTime(m_waitTime);
    m_waitTime = 0.0f;
}

// Several states can run in one frame: a break goes round the loop again, a return waits for the
// next frame. A sequence of no duration is started and ended in the same call.
void ZKRenderSkillDirect::UpdateDirect()
{
    const size_t count = m_record->Direct ? m_record->Direct->m_SequenceDataList.size() : 0;
    for (int i = 0; i < StepsPerFrame; ++i)
        switch (m_state)
        {
        case State::StartSkill:
            // False covers two cases: the next sequence's start delay is still running, or the
            // list is done and the end delay has just begun.
            if (!StartNextSequence())
                return;
            break;
        case State::UpdateCurrSkill:
            if (StepTime() < m_waitTime)
                return;
            m_state = State::StartSkill;
            // The overshoot is kept for the next sequence. With a duration of 0.50 and a step time
            // of 0.53, the next start delay begins with 0.03 already passed.
            RewindElapsedTime(m_waitTime);
            m_waitTime = 0.0f;
            // The end hook runs in the frame the last sequence ends.
            if (m_next < count)
                return;
            break;
        // Reached a frame after OnDirectEnd at the earliest, so even an end delay of 0 finishes
        // one frame later.
        case State::WaitEndDirect:
            if (StepTime() >= m_waitTime)
                Finish();
            return;
        }
}

// True when the player goes on in this frame.
bool ZKRenderSkillDirect::StartNextSequence()
{
    const auto* list = m_record->Direct ? &m_record->Direct->m_SequenceDataList : nullptr;
    if (!list || m_next >= list->size())
    {
        // The hook comes before the state and wait are set, so an m_waitTime or timer changed
        // inside OnDirectEnd would be overwritten here. An override that needs its own wait has to
        // set it in a later step.
        OnDirectEnd();
        m_state = State::WaitEndDirect;
        m_waitTime = m_endDelay;
        ResetTimers();
        return false;
    }
    const ZKSkillDirectSequenceData& s = (*list)[m_next];
    // m_next is not moved yet, so the same sequence is asked again next frame until its delay has
    // passed.
    if (StepTime() < s.m_StartDelayTime)
        return false;
    // Taken when the sequence starts, not in Begin, so a moving sequence is measured from the
    // positions its targets have at that moment.
    const float d = GetSequenceDuration(s);
    // Every sequence holds a main info (one left at its defaults plays as a
    // plain one), so each is played once and the player moves on.
    PlaySequenceInfo(s.m_SequenceInfoData, d);
    // The sub infos start together with the main one and share its duration, even where their own
    // source and destination lie closer or further apart.
    for (const ZKSkillDirectSequenceInfoData& sub : s.m_SubSequenceInfoDataList)
        PlaySequenceInfo(sub, d);
    ++m_next;
    // Only the start delay is taken off, so time beyond it already counts toward the duration.
    RewindElapsedTime(s.m_StartDelayTime);
    m_state = State::UpdateCurrSkill;
    m_waitTime = d;
    return d <= 0.0f;
}

// Maps the three block targets to the records A, B and C. Null means either that the record lacks
// the block or that the target is no block; HasTarget tells the two apart.
const ZKBlockRecord* ZKRenderSkillDirect::TargetBlock(ZKDirectTarget target) const
{
    switch (target)
    {
    case Target::Block01:
        return m_record->RecordA;
    case Target::Block02:
        return m_record->RecordB;
    case Target::Block03:
        return m_record->RecordC;
    default:
        return nullptr;
    }
}

bool ZKRenderSkillDirect::HasTarget(ZKDirectTarget target) const
{
    const bool isBlock = target == Target::Block01 || target == Target::Block02 || target == Target::Block03;
    // Only a block target can be missing. Block0102WorldCenter passes here even when record A or B
    // is absent, and TargetPosition then gives the default point.
    return !isBlock || TargetBlock(target) != nullptr;
}

ZKFloatPoint ZKRenderSkillDirect::TargetPosition(ZKDirectTarget target) const
{
    if (const ZKBlockRecord* b = TargetBlock(target))
        return CellOf(*b);
    // A block target without its record must not fall through to the port, which is asked only
    // about targets that are no block.
    if (target == Target::Block01 || target == Target::Block02 || target == Target::Block03)
        return {};
    if (target == Target::Block0102WorldCenter)
    {
        if (!m_record->RecordA || !m_record->RecordB)
            return {};
        const ZKFloatPoint a = CellOf(*m_record->RecordA);
        const ZKFloatPoint b = CellOf(*m_record->RecordB);
        // Blocks at (2, 3) and (5, 3) give (3.5, 3), which is no whole cell.
        return {(a.X + b.X) * 0.5f, (a.Y + b.Y) * 0.5f};
    }
    ZKIRenderKindPort* port = Kinds();
    const uint32_t skillUid = m_record->Skill ? m_record->Skill->GetSkillUid() : 0;
    return port ? port->GetDirectPosition(m_enemy, skillUid, target) : ZKFloatPoint{};
}

// Only the main info decides the time. A move is scaled by its distance so that long and short
// flights keep a like speed; anything else takes m_Duration as it stands.
float ZKRenderSkillDirect::GetSequenceDuration(const ZKSkillDirectSequenceData& s) const
{
    const ZKSkillDirectSequenceInfoData& info = s.m_SequenceInfoData;
    const bool moves = info.m_ActionType == ZKSkillDirectAction::MoveTarget ||
                       info.m_ActionType == ZKSkillDirectAction::MoveTargetCurve;
    ZKIRenderKindPort* port = Kinds();
    // Written as a negated comparison so that a standard distance of 0, below 0 or not a number
    // falls back to the plain duration and never reaches the division.
    if (!moves || !port || !HasTarget(info.m_SrcTargetType) || !HasTarget(info.m_DestTargetType) ||
        !(info.m_MoveStandardDistance > 0.0f))
        return s.m_Duration;
    const float distance =
        port->GetDirectDistance(TargetPosition(info.m_SrcTargetType), TargetPosition(info.m_DestTargetType));
    // With a distance of 6, a standard distance of 3, a duration of 0.4 and a minimum time of 0.1,
    // the move takes 6 / 3 * 0.4 + 0.1 = 0.9 seconds. The minimum is added on top, not used as a
    // lower bound.
    return distance / info.m_MoveStandardDistance * s.m_Duration + info.m_MoveMinTime;
}

// Sends one info, main or sub, to the port call of its action type. It only starts the effect and
// waits for nothing; the caller's m_waitTime holds the sequence open.
void ZKRenderSkillDirect::PlaySequenceInfo(const ZKSkillDirectSequenceInfoData& sequenceInfo, float d)
{
    const ZKSkillDirectSequenceInfoData* info = &sequenceInfo;
    // A missing target block leaves this info out; the sequence still runs
    // its time.
    if (!HasTarget(info->m_SrcTargetType) || !HasTarget(info->m_DestTargetType))
        return;
    ZKIRenderKindPort* port = Kinds();
    if (!port)
        return;
    ZKRenderSkillPlay play;
    play.Info = info;
    play.From = TargetPosition(info->m_SrcTargetType);
    play.To = TargetPosition(info->m_DestTargetType);
    play.Duration = d;
    play.Rotate = m_enemy ? info->_enemyRotateType : ZKEnemyRotate::None;
    // A record with SecondFlag set plays its pictures without the sounds.
    if (!m_record->SecondFlag && info->m_SoundID != 0)
        port->PlaySkillSound(info->m_SoundID, info->m_SoundDelayPlayTime);
    switch (info->m_ActionType)
    {
    case ZKSkillDirectAction::Normal:
        PlayVirtualPosEffect(*info);
        if (info->m_EffectType == ZKSkillDirectEffect::None)
            port->PlaySkillNormal(play);
        else
            PlayTypedEffect(*info, play.From, play);
        break;
    case ZKSkillDirectAction::MoveTarget:
        // With an effect type set, the info plays that effect from the source instead of the plain
        // flight; of these only SkillPalette still uses the destination.
        if (info->m_EffectType != ZKSkillDirectEffect::None)
        {
            PlayTypedEffect(*info, play.From, play);
            break;
        }
        // The flight takes the colour of the block it ends on when that is Block02 or Block03.
        // Their records can be read without a test because HasTarget has already turned away a
        // missing destination. Other destinations keep Red.
        play.Color = ZKBlockColor::Red;
        if (info->m_DestTargetType == Target::Block03)
            play.Color = m_record->RecordC->Color;
        else if (info->m_DestTargetType == Target::Block02)
            play.Color = m_record->RecordB->Color;
        port->PlaySkillMoveTarget(play);
        break;
    // The curved flight ignores the effect type; only the side it bends to is chosen here.
    case ZKSkillDirectAction::MoveTargetCurve:
        switch (info->m_CurveDirectionType)
        {
        case ZKCurveDirection::Left:
            play.Flip = true;
            break;
        case ZKCurveDirection::Right:
            play.Flip = false;
            break;
        case ZKCurveDirection::Random:
            play.Flip = std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random) < 0.5f;
            break;
        case ZKCurveDirection::WorldPos:
            // Flips when the destination has the smaller y and lies to the right, or has neither.
            // From (2, 5) to (4, 1) both tests are true, so it flips; from (4, 5) to (2, 1) they
            // differ, so it does not.
            play.Flip = (play.To.Y < play.From.Y) == (play.From.X < play.To.X);
            break;
        }
        port->PlaySkillMoveTargetCurve(play);
        break;
    case ZKSkillDirectAction::Thunder01:
        port->PlaySkillThunder(play, false);
        break;
    case ZKSkillDirectAction::Thunder02:
        port->PlaySkillThunder(play, true);
        break;
    }
}

// Expects a port: PlaySequenceInfo has returned before this call when there is none. The play is
// taken by value, so the colour set for the palette stays local.
void ZKRenderSkillDirect::PlayTypedEffect(const ZKSkillDirectSequenceInfoData& info, ZKFloatPoint from,
                                          ZKRenderSkillPlay play)
{
    ZKIRenderKindPort* port = Kinds();
    const auto colour = static_cast<ZKBlockColor>(info.m_Value01);
    // Record A's colour wins over the one in the info's data, which serves only when the record
    // has no block A.
    const ZKBlockColor changed = m_record->RecordA ? m_record->RecordA->Color : colour;
    // At the source point itself: a midpoint or a panel is no cell.
    switch (info.m_EffectType)
    {
    case ZKSkillDirectEffect::BlockDestroy:
    case ZKSkillDirectEffect::Boom:
    case ZKSkillDirectEffect::BoomExtend:
    case ZKSkillDirectEffect::StripeX:
    case ZKSkillDirectEffect::StripeY:
    case ZKSkillDirectEffect::CandyLightningHit:
    case ZKSkillDirectEffect::CandyLightningSphere:
        port->PlaySkillEffect(info.m_EffectType, colour, from, info.m_fValue1);
        break;
    // Two effects at one point: the burst is that of BlockDestroy in the changed colour, not an
    // effect named ChangeComplete, followed by the completion mark.
    case ZKSkillDirectEffect::ChangeComplete:
        port->PlaySkillEffect(ZKSkillDirectEffect::BlockDestroy, changed, from, info.m_fValue1);
        port->PlaySkillBlockChangeComplete(from);
        break;
    case ZKSkillDirectEffect::Smoke:
        port->PlaySmoke(from);
        break;
    case ZKSkillDirectEffect::SkillPalette:
        play.Color = changed;
        port->PlaySkillPaletteMoveTarget(play);
        break;
    case ZKSkillDirectEffect::None:
    case ZKSkillDirectEffect::DontUse:
        break;
    }
}

void ZKRenderSkillDirect::PlayVirtualPosEffect(const ZKSkillDirectSequenceInfoData& info)
{
    // For a source that is no block, TargetBlock gives null and no shock wave is played, whatever
    // shape the info names.
    if (info.m_VirtualPosEffectType == ZKVirtualShockShape::None)
        return;
    // Only the source pushes the blocks around it.
    if (const ZKBlockRecord* b = TargetBlock(info.m_SrcTargetType))
        if (ZKIRenderKindPort* port = Kinds())
            port->PlayShockWave(b->Position, info.m_VirtualPosEffectType, false);
}

// ---- the skill kinds ----

void ZKRenderProcessor_SkillBlockDestroy::OnDirectEnd() {}

// The blocks are refreshed only after the last sequence, so the change does not show while the
// effects are still under way.
void ZKRenderProcessor_SkillBlockTypeChange::OnDirectEnd()
{
    for (const ZKBlockRecord* r : {Skill().RecordA, Skill().RecordB, Skill().RecordC})
        if (r)
            Refresh(*r);
}

void ZKRenderProcessor_SkillFishUpgrade::OnDirectEnd()
{
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayBlockFishUpgradeBooster();
}

void ZKRenderProcessor_SkillAutoMatch::OnDirectEnd()
{
    const ZKRenderFields_Skill& r = Skill();
    // A missing record is looked up as uid 0, and the action goes on only if both render blocks
    // were found.
    const SwapPair p = FindSwapPair(r.RecordA ? r.RecordA->Uid : 0, r.RecordB ? r.RecordB->Uid : 0);
    // A block without its render block is left where it is.
    if (!p.A || !p.B)
        return;
    // The finger is shown whether or not the swap took place; only the swap's own motion depends
    // on Swapped.
    if (r.Swapped)
        PlaySwapSuccess(p);
    ZKIRenderKindPort* port = Kinds();
    ZKRenderActor actor;
    // The side comes from the actor whose turn it is now, not from the record's ActorId; with no
    // current actor the finger is shown as the player's.
    if (port)
        port->PlaySkillFinger(p.A->GetTransferRootPosition(), p.B->GetTransferRootPosition(),
                              port->GetCurrentActor(actor) && actor.IsEnemy, Tuning().m_BlockSwapMoveTime);
}

// Starts the slide once the sequences are over. A render block that is found implies a MoveRecord,
// so the lines below read it without another test.
void ZKRenderProcessor_SkillBroomstick::OnDirectEnd()
{
    const ZKRenderFields_Skill& r = Skill();
    ZKIRenderBlock* block = r.MoveRecord ? FindBlock(r.MoveRecord->Uid) : nullptr;
    if (!block)
        return;
    // The slide starts from the recorded cell, so the block is put there first, wherever it is
    // drawn now.
    Services().Blocks->PlaceAt(*block, r.MoveRecord->Position.x, r.MoveRecord->Position.y);
    const bool target = r.RecordA != nullptr;
    // No follower for a slide that does not start: a refused one has none
    // to follow, a running one has its own already.
    if (!block->StartBroomstick(r.MoveSteps, target))
        return;
    // The broom follows its target over the whole slide.
    if (ZKIRenderKindPort* port = Kinds(); port && target && !r.MoveSteps.empty())
    {
        // Both end steps count: times 3 to 7 make 5 steps, and the follower runs 5 times the
        // per-step time. The test for empty steps above keeps front and back valid.
        const int steps = r.MoveSteps.back().Time - r.MoveSteps.front().Time + 1;
        const float perStep = Tuning().m_skillBroomStickTurnPerSpeed;
        port->PlaySkillBroomStickFollower(r.MoveRecord->Uid, r.MoveSteps, perStep,
                                          perStep * static_cast<float>(steps));
    }
}

// Adds its own steps behind the normal direct: m_step stays None while the sequences play, then
// leads through Fire and the two waits to Finish.
bool ZKRenderProcessor_SkillAutoSwapUpward::Begin(ZKRenderData& data)
{
    m_step = Step::None;
    return ZKRenderSkillDirect::Begin(data);
}

void ZKRenderProcessor_SkillAutoSwapUpward::OnDirectEnd()
{
    // Only marks the change, since the base still sets its end wait after this hook. From the next
    // frame UpdateDirect no longer calls the base, so the direct's own end delay is not waited
    // out.
    m_step = Step::Fire;
}

void ZKRenderProcessor_SkillAutoSwapUpward::UpdateDirect()
{
    const ZKGamePropertyData& p = Tuning();
    switch (m_step)
    {
    case Step::None:
        ZKRenderSkillDirect::UpdateDirect();
        break;
    case Step::Fire:
    {
        const ZKRenderFields_Skill& r = Skill();
        ZKIRenderBlock* block = r.RecordA ? FindBlock(r.RecordA->Uid) : nullptr;
        if (ZKIRenderKindPort* port = Kinds(); port && block)
            port->PlaySkillAutoSwapUpward(block->GetTransferRootPosition(), IsEnemy());
        // Replaces the end delay the base left in m_waitTime; the timer is reset with it, so the
        // wait counts from this frame. It runs its full time even when no block was found to play
        // on.
        m_waitTime = p.m_pvpSkillAutoSwapUpwardDuration;
        m_step = Step::WaitEnd;
        ResetTimers();
        break;
    }
    case Step::WaitEnd:
        if (StepTime() < m_waitTime)
            break;
        // The neighbour is refreshed only once the upward swap has played its time; the delay that
        // follows leaves the result on view before the processor ends.
        if (Skill().Neighbour)
            Refresh(*Skill().Neighbour);
        m_step = Step::WaitEnd2;
        ResetTimers();
        m_waitTime = p.m_pvpSkillAutoSwapUpwardDelay;
        break;
    case Step::WaitEnd2:
        if (StepTime() >= m_waitTime)
            Finish();
        break;
    }
}

bool ZKRenderProcessor_SkillRotateBoard::Begin(ZKRenderData& data)
{
    m_state = State::HideSupplyAll;
    m_spinStart = 0.0f;
    return ZKRenderSkillDirect::Begin(data);
}

// Replaces the base's sequence player entirely: the record's sequences are not played and
// OnDirectEnd is not called from here. The start delay in Update still comes first.
void ZKRenderProcessor_SkillRotateBoard::UpdateDirect()
{
    const ZKGamePropertyData& p = Tuning();
    ZKIRenderKindPort* port = Kinds();
    switch (m_state)
    {
    case State::HideSupplyAll:
        // m_waitTime is 0 on entry, from Begin or from the end of the start delay, so this step
        // passes on its first call.
        if (StepTime() < m_waitTime)
            break;
        m_state = State::RotationBoard;
        Play(ZKIngameSoundKind::Skill_RotateBoard);
        // The same time serves as the wait before the spin and as the length of the supply images'
        // fade call, so the two stay matched.
        m_waitTime = p.m_pvpSkillrotateBoardStartDuration;
        if (port)
        {
            port->PlaySkillRotateBoard();
            if (port->IsExistSupplyImage())
                port->ShowAndHideSupplyImageAll(-1, -1, m_waitTime, true);
        }
        break;
    case State::RotationBoard:
        if (StepTime() < m_waitTime)
            break;
        if (port)
            port->PlayRotationBoardDirect();
        // The spin has its own start mark because its end is judged by the board view's tween,
        // with the time only as a limit: a duration of 0.5 stops it after 0.6 at the latest.
        m_spinStart = GetElapsedTime();
        m_state = State::DirectingBoard;
        break;
    case State::DirectingBoard:
    {
        // The spin ends with the board view's tween, or after its own
        // duration when the view never reports (or there is none).
        const bool timedOut = GetElapsedTime() - m_spinStart >= p._SkillBoardChangeDuration + SpinMargin;
        if (port && !timedOut && port->GetBoardRotationTweenFactor() < 1.0f)
        {
            // Turning blocks and cells against the board keeps them upright: with the board at 30
            // degrees they stand at -30.
            SetUprightRotation(-port->GetBoardRotationRotateZ());
            break;
        }
        // The board's turn, the counter-turn and the blocks' places are all settled in this one
        // frame. Leaving one of them for later would show blocks tilted or in their old cells.
        if (port)
            port->ResetRotationBoardTransform();
        SetUprightRotation(0.0f);
        ReplaceAllRenderBlocks();
        m_state = State::WaitEndDirect;
        m_waitTime = p.m_pvpSkillrotateBoardEndDuration;
        ZKRenderActor actor;
        if (port && port->GetCurrentActor(actor))
            port->ShowAndHideSupplyImageAll(actor.FirstRow, actor.EndRow, m_waitTime, false);
        // Starts the end wait from here; without it the time of the spin would count toward it and
        // the processor could finish at once.
        ResetTimers();
        break;
    }
    case State::WaitEndDirect:
        if (StepTime() >= m_waitTime)
            Finish();
        break;
    }
}

// Sets an absolute angle, so it can be called each frame without adding up, and 0 restores the
// normal stand. Inactive render blocks are left as they are.
void ZKRenderProcessor_SkillRotateBoard::SetUprightRotation(float degrees)
{
    const ZKRenderServices& s = Services();
    if (s.Blocks)
        for (int i = 0; i < s.Blocks->GetCount(); ++i)
            if (ZKIRenderBlock* b = s.Blocks->GetByIndex(i); b && b->IsActive())
                b->SetLocalRotateZ(degrees);
    if (ZKIRenderKindPort* port = Kinds())
        port->SetCellRotateZ(degrees);
}

// The whole board, not only the window; a cell without a block or render
// block is passed by.
void ZKRenderProcessor_SkillRotateBoard::ReplaceAllRenderBlocks()
{
    const ZKRenderServices& s = Services();
    if (!s.Board || !s.Blocks)
        return;
    for (int y = 0; y < s.Board->GetHeight(); ++y)
        for (int x = 0; x < s.Board->GetWidth(); ++x)
            if (ZKIRenderBlock* b = FindBlockAt({x, y}))
            {
                // Each render block is looked up by the cell its board block now holds and moved
                // there, so the board must already hold the turned layout.
                s.Blocks->PlaceAt(*b, x, y);
                b->ResetPosition();
            }
}

// ---- actors ----

template <> bool ZKRenderProcessor_EmotionForcePlay::Begin(ZKRenderData& data)
{
    const bool fromTop = static_cast<ZKRenderData_EmotionForcePlay&>(data).Flag;
    const ZKBoardModel* board = Services().Board;
    if (!board)
        return true;
    // A scrollable board takes in one more row below the window, but never beyond the board's
    // height.
    const int end = std::min(board->GetHeight(), board->GetBottom() + (board->IsScrollable() ? 1 : 0));
    const float perRow = Tuning().m_BlockTurnEndEmotionRenderDelayTime;
    // The row number, not the rows done, sets the delay; a wave runs over
    // the window's rows from its top down, or from the bottom up.
    for (int i = board->GetTop(); i < end; ++i)
        for (int x = board->GetLeft(); x < board->GetRight(); ++x)
        {
            // With top 10 and end 19, a wave from the bottom visits row 18 first and row 10 last,
            // while i still climbs from 10 to 18 and sets the delays.
            const int y = fromTop ? i : end - 1 - (i - board->GetTop());
            const ZKBlock* block = board->GetBlock(x, y);
            ZKIRenderBlock* r = block ? FindBlock(block->Uid) : nullptr;
            if (!r)
                continue;
            if (block->IsMatchable() && ZKBlock::IsMatchColor(block->Color))
            {
                const float delay = perRow * static_cast<float>(i);
                // Row number 0, or a per-row time of 0, would give no delay, so 0.01 stands in to
                // keep the value above 0.
                r->ForceIdle(delay > 0.0f ? delay : 0.01f);
            }
            else
                r->ResetIdleTimer();
        }
    return true;
}

// Needs nothing from its data and ends within Begin, so the announcement plays on without holding
// the processor.
bool ZKRenderProcessor_ReadyForActiveSkill::Begin(ZKRenderData&)
{
    // Only the player's own skill is announced.
    constexpr auto Me = static_cast<int32_t>(ZKActorSide::Me);
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayReadyForActiveSkill(port->GetHudPosition(ZKHudPlace::ActorUserIcon, Me),
                                      port->GetHudPosition(ZKHudPlace::ActorSkillIcon, Me));
    Finish();
    return true;
}
