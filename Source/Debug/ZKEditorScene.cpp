/*
 * Runs a scene wholly from its Setup: the load steps take the UI root, then the popups, then build
 * the screen, and release gives the UI back.
 */
#include "ZKEditorScene.h"

#include "ZKSceneLoadFunctionList.h"

void ZKEditorScene::OnSetArgument(const ZKSceneChangeArgs*)
{
    SetSceneNames(m_setup.sceneName, {});
}

void ZKEditorScene::OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list)
{
    // The step reports true whatever TakeRoot returns, as does the popup step.
    list.Add("UIRoot", [this] { return m_ui.TakeRoot(m_setup.createRoot) || true; });
    list.Add("Popups", [this] { return m_ui.TakePopups() || true; });
    list.Add("Screen",
             [this]
             {
                 // An empty std::function throws when called, so a setup without a line gets an
                 // empty string instead.
                 m_ui.BuildScreen(m_setup.sceneName, m_setup.title,
                                  m_setup.line ? m_setup.line() : std::string());
                 return true;
             });
}

engine::Routine ZKEditorScene::OnSceneLoadDoneRoutine()
{
    co_await engine::NextFrame{};
}

engine::Routine ZKEditorScene::OnStartRoutine()
{
    SetLoaded(true);
    co_await engine::NextFrame{};
}

void ZKEditorScene::OnRelease()
{
    m_ui.Release();
}
