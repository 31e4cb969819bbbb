/*
 * Queues render records for m_process to play over time, reports whether drawing is still busy,
 * and acts directly on blocks found by uid. A record is created, filled and passed to
 * EnqueueRenderData, which gives it to m_process or, while rendering is skipped or disabled, parks
 * it in m_skipped or returns it to its pool. Update lands the parked records first and then
 * advances m_process. Initialize has to succeed before records can be made, and Release hands back
 * what is parked before it releases m_process.
 */
#include "ZKRenderManager.h"

#include "Kinds/ZKRenderKindPort.h"
#include "ZKAssert.h"
#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKRenderProcessors.h"
#include "ZKRenderShockWave.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace
{
// An estimate never runs longer than this many frames, whatever the path.
constexpr int EstimateFrameLimit = 100000;
} // namespace

ZKRenderManager::~ZKRenderManager()
{
    Release();
}

void ZKRenderManager::ShowMergeMatchPoints(int32_t points)
{
    if (RenderDisabled)
        return;
    // The port is reached by a cast across from Effects; a null Effects, or one that does not
    // implement the port, yields null and the call does nothing.
    if (ZKIRenderKindPort* port = dynamic_cast<ZKIRenderKindPort*>(m_services.Effects))
        port->SetGradePoint(points);
}

void ZKRenderManager::ShowMergeMatchBestLevel(int32_t level, int64_t gold)
{
    if (RenderDisabled)
        return;
    if (ZKIRenderKindPort* port = dynamic_cast<ZKIRenderKindPort*>(m_services.Effects))
        port->UpdateMergeMatchGoldGroup(level, gold);
}

// Fails without changing any member when Board or Blocks is missing. After success, methods that
// test m_initialised use both pointers unchecked.
bool ZKRenderManager::Initialize(const Services& services)
{
    if (!services.Board || !services.Blocks)
        return false;
    m_services = services;
    ZKRenderServices s;
    s.Manager = this;
    s.Blocks = services.Blocks;
    s.Board = services.Board;
    s.BoardView = services.BoardView;
    s.Effects = services.Effects;
    s.Sound = services.Sound;
    s.Info = services.Info;
    s.Properties = services.Properties;
    s.BlockProperties = services.BlockProperties;
    s.SkillProperties = services.SkillProperties;
    m_process.Init(s);
    m_skipped.reserve(64);
    m_setupRecords.reserve(static_cast<size_t>(services.Board->GetWidth() * services.Board->GetHeight()));
    m_initialised = true;
    return true;
}

// Parked records go back without landing, unlike in LandSkipped. This has to happen while
// m_process can still take them, so its release comes later. The flag check makes a second call a
// no-op, as when the destructor follows an explicit Release.
void ZKRenderManager::Release()
{
    if (!m_initialised)
        return;
    m_initialised = false;
    for (ZKRenderData* r : m_skipped)
        m_process.ReturnRenderData(r);
    m_skipped.clear();
    for (ZKBlockRecord* r : m_setupRecords)
        ZKBlockRecord::Release(r);
    m_setupRecords.clear();
    m_setupPhase = SetupPhase::Idle;
    m_fallPathPlayer.Release();
    m_process.Release();
    m_services = {};
}

void ZKRenderManager::Update(float delta)
{
    // Runs before the disabled check, so records parked while rendering was disabled still take
    // effect.
    LandSkipped();
    if (RenderDisabled || !m_initialised)
        return;
    // With m_smoothFixed set, m_smoothDelta keeps its value; EstimateFallDuration uses it as the
    // frame length.
    if (!m_smoothFixed)
        m_smoothDelta = delta;
    m_process.Update(delta);
    // Four None arguments excuse no state, so the flag falls only when m_process is idle and no
    // active block is busy.
    if (m_hasQueuedWork && !m_process.IsBusy() &&
        !AnyBlockBusy(true, ZKRenderBlockStateId::None, ZKRenderBlockStateId::None,
                      ZKRenderBlockStateId::None, ZKRenderBlockStateId::None))
        m_hasQueuedWork = false;
}

void ZKRenderManager::ClearRenderWork()
{
    LandSkipped();
    m_process.Clear(RenderDisabled);
    m_hasQueuedWork = false;
}

