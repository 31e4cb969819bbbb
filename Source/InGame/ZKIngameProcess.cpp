/*
 * Gives the phases of a turn their shared life cycle and the board work they have in common. Setup
 * stores the references, Enter clears the finish flag and the wait, IsReady tells when a step may
 * run, and Release drops the references. RunMatchPass leads through RunBlockLoopStep to a pending
 * swap or a board step, and its answer tells the caller whether the board still changes. Replays
 * and simulations take the same paths but ignore new waits, and the turn screen is left alone
 * during a fast-forward.
 */
#include "ZKIngameProcess.h"

#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKBlock.h"
#include "ZKBlockGenerator.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBoardModel.h"
#include "ZKCommandQueue.h"
#include "ZKGamePropertyData.h"
#include "ZKIBoardRefill.h"
#include "ZKIIngameHost.h"
#include "ZKIIngamePresentation.h"
#include "ZKIIngameTurnScreen.h"
#include "ZKIRenderSink.h"
#include "ZKIngameContext.h"
#include "ZKIngameEvents.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameInputMode.h"
#include "ZKIngamePlayState.h"
#include "ZKIngameStartInfo.h"
#include "ZKMatchFinder.h"
#include "ZKPlayRecord.h"
#include "ZKPlayRecordSerializer.h"
#include "ZKPlayerInputController.h"
#include "ZKRandom.h"
#include "ZKSkillExecuter.h"
#include "ZKSkillExecuterManager.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

bool ZKIngameProcess::Setup(ZKIngameProcessKind kind, const References& refs)
{
    m_kind = kind;
    // Stored before OnInitialize so that a derived process can already use the references there.
    m_refs = refs;
    return OnInitialize();
}

bool ZKIngameProcess::Enter(const ZKIngameProcessArg* arg)
{
    // An argument meant for another kind is refused before any state changes; entering without an
    // argument is allowed.
    if (arg != nullptr && arg->GetKind() != m_kind)
        return false;
    m_isFinished = false;
    m_nextKind = ZKIngameProcessKind::None;
    m_elapsedTime = 0.0f;
    // Cleared ahead of OnEnter, so a wait that OnEnter sets survives.
    SetWaitTime(0.0f);
    return OnEnter(arg);
}

void ZKIngameProcess::Update(const ZKIngameFrame& frame)
{
    // A pause starts the wait again.
    if (frame.TimeScale <= 0.0f)
        m_elapsedTime = 0.0f;
    OnUpdate(frame);
}

bool ZKIngameProcess::IsReady() const
{
    // The wait must be over and the queued presentation played out. Once FinishTimeDirectDone is
    // set, the queue no longer holds the process back.
    return IsWaitOver() &&
           (m_refs.State->FinishTimeDirectDone || !m_refs.Presentation->HasQueuedPresentation());
}

void ZKIngameProcess::Step()
{
    // The old wait is spent; OnStep may set a new one, which clearing afterwards would erase.
    SetWaitTime(0.0f);
    OnStep();
}

void ZKIngameProcess::Release()
{
    // The derived process cleans up first, while the references still point to something.
    OnRelease();
    m_refs = {};
}

void ZKIngameProcess::SetWaitTime(float seconds)
{
    // Leaves the wait as it is, so a replay or a simulation is not slowed by the pauses meant for
    // a watching player.
    if (IsReplaying() || IsSimulation())
        return;
    m_waitTime = seconds;
}

bool ZKIngameProcess::IsReplaying() const
{
    return m_refs.Commands != nullptr && m_refs.Commands->LoadType == ZKIngameLoadType::LoadLastStage;
}

bool ZKIngameProcess::IsSimulation() const
{
    return m_refs.GameMode != nullptr && m_refs.GameMode->IsSimulation();
}

// False means either that no replay is running or that its queue is not idle yet; true means this
// call ended the fast-forward.
bool ZKIngameProcess::EndReplayIfDone()
{
    if (!IsReplaying() || !m_refs.Commands->IsReplayIdle())
        return false;
    m_refs.Context->EndFastForward(0.2f);
    return true;
}

void ZKIngameProcess::ConsumeTurn()
{
    m_refs.Info->UseTurn();
    ShowTurnUsed();
    m_refs.Input->TurnResult = ZKTurnResult::DecTurn;
    SetNextKind(ZKIngameProcessKind::ProcessBlockLoop);
    Finish();
}

void ZKIngameProcess::ShowTurnUsed()
{
    ZKIIngameTurnScreen* screen = ShownScreen();
    if (screen == nullptr)
        return;
    screen->DecMoveTurnCount();
    screen->PlayDecMoveTurnAlarm();
}

