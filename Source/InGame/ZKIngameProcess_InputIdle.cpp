/*
 * Waits for one action of the current turn and ends the state with the kind that follows from it.
 * Touches, bots, stored commands and a peer's packets arrive by different ways but meet in a few
 * methods that change the board, record the action and report it to a tutorial. Each step looks at
 * a committed turn first, then at tutorial, records and network, and last at the bot or the hints.
 * The methods share the input's commit, the play state's block select mode and the input mode's
 * clock, so a new way in must respect all three.
 */
#include "ZKIngameProcess_InputIdle.h"

#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKBlock.h"
#include "ZKBlockAI.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKCommandQueue.h"
#include "ZKContentsCommonData.h"
#include "ZKGamePropertyData.h"
#include "ZKIIngameHost.h"
#include "ZKIIngamePresentation.h"
#include "ZKIIngameTurnScreen.h"
#include "ZKIRenderSink.h"
#include "ZKIngameContext.h"
#include "ZKIngameEvents.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameInputMode.h"
#include "ZKIngameLocalData.h"
#include "ZKIngamePlayState.h"
#include "ZKMatchFinder.h"
#include "ZKPlayerInputController.h"
#include "ZKSkillExecuterManager.h"
#include "ZKSkillInstance.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{
// True for exactly one step along one axis: (2,3) and (2,4) share x and lie 1 apart in y, while
// (2,3) and (3,4) share neither axis. A point is not its own neighbour, since the distance is then
// 0.
bool IsOrthogonalNeighbour(ZKGridPoint a, ZKGridPoint b)
{
    // A peer's points may be anywhere in the integers: the distance is taken wide.
    const auto apart = [](int32_t p, int32_t q) { return std::llabs(int64_t{p} - int64_t{q}); };
    return (a.x == b.x && apart(a.y, b.y) == 1) || (a.y == b.y && apart(a.x, b.x) == 1);
}

// Neighbours, the diagonal ones too: a drag there that cannot swap shakes.
bool IsNear(ZKGridPoint a, ZKGridPoint b)
{
    const int64_t dx = int64_t{a.x} - int64_t{b.x};
    const int64_t dy = int64_t{a.y} - int64_t{b.y};
    // Compares the squared distance, so a diagonal step still counts: (1,1) to (2,2) gives 1 + 1 =
    // 2, while (1,1) to (3,1) gives 4 and is too far.
    return dx * dx + dy * dy <= 2;
}

// A tap picks a plain block or one that carries a colour; covered blocks and
// other gimmicks only take part as the second tap.
bool IsTapSelectable(const ZKBlock& block)
{
    // Tested first, so a covered block is refused even when its colour or type would pass below.
    if (block.HasOverlayOrCover())
        return false;
    return !block.IsGimmickOrBomb() || ZKBlock::IsColorCarrierType(block.Color, block.Type) ||
           block.IsColorlessBomb() || block.Type == ZKBlockType::G_CandyRainbow;
}

// A skill of the actor by its place in the actor's list; none past its end.
ZKSkillInstance* ListedSkill(const ZKActor* actor, uint32_t index)
{
    // The comparison is unsigned because the index can come from a record or a packet: a huge
    // value fails here instead of turning negative in the cast to int below.
    if (actor == nullptr || index >= static_cast<uint32_t>(actor->GetSkillSet().GetSkillCount()))
        return nullptr;
    return actor->GetSkillSet().GetSkillAt(static_cast<int>(index));
}
} // namespace

bool ZKIngameProcess_InputIdle::OnEnter(const ZKIngameProcessArg* arg)
{
    m_botAsked = false;
    m_botDone = false;
    // A pick made while another state ran belongs to a board that has moved since.
    ClearSelection();
    m_selectedSkillUid = 0;
    m_selectedItemUid = 0;
    m_secondTargetUid = 0;
    // Decided before any input opens: with an actor out of HP in PvP, or a stage that has ended,
    // the state finishes inside its own entry and the clock and buttons are left alone.
    if ((m_refs.Info->IsPvpMode() && m_refs.Actors->IsAnyActorOutOfHp()) || m_refs.GameMode->IsStageEnded())
    {
        SetNextKind(ZKIngameProcessKind::PreEndTurn);
        Finish();
        return true;
    }
    // The cast gives null when the state is entered without an argument, and the limit from the
    // properties applies then.
    const auto* idle = dynamic_cast<const ZKIngameProcessArg_InputIdle*>(arg);
    m_refs.InputMode->TimeLimit =
        idle != nullptr ? idle->TimeLimit : static_cast<float>(m_refs.Properties->_LimitPlayerTurnTime);
    RefreshItemButtons();
    m_timeoutHandled = false;
    // Comes last because it may finish the state at once, when the board offers no move.
    BeginTurnInput();
    return true;
}

void ZKIngameProcess_InputIdle::BeginTurnInput()
{
    if (IsCommitted())
        return;
    const ZKIngameInfoData& info = *m_refs.Info;
    if (info.IsPvpMode() && m_refs.Host != nullptr && m_refs.Host->IsTutorialSkillFull())
        FillTutorialSkill();
    ResetHintTimers();
    // A board without a move cannot be waited on. Move-turn mode ends the game as a draw, PvP only
    // passes the turn, and other modes keep waiting for input.
    if ((info.IsMoveTurnMode() || info.IsPvpMode()) && !HasPossibleMove())
    {
        if (info.IsMoveTurnMode())
            ForceEndNoMove();
        else
            ForceChangeTurnPvp();
        return;
    }
    ShowRemainTurnWarning();
    // A lesson is read at the player's pace: a bot meeting one plays without a wait.
    if (info.IsPvpMode() && !IsSimulation() && !IsTutorialStepRunning() && IsCurrentActorAuto())
    {
        // The thinking wait is presentation: it never draws from the play's generator.
        const ZKGamePropertyData& p = *m_refs.Properties;
        // UpdateBot later compares the input mode's ElapsedTime with its BotActTime, so the drawn
        // wait holds the bot back from its first request.
        m_refs.InputMode->AddBotActTime(
            CurrentAI()->DrawThinkingWait(p.m_AiWaitTimeSecMin, p.m_AiWaitTimeSecMax));
    }
}

// Returns true when a record or the network has used up the step, which keeps OnStep from running
// the bot or the hints. False means that the turn belongs to whoever plays on this device.
bool ZKIngameProcess_InputIdle::StepRecordedOrNetwork()
{
    ZKCommandQueue& commands = *m_refs.Commands;
    if (commands.LoadType != ZKIngameLoadType::None)
    {
        const std::optional<ZKPlayCommand> current = commands.PeekCurrent();
        if (current && ReplayCommand(*current))
            return true;
        // For a resumed stage a command that cannot be played, or a queue with none left, fails
        // the replay; a default command fills in when there is nothing to report. Other load types
        // only use up the step and look at the queue again on the next one.
        if (commands.LoadType == ZKIngameLoadType::LoadLastStage)
            FailLastStageReplay(current.value_or(ZKPlayCommand{}));
        return true;
    }
    if (m_refs.Info->IsPvpMode())
    {
        if (const std::optional<ZKPvpPacket_Command> packet = m_refs.GameMode->GetNetworkCommand())
        {
            const bool applied = ApplyPvpCommand(*packet);
            // The game mode hears the outcome both ways, and before a refusal sends the match to
            // its result.
            m_refs.GameMode->OnNetworkCommandApplied(applied);
            if (!applied)
            {
                // Two boards that disagree cannot go on: the match is a draw.
                m_refs.State->IsDraw = true;
                SetNextKind(ZKIngameProcessKind::ResultGame);
                Finish();
            }
            return true;
        }
        if (m_refs.GameMode->HoldForNetwork())
            return true;
        if (IsTurnTimedOut())
        {
            // The handler is called again on later steps until it returns true, then left alone.
            // The turn does not end here: that happens in EndTurnByCommand, when a timeout command
            // comes in through the packet branch above.
            if (!m_timeoutHandled)
                m_timeoutHandled = m_refs.GameMode->OnInputTimeout();
            return true;
        }
    }
    return false;
}

