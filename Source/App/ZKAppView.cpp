/*
 * Ties the app to the platform loop and the world for as long as the view lives: the constructor
 * registers two drawers, two handlers and an input-phase hook, and the destructor takes them off
 * again. The drawers look up the scene manager afresh on every call, so they draw nothing while
 * there is none.
 */
#include "ZKAppView.h"

#include "ZKDispatchQueue.h"
#include "ZKInputHelper.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSceneLoadProcess.h"
#include "ZKSingleton.h"

#include "engine/PlatformLoop.h"
#include "engine/World.h"

ZKAppView::ZKAppView(engine::World& world, engine::PlatformLoop& loop) : m_world(world), m_loop(loop)
{
    m_sceneDrawer =
        m_loop.AddDrawer(0,
                         [](engine::DrawList& list)
                         {
                             if (const auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance())
                                 manager->Draw(list);
                         });
    m_loadingDrawer = m_loop.AddDrawer(
        100,
        [](engine::DrawList& list)
        {
            const auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance();
            // A load process of another type gives null here, so the loading screen shows only
            // during a scene load.
            const auto* process =
                manager ? dynamic_cast<const ZKSceneLoadProcess*>(manager->GetLoadProcess()) : nullptr;
            if (const ZKUILoading* loading = process ? process->Loading() : nullptr)
                loading->Draw(list);
        });
    m_loop.SetBackHandler(
        [this]
        {
            if (ZKInputHelper* helper = ZKInputHelper::Instance())
                if (helper->Dispatch(ZKInputEventType::Escape))
                    ++m_backTaken;
        });
    m_loop.SetKeyHandler(
        [](const engine::InputEvent& event)
        {
            if (s_keys)
                s_keys(event);
        });
    m_dispatchHook = m_world.AddFrameHook(engine::FramePhase::Input, [] { ZKDispatchQueue::Drain(); });
}

ZKAppView::~ZKAppView()
{
    // The back handler holds this view's pointer, so it must be gone before the view is.
    m_loop.RemoveDrawer(m_sceneDrawer);
    m_loop.RemoveDrawer(m_loadingDrawer);
    m_loop.SetBackHandler(nullptr);
    m_loop.SetKeyHandler(nullptr);
    m_world.RemoveFrameHook(m_dispatchHook);
}
