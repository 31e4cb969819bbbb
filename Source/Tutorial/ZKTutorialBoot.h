#pragma once

#include "ZKTutorialController.h"

// Joins the tutorial to the game at boot: where the player's progress lives,
// the in-game scene's controller, and the popups' question whether a step runs.
class ZKTutorialBoot final
{
public:
    ZKTutorialBoot() = delete;
    static void Register(ZKTutorialController::ProgressSource progress);
    static void Unregister();
};
