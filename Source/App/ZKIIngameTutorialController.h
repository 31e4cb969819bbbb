#pragma once

#include <cstdint>

// The tutorial steps inside a play as the in-game scene sees them; the
// tutorial implements it.
class ZKIIngameTutorialController
{
public:
    virtual ~ZKIIngameTutorialController() = default;

    // A running step holds the pause menu and the back key.
    virtual bool IsStepRunning() const = 0;
    virtual void Release() = 0;
};
