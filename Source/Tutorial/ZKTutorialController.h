#pragma once

#include "ZKTutorialData.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Object;
}
class ZKPlayerTutorialManager;
class ZKTutorialMainUI;
class ZKTutorialSequencePlayer;

// Runs at most one tutorial at a time over whatever screen shows: takes the
// first ready tutorial of the player's progress when nothing holds the
// input, shows its steps one after another on the tutorial layer, waits for
// each step's operation (a click, or what the game flow reports), and sends
// the start and clear requests the tutorial asks for. A scene makes one
// while it loads, ticks it every frame and releases it when it unloads.
class ZKTutorialController final
{
public:
    // Where the player's progress lives (the user-data registry's module).
    using ProgressSource = std::function<ZKPlayerTutorialManager*()>;
    static void SetProgressSource(ProgressSource source);
    // The booted game's progress; none before sign-in.
    static ZKPlayerTutorialManager* Progress();

    ZKTutorialController();
    ~ZKTutorialController();
    ZKTutorialController(const ZKTutorialController&) = delete;
    ZKTutorialController& operator=(const ZKTutorialController&) = delete;

    static ZKTutorialController* Instance();
    // The tutorial running now, else the first one ready to start; none: nullptr.
    const ZKTutorialData* DueTutorial() const;

    bool Init(engine::Object* parent);
    // Which tutorials this scene runs: the match-3 scene the play's kinds, the
    // card game's scene its own, the lobby the others; one left unfinished
    // waits for its own scene.
    enum class Scope
    {
        Any,
        Ingame,
        Lobby,
        TriPeaks,
    };
    static Scope ScopeOf(const ZKTutorialData& tutorial);
    void SetScope(Scope scope) { m_scope = scope; }
    void Release();
    // Once a frame. A scene passes false while its screen is taken (a popup
    // waits for an answer): no tutorial starts then.
    void Tick(bool mayStart = true);
    // Whether a popup is open; the scenes' screens are taken then.
    static bool IsPopupOpen();
    // The lobby's tick: a tutorial starts only once the screen has been free
    // (no popup, nothing in progress) for a moment, so the home's own offers,
    // which follow one another, come first.
    // A tutorial whose target sits in the open popup (the stage popup's free
    // booster) starts over that popup at once.
    void TickOnFreeScreen(bool screenFree);
    static constexpr float FreeScreenSeconds = 1.5f;
    static bool ShowsOverPopup(const ZKTutorialData& tutorial);

    void NotifyTrigger(ZKTutorialStartConditionType kind, uint32_t value1 = 0, uint32_t value2 = 0,
                       uint32_t value3 = 0, uint32_t value4 = 0);
    bool CanTrigger(ZKTutorialStartConditionType kind, uint32_t value1 = 0, uint32_t value2 = 0,
                    uint32_t value3 = 0, uint32_t value4 = 0) const;

    bool IsStepRunning() const { return m_currentStep != nullptr; }
    bool IsIdle() const { return m_currentStep == nullptr; }
    bool BeginCurrentStep();
    bool AdvanceStep();
    bool IsWaitingFor(ZKTutorialCompleteType op, uint32_t value1, uint32_t value2) const;

    const ZKTutorialData* CurrentTutorial() const { return m_tutorial; }
    ZKTutorialSequencePlayer* CurrentStep() const { return m_currentStep.get(); }
    int CurrentStepIndex() const { return m_stepIndex; }
    // The current step has begun (it may still wait out its show delay).
    bool IsCurrentStepBegun() const;
    ZKTutorialMainUI* GetMainUI() const;

    // The tutorial layer's two buttons and any click of the UI.
    void OnOperatorClick();
    void OnSkip();
    void OnUIClick(engine::Object& clicked);
    // The play the tutorial runs over has ended: the tutorial ends where it
    // is and its layer hides at once. It is booked as the skip books it: left
    // pending, it would start over the next play of any stage.
    void EndWithPlay();
    // The screen a lesson of this trigger stands on was left: its layer goes
    // at once and the lesson stays ready for that screen's next showing,
    // where its target is. A lesson of another trigger goes on. Whether one went.
    bool PutAwayStartedBy(ZKTutorialStartConditionType kind);

    static constexpr const char* StartLock = "TutorialStart";
    static constexpr const char* ClearLock = "TutorialClear";

private:
    bool TryStartNext();
    bool CanShow(const ZKTutorialData& tutorial) const;
    static bool IsFirstTargetShown(const ZKTutorialData& tutorial);
    bool EnsureMainUI();
    void ResetItemExplainFlags(const ZKTutorialData& tutorial) const;
    bool WaitsForGameStart() const;
    void BeginUnlessGameStarts();
    void GoToNextStep();
    void EndCurrentStep();
    bool Finish();
    void EndTutorial();
    void CompleteByClick(ZKTutorialCompleteType op);
    void NotifyMergeMatchTutorialEnd();
    void OnStartTutorialResponse();
    void OnImmediateClearResponse();
    void OnFinishClearResponse();
    // The clear request under its lock; the answer reaches this controller while it lives.
    void SendClear(void (ZKTutorialController::*onAnswer)());
    void SubscribeClick();
    void UnsubscribeClick();
    static void Lock(const char* key, bool on);

    const ZKTutorialData* m_tutorial = nullptr;
    std::vector<std::shared_ptr<ZKTutorialSequencePlayer>> m_steps;
    int m_stepIndex = -1;
    std::shared_ptr<ZKTutorialSequencePlayer> m_currentStep;
    engine::Handle<ZKTutorialMainUI> m_mainUI;
    engine::Handle<engine::Object> m_parent;
    float m_hideDelay = 0;
    float m_timeScaleRestore = 0;
    float m_freeSeconds = 0;
    float m_unbegunSeconds = 0;
    Scope m_scope = Scope::Any;
    bool m_overPopupOnly = false;
    int m_clickObserver = 0;
    // Answers that arrive after this controller is gone do nothing.
    std::shared_ptr<ZKTutorialController*> m_alive;
};
