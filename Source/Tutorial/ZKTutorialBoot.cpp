#include "ZKTutorialBoot.h"

#include "ZKIngameSceneParts.h"
#include "ZKIngameTutorial.h"
#include "ZKPopupObject.h"
#include "ZKPopupServices.h"
#include "ZKTutorialMainUI.h"
#include "ZKTutorialNames.h"
#include "ZKTutorialSequencePlayer.h"
#include "ZKUIEffectDirects.h"

#include "engine/ui/Widget.h"

#include <memory>

void ZKTutorialBoot::Register(ZKTutorialController::ProgressSource progress)
{
    ZKTutorialController::SetProgressSource(std::move(progress));
    ZKIngameSceneParts::Get().TutorialController = [] { return std::make_unique<ZKIngameTutorial>(); };
    ZKPopupObject::SetTutorialStepQuery(
        []
        {
            const ZKTutorialController* controller = ZKTutorialController::Instance();
            return controller != nullptr && controller->IsStepRunning();
        });
    // The stage-enter popup asks whether its free booster is a tutorial's
    // gift, and so raises the tutorial that shows it.
    ZKPopupServices::Get().FreeBoostTutorialPending = [](int32_t bestLevel)
    {
        ZKTutorialController* controller = ZKTutorialController::Instance();
        const uint32_t level = bestLevel > 0 ? static_cast<uint32_t>(bestLevel) : 0u;
        constexpr auto kind = ZKTutorialStartConditionType::EnterIngameUIForFreeBoostNoSkil;
        if (controller == nullptr || !controller->CanTrigger(kind, level))
            return false;
        controller->NotifyTrigger(kind, level);
        return true;
    };
    // The extra move's banner has played out: a step waiting for it ends,
    // and the next one shows at once.
    ZKUIEffect_OneMoreTime::SetOnPlayedOut(
        []
        {
            if (!ZKTutorialNames::TryCompleteByOperation(ZKTutorialCompleteType::OnemoreTime, 0, 0))
                return;
            if (ZKTutorialController* controller = ZKTutorialController::Instance(); controller && controller->IsStepRunning())
                controller->BeginCurrentStep();
        });
    // A step that stops the board's effects holds the banner where it is.
    ZKUIEffect_OneMoreTime::SetFrozenWhile(
        []
        {
            const ZKTutorialController* controller = ZKTutorialController::Instance();
            const ZKTutorialSequencePlayer* step = controller ? controller->CurrentStep() : nullptr;
            return step != nullptr && step->Data() != nullptr && step->Data()->IsStopIngameEffect;
        });
}

void ZKTutorialBoot::Unregister()
{
    ZKTutorialController::SetProgressSource(nullptr);
    ZKIngameSceneParts::Get().TutorialController = nullptr;
    ZKPopupObject::SetTutorialStepQuery(nullptr);
    ZKPopupServices::Get().FreeBoostTutorialPending = nullptr;
    ZKUIEffect_OneMoreTime::SetOnPlayedOut(nullptr);
    ZKUIEffect_OneMoreTime::SetFrozenWhile(nullptr);
}
