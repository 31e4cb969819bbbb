#pragma once

// The in-game sound system as the in-game scene builds it. The render bridge
// implements it over its sound system; until one is registered the scene
// plays without board sounds.
class ZKIIngameSound
{
public:
    virtual ~ZKIIngameSound() = default;

    // Creates what plays the sounds; false when it cannot.
    virtual bool Initialize() = 0;
    virtual void Release() = 0;
};