void ZKRenderManager::Reset()
{
    ClearRenderWork();
    m_hasQueuedWork = false;
    SkipRender = false;
    // A play that ends leaves nothing behind; debug builds stop where one did.
    ZK_ASSERT(m_process.IsPoolBalanced());
}

// Null before Initialize and after Release. The caller has to pass the record to EnqueueRenderData
// or return it to m_process, as QueueFullStepDown does with an empty one.
ZKRenderData* ZKRenderManager::CreateRenderData(ZKRenderKind kind)
{
    return m_initialised ? m_process.GetRenderData(kind) : nullptr;
}

// A non-null result means the record was accepted, to play or to land. After null the record may
// already be back in its pool, so the caller must not touch it.
ZKRenderData* ZKRenderManager::EnqueueRenderData(ZKRenderData* record)
{
    if (!record)
        return nullptr;
    if (record->IsInPool())
    {
        ZK_ASSERT(!"a render record was queued after it went back to its pool");
        engine::Log::Error("render manager: a pooled record was queued; refused");
        return nullptr;
    }
    // Taken before the skip test, so records that will not play count too. Starting from 0, delays
    // of 0.2, 0.5 and 0.3 leave 0.5.
    m_stepEnd = std::max(m_stepEnd, record->GetDelayTime());
    if (SkipRender || RenderDisabled)
    {
        // Only kinds with a landing are parked, for LandSkipped to apply at the next Update or
        // clear.
        if (ZKRenderHasLanding(record->GetKind()))
        {
            m_skipped.push_back(record);
            return record;
        }
        m_process.ReturnRenderData(record);
        return nullptr;
    }
    if (!m_process.Enqueue(record))
        return nullptr;
    m_hasQueuedWork = true;
    return record;
}

void ZKRenderManager::QueueSwapSuccess(uint32_t uidA, uint32_t uidB)
{
    if (RenderDisabled)
        return;
    if (auto* r = Create<ZKRenderData_SwapSuccess>())
    {
        r->Set(uidA, uidB);
        EnqueueRenderData(r);
    }
}

// The old glow comes off before the disabled check and before the new one goes on, so disabling
// leaves no glow behind and a uid in both lists ends up lit.
void ZKRenderManager::ShowSelectableBlocks(const std::vector<uint32_t>& uids)
{
    // A block gone since it began to glow is simply not found.
    for (uint32_t uid : m_selectable)
        if (ZKIRenderBlock* block = m_services.Blocks->GetById(uid))
            block->SetSelectHighlight(false);
    m_selectable.clear();
    if (RenderDisabled)
        return;
    m_selectable = uids;
    for (uint32_t uid : m_selectable)
        if (ZKIRenderBlock* block = m_services.Blocks->GetById(uid))
            block->SetSelectHighlight(true);
}

void ZKRenderManager::StopPossibleSwapHints()
{
    if (RenderDisabled || !m_initialised)
        return;
    const ZKIRenderBlocks* blocks = m_services.Blocks;
    for (int i = 0; i < blocks->GetCount(); ++i)
        if (ZKIRenderBlock* b = blocks->GetByIndex(i); b && b->IsActive())
            b->StopPossibleSwap();
}

void ZKRenderManager::StartDueAtOnce()
{
    if (RenderDisabled || !m_initialised)
        return;
    // A zero delta runs m_process without moving time on; m_smoothDelta stays as it was and parked
    // records are not landed here.
    m_process.Update(0.0f);
}

void ZKRenderManager::QueueSwapFailed(uint32_t uidA, uint32_t uidB)
{
    if (RenderDisabled)
        return;
    const ZKIRenderBlock* a = m_services.Blocks->GetById(uidA);
    const ZKIRenderBlock* b = m_services.Blocks->GetById(uidB);
    // Unlike QueueSwapSuccess, this drops the request when either block is missing, busy or in a
    // reserve swap, so the failed swap is not queued on top of another movement.
    if (!a || !b || a->IsBusy() || b->IsBusy() || a->IsReserveSwapPlaying() || b->IsReserveSwapPlaying())
        return;
    if (auto* r = Create<ZKRenderData_SwapFailed>())
    {
        r->Set(uidA, uidB);
        EnqueueRenderData(r);
    }
}

