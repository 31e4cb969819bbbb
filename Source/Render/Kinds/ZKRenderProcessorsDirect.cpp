/*
 * Presents turn changes, game ends, warnings, start banners, the scrolling of tall boards and
 * single sounds. The warnings and the sound are one call made in Begin, while the turn change and
 * the game end make their calls and then hold for a tuned time. Banners share a base that counts
 * down in Update and calls ShowAfter before finishing. The two board scrolls share another:
 * StartScroll once, StepScroll at each Update until it returns true, then SettleOnWindow. A
 * missing port mostly shortens the show, so the waits still run out.
 */
#include "ZKRenderProcessors.h"

#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKRenderManager.h"
#include "ZKRenderPorts.h"

namespace
{
// The margin a scroll waits beyond its board view's tween.
constexpr float ScrollMargin = 0.1f;
} // namespace

// ---- turns, warnings and ends ----

bool ZKRenderProcessor_ChangedTurn::Begin(ZKRenderData&)
{
    // Without a current actor there is no panel to turn: nothing shows and
    // the turn is not held.
    ZKRenderActor actor;
    ZKIRenderKindPort* port = Kinds();
    if (!port || !port->GetCurrentActor(actor))
    {
        WaitFor(0.0f);
        return true;
    }
    const ZKGamePropertyData& p = Tuning();
    port->PlayChangeTurnAnim(actor.ActorId);
    Play(actor.IsEnemy ? ZKIngameSoundKind::Common_ChangeEnemyTurn : ZKIngameSoundKind::Common_ChangeMyTurn);
    port->ShowAndHideSupplyImageAll(actor.FirstRow, actor.EndRow, p.m_PvpShowAndHideSupplyImageDuration,
                                    false);
    WaitFor(p.m_pvpTurnChangeDirectTime);
    return true;
}

bool ZKRenderProcessor_GameWinLoseAnim::Begin(ZKRenderData&)
{
    const ZKGamePropertyData& p = Tuning();
    const ZKIngameInfoData* info = Services().Info;
    ZKIRenderKindPort* port = Kinds();
    // True just when there is a port, which is why the PvP branch may use the port without another
    // test once won holds.
    const bool won = port && port->IsStageWon();
    // The win values stand unless PvP or merge match replaces them. PvP is tested first and splits
    // by result; a merge match has one end and waits the losing time whatever the result.
    ZKRenderGameEnd end = ZKRenderGameEnd::Win;
    float wait = p.m_DelayGameWinTime;
    if (info && info->IsPvpMode())
    {
        end = !won ? ZKRenderGameEnd::PvpLose
                   : (port->IsWinByGiveup() ? ZKRenderGameEnd::PvpWinWithGiveup : ZKRenderGameEnd::PvpWin);
        wait = won ? p.m_DelayPvpGameWinTime : p.m_DelayPvpGameLoseTime;
    }
    else if (info && info->IsMergeMatchMode())
    {
        end = ZKRenderGameEnd::MergeMatchEnd;
        wait = p.m_DelayGameLoseTime;
    }
    if (port)
        port->PlayGameEnd(end);
    WaitFor(wait);
    return true;
}

template <> bool ZKRenderProcessor_ImpossibleSwapBlockWarning::Begin(ZKRenderData& data)
{
    const auto& warning = static_cast<ZKRenderData_ImpossibleSwapBlockWarning&>(data);
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayImpossibleSwapWarning(warning.Cell, warning.Value != 0);
    return true;
}

template <> bool ZKRenderProcessor_ImpossibleSelectBlockWarning::Begin(ZKRenderData& data)
{
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayImpossibleSelectWarning(static_cast<ZKRenderData_ImpossibleSelectBlockWarning&>(data).Cell);
    return true;
}

template <> bool ZKRenderProcessor_NotMatchForceGameEnd::Begin(ZKRenderData&)
{
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayNotMatchForceGameEnd();
    return true;
}

// The record lists the merge's cells, its first cell first, and the
// pattern kind in its value.
template <> bool ZKRenderProcessor_MakeSpecialBlockExpalin::Begin(ZKRenderData& data)
{
    const auto& explain = static_cast<ZKRenderData_MakeSpecialBlockExpalin&>(data);
    ZKIRenderKindPort* port = Kinds();
    // The early return for an empty list also keeps the division by the cell count below from
    // dividing by zero.
    if (!port || explain.Cells.empty())
        return true;
    ZKFloatPoint centre;
    for (const ZKGridPoint c : explain.Cells)
    {
        centre.X += static_cast<float>(c.x);
        centre.Y += static_cast<float>(c.y);
    }
    const auto n = static_cast<float>(explain.Cells.size());
    // The mean of the cells, so it may fall between two: (2, 3) and (2, 4) give (2, 3.5).
    centre = {centre.X / n, centre.Y / n};
    // Judged from the first two cells alone: (2, 3) then (3, 3) is horizontal, (2, 3) then (2, 4)
    // is not, and a single cell counts as not horizontal.
    const bool horizontal = explain.Cells.size() > 1 && explain.Cells[0].x != explain.Cells[1].x;
    port->PlayMakeSpecialBlockExplain(explain.Value, centre, horizontal);
    return true;
}

