#pragma once

#include "ZKIIngameMainScreen.h"
#include "ZKIIngamePresentation.h"
#include "ZKIIngameSound.h"
#include "ZKIIngameTutorialController.h"
#include "ZKIngameStartInfo.h"
#include "ZKSceneBase.h"
#include "ZKToolSceneSteps.h"
#include "ZKUIBlock.h"
#include "ZKUIEffect.h"

#include "engine/Handle.h"
#include "engine/Object.h"

#include <memory>
#include <vector>

class ZKIIngameEffectManager;
class ZKIngameContext;
class ZKIngameEffectScene;
class ZKRenderBlock;
class ZKIngameSceneHost;
class ZKSoundBGMPlayer;
class ZKTableStartInfoSource;
class ZKTestComboBox;
class ZKTestRandomPanel;
class ZKTestScript;

// The in-game test bed: the UI root and popups, its music, the in-game
// sound, main screen, block views, effects, tutorial and a wired in-game
// context with no stage built, stepped every frame once the scene has
// started; over them the test components (the random-distribution picture,
// the combo box, the clock) on a screen of their own, and a block of each
// colour from the block views that bursts through the effects on request.
class ZKTestSceneFramework final : public ZKSceneBase
{
public:
    static constexpr const char* SceneName = "TovaqTest";
    static constexpr uint32_t MusicSoundID = 1538;
    static constexpr int ShownBlocks = 6;

    ZKTestSceneFramework();
    ~ZKTestSceneFramework() override;

    void OnInitialize() override {}
    void OnSetArgument(const ZKSceneChangeArgs* argument) override;
    void OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list) override;
    engine::Routine OnSceneLoadDoneRoutine() override;
    engine::Routine OnStartRoutine() override;
    void OnStartedUpdate() override;
    void OnLateUpdate() override {}
    void OnDraw(engine::DrawList& list) override;
    void OnRelease() override;

    ZKIngameContext* GetContext() const { return m_context.get(); }
    bool IsContextWired() const { return m_wired; }
    int GetContextUpdates() const { return m_updates; }
    ZKSoundBGMPlayer* GetMusic() const;
    ZKTestRandomPanel* GetRandomTest() const;
    ZKTestComboBox* GetComboTest() const;
    ZKTestScript* GetClock() const;
    engine::Object* GetScreen() const { return m_ui.Screen(); }
    const ZKBlockViewPool& GetBlockViews() const { return m_blockViews; }
    // The in-game layer the blocks and their effects show on.
    engine::Object* GetBoardLayer() const { return m_boardLayer.Get(); }
    const std::vector<std::unique_ptr<ZKRenderBlock>>& GetBlocks() const { return m_blocks; }
    // The game's in-game effects, when the game registered them.
    ZKIngameEffectScene* GetEffects() const;
    // Every shown block's burst, where it stands; how many played.
    int PlayBlockBursts();

private:
    void BuildTestBed();
    void ShowBlocks();

    ZKToolSceneUI m_ui;
    engine::Handle<engine::Object> m_music;
    std::unique_ptr<ZKIIngameSound> m_soundSystem;
    std::unique_ptr<ZKIIngameMainScreen> m_mainUI;
    engine::Handle<engine::Object> m_boardLayer;
    ZKBlockViewPool m_blockViews;
    ZKEffectParent m_effectParent{"UIEffectParent", {}};
    // The test bed's own plays: the context is wired without effects.
    std::unique_ptr<ZKIIngameEffectManager> m_effects;
    std::vector<std::unique_ptr<ZKRenderBlock>> m_blocks;
    bool m_poolTaken = false;
    std::unique_ptr<ZKIIngameTutorialController> m_tutorial;
    std::unique_ptr<ZKIIngamePresentation> m_presentation;
    ZKIngameStartInfo m_startInfo;
    std::unique_ptr<ZKIngameSceneHost> m_host;
    std::unique_ptr<ZKTableStartInfoSource> m_stages;
    std::unique_ptr<ZKIngameContext> m_context;
    bool m_wired = false;
    int m_updates = 0;
    engine::Handle<ZKTestRandomPanel> m_random;
    engine::Handle<ZKTestComboBox> m_combo;
    engine::Handle<ZKTestScript> m_clock;
};
