#pragma once

#include "ZKSceneBase.h"
#include "ZKSceneBaseLoadProcess.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

// The persistent owner of the current scene framework and the
// sub-frameworks beside it. Every scene change goes through NextScene.
class ZKSceneFrameworkBaseManager : public engine::Component
{
public:
    using Factory = std::function<std::unique_ptr<ZKSceneBase>()>;
    using LoadProcessFactory = std::function<ZKSceneBaseLoadProcess*(engine::Object&)>;

    void Initialize(ZKSceneType type, std::shared_ptr<const ZKSceneChangeArgs> argument,
                    const LoadProcessFactory& makeLoadProcess);
    // Refused for the current type, an unregistered type, and while an
    // earlier change is in progress: from the call until its load functions
    // have run and its sub-frameworks are started. Two quick calls would
    // otherwise release one framework twice, and a change during a load
    // would release the framework under its own load functions.
    bool NextScene(ZKSceneType type, std::shared_ptr<const ZKSceneChangeArgs> argument = nullptr,
                   bool useDelayLoad = false, ZKLoadingShowType show = ZKLoadingShowType::All);
    void AddSubFramework(std::unique_ptr<ZKSceneBase> framework, const ZKSceneChangeArgs* argument = nullptr);
    void RemoveSubFramework(ZKSceneType type);
    bool IsExistSub(ZKSceneType type) const;
    int SubFrameworkCount() const { return static_cast<int>(m_subs.size()); }
    ZKSceneBase* GetSubFramework(int index) const;
    ZKSceneBase* CurrentFramework() const { return m_current.get(); }
    bool IsLoading() const;
    bool IsChanging() const { return m_changing; }
    float LoadingRate() const;
    ZKSceneBaseLoadProcess* GetLoadProcess() const { return m_loadProcess.Get(); }

    template <class T> bool RegisterSceneType(ZKSceneType type)
    {
        return RegisterSceneType(type, [] { return std::unique_ptr<ZKSceneBase>(std::make_unique<T>()); });
    }
    bool RegisterSceneType(ZKSceneType type, Factory factory);
    bool IsRegistered(ZKSceneType type) const { return m_registry.count(type) != 0; }

    // Draws the current framework: the app's view calls it each frame.
    void Draw(engine::DrawList& list) const;

protected:
    virtual engine::Routine OnLoadStartRoutine(int total);
    virtual void OnInitialized() {}
    virtual void OnManagerUpdate() {}
    virtual void OnManagerRelease() {}
    virtual engine::Routine OnAfterStartRoutine();
    virtual void RegisterSceneTypes() {}
    virtual void OnManagerLateUpdate() {}

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    std::unique_ptr<ZKSceneBase> m_current;
    std::vector<std::unique_ptr<ZKSceneBase>> m_subs;

private:
    engine::Routine ChangeRoutine(std::unique_ptr<ZKSceneBase> next,
                                  std::shared_ptr<const ZKSceneChangeArgs> argument, bool useDelayLoad,
                                  ZKLoadingShowType show);
    engine::Routine LoadDoneRoutine();

    engine::Handle<ZKSceneBaseLoadProcess> m_loadProcess;
    std::map<ZKSceneType, Factory> m_registry;
    std::vector<ZKSceneBase*> m_pending;
    bool m_initialized = false;
    bool m_changing = false;
};
