#pragma once

#include "ZKMessageReceiver.h"
#include "ZKSceneChangeArgs.h"
#include "ZKSceneType.h"

#include "engine/DrawList.h"
#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ZKSceneFrameworkBaseManager;
class ZKSceneLoadFunctionList;

// The framework of one scene, or a sub-framework that lives beside every
// scene (the boot). It names its engine scenes and load functions; the
// manager and the load process drive the rest.
class ZKSceneBase : public ZKMessageReceiver
{
public:
    ~ZKSceneBase() override = default;

    void Setup(const ZKSceneChangeArgs* argument);
    void Release();
    engine::Routine BeginStart();
    void SetLoaded(bool loaded);
    void SetLoadedCallback(std::function<void()> callback);
    // Empty entries of the extra list are skipped.
    void SetSceneNames(std::string mainName, const std::vector<std::string>& extraNames);
    void CollectLoadList(ZKSceneLoadFunctionList& loadList, std::vector<std::string>& sceneList);

    bool NextScene(ZKSceneType type, std::shared_ptr<const ZKSceneChangeArgs> argument = nullptr,
                   bool useDelayLoad = false, ZKLoadingShowType show = ZKLoadingShowType::All);
    void StartRoutine(engine::Routine routine);

    ZKSceneType SceneType() const { return m_sceneType; }
    bool IsLoaded() const { return m_loaded; }
    bool IsStarted() const { return m_started; }
    const std::string& GetMainSceneName() const { return m_mainSceneName; }

    // Called by the manager.
    void SetSceneType(ZKSceneType type) { m_sceneType = type; }
    void SetManager(ZKSceneFrameworkBaseManager* manager) { m_manager = manager; }
    ZKSceneFrameworkBaseManager* GetManager() const { return m_manager; }
    // This frame waits for the next, not for time: behind the loading
    // picture the window may run it at once (ZKSceneBaseLoadProcess).
    void AllowUnpacedFrame() const;

    virtual void OnRelease() = 0;
    virtual void OnUpdate() {}
    virtual void OnQuit() {}
    virtual void OnSetArgument(const ZKSceneChangeArgs* argument) = 0;
    virtual engine::Routine OnStartRoutine() = 0;
    virtual void OnLateUpdate() = 0;
    virtual void OnLoadFunctionsDone() {}
    virtual engine::Routine OnSceneLoadDoneRoutine();
    virtual void OnStartedUpdate() = 0;
    virtual void OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list) = 0;
    virtual void OnPrepareSubLoad() {}
    virtual void OnInitialize() = 0;
    virtual void OnLoadProgress(int /*total*/, int /*loaded*/) {}
    virtual void OnPause(bool /*paused*/) {}
    // What the scene shows this frame, in the game's logical space.
    virtual void OnDraw(engine::DrawList& /*list*/) {}

    // The fade a scene replays as it comes up; the characters' blur object
    // hands it in at boot (none: scenes start without it).
    static void SetStartFade(std::function<void()> fade) { s_startFade = std::move(fade); }
    static void PlayStartFade()
    {
        if (s_startFade)
            s_startFade();
    }

private:
    ZKSceneType m_sceneType = ZKSceneType::None;
    ZKSceneFrameworkBaseManager* m_manager = nullptr;
    std::string m_mainSceneName;
    std::vector<std::string> m_extraSceneNames;
    bool m_started = false;
    bool m_loaded = false;
    std::function<void()> m_loadedCallback;
    static inline std::function<void()> s_startFade;
};
