#pragma once

#include "ZKAdsObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

enum class ZKAdsInitState : int32_t
{
    None = 0,
    InitComplete = 1,
};

// One advert slot per kind, the pending show's caller and the load-and-wait
// of a reward request. Stepped once a frame by the boot (Update).
class ZKAdsManager final
{
public:
    static constexpr float WaitSeconds = 20.0f;
    static constexpr float LockCancelDelaySeconds = 25.0f;
    static constexpr const char* ShowFakeAds = "showfakeads";
    using ShowCallback = std::function<void(ZKAdsResultType)>;
    using WaitCallback = std::function<void(bool ok, const std::string& message)>;
    // The retry question; its answer true tries again.
    using RetryQuestion = std::function<void(const std::string& failure, std::function<void(bool)> answer)>;

    // The manager of the running game; null before the boot made it.
    static ZKAdsManager* Instance();
    static void SetInstance(ZKAdsManager* manager);

    ZKAdsManager();
    ~ZKAdsManager();

    void Initialize() { m_initState = ZKAdsInitState::None; }
    // The ads client starting: complete on a later frame, then the first load.
    void InitAdmobMediation();
    // The ads client's mediation test suite; the desktop client has none and logs the ask.
    void ShowAdmobMediation();
    int GetMediationShowCount() const { return m_mediationShows; }
    // The volume adverts play at, 0..1; the client starts them at StartVolume.
    static constexpr float StartVolume = 0.2f;
    void SetAppVolume(float volume);
    float GetAppVolume() const { return m_appVolume; }
    bool IsInitComplete() const { return m_initState == ZKAdsInitState::InitComplete; }
    // Only the rewarded slot is made. A test hands in its own slot.
    void CreateAdObjects(std::unique_ptr<ZKAdsObject> rewarded = nullptr);

    void Load(ZKAdsType type);
    bool IsLoaded(ZKAdsType type) const;
    bool IsLoadInBackground(ZKAdsType type) const;
    void ShowAds(ZKAdsType type, ShowCallback callback);
    void HideAds(ZKAdsType type);
    void ClearAndDestroyAd(ZKAdsType type);
    ZKAdsObject* GetAds(ZKAdsType type) const;
    std::string GetFailedMsg(ZKAdsType type) const;
    std::string GetFailedMsgForDebug(ZKAdsType type) const;
    void OnAdsResult(ZKAdsResultType result);
    void Release();

    // The wait before a reward show (started by LoopCheckRewardAds): at once
    // when an advert is ready or the device is online (then the house advert
    // stands in as the fake advert); offline, a load under the input lock for
    // up to WaitSeconds, then the retry question.
    void LoopCheckRewardAds(ZKAdsType type, WaitCallback onResult);
    bool IsWaiting() const { return m_wait != nullptr; }
    void SetRetryQuestion(RetryQuestion question) { m_retry = std::move(question); }
    void SetReachability(std::function<bool()> reachable) { m_reachable = std::move(reachable); }

    void Update(float delta);

private:
    struct Wait;
    void StepWait(float delta);

    std::map<ZKAdsType, std::unique_ptr<ZKAdsObject>> m_ads;
    ZKAdsType m_shownType = ZKAdsType::AdMobReward;
    int m_mediationShows = 0;
    float m_appVolume = 1.0f;
    ShowCallback m_pendingShow;
    ZKAdsInitState m_initState = ZKAdsInitState::None;
    std::unique_ptr<Wait> m_wait;
    RetryQuestion m_retry;
    std::function<bool()> m_reachable;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
