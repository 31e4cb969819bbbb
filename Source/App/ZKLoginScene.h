#pragma once

#include "ZKInputHelper.h"
#include "ZKLoginServices.h"
#include "ZKSceneBase.h"

#include <cstdint>
#include <functional>

// The intro: behind the first loading screen it asks for consent, logs in
// (creating an account first when there is none) and moves on: a new player
// into the first level, a player whose last start left a play unfinished
// back into that play, anyone else to the field.
// It never reports itself loaded: the next scene's load hides the screen.
class ZKLoginScene final : public ZKSceneBase, public ZKInputEventHandler
{
public:
    // A consent service that never answers must not hold the game at the start.
    static constexpr double ConsentTimeoutSeconds = 10.0;
    static constexpr double LoginRetrySeconds = 2.0;
    // Text ids of the scene's error boxes: the title of each, a failed
    // login, a local save that could not be loaded.
    static constexpr uint32_t ErrorTitleText = 510722;
    static constexpr uint32_t LoginFailedText = 503042;
    static constexpr uint32_t LocalSaveErrorText = 568322;

    void OnRelease() override;
    void OnUpdate() override;
    void OnSetArgument(const ZKSceneChangeArgs* argument) override;
    engine::Routine OnStartRoutine() override;
    engine::Routine OnSceneLoadDoneRoutine() override;
    void OnLateUpdate() override {}
    void OnStartedUpdate() override {}
    void OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list) override;
    void OnInitialize() override {}
    void OnLoadProgress(int total, int loaded) override;
    void OnDraw(engine::DrawList& list) override;

    bool OnInputEvent(ZKInputEventType) override { return true; }

    // Runs when each login response arrives, whatever its outcome (the
    // game-service sign-in follows it, so a player sent straight into a
    // stage is signed in too).
    using LoginAnswered = std::function<void(bool ok)>;
    static void SetLoginAnswered(LoginAnswered hook);
    // The terms step before the login: opens the terms when this player must
    // still agree and calls answered once they closed; false when nothing
    // opened (the login goes on at once). None: no terms.
    using TermsStep = std::function<bool(std::function<void()> answered)>;
    static void SetTermsStep(TermsStep step);
    bool IsWaitingForTerms() const { return m_waitingForTerms; }

    void StartLogin();
    bool IsConsentTimedOut() const { return m_consentTimedOut; }
    int GetLoginTries() const { return m_loginTries; }
    ZKLocalSaveState GetLocalSaveState() const { return m_saveState; }
    // The local save could not be read and may be intact: the login stops.
    bool IsStoppedBySaveError() const { return m_stopped; }

private:
    engine::Routine PreLoginRoutine();
    engine::Routine ConsentRoutine();
    engine::Routine TermsRoutine();
    engine::Routine LocalSaveErrorRoutine();
    void OnLoginResult(const ZKILoginService::LoginResult& result);
    // Re-enters the play the last start left unfinished; false when there
    // is none to resume, and the scene stays.
    bool TryResumeLastStage();
    engine::Routine RetryLogin();

    int m_loadTotal = 0;
    int m_loadDone = 0;
    bool m_restart = false;
    bool m_consentTimedOut = false;
    int m_loginTries = 0;
    ZKLocalSaveState m_saveState = ZKLocalSaveState::Loaded;
    bool m_stopped = false;
    bool m_waitingForTerms = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