bool ZKRenderManager::QueueReserveSwap(uint32_t uidA, uint32_t uidB, bool playNudge)
{
    if (RenderDisabled || !m_initialised)
        return false;
    const ZKIRenderBlock* a = m_services.Blocks->GetById(uidA);
    const ZKIRenderBlock* b = m_services.Blocks->GetById(uidB);
    if (!a || !b || a->IsBusy() || b->IsBusy() || a->IsReserveSwapPlaying() || b->IsReserveSwapPlaying())
        return false;
    auto* r = Create<ZKRenderData_ReserveSwap>();
    if (!r)
        return false;
    r->Set(uidA, uidB, playNudge);
    // While SkipRender is set, the answer depends on whether this record's kind has a landing.
    return EnqueueRenderData(r) != nullptr;
}

void ZKRenderManager::QueueFullStepDown(int32_t fulldownCount)
{
    if (RenderDisabled || !m_initialised)
        return;
    auto* r = Create<ZKRenderData_FullStepDownDirect>();
    if (!r)
        return;
    const ZKBoardModel& board = *m_services.Board;
    // A scrollable board is scanned to its full height, any other only up to the row before
    // GetBottom.
    const int endY = board.IsScrollable() ? board.GetHeight() : board.GetBottom();
    for (int x = 0; x < board.GetRight(); ++x)
        for (int y = 0; y < endY; ++y)
        {
            const ZKBlock* block = board.GetBlock(x, y);
            if (!block)
                continue;
            ZKRenderLinkInfo& link = r->AddLinkInfo();
            link.SetBlockRecord(ZKBlockRecord::Create(*block, 0.0f));
            link.SetMoveSteps(block->MoveSteps);
        }
    const float add = m_services.Properties
                          ? m_services.Properties->GetBlockFulldownstepAddTimeScalePerFulldown(fulldownCount)
                          : 0.0f;
    // An added 0.25 gives a scale of 1.25; without Properties the scale stays 1.
    r->TimeScale = 1.0f + add;
    // A record with no links has nothing to move. It never reached EnqueueRenderData, so it must
    // be returned here.
    if (r->GetLinkCount() == 0)
    {
        m_process.ReturnRenderData(r);
        return;
    }
    EnqueueRenderData(r);
}

void ZKRenderManager::QueueCustomFulldownArrow()
{
    if (RenderDisabled)
        return;
    if (auto* r = Create<ZKRenderData_CustomFulldownArrowDirect>())
        EnqueueRenderData(r);
}

void ZKRenderManager::QueueChangedTurn()
{
    if (RenderDisabled)
        return;
    if (auto* r = Create<ZKRenderData_ChangedTurn>())
        EnqueueRenderData(r);
}

// The four ids are states to excuse: with SwapFailed passed, a block busy in SwapFailed is passed
// over, while one busy in a state not listed gives true. None works as filler, because a busy
// block whose state is None counts whatever is passed.
bool ZKRenderManager::AnyBlockBusy(bool activeOnly, ZKRenderBlockStateId e1, ZKRenderBlockStateId e2,
                                   ZKRenderBlockStateId e3, ZKRenderBlockStateId e4) const
{
    const ZKIRenderBlocks* blocks = m_services.Blocks;
    if (!blocks)
        return false;
    for (int i = 0; i < blocks->GetCount(); ++i)
    {
        const ZKIRenderBlock* b = blocks->GetByIndex(i);
        if (!b || (activeOnly && !b->IsActive()) || !b->IsBusy())
            continue;
        const ZKRenderBlockStateId s = b->GetStateId();
        if (s == ZKRenderBlockStateId::None || (s != e1 && s != e2 && s != e3 && s != e4))
            return true;
    }
    return false;
}

bool ZKRenderManager::IsBusy() const
{
    if (RenderDisabled || !m_initialised)
        return false;
    using S = ZKRenderBlockStateId;
    // Inactive blocks count here, unlike in Update, and blocks busy in these four states do not
    // hold the answer at true.
    return m_process.IsBusy() ||
           AnyBlockBusy(false, S::SwapSuccess, S::SwapFailed, S::FullStepDown, S::MakeSpecialBlock);
}

