#pragma once

#include "ZKSceneFrameworkBaseManager.h"

// The game's manager: the intro and the field for now (the in-game scenes
// register here as they are built); pause and quit go to every framework.
class ZKSceneFrameworkManager final : public ZKSceneFrameworkBaseManager
{
public:
    ZKSceneType CurrentSceneType() const;

protected:
    void RegisterSceneTypes() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
