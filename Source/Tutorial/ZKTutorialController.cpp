/*
 * Runs one tutorial at a time: it picks a ready entry from the player's progress, builds its steps
 * and walks through them. Tick starts a tutorial, AdvanceStep makes the next step current, and
 * BeginCurrentStep shows it, so a step can be current without having begun. Finish settles the
 * tutorial by its send type, and EndTutorial clears the state so that Tick may start another.
 * Answers to requests and callbacks of the layer arrive later and reach the controller through a
 * weak handle.
 */
#include "ZKTutorialController.h"

#include "ZKAnalyticsCatalogue.h"
#include "ZKFieldData.h"
#include "ZKIngameLocalData.h"
#include "ZKIngameSceneParts.h"
#include "ZKInputLocker.h"
#include "ZKMessageSender.h"
#include "ZKPopupManager.h"
#include "ZKPlayerTutorialManager.h"
#include "ZKRequestSender.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTimeUtil.h"
#include "ZKTutorialFocusObject.h"
#include "ZKTutorialMainUI.h"
#include "ZKTutorialNames.h"
#include "ZKTutorialSequencePlayer.h"
#include "ZKUIMessages.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Widget.h"

namespace
{
// The controller whose Init ran last, or null after its Release. Not owned.
ZKTutorialController* s_instance = nullptr;
ZKTutorialController::ProgressSource s_progress;
} // namespace

void ZKTutorialController::SetProgressSource(ProgressSource source)
{
    s_progress = std::move(source);
}

// Asks the source anew on each call and keeps no pointer. Null when no source is set, which
// callers must allow for.
ZKPlayerTutorialManager* ZKTutorialController::Progress()
{
    return s_progress ? s_progress() : nullptr;
}

// Callbacks hold a weak pointer to this holder, not to the controller: once it is emptied or gone,
// a late answer finds nobody to call.
ZKTutorialController::ZKTutorialController() : m_alive(std::make_shared<ZKTutorialController*>(this)) {}

ZKTutorialController::~ZKTutorialController()
{
    // Runs while the handle still points here. After an explicit Release it finds nothing left to
    // take down.
    Release();
    *m_alive = nullptr;
}

ZKTutorialController* ZKTutorialController::Instance()
{
    return s_instance;
}

// Takes the instance role from an earlier controller without releasing that one. A null parent is
// accepted here, but no layer can be made later.
bool ZKTutorialController::Init(engine::Object* parent)
{
    m_parent = parent;
    s_instance = this;
    return true;
}

// Takes the tutorial down without finishing it: no clear is sent and no progress state is set. The
// controller can be used again after another Init.
void ZKTutorialController::Release()
{
    m_parent.Reset();
    // A newer controller may have taken the role already; releasing the old one must not clear it.
    if (s_instance == this)
        s_instance = nullptr;
    UnsubscribeClick();
    // The steps first: their release still speaks to the layer.
    m_tutorial = nullptr;
    m_currentStep.reset();
    for (const auto& step : m_steps)
        step->Release();
    m_steps.clear();
    m_stepIndex = -1;
    if (ZKTutorialMainUI* ui = m_mainUI.Get())
    {
        // The handlers go first, so the layer cannot call back while it is being destroyed.
        ui->ClearEventHandler();
        ui->GetObject().SetActive(false);
        ui->GetWorld().DestroyImmediate(&ui->GetObject());
    }
    m_mainUI.Reset();
    // A time scale left by a step does not outlive the scene.
    if (m_timeScaleRestore > 0)
    {
        m_timeScaleRestore = 0;
        ZKTimeUtil::SetTimeScale(1.0f);
    }
}

bool ZKTutorialController::IsPopupOpen()
{
    const ZKPopupManager* popups = ZKPopupManager::Instance();
    return popups != nullptr && popups->GetOpenPopupCount() > 0;
}

// Only a tutorial started by this one condition may lie over a popup; one without a condition
// never does.
bool ZKTutorialController::ShowsOverPopup(const ZKTutorialData& tutorial)
{
    const ZKTutorialStartConditionData* condition = tutorial.StartConditionData.get();
    return condition != nullptr &&
           condition->TutorialStartConditionType == ZKTutorialStartConditionType::EnterIngameUIForFreeBoostNoSkil;
}

