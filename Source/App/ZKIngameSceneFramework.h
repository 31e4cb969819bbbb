#pragma once

#include "ZKIIngameEffectManager.h"
#include "ZKIIngameMainScreen.h"
#include "ZKIIngameSound.h"
#include "ZKIIngameTutorialController.h"
#include "ZKIngameRequestBridge.h"
#include "ZKIngameSceneArgs.h"
#include "ZKIngameStartInfo.h"
#include "ZKInputEventHandler.h"
#include "ZKRequestShared.h"
#include "ZKSceneBase.h"

#include <cstdint>
#include <memory>
#include <string>

class ZKIIngamePresentation;
class ZKIngameContext;
class ZKIngameSceneHost;
class ZKTableStartInfoSource;

// The scene that hosts a play: it builds the main screen, the sound, the
// effects and the tutorial through their ports (ZKIngameSceneParts), owns
// the play's context for the whole visit, starts the play, relays pause and
// answers the scene messages that end, restart or decorate it.
class ZKIngameSceneFramework final : public ZKSceneBase, public ZKInputEventHandler
{
public:
    // An immediate restart in this many cleans the resource cache.
    static constexpr int32_t RestartsPerCleanup = 5;
    static constexpr int FastForwardUpdatesPerFrame = 100;
    // The stand-in lines drawn while no HUD draws, and the box of a stage
    // that cannot be played.
    static constexpr uint32_t StandInStageText = 900724;
    static constexpr uint32_t StandInMovesText = 900725;
    static constexpr uint32_t NoStageText = 900727;
    static constexpr uint32_t StageCannotStartText = 900729;

    ZKIngameSceneFramework();
    ~ZKIngameSceneFramework() override;

    void OnRelease() override;
    void OnSetArgument(const ZKSceneChangeArgs* argument) override;
    engine::Routine OnStartRoutine() override;
    void OnLateUpdate() override {}
    engine::Routine OnSceneLoadDoneRoutine() override;
    void OnStartedUpdate() override;
    void OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list) override;
    void OnInitialize() override {}
    void OnDraw(engine::DrawList& list) override;
    void OnMessageProc(const ZKUIMessage& message) override;
    bool OnInputEvent(ZKInputEventType event) override;
    // The application's pause reaches the play (a network play counts it).
    void OnPause(bool paused) override;

    void StartGame();
    // The entry of a main level, a puzzle level or a Merge Match play goes to
    // the request processor before its play: the heart or the tickets are
    // spent there and the later clear is accepted. A refused entry leaves for
    // the field as a loss; false then.
    bool EnterPlay(bool isRetry, const ZKIngameRequestBridge::EntryBoosts& boosts = {});
    void RequestPause();
    void GiveUpFromPause();
    void GoToField(bool isWin);
    // After a Merge Match end: the season's current level, entered and
    // played in this scene; back to the field as a loss when refused.
    void EnterNextMergeMatch();
    void RestartWithStartInfo();

    ZKIngameContext* GetContext() const { return m_context.get(); }
    const ZKIngameStartInfo& GetStartInfo() const { return m_startInfo; }
    int32_t GetRestartCount() const { return m_restartCount; }
    bool IsWaitForLoaded() const { return m_waitForLoaded; }
    // Views are only hidden, not destroyed, while the board is rebuilt.
    bool IsKeepViewsOnRestart() const { return m_keepViewsOnRestart; }
    bool IsTutorialFocusOn() const { return m_tutorialFocusOn; }
    bool IsTutorialUpdateEnabled() const { return m_tutorialUpdateEnabled; }
    // Why the play could not be set up; empty when it was.
    const std::string& GetSetupError() const { return m_setupError; }
    const ZKIngameSceneHost* GetHost() const { return m_host.get(); }
    ZKIIngameMainScreen* GetMainScreen() const { return m_mainUI.get(); }
    ZKIIngameEffectManager* GetEffectManager() const { return m_effectManager.get(); }
    ZKIIngameSound* GetSoundSystem() const { return m_soundSystem.get(); }

private:
    bool SetupPlay();
    void ShowStoryFade(bool fadeIn, float duration);
    void SetTutorialFocus(bool on, bool raise, const std::vector<ZKGridPoint>& points, float delay);
    void ApplyBoughtItems(const std::vector<ZKItemGrant>& bought);
    bool CanPause() const;
    bool IsPvp() const;
    engine::Routine WaitLoadingThenGoToField(bool isWin);
    void RegisterMessages(bool on);
    std::string StageName() const;

    // In the order the scene builds them; released in another (OnRelease).
    std::unique_ptr<ZKIIngameMainScreen> m_mainUI;
    std::unique_ptr<ZKIIngameEffectManager> m_effectManager;
    std::unique_ptr<ZKIngameContext> m_context;
    std::unique_ptr<ZKIIngameSound> m_soundSystem;
    ZKIngameStartInfo m_startInfo;
    std::unique_ptr<ZKIIngameTutorialController> m_tutorialController;
    int32_t m_restartCount = 0;
    bool m_waitForLoaded = false;

    bool m_setUp = false;
    // The input is locked while an end waits for the loading screen.
    bool m_waitLocked = false;
    bool m_autoPlay = false;
    // The room a match against a person is played over; left when the scene goes.
    ZKIRoomClient* m_roomClient = nullptr;
    // The field sent the entry already; the first start sends none.
    bool m_entryPaid = false;
    bool m_developerStart = false;
    bool m_keepViewsOnRestart = false;
    bool m_tutorialFocusOn = false;
    bool m_tutorialUpdateEnabled = false;
    std::string m_setupError;
    // The stage the scene was asked to play, also when it could not be built.
    uint32_t m_askedStageUid = 0;
    std::unique_ptr<ZKIngameSceneHost> m_host;
    std::unique_ptr<ZKIIngamePresentation> m_presentation;
    std::unique_ptr<ZKTableStartInfoSource> m_stages;
    // Answers that may come after the scene is gone check it first.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
