#pragma once

#include "ZKSceneType.h"
#include "ZKTagLoadType.h"

#include "engine/Component.h"

// The entry object of the first scene. The first time in a process it wakes
// it fills the app environment, makes the scene framework manager with the
// boot beside it and opens the first scene; any later copy only goes away.
class ZKMain final : public engine::Component
{
public:
    ZKSceneType m_StartScene = ZKSceneType::Intro;
    ZKTagLoadType m_TagLoadType = ZKTagLoadType::Debug;
    bool m_IsToolMode = false;
    float MinimumLoadingTimems = 500.0f;

    static constexpr double SelfDestroySeconds = 1.0;

protected:
    void Awake() override;
};