// The screen has to stay free without a break for FreeScreenSeconds: one busy frame or an open
// popup sets the count back to 0. An open popup still lets Tick through, but then only for
// tutorials meant to lie over one.
void ZKTutorialController::TickOnFreeScreen(bool screenFree)
{
    const bool popupOpen = IsPopupOpen();
    m_freeSeconds = screenFree && !popupOpen ? m_freeSeconds + ZKTimeUtil::GetUnscaledDeltaTime() : 0.0f;
    const bool free = m_freeSeconds >= FreeScreenSeconds;
    m_overPopupOnly = !free && popupOpen;
    Tick(free || popupOpen);
    // The limit holds for this Tick alone; a DueTutorial asked at another time is not narrowed by
    // it.
    m_overPopupOnly = false;
}

// The first step with a shown, named target decides alone; later steps are not looked at. A
// tutorial with no such step counts as shown.
bool ZKTutorialController::IsFirstTargetShown(const ZKTutorialData& tutorial)
{
    // The table row lives as long as the tables; its steps are read on demand.
    auto list = const_cast<ZKTutorialData&>(tutorial).GetSequenceDataList();
    // Unreadable steps do not hold the tutorial back here; TryStartNext logs the error.
    if (!list.ok())
        return true;
    for (const auto& row : **list)
    {
        const ZKTutorialSequenceIndicatorData* indicator = row ? row->IndicatorData.get() : nullptr;
        if (indicator == nullptr || !indicator->IsShow || indicator->ShapeType != ZKIndicatorShapeType::Target ||
            indicator->TargetName.empty())
            continue;
        const ZKTutorialFocusObject* target =
            ZKTutorialFocusObject::FindTutorialFocusObjectByName(indicator->TargetName);
        // A target that is not found, or whose object is inactive, keeps the tutorial waiting.
        return target != nullptr && target->GetObject().IsActiveInHierarchy();
    }
    return true;
}

void ZKTutorialController::Tick(bool mayStart)
{
    // Counted before the return for a current step below, so the time scale also recovers while
    // the next step is up.
    if (m_timeScaleRestore > 0)
    {
        m_timeScaleRestore -= ZKTimeUtil::GetDeltaTime();
        if (m_timeScaleRestore <= 0)
        {
            m_timeScaleRestore = 0;
            ZKTimeUtil::SetTimeScale(1.0f);
        }
    }
    // While a step is current nothing new starts, whatever mayStart says. The unbegun time
    // restarts at 0 when the step runs or a popup opens.
    if (m_currentStep)
    {
        // A step the game never begins would hold the lock for good: after
        // the time-out on a free screen it begins on its own, and its skip follows.
        m_unbegunSeconds = m_currentStep->IsRunning() || IsPopupOpen() ? 0.0f : m_unbegunSeconds + ZKTimeUtil::GetUnscaledDeltaTime();
        if (m_unbegunSeconds >= ZKTutorialMainUI::SkipTimeout)
        {
            engine::Log::Warning("ZKTutorialController: a step was never begun; it begins now");
            m_unbegunSeconds = 0;
            BeginCurrentStep();
        }
        return;
    }
    m_unbegunSeconds = 0;
    const ZKInputLocker* locker = ZKInputLocker::Instance();
    // m_tutorial can be set without a current step, as while a start or clear request is out, so
    // it is tested on its own. A missing locker does not hold the start back.
    if (mayStart && m_tutorial == nullptr && !(locker && locker->IsDirectLocking()))
        TryStartNext();
}

// Only marks progress; the tutorial itself starts in a later Tick, if it can be shown. Without a
// progress source the trigger is lost.
void ZKTutorialController::NotifyTrigger(ZKTutorialStartConditionType kind, uint32_t value1, uint32_t value2,
                                         uint32_t value3, uint32_t value4)
{
    if (ZKPlayerTutorialManager* progress = Progress())
        progress->CheckStartConditions(kind, value1, value2, value3, value4);
}