bool ZKRenderManager::IsBusyExceptState(ZKRenderBlockStateId state) const
{
    if (RenderDisabled || !m_initialised)
        return false;
    // Repeating the one id fills all four places; passing None excuses no state.
    return m_process.IsBusy() || AnyBlockBusy(false, state, state, state, state);
}

// Looks at the two blocks alone, not at m_process, and also counts a block that is in a direct. A
// missing block counts as not busy.
bool ZKRenderManager::IsEitherBlockBusy(uint32_t uidA, uint32_t uidB) const
{
    if (RenderDisabled || !m_initialised)
        return false;
    for (uint32_t uid : {uidA, uidB})
        if (const ZKIRenderBlock* b = m_services.Blocks->GetById(uid); b && (b->IsBusy() || b->IsInDirect()))
            return true;
    return false;
}

// The default object lives until the process ends; with Properties set, the reference lasts only
// as long as that object does.
const ZKGamePropertyData& ZKRenderManager::Tuning() const
{
    static const ZKGamePropertyData defaults;
    return m_services.Properties ? *m_services.Properties : defaults;
}

void ZKRenderManager::SetSkipRender(bool skip)
{
    if (skip)
    {
        // Work already queued is dropped only when skipping is turned on; turning it off just
        // changes the flag.
        ClearRenderWork();
        if (m_services.Effects)
            m_services.Effects->StopAllEffects();
    }
    SkipRender = skip;
}

// Zero while skipping or before Initialize, so a caller that delays by the result does not wait.
float ZKRenderManager::FlightTime(ZKGridPoint from, ZKGridPoint to, float minimum, float standard,
                                  float perStandard) const
{
    if (IsSkipping() || !m_initialised)
        return 0.0f;
    return ZKRenderCellFlightTime(from, to, minimum, standard, perStandard);
}

float ZKRenderManager::GetWingShotFlightTime(ZKGridPoint from, ZKGridPoint to) const
{
    const ZKGamePropertyData& t = Tuning();
    return FlightTime(from, to, t.m_FishDirectionMinTime, t.m_DestroyBlockMoveStandardDistance, t.m_FishDirectionTime);
}

float ZKRenderManager::GetBeeFlightTime(ZKGridPoint from, ZKGridPoint to) const
{
    const ZKGamePropertyData& t = Tuning();
    return FlightTime(from, to, t.m_GimmickBeeExMoveMinSec, t.m_GimmickBeeMoveStandardDistance,
                      t.m_GimmickBeeExMoveDirectionTime);
}

float ZKRenderManager::GetFirecrackerFlightTime(ZKGridPoint from, ZKGridPoint to) const
{
    const ZKGamePropertyData& t = Tuning();
    return FlightTime(from, to, t.m_GimmickFirecrackerMoveMinSec, t.m_GimmickFirecrackerMoveStandardDistance,
                      t.m_GimmickFirecrackerMoveDirectionTime);
}

void ZKRenderManager::PlayBlockQuake(uint32_t uid)
{
    if (RenderDisabled || !m_initialised)
        return;
    if (ZKIRenderBlock* b = m_services.Blocks->GetById(uid); b && !b->IsBusy() && !b->IsReserveSwapPlaying())
        b->PlayQuake();
}

void ZKRenderManager::ResetBlockStates()
{
    if (RenderDisabled || !m_initialised)
        return;
    for (int i = 0; i < m_services.Blocks->GetCount(); ++i)
        if (ZKIRenderBlock* b = m_services.Blocks->GetByIndex(i); b && b->IsActive())
            b->StopHighlightAndWarning();
}

