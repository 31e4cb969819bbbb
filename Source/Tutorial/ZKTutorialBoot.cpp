#include "ZKTutorialBoot.h"

#include "ZKIngameSceneParts.h"
#include "ZKIngameTutorial.h"
#include "ZKPopupObject.h"
#include "ZKTutorialMainUI.h"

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
}

void ZKTutorialBoot::Unregister()
{
    ZKTutorialController::SetProgressSource(nullptr);
    ZKIngameSceneParts::Get().TutorialController = nullptr;
    ZKPopupObject::SetTutorialStepQuery(nullptr);
}