// Asks whether NotifyTrigger would find a match, without marking anything.
bool ZKTutorialController::CanTrigger(ZKTutorialStartConditionType kind, uint32_t value1, uint32_t value2,
                                      uint32_t value3, uint32_t value4) const
{
    const ZKPlayerTutorialManager* progress = Progress();
    return progress && progress->AnyStartConditionMatches(kind, value1, value2, value3, value4);
}

// The filter shared by TryStartNext and DueTutorial, so that both pick the same entry. Scope::Any
// takes each tutorial; otherwise the scopes must be equal: a TriPeaks tutorial is left waiting by
// a lobby controller.
bool ZKTutorialController::CanShow(const ZKTutorialData& tutorial) const
{
    if (m_overPopupOnly && !ShowsOverPopup(tutorial))
        return false;
    // A lobby tutorial that points at something starts where that is shown
    // (the album's piece in its room): the home is never held for it.
    if (m_scope == Scope::Lobby && !IsFirstTargetShown(tutorial))
        return false;
    return m_scope == Scope::Any || ScopeOf(tutorial) == m_scope;
}

ZKTutorialController::Scope ZKTutorialController::ScopeOf(const ZKTutorialData& tutorial)
{
    using enum ZKTutorialStartConditionType;
    const ZKTutorialStartConditionData* condition = tutorial.StartConditionData.get();
    // A tutorial without a start condition belongs to the lobby.
    if (condition == nullptr || !condition->IsIngameType())
        return Scope::Lobby;
    const auto kind = condition->TutorialStartConditionType;
    // Relies on the TriPeaks kinds lying together in the enumeration: a kind added between these
    // two counts as TriPeaks, one outside them as Ingame.
    return kind >= IngameTriPeaksStart && kind <= IngameTriPeaksRepeatTutorial ? Scope::TriPeaks : Scope::Ingame;
}

bool ZKTutorialController::TryStartNext()
{
    // The delay left by the last tutorial must not carry over to this one.
    m_hideDelay = 0;
    ZKPlayerTutorialManager* progress = Progress();
    // One screen's ready tutorial never blocks another's: each takes the first it can show.
    const ZKTutorialProgress* entry =
        progress ? progress->GetFirstConditionComplete([this](const ZKTutorialProgress& e)
                                                       { return e.GetRow() != nullptr && CanShow(*e.GetRow()); })
                 : nullptr;
    if (entry == nullptr)
        return false;
    // The table row lives as long as the tables; the steps are read from it.
    auto* tutorial = const_cast<ZKTutorialData*>(entry->GetRow());
    m_tutorial = tutorial;
    if (!EnsureMainUI())
    {
        engine::Log::Error("ZKTutorialController: no tutorial layer; tutorial " + std::to_string(tutorial->UID) +
                           " does not run");
        return false;
    }
    ZKTutorialMainUI* ui = m_mainUI.Get();
    ui->DeactiveObjectAll();
    // The locker goes up before the first step begins, so the gap until then is covered as well.
    ui->SetActiveLocker(true);
    m_steps.clear();
    if (auto list = tutorial->GetSequenceDataList(); list.ok())
    {
        const auto& rows = **list;
        const int count = static_cast<int>(rows.size());
        for (int i = 0; i < count; ++i)
        {
            auto step = std::make_shared<ZKTutorialSequencePlayer>();
            // A row whose Init fails gives no step, so m_steps can be shorter than the table's
            // list; m_stepIndex counts in m_steps.
            if (step->Init(*tutorial, i, rows[static_cast<size_t>(i)].get(), ui, i == 0, i == count - 1))
                m_steps.push_back(std::move(step));
        }
    }
    else
        engine::Log::Error("ZKTutorialController: the steps of tutorial " + std::to_string(tutorial->UID) +
                           " cannot be read: " + list.error().ToString());
    ResetItemExplainFlags(*tutorial);
    // One before the first, so the first AdvanceStep lands on 0. With no steps at all, that same
    // call finishes the tutorial at once.
    m_stepIndex = -1;
    const uint32_t uid = tutorial->UID;
    switch (tutorial->CompleteSendType)
    {
    // No request is needed, so the first step is made ready within this call.
    case ZKTutorialCompleteSendType::NotSend:
        if (AdvanceStep())
            BeginUnlessGameStarts();
        break;
    default:
    {
        // Input stays locked until the answer comes. The record in the answer is not looked at:
        // the tutorial goes on whatever it says.
        Lock(StartLock, true);
        const std::weak_ptr<ZKTutorialController*> alive = m_alive;
        ZKRequestSender::StartTutorial(uid,
                                       [alive](const ZKRequestRecordPtr&)
                                       {
                                           // If the controller is gone, the lock is still taken
                                           // off, since the locker is not the controller's own.
                                           if (const auto held = alive.lock(); held && *held)
                                               (*held)->OnStartTutorialResponse();
                                           else
                                               Lock(StartLock, false);
                                       });
        break;
    }
    }
    return true;
}

