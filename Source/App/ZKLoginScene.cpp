/*
 * Runs the intro as one chain: a load step reads the local save, then the start routine waits for
 * consent, the terms and a possible save error, in that order, before it logs in. The login answer
 * picks the next scene: a configured start stage, an interrupted play, a new player's level or the
 * field. The waits poll flags that callbacks set, and these flags are shared so that a late answer
 * still has somewhere to write. Login callbacks check m_alive before they touch the scene, as they
 * can arrive after its release.
 */
#include "ZKLoginScene.h"

#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"
#include "ZKBootLoadProcess.h"
#include "ZKFieldData.h"
#include "ZKIngameSceneArgs.h"
#include "ZKIngameStartInfoBuilder.h"
#include "ZKLastStageStore.h"
#include "ZKLocalDataManager.h"
#include "ZKSceneFrameworkBaseManager.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKSceneLoadProcess.h"
#include "ZKSingleton.h"
#include "ZKStageCategory.h"
#include "ZKTableStartInfoSource.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTagDataManager.h"
#include "ZKTextLookup.h"

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/World.h"

void ZKLoginScene::OnSetArgument(const ZKSceneChangeArgs* argument)
{
    // The argument's type alone tells a restart from a first start. A null argument casts to null
    // and so counts as a first start; on a restart OnUpdate hides the progress bar.
    m_restart = dynamic_cast<const ZKIntroSceneParam*>(argument) != nullptr;
    if (engine::World* world = engine::World::Current())
        world->GetClock().SetTimeScale(1.0f);
    if (const auto& setUp = ZKLoginServices::GetIntroHooks().SetUp)
        setUp();
    SetSceneNames(std::string(ZKSceneNames::Intro), {});
}

// A login answer can come when the scene is released but not yet destroyed. The weak pointer still
// locks then, so it is the false value that stops the callback.
void ZKLoginScene::OnRelease()
{
    *m_alive = false;
    if (ZKInputHelper* helper = ZKInputHelper::Instance())
        helper->Remove(this);
}

void ZKLoginScene::OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list)
{
    list.Add("LoadLocalData",
             [this]
             {
                 m_saveState = ZKLoginServices::LocalSave().Load();
                 const auto& loaded = ZKLoginServices::GetIntroHooks().SaveLoaded;
                 // The hook runs only after a good load. The step reports itself done in the other
                 // cases too, because LocalSaveErrorRoutine deals with the kept state before the
                 // login.
                 if (m_saveState == ZKLocalSaveState::Loaded && loaded)
                     loaded();
                 return true;
             });
}

void ZKLoginScene::OnLoadProgress(int total, int loaded)
{
    m_loadTotal = total;
    m_loadDone = loaded;
}

void ZKLoginScene::OnUpdate()
{
    const auto* manager = GetManager();
    auto* process = manager ? dynamic_cast<ZKSceneLoadProcess*>(manager->GetLoadProcess()) : nullptr;
    ZKUILoading* loading = process ? process->Loading() : nullptr;
    if (!loading)
        return;
    if (m_restart)
    {
        loading->HideLoadingProgress();
        return;
    }
    const ZKTagDataManager* tags = ZKBootLoadProcess::GetTagDataManager();
    const int loadedCategories = tags ? tags->LoadedCategoryCount : 0;
    const int totalCategories = tags ? tags->TotalCategoryCount : 0;
    // Load functions and tag categories count alike in one bar: 1 of 4 functions and 9 of 16
    // categories give 10 / 20 = 0.5. With nothing to count the divisor is 0, and the bar is set to
    // 0 instead of dividing.
    const float denominator = static_cast<float>(m_loadTotal + totalCategories);
    loading->SetLoadingProgress(
        denominator > 0 ? static_cast<float>(m_loadDone + loadedCategories) / denominator : 0.0f);
}

engine::Routine ZKLoginScene::OnSceneLoadDoneRoutine()
{
    if (ZKInputHelper* helper = ZKInputHelper::Instance(); helper && helper->Count() > 1)
        helper->Clear();
    AllowUnpacedFrame();
    co_await engine::EndOfFrame{};
}

