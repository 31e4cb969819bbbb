/*
 * Connects the console to the app's key events and to the world's templates. Register installs the
 * listener, which passes each event to OnKey; there the two console keys open or close the popup
 * and the rest goes to the selected input field. Unregister takes the listener and the tool scenes
 * out again.
 */
#include "ZKDebugBoot.h"

#include "ZKAppView.h"
#include "ZKCheatInputField.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_Cheat.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"
#include "ZKToolSceneSteps.h"

#include "engine/Platform.h"
#include "engine/World.h"

void ZKDebugBoot::Register()
{
    if (engine::World* world = engine::World::Current())
        ZKPopup_Cheat::RegisterTemplate(world->GetTemplates());
    // The console's scenes page enters them.
    ZKToolScenes::Register();
    ZKAppView::SetKeyListener([](const engine::InputEvent& event) { OnKey(event); });
}

void ZKDebugBoot::Unregister()
{
    ZKToolScenes::Unregister();
    ZKAppView::SetKeyListener(nullptr);
}

bool ZKDebugBoot::OnKey(const engine::InputEvent& event)
{
    using Code = engine::InputEvent::KeyCode;
    if (event.kind == engine::InputEvent::Kind::Key &&
        (event.key == Code::Console || event.key == Code::ConsoleTools))
    {
        // Tested before the loading check, so an open console can be closed even while a scene
        // loads. Either key closes it, whichever one opened it.
        if (ZKPopupOpener::IsPopupShown(ZKPopupType::Cheat))
            return ZKPopupOpener::ClosePopup(ZKPopupType::Cheat);
        // Over a scene that is up, never over a loading screen.
        const auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance();
        if (!manager || manager->IsLoading() || !ZKPopupManager::Instance())
            return false;
        // Register skips the template when there is no world yet, so it is registered here again
        // with the world that is current now.
        if (engine::World* world = engine::World::Current())
            ZKPopup_Cheat::RegisterTemplate(world->GetTemplates());
        // Both keys open the same popup; the flag tells it that the tools key was used.
        return ZKPopup_Cheat::Open(event.key == Code::ConsoleTools);
    }
    return ZKCheatInputField::Route(event);
}
