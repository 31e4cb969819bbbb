#pragma once

#include "ZKFieldContentsType.h"
#include "ZKSceneBase.h"

#include <memory>

class ZKFieldMainLogic;
class ZKTutorialController;

// The lobby scene: it prepares the visit, hands the load steps to the main
// logic, opens the first tab after loading, routes the lobby's messages and
// tears the visit down when the next scene comes.
class ZKLobbySceneFramework final : public ZKSceneBase
{
public:
    ZKLobbySceneFramework();
    ~ZKLobbySceneFramework() override;

    void OnRelease() override;
    void OnSetArgument(const ZKSceneChangeArgs* argument) override;
    engine::Routine OnStartRoutine() override;
    void OnLateUpdate() override {}
    void OnStartedUpdate() override;
    void OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list) override;
    void OnInitialize() override {}
    void OnDraw(engine::DrawList& list) override;
    void OnMessageProc(const ZKUIMessage& message) override;

    ZKFieldMainLogic* GetMainLogic() const { return m_main.get(); }
    bool IsFromStage() const { return m_fromStage; }
    ZKFieldContentsType GetFirstTab() const { return m_firstTab; }
    // The last step: Home first, then the asked tab (or Deco after the
    // second level's clear, when its reward is dropped).
    void RunFirstContents();
    // The album feed step, after an album's photo (or the message
    // ForceShowSNSUI from any area): input locked a moment while the lobby
    // comes back, then the feed opens on the current album's post.
    void ShowAlbumFeed();
    bool IsAlbumFeedWaiting() const { return m_albumFeedWaiting; }
    static constexpr const char* AlbumFeedLockKey = "coDelayShowCurrAlbumDecoSNS";
    static constexpr float AlbumFeedDelaySeconds = 0.5f;

private:
    void UpdateAlbumFeed(float deltaSeconds);
    void EndAlbumFeedWait();

    std::unique_ptr<ZKFieldMainLogic> m_main;
    // The lobby's tutorials, over the UI root's tutorial layer.
    std::unique_ptr<ZKTutorialController> m_tutorial;
    bool m_fromStage = false;
    ZKFieldContentsType m_firstTab = ZKFieldContentsType::Home;
    // The album feed waits, for these seconds more.
    bool m_albumFeedWaiting = false;
    float m_albumFeedLeft = 0;
};