void ZKIngameProcess::ShowTurnsSet()
{
    if (ZKIIngameTurnScreen* screen = ShownScreen())
        screen->UpdateRemainMoveTurnLabel();
}

void ZKIngameProcess::ShowTurnClock()
{
    const ZKIngameInputMode& mode = *m_refs.InputMode;
    ZKIIngameTurnScreen* screen = ShownScreen();
    if (screen == nullptr || !mode.TimerEnabled)
        return;
    // With a limit of 20 and 15 elapsed, 5 remain and the ratio is 0.25; at 25 elapsed the clamp
    // keeps both at 0.
    const float remain = std::max(0.0f, mode.TimeLimit - mode.ElapsedTime);
    // A turn without a limit shows an empty clock, never a share of 0/0.
    const float ratio = mode.TimeLimit > 0.0f ? remain / mode.TimeLimit : 0.0f;
    screen->SetCurrentTimeSlider(m_refs.Actors->CurrentActorId, ratio, remain);
}

void ZKIngameProcess::ShowSkillCharge(ZKActorSide side)
{
    if (ZKIIngameTurnScreen* screen = ShownScreen())
        screen->SyncCurrSkillCollectCount(side);
}

ZKIIngameTurnScreen* ZKIngameProcess::ShownScreen() const
{
    // Callers treat null as nothing to show, so the turn counts still change during a fast-forward
    // while the labels stay put.
    if (m_refs.Context && m_refs.Context->IsFastForwarding())
        return nullptr;
    return m_refs.Screen;
}

bool ZKIngameProcess::FullStepDown()
{
    if (m_refs.Refill == nullptr)
        return false;
    // The holes are what this fall fills: only their blocks count as new for
    // the assists below, not blocks that arrived in an earlier fall.
    for (ZKBlock* b : m_refs.Board->GetBlocks())
        b->SetMatchCheck(b->Color == ZKBlockColor::Empty);
    // Nothing fell: the fall counters stay unchanged and no assist or render entry follows.
    if (!m_refs.Refill->StepDownAll())
        return false;
    ZKIngameInfoData& info = *m_refs.Info;
    if (!m_refs.Properties->m_DebugDisableOneMoreMode && !info.IsFinishTime && m_refs.Generator != nullptr)
    {
        // The special-block assist: its chance grows with the combo.
        const float rate =
            m_refs.State->GetAssistRate(ZKIngamePlayState::AssistKind::PossibleSpecial, info.Combo, false);
        const ZKPlayArea area = m_refs.BlockProcess->GetPlayArea(true);
        // The order of these tests decides the random draws: a rate of 0 draws nothing, a positive
        // rate draws once, before the finder searches the board. Swapping them would shift the
        // later numbers of the same generator. A rate of 0.3 passes on a draw of 0.25 and fails on
        // 0.5.
        if (rate > 0.0f && rate >= m_refs.Random->NextFloat(1.0f) &&
            m_refs.Finder->HasNewBlockSpecialMoveInArea(area))
            m_refs.Generator->RerollPossibleMoves(*m_refs.Finder, area);
    }
    // The matching assist runs in the finish phase too, at its own rate; the
    // generator reads the rate from the info.
    const float matching = m_refs.State->GetAssistRate(ZKIngamePlayState::AssistKind::MatchingBlock,
                                                       info.Combo, info.IsFinishTime);
    if (matching > 0.0f)
    {
        info.ExistMatchingBlockInNewBlock = matching;
        m_refs.BlockProcess->RecordMovedMatchGroups();
    }
    // Queued before the count goes up, so the first fall after a counter reset is number 0.
    // ResetTurnCounters clears FallDownCount but leaves the total running.
    m_refs.Presentation->GetRenderSink().QueueFullStepDown(m_refs.State->FallDownCount);
    ++m_refs.State->FallDownCount;
    ++m_refs.State->TotalFallDownCount;
    return true;
}

bool ZKIngameProcess::RunBlockLoopStep()
{
    // A pending player action goes ahead of the board's own step. Only a step that did work is
    // counted, while the Merge Match values are refreshed either way.
    const bool work = m_refs.Input->HasPendingAction() ? RunSwapStep() : RunBoardStep();
    if (work)
        ++m_refs.State->BlockSteps;
    RefreshMergeMatch();
    return work;
}

void ZKIngameProcess::RefreshMergeMatch()
{
    // Both answer at once outside Merge Match and in the finish phase.
    m_refs.BlockProcess->RefreshMergeMatchPoints();
    m_refs.BlockProcess->RefreshMergeMatchBestLevel();
}

