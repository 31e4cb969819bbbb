#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

enum class ZKAdsType : int32_t
{
    AdMobReward = 0,
    MaxCount = 1,
};

// The outcome of a show. When several land in one frame the largest wins.
enum class ZKAdsResultType : int32_t
{
    Failed = 0,
    Loading = 1,
    Offline = 2,
    UserCanceld = 3,
    Finished = 4,
};

std::string_view ZKAdsTypeName(ZKAdsType type);
std::string_view ZKAdsResultName(ZKAdsResultType result);

// One advert slot: loads, shows, and hands its results to the manager once a
// frame, merged. A failed load or show loads again by itself after a while;
// a show nobody reports back on is ended by the finish watch.
class ZKAdsObject
{
public:
    static constexpr float FinishWatchSeconds = 35.0f;
    static constexpr float RetryDelaySeconds = 30.0f;
    using ResultCallback = std::function<void(ZKAdsResultType)>;

    virtual ~ZKAdsObject() = default;

    void Initialize(ZKAdsType type, ResultCallback onResult);
    void Load();
    void ShowAd() { DoShow(); }
    void HideAd() { DoHide(); }
    void Release() { DoRelease(); }
    void Destroy() { DoDestroy(); }
    bool IsLoaded() const { return DoIsLoaded(); }
    void Clear();
    bool IsLoadInBackground() const { return m_loadInBackground; }
    bool IsLoadRequested() const { return m_loadRequested; }
    ZKAdsType GetAdsType() const { return m_type; }
    // For the player; "unknown error" when the client said nothing.
    std::string GetFailedMsg() const { return m_failedMsg.empty() ? "unknown error" : m_failedMsg; }
    // Domain, code and message, for analytics; "unknown" when empty.
    std::string GetFailedMsgForDebug() const { return m_failedMsgDebug.empty() ? "unknown" : m_failedMsgDebug; }
    bool IsFinishWatchRunning() const { return m_watching; }
    size_t GetQueuedResultCount() const { return m_results.size(); }

    // Once a frame: the slot's own step, the background retry, the flush of
    // the queued results, then the finish watch.
    void Update(float delta);

protected:
    void PushResult(ZKAdsResultType result) { m_results.push_back(result); }
    void OnLoadFailed(std::string message, std::string debugMessage);
    void StartFinishWatch();
    void StopFinishWatch() { m_watching = false; }

    virtual void DoLoad() = 0;
    virtual void DoDestroy() = 0;
    virtual void DoUpdate(float /*delta*/) {}
    virtual void DoClear() {}
    virtual void DoHide() {}
    virtual void DoShow() = 0;
    virtual void DoRelease() = 0;
    virtual void DoInitialize() {}
    virtual bool DoIsLoaded() const = 0;
    // The advert is on screen and playing; the finish watch waits for it.
    virtual bool DoIsShowing() const { return false; }

private:
    void Flush();

    ZKAdsType m_type = ZKAdsType::AdMobReward;
    ResultCallback m_onResult;
    std::deque<ZKAdsResultType> m_results;
    bool m_loadRequested = false;
    bool m_loadInBackground = false;
    std::string m_failedMsg;
    std::string m_failedMsgDebug;
    float m_retryWait = 0;
    bool m_watching = false;
    float m_watchRemaining = 0;
};

// What shows the house advert: a window over the game for some seconds with
// a close button. onRewarded comes when it played to its end (the window
// closes itself then, onClosed follows in the same frame); onClosed alone
// when the player closed it early.
class ZKHouseAdvertPresenter
{
public:
    virtual ~ZKHouseAdvertPresenter() = default;
    virtual bool Open(float seconds, std::function<void()> onRewarded, std::function<void()> onClosed) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

// The rewarded advert of this build: the game's own house advert. Its load
// and its show's failures answer through the dispatch queue on a later
// frame, as an ads client's would; the fault switches choose them.
class ZKAds_House final : public ZKAdsObject
{
public:
    // Where the presenter comes from (the window on the UI root; tests set
    // their own). Null: a show fails.
    static void SetPresenter(std::function<ZKHouseAdvertPresenter*()> presenter);

    ~ZKAds_House() override;

protected:
    void DoLoad() override;
    void DoDestroy() override;
    void DoShow() override;
    void DoRelease() override { DoDestroy(); }
    bool DoIsLoaded() const override { return m_loaded; }
    bool DoIsShowing() const override;

private:
    void Forget();

    bool m_loaded = false;
    // Answers posted for an advert that has since gone find it dead.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