// ---- start banners ----

void ZKRenderStartBanner::StartBanner(float seconds, bool lockStartInput)
{
    m_duration = seconds;
    m_started = false;
    m_start = 0.0f;
    if (lockStartInput)
        if (ZKIRenderKindPort* port = Kinds())
            port->SetActiveStartGameLocker(true);
}

void ZKRenderStartBanner::Update()
{
    // The clock starts at the first Update and not in Begin. A banner of 2 seconds first updated
    // at 0.1 ends once the elapsed time reaches 2.1, and one of 0 seconds still takes two Updates.
    if (!m_started)
    {
        m_started = true;
        m_start = GetElapsedTime();
        return;
    }
    if (GetElapsedTime() - m_start < m_duration)
        return;
    if (ZKIRenderKindPort* port = Kinds())
        ShowAfter(*port);
    Finish();
}

// The start-game step hands the banner no input lock.
bool ZKRenderProcessor_PvpStartDirect::Begin(ZKRenderData&)
{
    ZKIRenderKindPort* port = Kinds();
    StartBanner(port ? port->PlayPvpStartDirect(false) : 0.0f, false);
    return true;
}

// The start-game step hands the banner no mission list and no input lock.
bool ZKRenderProcessor_StageStartDirect::Begin(ZKRenderData&)
{
    m_missions.clear();
    ZKIRenderKindPort* port = Kinds();
    // The port returns how long the banner lasts, and that drives both the icon hiding and the
    // countdown.
    const float seconds = port ? port->PlayStageStartDirect(m_missions, false) : 0.0f;
    // The HUD's icons wait for the banner's copies to land on them.
    m_iconsHidden = port && seconds > 0.0f;
    if (m_iconsHidden)
        port->SetActiveMissionIconAll(false);
    StartBanner(seconds, false);
    return true;
}

void ZKRenderProcessor_StageStartDirect::ShowAfter(ZKIRenderKindPort& port)
{
    // Cleared here so that End, which follows a normal finish, doesn't show the icons a second
    // time.
    m_iconsHidden = false;
    port.SetActiveMissionIconAll(true);
}

// Brings the icons back when the processor ends before its countdown did; otherwise they would
// stay hidden.
void ZKRenderProcessor_StageStartDirect::End()
{
    if (!m_iconsHidden)
        return;
    if (ZKIRenderKindPort* port = Kinds())
        ShowAfter(*port);
    m_iconsHidden = false;
}

// ---- tall boards ----

void ZKRenderBoardScroll::StartScroll(const ZKCurve& curve, float seconds)
{
    ZKIRenderKindPort* port = Kinds();
    if (port)
        port->SetActiveMultiLineBGTop(true);
    // The wait follows the tween time the port reports and not the seconds asked for: a tween of
    // 1.2 waits 1.3. Without a port just the margin is waited.
    const float tween = port ? port->PlayMultiRoundBoardDirect(curve, seconds) : 0.0f;
    m_start = GetElapsedTime();
    m_wait = tween + ScrollMargin;
}

// Call it at each Update of a scroll, as it also moves the cells' gradient along; true means that
// the tween and its margin are over.
bool ZKRenderBoardScroll::StepScroll()
{
    if (ZKIRenderKindPort* port = Kinds())
        port->MovingCellGradientColor();
    return GetElapsedTime() - m_start > m_wait;
}

// Brings blocks, cells and the manager's visible rows in line with the board's current window. Run
// it after the scroll, because it narrows the row range that NextStageRound widened in its Begin.
void ZKRenderBoardScroll::SettleOnWindow()
{
    const ZKRenderServices& s = Services();
    const ZKBoardModel* board = s.Board;
    if (!board)
        return;
    if (s.Blocks)
        for (int i = 0; i < s.Blocks->GetCount(); ++i)
            if (ZKIRenderBlock* b = s.Blocks->GetByIndex(i); b && b->IsActive())
                b->SetActiveIdleParticle(board->IsInPlayWindow(b->GetGridPoint()));
    if (ZKIRenderKindPort* port = Kinds())
    {
        port->UpdateCellGradientColor(board->GetLeft(), board->GetRight(), board->GetTop(),
                                      board->GetBottom());
        port->UpdateCellActive(board->GetTop(), board->GetBottom());
    }
    if (s.Manager)
        s.Manager->SetVisibleRowRange(board->GetTop(), board->GetBottom());
}

