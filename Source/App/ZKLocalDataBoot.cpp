/*
 * Ties the local data manager to the boot: registration hands over a create and a release step,
 * and between the two the manager is reached through its singleton. The frame service, the pause
 * and quit component and the load each look it up there when they run and do no work when it is
 * absent, so a teardown need not tell them.
 */
#include "ZKLocalDataBoot.h"

#include "ZKAppEnvironment.h"
#include "ZKBootLoadProcess.h"
#include "ZKBootServices.h"
#include "ZKLocalDataManager.h"
#include "ZKSecurityKeys.h"
#include "ZKSingleton.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <memory>

namespace
{
constexpr const char* ObjectName = "LocalDataManager";

// A pause may be the last the game sees of the process: nothing dirty may
// wait for the next frame then.
class PauseAndQuitWriter final : public engine::Component
{
protected:
    void OnApplicationPause(bool paused) override
    {
        if (paused)
            ZKLocalDataBoot::WriteNow();
    }
    void OnApplicationQuit() override { ZKLocalDataBoot::WriteNow(); }
};

std::unique_ptr<ZKLocalDataManager>& Owned()
{
    static std::unique_ptr<ZKLocalDataManager> manager;
    return manager;
}

engine::Handle<PauseAndQuitWriter>& Writer()
{
    static engine::Handle<PauseAndQuitWriter> writer;
    return writer;
}

void Create()
{
    engine::World* world = engine::World::Current();
    // A second call while a manager exists ends here, so neither the manager nor the writer object
    // is made twice.
    if (!world || Owned())
        return;
    ZKSecurityKeys::Touch();
    ZKLocalDataManager::Settings settings;
    settings.DataFolder = world->GetDataFolder().GetPath();
    settings.Report.Version = ZKAppEnvironment::GetAppVersion();
    settings.Report.InstallerName = ZKAppEnvironment::GetInstallerName();
    Owned() = std::make_unique<ZKLocalDataManager>(std::move(settings));
    ZKLocalDataManager& manager = *Owned();
    // Set before Init, so code that runs inside Init can already find the manager through the
    // singleton.
    ZKSingleton<ZKLocalDataManager>::SetInstance(&manager);
    manager.Init();

    engine::Object* object = world->CreateObject(ObjectName);
    object->SetKeepAlive();
    Writer() = engine::Handle<PauseAndQuitWriter>(object->AddComponent<PauseAndQuitWriter>());

    // Frame services live for the process; the one added serves every boot.
    static const bool added = []
    {
        // The service holds no manager of its own: after a release and a new create it updates the
        // new one. Adding it at each boot would run Update twice a frame from the second boot on.
        ZKBootLoadProcess::AddFrameService("LocalData",
                                           []
                                           {
                                               if (ZKLocalDataManager* m =
                                                       ZKSingleton<ZKLocalDataManager>::Instance())
                                                   m->Update();
                                           });
        return true;
    }();
    (void)added;
}

void Release()
{
    // The component goes first, so no pause or quit event can ask for a write while the manager is
    // being released.
    if (PauseAndQuitWriter* writer = Writer().Get())
        writer->GetWorld().DestroyImmediate(&writer->GetObject());
    Writer().Reset();
    if (ZKLocalDataManager* manager = Owned().get())
        manager->Release();
    // Cleared before the manager is deleted, so a lookup never returns a dangling pointer.
    ZKSingleton<ZKLocalDataManager>::ClearInstance();
    Owned().reset();
}
} // namespace

void ZKLocalDataBoot::Register()
{
    ZKBootServices::Register(ZKBootStep::LocalData, {&Create, &Release});
}

ZKLocalSaveState ZKLocalDataBoot::Load()
{
    ZKLocalDataManager* manager = ZKSingleton<ZKLocalDataManager>::Instance();
    if (!manager)
        return ZKLocalSaveState::Loaded;
    manager->ClearFlags();
    manager->LoadAll();
    // Asked first, so a failed read wins when both flags are set: the login then stops instead of
    // going on to a new account.
    if (manager->IsAccountReadFailed())
        return ZKLocalSaveState::ReadFailed;
    return manager->IsAccountUnreadable() ? ZKLocalSaveState::Unreadable : ZKLocalSaveState::Loaded;
}

void ZKLocalDataBoot::WriteNow()
{
    if (ZKLocalDataManager* manager = ZKSingleton<ZKLocalDataManager>::Instance())
        manager->WriteNow();
}
