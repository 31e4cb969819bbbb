#pragma once

#include "engine/Handle.h"
#include "engine/Object.h"

#include <memory>
#include <string>

class ZKPopupManager;
class ZKUIRoot;

// What the tool scenes share: the UI root and the popup manager they run
// with, and the screen of an editor scene. The running game keeps one UI
// root and one popup manager across scenes (its console and popups live on
// them), so a tool scene makes its own only when it finds none.
class ZKToolSceneUI final
{
public:
    ZKToolSceneUI();
    ~ZKToolSceneUI();
    ZKToolSceneUI(const ZKToolSceneUI&) = delete;
    ZKToolSceneUI& operator=(const ZKToolSceneUI&) = delete;

    // The UI root: the one that exists, or (when `create`) a new one.
    bool TakeRoot(bool create);
    // The popup manager under the root's popup parent.
    bool TakePopups();
    // Gives back what the scene made; the game's own root and popups stay.
    void Release();

    ZKUIRoot* Root() const;
    bool MadeRoot() const { return m_madeRoot; }
    bool MadePopups() const { return m_popups != nullptr; }

    // An editor's screen under the root: its title, a line of what it
    // edits, and the way back to the lobby. Destroyed by Release.
    engine::Object* BuildScreen(const std::string& name, const std::string& title, const std::string& line);
    engine::Object* Screen() const { return m_screen.Get(); }

private:
    bool m_madeRoot = false;
    std::unique_ptr<ZKPopupManager> m_popups;
    engine::Handle<engine::Object> m_screen;
};

namespace ZKToolScenes
{
// The tool scene kinds the console reaches, made for the scene manager.
void Register();
void Unregister();
// The lobby again, from any tool scene.
bool BackToField();
} // namespace ZKToolScenes