// The layer is made at the first tutorial and used again by later ones. If its object has gone
// meanwhile, a new one is made.
bool ZKTutorialController::EnsureMainUI()
{
    if (m_mainUI.Get() != nullptr)
        return true;
    engine::Object* parent = m_parent.Get();
    if (parent == nullptr)
        return false;
    ZKTutorialMainUI* ui = ZKTutorialMainUI::Create();
    if (ui == nullptr)
        return false;
    // Switched off before it joins the parent, so an empty layer does not show.
    ui->SetActive(false);
    ui->SetParent(parent);
    const std::weak_ptr<ZKTutorialController*> alive = m_alive;
    ui->SetEventHandler(
        [alive]
        {
            if (const auto held = alive.lock(); held && *held)
                (*held)->OnOperatorClick();
        },
        [alive]
        {
            if (const auto held = alive.lock(); held && *held)
                (*held)->OnSkip();
        });
    m_mainUI = ui;
    return true;
}

// Clears the three item-explain flags if one of the steps ends by ShowBlockInfo. One such step is
// enough, hence the return after the first.
void ZKTutorialController::ResetItemExplainFlags(const ZKTutorialData& tutorial) const
{
    // After the steps were read: with binary tables a first run has them
    // only from its own file.
    for (const auto& row : tutorial.SequenceDataList)
        if (row && row->CompleteType == ZKTutorialCompleteType::ShowBlockInfo)
        {
            if (const auto& local = ZKIngameSceneParts::Get().LocalData)
                if (ZKIngameLocalData* data = local())
                {
                    data->SetFlag(ZKIngameLocalKind::ItemExplain1, false);
                    data->SetFlag(ZKIngameLocalKind::ItemExplain2, false);
                    data->SetFlag(ZKIngameLocalKind::ItemExplain3, false);
                }
            return;
        }
}

// True for the start conditions where the game itself begins the steps, as
// ZKIngameTutorial::OnInputReady does once the board waits for input.
bool ZKTutorialController::WaitsForGameStart() const
{
    if (m_tutorial == nullptr || !m_tutorial->StartConditionData)
        return false;
    switch (m_tutorial->StartConditionData->TutorialStartConditionType)
    {
    case ZKTutorialStartConditionType::IngameStageStart:
    case ZKTutorialStartConditionType::IngameTriPeaksStart:
    case ZKTutorialStartConditionType::IngameTriPeaksCannotBehaviour:
        return true;
    default:
        return false;
    }
}

// For a tutorial the game begins, the step stays current but unbegun; the time-out in Tick is the
// fallback.
void ZKTutorialController::BeginUnlessGameStarts()
{
    if (!WaitsForGameStart())
        BeginCurrentStep();
}

void ZKTutorialController::OnStartTutorialResponse()
{
    Lock(StartLock, false);
    // The tutorial may have been ended or released while the request was out; the lock above must
    // come off even then.
    if (m_tutorial == nullptr)
        return;
    // Immediate sends the clear before the first step is shown. The steps follow its answer, and
    // Finish then sends no second one.
    if (m_tutorial->CompleteSendType == ZKTutorialCompleteSendType::Immediate)
    {
        SendClear(&ZKTutorialController::OnImmediateClearResponse);
        return;
    }
    if (AdvanceStep())
        BeginUnlessGameStarts();
}

