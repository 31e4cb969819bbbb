#pragma once

class ZKIIngameMainScreen;
class ZKIIngameSound;

// The in-game effects' pool as the in-game scene builds it; the effects
// implement it.
class ZKIIngameEffectManager
{
public:
    virtual ~ZKIIngameEffectManager() = default;

    virtual void Initialize(ZKIIngameSound* sound, ZKIIngameMainScreen* mainScreen) = 0;
    virtual void HideAllActive() = 0;
    virtual void Release() = 0;
};
