/*
 * Runs one scene load at a time as a routine: engine scenes first, then the registered load
 * functions, then a wait until the framework reports itself loaded, and last the hiding of the
 * loading picture. m_state, m_running and m_runningFor describe the load under way, and StartLoad,
 * Abandon and Clear decide from them what may be replaced or reset. Most waits are preceded by
 * AllowUnpacedFrame, which marks the current frame as one that need not be held to the normal
 * pace.
 */
#include "ZKSceneBaseLoadProcess.h"

#include "ZKResourceCache.h"
#include "ZKSceneBase.h"

#include "engine/World.h"

void ZKSceneBaseLoadProcess::StartLoad(ZKSceneBase* framework, int subCount, bool hideImmediately,
                                       ZKLoadingShowType show)
{
    m_loadedCount = 0;
    // A load still waiting for its framework (the intro never reports itself
    // loaded) ends here instead of lingering beside the new one.
    if (m_running)
        StopRoutine(m_running);
    m_runningFor = framework;
    // Stopping the old routine leaves m_state at Loading, so a load that replaces another takes
    // the delayed path.
    if (m_state == ZKLoadState::Loading)
        m_running = StartRoutine(WaitThenLoad(framework, subCount, hideImmediately, show));
    else
    {
        m_state = ZKLoadState::Loading;
        m_running = StartRoutine(LoadRoutine(framework, subCount, hideImmediately, show));
    }
}

// Does nothing when the load belongs to another framework or has finished. m_state is left alone,
// so after a stopped load the next StartLoad also goes through WaitThenLoad.
void ZKSceneBaseLoadProcess::Abandon(const ZKSceneBase* framework)
{
    if (m_running && m_runningFor == framework)
    {
        StopRoutine(m_running);
        m_running = {};
        m_runningFor = nullptr;
        // What the stopped load had not run yet belongs to the framework
        // going away; the next load must not run it after its own.
        m_loadList.Clear();
        m_sceneList.clear();
    }
}

void ZKSceneBaseLoadProcess::Clear()
{
    // A load under way still reads the lists and callbacks, so they are not cleared beneath it.
    if (m_state == ZKLoadState::Loading)
        return;
    m_loadList.Clear();
    m_sceneList.clear();
    m_state = ZKLoadState::None;
    m_loadedCount = 0;
    m_loadStart = nullptr;
    m_loadDone = nullptr;
    m_sceneLoadDone = nullptr;
}

float ZKSceneBaseLoadProcess::LoadingRate() const
{
    const int total = LoadObjectTotalCount();
    // With 3 of 4 objects loaded the rate is 0.75; an empty load gives 0 instead of dividing by
    // zero.
    return total == 0 ? 0.0f : static_cast<float>(m_loadedCount) / static_cast<float>(total);
}

void ZKSceneBaseLoadProcess::AllowUnpacedFrame()
{
    if (ShowsOnlyLoadingPicture())
        m_unpacedFrame = GetWorld().GetClock().GetFrameCount();
}

bool ZKSceneBaseLoadProcess::IsUnpacedFrameAllowed() const
{
    return m_unpacedFrame >= 0 && m_unpacedFrame == GetWorld().GetClock().GetFrameCount();
}

engine::Routine ZKSceneBaseLoadProcess::WaitThenLoad(ZKSceneBase* framework, int subCount, bool hide,
                                                     ZKLoadingShowType show)
{
    AllowUnpacedFrame();
    co_await engine::EndOfFrame{};
    AllowUnpacedFrame();
    co_await engine::EndOfFrame{};
    m_state = ZKLoadState::Loading;
    co_await LoadRoutine(framework, subCount, hide, show);
}

void ZKSceneBaseLoadProcess::Report(ZKSceneBase& framework)
{
    const int total = LoadObjectTotalCount();
    framework.OnLoadProgress(total, m_loadedCount);
    OnLoadProgress(total, m_loadedCount);
}