// onAnswer names the method that goes on after the answer, so one sender serves both the early and
// the final clear. m_tutorial must be set.
void ZKTutorialController::SendClear(void (ZKTutorialController::*onAnswer)())
{
    Lock(ClearLock, true);
    const std::weak_ptr<ZKTutorialController*> alive = m_alive;
    ZKRequestSender::ClearTutorial(m_tutorial->UID,
                                   [alive, onAnswer](const ZKRequestRecordPtr&)
                                   {
                                       // Unlocked before the handle is tested, so input comes back
                                       // even when the controller has gone.
                                       Lock(ClearLock, false);
                                       if (const auto held = alive.lock(); held && *held)
                                           ((*held)->*onAnswer)();
                                   });
}

void ZKTutorialController::OnFinishClearResponse()
{
    EndTutorial();
}

void ZKTutorialController::OnImmediateClearResponse()
{
    // EndWithPlay may have ended the tutorial while the clear was out; then there is no step to go
    // to.
    if (m_tutorial != nullptr && AdvanceStep())
        BeginUnlessGameStarts();
}

// Returns false when the last step was passed and the tutorial finished; the caller must not begin
// a step then. With three steps and index 2, next is 3 and the tutorial finishes.
bool ZKTutorialController::AdvanceStep()
{
    const int next = m_stepIndex + 1;
    if (next < 0 || next >= static_cast<int>(m_steps.size()))
    {
        // Must come before Finish, which may set m_tutorial to null, and the notice reads it.
        NotifyMergeMatchTutorialEnd();
        EndCurrentStep();
        Finish();
        return false;
    }
    ZKTutorialMainUI* ui = m_mainUI.Get();
    // While the operator disappears, the old step stays current and the delayed call does the
    // change. True is returned here too, though the next step is not in place yet.
    if (ui != nullptr && ui->PlayOperatorDisappearAnim())
    {
        ui->DestroyPrefabObjects();
        ui->DeactiveIndiatorAndStoryObject();
        const std::weak_ptr<ZKTutorialController*> alive = m_alive;
        ui->StartDelayOperatorDisAppear(
            [alive]
            {
                if (const auto held = alive.lock(); held && *held)
                    (*held)->GoToNextStep();
            });
    }
    else
        GoToNextStep();
    return true;
}

// Makes the next step current but does not begin it; that is left to the caller or the game.
void ZKTutorialController::GoToNextStep()
{
    EndCurrentStep();
    ++m_stepIndex;
    // A delayed call may come after the tutorial has ended: m_steps is empty then, and no step
    // becomes current.
    if (m_stepIndex < 0 || m_stepIndex >= static_cast<int>(m_steps.size()))
        return;
    m_currentStep = m_steps[static_cast<size_t>(m_stepIndex)];
    if (ZKTutorialMainUI* ui = m_mainUI.Get())
        ui->SetActiveLocker(true);
}

// May be called again with no step current: it then leaves m_hideDelay as it is and only drops the
// click observer. Finish relies on this, as EndTutorial calls it once more.
void ZKTutorialController::EndCurrentStep()
{
    // The local copy keeps the step alive through End and Release, even if they lead to a reset of
    // m_currentStep.
    if (const std::shared_ptr<ZKTutorialSequencePlayer> step = m_currentStep)
    {
        if (const ZKTutorialSequenceData* row = step->Data())
        {
            // Kept for EndTutorial: the last step's delay decides how long the layer stays.
            m_hideDelay = row->DelayHideTime;
            // Both values must be above 0. With a scale of 0.5 and a delay of 2, time runs at half
            // speed until Tick has counted the 2 down, then the scale is 1 again.
            if (row->TimeScale > 0 && row->RestoreTimeScaleDelayTimeSec > 0)
            {
                ZKTimeUtil::SetTimeScale(row->TimeScale);
                m_timeScaleRestore = row->RestoreTimeScaleDelayTimeSec;
            }
        }
        step->End();
        step->Release();
    }
    m_currentStep.reset();
    UnsubscribeClick();
}

bool ZKTutorialController::IsCurrentStepBegun() const
{
    return m_currentStep && m_currentStep->IsRunning();
}

