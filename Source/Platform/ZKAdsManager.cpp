/*
 * Holds the advert slots by type, hands a show's result back to its caller and runs the wait that
 * precedes a reward show. Update drives this once a frame: it steps the slots, whose results
 * arrive through OnAdsResult, then moves the single wait on. CreateAdObjects has to run before a
 * load or show can reach a slot; with an empty map a load does nothing and a show fails at once.
 * Callbacks that may fire late carry a copy of m_alive and test it before touching the manager.
 */
#include "ZKAdsManager.h"

#include "ZKAnalytics.h"
#include "ZKAppEnvironment.h"
#include "ZKDispatchQueue.h"
#include "ZKInputLocker.h"
#include "ZKNetReachability.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace
{
// Returns a reference to the pointer, so SetInstance can assign through the same storage that
// Instance reads.
ZKAdsManager*& Current()
{
    static ZKAdsManager* manager = nullptr;
    return manager;
}

constexpr const char* WaitLockKey = "AdsRewardLock";

std::string ReachabilityName(bool reachable)
{
    return reachable ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}
} // namespace

struct ZKAdsManager::Wait
{
    // An offline wait goes Check, Loading, Unlocked, then back to Check after a good load or on to
    // Asking, where a yes also leads back to Check.
    enum class Phase
    {
        Check,
        Loading,
        Unlocked, // the lock was released; the answer comes a frame later
        Asking,
    };
    ZKAdsType type;
    WaitCallback onResult;
    Phase phase = Phase::Check;
    float remaining = WaitSeconds;
    // Set in Loading and read one step later in Unlocked, where it picks between a fresh check and
    // the retry question.
    bool loadOk = false;
    std::string failure;
    int answer = -1; // the retry question's: -1 none yet, 0 no, 1 yes
};

ZKAdsManager* ZKAdsManager::Instance()
{
    return Current();
}

void ZKAdsManager::SetInstance(ZKAdsManager* manager)
{
    Current() = manager;
}

ZKAdsManager::ZKAdsManager() : m_reachable(&ZKNetReachability::IsInternetReachable) {}

ZKAdsManager::~ZKAdsManager()
{
    *m_alive = false;
    // A manager already replaced through SetInstance must not wipe the pointer to its successor.
    if (Current() == this)
        Current() = nullptr;
}

void ZKAdsManager::ShowAdmobMediation()
{
    ++m_mediationShows;
    engine::Log::Info("Ads: the mediation test suite is not on this platform");
}

void ZKAdsManager::SetAppVolume(float volume)
{
    m_appVolume = std::clamp(volume, 0.0f, 1.0f);
    engine::Log::Info("Ads: application volume " + std::to_string(m_appVolume));
}

void ZKAdsManager::InitAdmobMediation()
{
    SetAppVolume(StartVolume);
    ZKDispatchQueue::Post(
        [this, alive = m_alive]
        {
            // The posted call can outlive the manager; its own copy of the flag stays readable
            // when this does not.
            if (!*alive)
                return;
            m_initState = ZKAdsInitState::InitComplete;
            Load(ZKAdsType::AdMobReward);
        });
}

void ZKAdsManager::CreateAdObjects(std::unique_ptr<ZKAdsObject> rewarded)
{
    if (!rewarded)
        rewarded = std::make_unique<ZKAds_House>();
    // The bare this is enough here because the manager owns the slot through m_ads.
    rewarded->Initialize(ZKAdsType::AdMobReward, [this](ZKAdsResultType r) { OnAdsResult(r); });
    m_ads[ZKAdsType::AdMobReward] = std::move(rewarded);
}

ZKAdsObject* ZKAdsManager::GetAds(ZKAdsType type) const
{
    const auto it = m_ads.find(type);
    return it == m_ads.end() ? nullptr : it->second.get();
}

void ZKAdsManager::Load(ZKAdsType type)
{
    if (ZKAdsObject* ad = GetAds(type))
        ad->Load();
}

bool ZKAdsManager::IsLoaded(ZKAdsType type) const
{
    const ZKAdsObject* ad = GetAds(type);
    return ad && ad->IsLoaded();
}

bool ZKAdsManager::IsLoadInBackground(ZKAdsType type) const
{
    const ZKAdsObject* ad = GetAds(type);
    return ad && ad->IsLoadInBackground();
}

void ZKAdsManager::ShowAds(ZKAdsType type, ShowCallback callback)
{
    m_shownType = type;
    // Stored before the slot is looked up: with no slot, OnAdsResult runs inside this call and
    // needs the callback.
    m_pendingShow = std::move(callback);
    if (ZKAdsObject* ad = GetAds(type))
        ad->ShowAd();
    else
        OnAdsResult(ZKAdsResultType::Failed);
}

void ZKAdsManager::HideAds(ZKAdsType type)
{
    if (ZKAdsObject* ad = GetAds(type))
    {
        ad->HideAd();
        m_pendingShow = nullptr;
    }
}

void ZKAdsManager::ClearAndDestroyAd(ZKAdsType type)
{
    // The slot itself stays in the map, so a later Load can fill it again.
    if (ZKAdsObject* ad = GetAds(type))
    {
        ad->Clear();
        ad->Destroy();
    }
}

std::string ZKAdsManager::GetFailedMsg(ZKAdsType type) const
{
    const ZKAdsObject* ad = GetAds(type);
    // An empty text means there is no slot; a slot with no message of its own answers "unknown
    // error".
    return ad ? ad->GetFailedMsg() : std::string();
}

std::string ZKAdsManager::GetFailedMsgForDebug(ZKAdsType type) const
{
    const ZKAdsObject* ad = GetAds(type);
    return ad ? ad->GetFailedMsgForDebug() : std::string();
}

