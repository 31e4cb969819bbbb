/*
 * Brings the board from one turn to the next, one step per OnStep call. On a scrolling board with
 * rows left below the window it first decides whether the window moves, and that step may repeat
 * while obstacles are being cleared. Then BeginTurn resets the turn's counters and lists, the
 * stage rule and the gimmicks act on the board, and falls and matches alternate until it is still
 * and StartTurn takes over.
 */
#include "ZKIngameProcess_PreStartTurn.h"

#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKBlock.h"
#include "ZKBlockGenerator.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKGimmickSystem.h"
#include "ZKIIngamePresentation.h"
#include "ZKIIngameTurnScreen.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameInputMode.h"
#include "ZKIngamePlayState.h"
#include "ZKMissionTarget.h"
#include "ZKPlayerInputController.h"
#include "ZKRandom.h"
#include "ZKSkillInstance.h"

#include <utility>
#include <vector>

bool ZKIngameProcess_PreStartTurn::OnEnter(const ZKIngameProcessArg* arg)
{
    EndReplayIfDone();
    if (const auto* turn = dynamic_cast<const ZKIngameProcessArg_PreStartTurn*>(arg))
        m_refs.Actors->CurrentActorId = turn->ActorId;
    SaveLastStageRecord();
    m_step = Step::NextRound;
    return true;
}

void ZKIngameProcess_PreStartTurn::OnStep()
{
    ZKBoardModel& board = *m_refs.Board;
    switch (m_step)
    {
    case Step::NextRound:
        // Set before AdvanceRound, because ClearRoundOrWait may put NextRound back to get another
        // pass; the other order would overwrite that and begin the turn too early.
        m_step = Step::FirstProcess;
        if (board.IsScrollable() && board.GetPlayBottom() < board.GetHeight())
            AdvanceRound();
        break;
    case Step::FirstProcess:
        BeginTurn();
        // Asked again after the round step, since a scroll may just have brought the last rows
        // into the window. Line decreasers are refreshed only on a board that does not scroll or
        // has no rows left below.
        m_step = board.IsScrollable() && board.GetPlayBottom() < board.GetHeight() ? Step::StageRule
                                                                                   : Step::LineDecreaser;
        break;
    case Step::LineDecreaser:
        UpdateLineDecreasers();
        m_step = Step::StageRule;
        break;
    case Step::StageRule:
        MakeFirecrackers();
        m_step = Step::GimmickSystem;
        break;
    case Step::GimmickSystem:
        if (m_refs.Gimmicks != nullptr)
            m_refs.Gimmicks->RunTurnStart(!m_refs.InputMode->IsNone());
        m_step = Step::FullStepDown;
        break;
    case Step::FullStepDown:
        FullStepDown();
        m_step = Step::Match;
        break;
    case Step::Match:
        if (const MatchPass pass = RunMatchPass(); pass != MatchPass::Busy)
            m_step = pass == MatchPass::Work ? Step::FullStepDown : Step::GoStartTurn;
        break;
    case Step::GoStartTurn:
        SetNextKind(ZKIngameProcessKind::StartTurn);
        Finish();
        break;
    }
}

// Tells which kinds of goal the stage has, finished or not; AdvanceRound asks separately whether
// one is still open.
bool ZKIngameProcess_PreStartTurn::IsMissionType(ZKBlockType a, ZKBlockType b) const
{
    for (const ZKMissionTarget& t : m_refs.Info->MissionTargets)
        if (!t.IsAnimal && t.CellType != ZKCellFloor::Jam && (t.BlockType == a || t.BlockType == b))
            return true;
    return false;
}

// Picks how the window moves from the stage's goals. With a frog or car goal it stays while that
// goal is open, then goes a full page if there is also a duck goal, or otherwise to the next
// target. Only a stage with none of the three takes the clearing path of ClearRoundOrWait.
void ZKIngameProcess_PreStartTurn::AdvanceRound()
{
    const ZKIngameInfoData& info = *m_refs.Info;
    const bool frog = IsMissionType(ZKBlockType::G_Frog);
    const bool car = IsMissionType(ZKBlockType::G_Car);
    const bool duck = IsMissionType(ZKBlockType::G_Duck1x1, ZKBlockType::G_Duck2x2);
    const auto open = [&info](ZKBlockType type)
    {
        for (const ZKMissionTarget& t : info.MissionTargets)
            if (t.BlockType == type && !t.IsComplete())
                return true;
        return false;
    };
    // The window follows a frog, a car or a duck only once the views can
    // show the road; until then those rounds move on when their goal is met.
    if (frog || car)
    {
        if (open(frog ? ZKBlockType::G_Frog : ZKBlockType::G_Car))
            return;
        if (duck)
            NextRound();
        else
            ScrollToTarget();
        return;
    }
    if (!duck)
        ClearRoundOrWait();
}