ZKTutorialMainUI* ZKTutorialController::GetMainUI() const
{
    return m_mainUI.Get();
}

// Does nothing and returns false without a tutorial or a step, or when the step already runs, so
// callers may ask repeatedly.
bool ZKTutorialController::BeginCurrentStep()
{
    if (m_tutorial == nullptr || !m_currentStep || m_currentStep->IsRunning())
        return false;
    // The observer is set before Begin and only for steps that end by a button click; other steps
    // do not listen to clicks elsewhere.
    if (m_currentStep->IsCompleteType(ZKTutorialCompleteType::ClickButton))
        SubscribeClick();
    else
        UnsubscribeClick();
    // Begin may reach a click handler that ends the step: hold it meanwhile.
    const std::shared_ptr<ZKTutorialSequencePlayer> step = m_currentStep;
    return step->Begin();
}

bool ZKTutorialController::IsWaitingFor(ZKTutorialCompleteType op, uint32_t value1, uint32_t value2) const
{
    // A step that has not begun waits for nothing, so an early operation cannot complete it.
    return m_currentStep && m_currentStep->IsRunning() && m_currentStep->IsWaitingFor(op, value1, value2);
}

// The layer is unlocked first, even when no tutorial is left to finish and the result is false.
bool ZKTutorialController::Finish()
{
    if (ZKTutorialMainUI* ui = m_mainUI.Get())
    {
        ui->SetActiveLocker(false);
        ui->ClearOperatorDisappearType();
    }
    if (m_tutorial == nullptr)
        return false;
    switch (m_tutorial->CompleteSendType)
    {
    case ZKTutorialCompleteSendType::NotSend:
        // With NotSend no request is made; the state is only noted in the local progress.
        if (ZKPlayerTutorialManager* progress = Progress())
            progress->SetState(m_tutorial->UID, ZKTutorialState::Ing);
        EndTutorial();
        break;
    case ZKTutorialCompleteSendType::Complete:
    {
        // m_tutorial stays set until the answer arrives, which keeps Tick from starting another
        // tutorial in between.
        SendClear(&ZKTutorialController::OnFinishClearResponse);
        break;
    }
    default:
        // Immediate comes here: its clear was sent at the start.
        EndTutorial();
        break;
    }
    return true;
}

// Clears the running state without touching the progress entry, and hides the layer now or after
// the last step's delay.
void ZKTutorialController::EndTutorial()
{
    EndCurrentStep();
    m_tutorial = nullptr;
    m_stepIndex = -1;
    m_steps.clear();
    if (ZKTutorialMainUI* ui = m_mainUI.Get())
    {
        ui->SetActiveLocker(false);
        if (m_hideDelay <= 0)
            ui->SetActive(false);
        else
            ui->StartDelayDeActive(m_hideDelay);
    }
}

void ZKTutorialController::CompleteByClick(ZKTutorialCompleteType op)
{
    if (!m_currentStep || !IsWaitingFor(op, 0, 0))
        return;
    const ZKTutorialSequenceData* row = m_currentStep->Data();
    // Read before AdvanceStep, which may release the step and its row.
    const bool stopMain = row && row->IsStopMainProcess;
    if (!AdvanceStep())
        return;
    const ZKTutorialSequenceData* now = m_currentStep ? m_currentStep->Data() : nullptr;
    // The next step waits only when the ended one held the main process and the next does not: the
    // game then moves first and begins the step later. Held to held, or not held before, begins at
    // once.
    if (!stopMain || (now && now->IsStopMainProcess))
        BeginCurrentStep();
}

void ZKTutorialController::OnOperatorClick()
{
    CompleteByClick(ZKTutorialCompleteType::ClickOperator);
}

void ZKTutorialController::OnUIClick(engine::Object& clicked)
{
    // Clicks on the tutorial's own objects, or on the operator's collider below, do not end a step
    // that waits for a button.
    if (ZKTutorialNames::IsTutorialUIObjectName(clicked.GetName()))
        return;
    if (const ZKTutorialMainUI* ui = m_mainUI.Get())
        if (const engine::ui::Widget* collider = ui->m_OperatorCollider.Get(); collider && &collider->GetObject() == &clicked)
            return;
    CompleteByClick(ZKTutorialCompleteType::ClickButton);
}

