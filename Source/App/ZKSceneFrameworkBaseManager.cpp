/*
 * Replaces the current scene framework on request while the sub-frameworks stay beside it.
 * NextScene validates a request and starts ChangeRoutine, which shows the loading screen, releases
 * the old framework, sets up the new one and gathers load functions for the load process. That
 * process then calls back into OnLoadStartRoutine, LoadDoneRoutine and the framework's
 * OnSceneLoadDoneRoutine. m_changing is up from the accepted request until LoadDoneRoutine lowers
 * it. Initialize has to run first, as it creates the load process and fills the registry that
 * NextScene depends on.
 */
#include "ZKSceneFrameworkBaseManager.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <string>

void ZKSceneFrameworkBaseManager::Initialize(ZKSceneType type,
                                             std::shared_ptr<const ZKSceneChangeArgs> argument,
                                             const LoadProcessFactory& makeLoadProcess)
{
    // One-time setup: a later call skips it, ignores makeLoadProcess and only requests the scene.
    // A factory that answers null leaves m_loadProcess empty, and NextScene then refuses every
    // change.
    if (!m_initialized)
    {
        m_initialized = true;
        engine::Object* child = GetWorld().CreateObject("LoadProcess", &GetObject());
        if (ZKSceneBaseLoadProcess* process = makeLoadProcess(*child))
        {
            m_loadProcess = engine::Handle<ZKSceneBaseLoadProcess>(process);
            process->Initialize();
        }
        // The types have to be in the registry before NextScene below looks up the first one.
        RegisterSceneTypes();
        OnInitialized();
    }
    // Types below 6, None to InGameTripeaks, leave the loading screen up when the load ends:
    // InField (3) gets OnlyShow. InGameData (6) and the tool scenes (1000 and up) get OnlyHide, so
    // ChangeRoutine does not bring the screen up for them.
    NextScene(type, std::move(argument), false,
              static_cast<int32_t>(type) < 6 ? ZKLoadingShowType::OnlyShow : ZKLoadingShowType::OnlyHide);
}

bool ZKSceneFrameworkBaseManager::RegisterSceneType(ZKSceneType type, Factory factory)
{
    // The first registration wins: emplace leaves an existing factory alone and the answer is then
    // false.
    return m_registry.emplace(type, std::move(factory)).second;
}

bool ZKSceneFrameworkBaseManager::NextScene(ZKSceneType type,
                                            std::shared_ptr<const ZKSceneChangeArgs> argument,
                                            bool useDelayLoad, ZKLoadingShowType show)
{
    if (m_current && m_current->SceneType() == type)
        return false;
    const auto it = m_registry.find(type);
    if (it == m_registry.end())
        return false;
    // ChangeRoutine uses the load process without a null check of its own, so a missing one has to
    // be turned away here.
    if (m_changing || !m_loadProcess)
    {
        engine::Log::Warning("ZKSceneFrameworkManager: change to " + std::string(ZKSceneTypeName(type)) +
                             " refused, a scene change is still in progress");
        return false;
    }
    std::unique_ptr<ZKSceneBase> next = it->second();
    if (!next)
        return false;
    // ChangeRoutine reads the type from the framework to recognise the intro, so it is set before
    // the start.
    next->SetSceneType(type);
    m_changing = true;
    if (!StartRoutine(ChangeRoutine(std::move(next), std::move(argument), useDelayLoad, show)))
    {
        // Without this a failed start would leave the flag up and block every later change.
        m_changing = false;
        return false;
    }
    return true;
}