bool ZKIngameProcess_PreStartTurn::HasTargetOnBoard() const
{
    // Rounds still to come do not hold the window; rows above it still do.
    return FindTargetRow(0, m_refs.Board->GetBottom()) >= 0;
}

// Scans row by row from firstRow up to but not including endRow, so the result is the smallest row
// number holding an unfinished target, or -1 when there is none.
int ZKIngameProcess_PreStartTurn::FindTargetRow(int firstRow, int endRow) const
{
    const ZKBoardModel& board = *m_refs.Board;
    for (int y = firstRow; y < endRow; ++y)
        for (int x = board.GetLeft(); x < board.GetRight(); ++x)
        {
            const ZKBlock* b = board.GetBlock(x, y);
            const ZKBoardCell* c = board.GetCell(x, y);
            if (b == nullptr || c == nullptr)
                continue;
            for (const ZKMissionTarget& t : m_refs.Info->MissionTargets)
                if (!t.IsComplete() &&
                    t.Matches(b->Color, b->Type, b->Overlay, b->Cover, c->Floor, false, false))
                    return y;
        }
    return -1;
}

void ZKIngameProcess_PreStartTurn::ClearRoundOrWait()
{
    // The round is done when no goal is left on the board; what still covers
    // its blocks goes before the window moves.
    if (HasTargetOnBoard())
        return;
    ZKBlockHitProcessor& process = *m_refs.BlockProcess;
    const ZKBoardModel& board = *m_refs.Board;
    // ClearObstacleBand runs only when RunBlockStep returns false. While either returns true, the
    // step goes back to NextRound and BeginTurn waits; the page moves once both return false.
    if (process.RunBlockStep() || process.ClearObstacleBand(board.GetTop(), board.GetPlayBottom()))
    {
        process.ResetStepMarks();
        m_step = Step::NextRound;
        return;
    }
    NextRound();
}

void ZKIngameProcess_PreStartTurn::ScrollToTarget()
{
    if (!HasTargetOnBoard())
    {
        NextRound();
        return;
    }
    ZKBoardModel& board = *m_refs.Board;
    const int row = FindTargetRow(board.GetTop(), board.GetPlayBottom());
    // A result of -1, or a target already in the top row, leaves the window alone. With the top at
    // 9 and the first target in row 12, the board is asked to scroll 3 rows, which puts that
    // target in the top row.
    if (row > board.GetTop())
    {
        const int top = board.GetTop();
        const int bottom = board.GetBottom();
        board.ScrollRows(row - top);
        ShowScroll(top, bottom, false, 0.0f);
    }
}

void ZKIngameProcess_PreStartTurn::NextRound()
{
    ZKBoardModel& board = *m_refs.Board;
    // Read before the scroll, because ShowScroll needs the old window to work out how far the
    // board moved.
    const int top = board.GetTop();
    const int bottom = board.GetBottom();
    board.ScrollPage();
    board.RebuildLists();
    // The last round's gimmicks burst before the board moves on.
    ShowScroll(top, bottom, true, m_refs.Properties->m_DestroyPrevRoundGimmickDelayTime);
}

// The views scroll from the old window (top, bottom) by the rows the board moved.
void ZKIngameProcess_PreStartTurn::ShowScroll(int oldTop, int oldBottom, bool newRound, float delay)
{
    // The distance comes from the board itself, so a scroll that moved nothing queues no event.
    const int moved = m_refs.Board->GetTop() - oldTop;
    if (moved <= 0)
        return;
    if (auto* r = m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_NextStageRound>(delay))
    {
        r->Cell = {oldTop, oldBottom};
        r->Value = moved;
        r->Flag = newRound;
    }
}