engine::Routine ZKLoginScene::OnStartRoutine()
{
    if (ZKInputHelper* helper = ZKInputHelper::Instance())
        helper->AddLast(this);
    SetLoaded(false);
    co_await PreLoginRoutine();
    // Set when the save could not be read. Leaving here means no login starts, and so no account
    // is created over a save that may be intact.
    if (m_stopped)
        co_return;
    StartLogin();
    if (const auto& started = ZKLoginServices::GetIntroHooks().LoginStarted)
        started();
}

engine::Routine ZKLoginScene::PreLoginRoutine()
{
    co_await ConsentRoutine();
    co_await TermsRoutine();
    // The notification permission and the store update check have local
    // answers on the desktop: granted, up to date.
    AllowUnpacedFrame();
    co_await engine::NextFrame{};
    co_await LocalSaveErrorRoutine();
}

// The player hears of a lost save before a new account replaces it; a save
// that only could not be read is kept, so the game goes no further.
engine::Routine ZKLoginScene::LocalSaveErrorRoutine()
{
    if (m_saveState == ZKLocalSaveState::Loaded)
        co_return;
    const bool readFailed = m_saveState == ZKLocalSaveState::ReadFailed;
    // Shared with the box's callback: after a failed read this routine ends at once while the box
    // stays open, and a later confirm must still write to live memory.
    auto confirmed = std::make_shared<bool>(false);
    const bool shown = ZKLoginServices::ShowErrorBox(ZKTextLookup::GetText(ErrorTitleText),
                                                     ZKTextLookup::GetText(LocalSaveErrorText), readFailed,
                                                     [confirmed] { *confirmed = true; });
    // The stop does not depend on the box: without a UI to show it, the log line is the only sign.
    if (readFailed)
    {
        engine::Log::Error("ZKLoginScene: the local save could not be read; the game stops here");
        m_stopped = true;
        co_return;
    }
    // With no box no confirm can come, so the wait below would never end.
    if (!shown)
    {
        engine::Log::Warning("ZKLoginScene: the local save was unreadable; a new account follows");
        co_return;
    }
    while (!*confirmed)
        co_await engine::EndOfFrame{};
}

engine::Routine ZKLoginScene::ConsentRoutine()
{
    auto done = std::make_shared<bool>(false);
    ZKLoginServices::Consent().RequestUpdate(
        [done](const std::string& error, bool formRequired)
        {
            // A failed update counts as answered, just like one that needs no form, so an error
            // does not hold up the login. Only a required form delays the flag, until it is
            // dismissed.
            if (!error.empty() || !formRequired)
            {
                if (!error.empty())
                    engine::Log::Warning("ZKLoginScene: consent update failed: " + error);
                *done = true;
                return;
            }
            ZKLoginServices::Consent().ShowForm([done] { *done = true; });
        });
    engine::World& world = *engine::World::Current();
    // A wait begun at 3.0 seconds ends on the first frame at or past 13.0, even if a form is still
    // open then.
    const double deadline = world.GetClock().GetRealtimeSinceStartup() + ConsentTimeoutSeconds;
    // A local answer comes with the dispatch queue's next turn, at once; a
    // longer wait (a form, the network) is paced.
    bool first = true;
    while (!*done)
    {
        if (first)
            AllowUnpacedFrame();
        first = false;
        if (world.GetClock().GetRealtimeSinceStartup() >= deadline)
        {
            m_consentTimedOut = true;
            engine::Log::Warning("ZKLoginScene: no consent answer in time; going on without it");
            break;
        }
        co_await engine::NextFrame{};
    }
}

// Each call counts as one try, retries included. An account is created first only when there is
// none, and the login follows that answer whatever it was, so the login's own result decides what
// comes next.
void ZKLoginScene::StartLogin()
{
    ++m_loginTries;
    std::weak_ptr<bool> alive = m_alive;
    // Copied into the creation callback below, as that may run after this function has returned.
    auto login = [this, alive]
    {
        ZKLoginServices::Login().Login(
            [this, alive](const ZKILoginService::LoginResult& r)
            {
                // The lock fails once the scene is destroyed, and the value is false once it is
                // released; either way the answer is dropped.
                if (alive.lock() && *alive.lock())
                    OnLoginResult(r);
            });
    };
    if (ZKLoginServices::Login().HasValidAccount())
        login();
    else
        ZKLoginServices::Login().CreateAccount(
            [login, alive](bool)
            {
                if (alive.lock() && *alive.lock())
                    login();
            });
}

