#pragma once

#include "ZKSceneLoadFunctionList.h"
#include "ZKSceneType.h"

#include "engine/Component.h"
#include "engine/Routine.h"

#include <functional>
#include <string>
#include <vector>

class ZKSceneBase;

enum class ZKLoadState : int32_t
{
    None = 0,
    Loading = 1,
    LoadingDone = 2,
};

// Runs one scene load: the engine scenes, then every load function one per
// frame, then the start of the frameworks, then it waits for the framework
// to say it is loaded and takes the loading screen down.
class ZKSceneBaseLoadProcess : public engine::Component
{
public:
    using LoadStartEvent = std::function<engine::Routine(int total)>;
    using StepEvent = std::function<engine::Routine()>;

    void StartLoad(ZKSceneBase* framework, int subCount, bool hideImmediately, ZKLoadingShowType show);
    // One subscriber each: a second subscription replaces, never doubles.
    void AddLoadStartEvent(LoadStartEvent event) { m_loadStart = std::move(event); }
    void AddLoadDoneEvent(StepEvent event) { m_loadDone = std::move(event); }
    void AddSceneLoadDoneEvent(StepEvent event) { m_sceneLoadDone = std::move(event); }
    // The framework is going away: a load still working for it stops, so it
    // never touches the released framework, and its functions not yet run
    // are dropped. The state stays Loading, so the next load takes its
    // two-frame wait.
    void Abandon(const ZKSceneBase* framework);
    // Unless a load is running.
    void Clear();

    ZKSceneLoadFunctionList& GetLoadList() { return m_loadList; }
    std::vector<std::string>& GetSceneList() { return m_sceneList; }
    ZKLoadState GetLoadState() const { return m_state; }
    // The routine of the load under way; none once it is over or stopped.
    engine::RoutineId GetRunningLoad() const { return m_running; }
    int GetLoadedCount() const { return m_loadedCount; }
    int LoadObjectTotalCount() const { return static_cast<int>(m_loadList.Count() + m_sceneList.size()); }
    float LoadingRate() const;

    // The load waits in this frame for frames to pass, not for time: with
    // nothing but its still loading picture on screen, the window's loop may
    // run the next frame at once (engine::FramePacer).
    void AllowUnpacedFrame();
    // Asked after a frame: whether that frame allowed it.
    bool IsUnpacedFrameAllowed() const;
    // Nothing shows but the loading picture, which does not move by time.
    virtual bool ShowsOnlyLoadingPicture() const { return false; }

    virtual bool Initialize() { return true; }
    virtual bool PlayHideAnimation() { return false; }
    virtual void ShowPreLoading() {}
    virtual void HideLoading() {}
    virtual float GetShowAnimationDuration() const { return 0; }
    virtual float GetPreLoadingShowDuration() const { return 0; }
    virtual float GetHideAnimationDuration() const { return 0; }
    virtual void ShowLoading() {}
    virtual void ShowRuntimeLoading() {}
    virtual void HidePreLoading() {}
    virtual bool PlayShowAnimation() { return false; }
    virtual void OnLoadStart(ZKSceneBase& /*framework*/) {}
    virtual void OnLoadProgress(int /*total*/, int /*loaded*/) {}

private:
    engine::Routine WaitThenLoad(ZKSceneBase* framework, int subCount, bool hide, ZKLoadingShowType show);
    engine::Routine LoadRoutine(ZKSceneBase* framework, int subCount, bool hide, ZKLoadingShowType show);
    engine::Routine RunStep(const ZKLoadStepRoutine& step);
    void Report(ZKSceneBase& framework);

    ZKSceneLoadFunctionList m_loadList;
    std::vector<std::string> m_sceneList;
    ZKLoadState m_state = ZKLoadState::None;
    int m_loadedCount = 0;
    LoadStartEvent m_loadStart;
    StepEvent m_loadDone;
    StepEvent m_sceneLoadDone;
    engine::RoutineId m_running;
    const ZKSceneBase* m_runningFor = nullptr;
    int64_t m_unpacedFrame = -1;
};