void ZKRenderManager::PrepareMultiRoundMoveToStart()
{
    if (IsSkipping() || !m_initialised)
        return;
    const ZKBoardModel& board = *m_services.Board;
    // With a height of 18 and 9 visible rows, hidden is 9: the offset becomes 4.5 and the gradient
    // call gets rows 9 and 18.
    const int hidden = board.GetHeight() - board.GetVisibleRows();
    if (hidden <= 0)
        return;
    if (ZKIRenderKindPort* port = dynamic_cast<ZKIRenderKindPort*>(m_services.Effects))
    {
        // The view's offset counts from the board's centre: half the hidden
        // rows (an odd count's half row too) bring its last window in view.
        port->SettingForMultiRoundMoveToStart(static_cast<float>(hidden) * 0.5f);
        port->UpdateCellGradientColor(board.GetLeft(), board.GetRight(), hidden, board.GetHeight());
        port->UpdateCellActive(0, board.GetHeight());
        port->SetActiveMultiLineBGTop(true);
    }
    // Runs even without a port. The range admits rows from -2 to the full height, so active blocks
    // on the whole board are shown.
    SetVisibleRowRange(-1, board.GetHeight());
    ResetBlockStates();
}

void ZKRenderManager::PlayOpponentSwapMove(ZKGridPoint a, ZKGridPoint b, float seconds)
{
    PlayAISwapFinger(a, b, seconds);
}

void ZKRenderManager::PlayAISwapFinger(ZKGridPoint from, ZKGridPoint to, float seconds)
{
    if (RenderDisabled || !m_initialised || !m_services.Effects)
        return;
    m_services.Effects->PlaySwapFinger(from, to, seconds);
}

void ZKRenderManager::HighlightRow(ZKUIBlockObjectType kind, int y)
{
    if (RenderDisabled || !m_initialised)
        return;
    for (int x = 0; x < m_services.Board->GetRight(); ++x)
        if (ZKIRenderBlock* b = m_services.Blocks->GetAt(x, y))
            b->PlayBlockObjectHighlight(kind);
}

void ZKRenderManager::PlayShockWave(ZKGridPoint centre, ZKVirtualShockShape shape, bool isEx, float intervalScale)
{
    if (RenderDisabled || !m_initialised)
        return;
    // The shock wave object is a temporary that lives only until Play returns.
    ZKRenderShockWave(*m_services.Board, *m_services.Blocks, Tuning()).Play(centre, shape, isEx, intervalScale);
}

void ZKRenderManager::PlayDiagonalShockWave(ZKGridPoint centre)
{
    if (RenderDisabled || !m_initialised)
        return;
    const ZKGamePropertyData& t = Tuning();
    ZKRenderShockWave(*m_services.Board, *m_services.Blocks, t).PlayDiagonal(centre, t.m_StripeDestroyIntervalPerBlock);
}

void ZKRenderManager::StopIdleParticles()
{
    if (!m_initialised)
        return;
    for (int i = 0; i < m_services.Blocks->GetCount(); ++i)
        if (ZKIRenderBlock* b = m_services.Blocks->GetByIndex(i); b && b->IsActive())
            b->SetActiveIdleParticle(false);
}

void ZKRenderManager::GrayOutBlocks(const std::vector<const ZKBlock*>& blocks)
{
    if (!m_initialised)
        return;
    for (const ZKBlock* block : blocks)
        if (ZKIRenderBlock* b = block ? m_services.Blocks->GetById(block->Uid) : nullptr)
            b->SetGrayMode(true);
}

// Covers inactive blocks too, so one that went inactive while gray does not come back gray. Like
// GrayOutBlocks, it works even when rendering is disabled.
void ZKRenderManager::ClearGrayMode()
{
    if (!m_initialised)
        return;
    for (int i = 0; i < m_services.Blocks->GetCount(); ++i)
        if (ZKIRenderBlock* b = m_services.Blocks->GetByIndex(i))
            b->SetGrayMode(false);
}

float ZKRenderManager::GetBlockAnimationLength(uint32_t uid, ZKUIBlockObjectType kind,
                                               ZKBlockObjectAnimKind anim) const
{
    if (RenderDisabled || !m_initialised)
        return 0.0f;
    const ZKIRenderBlock* b = m_services.Blocks->GetById(uid);
    return b ? b->GetBlockObjectAnimationLengthOf(kind, anim) : 0.0f;
}