engine::Routine ZKLoginScene::RetryLogin()
{
    co_await engine::Seconds(LoginRetrySeconds);
    StartLogin();
}

namespace
{
ZKLoginScene::LoginAnswered& LoginAnsweredSlot()
{
    // Built at first use, so a hook can be set at any time, even while other statics are still
    // being initialized.
    static ZKLoginScene::LoginAnswered hook;
    return hook;
}
} // namespace

void ZKLoginScene::SetLoginAnswered(LoginAnswered hook)
{
    LoginAnsweredSlot() = std::move(hook);
}

namespace
{
ZKLoginScene::TermsStep& TermsStepSlot()
{
    static ZKLoginScene::TermsStep step;
    return step;
}
} // namespace

void ZKLoginScene::SetTermsStep(TermsStep step)
{
    TermsStepSlot() = std::move(step);
}

// Nothing goes on until the player has agreed: the terms have no way out
// but agreeing.
engine::Routine ZKLoginScene::TermsRoutine()
{
    const TermsStep& step = TermsStepSlot();
    if (!step)
        co_return;
    auto answered = std::make_shared<bool>(false);
    // The step may call answered before it returns true. The flag is then set already, and the
    // loop below waits for no frame.
    if (!step([answered] { *answered = true; }))
        co_return;
    // The terms stand in front of the intro, not behind its loading screen.
    const auto* manager = GetManager();
    auto* process = manager ? dynamic_cast<ZKSceneLoadProcess*>(manager->GetLoadProcess()) : nullptr;
    // A handle and not a raw pointer, because the wait spans many frames in which the screen may
    // be destroyed; it is looked up again before it is shown.
    const engine::Handle<ZKUILoading> loading = process ? process->Loading() : nullptr;
    const bool wasShown = loading.Get() && loading.Get()->IsActive();
    // Only a screen hidden here is shown again afterwards; one that was already inactive stays so.
    if (wasShown)
        loading.Get()->SetActive(false);
    m_waitingForTerms = true;
    while (!*answered)
        co_await engine::NextFrame{};
    m_waitingForTerms = false;
    if (wasShown && loading.Get())
        loading.Get()->SetActive(true);
}

void ZKLoginScene::OnLoginResult(const ZKILoginService::LoginResult& result)
{
    // Called before the outcome is looked at, so failed tries are reported as well.
    if (const LoginAnswered& answered = LoginAnsweredSlot())
        answered(result.ok);
    if (!result.ok)
    {
        std::weak_ptr<bool> alive = m_alive;
        const auto retry = [this, alive]
        {
            if (alive.lock() && *alive.lock())
                StartLogin();
        };
        // With a box the next try waits for the player's confirm; without one it comes by itself
        // after LoginRetrySeconds. Nothing here limits the number of tries.
        if (ZKLoginServices::ShowErrorBox(ZKTextLookup::GetText(ErrorTitleText),
                                          ZKTextLookup::GetText(LoginFailedText), false, retry))
            return;
        engine::Log::Warning("ZKLoginScene: login failed; trying again");
        StartRoutine(RetryLogin());
        return;
    }
    // A configured start stage goes before all other choices, the resume included: 12 enters stage
    // 12 at field level 12 as a developer start, while 0 means that none is set.
    if (const uint32_t stage = ZKAppContext::Get().StartStage; stage != 0)
    {
        auto args = std::make_shared<ZKIngameSceneArgs>();
        args->StageUID = stage;
        args->FieldLevel = static_cast<int32_t>(stage);
        args->DeveloperStart = true;
        NextScene(ZKSceneType::InGame, args, false, ZKLoadingShowType::OnlyHide);
        return;
    }
    // A play left unfinished goes on first, a new player's too: a fresh
    // entry before it would pay the level again at every start.
    if (TryResumeLastStage())
        return;
    // A new player starts playing at once. The stage sends its own entry
    // and goes back to the field when that is refused; an entry of that
    // level still open (left before its first move was kept) is played on.
    if (result.newPlayer && result.nextStageLevel > 0)
    {
        auto args = std::make_shared<ZKIngameSceneArgs>();
        args->FieldLevel = result.nextStageLevel;
        const ZKLocalDataManager* saves = ZKSingleton<ZKLocalDataManager>::Instance();
        // Tells the stage whether this level's entry is still open: next level 1 with a last tried
        // level of 1 gives true, with 0 it gives false. Without a manager it is false too.
        args->EntryPaid = saves && saves->Account.OnlyClientData.LastTryStageLevel == result.nextStageLevel;
        NextScene(ZKSceneType::InGame, args, true, ZKLoadingShowType::OnlyHide);
        return;
    }
    // A new player also ends up here when the result names no level to enter, that is, when
    // nextStageLevel is 0.
    auto args = std::make_shared<ZKFieldSceneArgs>();
    NextScene(ZKSceneType::InField, args, false, ZKLoadingShowType::OnlyHide);
}