bool ZKIngameProcess::RunSwapStep()
{
    ZKPlayerInputController& input = *m_refs.Input;
    ZKBlockHitProcessor& process = *m_refs.BlockProcess;
    bool did = false;
    if (!input.SelectedPoint.IsNone())
        did = process.ActivateColorlessBombAt(input.SelectedPoint);
    else
        did = process.RunSwapStep(input.SwapFrom, input.SwapTo);
    // The colourless bomb leaves its step marks to the swap step's caller.
    process.ResetStepMarks();
    // Dropped even when the action did nothing, so a move without effect is not carried into the
    // next step.
    input.ClearPoints();
    RefreshMergeMatch();
    return did;
}

bool ZKIngameProcess::RunBoardStep()
{
    // The rest is reached only once the blocks are still. Boosts that act then return true, which
    // keeps the loop going to settle their effects; the counters are reset only on the pass where
    // nothing is left to do.
    if (m_refs.BlockProcess->RunBlockStep())
        return true;
    PlayGradePointDirect();
    if (UseBoostsOnce())
        return true;
    m_refs.Board->RebuildLists();
    ResetTurnCounters();
    return false;
}

// A turn that scored past the first step of the talk list earns the grade
// talk for its points.
void ZKIngameProcess::PlayGradePointDirect()
{
    ZKIngameInfoData& info = *m_refs.Info;
    const auto& steps = m_refs.Properties->m_GradePointDirectValueList;
    // The emptiness test must precede steps.front(). A score below the first step is kept: with a
    // first step of 1000, 800 points stay in TurnScore, while 1200 are announced and cleared.
    if (info.TurnScore < 1 || info.IsFinishTime || steps.empty() ||
        (m_refs.GameMode != nullptr && m_refs.GameMode->IsStageEnded()) || info.TurnScore < steps.front())
        return;
    const int64_t points = info.TurnScore;
    info.TurnScore = 0;
    // The score is 64-bit but the render value is 32-bit, so larger scores are shown as INT32_MAX
    // instead of wrapping.
    if (auto* r = m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_GradePointAddDirect>(0.0f))
        r->Value = static_cast<int32_t>(std::min<int64_t>(points, INT32_MAX));
}

bool ZKIngameProcess::UseBoostsOnce()
{
    ZKIngamePlayState& state = *m_refs.State;
    if (state.BoostsUsed)
        return false;
    // Set before the checks below, so a try without an actor or executers also uses up the play's
    // one chance.
    state.BoostsUsed = true;
    ZKActor* actor = m_refs.Actors->GetCurrentActor();
    if (actor == nullptr || m_refs.Executers == nullptr)
        return false;
    bool used = false;
    ZKActorSkillSet& skills = actor->GetSkillSet();
    // Use stands left of the || on purpose: with used first, the first boost that worked would
    // short-circuit the others.
    for (int i = 0; i < skills.GetBoostSkillCount(); ++i)
        used = m_refs.Executers->Use(skills.GetBoostSkillAt(i), 0, 0, ZKSkillUseKind::UseBoost) || used;
    return used;
}

void ZKIngameProcess::ResetTurnCounters()
{
    ZKIngameInfoData& info = *m_refs.Info;
    ZKIngamePlayState& state = *m_refs.State;
    // The best combo has to be taken before Combo is cleared, and combos of the finish phase do
    // not count towards it.
    if (!info.IsFinishTime && info.Combo > state.BestCombo)
        state.BestCombo = info.Combo;
    info.Combo = 0;
    state.FallDownCount = 0;
}

bool ZKIngameProcess::UseSkill(const ZKSkillInstance* skill, uint32_t targetUid1, uint32_t targetUid2)
{
    ZKActor* actor = m_refs.Actors->GetCurrentActor();
    if (skill == nullptr || actor == nullptr || m_refs.Executers == nullptr)
        return false;
    if (!m_refs.Executers->FireActiveSkill(actor->GetSkillSet(), skill, targetUid1, targetUid2))
        return false;
    ShowSkillCharge(actor->GetSide());
    return true;
}

bool ZKIngameProcess::SwapIndirect(ZKGridPoint a, ZKGridPoint b)
{
    ZKBoardModel& board = *m_refs.Board;
    const ZKBlock* blockA = board.GetBlock(a);
    const ZKBlock* blockB = board.GetBlock(b);
    if (blockA == nullptr || blockB == nullptr)
        return false;
    // Read before the swap, while each point still holds its own block; the input and the record
    // then name the blocks by uid, not by place.
    const uint32_t uidA = blockA->Uid;
    const uint32_t uidB = blockB->Uid;
    // A swap the board refuses costs no turn and leaves no command behind.
    if (!board.SwapBlocks(a.x, a.y, b.x, b.y))
        return false;
    m_refs.Info->UseTurn();
    ShowTurnUsed();
    m_refs.Input->AddIndirectSwap(uidA, uidB);
    m_refs.Input->ClearPress();
    RecordCommand(ZKPlayCommandKind::SwapBlockInDirect, uidA, uidB, SwapPointStamp());
    return true;
}