void ZKIngameProcess_InputIdle::OnStep()
{
    // Checked before any record or packet is read, so that a turn which already has its action
    // does not take a second one.
    if (IsCommitted())
    {
        SetNextKind(ZKIngameProcessKind::PreEndTurn);
        Finish();
        return;
    }
    // A running tutorial step keeps replays and the opponent's commands
    // waiting; one that holds the main flow stops the turn outright.
    const bool tutorialStep = IsTutorialStepRunning();
    // The flag is true only when Host is set, so the order of this condition also guards the call
    // through the pointer.
    if (tutorialStep && m_refs.Host->IsTutorialHoldingTurn())
    {
        if (!IsSimulation())
            m_refs.Host->OnTutorialInputReady(!m_refs.Info->IsAnyDirectBusy());
        return;
    }
    if (!tutorialStep && StepRecordedOrNetwork())
        return;
    if (IsCurrentActorAuto())
    {
        // The bot's request is made in UpdateBot. This step only closes the turn once the bot is
        // done without a move and nothing is still playing; DecTurn makes the idle turn count as
        // used.
        if (m_botDone && !m_refs.Info->IsAnyDirectBusy())
        {
            m_refs.Input->TurnResult = ZKTurnResult::DecTurn;
            SetNextKind(ZKIngameProcessKind::PreEndTurn);
            Finish();
        }
        return;
    }
    // The state steps only once the queued presentation has played.
    if (m_refs.Host != nullptr && !IsSimulation() && !m_refs.Info->IsAnyDirectBusy())
        m_refs.Host->OnTutorialInputReady(true);
    UpdateHint();
    UpdateFallArrow();
}

void ZKIngameProcess_InputIdle::OnUpdate(const ZKIngameFrame& frame)
{
    // The turn clock, and with it a bot's thinking wait, stand still while a
    // tutorial step shows: reading a lesson costs no turn.
    if (!IsSimulation() && IsWaitOver() && !IsTutorialStepRunning() &&
        !m_refs.GameMode->IsApplicationPaused())
    {
        // A pause does not lengthen a PvP turn: its seconds count as spent,
        // once, on resume.
        const float paused = m_refs.Info->IsPvpMode() ? m_refs.GameMode->TakePausedSeconds() : 0.0f;
        // Both clocks get the same addition. In PvP a frame of 0.02 s after a pause of 5 s
        // advances them by 5.02 s; in other modes paused is 0 and the pause costs nothing.
        m_refs.InputMode->UpdateTimer(frame.Delta + paused, frame.UnscaledDelta + paused);
        ShowTurnClock();
    }
}

void ZKIngameProcess_InputIdle::OnExit()
{
    // CancelSelectMode returns early when no skill or item waits for a target, so a plain pick has
    // to be cleared on its own. The exit uses CancelSelectMode and not CancelSelect, which would
    // report a cancel by the player to the tutorial.
    ClearSelection();
    StopHints();
    CancelSelectMode();
}

void ZKIngameProcess_InputIdle::ReportTutorial(ZKTutorialCompleteType op)
{
    // Only the player's own operations: not a bot's, a replay's or a simulation's.
    if (m_refs.Host != nullptr && !IsSimulation() && !IsReplaying() && !IsCurrentActorAuto())
        m_refs.Host->OnTutorialOperation(op, 0, 0);
}

void ZKIngameProcess_InputIdle::FillTutorialSkill()
{
    // Takes the player's own actor and not the current one, so the fill reaches the same skill
    // whoever has the turn. A skill found by ListedSkill also proves that the actor exists, which
    // the GetSide call below relies on.
    ZKActor* me = m_refs.Actors->FindActorById(m_refs.Info->MyActorId);
    ZKSkillInstance* first = ListedSkill(me, 0);
    if (first == nullptr)
        return;
    first->FillCollected();
    ShowSkillCharge(me->GetSide());
}

bool ZKIngameProcess_InputIdle::IsTutorialStepRunning() const
{
    return m_refs.Host != nullptr && m_refs.Host->IsTutorialStepRunning();
}

void ZKIngameProcess_InputIdle::ResetHintTimers()
{
    const ZKIngameInfoData& info = *m_refs.Info;
    // A puzzle is solved unaided, and a PvP board is shared.
    m_hintEnabled =
        !info.IsPuzzleMode() && !info.IsPvpMode() && m_refs.Actors->CurrentActorId == info.MyActorId;
    m_arrowEnabled = info.IsMoveTurnMode();
    // A simulation leaves with the two flags set and the times untouched, because UpdateHint and
    // UpdateFallArrow return early for it.
    if (IsSimulation())
        return;
    const double now = m_refs.State->PlayTime;
    m_idleStartTime = now;
    m_lastHintTime = now;
    // The first fields show the hint almost at once.
    const bool early = info.IsMoveTurnMode() && info.FieldLevel >= 1 && info.FieldLevel <= 5;
    const ZKGamePropertyData& p = *m_refs.Properties;
    // This is the wait for the first hint only; UpdateHint changes to the repeat interval
    // afterwards. Field 5 in move-turn mode still gets the early value, field 6 the usual one.
    m_hintInterval = early ? p.m_FindPossibleSwapBlockCheckTimeEx : p.m_FindPossibleSwapBlockCheckTime;
}

void ZKIngameProcess_InputIdle::UpdateHint()
{
    // No swap can be made while a skill waits for its target; leaving the
    // select mode starts the hint's delay again.
    if (IsSimulation() || IsTutorialStepRunning() || !m_hintEnabled || m_refs.State->IsBlockSelectMode)
        return;
    const double now = m_refs.State->PlayTime;
    if (now - m_lastHintTime < m_hintInterval)
        return;
    // From the second hint on the repeat interval applies: with a first wait of 3 s and a repeat
    // of 5 s, hints come 3, 8 and 13 s after the timers were reset. The old hint is stopped before
    // a new one is looked for, so one that no longer applies does not stay on the board.
    m_hintInterval = m_refs.Properties->m_FindPossibleSwapBlockCheckTimeInterval;
    m_lastHintTime = now;
    StopHints();
    if (const ZKPossibleMove* hint =
            m_refs.BlockProcess->ShowPossibleSwapHint(m_refs.BlockProcess->GetPlayArea(true)))
        ExplainSpecialMerge(*hint);
}

// The first hint to merge two specials explains the merge once per device,
// with a rainbow candy and without one.
void ZKIngameProcess_InputIdle::ExplainSpecialMerge(const ZKPossibleMove& hint)
{
    ZKIngameLocalData* local = m_refs.Context ? m_refs.Context->GetServices().LocalData : nullptr;
    if (hint.Kind != ZKMatchPatternKind::Line2_Merge || m_refs.Info->IsPvpMode() || local == nullptr)
        return;
    const auto rainbow = [this](ZKGridPoint p)
    {
        const ZKBlock* b = m_refs.Board->GetBlock(p);
        return b != nullptr && b->Type == ZKBlockType::G_CandyRainbow;
    };
    // One rainbow candy in either cell is enough. The two cases have separate flags, so a device
    // that has seen one explanation can still be shown the other.
    const bool candy = rainbow(hint.First) || rainbow(hint.Second);
    if (local->IsExplainShown(candy))
        return;
    local->SetExplainShown(candy, true);
    if (auto* r = m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_MakeSpecialBlockExpalin>(0.0f))
    {
        r->Cells = {hint.First, hint.Second};
        r->Value = ZKToInt(hint.Kind);
    }
}

void ZKIngameProcess_InputIdle::StopHints()
{
    m_refs.Presentation->GetRenderSink().StopPossibleSwapHints();
}

void ZKIngameProcess_InputIdle::StopHintsAndResetTimers()
{
    StopHints();
    ResetHintTimers();
}

