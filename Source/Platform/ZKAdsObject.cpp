/*
 * Implements an advert slot's loading, retrying and result delivery, and the house advert built on
 * it. Load keeps at most one request outstanding, and a failure schedules another try that Update
 * counts down. Results are queued by PushResult and merged by Flush into one callback per frame,
 * while the finish watch counts the time with no advert on screen. The house advert answers
 * through the dispatch queue or the presenter's callbacks, which check a shared flag that Forget
 * replaces to cut off older answers.
 */
#include "ZKAdsObject.h"

#include "ZKAnalytics.h"
#include "ZKDispatchQueue.h"
#include "ZKPlatformSwitches.h"

#include <algorithm>
#include <thread>

std::string_view ZKAdsTypeName(ZKAdsType type)
{
    switch (type)
    {
    case ZKAdsType::AdMobReward:
        return "AdMobReward";
    case ZKAdsType::MaxCount:
        return "MaxCount";
    }
    // Covers a number cast to the enum that matches no enumerator.
    return "MaxCount";
}

// These texts are sent as analytics values, so their spelling is part of the reported data.
std::string_view ZKAdsResultName(ZKAdsResultType result)
{
    switch (result)
    {
    case ZKAdsResultType::Failed:
        return "Failed";
    case ZKAdsResultType::Loading:
        return "Loading";
    case ZKAdsResultType::Offline:
        return "Offline";
    case ZKAdsResultType::UserCanceld:
        return "UserCanceld";
    case ZKAdsResultType::Finished:
        return "Finished";
    }
    return "Failed";
}

namespace
{
// The machine's figures the watch reports, as decimal text.
ZKAnalytics::Parameters MachineFigures()
{
    // hardware_concurrency may return 0 when the count is unknown; it is then reported as "1".
    return {{"ProcessorCount", std::to_string(std::max(1u, std::thread::hardware_concurrency()))},
            {"SystemMemorySize", "0"},
            {"GraphicsMemorySize", "0"}};
}
} // namespace

void ZKAdsObject::Initialize(ZKAdsType type, ResultCallback onResult)
{
    // Type and callback are set before DoInitialize so that an override can already use them.
    m_type = type;
    m_onResult = std::move(onResult);
    DoInitialize();
}

void ZKAdsObject::Load()
{
    // Cleared even when a request is outstanding, which also cancels a pending background retry.
    m_loadInBackground = false;
    if (m_loadRequested)
        return;
    if (!DoIsLoaded())
    {
        // Set before DoLoad, because a load that fails inside the call clears it through
        // OnLoadFailed. It stays set after a successful load, until Clear or a failure.
        m_loadRequested = true;
        DoLoad();
        return;
    }
    ZKAnalytics::LogEvent("dev_AdsAlreadyLoaded", {{"Type", std::string(ZKAdsTypeName(m_type))}});
}

// Serves failed loads and failed shows alike: the request flag is freed so that Load can ask
// again, and Update makes that call after RetryDelaySeconds.
void ZKAdsObject::OnLoadFailed(std::string message, std::string debugMessage)
{
    StopFinishWatch();
    m_loadRequested = false;
    DoClear();
    m_loadInBackground = true;
    m_failedMsg = std::move(message);
    m_failedMsgDebug = std::move(debugMessage);
    m_retryWait = RetryDelaySeconds;
}

void ZKAdsObject::Clear()
{
    StopFinishWatch();
    m_loadRequested = false;
    DoClear();
}

void ZKAdsObject::StartFinishWatch()
{
    m_watching = true;
    m_watchRemaining = FinishWatchSeconds;
}

void ZKAdsObject::Update(float delta)
{
    DoUpdate(delta);
    if (m_loadInBackground)
    {
        m_retryWait -= delta;
        if (m_retryWait <= 0)
        {
            m_loadInBackground = false;
            Load();
        }
    }
    // Runs before the watch, so a Failed pushed by the watch below is delivered in the next
    // Update.
    Flush();
    if (!m_watching)
        return;
    // An advert still playing has answered; the watch is for a show that
    // went silent, so it counts only the time nothing is on screen.
    if (DoIsShowing())
        return;
    m_watchRemaining -= delta;
    if (m_watchRemaining > 0)
        return;
    m_watching = false;
    ZKAnalytics::Parameters p{{"Type", std::string(ZKAdsTypeName(m_type))},
                              {"CallEvCount", std::to_string(m_results.size())}};
    for (auto& figure : MachineFigures())
        p.push_back(std::move(figure));
    ZKAnalytics::LogEvent("dev_ADFinishInCoroutine", p);
    // A show that never reported back was not watched to its end: it ends
    // without a reward, as a failed show.
    PushResult(ZKAdsResultType::Failed);
}