// The record carries the old window's rows in its cell (top, bottom), the
// rows moved in its value and a new round in its flag.
bool ZKRenderProcessor_NextStageRound::Begin(ZKRenderData& data)
{
    const auto& round = static_cast<ZKRenderData_NextStageRound&>(data);
    m_moveRows = round.Value;
    m_isNewRound = round.Flag;
    m_state = State::HideSupplyImageAll;
    m_fadeWait = 0.0f;
    const ZKRenderServices& s = Services();
    if (s.Board)
    {
        // The rows between the old top and the new bottom show while the
        // board scrolls over them.
        if (ZKIRenderKindPort* port = Kinds())
            port->UpdateCellActive(round.Cell.x, s.Board->GetBottom());
        if (s.Manager)
            s.Manager->SetVisibleRowRange(round.Cell.x, s.Board->GetBottom());
    }
    return true;
}

void ZKRenderProcessor_NextStageRound::Update()
{
    const ZKGamePropertyData& p = Tuning();
    ZKIRenderKindPort* port = Kinds();
    // Each state ends its step, so hiding, starting the scroll and the first StepScroll fall in
    // separate Updates.
    switch (m_state)
    {
    case State::HideSupplyImageAll:
        m_fadeWait = 0.0f;
        m_state = State::MoveNextRound;
        // A move within the same round, or one without supply images, keeps a wait of 0 and
        // scrolls at the next step.
        if (m_isNewRound && port && port->IsExistSupplyImage())
        {
            port->HideSupplyImageAll(p.m_NextRoundHideSupplyImageDuration);
            m_fadeWait = p.m_NextRoundHideSupplyImageDuration;
        }
        break;
    case State::MoveNextRound:
        if (GetElapsedTime() <= m_fadeWait)
            break;
        // The tuned row count picks the curve: fewer rows take the first, that many or more the
        // second. The time grows by row, so a least time of 0.5 with 0.1 per row asks for 0.9 over
        // 4 rows.
        StartScroll(m_moveRows < p.m_NextRoundStartRoundCurve02MoveY ? p.m_NextRoundCurve01
                                                                     : p.m_NextRoundCurve02,
                    p.m_NextRoundMoveDurationMinTime +
                        p.m_NextRoundMoveDurationPerMoveY * static_cast<float>(m_moveRows));
        m_state = State::WaitForEnd;
        break;
    case State::WaitForEnd:
        if (!StepScroll())
            break;
        // The window has reached the board's last row, so nothing lies below it.
        if (port && Services().Board && Services().Board->GetBottom() == Services().Board->GetHeight())
            port->SetActiveMultiLineBGBottom(false);
        SettleOnWindow();
        Finish();
        break;
    }
}

bool ZKRenderProcessor_MoveToStartMultiRound::Begin(ZKRenderData&)
{
    const ZKBoardModel* board = Services().Board;
    // The distance from the window's bottom to the board's end: a height of 30 with the bottom at
    // 12 gives 18 rows. Without a board it is 0, and the scroll takes its least time.
    m_moveRows = board ? board->GetHeight() - board->GetBottom() : 0;
    m_moving = false;
    return true;
}

void ZKRenderProcessor_MoveToStartMultiRound::Update()
{
    const ZKGamePropertyData& p = Tuning();
    if (!m_moving)
    {
        // Started in the first Update, with a least time and a time per row separate from those of
        // the next round.
        StartScroll(p.m_NextRoundCurve01,
                    p.m_NextRoundMoveToStartDurationMinTime +
                        p.m_NextRoundMoveToStartDurationPerMoveY * static_cast<float>(m_moveRows));
        m_moving = true;
        return;
    }
    if (!StepScroll())
        return;
    if (ZKIRenderKindPort* port = Kinds())
    {
        // Supply images and the top background change back just after the scroll is over; the fade
        // in uses the same duration as the next round's fade out.
        port->ShowSupplyImageAll(p.m_NextRoundHideSupplyImageDuration);
        port->SetActiveMultiLineBGTop(false);
    }
    SettleOnWindow();
    Finish();
}

template <> bool ZKRenderProcessor_PlaySound::Begin(ZKRenderData& data)
{
    // The record's value is the sound kind's own number, so it depends on the enum's numbering.
    Play(static_cast<ZKIngameSoundKind>(static_cast<ZKRenderData_PlaySound&>(data).Value));
    return true;
}
