#pragma once

#include "ZKIIngameEffectManager.h"
#include "ZKIIngameMainScreen.h"
#include "ZKIIngamePresentation.h"
#include "ZKIIngameSound.h"
#include "ZKIIngameTutorialController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ZKIngameLocalData;
class ZKIngameSceneFramework;

// Where the areas above the app frame plug in the parts of the in-game
// scene: the render bridge its presentation and sound, the board views the
// main screen, the effects and the tutorial theirs, each at its boot step.
// A part nobody registered is a stand-in that shows nothing: the scene then
// runs its play headless, as tests and the first builds do.
class ZKIngameSceneParts final
{
public:
    template <class T> using Factory = std::function<std::unique_ptr<T>()>;

    struct Factories
    {
        Factory<ZKIIngameSound> Sound;
        Factory<ZKIIngameMainScreen> MainScreen;
        Factory<ZKIIngameEffectManager> EffectManager;
        Factory<ZKIIngameTutorialController> TutorialController;
        Factory<ZKIIngamePresentation> Presentation;
        // Joins a presentation the scene made to the main screen, effects
        // and sound it built before it (the game sets it); none: the
        // presentation plays on its own ports.
        std::function<void(ZKIIngamePresentation& presentation, const ZKIngameSceneFramework& scene)>
            JoinPresentation;
        // Joins the skill demonstration's presentation to the effects and
        // sound it made for itself (the game sets it); none: it plays silent.
        std::function<void(ZKIIngamePresentation& presentation, ZKIIngameEffectManager& effects,
                           ZKIIngameSound& sound)>
            JoinDemoPresentation;
        // The player's held count of an item, for items bought during a
        // play; none: the bought items are not handed to the play.
        std::function<int32_t(uint32_t itemUid)> InventoryCount;
        // Closes the consume-item explanation popup when it is shown (the
        // popups set it); none: there is nothing to close.
        std::function<void()> CloseItemExplanation;
        // The device's in-game flags (the game sets it); none: one-time
        // explanations never show.
        std::function<ZKIngameLocalData*()> LocalData;

        // A message box with one button (answer true) or yes and no, until
        // the result popups and the pause menu are built; none: the result
        // popups answer at once as the headless host does and no pause menu
        // opens.
        std::function<void(const std::string& title, const std::string& message, bool yesNo,
                           std::function<void(bool)> answer)>
            Notice;
    };

    ZKIngameSceneParts() = delete;

    static Factories& Get() { return s_factories; }
    static void Reset() { s_factories = {}; }

    static std::unique_ptr<ZKIIngameSound> CreateSound();
    static std::unique_ptr<ZKIIngameMainScreen> CreateMainScreen();
    static std::unique_ptr<ZKIIngameEffectManager> CreateEffectManager();
    static std::unique_ptr<ZKIIngameTutorialController> CreateTutorialController();
    // ZKHeadlessPresentation when none is registered.
    static std::unique_ptr<ZKIIngamePresentation> CreatePresentation();

private:
    static inline Factories s_factories;
};