// Each check that fails returns before a scene change is asked for, so the caller can go on to its
// next choice.
bool ZKLoginScene::TryResumeLastStage()
{
    const std::optional<ZKIngameStageInfoData> kept = ZKLastStageStore::Load();
    const ZKLocalDataManager* saves = ZKSingleton<ZKLocalDataManager>::Instance();
    if (!kept || !saves)
        return false;
    // Only the play the account still has in progress: one of another level
    // was ended (or paid) already.
    const ZKLocalOnlyClientData& client = saves->Account.OnlyClientData;
    // The kind decides which last tried level is compared, as the two are tracked apart. A kept
    // Normal play of level 37 passes when LastTryStageLevel is 37 but not when it is 38 or 0,
    // whatever the Merge Match level says.
    switch (static_cast<ZKIngameGameKind>(kept->FieldType))
    {
    case ZKIngameGameKind::MergeMatch:
    {
        const auto& canResume = ZKLoginServices::GetIntroHooks().CanResumeMergeMatch;
        // The levels are compared first, so the hook is asked only about a play that matches. A
        // hook that was not set refuses the resume.
        if (client.LastTryMergeMatchLevel == 0 || client.LastTryMergeMatchLevel != kept->FieldLevel ||
            !canResume || !canResume())
            return false;
        break;
    }
    case ZKIngameGameKind::Normal:
        if (client.LastTryStageLevel == 0 || client.LastTryStageLevel != kept->FieldLevel)
            return false;
        break;
    // The kind is cast from a stored number, so it can be something other than the two above; such
    // a record resumes nothing.
    default:
        return false;
    }
    const ZKTableStartInfoSource source(ZKTagCategoryInstance<ZKStageCategory>::Get(),
                                        ZKTagCategoryInstance<ZKFieldCategory>::Get());
    auto built = ZKIngameStartInfoBuilder::BuildFromRecord(source, ZKIngameLoadType::LoadLastStage,
                                                           kept->ExecuteCommandBytes);
    // A record that cannot be rebuilt is treated like no play at all: it is left in the store, and
    // the login goes on to the next choice.
    if (!built.ok())
    {
        engine::Log::Warning("ZKLoginScene: the interrupted play cannot be resumed: " +
                             built.error().ToString());
        return false;
    }
    engine::Log::Info("ZKLoginScene: resuming the interrupted play of level " +
                      std::to_string(kept->FieldLevel));
    auto args = std::make_shared<ZKIngameSceneArgs>();
    // The rebuilt start info describes the play by itself, so stage and level are not filled in
    // here as they are on the other ways into a stage.
    args->StartInfo = std::move(*built);
    NextScene(ZKSceneType::InGame, args, false, ZKLoadingShowType::OnlyHide);
    return true;
}

void ZKLoginScene::OnDraw(engine::DrawList& /*list*/)
{
    // The loading screen covers the intro.
}
