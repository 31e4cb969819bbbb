#pragma once

#include "ZKInputEventHandler.h"
#include "ZKRequestShared.h"
#include "ZKSceneBase.h"
#include "ZKTriPeaksStageStartInfo.h"

#include <functional>
#include <memory>
#include <vector>

class ZKIIngameSound;
class ZKInventoryState;
class ZKTriPeaksIngameSystem;
class ZKTriPeaksSceneOutside;
class ZKTutorialController;
class ZKUITPSIngameMain;


// The TriPeaks card game's scene: it builds the main screen, the tutorial
// and the play's system behind the loading screen, starts the play, ticks it
// every frame (not while the pause menu is up), answers the restart, end and
// purchase messages and the back key, and goes back to the field's TriPeaks
// tab when the play ends.
class ZKTriPeaksSceneFramework final : public ZKSceneBase, public ZKInputEventHandler
{
public:
    // The fifth restart in one visit cleans the resource cache.
    static constexpr int32_t RestartsPerCleanup = 5;
    // Where the player's items are (the game sets it at boot).
    static void SetInventorySource(std::function<ZKInventoryState*()> source) { s_inventory = std::move(source); }

    ZKTriPeaksSceneFramework();
    ~ZKTriPeaksSceneFramework() override;

    void OnRelease() override;
    void OnSetArgument(const ZKSceneChangeArgs* argument) override;
    engine::Routine OnStartRoutine() override;
    void OnLateUpdate() override {}
    void OnStartedUpdate() override;
    void OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list) override;
    void OnInitialize() override {}
    void OnDraw(engine::DrawList& list) override;
    void OnMessageProc(const ZKUIMessage& message) override;
    bool OnInputEvent(ZKInputEventType event) override;

    void OpenPause();
    void ExitPlay();
    void RepeatTutorial();
    void ReturnToField(bool cleared);
    void StartPlay();
    // Bought items' counts reach the play's buttons.
    void ApplyBoughtConsumeItems(const std::vector<ZKItemGrant>& granted);

    ZKTriPeaksIngameSystem* GetSystem() const { return m_system.get(); }
    ZKUITPSIngameMain* GetMainUI() const { return m_mainUI.get(); }
    ZKTutorialController* GetTutorial() const { return m_tutorial.get(); }
    ZKIIngameSound* GetSoundSystem() const { return m_sound.get(); }
    const ZKTriPeaksStageStartInfo& GetStartInfo() const { return m_startInfo; }
    int32_t GetRestartCount() const { return m_restartCount; }

private:
    bool IsFree() const;
    void SetupStage(const ZKTriPeaksStageStartInfo& startInfo);
    engine::Routine ReturnAfterLoading(bool cleared);
    // The input stays locked while the way back waits for the loading screen.
    void LockWhileWaiting(bool lock);
    void RegisterMessages(bool on);

    std::unique_ptr<ZKIIngameSound> m_sound;
    std::unique_ptr<ZKUITPSIngameMain> m_mainUI;
    std::unique_ptr<ZKTriPeaksSceneOutside> m_outside;
    std::unique_ptr<ZKTriPeaksIngameSystem> m_system;
    std::unique_ptr<ZKTutorialController> m_tutorial;
    ZKTriPeaksStageStartInfo m_startInfo;
    int32_t m_restartCount = 0;
    bool m_backgroundFade = false;
    bool m_registered = false;
    bool m_leaving = false;
    bool m_waitLocked = false;
    // An end or restart asked for inside the play's tick runs after it.
    std::function<void()> m_afterTick;
    static inline std::function<ZKInventoryState*()> s_inventory;
};