void ZKIngameProcess_PreStartTurn::BeginTurn()
{
    ResetTurnCounters();
    m_refs.Generator->ResetMoveStates();
    m_refs.Input->ResetTurn();
    m_refs.BlockProcess->ResetStepLists();
    ZKIngameInfoData& info = *m_refs.Info;
    info.TurnScore = 0;
    // From here the generator draws the play's supply entries, not the first fill's.
    info.HasPlayStarted = true;
    info.SuppliedTypesThisTurn.clear();
    if (info.IsPvpMode() && m_refs.InputMode->IsNone())
    {
        m_refs.InputMode->ResetTimer();
        ShowTurnOwner();
    }
    if (info.IsPvpMode())
        AnnounceReadySkill();
    if (!m_refs.State->InitialFillDone)
    {
        // The blocks greet the first turn in a wave along their fall.
        if (auto* r = m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_EmotionForcePlay>(0.0f))
            r->Flag = m_refs.Generator->IsNormalSide();
        // The first look at a board with its own fall paths shows where blocks go.
        if (m_refs.Board->GetSettings().HasFallDirections)
        {
            m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_CustomFulldownArrowDirect>(0.0f);
            if (!IsSimulation())
                m_refs.State->LastFallArrowTime = m_refs.State->PlayTime;
        }
        m_refs.BlockProcess->FlipPhones();
        m_refs.State->InitialFillDone = true;
    }
    // Comes last, so the lists take in the phones flipped above and a scroll by ScrollToTarget,
    // which does no rebuild itself.
    m_refs.Board->RebuildLists();
}

// The player's first skill flies its ready mark to its icon once, the turn
// after it charged.
void ZKIngameProcess_PreStartTurn::AnnounceReadySkill()
{
    const ZKActor* me = m_refs.Actors->FindActorBySide(ZKActorSide::Me);
    ZKSkillInstance* skill = me ? me->GetSkillSet().GetSkillAt(0) : nullptr;
    if (skill == nullptr || !skill->IsJustCharged())
        return;
    // Clearing the mark keeps the event from being queued again next turn for the same charge.
    skill->ClearJustCharged();
    m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_ReadyForActiveSkill>(0.0f);
}

// The turn's owner takes the full clock; when the screen moved the turn to
// its panel, the turn change plays.
void ZKIngameProcess_PreStartTurn::ShowTurnOwner()
{
    ZKIIngameTurnScreen* screen = ShownScreen();
    if (screen == nullptr)
        return;
    const int32_t actor = m_refs.Actors->CurrentActorId;
    if (screen->SetCurrentPlayerUI(actor))
        m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_ChangedTurn>(0.0f);
    screen->SetCurrentTimeSlider(actor, 1.0f, static_cast<float>(m_refs.Properties->_LimitPlayerTurnTime));
}

void ZKIngameProcess_PreStartTurn::UpdateLineDecreasers()
{
    // The list stays for the finish phase, which sets off what it holds.
    m_refs.Board->RefreshLineDecreasers();
}

// Tops the play area up to StageRuleValue firecrackers by turning plain red or potion blocks into
// them. With a value of 5 and 3 already there, two candidates change; with fewer candidates than
// needed, all of them do.
void ZKIngameProcess_PreStartTurn::MakeFirecrackers()
{
    const ZKIngamePlayState& state = *m_refs.State;
    if (state.StageRule != ZKStageRule::MakeFirecracker || !m_refs.Info->IsPvpMode() ||
        !m_refs.InputMode->IsNone())
        return;
    ZKBoardModel& board = *m_refs.Board;
    const ZKPlayArea area = m_refs.BlockProcess->GetPlayArea(true);
    int present = 0;
    std::vector<ZKBlock*> candidates;
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
            if (ZKBlock* b = board.GetBlock(x, y))
            {
                if (b->Type == ZKBlockType::G_Firecracker)
                    ++present;
                else if ((b->Color == ZKBlockColor::Red || b->Color == ZKBlockColor::HpPotion) &&
                         b->Type == ZKBlockType::Normal && !b->HasOverlayOrCover())
                    candidates.push_back(b);
            }
    const int need = state.StageRuleValue - present;
    if (need < 1 || candidates.empty())
        return;
    ZKRandom& rng = *m_refs.Random;
    const int n = static_cast<int>(candidates.size());
    // Random swaps mix the list, so the blocks taken from its front do not simply come from the
    // first rows scanned. Both numbers are drawn on each of the 100 passes, even if they turn out
    // equal, so the loop makes 200 Range calls whatever the list's length. Changing that count
    // shifts what later users of the same generator draw.
    for (int i = 0; i < 100; ++i)
    {
        const int a = rng.Range(0, n);
        const int b = rng.Range(0, n);
        if (a != b)
            std::swap(candidates[static_cast<size_t>(a)], candidates[static_cast<size_t>(b)]);
    }
    for (int i = 0; i < need && i < n; ++i)
    {
        ZKBlock* b = candidates[static_cast<size_t>(i)];
        b->Color = ZKBlockColor::Gimmick;
        b->Type = ZKBlockType::G_Firecracker;
        b->Hp = 1;
    }
}
