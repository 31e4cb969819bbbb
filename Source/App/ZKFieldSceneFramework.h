#pragma once

#include "ZKSceneBase.h"

#include <cstdint>
#include <string>
#include <vector>

// The lobby field. Until the lobby is built it shows the game's title and the
// sample stages of the tables.
class ZKFieldSceneFramework final : public ZKSceneBase
{
public:
    struct StageLine
    {
        uint32_t uid;
        std::string name;
    };

    void OnRelease() override {}
    void OnSetArgument(const ZKSceneChangeArgs* argument) override;
    engine::Routine OnStartRoutine() override;
    void OnLateUpdate() override {}
    void OnStartedUpdate() override;
    void OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list) override;
    void OnInitialize() override {}
    void OnDraw(engine::DrawList& list) override;

    // Into the in-game scene with the stage of that uid; false when the
    // change is refused.
    bool EnterStage(uint32_t stageUid);

    const std::vector<StageLine>& GetStages() const { return m_stages; }
    const ZKFieldSceneArgs& GetArgs() const { return m_args; }

private:
    ZKFieldSceneArgs m_args;
    std::vector<StageLine> m_stages;
};