void ZKIngameProcess_InputIdle::UpdateFallArrow()
{
    if (IsSimulation() || IsTutorialStepRunning() || !m_arrowEnabled ||
        !m_refs.Board->GetSettings().HasFallDirections)
        return;
    const ZKGamePropertyData& p = *m_refs.Properties;
    const double now = m_refs.State->PlayTime;
    // Both waits must be over. The first runs from the last reset of this state's timers; the
    // second runs from the last arrow and is kept in the play state, so entering the state again
    // does not shorten it.
    if (now - m_idleStartTime < p.m_FullstepdownArrowShowIntervalTimeInInputIdleSec ||
        now - m_refs.State->LastFallArrowTime < p.m_FullstepdownArrowShowIntervalTimeSec)
        return;
    m_refs.State->LastFallArrowTime = now;
    // Allows one arrow per reset: ResetHintTimers has to raise the flag again before another can
    // show.
    m_arrowEnabled = false;
    m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_CustomFulldownArrowDirect>(0.0f);
}

void ZKIngameProcess_InputIdle::ShowRemainTurnWarning()
{
    const ZKIngameInfoData& info = *m_refs.Info;
    const ZKContentsCommonCategory* common =
        m_refs.Context ? m_refs.Context->GetServices().ContentsCommon : nullptr;
    // The limit itself already warns: with a RemainTurnWarningTurn of 5, five moves left show the
    // balloon and six do not.
    if (!info.IsMoveTurnMode() || common == nullptr || m_refs.State->RemainTurnWarningShown ||
        info.RemainMoveTurn > common->RemainTurnWarningTurn)
        return;
    // Set whether or not a screen is there, so a warning passed over during a fast-forward does
    // not turn up later.
    m_refs.State->RemainTurnWarningShown = true;
    if (ZKIIngameTurnScreen* screen = ShownScreen())
        screen->ShowRemainTurnBalloon(info.RemainMoveTurn);
}

// Asks the AI at most once per entry of the state. m_botAsked marks the request as made, m_botDone
// tells OnStep to end the turn without a move; a request that works out ends the state through the
// applied command instead.
void ZKIngameProcess_InputIdle::UpdateBot()
{
    if (m_refs.GameMode->GetCurrentState() != this || IsCommitted() || m_botDone || !IsCurrentActorAuto() ||
        IsReplaying())
        return;
    // ElapsedTime stands still while a tutorial step shows, so the bot's wait does too.
    if (m_refs.Info->IsAnyDirectBusy() || m_refs.InputMode->ElapsedTime < m_refs.InputMode->BotActTime)
        return;
    if (m_botAsked)
    {
        // Over a real network the command takes frames to come back; only a
        // command the room never took, or refused, ends the turn here.
        if (m_refs.GameMode->IsAwaitingOwnCommand())
            return;
        // Its command arrived and was refused: the turn goes on without it.
        engine::Log::Warning("bot: its command was refused; the turn ends without a move");
        m_botDone = true;
        return;
    }
    m_botAsked = true;
    // A false means that no request went out, and the turn can close. After a true the flag stays
    // down, and later updates ask IsAwaitingOwnCommand what became of the command.
    if (!CurrentAI()->TryAct())
        m_botDone = true;
}

ZKBlockAI* ZKIngameProcess_InputIdle::CurrentAI() const
{
    return m_refs.Context->GetBlockAI(m_refs.Actors->CurrentActorId);
}

bool ZKIngameProcess_InputIdle::IsCurrentActorAuto() const
{
    const ZKBlockAI* ai = CurrentAI();
    return ai != nullptr && ai->IsOn;
}

bool ZKIngameProcess_InputIdle::IsCommitted() const
{
    return m_refs.Input->IsTurnCommitted();
}

bool ZKIngameProcess_InputIdle::IsTurnTimedOut() const
{
    const ZKIngameInputMode& mode = *m_refs.InputMode;
    // In a bot match a wait that is set, has passed and lies inside the limit overrides TimeUp.
    // With BotActTime 4, TimeLimit 30 and ElapsedTime 31 the answer is false, so the timeout does
    // not cut off a bot that was due to act in time. A BotActTime of 0 means no wait was drawn.
    if (m_refs.State->IsBotMatch && mode.BotActTime != 0.0f && mode.BotActTime < mode.ElapsedTime &&
        mode.BotActTime < mode.TimeLimit)
        return false;
    return mode.TimeUp;
}

bool ZKIngameProcess_InputIdle::CanAcceptInput() const
{
    if (m_refs.Presentation->HasQueuedPresentation() || IsCommitted())
        return false;
    const ZKActor* current = m_refs.Actors->GetCurrentActor();
    if (current == nullptr || current->GetActorId() != m_refs.Input->MyActorId)
        return false;
    // Recorded actions are exempt from the clock.
    if (!IsReplaying() && IsTurnTimedOut())
        return false;
    return !m_refs.GameMode->IsGameOver();
}

// Asks only whether the board is free, not whose turn it is or how the clock stands, so a bot's
// swap can pass it where CanAcceptInput would refuse an actor other than the player's. It also
// refuses while a skill waits for its target, which CanAcceptInput lets through because taps are
// needed then.
bool ZKIngameProcess_InputIdle::CanTouchBoard() const
{
    return !m_refs.Presentation->HasQueuedPresentation() && !m_refs.GameMode->IsGameOver() &&
           !IsCommitted() && !m_refs.State->IsBlockSelectMode;
}

// Uid 0 and a uid no longer on the board both give the None point, so callers have one value to
// test. UidAt goes the other way and gives 0 for None or an empty result.
ZKGridPoint ZKIngameProcess_InputIdle::PointOf(uint32_t uid) const
{
    const ZKBlock* b = uid != 0 ? m_refs.Board->FindBlockById(uid) : nullptr;
    return b != nullptr ? b->Position : ZKGridPoint::None();
}

uint32_t ZKIngameProcess_InputIdle::UidAt(ZKGridPoint p) const
{
    const ZKBlock* b = p.IsNone() ? nullptr : m_refs.Board->GetBlock(p);
    return b != nullptr ? b->Uid : 0;
}

void ZKIngameProcess_InputIdle::OnSwapInput(uint32_t uidA, uint32_t uidB)
{
    if (uidA == 0 || uidA == uidB || m_refs.State->IsBlockSelectMode || m_refs.GameMode->IsGameOver())
        return;
    // No second block means that the drag led nowhere: the press is dropped and the first block
    // shakes.
    if (uidB == 0)
    {
        m_refs.Input->ClearPress();
        m_refs.Presentation->GetRenderSink().PlayBlockQuake(uidA);
        return;
    }
    // After the turn's move is committed, a swap can still join the running cascade, but not in
    // PvP.
    if (IsCommitted())
    {
        if (!m_refs.Info->IsPvpMode())
            SwapDuringBlockLoop(uidA, uidB);
        return;
    }
    const bool bot = IsCurrentActorAuto();
    // In PvP a swap by hand must also pass CanAcceptInput, which asks for the player's own turn
    // and a running clock. A bot skips that test because its actor need not be the player's.
    if ((!m_refs.Info->IsPvpMode() || bot || CanAcceptInput()) &&
        !m_refs.Presentation->HasQueuedPresentation() &&
        !m_refs.Presentation->GetRenderSink().IsEitherBlockBusy(uidA, uidB))
        TrySwap(uidA, uidB);
}

bool ZKIngameProcess_InputIdle::TrySwap(uint32_t uidA, uint32_t uidB)
{
    if (uidA == 0 || uidA == uidB || !CanTouchBoard())
        return false;
    const ZKGridPoint a = PointOf(uidA);
    const ZKGridPoint b = PointOf(uidB);
    if (a.IsNone() || b.IsNone() || !IsSwapAllowed(a, b))
    {
        m_refs.Input->ClearPress();
        if (!a.IsNone() && !b.IsNone() && IsNear(a, b))
            m_refs.Presentation->GetRenderSink().PlayBlockQuake(uidA);
        return false;
    }
    ZKMatchFinder& finder = *m_refs.Finder;
    // A legal swap that matches nothing is still requested, with false: SwapBlocks takes the same
    // flag and shows the failed swap for it. Nothing on the board has changed up to this point.
    const bool possible = finder.IsMergePairAny(a, b) || finder.IsSwapPairAny(a, b) || finder.CanSwap(a, b);
    return m_refs.GameMode->RequestSwap(a, b, possible);
}

