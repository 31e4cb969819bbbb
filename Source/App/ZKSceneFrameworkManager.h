#pragma once

#include "ZKSceneFrameworkBaseManager.h"

// The game's manager: the intro, the field and the in-game scene (the other
// scenes register here as they are built); pause and quit go to every framework.
class ZKSceneFrameworkManager final : public ZKSceneFrameworkBaseManager
{
public:
    ZKSceneType CurrentSceneType() const;

protected:
    void RegisterSceneTypes() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