float ZKRenderManager::GetVehicleMoveShortLength(uint32_t uid) const
{
    if (RenderDisabled || !m_initialised)
        return 0.0f;
    const ZKBlock* block = m_services.Board ? m_services.Board->FindBlockById(uid) : nullptr;
    if (block == nullptr)
        return 0.0f;
    // Every type other than G_Car is measured with the Frog kind.
    const ZKUIBlockObjectType kind =
        block->Type == ZKBlockType::G_Car ? ZKUIBlockObjectType::Car : ZKUIBlockObjectType::Frog;
    return GetBlockAnimationLength(uid, kind, ZKBlockObjectAnimKind::MoveShort);
}

float ZKRenderManager::GetMaxPendingDelay() const
{
    return RenderDisabled ? 0.0f : m_process.GetMaxPendingDelay();
}

// Simulates the fall on m_fallPathPlayer without changing the block, in frames of m_smoothDelta
// times speed. Whole frames are counted until the start delay is covered, then the path is
// advanced until the player reports its end. An empty path gives 0.
float ZKRenderManager::EstimateFallDuration(const ZKBlock& block, float startDelay, float speed)
{
    if (RenderDisabled || !m_initialised || block.MoveSteps.empty())
        return 0.0f;
    const float step = m_smoothDelta * speed;
    // A step of 0 or less (or not a number) never reaches the end of the
    // path: no estimate rather than an endless loop.
    if (!(step > 0.0f) || !std::isfinite(step))
        return 0.0f;
    m_fallPathPlayer.Init(block.MoveSteps, m_services.Board, ZKFallTuning::From(m_services.Properties),
                          nullptr);
    float w = 0.0f;
    // Both loops share this counter, so a long delay leaves fewer frames for the fall.
    int frames = 0;
    if (startDelay > 0.0f)
        while (w < startDelay && frames++ < EstimateFrameLimit)
            w += step;
    // The part of the last waiting frame beyond the delay already belongs to the fall: with a step
    // of 0.02 and a delay of 0.05, the wait ends at 0.06 and the fall starts from 0.01.
    float f = startDelay > 0.0f ? w - startDelay : 0.0f;
    do
        f += step;
    while (!m_fallPathPlayer.AdvanceTo(f) && frames++ < EstimateFrameLimit);
    m_fallPathPlayer.Release();
    return w + f;
}

ZKIRenderBlock* ZKRenderManager::CreateRenderBlock(uint32_t uid)
{
    if (uid == 0 || !m_services.Blocks)
        return nullptr;
    // A board built again (a new round) finds its blocks bound already; a
    // second bind would only be refused.
    if (ZKIRenderBlock* bound = m_services.Blocks->GetById(uid))
        return bound;
    return m_services.Blocks->CreateRenderBlock(uid);
}

void ZKRenderManager::ApplyBlockRecord(const ZKBlockRecord* record)
{
    if (!record || !m_services.Blocks)
        return;
    if (ZKIRenderBlock* b = m_services.Blocks->GetById(record->Uid))
        b->ApplyBlockRecord(*record);
}

// The top edge has one row to spare and bottom is included, so a range of 3 to 12 shows rows 2 to
// 12. Inactive blocks keep their setting.
void ZKRenderManager::SetVisibleRowRange(int top, int bottom)
{
    const ZKIRenderBlocks* blocks = m_services.Blocks;
    if (!blocks)
        return;
    for (int i = 0; i < blocks->GetCount(); ++i)
        if (ZKIRenderBlock* b = blocks->GetByIndex(i); b && b->IsActive())
        {
            const int y = b->GetGridPoint().y;
            b->SetActiveRootObject(top - 1 <= y && y <= bottom);
        }
}

// Applies each parked record's outcome at once. The record is read before it goes back to its
// pool, and the list is emptied so that none is returned twice.
void ZKRenderManager::LandSkipped()
{
    for (ZKRenderData* r : m_skipped)
    {
        ZKRenderLandAtOnce(*r, m_process.GetServices());
        m_process.ReturnRenderData(r);
    }
    m_skipped.clear();
}

// Without Info, the pool balance alone decides.
bool ZKRenderManager::IsIdleAndBalanced() const
{
    return m_process.IsPoolBalanced() && (!m_services.Info || !m_services.Info->IsAnyDirectBusy());
}