bool ZKIngameProcess_InputIdle::IsSwapAllowed(ZKGridPoint a, ZKGridPoint b)
{
    bool wall = false;
    if (IsSwapAllowed(a, b, IsCurrentActorAuto(), &wall))
        return true;
    // Only a wall earns a warning, shown at the target cell; other refusals stay silent here and
    // are left to the caller.
    if (wall)
        WarnImpossibleSwap(b, true);
    return false;
}

bool ZKIngameProcess_InputIdle::IsSwapAllowed(ZKGridPoint a, ZKGridPoint b, bool bot, bool* byWall) const
{
    // Comes before the debug shortcut, so even debug swapping is held to direct neighbours.
    if (!IsOrthogonalNeighbour(a, b))
        return false;
    if (m_refs.Properties->m_DebugSwapMode)
        return true;
    // A bot is not held to the play area here, so a caller who needs that limit for a bot adds
    // IsInOwnArea itself, as ApplyPvpCommand does.
    if (!bot && !IsInOwnArea(a, b))
        return false;
    const ZKBoardModel& board = *m_refs.Board;
    const ZKBlock* blockA = board.GetBlock(a);
    const ZKBlock* blockB = board.GetBlock(b);
    if (blockA == nullptr || blockB == nullptr)
        return false;
    const bool emptyA = blockA->Color == ZKBlockColor::Empty;
    const bool emptyB = blockB->Color == ZKBlockColor::Empty;
    // An empty first cell is refused to a hand but not to a bot. An empty second cell is open to
    // both, as long as the first block can move into it.
    if (emptyA && !bot)
        return false;
    if (emptyB && !blockA->IsMovable())
        return false;
    if (!blockA->IsEmptyOrMovable() || !blockB->IsEmptyOrMovable())
        return false;
    const ZKBoardCell* cellA = board.GetCell(a);
    const ZKBoardCell* cellB = board.GetCell(b);
    if (cellA == nullptr || cellB == nullptr || cellA->PathFill == ZKMovingWalkType::NotFill ||
        cellB->PathFill == ZKMovingWalkType::NotFill)
        return false;
    // The wall is tested last, so byWall is raised only when nothing else forbids the swap, and a
    // refusal for another reason does not show the wall warning.
    if (!board.HasWallBetween(a, b))
        return true;
    if (byWall != nullptr)
        *byWall = true;
    return false;
}

bool ZKIngameProcess_InputIdle::IsInOwnArea(ZKGridPoint a, ZKGridPoint b) const
{
    const ZKBlockHitProcessor& process = *m_refs.BlockProcess;
    return process.IsInPlayArea(a.x, a.y, true) && process.IsInPlayArea(b.x, b.y, true);
}

// Returns true only when the action is made, the turn consumed and the command recorded; after
// false the turn is still open. A merge pair stays in place, a swap pair changes places without a
// match test, and only an ordinary pair needs both the caller's flag and the finder's consent.
bool ZKIngameProcess_InputIdle::SwapBlocks(ZKGridPoint a, ZKGridPoint b, bool possible)
{
    if (IsCommitted())
        return false;
    ClearSelection();
    StopHintsAndResetTimers();
    if (m_refs.Properties->m_DebugSwapMode)
        return false;
    ZKBoardModel& board = *m_refs.Board;
    ZKMatchFinder& finder = *m_refs.Finder;
    // Read before the board changes: after the swap, cell a holds the block that came from b, and
    // the effects and the record would name the blocks the wrong way round.
    const uint32_t uidA = UidAt(a);
    const uint32_t uidB = UidAt(b);
    const bool merge = finder.IsMergePairAny(a, b);
    if (merge)
    {
        // A merge pair merges where it stands.
    }
    else if (finder.IsSwapPairAny(a, b))
    {
        if (!board.SwapBlocks(a.x, a.y, b.x, b.y))
            return false;
    }
    else
    {
        // The caller's flag can force a failure: ApplyPvpCommand passes false for a swap that
        // failed on the peer's device, and an ordinary pair then ends here without asking the
        // finder.
        if (!possible || !finder.CanSwap(a, b))
        {
            // A failed swap forgets its points and its press and only plays its effect. No turn is
            // consumed and nothing is recorded, so a replay does not meet it.
            m_refs.Input->SetSwap(ZKGridPoint::None(), ZKGridPoint::None());
            m_refs.Input->ClearPress();
            ZKIRenderSink& sink = m_refs.Presentation->GetRenderSink();
            sink.ResetBlockStates();
            sink.QueueSwapFailed(uidA, uidB);
            ShowOpponentSwap(a, b);
            return false;
        }
        if (!board.SwapBlocks(a.x, a.y, b.x, b.y))
            return false;
    }
    if (!merge)
        m_refs.Presentation->GetRenderSink().QueueSwapSuccess(uidA, uidB);
    ShowOpponentSwap(a, b);
    m_refs.Input->SetSwap(a, b);
    m_refs.Input->ClearPress();
    ConsumeTurn();
    RecordCommand(ZKPlayCommandKind::SwapBlock, uidA, uidB);
    ReportTutorial(ZKTutorialCompleteType::SwapBlock);
    return true;
}

void ZKIngameProcess_InputIdle::SwapDuringBlockLoop(uint32_t uidA, uint32_t uidB)
{
    const ZKIngameInfoData& info = *m_refs.Info;
    // Such a swap needs a mission still open, at least one move left, the right phase of the loop
    // and a swap point that fits the record. With RemainMoveTurn at 1 it is taken, at 0 it is not.
    if (!info.IsMoveTurnMode() || m_refs.State->IsBlockSelectMode || info.IsAllMissionComplete() ||
        info.RemainMoveTurn < 1 || !m_refs.GameMode->IsBlockLoopInPhaseTwo() || !CanStampSwapPoint())
        return;
    ZKIRenderSink& sink = m_refs.Presentation->GetRenderSink();
    const ZKGridPoint a = PointOf(uidA);
    const ZKGridPoint b = PointOf(uidB);
    if (m_refs.Presentation->HasQueuedPresentation() || sink.IsEitherBlockBusy(uidA, uidB))
    {
        // The board still moves: the swap waits, and the block says so.
        if (!a.IsNone() && !b.IsNone() && IsSwapAllowed(a, b))
            sink.QueueReserveSwap(uidA, uidB, true);
        return;
    }
    if (a.IsNone() || b.IsNone() || !IsSwapAllowed(a, b))
    {
        m_refs.Input->ClearPress();
        if (!a.IsNone() && !b.IsNone() && IsNear(a, b))
            sink.PlayBlockQuake(uidA);
        return;
    }
    const ZKBoardModel& board = *m_refs.Board;
    const ZKBoardCell* cellA = board.GetCell(a);
    const ZKBoardCell* cellB = board.GetCell(b);
    ZKMatchFinder& finder = *m_refs.Finder;
    // Only a swap that makes an ordinary match may join a cascade, so generators, merges and swap
    // pairs are left out without an effect.
    if (cellA->IsGenerator() || cellB->IsGenerator() || finder.IsMergePairAny(a, b) ||
        finder.IsSwapPairAny(a, b))
        return;
    // Goes through SwapIndirect because SwapBlocks refuses once the turn is committed. The block
    // loop replays swaps of this sort by their swap point, while ReplayCommand refuses them.
    if (finder.CanSwap(a, b))
        SwapIndirect(a, b);
    else
    {
        m_refs.Input->ClearPress();
        sink.QueueSwapFailed(uidA, uidB);
    }
}

void ZKIngameProcess_InputIdle::ShowOpponentSwap(ZKGridPoint a, ZKGridPoint b)
{
    const ZKActor* actor = m_refs.Actors->GetCurrentActor();
    if (actor && actor->GetSide() == ZKActorSide::Enemy)
        m_refs.Presentation->GetRenderSink().PlayOpponentSwapMove(a, b,
                                                                  m_refs.Properties->m_BlockSwapMoveTime);
}