// Ends the whole tutorial, not just the step. The log and the message come first because they need
// the uid, which is out of reach once Finish has cleared m_tutorial.
void ZKTutorialController::OnSkip()
{
    if (m_tutorial != nullptr)
    {
        ZKAnalyticsCatalogue::LogSkipTutorial(m_tutorial->UID);
        auto skipped = std::make_shared<ZKSkipTutorialMessage>();
        skipped->TutorialUid = m_tutorial->UID;
        ZKMessageSender::Send(skipped);
    }
    NotifyMergeMatchTutorialEnd();
    EndCurrentStep();
    Finish();
}

void ZKTutorialController::EndWithPlay()
{
    if (m_tutorial == nullptr)
        return;
    EndCurrentStep();
    // Set after EndCurrentStep, which has just stored the step's own delay; the layer is to vanish
    // with the play.
    m_hideDelay = 0;
    Finish();
    // The clear's answer may come later; nothing of the lesson stays meanwhile.
    if (ZKTutorialMainUI* ui = m_mainUI.Get())
        ui->SetActive(false);
}

bool ZKTutorialController::PutAwayStartedBy(ZKTutorialStartConditionType kind)
{
    const ZKTutorialStartConditionData* condition =
        m_tutorial ? m_tutorial->StartConditionData.get() : nullptr;
    // A tutorial started by another condition is left running.
    if (condition == nullptr || condition->TutorialStartConditionType != kind)
        return false;
    // Its entry is not touched: still ready, it starts again from its first step.
    m_hideDelay = 0;
    EndTutorial();
    return true;
}

void ZKTutorialController::NotifyMergeMatchTutorialEnd()
{
    if (m_tutorial == nullptr || !m_tutorial->StartConditionData)
        return;
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    // A uid of 0 means no such stage is set. Without this test, a condition whose Value1 is 0
    // would match it.
    if (fields == nullptr || fields->MMTutorialStageMapUID == 0 ||
        m_tutorial->StartConditionData->Value1 != fields->MMTutorialStageMapUID)
        return;
    auto end = std::make_shared<ZKEndStageUIMessage>();
    end->IsMergeMatch = true;
    ZKMessageSender::Send(end);
}

void ZKTutorialController::SubscribeClick()
{
    // An id of 0 stands for no observer, so a second call adds no second one and a click is not
    // reported twice.
    if (m_clickObserver != 0)
        return;
    const std::weak_ptr<ZKTutorialController*> alive = m_alive;
    m_clickObserver = engine::ui::UIInput::AddClickObserver(
        [alive](engine::Object& clicked)
        {
            if (const auto held = alive.lock(); held && *held)
                (*held)->OnUIClick(clicked);
        });
}

void ZKTutorialController::UnsubscribeClick()
{
    if (m_clickObserver == 0)
        return;
    engine::ui::UIInput::RemoveClickObserver(m_clickObserver);
    // Back to 0, or SubscribeClick would take the removed observer for a live one.
    m_clickObserver = 0;
}

// Each key is locked and unlocked under its own name, so StartLock and ClearLock are asked for
// apart. Without a locker the call does nothing.
void ZKTutorialController::Lock(const char* key, bool on)
{
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        on ? locker->DirectLock(key) : locker->DirectUnLock(key);
}

// The running tutorial, or else the one TryStartNext would pick now; nothing is started.
// ZKIngameTutorial::OnStageStart returns it right after its triggers, before a Tick has run.
const ZKTutorialData* ZKTutorialController::DueTutorial() const
{
    if (m_tutorial != nullptr)
        return m_tutorial;
    const ZKPlayerTutorialManager* progress = Progress();
    const ZKTutorialProgress* entry =
        progress ? progress->GetFirstConditionComplete([this](const ZKTutorialProgress& e)
                                                       { return e.GetRow() != nullptr && CanShow(*e.GetRow()); })
                 : nullptr;
    return entry ? entry->GetRow() : nullptr;
}
