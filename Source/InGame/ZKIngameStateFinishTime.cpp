/*
 * Runs the end-of-stage bonus as a step machine and then hands over to the result. OnEnter picks
 * the first step by stage mode, and OnStep advances from there. FullStepDown and Match alternate
 * until the board is still; CloseOrContinue then either feeds the loop with new specials or stores
 * the gold and finishes. OnUpdate separately counts time towards the skip button. Skipping changes
 * flags and rendering but not the step, so a skipped bonus goes through the same steps, and OnExit
 * takes back the skip rendering and the button.
 */
#include "ZKIngameStateFinishTime.h"

#include "ZKBlockHitProcessor.h"
#include "ZKGamePropertyData.h"
#include "ZKIIngamePresentation.h"
#include "ZKIIngameTurnScreen.h"
#include "ZKIngameContext.h"
#include "ZKIngameFrame.h"
#include "ZKIngameInfoData.h"
#include "ZKIngamePlayState.h"
#include "ZKRandom.h"

bool ZKIngameStateFinishTime::OnEnter(const ZKIngameProcessArg*)
{
    m_isSkipped = false;
    m_turnsConverted = false;
    m_skipCountdown = true;
    m_skipTimer = 0.0f;
    m_clearGold = 0;
    ZKIngameInfoData& info = *m_refs.Info;
    switch (info.StageMode)
    {
    case ZKStageMode::MoveTurn:
        // The bonus is not part of the recorded play: it draws from a seed
        // of its own, taken from the context's tick source.
        m_refs.Random->SetSeed(m_refs.Context->DrawFinishTimeSeed());
        m_step = Step::DestroyOtherBlocks;
        info.IsFinishTime = true;
        break;
    case ZKStageMode::MergeMatch:
        // Merge Match starts past the two line decreaser steps and does not reseed the random
        // source.
        m_step = Step::Setting;
        info.IsFinishTime = true;
        break;
    case ZKStageMode::Puzzle:
    case ZKStageMode::Pvp:
        // No bonus here: the state finishes during its own entry, with the countdown off and
        // before a wait time is set.
        m_step = Step::None;
        m_skipCountdown = false;
        SetNextKind(ZKIngameProcessKind::ResultGame);
        Finish();
        return true;
    }
    SetWaitTime(m_refs.Properties->m_DelayFinishTimeDirectTime);
    return true;
}

void ZKIngameStateFinishTime::Skip()
{
    if (m_isSkipped)
        return;
    m_isSkipped = true;
    m_skipCountdown = false;
    m_refs.Presentation->SetSkipRender(true);
    // CloseOrContinue holds a skipped bonus back until this flag is set.
    m_refs.State->FinishTimeDirectDone = true;
    if (ZKIIngameTurnScreen* screen = ShownScreen())
        screen->SetActiveFinishTimeSkipBtn(false);
}

void ZKIngameStateFinishTime::OnUpdate(const ZKIngameFrame& frame)
{
    if (!m_skipCountdown)
        return;
    m_skipTimer += frame.Delta;
    if (m_skipTimer >= m_refs.Properties->m_DelayFinishTimeShowSkipTime)
        ArmSkipButton();
}

void ZKIngameStateFinishTime::ArmSkipButton()
{
    // Cleared before the screen is looked up, so each countdown tries once: if no screen is shown
    // at that moment, later frames do not retry.
    m_skipCountdown = false;
    ZKIIngameTurnScreen* screen = ShownScreen();
    if (screen == nullptr)
        return;
    // The screen may keep this action longer than the state lives. The weak handle expires with
    // m_self, and a click after that does nothing.
    screen->SetFinishTimeSkipFunc(
        [self = std::weak_ptr<ZKIngameStateFinishTime*>(m_self)]
        {
            if (const auto state = self.lock())
                (*state)->Skip();
        });
    screen->SetActiveFinishTimeSkipBtn(true);
    screen->PlayFinishTimeSkipButtonDirect();
}