engine::Routine ZKSceneFrameworkBaseManager::ChangeRoutine(std::unique_ptr<ZKSceneBase> next,
                                                           std::shared_ptr<const ZKSceneChangeArgs> argument,
                                                           bool useDelayLoad, ZKLoadingShowType show)
{
    ZKSceneBaseLoadProcess* process = m_loadProcess.Get();
    if (show != ZKLoadingShowType::OnlyHide)
    {
        if (useDelayLoad)
        {
            process->ShowPreLoading();
            co_await engine::Seconds(process->GetPreLoadingShowDuration());
            co_await engine::EndOfFrame{};
        }
        process->ShowLoading();
        if (next->SceneType() == ZKSceneType::Intro)
        {
            for (int i = 0; i < 5; ++i)
            {
                // Asked again on each pass, because the permission holds only for the frame in
                // which it is given. The waits by Seconds do not ask, since they need real time to
                // pass.
                process->AllowUnpacedFrame();
                co_await engine::EndOfFrame{};
            }
            process->PlayShowAnimation();
            co_await engine::Seconds(process->GetShowAnimationDuration());
            process->AllowUnpacedFrame();
            co_await engine::EndOfFrame{};
        }
    }
    if (m_current)
    {
        // The load process may still be waiting on the old framework, as m_changing drops before
        // that wait ends. It has to let go before Release.
        process->Abandon(m_current.get());
        m_current->Release();
        m_current.reset();
    }
    m_current = std::move(next);
    m_current->SetManager(this);
    // The routine's share of the argument has kept it alive through the waits above; the framework
    // gets only a raw pointer.
    m_current->Setup(argument.get());

    process->AddLoadStartEvent([this](int total) { return OnLoadStartRoutine(total); });
    process->AddLoadDoneEvent([this] { return LoadDoneRoutine(); });
    process->AddSceneLoadDoneEvent([this] { return m_current->OnSceneLoadDoneRoutine(); });

    m_pending.clear();
    // Only functions added by sub-frameworks count towards subCount, not scene names: with 2
    // entries already listed and 3 added, 5 - 2 gives 3. Sub-frameworks collect before the new
    // framework, so their functions come first in the list.
    const size_t before = process->GetLoadList().Count();
    for (const auto& sub : m_subs)
        if (!sub->IsStarted())
        {
            m_pending.push_back(sub.get());
            sub->OnPrepareSubLoad();
            sub->CollectLoadList(process->GetLoadList(), process->GetSceneList());
        }
    const int subCount = static_cast<int>(process->GetLoadList().Count() - before);
    m_current->CollectLoadList(process->GetLoadList(), process->GetSceneList());
    process->StartLoad(m_current.get(), subCount, useDelayLoad, show);
}

engine::Routine ZKSceneFrameworkBaseManager::LoadDoneRoutine()
{
    const std::vector<ZKSceneBase*> pending = m_pending;
    // The sub-frameworks start one after another, each awaited before the next, and the current
    // framework starts last.
    for (ZKSceneBase* sub : pending)
        co_await sub->BeginStart();
    // Every load function has run and the sub-frameworks are started: from
    // here a change only cuts short the new framework's own start (the
    // login moves on from inside it) and the wait for it to report itself
    // loaded, which the intro never does.
    m_changing = false;
    if (m_current)
        co_await m_current->BeginStart();
    m_pending.clear();
    co_await OnAfterStartRoutine();
}

engine::Routine ZKSceneFrameworkBaseManager::OnLoadStartRoutine(int /*total*/)
{
    // The base version ignores the total and just lets one frame pass before the load goes on.
    if (ZKSceneBaseLoadProcess* process = m_loadProcess.Get())
        process->AllowUnpacedFrame();
    co_await engine::NextFrame{};
}

engine::Routine ZKSceneFrameworkBaseManager::OnAfterStartRoutine()
{
    if (ZKSceneBaseLoadProcess* process = m_loadProcess.Get())
        process->AllowUnpacedFrame();
    co_await engine::NextFrame{};
}

