/*
 * Holds the part of a scene's life that is common to all scenes and leaves the rest to virtual
 * hooks. Setup prepares it, CollectLoadList hands its scene names and load functions to the load,
 * and SetLoaded reports that it is ready. Requests for another scene or a routine are passed to
 * the manager, and without one they are dropped.
 */
#include "ZKSceneBase.h"

#include "ZKSceneBaseLoadProcess.h"
#include "ZKSceneFrameworkBaseManager.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKSingleton.h"

void ZKSceneBase::Setup(const ZKSceneChangeArgs* argument)
{
    // Cleared before the hooks, so a hook may already call SetLoaded(true) without it being undone
    // here. The argument arrives after OnInitialize, which therefore cannot use it.
    m_loaded = false;
    OnInitialize();
    OnSetArgument(argument);
}

void ZKSceneBase::Release()
{
    // The hook runs while the extra scene names are still there; the main name is kept.
    OnRelease();
    m_extraSceneNames.clear();
}

engine::Routine ZKSceneBase::BeginStart()
{
    // IsStarted therefore means that the start routine was requested, not that it has finished.
    m_started = true;
    return OnStartRoutine();
}

void ZKSceneBase::SetLoaded(bool loaded)
{
    m_loaded = loaded;
    if (loaded && m_loadedCallback)
        m_loadedCallback();
}

void ZKSceneBase::SetLoadedCallback(std::function<void()> callback)
{
    m_loadedCallback = std::move(callback);
    // A callback set after loading runs at once, so the order of SetLoaded and SetLoadedCallback
    // does not matter. It is kept, and each later SetLoaded(true) runs it again.
    if (m_loaded && m_loadedCallback)
        m_loadedCallback();
}

void ZKSceneBase::SetSceneNames(std::string mainName, const std::vector<std::string>& extraNames)
{
    m_mainSceneName = std::move(mainName);
    m_extraSceneNames.clear();
    for (const std::string& name : extraNames)
        if (!name.empty())
            m_extraSceneNames.push_back(name);
}

void ZKSceneBase::CollectLoadList(ZKSceneLoadFunctionList& loadList, std::vector<std::string>& sceneList)
{
    // The main scene must come first: the load process loads the first entry in single mode and
    // the others additively.
    if (!m_mainSceneName.empty())
        sceneList.push_back(m_mainSceneName);
    for (const std::string& name : m_extraSceneNames)
        sceneList.push_back(name);
    OnRegisterLoadFunctions(loadList);
}

bool ZKSceneBase::NextScene(ZKSceneType type, std::shared_ptr<const ZKSceneChangeArgs> argument,
                            bool useDelayLoad, ZKLoadingShowType show)
{
    return m_manager && m_manager->NextScene(type, std::move(argument), useDelayLoad, show);
}

void ZKSceneBase::StartRoutine(engine::Routine routine)
{
    if (m_manager)
        m_manager->StartRoutine(std::move(routine));
}

void ZKSceneBase::AllowUnpacedFrame() const
{
    // The boot lives beside every scene with no manager of its own.
    const ZKSceneFrameworkBaseManager* manager =
        m_manager ? m_manager : ZKSingleton<ZKSceneFrameworkManager>::Instance();
    if (ZKSceneBaseLoadProcess* process = manager ? manager->GetLoadProcess() : nullptr)
        process->AllowUnpacedFrame();
}

// By default the scene only waits one frame; an override can do longer work here.
engine::Routine ZKSceneBase::OnSceneLoadDoneRoutine()
{
    AllowUnpacedFrame();
    co_await engine::NextFrame{};
}