// A press on a block of the rival's half says it cannot move, at most once a
// second.
void ZKIngameProcess_InputIdle::HandleTouchDown(uint32_t uid)
{
    if (!CanAcceptInput() || !CanTouchBoard())
        return;
    // The player has found a move of their own: the hint waits again.
    StopHintsAndResetTimers();
    const ZKBlock* block = uid != 0 ? m_refs.Board->FindBlockById(uid) : nullptr;
    if (block == nullptr)
        return;
    const ZKGridPoint p = block->Position;
    const ZKBoardCell* cell = m_refs.Board->GetCell(p);
    // Only a usable cell outside the play area gets the warning; a press on the player's own
    // blocks ends here, with the hint already put off.
    if (cell == nullptr || cell->Usable != ZKCellUsable::Usable ||
        m_refs.BlockProcess->IsInPlayArea(p.x, p.y, true))
        return;
    const double now = m_refs.State->PlayTime;
    // A negative time skips the interval test. After a warning at 10.0 s, a press at 10.4 s is
    // silent and one at 11.0 s warns again.
    if (m_lastTouchWarning >= 0.0 && now - m_lastTouchWarning < 1.0)
        return;
    m_lastTouchWarning = now;
    WarnImpossibleSwap(p, false);
}

void ZKIngameProcess_InputIdle::WarnImpossibleSwap(ZKGridPoint cell, bool wall)
{
    if (auto* r = m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_ImpossibleSwapBlockWarning>(0.0f))
    {
        r->Cell = cell;
        r->Value = wall ? 1 : 0;
    }
}

bool ZKIngameProcess_InputIdle::HandleSelectBlock(uint32_t uid)
{
    if (!CanAcceptInput())
        return false;
    if (m_refs.State->IsBlockSelectMode)
        return SelectSkillTarget(uid);
    return TapBlock(uid);
}

// Returns true when the tap has done its work: a pick dropped, a swap requested, a block set off
// or an empty cell tapped second. A tap that only picks a block returns false.
bool ZKIngameProcess_InputIdle::TapBlock(uint32_t uid)
{
    // A step teaching the swap takes the drag only.
    if (m_refs.Host != nullptr && m_refs.Host->IsTutorialWaitingFor(ZKTutorialCompleteType::SwapBlock))
        return false;
    const ZKBlock* block = uid != 0 ? m_refs.Board->FindBlockById(uid) : nullptr;
    if (block == nullptr || !m_refs.BlockProcess->IsInPlayArea(block->Position.x, block->Position.y, true))
        return false;
    const bool empty = block->Color == ZKBlockColor::Empty;
    // An empty cell counts only as the second tap, as the place a picked block moves to.
    if (!block->IsEmptyOrMovable() || (empty && m_selectedBlockUid == 0))
        return false;
    if (uid == m_selectedBlockUid)
    {
        ClearSelection();
        return true;
    }
    // An active block goes off by a tap alone. The rainbow candy is taken out, so a tap picks it
    // and it waits for a partner.
    const bool active = block->IsColorlessBomb() && block->Type != ZKBlockType::G_CandyRainbow;
    if (m_selectedBlockUid != 0)
    {
        // The swap with the picked block is tried before anything else. If it is not taken, an
        // active block goes off, an empty cell drops the pick, and another block becomes the new
        // pick; when SelectBlock refuses that block, the old pick stays.
        if (TrySwap(m_selectedBlockUid, uid))
        {
            ClearSelection();
            return true;
        }
        if (!active)
        {
            if (empty)
                ClearSelection();
            else
                SelectBlock(*block);
            return empty;
        }
    }
    else if (!active)
    {
        SelectBlock(*block);
        return false;
    }
    return ActivateBlock(block->Position);
}

bool ZKIngameProcess_InputIdle::SelectBlock(const ZKBlock& block)
{
    // Only the turn's own input keeps a pick: any other state moves the board under it.
    if (!IsTapSelectable(block) || !m_refs.GameMode->IsInputIdle())
        return false;
    m_selectedBlockUid = block.Uid;
    if (ZKIIngameTurnScreen* screen = ShownScreen())
        screen->PlaySelectedBlockDirect(block.Position);
    return true;
}

void ZKIngameProcess_InputIdle::ClearSelection()
{
    if (m_selectedBlockUid == 0)
        return;
    m_selectedBlockUid = 0;
    if (ZKIIngameTurnScreen* screen = ShownScreen())
        screen->StopSelectedBlockDirect();
}

bool ZKIngameProcess_InputIdle::ActivateBlock(ZKGridPoint p)
{
    if (IsCommitted())
        return false;
    ClearSelection();
    StopHintsAndResetTimers();
    const ZKBlock* block = m_refs.Board->GetBlock(p);
    if (block == nullptr || !block->IsColorlessBomb())
        return false;
    m_refs.Input->SetSelectedPoint(p);
    // The record keeps the uid and not the cell; ReplayCommand finds the cell again through
    // PointOf.
    RecordCommand(ZKPlayCommandKind::ExecuteSelectActiveBlock, block->Uid);
    ConsumeTurn();
    ReportTutorial(ZKTutorialCompleteType::SelectActiveBlock);
    return true;
}

void ZKIngameProcess_InputIdle::HandleSkillButton(uint32_t skillUid)
{
    if (!CanAcceptInput() || m_refs.Info->IsAnyDirectBusy() || m_refs.GameMode->IsGameOver() || IsCommitted())
        return;
    const ZKActor* actor = m_refs.Actors->GetCurrentActor();
    // Uid 0 stands for the first skill in the list. With no actor, or a uid that is not found, the
    // index is -1 and the skill stays null.
    const int index = skillUid == 0      ? 0
                      : actor != nullptr ? actor->GetSkillSet().FindSkillIndex(skillUid)
                                         : -1;
    const ZKSkillInstance* skill = index < 0 ? nullptr : ListedSkill(actor, static_cast<uint32_t>(index));
    // Comes before the charge test, so a press on a skill that is not ready still calls off a pick
    // that was waiting.
    CancelSelect();
    if (skill == nullptr || !skill->IsCharged())
        return;
    ReportTutorial(ZKTutorialCompleteType::SelectSkill);
    // Skills that pick their own targets run at once; a skill that needs the
    // player's pick waits for it in the views' select mode.
    if (!skill->IsSelectRandom())
        EnterSelectMode(*skill);
    else if (m_refs.Executers->CanUse(skill, 0, 0))
        m_refs.GameMode->RequestSkillAt(skill->GetSkillUid(), ZKGridPoint::None(), ZKGridPoint::None());
}

void ZKIngameProcess_InputIdle::EnterSelectMode(const ZKSkillInstance& skill, uint32_t itemUid)
{
    const ZKActor* actor = m_refs.Actors->GetCurrentActor();
    if (actor == nullptr)
        return;
    // At most one of the two waits.
    m_selectedSkillUid = itemUid == 0 ? skill.GetSkillUid() : 0;
    m_selectedItemUid = itemUid;
    m_secondTargetUid = 0;
    // From here HandleSelectBlock sends taps to SelectSkillTarget, and CanTouchBoard refuses
    // swaps, until CancelSelectMode lowers the flag again.
    m_refs.State->IsBlockSelectMode = true;
    ClearSelection();
    StopHints();
    if (ZKIIngameTurnScreen* screen = ShownScreen())
        screen->StartBlockSelectMode(actor->GetSide(), m_selectedSkillUid, m_selectedItemUid);
    m_refs.Presentation->GetRenderSink().ShowSelectableBlocks(SelectableBlocks(skill));
}

// The blocks a first pick would be taken at: the same tests the pick meets.
std::vector<uint32_t> ZKIngameProcess_InputIdle::SelectableBlocks(const ZKSkillInstance& skill)
{
    std::vector<ZKBlock*> candidates;
    std::vector<ZKBlock*> refused;
    m_refs.Executers->SplitTargets(&skill, candidates, refused);
    // Both groups are joined again because the tests below decide what can be picked, not the
    // split.
    candidates.insert(candidates.end(), refused.begin(), refused.end());
    std::vector<uint32_t> uids;
    for (const ZKBlock* block : candidates)
        if (IsPickable(*block) &&
            (skill.IsSelectTwice() ? m_refs.Executers->CanSelectFirst(&skill, block->Uid)
                                   : m_refs.Executers->CanUse(&skill, block->Uid, 0)))
            uids.push_back(block->Uid);
    // Sorted so that the result does not depend on the order of the two groups.
    std::sort(uids.begin(), uids.end());
    return uids;
}