void ZKSceneFrameworkBaseManager::AddSubFramework(std::unique_ptr<ZKSceneBase> framework,
                                                  const ZKSceneChangeArgs* argument)
{
    // A null framework or a second one of the same type is dropped: it is destroyed on return
    // without Setup or Release.
    if (!framework || IsExistSub(framework->SceneType()))
        return;
    ZKSceneBase* added = framework.get();
    m_subs.push_back(std::move(framework));
    // Setup runs once the framework is already in m_subs. Its load functions are collected, and it
    // is started, only with the next scene change.
    added->Setup(argument);
}

void ZKSceneFrameworkBaseManager::RemoveSubFramework(ZKSceneType type)
{
    for (auto it = m_subs.begin(); it != m_subs.end(); ++it)
        if ((*it)->SceneType() == type)
        {
            // Ownership moves to a local first, so the framework is out of both lists when Release
            // runs and is destroyed on return. The erase invalidates the iterator, so the loop
            // must end here.
            std::unique_ptr<ZKSceneBase> sub = std::move(*it);
            m_subs.erase(it);
            std::erase(m_pending, sub.get());
            sub->Release();
            return;
        }
}

bool ZKSceneFrameworkBaseManager::IsExistSub(ZKSceneType type) const
{
    for (const auto& sub : m_subs)
        if (sub->SceneType() == type)
            return true;
    return false;
}

ZKSceneBase* ZKSceneFrameworkBaseManager::GetSubFramework(int index) const
{
    if (index < 0 || index >= SubFrameworkCount())
        return nullptr;
    return m_subs[static_cast<size_t>(index)].get();
}

bool ZKSceneFrameworkBaseManager::IsLoading() const
{
    const ZKSceneBaseLoadProcess* p = m_loadProcess.Get();
    // Having no load process counts as loading, and so does the None state before the first load.
    return !p || p->GetLoadState() != ZKLoadState::LoadingDone;
}

float ZKSceneFrameworkBaseManager::LoadingRate() const
{
    const ZKSceneBaseLoadProcess* p = m_loadProcess.Get();
    return p ? p->LoadingRate() : 0.0f;
}

void ZKSceneFrameworkBaseManager::Draw(engine::DrawList& list) const
{
    if (m_current)
        m_current->OnDraw(list);
}

void ZKSceneFrameworkBaseManager::Update()
{
    if (m_current)
    {
        m_current->OnUpdate();
        // m_current is tested again because OnUpdate may have led to its removal.
        if (m_current && m_current->IsStarted())
            m_current->OnStartedUpdate();
    }
    // An index and a fresh size on each pass keep the loop valid if a call adds a sub-framework
    // and the vector reallocates.
    for (size_t i = 0; i < m_subs.size(); ++i)
        if (m_subs[i]->IsStarted())
            m_subs[i]->OnStartedUpdate();
    OnManagerUpdate();
}

void ZKSceneFrameworkBaseManager::LateUpdate()
{
    if (m_current)
        m_current->OnLateUpdate();
    // Unlike OnStartedUpdate, the late update also reaches frameworks that have not started.
    for (size_t i = 0; i < m_subs.size(); ++i)
        m_subs[i]->OnLateUpdate();
    OnManagerLateUpdate();
}

void ZKSceneFrameworkBaseManager::OnDestroy()
{
    // The hook runs first, while the frameworks still exist. Emptying the registry then makes
    // NextScene refuse any new type, and stopping the routines ends a change halfway through.
    OnManagerRelease();
    m_registry.clear();
    StopAllRoutines();
    if (m_current)
    {
        if (ZKSceneBaseLoadProcess* p = m_loadProcess.Get())
            p->Abandon(m_current.get());
        m_current->Release();
        m_current.reset();
    }
    for (auto& sub : m_subs)
        sub->Release();
    m_subs.clear();
    m_pending.clear();
    if (ZKSceneBaseLoadProcess* p = m_loadProcess.Get())
    {
        // Clear does nothing while a load is running, so the routines are stopped before it.
        p->StopAllRoutines();
        p->Clear();
    }
    m_loadProcess.Reset();
}
