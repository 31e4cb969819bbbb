/*
 * Starts the app from the entry object of the first scene. The first Awake in a process fills the
 * environment and then builds the scene framework on top of it; the started flag makes later ones
 * skip both. Unless there is no start scene, the object is destroyed after SelfDestroySeconds, on
 * the first run too.
 */
#include "ZKMain.h"

#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"
#include "ZKBootLoadProcess.h"
#include "ZKFoundationStartup.h"
#include "ZKResolutionChanger.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSceneLoadProcess.h"
#include "ZKScreenScaler.h"

#include "engine/World.h"

void ZKMain::Awake()
{
    engine::World& world = GetWorld();
    if (!ZKAppEnvironment::IsStarted())
    {
        ZKAppEnvironment::SetStarted(true);
        ZKResolutionChanger::Create(GetWorld(), ZKAppEnvironment::HasLargeGraphicsMemory());
        if (const engine::Platform* platform = ZKAppContext::Get().Platform)
            ZKScreenScaler::Initialize(platform->GetWindowSize().height, platform->GetSafeArea());
        // A locale set in the app context wins over the system's; region and language both use the
        // result.
        const std::string locale = ZKAppContext::Get().Locale.empty() ? ZKAppEnvironment::GetSystemLocale()
                                                                      : ZKAppContext::Get().Locale;
        ZKAppEnvironment::InitRegion(locale);
        ZKAppEnvironment::SetMinimumLoadingTimeMs(MinimumLoadingTimems);
        ZKAppEnvironment::SetAppVersion("0.1.0");
        ZKAppEnvironment::SetInstallerName("");
        ZKAppEnvironment::SetToolMode(m_IsToolMode);
        // Must come before SetTagLoadType below, so that the environment gets the changed type.
        if (m_IsToolMode && m_TagLoadType == ZKTagLoadType::Release)
            m_TagLoadType = ZKTagLoadType::Debug;
        ZKAppEnvironment::InitLanguage(world.GetPreferences(), locale);
        ZKAppEnvironment::SetTagLoadType(m_TagLoadType);
        // With no start scene only the environment is filled: no framework is made, and this
        // object is not set to be destroyed.
        if (m_StartScene == ZKSceneType::None)
            return;

        // The empty builder only makes the name known; a scene registered earlier keeps its own.
        for (const std::string_view name : {ZKSceneNames::Intro, ZKSceneNames::InField, ZKSceneNames::InGame})
            if (!world.GetScenes().IsRegistered(name))
                world.GetScenes().Register(std::string(name), [](engine::World&) {});

        ZKFoundationStartup::Connect();
        auto* manager = ZKFoundationStartup::CreateSceneFrameworkManager<ZKSceneFrameworkManager>(world);
        // Added before Initialize, so the boot is in place when the start scene is opened.
        manager->AddSubFramework(std::make_unique<ZKBootLoadProcess>());
        manager->Initialize(m_StartScene, nullptr,
                            [](engine::Object& o) -> ZKSceneBaseLoadProcess*
                            { return o.AddComponent<ZKSceneLoadProcess>(); });
    }
    // A later copy of the first scene brings its own entry: it only goes.
    world.DestroyAfter(&GetObject(), SelfDestroySeconds);
}
