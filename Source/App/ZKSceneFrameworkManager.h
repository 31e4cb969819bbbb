#pragma once

#include "ZKSceneFrameworkBaseManager.h"

#include <map>

// The game's manager: the intro, the field and the in-game scene (the other
// scenes register here as they are built); pause and quit go to every framework.
class ZKSceneFrameworkManager final : public ZKSceneFrameworkBaseManager
{
public:
    ZKSceneType CurrentSceneType() const;
    // What the field scene is made of: the lobby registers its own; none:
    // the plain stage list.
    static void SetFieldSceneFactory(Factory factory) { s_fieldFactory = std::move(factory); }
    // The TriPeaks scene lives above the app frame; its boot hands it in.
    static void SetTriPeaksSceneFactory(Factory factory) { s_triPeaksFactory = std::move(factory); }
    // The tool scenes (kinds from Tool up) of a developer build; none: not registered.
    static void SetToolSceneFactory(ZKSceneType type, Factory factory);

protected:
    void RegisterSceneTypes() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static inline Factory s_fieldFactory;
    static inline Factory s_triPeaksFactory;
    static inline std::map<ZKSceneType, Factory> s_toolFactories;
};