void ZKAdsObject::Flush()
{
    if (m_results.empty())
        return;
    ZKAdsResultType best = m_results.front();
    // The enum's order ranks the outcomes: UserCanceld (3) and Finished (4) in one frame give
    // Finished, so closing the window after a full play keeps the reward.
    for (const ZKAdsResultType r : m_results)
        best = std::max(best, r);
    // Emptied before the callback, which may queue a new result, such as the Failed of a show with
    // nothing loaded.
    m_results.clear();
    if (m_onResult)
        m_onResult(best);
}

// ---- The house advert ----

namespace
{
// Holds a getter instead of the presenter itself, so the window is looked up afresh at each use.
std::function<ZKHouseAdvertPresenter*()>& Presenter()
{
    static std::function<ZKHouseAdvertPresenter*()> presenter;
    return presenter;
}
} // namespace

void ZKAds_House::SetPresenter(std::function<ZKHouseAdvertPresenter*()> presenter)
{
    Presenter() = std::move(presenter);
}

ZKAds_House::~ZKAds_House()
{
    *m_alive = false;
}

void ZKAds_House::Forget()
{
    *m_alive = false;
    // A new flag, not the old one set back to true: callbacks already handed out share the old one
    // and have to stay dead.
    m_alive = std::make_shared<bool>(true);
}

void ZKAds_House::DoLoad()
{
    Forget();
    m_loaded = false;
    // Read when the load is asked for, so changing the switch before the answer arrives does not
    // alter this load.
    const ZKPlatformSwitches::AdFault fault = ZKPlatformSwitches::Get().Ads;
    ZKDispatchQueue::Post(
        [this, alive = m_alive, fault]
        {
            if (!*alive)
                return;
            switch (fault)
            {
            case ZKPlatformSwitches::AdFault::NoFill:
                OnLoadFailed("No advert is available now.", "house, 3, No fill");
                return;
            case ZKPlatformSwitches::AdFault::LoadError:
                OnLoadFailed("The advert could not be loaded.", "house, 0, Internal error");
                return;
            default:
                m_loaded = true;
                return;
            }
        });
}

void ZKAds_House::DoDestroy()
{
    // Forget comes before Close, so a close callback fired by this teardown queues no UserCanceld.
    Forget();
    m_loaded = false;
    if (ZKHouseAdvertPresenter* p = Presenter() ? Presenter()() : nullptr; p && p->IsOpen())
        p->Close();
}

bool ZKAds_House::DoIsShowing() const
{
    const ZKHouseAdvertPresenter* p = Presenter() ? Presenter()() : nullptr;
    return p && p->IsOpen();
}

void ZKAds_House::DoShow()
{
    if (!m_loaded)
    {
        // Only queued here; the caller hears of it at the next Flush.
        PushResult(ZKAdsResultType::Failed);
        return;
    }
    StopFinishWatch();
    StartFinishWatch();
    const ZKPlatformSwitches& s = ZKPlatformSwitches::Get();
    // The watch is already running at this point, so this show ends as Failed after
    // FinishWatchSeconds.
    if (s.Ads == ZKPlatformSwitches::AdFault::NeverAnswers)
        return;
    ZKHouseAdvertPresenter* presenter = Presenter() ? Presenter()() : nullptr;
    // The tests run left to right: with the show fault set or no presenter, Open is not called and
    // the failure path below is taken.
    const bool opened =
        s.Ads != ZKPlatformSwitches::AdFault::ShowFailure && presenter &&
        presenter->Open(
            s.AdvertSeconds,
            [this, alive = m_alive]
            {
                if (*alive)
                    PushResult(ZKAdsResultType::Finished);
            },
            [this, alive = m_alive]
            {
                if (*alive)
                    PushResult(ZKAdsResultType::UserCanceld);
            });
    if (opened)
        return;
    // As a client's full-screen failure: reported on a later frame.
    ZKDispatchQueue::Post(
        [this, alive = m_alive]
        {
            if (!*alive)
                return;
            // Destroy clears m_loaded and OnLoadFailed frees the request flag; the retry needs
            // both, or its Load would return without loading. The queued Failed survives, since
            // Destroy leaves the queue alone.
            Destroy();
            PushResult(ZKAdsResultType::Failed);
            OnLoadFailed("The advert could not be shown.", "house, 1, Show failed");
        });
}
