#pragma once

#include "ZKFieldContentsController.h"
#include "ZKLobbyPopups.h"

#include "engine/Handle.h"

#include <functional>
#include <memory>
#include <vector>

class ZKUIFieldContents_Home;
namespace engine
{
class Object;
class Texture;
} // namespace engine

// The home tab. Each frame it is current and the screen is free, its entry
// chain opens at most one waiting thing (the stage's reward flight, rewards,
// events, offers, new modes), so they come one after another as each closes.
// Checks marked once run once per visit: the controller is made anew each visit.
class ZKFieldHomeLogic final : public ZKFieldContentsController
{
public:
    ZKFieldHomeLogic();
    ~ZKFieldHomeLogic() override;

    void OnUpdate(float deltaSeconds) override;
    void OnLeave(ZKFieldContentsType next) override;
    void OnFieldReady() override {}
    bool OnBackKey() override { return false; }
    bool OnInitialize() override;
    void Release() override;
    void AddLoadSteps(ZKSceneLoadFunctionList& list) override;
    void OnEnter(ZKFieldContentsType previous) override;
    void OnMessageProc(const ZKUIMessage& message) override;

    void SetStartStageCallback(std::function<void()> start);
    ZKUIFieldContents_Home* GetView() const;
    // Tests hand in a view of their own; the load step makes the game's.
    void SetView(ZKUIFieldContents_Home* view);

    // One step of the chain; true when it opened something.
    bool RunChain(float deltaSeconds);
    bool IsDirectionBusy() const { return m_directionBusy; }

    // A new photo of the album at that index of the album table for its feed
    // post (message CaptureAlbum): another album becomes the current one
    // first, when all its decorations are open. The lobby hides for the
    // photo, the photo is stored, its result popup shows, and once that closes
    // the lobby comes back and the feed opens on the album's post.
    void CaptureAlbum(int32_t albumIndex);
    bool IsPhotoBusy() const { return m_photo != Photo::None; }
    static constexpr const char* PhotoStartLockKey = "coDelayStartCurrAlbumCapture";
    static constexpr float PhotoStartDelaySeconds = 0.1f;

    // The lobby-entry tutorial triggers.
    static constexpr int32_t EnterFieldTrigger = 8;
    static constexpr int32_t AlbumTutorialTrigger = 16;
    // The rating prompt's hold before it opens.
    static constexpr const char* AppEvaluateLockKey = "ShowAppEvaluateUI";
    static constexpr float AppEvaluateDelaySeconds = 0.2f;

private:
    bool Open(ZKLobbyPopupCall call);
    bool Open(ZKLobbyPopup popup, int32_t value = 0, std::function<void()> onClosed = nullptr, bool flag = false);
    // The rating prompt: on the scene manager (without one, at once).
    void TryShowAppEvaluate();

    enum class Photo
    {
        None,
        ChangingAlbum,
        Starting,
        Capturing,
        Posting,
        Showing,
    };
    void StartPhoto();
    void UpdatePhoto(float deltaSeconds);
    void TakePhoto();
    void OnPhotoTaken(std::shared_ptr<engine::Texture> photo);
    // The lobby back, then the feed opens (after a failure too: the lobby
    // never stays hidden).
    void EndPhoto();
    void SetPhotoLock(bool on);
    // A callback of the photo's that comes after the visit finds it gone.
    template <class F> auto WhileAlive(F f);

    bool m_tutorialPending = true;
    bool m_beginUserCheck = true;
    bool m_compensationCheck = true;
    bool m_reviewCheck = true;
    bool m_storeOfferCheck = true;
    bool m_summerEventCheck = true;
    bool m_starChestCheck = true;
    bool m_triPeaksCheck = true;
    bool m_puzzleCheck = true;
    bool m_missionPending = true;
    float m_missionDelay = 0;
    bool m_premiumCheck = true;
    bool m_piggyBankCheck = true;
    bool m_directionBusy = false;
    engine::Handle<ZKUIFieldContents_Home> m_view;
    std::function<void()> m_startStage;
    Photo m_photo = Photo::None;
    float m_photoDelay = 0;
    bool m_photoLocked = false;
    bool m_photoHidden = false;
    // What the photo hid besides the HUD: the home only when it showed, and
    // the tab the photo was asked from (the album tab's button).
    bool m_photoHomeShown = false;
    std::vector<engine::Handle<engine::Object>> m_photoHiddenTabs;
    int32_t m_photoAlbum = 0;
    // Answers that come after the visit find it gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