bool ZKIngameProcess_InputIdle::IsPickable(const ZKBlock& block) const
{
    // In PvP a target may lie in either half, unlike a swap; in other modes it must lie in the
    // play area.
    return m_refs.Info->IsPvpMode() ||
           m_refs.BlockProcess->IsInPlayArea(block.Position.x, block.Position.y, true);
}

void ZKIngameProcess_InputIdle::WarnImpossibleSelect(ZKGridPoint cell)
{
    if (auto* r = m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_ImpossibleSelectBlockWarning>(0.0f))
        r->Cell = cell;
}

// Ends the select mode without telling the tutorial, which makes it fit for leaving the state and
// for a completed pick; CancelSelect adds the report. It clears the waiting uids, so a caller who
// still needs them copies them first.
void ZKIngameProcess_InputIdle::CancelSelectMode()
{
    if (!m_refs.State->IsBlockSelectMode)
        return;
    m_selectedSkillUid = 0;
    m_selectedItemUid = 0;
    m_secondTargetUid = 0;
    ClearSelection();
    m_refs.State->IsBlockSelectMode = false;
    if (ZKIIngameTurnScreen* screen = ShownScreen())
        screen->CancelBlockSelectMode();
    m_refs.Presentation->GetRenderSink().ShowSelectableBlocks({});
    ResetHintTimers();
}

const ZKSkillInstance* ZKIngameProcess_InputIdle::SelectedSkill() const
{
    const ZKActor* actor = m_refs.Actors->GetCurrentActor();
    if (actor == nullptr)
        return nullptr;
    // A waiting item outranks the skill uid, which EnterSelectMode sets to 0 in that case. Item
    // and skill are looked up on each call, so one that is gone gives null and SelectSkillTarget
    // calls the pick off.
    if (m_selectedItemUid != 0)
    {
        const ZKIngameConsumeItem* item = actor->GetSkillSet().FindConsumeItem(m_selectedItemUid);
        return item != nullptr ? actor->GetSkillSet().FindItemSkillOf(*item) : nullptr;
    }
    const int index = actor->GetSkillSet().FindSkillIndex(m_selectedSkillUid);
    return index < 0 ? nullptr : ListedSkill(actor, static_cast<uint32_t>(index));
}

// One pick for the waiting skill and the waiting item alike.
bool ZKIngameProcess_InputIdle::SelectSkillTarget(uint32_t uid)
{
    const ZKSkillInstance* skill = SelectedSkill();
    if (skill == nullptr)
    {
        CancelSelectMode();
        return false;
    }
    const ZKBlock* block = uid != 0 ? m_refs.Board->FindBlockById(uid) : nullptr;
    if (block == nullptr)
        return false;
    // Every refused pick warns at the tapped block.
    if (!IsPickable(*block))
    {
        WarnImpossibleSelect(block->Position);
        return false;
    }
    if (skill->IsSelectTwice())
    {
        // Despite its name the member holds the first of the two picks, so tapping that block
        // again cannot serve as the second.
        if (uid == m_secondTargetUid)
        {
            WarnImpossibleSelect(block->Position);
            return true;
        }
        // Picking 7 and then 9 stores 7, then tests 9 as its partner. If 9 does not go with 7 but
        // could be a first pick itself, it replaces 7 and the skill waits for another tap.
        if (m_secondTargetUid == 0 || !m_refs.Executers->CanSelectSecond(skill, m_secondTargetUid, uid))
        {
            if (m_refs.Executers->CanSelectFirst(skill, uid))
                m_secondTargetUid = uid;
            else
                WarnImpossibleSelect(block->Position);
            return true;
        }
    }
    // A skill with two picks passes the stored uid and then the tapped one, say 7 and 9; a skill
    // with one pick passes the tapped uid and 0.
    const uint32_t first = skill->IsSelectTwice() ? m_secondTargetUid : uid;
    const uint32_t second = skill->IsSelectTwice() ? uid : 0;
    if (!m_refs.Executers->CanUse(skill, first, second))
    {
        WarnImpossibleSelect(block->Position);
        return false;
    }
    // Both uids are copied because CancelSelectMode below sets the item's uid back to 0, and the
    // choice between item and skill would be lost.
    const uint32_t skillUid = skill->GetSkillUid();
    const uint32_t itemUid = m_selectedItemUid;
    CancelSelectMode();
    if (itemUid != 0)
        m_refs.GameMode->UseItem(m_refs.Input->MyActorId, itemUid, PointOf(first), PointOf(second));
    else
        m_refs.GameMode->RequestSkillAt(skillUid, PointOf(first), PointOf(second));
    return true;
}

const ZKIngameConsumeItem* ZKIngameProcess_InputIdle::ItemAtSlot(uint32_t slot) const
{
    // Records name an item by its slot, so the slot is compared unsigned with the count and one
    // past the end gives null.
    const ZKActor* actor = m_refs.Actors->GetCurrentActor();
    return actor != nullptr && slot < static_cast<uint32_t>(actor->GetSkillSet().GetConsumeItemCount())
               ? actor->GetSkillSet().GetConsumeItemAt(static_cast<int>(slot))
               : nullptr;
}

ZKIngameConsumeItem* ZKIngameProcess_InputIdle::CurrentItem(uint32_t itemUid) const
{
    const ZKActor* actor = m_refs.Actors->GetCurrentActor();
    return actor != nullptr && itemUid != 0 ? actor->GetSkillSet().FindConsumeItem(itemUid) : nullptr;
}

void ZKIngameProcess_InputIdle::HandleItemButton(uint32_t itemUid)
{
    if (!CanAcceptInput())
        return;
    // The chosen item's button again calls the choice off; another button
    // replaces whatever was waiting.
    const bool again = m_refs.State->IsBlockSelectMode && itemUid == m_selectedItemUid;
    // Runs after the comparison above, because it clears the uid that the comparison reads.
    CancelSelect();
    if (again)
        return;
    const ZKIngameConsumeItem* item = CurrentItem(itemUid);
    if (item == nullptr)
        return;
    // None left: the player's own item is offered in the shop.
    if (item->GetCount() < 1)
    {
        const ZKActor* actor = m_refs.Actors->GetCurrentActor();
        if (actor != nullptr && actor->IsMySide())
            BuyConsumeItem(itemUid);
        return;
    }
    // True means that the explanation has taken the press, and the item is not used now.
    if (ExplainItemFirst(*item))
        return;
    UseItemButton(itemUid);
}

bool ZKIngameProcess_InputIdle::ExplainItemFirst(const ZKIngameConsumeItem& item)
{
    ZKIngameLocalData* local = m_refs.Context ? m_refs.Context->GetServices().LocalData : nullptr;
    const ZKActor* actor = m_refs.Actors->GetCurrentActor();
    if (local == nullptr || actor == nullptr || IsSimulation() || IsReplaying() || IsCurrentActorAuto() ||
        actor->GetSkillSet().FindItemSkillOf(item) == nullptr)
        return false;
    // Each item slot has a flag of its own, so explaining one item does not silence the others.
    const ZKIngameLocalKind flag =
        ZKIngameLocalFlagOfSlot(actor->GetSkillSet().FindConsumeItemIndex(item.GetItemUid()));
    if (local->GetFlag(flag))
        return false;
    // The use button picks the item up as its own button would have, if
    // the board still waits for the player then.
    m_refs.Host->OpenConsumeItemExplain(item.GetItemUid(), flag,
                                        [this, itemUid = item.GetItemUid()]
                                        {
                                            // The callback carries the uid and not the item, and
                                            // UseItemButton looks the item up again, so a count or
                                            // a list changed in the meantime does no harm.
                                            if (m_refs.GameMode->GetCurrentState() == this &&
                                                CanAcceptInput())
                                                UseItemButton(itemUid);
                                        });
    ReportTutorial(ZKTutorialCompleteType::ShowBlockInfo);
    return true;
}