void ZKIngameStateFinishTime::OnExit()
{
    m_skipCountdown = false;
    // Skip rendering is switched on only by Skip, so only a skipped bonus has to switch it off.
    if (m_isSkipped)
        m_refs.Presentation->SetSkipRender(false);
    ZKIIngameTurnScreen* screen = ShownScreen();
    if (screen == nullptr)
        return;
    // A later click must not reach a bonus that is over.
    screen->SetFinishTimeSkipFunc(nullptr);
    if (!m_isSkipped)
        screen->SetActiveFinishTimeSkipBtn(false);
}

void ZKIngameStateFinishTime::OnStep()
{
    ZKBlockHitProcessor& process = *m_refs.BlockProcess;
    switch (m_step)
    {
    case Step::None:
        break;
    case Step::DestroyOtherBlocks:
        process.DestroyListedLineDecreasers();
        m_step = Step::ProcessOtherBlocks;
        break;
    case Step::ProcessOtherBlocks:
        process.RemoveSpentLineDecreasers();
        m_step = Step::Setting;
        break;
    case Step::Setting:
    {
        // The countdown starts again from zero, so time spent in the line decreaser steps does not
        // count towards the button's delay.
        m_turnsConverted = false;
        m_skipCountdown = true;
        m_skipTimer = 0.0f;
        const ZKIngameInfoData& info = *m_refs.Info;
        // In Merge Match m_clearGold keeps the 0 from OnEnter, so the final sum holds the
        // processor's gold alone.
        const bool paysGold = !info.IsMergeMatchMode() && !info.IsPvpMode();
        // The clear itself pays the stage's gold; the bonus adds to it.
        if (paysGold)
            m_clearGold = m_refs.State->GetClearRewardGold(
                m_refs.Context ? m_refs.Context->GetServices().ContentsCommon : nullptr);
        if (ZKIIngameTurnScreen* screen = ShownScreen())
        {
            screen->SetActiveFinishTimeDirectGroup(true);
            // Its counter takes the mission icons' place.
            if (paysGold)
            {
                screen->SettingForGoldUI();
                screen->SetRewardGold(m_clearGold + static_cast<int32_t>(process.GetRewardGold()));
            }
        }
        m_step = Step::FullStepDown;
        break;
    }
    case Step::FullStepDown:
        FullStepDown();
        m_step = Step::Match;
        break;
    case Step::Match:
        if (process.ExecuteFinishSpecials())
        {
            m_step = Step::FullStepDown;
            return;
        }
        switch (RunMatchPass())
        {
        // Busy leaves the step on Match, so the next OnStep asks again, starting with the
        // specials.
        case MatchPass::Busy:
            return;
        case MatchPass::Work:
            m_step = Step::FullStepDown;
            return;
        case MatchPass::Still:
            CloseOrContinue();
            break;
        }
        break;
    }
}

void ZKIngameStateFinishTime::CloseOrContinue()
{
    ZKBlockHitProcessor& process = *m_refs.BlockProcess;
    // Match asked this before its pass; asking again on the still board keeps the bonus from
    // closing while a special can go off.
    if (process.ExecuteFinishSpecials())
    {
        m_step = Step::FullStepDown;
        return;
    }
    const ZKIngameInfoData& info = *m_refs.Info;
    if (!m_turnsConverted && !info.IsMergeMatchMode() && !info.IsPvpMode())
    {
        // Set before the call, so the turns are converted at most once even if no special comes of
        // it. On success the loop returns to Match, and the next still board goes on to the close.
        m_turnsConverted = true;
        if (process.MakeSpecialsFromRemainingTurns())
        {
            m_step = Step::Match;
            return;
        }
    }
    if (m_isSkipped && !m_refs.State->FinishTimeDirectDone)
        return;
    // With a clear gold of 100 and 40 earned in the bonus, Gold becomes 140. It is assigned, not
    // added to.
    m_refs.State->Gold = m_clearGold + static_cast<int32_t>(process.GetRewardGold());
    // A skipped bonus shows its final gold without counting up to it.
    if (m_isSkipped && !info.IsMergeMatchMode())
        if (ZKIIngameTurnScreen* screen = ShownScreen())
            screen->SetGoldNoDirect(m_refs.State->Gold);
    SetNextKind(ZKIngameProcessKind::ResultGame);
    Finish();
}
