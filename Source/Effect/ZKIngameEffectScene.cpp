#include "ZKIngameEffectScene.h"

#include "ZKEffectLayerSpace.h"
#include "ZKIngameSceneParts.h"
#include "ZKIngameSceneSound.h"
#include "ZKRenderPorts.h"
#include "ZKSingleton.h"

#include "engine/Object.h"
#include "engine/World.h"

ZKIngameEffectScene::ZKIngameEffectScene() : m_manager(ZKEffectPool::Shared()) {}

ZKIngameEffectScene::~ZKIngameEffectScene()
{
    Release();
}

void ZKIngameEffectScene::Initialize(ZKIIngameSound* sound, ZKIIngameMainScreen* /*mainScreen*/)
{
    // The plays sound through the scene's sound when it plays by kind (the
    // game's does); another one leaves them silent.
    ZKEffectPool::Shared().Initialize(&m_poolParent);
    m_manager.Initialize(dynamic_cast<ZKIRenderSoundPort*>(sound), {&m_low, &m_medium, &m_high, &m_floor},
                         nullptr);
    m_manager.SetPerspectiveCameras({&m_cameras[0], &m_cameras[1], &m_cameras[2]});
    // The loaded tuning, the one the play and its board views read: its
    // flight times, show delays and debug switches.
    const ZKGamePropertyData* game = ZKSingleton<ZKGamePropertyData>::Instance();
    const ZKBlockPropertyData* block = ZKSingleton<ZKBlockPropertyData>::Instance();
    m_manager.SetProperties(game ? game : &m_defaultGame, block ? block : &m_defaultBlock);
    engine::World* world = engine::World::Current();
    // The effects are placed in the board view's units: a cell is 78.
    ZKEffectPool::Shared().GetParticles().SetCellSize(78.0f);
    HangViews();
    if (world && m_frameHook < 0)
        m_frameHook = world->AddFrameHook(engine::FramePhase::Update,
                                          [this, world]
                                          {
                                              ZKEffectPool::Shared().Update(world->GetClock().GetDeltaTime());
                                              m_looks.Draw(ZKEffectPool::Shared().GetActiveList());
                                              m_particles.Draw(ZKEffectPool::Shared().GetParticles());
                                          });
}

void ZKIngameEffectScene::HangViews()
{
    engine::Object* parent = ZKEffectLayerSpace::LayerOf(m_boardFrame.Get());
    m_looks.SetParent(parent);
    m_particles.SetParent(parent);
}

void ZKIngameEffectScene::SetBoardFrame(engine::Object* frame)
{
    m_boardFrame = frame;
    // Before the scene starts (or after it ends) nothing hangs anywhere.
    if (m_frameHook >= 0)
        HangViews();
}

void ZKIngameEffectScene::HideAllActive()
{
    ZKEffectPool::Shared().DeactivateAll();
}

void ZKIngameEffectScene::Release()
{
    if (m_frameHook >= 0)
        if (engine::World* world = engine::World::Current())
            world->RemoveFrameHook(m_frameHook);
    m_frameHook = -1;
    m_looks.SetParent(nullptr);
    m_particles.SetParent(nullptr);
    // Nothing of this screen may stay on screen pointing at its parents.
    if (m_manager.HasEffectTable())
        ZKEffectPool::Shared().DeactivateAll();
    m_manager.Release();
    // The loaded tuning may go before the next scene starts.
    m_manager.SetProperties(nullptr, nullptr);
}

void ZKIngameEffectScene::Register()
{
    ZKIngameSceneParts::Get().EffectManager = [] { return std::make_unique<ZKIngameEffectScene>(); };
    // The sound the effects play through.
    ZKIngameSceneSound::Register();
}
