#include "ZKIngameTutorial.h"

#include "ZKTutorialNames.h"
#include "ZKTutorialSequencePlayer.h"
#include "ZKUIRoot.h"

ZKIngameTutorial::ZKIngameTutorial()
{
    const ZKUIRoot* root = ZKUIRoot::Instance();
    m_controller.Init(root ? root->TutorialParent() : nullptr);
    m_controller.SetScope(ZKTutorialController::Scope::Ingame);
}

// A popup over the play (the save's choice, a notice) is answered before a
// tutorial takes the screen: the tutorial's layer would cover its buttons.
// Nor does one start once the play is over.
void ZKIngameTutorial::Tick()
{
    m_controller.Tick(!m_playOver && !ZKTutorialController::IsPopupOpen());
}

const ZKTutorialData* ZKIngameTutorial::OnStageStart(uint32_t stageUid, bool resumed)
{
    if (!resumed)
        m_controller.NotifyTrigger(ZKTutorialStartConditionType::IngameUseSkill, stageUid);
    m_controller.NotifyTrigger(ZKTutorialStartConditionType::IngameStageStart, stageUid);
    return m_controller.DueTutorial();
}

void ZKIngameTutorial::OnOperation(ZKTutorialCompleteType op, uint32_t value1, uint32_t value2)
{
    ZKTutorialNames::TryCompleteByOperation(op, value1, value2);
}

void ZKIngameTutorial::OnInputReady(bool effectsIdle)
{
    // The first step of a play shows as soon as the board waits; a later one
    // waits for the board's effects to be over unless its row lets them play on.
    const ZKTutorialSequencePlayer* step = m_controller.CurrentStep();
    if (step == nullptr || step->IsRunning() || step->Data() == nullptr ||
        ZKTutorialController::IsPopupOpen())
        return;
    if (m_controller.CurrentStepIndex() == 0 || !step->Data()->IsStopIngameEffect || effectsIdle)
        m_controller.BeginCurrentStep();
}

bool ZKIngameTutorial::IsHoldingTurn() const
{
    const ZKTutorialSequencePlayer* step = m_controller.CurrentStep();
    return step != nullptr && step->Data() != nullptr && step->Data()->IsStopMainProcess;
}

bool ZKIngameTutorial::IsSkillFull() const
{
    const ZKTutorialSequencePlayer* step = m_controller.CurrentStep();
    return step != nullptr && step->Data() != nullptr && step->Data()->IsSkillFull;
}

// The tutorial layer lies above the popups: a lesson left when the play
// ended (the opponent won first, a clock ran out) would cover the result.
void ZKIngameTutorial::SetPlayOver(bool over)
{
    m_playOver = over;
    if (over)
        m_controller.EndWithPlay();
}
