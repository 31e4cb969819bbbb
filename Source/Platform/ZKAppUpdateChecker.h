#pragma once

#include <functional>
#include <optional>
#include <string>

// Which version of the game the store offers, read from the store's page,
// against the installed one. The page is asked for once per remote load that
// asks for it; its address is a setting (ZKPlatformSwitches), and the "local:"
// address answers from the game itself.
class ZKAppUpdateChecker final
{
public:
    static constexpr const char* ApplicationId = "zk.match";
    // The store version the local page shows; empty: the installed version.
    static constexpr const char* LocalVersionKey = "Platform.StoreVersion";

    struct Page
    {
        bool networkError = false;
        std::string error;
        std::optional<std::string> text;
    };
    using Fetch = std::function<void(const std::string& address, std::function<void(const Page&)> done)>;

    static ZKAppUpdateChecker& Get();

    // The store page of the application: the pattern's {id} replaced by the
    // URL-escaped application id.
    static std::string GetStorePageURL(const std::string& pattern, const std::string& applicationId);
    // The store page of this game, at the address the setting names.
    static std::string StorePageURL();
    // Opens the store page; by default a "local:" page is read by the game
    // itself and its version logged, any other address only logged: nothing
    // is fetched from outside. Null puts the default back.
    using PageOpener = std::function<void(const std::string& address)>;
    static void SetPageOpener(PageOpener opener);
    static void OpenStorePage();
    // The version in the page's version span, "" when there is none.
    static std::string ReadVersion(const std::string& page);
    // The answer of the "local:" scheme; anything else is not fetched.
    static void FetchLocal(const std::string& address, std::function<void(const Page&)> done);

    void SetFetch(Fetch fetch) { m_fetch = std::move(fetch); }
    // Empty URL: an empty answer at once.
    void CheckVersionCheck(const std::string& url, std::function<void(const std::string&)> callback);
    void RequestStoreVersion();
    void Update() { RequestStoreVersion(); }
    const std::string& GetStoreVersion() const { return m_storeVersion; }
    bool NeedsUpdate(const std::string& installedVersion);
    bool IsUpToDate() const { return m_upToDate; }
    void Reset();

private:
    Fetch m_fetch = &FetchLocal;
    std::string m_storeVersion;
    bool m_upToDate = false;
};
