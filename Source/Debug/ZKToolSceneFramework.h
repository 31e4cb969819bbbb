#pragma once

#include "ZKEditorScene.h"

// The achievement editor's scene: a UI root (its own when the game has
// none), a popup manager and the editor's screen over the achievements.
class ZKToolSceneFramework final : public ZKEditorScene
{
public:
    static constexpr const char* SceneName = "AchievementEditor";
    ZKToolSceneFramework();
};
