/*
 * Fills the base manager's registry with the game's scenes and passes pause and quit to the
 * current framework first, then to the sub-frameworks. The static factories are read when the base
 * Initialize calls RegisterSceneTypes, so they have to be set before that; a later change has no
 * effect on a manager already initialized.
 */
#include "ZKSceneFrameworkManager.h"

#include "ZKAppEnvironment.h"
#include "ZKFieldSceneFramework.h"
#include "ZKIngameSceneFramework.h"
#include "ZKLoginScene.h"

ZKSceneType ZKSceneFrameworkManager::CurrentSceneType() const
{
    return m_current ? m_current->SceneType() : ZKSceneType::None;
}

void ZKSceneFrameworkManager::RegisterSceneTypes()
{
    RegisterSceneType<ZKLoginScene>(ZKSceneType::Intro);
    if (s_fieldFactory)
        RegisterSceneType(ZKSceneType::InField, s_fieldFactory);
    else
        RegisterSceneType<ZKFieldSceneFramework>(ZKSceneType::InField);
    RegisterSceneType<ZKIngameSceneFramework>(ZKSceneType::InGame);
    if (s_triPeaksFactory)
        RegisterSceneType(ZKSceneType::InGameTripeaks, s_triPeaksFactory);
    for (const auto& [type, factory] : s_toolFactories)
        RegisterSceneType(type, factory);
}

void ZKSceneFrameworkManager::SetToolSceneFactory(ZKSceneType type, Factory factory)
{
    // Game scenes such as InGame (4, against 1000 for Tool) are ignored here. For a tool kind, an
    // empty factory removes the earlier entry.
    if (type < ZKSceneType::Tool)
        return;
    if (factory)
        s_toolFactories[type] = std::move(factory);
    else
        s_toolFactories.erase(type);
}

void ZKSceneFrameworkManager::OnApplicationPause(bool paused)
{
    ZKAppEnvironment::SetPaused(paused);
    if (m_current)
        m_current->OnPause(paused);
    for (size_t i = 0; i < m_subs.size(); ++i)
        m_subs[i]->OnPause(paused);
}

void ZKSceneFrameworkManager::OnApplicationQuit()
{
    if (m_current)
        m_current->OnQuit();
    for (size_t i = 0; i < m_subs.size(); ++i)
        m_subs[i]->OnQuit();
}