uint32_t ZKIngameProcess::SwapPointStamp() const
{
    // The loop before the turn's own move and the one after it count from 0
    // alike; a swap of the turn-start loop may follow the previous turn's
    // last command directly, so its stamp says which loop it belongs to.
    const uint32_t point = m_refs.State->SwapPointCount;
    // At point 3 the stamp is 3 once the turn is committed, and BeforeTheMoveStamp + 3 before
    // that.
    return m_refs.Input->IsTurnCommitted() ? point : point + BeforeTheMoveStamp;
}

bool ZKIngameProcess::CanStampSwapPoint() const
{
    // Keeps the two stamp ranges apart: a committed point equal to BeforeTheMoveStamp would read
    // the same as point 0 before the move.
    return m_refs.State->SwapPointCount < BeforeTheMoveStamp;
}

void ZKIngameProcess::RecordCommand(ZKPlayCommandKind kind, uint32_t value1, uint32_t value2, uint32_t value3)
{
    m_refs.Commands->Record(kind, value1, value2, value3);
}

bool ZKIngameProcess::HasPossibleMove() const
{
    return m_refs.BlockProcess->HasMoveInPlayArea();
}

bool ZKIngameProcess::IsCellChangeIdle() const
{
    return m_refs.Info->CellChangeBusy < 1;
}

ZKIngameProcess::MatchPass ZKIngameProcess::RunMatchPass()
{
    // While cells are changing no step runs at all, so Busy says nothing about whether matches are
    // left; Still does.
    if (!IsCellChangeIdle())
        return MatchPass::Busy;
    return RunBlockLoopStep() ? MatchPass::Work : MatchPass::Still;
}

void ZKIngameProcess::SaveLastStageRecord()
{
    const ZKIngameInfoData& info = *m_refs.Info;
    // Puzzle and PvP plays and simulations are not stored, and a replay must not overwrite the
    // record it is being played from.
    if (!m_refs.State->CanSaveLastStage || IsReplaying() || info.IsPuzzleMode() || info.IsPvpMode() ||
        IsSimulation())
        return;
    // Rounds to whole seconds; in the default rounding mode halves go to the even side, so 12.5
    // becomes 12 and 13.5 becomes 14.
    const float seconds = std::nearbyint(m_refs.GameMode->GetElapsedTime());
    const std::optional<ZKPlayRecord> record =
        ZKPlayRecord::Build(*m_refs.StartInfo, *m_refs.Commands, m_refs.Context->GetPlaySeed(), seconds,
                            m_refs.Host->GetAppBuildNumber());
    if (!record)
    {
        // Unlike a failed write below, this path does not clear a stage stored earlier.
        engine::Log::Warning("stage in progress not stored: the start info has no player for its actor");
        return;
    }
    const engine::Result<std::vector<uint8_t>> bytes = ZKPlayRecordSerializer::Write(*record);
    if (!bytes)
    {
        // A record that would replay differently is not kept at all.
        engine::Log::Warning("stage in progress not stored: " + bytes.error().message);
        m_refs.Host->ClearLastStage();
        return;
    }
    if (const engine::Status saved =
            m_refs.Host->SaveLastStage(m_refs.StartInfo->GameKind, info.FieldLevel, *bytes);
        !saved)
        engine::Log::Warning("stage in progress not stored: " + saved.error().message);
}

// Ends a replay whose stored command could not be played. No next process is chosen, and the
// stored stage is cleared so the same record is not loaded again. The log and the event carry the
// command with its swap point, which shows where the replay parted from the original play.
void ZKIngameProcess::FailLastStageReplay(const ZKPlayCommand& command)
{
    SetNextKind(ZKIngameProcessKind::None);
    Finish();
    m_refs.Context->InvokeFastForwardDone();
    m_refs.Host->ClearLastStage();
    engine::Log::Error(
        "a stored stage did not replay: command kind " + std::to_string(static_cast<int32_t>(command.Kind)) +
        " (" + std::to_string(command.Value01) + ", " + std::to_string(command.Value02) + ", " +
        std::to_string(command.Value03) + ") at swap point " + std::to_string(m_refs.State->SwapPointCount));
    m_refs.Host->LogEvent("dev_FailedLoadLastStage",
                          ZKIngameEvents::FailedLoadLastStage(*m_refs.Info, m_refs.State->SwapPointCount,
                                                              command, m_refs.Host->GetAppIdentity()));
    // The play ends through the ordinary end-stage message, here with WaitForLoading set.
    ZKEndStageMessage end;
    end.WaitForLoading = true;
    m_refs.Host->SendEndStage(end);
}
