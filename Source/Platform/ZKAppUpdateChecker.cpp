/*
 * Learns which version the store offers and compares it with the installed one.
 * RequestStoreVersion goes ahead only when ZKBackendBridge has armed a request; it fetches through
 * the replaceable m_fetch, and ReadVersion cuts the version out of the page for m_storeVersion.
 * NeedsUpdate works from that stored text, so it answers false until a version has arrived, which
 * with the default fetch is after a task posted to ZKDispatchQueue has run. Opening the store page
 * is a separate path with its own replaceable opener.
 */
#include "ZKAppUpdateChecker.h"

#include "ZKAppEnvironment.h"
#include "ZKBackendBridge.h"
#include "ZKDispatchQueue.h"
#include "ZKGameConstants.h"
#include "ZKPlatformSwitches.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"

#include <regex>

ZKAppUpdateChecker& ZKAppUpdateChecker::Get()
{
    static ZKAppUpdateChecker checker;
    return checker;
}

// Also ends the up-to-date state that NeedsUpdate latches. The page opener is held outside the
// object and stays as it was set.
void ZKAppUpdateChecker::Reset()
{
    m_fetch = &FetchLocal;
    m_storeVersion.clear();
    m_upToDate = false;
}

std::string ZKAppUpdateChecker::GetStorePageURL(const std::string& pattern, const std::string& applicationId)
{
    return ZKGameConstants::GetStorePageURL(applicationId, pattern);
}

std::string ZKAppUpdateChecker::StorePageURL()
{
    return GetStorePageURL(ZKPlatformSwitches::Get().StorePageAddress, ApplicationId);
}

namespace
{
void OpenInGame(const std::string& address)
{
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    if (address.rfind("local:", 0) != 0)
    {
        engine::Log::Info("Store page (not opened, only local pages are): " + address);
        return;
    }
    // The address is captured by value because the answer comes on a later frame, when the
    // reference parameter may be gone.
    ZKAppUpdateChecker::FetchLocal(address,
                                   [address](const ZKAppUpdateChecker::Page& page)
                                   {
                                       engine::Log::Info(
                                           "Store page " + address + " opened: version " +
                                           ZKAppUpdateChecker::ReadVersion(page.text.value_or("")));
                                   });
}

ZKAppUpdateChecker::PageOpener& Opener()
{
    static ZKAppUpdateChecker::PageOpener opener = &OpenInGame;
    return opener;
}
} // namespace

void ZKAppUpdateChecker::SetPageOpener(PageOpener opener)
{
    // Calling an empty std::function throws, so an empty opener is never stored and OpenStorePage
    // can call without a check.
    Opener() = opener ? std::move(opener) : PageOpener(&OpenInGame);
}

void ZKAppUpdateChecker::OpenStorePage()
{
    Opener()(StorePageURL());
}

std::string ZKAppUpdateChecker::ReadVersion(const std::string& page)
{
    try
    {
        // The closing "<" is part of the pattern, so the whole span text must be a version:
        // "1.4.12<" matches, while "1.4<" and "1.4.1234<" give an empty result.
        static const std::regex span("<span class=\"htlgb\">[0-9]{1,3}[.][0-9]{1,3}[.][0-9]{1,3}<",
                                     std::regex::icase);
        static const std::regex version("[0-9]{1,3}[.][0-9]{1,3}[.][0-9]{1,3}");
        std::smatch found;
        if (!std::regex_search(page, found, span))
            return {};
        // The match is copied into a named string because the second search keeps iterators into
        // it. From a span holding 1.4.12 that search drops the tag and leaves "1.4.12".
        const std::string matched = found.str();
        std::smatch inner;
        return std::regex_search(matched, inner, version) ? inner.str() : std::string();
    }
    catch (const std::regex_error&)
    {
        return {};
    }
}

void ZKAppUpdateChecker::FetchLocal(const std::string& address, std::function<void(const Page&)> done)
{
    Page page;
    if (address.rfind("local:", 0) != 0)
    {
        // The game fetches nothing from outside for this check.
        page.networkError = true;
        page.error = "only local store pages are read";
    }
    else
    {
        // The preference overrides the installed version only while a world exists. The markup
        // below must keep the form ReadVersion searches for.
        std::string version = ZKAppEnvironment::GetAppVersion();
        if (engine::World* world = engine::World::Current())
            version = world->GetPreferences().GetString(LocalVersionKey, version);
        page.text = "<html><body><div>Current Version</div><span class=\"htlgb\">" + version +
                    "</span></body></html>";
    }
    // As a web request would: the answer on a later frame.
    ZKDispatchQueue::Post(
        [page = std::move(page), done = std::move(done)]
        {
            if (done)
                done(page);
        });
}

void ZKAppUpdateChecker::CheckVersionCheck(const std::string& url, std::function<void(const std::string&)> callback)
{
    if (url.empty() || !m_fetch)
    {
        if (callback)
            callback({});
        return;
    }
    m_fetch(url,
            [callback = std::move(callback)](const Page& page)
            {
                // The text is tested for presence before it is dereferenced. Any failure reaches
                // the callback as an empty version.
                const bool counts = !page.networkError && page.error.empty() && page.text && !page.text->empty();
                if (callback)
                    callback(counts ? ReadVersion(*page.text) : std::string());
            });
}

void ZKAppUpdateChecker::RequestStoreVersion()
{
    if (!ZKBackendBridge::Get().IsNeedOnceGetStoreVersion())
        return;
    // The request was used up by the check above, so a failed read is not repeated until another
    // load arms it. Its empty answer replaces the stored version, and NeedsUpdate then returns
    // false.
    CheckVersionCheck(StorePageURL(), [this](const std::string& version) { m_storeVersion = version; });
}

bool ZKAppUpdateChecker::NeedsUpdate(const std::string& installedVersion)
{
    if (!ZKBackendBridge::Get().CheckVersion() || m_upToDate || m_storeVersion.empty())
        return false;
    // Versions are compared as text for equality, with no ordering. With 1.4.12 in the store, an
    // installed 1.4.11 returns true on each call.
    if (m_storeVersion != installedVersion)
        return true;
    // Once the two have matched, later calls return false without comparing, until Reset.
    m_upToDate = true;
    return false;
}