engine::Routine ZKSceneBaseLoadProcess::RunStep(const ZKLoadStepRoutine& step)
{
    // The step is called at least once, then once a frame until it returns true. One that never
    // does holds up the whole load.
    while (!step())
        co_await engine::NextFrame{};
}

engine::Routine ZKSceneBaseLoadProcess::LoadRoutine(ZKSceneBase* framework, int subCount, bool hide,
                                                    ZKLoadingShowType show)
{
    // The reference is used across every wait below, so the framework must outlive the routine or
    // be given to Abandon before it goes away.
    ZKSceneBase& f = *framework;
    ZKResourceCache::PurgeExpired();
    OnLoadStart(f);
    AllowUnpacedFrame();
    co_await engine::EndOfFrame{};

    const int total = LoadObjectTotalCount();
    if (m_loadStart)
        co_await m_loadStart(total);
    f.OnLoadProgress(total, 0);

    engine::SceneManager& scenes = GetWorld().GetScenes();
    for (size_t i = 0; i < m_sceneList.size(); ++i)
    {
        // A copy, because the routine can be suspended below and must not depend on the list's own
        // string meanwhile.
        const std::string name = m_sceneList[i];
        // The first scene is skipped when it is already active, but still counts as loaded so that
        // progress reaches its total. Additional scenes are loaded without that check.
        if (i > 0 || scenes.GetActiveSceneName() != name)
        {
            auto op = scenes.LoadSceneAsync(name, i == 0 ? engine::SceneLoadMode::Single
                                                         : engine::SceneLoadMode::Additive);
            const auto loaded = [op] { return op->IsDone(); };
            if (!loaded())
            {
                // The scene loads as the next frame starts.
                AllowUnpacedFrame();
                co_await engine::Until(loaded);
            }
        }
        ++m_loadedCount;
        Report(f);
    }

    if (m_sceneLoadDone)
        co_await m_sceneLoadDone();
    AllowUnpacedFrame();
    co_await engine::EndOfFrame{};

    // Sub-frameworks' functions come first, then the framework's own: both
    // are one list in registration order.
    (void)subCount;
    // The count is read again on each pass, and access is by index, so a function registered by an
    // earlier step is still reached and no iterator is held across a wait.
    for (size_t i = 0; i < m_loadList.Count(); ++i)
    {
        AllowUnpacedFrame();
        co_await engine::EndOfFrame{};
        if (const ZKSceneLoadFunctionList::Entry* entry = m_loadList.GetAt(i))
            co_await RunStep(entry->routine);
        ++m_loadedCount;
        Report(f);
    }

    // The lists are emptied before the hooks that follow, so no entry of this load is left for the
    // next one to run.
    m_loadedCount = LoadObjectTotalCount();
    m_loadList.Clear();
    m_sceneList.clear();
    f.OnLoadFunctionsDone();
    AllowUnpacedFrame();
    co_await engine::EndOfFrame{};

    if (m_loadDone)
        co_await m_loadDone();

    // Ends only through SetLoaded(true) on the framework. Until then the state stays Loading,
    // which makes Clear do nothing.
    while (!f.IsLoaded())
        co_await engine::EndOfFrame{};

    // The loading picture stays up in this mode, so whoever asked for it has to take it down.
    if (show == ZKLoadingShowType::OnlyShow)
    {
        m_state = ZKLoadState::LoadingDone;
        m_running = {};
        m_runningFor = nullptr;
        co_return;
    }
    // The wait applies only if an animation really started; with hide set, none is tried and the
    // picture goes at once.
    if (!hide && PlayHideAnimation())
        co_await engine::Seconds(GetHideAnimationDuration());
    HideLoading();
    co_await engine::EndOfFrame{};
    m_state = ZKLoadState::LoadingDone;
    // Forgetting the routine keeps a later StartLoad or Abandon from trying to stop one that has
    // already ended.
    m_running = {};
    m_runningFor = nullptr;
}