void ZKIngameProcess_InputIdle::UseItemButton(uint32_t itemUid)
{
    if (m_refs.GameMode->IsGameOver() || IsCommitted())
        return;
    ReportTutorial(ZKTutorialCompleteType::SelectItem);
    const ZKActor* actor = m_refs.Actors->GetCurrentActor();
    const ZKIngameConsumeItem* item = CurrentItem(itemUid);
    // A found item also proves the actor, since CurrentItem gives null without one.
    const ZKSkillInstance* skill = item != nullptr ? actor->GetSkillSet().FindItemSkillOf(*item) : nullptr;
    if (skill == nullptr)
        return;
    // An item whose skill picks its own targets goes off at once; one that
    // needs the player's pick waits for it, as a skill does.
    if (!skill->IsSelectRandom())
        EnterSelectMode(*skill, itemUid);
    else if (m_refs.Executers->CanUse(skill, 0, 0))
        m_refs.GameMode->UseItem(m_refs.Input->MyActorId, itemUid, ZKGridPoint::None(), ZKGridPoint::None());
}

void ZKIngameProcess_InputIdle::ShowItemCount(const ZKActor& actor, const ZKIngameConsumeItem& item)
{
    if (ZKIIngameTurnScreen* screen = ShownScreen())
        screen->SetItemCount(actor.GetActorId(), item.GetItemUid(), item.GetCount(), item.GetFreeCount());
}

void ZKIngameProcess_InputIdle::RefreshItemButtons()
{
    if (IsSimulation() || IsReplaying() || m_refs.Info->IsPvpMode())
        return;
    const ZKActor* actor = m_refs.Actors->FindActorById(m_refs.Input->MyActorId);
    if (actor == nullptr)
        return;
    const ZKActorSkillSet& set = actor->GetSkillSet();
    for (int i = 0; i < set.GetConsumeItemCount(); ++i)
        ShowItemCount(*actor, *set.GetConsumeItemAt(i));
}

void ZKIngameProcess_InputIdle::ExecuteSkillForAI(uint32_t skillUid, uint32_t uid1, uint32_t uid2)
{
    // A uid of 0 becomes the None point, so one call serves skills with no, one or two targets.
    m_refs.GameMode->RequestSkillAt(skillUid, PointOf(uid1), PointOf(uid2));
}

void ZKIngameProcess_InputIdle::CancelSelect()
{
    // Only a pick called off is the player's cancel a step may wait for.
    const bool picking = m_refs.State->IsBlockSelectMode;
    CancelSelectMode();
    if (picking)
        ReportTutorial(ZKTutorialCompleteType::UseOrCancelSkill);
}

void ZKIngameProcess_InputIdle::SendEmotion(uint32_t emotionId)
{
    m_refs.GameMode->SendEmotion(m_refs.Input->MyActorId, emotionId);
}

void ZKIngameProcess_InputIdle::ShowEmotionOf(int32_t actorId, uint32_t emotionId)
{
    if (ZKIIngameTurnScreen* screen = ShownScreen())
        screen->ShowEmotionBalloon(actorId, emotionId);
}

bool ZKIngameProcess_InputIdle::UseSkillAt(uint32_t skillUid, ZKGridPoint a, ZKGridPoint b)
{
    const ZKActor* actor = m_refs.Actors->GetCurrentActor();
    const int index = actor != nullptr ? actor->GetSkillSet().FindSkillIndex(skillUid) : -1;
    // Changes the uid into the place in the actor's list, which is what the record and the peer's
    // packet use.
    return index >= 0 && UseListedSkillAt(static_cast<uint32_t>(index), a, b);
}

bool ZKIngameProcess_InputIdle::UseListedSkillAt(uint32_t index, ZKGridPoint a, ZKGridPoint b)
{
    if (IsCommitted())
        return false;
    // The uids are taken before the skill runs, because the record needs the blocks that stood
    // there then.
    const uint32_t uid1 = UidAt(a);
    const uint32_t uid2 = UidAt(b);
    // Whoever asks, a record and a peer included, is held to the button's
    // rule: only a charged skill goes off.
    const ZKSkillInstance* skill = ListedSkill(m_refs.Actors->GetCurrentActor(), index);
    if (skill == nullptr || !skill->IsCharged())
        return false;
    StopHints();
    if (!UseSkill(skill, uid1, uid2))
        return false;
    RecordCommand(ZKPlayCommandKind::UseSkill, index, uid1, uid2);
    ReportTutorial(ZKTutorialCompleteType::UseOrCancelSkill);
    // A skill costs no turn: nothing is consumed, and the result is KeepTurn. The block loop
    // settles the board and, with no turn committed, goes back to input.
    m_refs.Input->TurnResult = ZKTurnResult::KeepTurn;
    m_refs.InputMode->TryEnterMode(ZKInputModeKind::UseSkill);
    SetNextKind(ZKIngameProcessKind::ProcessBlockLoop);
    Finish();
    return true;
}

bool ZKIngameProcess_InputIdle::UseItemAt(uint32_t itemUid, ZKGridPoint a, ZKGridPoint b)
{
    if (IsCommitted())
        return false;
    ZKActor* actor = m_refs.Actors->GetCurrentActor();
    ZKIngameConsumeItem* item = CurrentItem(itemUid);
    if (item == nullptr)
        return false;
    const uint32_t uid1 = UidAt(a);
    const uint32_t uid2 = UidAt(b);
    StopHints();
    // A record and a peer are held to the button's rule too: a use left and
    // the item's skill, which must go off for the use to count.
    ZKActorSkillSet& set = actor->GetSkillSet();
    // The free count tells which kind of use was spent. Going from 2 to 1 was a free one and sends
    // no request; staying at 0 means that an owned one was used and has to be charged.
    const int32_t freeBefore = item->GetFreeCount();
    if (!m_refs.Executers->UseConsumeItem(set, *item, uid1, uid2))
        return false;
    // An owned use leaves the player's stock once, when it is played; a
    // recorded use played again on a resume was charged the first time.
    if (item->GetFreeCount() == freeBefore && !IsReplaying() && !IsSimulation())
        m_refs.Host->SendRequest({ZKIngameRequestKind::UseConsumeItem, {static_cast<int64_t>(itemUid)}},
                                 [](const ZKIngameResponse&) {});
    ShowItemCount(*actor, *item);
    // An item may have given moves.
    ShowTurnsSet();
    const int slot = set.FindConsumeItemIndex(itemUid);
    // Stores the slot, which ItemAtSlot turns back into an item on a replay.
    RecordCommand(ZKPlayCommandKind::UseItem, static_cast<uint32_t>(slot), uid1, uid2);
    ReportTutorial(ZKTutorialCompleteType::UseItem);
    auto& used = m_refs.State->ItemSlotUseCount;
    // A slot of -1 becomes a huge value in this cast and fails the test, as a slot past the end
    // does.
    if (static_cast<size_t>(slot) < used.size())
        ++used[static_cast<size_t>(slot)];
    m_refs.Info->CountItemSlotUse(slot);
    // As with a skill, using an item keeps the turn and only has the board settled.
    m_refs.Input->TurnResult = ZKTurnResult::KeepTurn;
    SetNextKind(ZKIngameProcessKind::ProcessBlockLoop);
    Finish();
    return true;
}

bool ZKIngameProcess_InputIdle::EndTurnByCommand(int32_t)
{
    // A turn ended by the clock counts as used although no action was made.
    m_refs.Input->TurnResult = ZKTurnResult::DecTurn;
    m_refs.InputMode->ClearMode();
    SetNextKind(ZKIngameProcessKind::PreEndTurn);
    Finish();
    return true;
}

void ZKIngameProcess_InputIdle::ForceEndNoMove()
{
    if (!IsSimulation())
        m_refs.Host->LogEvent("dev_DrawGame",
                              ZKIngameEvents::DrawGame(*m_refs.Info, m_refs.Host->GetAppIdentity()));
    m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_NotMatchForceGameEnd>(0.0f);
    // Set to 0 before ShowTurnsSet, so the counter shows the end as well. The draw mark goes with
    // it into PreEndTurn.
    m_refs.Info->RemainMoveTurn = 0;
    ShowTurnsSet();
    m_refs.State->IsDraw = true;
    m_refs.Input->TurnResult = ZKTurnResult::DecTurn;
    SetNextKind(ZKIngameProcessKind::PreEndTurn);
    Finish();
}