void ZKAdsManager::OnAdsResult(ZKAdsResultType result)
{
    if (m_pendingShow)
    {
        // Moved out and cleared before the call, because the callback may start another show;
        // clearing afterwards would drop that show's callback.
        ShowCallback callback = std::move(m_pendingShow);
        m_pendingShow = nullptr;
        callback(result);
        return;
    }
    // Reached when nobody is waiting for the result, for instance after HideAds dropped the
    // callback.
    ZKAnalytics::LogEvent(
        "dev_AdsEventNoneCallback",
        {{"AdsType", std::string(ZKAdsTypeName(m_shownType))},
         {"ResultType", std::string(ZKAdsResultName(result))},
         {"ProcessorCount", std::to_string(std::max(1u, std::thread::hardware_concurrency()))},
         {"SystemMemorySize", "0"},
         {"GraphicsMemorySize", "0"}});
}

void ZKAdsManager::Release()
{
    for (auto& [type, ad] : m_ads)
        ad->Release();
    m_ads.clear();
    m_pendingShow = nullptr;
    // The wait is dropped without calling onResult, so its input lock has to be released here.
    if (m_wait)
    {
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            locker->NetUnLock(WaitLockKey);
        m_wait.reset();
    }
}

void ZKAdsManager::LoopCheckRewardAds(ZKAdsType type, WaitCallback onResult)
{
    // One wait at a time: a second request while one runs is refused.
    if (m_wait)
    {
        if (onResult)
            onResult(false, {});
        return;
    }
    m_wait = std::make_unique<Wait>();
    m_wait->type = type;
    m_wait->onResult = std::move(onResult);
    // The first step runs at once, so with a ready advert or an online device onResult is called
    // before this method returns.
    StepWait(0);
}

void ZKAdsManager::Update(float delta)
{
    // A slot's result may start the next request's wait: step the slots first.
    for (auto& [type, ad] : m_ads)
        ad->Update(delta);
    if (m_wait)
        StepWait(delta);
}

void ZKAdsManager::StepWait(float delta)
{
    Wait& w = *m_wait;
    const auto finish = [this](bool ok, const std::string& message)
    {
        // The callback is taken out and the wait destroyed first, so the callback may start a new
        // wait. The reference w is dead after this, which is why callers return straight away.
        WaitCallback callback = std::move(m_wait->onResult);
        m_wait.reset();
        if (callback)
            callback(ok, message);
    };
    switch (w.phase)
    {
    case Wait::Phase::Check:
    {
        if (IsLoaded(w.type))
            return finish(true, {});
        // An empty probe counts as online.
        if (!m_reachable || m_reachable())
            return finish(true, ShowFakeAds);
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            locker->NetLock(
                WaitLockKey, [] {}, LockCancelDelaySeconds);
        // Load also clears the slot's background flag, so an earlier failure cannot end the new
        // wait on its first Loading step.
        Load(w.type);
        w.remaining = WaitSeconds;
        w.loadOk = false;
        w.failure.clear();
        w.phase = Wait::Phase::Loading;
        return;
    }
    case Wait::Phase::Loading:
    {
        const std::string type(ZKAdsTypeName(w.type));
        if (IsLoaded(w.type))
            w.loadOk = true;
        else if (IsLoadInBackground(w.type))
        {
            w.failure = GetFailedMsg(w.type);
            // WaitTimeSec is taken from the time left: a failure 5.4 seconds into the 20 leaves
            // 14.6 and is sent as "15".
            ZKAnalytics::LogEvent(
                "dev_AdsLoadFailed",
                {{"Version", ZKAppEnvironment::GetAppVersion()},
                 {"Type", type},
                 {"FailedMsg", GetFailedMsgForDebug(w.type)},
                 {"WaitTimeSec", std::to_string(static_cast<long long>(std::nearbyint(w.remaining)))},
                 {"IR", ReachabilityName(m_reachable && m_reachable())}});
        }
        else
        {
            // Counts down only while the load is neither done nor failed; a missing slot also ends
            // up here and times out.
            w.remaining -= delta;
            if (w.remaining > 0)
                return;
            w.failure = "timeout";
            ZKAnalytics::LogEvent("dev_AdsLoadTimeOut",
                                  {{"Version", ZKAppEnvironment::GetAppVersion()},
                                   {"Type", type},
                                   {"IR", ReachabilityName(m_reachable && m_reachable())}});
        }
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            locker->NetUnLock(WaitLockKey);
        w.phase = Wait::Phase::Unlocked;
        return;
    }
    case Wait::Phase::Unlocked:
    {
        if (w.loadOk)
        {
            w.phase = Wait::Phase::Check;
            return StepWait(0);
        }
        // After a failure this starts a new load while the question is open; after a timeout the
        // old request still stands and no second one is made.
        Load(w.type);
        w.phase = Wait::Phase::Asking;
        // Reset before asking, since the question may answer inside the call; the answer is acted
        // on at the next step.
        w.answer = -1;
        if (!m_retry)
            return finish(false, {});
        m_retry(w.failure,
                [this, alive = m_alive, wait = m_wait.get()](bool yes)
                {
                    // An answer that comes after the wait ended is ignored, and the flag is tested
                    // first because m_wait belongs to the manager.
                    if (*alive && m_wait.get() == wait)
                        wait->answer = yes ? 1 : 0;
                });
        return;
    }
    case Wait::Phase::Asking:
        if (w.answer < 0)
            return;
        if (w.answer == 0)
            return finish(false, {});
        w.failure.clear();
        w.phase = Wait::Phase::Check;
        return StepWait(0);
    }
}
