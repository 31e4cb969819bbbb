#include "ZKGameBoot.h"

#include "ZKAppContext.h"
#include "ZKCharacterBoot.h"
#include "ZKGameParts.h"
#include "ZKGameRequestBoot.h"
#include "ZKMain.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"

#include "engine/World.h"

namespace
{
// The context comes before the loop: the view and screen read it as they attach.
engine::Platform& SetContext(engine::Platform& platform, const ZKGameBoot::Folders& folders,
                             uint32_t startStage)
{
    ZKAppContext& context = ZKAppContext::Get();
    context.AssetsRoot = folders.assets;
    context.SoundFolder = folders.sounds;
    context.AtlasFolder = folders.atlases;
    context.ContentFolder = folders.content;
    context.StartStage = startStage;
    // The home offers the levels in order, so the entry keeps its level lock.
    context.OpenEveryStage = false;
    context.Platform = &platform;
    return platform;
}
} // namespace

ZKGameBoot::ZKGameBoot(engine::World& world, engine::Platform& platform, const Folders& folders,
                       uint32_t startStage)
    : m_Loop(world, SetContext(platform, folders, startStage)), m_View(world, m_Loop), m_Screen(world, m_Loop)
{
    ZKGameParts::Register();
    ZKCharacterBoot::AttachToLoop(m_Loop);
    ZKGameRequestBoot::Register();
    world.CreateObject("Main")->AddComponent<ZKMain>();
}

bool ZKGameBoot::MayRunNextFrameAtOnce()
{
    const ZKSceneFrameworkManager* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance();
    const ZKSceneBaseLoadProcess* process = manager ? manager->GetLoadProcess() : nullptr;
    return process && process->IsUnpacedFrameAllowed();
}