void ZKIngameProcess_InputIdle::ForceChangeTurnPvp()
{
    m_refs.Host->LogEvent("pv_ForceChangeTurnPvp",
                          ZKIngameEvents::ForceChangeTurnPvp(*m_refs.Info, m_refs.Host->GetAppIdentity()));
    // Unlike ForceEndNoMove this marks no draw: the actor loses the turn and the match goes on.
    m_refs.Input->TurnResult = ZKTurnResult::DecTurn;
    SetNextKind(ZKIngameProcessKind::PreEndTurn);
    Finish();
}

void ZKIngameProcess_InputIdle::ReviveActor(int32_t actorId, bool isAds)
{
    if (m_refs.Actors->FindActorById(actorId) == nullptr)
        return;
    ZKIngameInfoData& info = *m_refs.Info;
    ++m_refs.State->RevivalCount;
    // The moves are set, not added: with a revival grant of 5 and a bonus of 2 the play goes on
    // with 7, whatever was left before.
    if (info.IsMoveTurnMode())
        info.RemainMoveTurn = m_refs.Host->GetRevivalMoveTurn() + m_refs.State->RevivalTurnBonus;
    ShowTurnsSet();
    RecordCommand(ZKPlayCommandKind::Revival, isAds ? 1u : 0u);
    m_refs.GameMode->GoToPreStartTurn(info.MyActorId);
}

bool ZKIngameProcess_InputIdle::AddBoughtItem(uint32_t itemUid, int32_t count, ZKPlayCommandKind kind)
{
    const ZKActor* actor = m_refs.Actors->GetCurrentActor();
    ZKIngameConsumeItem* item = CurrentItem(itemUid);
    if (actor == nullptr || item == nullptr)
        return false;
    item->AddCount(count);
    if (actor->IsMySide())
    {
        ShowItemCount(*actor, *item);
        RefreshItemButtons();
    }
    const int slot = actor->GetSkillSet().FindConsumeItemIndex(itemUid);
    // A negative count is recorded as 0, since the conversion to unsigned would make it a huge
    // one.
    RecordCommand(kind, static_cast<uint32_t>(slot), static_cast<uint32_t>(std::max(count, 0)));
    return true;
}

void ZKIngameProcess_InputIdle::BuyConsumeItem(uint32_t itemUid)
{
    if (m_refs.Info->IsFinishTime)
        return;
    CancelSelect();
    if (CurrentItem(itemUid) != nullptr)
        m_refs.GameMode->OpenConsumeItemShop(itemUid);
}

void ZKIngameProcess_InputIdle::TakeShopItem(uint32_t itemUid, int32_t count)
{
    if (!AddBoughtItem(itemUid, count, ZKPlayCommandKind::BuyItemConsumeItemShop))
        return;
    // Buying keeps the turn, yet the state still finishes and goes through PreEndTurn, unlike a
    // used item, which goes to the block loop.
    m_refs.Input->TurnResult = ZKTurnResult::KeepTurn;
    SetNextKind(ZKIngameProcessKind::PreEndTurn);
    Finish();
}

// Plays one recorded action through the methods live input ends in, so the same rules apply. Apart
// from purchases, a command leaves the queue only after it has worked, and a refused one is still
// at its head when the caller decides what to do.
bool ZKIngameProcess_InputIdle::ReplayCommand(const ZKPlayCommand& command)
{
    if (IsCurrentActorAuto())
        return false;
    bool ok = false;
    switch (command.Kind)
    {
    case ZKPlayCommandKind::SwapBlock:
    {
        const ZKGridPoint a = PointOf(command.Value01);
        const ZKGridPoint b = PointOf(command.Value02);
        // The flag is true because SwapBlocks records a swap only after it succeeded.
        ok = !a.IsNone() && !b.IsNone() && SwapBlocks(a, b, true);
        break;
    }
    case ZKPlayCommandKind::SwapBlockInDirect:
        // ProcessBlockLoop plays it at its fall count. Still pending here, it
        // can never play: waiting for it would hold the resume for good.
        return false;
    case ZKPlayCommandKind::ExecuteSelectActiveBlock:
        ok = ActivateBlock(PointOf(command.Value01));
        break;
    case ZKPlayCommandKind::UseSkill:
        ok = UseListedSkillAt(command.Value01, PointOf(command.Value02), PointOf(command.Value03));
        break;
    case ZKPlayCommandKind::UseItem:
    {
        const ZKIngameConsumeItem* item = ItemAtSlot(command.Value01);
        ok = item != nullptr &&
             UseItemAt(item->GetItemUid(), PointOf(command.Value02), PointOf(command.Value03));
        break;
    }
    case ZKPlayCommandKind::BuyItemConsumeItemShop:
    case ZKPlayCommandKind::BuyItemCashShop:
    {
        const ZKIngameConsumeItem* item = ItemAtSlot(command.Value01);
        if (item == nullptr)
            break;
        const auto count = static_cast<int32_t>(command.Value02);
        // The replayed purchase is consumed before the bought item restarts the turn.
        m_refs.Commands->ConsumeCurrent();
        // This purchase only raises the count and leaves the state waiting; the item shop's
        // purchase finishes the state through TakeShopItem.
        if (command.Kind == ZKPlayCommandKind::BuyItemCashShop)
            return AddBoughtItem(item->GetItemUid(), count, command.Kind);
        TakeShopItem(item->GetItemUid(), count);
        return true;
    }
    case ZKPlayCommandKind::Revival:
        // A recorded revival is not played while input is open. It stays in the queue and counts
        // as a command that cannot be played.
        ok = false;
        break;
    }
    if (ok)
        m_refs.Commands->ConsumeCurrent();
    return ok;
}

bool ZKIngameProcess_InputIdle::ApplyPvpCommand(const ZKPvpPacket_Command& packet)
{
    const engine::Result<uint32_t> crc = m_refs.Board->ComputeChecksum();
    // Tested before anything changes the board: a checksum that fails or differs, or an actor who
    // does not have the turn, means that the two devices no longer play the same game.
    if (!crc || *crc != packet.BoardCrc || packet.ActorID != m_refs.Actors->CurrentActorId)
    {
        engine::Log::Error("pvp: command refused for actor " + std::to_string(packet.ActorID) + ", current " +
                           std::to_string(m_refs.Actors->CurrentActorId) + ", turn " +
                           std::to_string(packet.Turn));
        return false;
    }
    const ZKGridPoint a{packet.X1, packet.Y1};
    const ZKGridPoint b{packet.X2, packet.Y2};
    switch (packet.Type)
    {
    case ZKPvpCommandType::CommandTimeOut:
        return EndTurnByCommand(packet.ActorID);
    case ZKPvpCommandType::UseSkill:
        // ExecuteID is used as the place in the actor's skill list, not as a skill uid.
        return UseListedSkillAt(packet.ExecuteID, a, b);
    case ZKPvpCommandType::SwapSuccess:
    case ZKPvpCommandType::SwapFailed:
        // The peer's swap passed its own device's rules, which are a bot's
        // when a bot plays there: hold it to those, whoever plays it here.
        // A bot too swaps only in its own half; a colourless bomb swaps with
        // any neighbour, so nothing else keeps a peer's swap out of mine.
        if (!IsSwapAllowed(a, b, true) || !IsInOwnArea(a, b))
        {
            engine::Log::Error("pvp: a swap of (" + std::to_string(a.x) + ", " + std::to_string(a.y) +
                               ") and (" + std::to_string(b.x) + ", " + std::to_string(b.y) +
                               ") refused, turn " + std::to_string(packet.Turn));
            return false;
        }
        // A swap that worked for the peer must work here too; a false makes StepRecordedOrNetwork
        // end the match as a draw.
        if (packet.Type == ZKPvpCommandType::SwapSuccess)
            return SwapBlocks(a, b, true);
        // The result is ignored on purpose: SwapBlocks returns false for a failed swap, but
        // showing the failure is all that the command asks for, so it counts as applied.
        SwapBlocks(a, b, false);
        return true;
    }
    // A type that no case handles is refused, which also ends the match as a draw.
    return false;
}
