#pragma once

#include "ZKSceneBase.h"

#include <functional>
#include <string>
#include <vector>

class ZKTagDataManager;

// The sub-framework that lives for the whole process: it creates the global
// managers (at once, and as load functions behind the first loading screen),
// serves them every frame and tears them down at the end. What each step
// creates comes from ZKBootServices; the boot only keeps the order.
class ZKBootLoadProcess final : public ZKSceneBase
{
public:
    // Per-frame services, run in the order added once the boot is done.
    static void AddFrameService(std::string name, std::function<void()> service);
    static void ClearFrameServices();
    // The table manager the boot made; null before and after.
    static ZKTagDataManager* GetTagDataManager();

    void OnRelease() override;
    void OnQuit() override;
    void OnSetArgument(const ZKSceneChangeArgs*) override {}
    engine::Routine OnStartRoutine() override;
    void OnLateUpdate() override {}
    void OnStartedUpdate() override;
    void OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list) override;
    void OnPrepareSubLoad() override;
    void OnInitialize() override;
    void OnPause(bool paused) override;

    // The boot's own steps: what the built-in managers are and how they go.
    static void RegisterBuiltInSteps();
};
