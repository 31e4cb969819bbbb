#pragma once

#include "ZKGridPoint.h"
#include "ZKIIngameTurnScreen.h"

#include <functional>
#include <vector>

class ZKIIngameSound;

namespace engine
{
class DrawList;
struct InputEvent;
} // namespace engine

// The in-game main screen as the in-game scene drives it: the HUD over the
// board with its pause button, the story fade, the tutorial focus and the
// pause menu it opens, and the turn counter the play's states drive. The
// HUD (Source/Hud) implements it.
class ZKIIngameMainScreen : public ZKIIngameTurnScreen
{
public:
    using Callback = std::function<void()>;

    virtual ~ZKIIngameMainScreen() = default;

    virtual void SetActive(bool active) = 0;
    // onPause is bound to the pause button.
    virtual void Initialize(Callback onFirst, Callback onPause, ZKIIngameSound* sound, bool isPvp) = 0;
    // Forgets everything the play gave it.
    virtual void Clear() = 0;

    virtual void ShowStoryFade(bool fadeIn, float duration) = 0;
    virtual void SetTutorialFocus(bool on, bool raise, const std::vector<ZKGridPoint>& points,
                                  float delay) = 0;

    // The pause popup over the play; onGiveUp runs on its give-up answer.
    virtual void OpenPauseMenu(Callback onGiveUp) = 0;
    virtual bool IsPauseMenuShown() const = 0;
    // Closes the pause popup without an answer (a match that ended under it).
    virtual void ClosePauseMenu() {}
    virtual void CloseAllPopups() = 0;

    // Draws the HUD over the scene; false when it draws nothing, and the
    // scene then shows its own stand-in texts.
    virtual bool Draw(engine::DrawList& /*list*/) { return false; }
    // A pointer event the UI over it did not take, for the HUD's buttons;
    // true when the HUD took it.
    virtual bool OnPointer(const engine::InputEvent& /*event*/, double /*time*/) { return false; }
};
