/*
 * Ties the lobby to the card game in two steps. Register hands the scene manager a factory and the
 * lobby an entry function, and keeps the inventory source for later use. An entry then sends a
 * request, turns its answer into start info together with the player's inventory, and passes that
 * to the scene manager as the new scene's argument. A failed entry stays where it is and reports
 * back through the caller's callback.
 */
#include "ZKTriPeaksSceneBoot.h"

#include "ZKLobbyBoot.h"
#include "ZKPopupOpener.h"
#include "ZKPopupRequest.h"
#include "ZKPopup_LadderGame.h"
#include "ZKRequestSender.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"
#include "ZKTriPeaksSceneFramework.h"
#include "ZKTriPeaksSceneParam.h"
#include "ZKTriPeaksStartInfoBuilder.h"
#include "ZKUILoading.h"

#include "engine/World.h"

namespace
{
// Held here besides the scene's own copy, because the start info is built before a TriPeaks scene
// exists.
std::function<ZKInventoryState*()> s_inventory;
}

void ZKTriPeaksSceneBoot::Register(std::function<ZKInventoryState*()> inventory)
{
    s_inventory = std::move(inventory);
    // The copy comes from s_inventory, since the parameter has already been moved from.
    ZKTriPeaksSceneFramework::SetInventorySource(s_inventory);
    ZKSceneFrameworkManager::SetTriPeaksSceneFactory(
        [] { return std::unique_ptr<ZKSceneBase>(std::make_unique<ZKTriPeaksSceneFramework>()); });
    // The tab's enter popup plays the level through this entry.
    ZKLobbyBoot::SetTriPeaksEntry(&ZKTriPeaksSceneBoot::EnterLevel);
    // The lobby's ladder button opens the ladder game by its popup kind.
    if (engine::World* world = engine::World::Current())
        ZKPopup_LadderGame::RegisterTemplate(world->GetTemplates());
}

void ZKTriPeaksSceneBoot::Unregister()
{
    ZKLobbyBoot::SetTriPeaksEntry(nullptr);
    ZKSceneFrameworkManager::SetTriPeaksSceneFactory(nullptr);
    ZKTriPeaksSceneFramework::SetInventorySource(nullptr);
    s_inventory = nullptr;
}

void ZKTriPeaksSceneBoot::EnterLevel(int32_t level, std::function<void()> closed)
{
    Enter(level, false, std::move(closed));
}

void ZKTriPeaksSceneBoot::EnterLevelFree(int32_t level, std::function<void()> closed)
{
    Enter(level, true, std::move(closed));
}

// The closed callback runs on failure only; a successful entry drops it uncalled.
void ZKTriPeaksSceneBoot::Enter(int32_t level, bool freeEntry, std::function<void()> closed)
{
    ZKRequestSender::EnterTriPeaksStageLevel(
        level, false, freeEntry,
        ZKPopupRequest::Locked(
            [closed](const ZKRequestRecordPtr& answer)
            {
                const auto* entered = dynamic_cast<const ZKEnterTriPeaksStageLevelResponse*>(answer.get());
                // No answer, an answer of another type, a refused one and a builder that returns
                // nothing all leave start null, so a single branch handles every failure.
                auto start = entered && entered->IsSuccess ? ZKTriPeaksStartInfoBuilder::BuildStageStartInfo(
                                                                 entered->Level, entered->StageMapUID,
                                                                 s_inventory ? s_inventory() : nullptr)
                                                           : nullptr;
                if (!start)
                {
                    ZKPopupOpener::ShowConfirmError();
                    if (closed)
                        closed();
                    return;
                }
                auto param = std::make_shared<ZKTriPeaksSceneParam>();
                param->StartInfo = *start;
                param->BackgroundFade = true;
                if (ZKUILoading* loading = ZKUILoading::Get())
                    loading->SetLoadingType(ZKLoadingType::FieldToSingle);
                if (auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance())
                    manager->NextScene(ZKSceneType::InGameTripeaks, param);
            }));
}
