#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct ZKLocalUserData;

// The platform's game service: the player's identity in the rank lists.
class ZKGameServiceProvider
{
public:
    using SignInCallback = std::function<void(bool ok, const std::string& result)>;
    virtual ~ZKGameServiceProvider() = default;
    virtual std::string GetUserDisplayName() const = 0;
    virtual void Initialize() = 0;
    virtual std::string GetUserId() const = 0;
    virtual void Release() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignIn(SignInCallback callback, bool silent) = 0;
};

// The desktop's game service: one player per data folder, "PC_" and 16 hex
// digits made once and kept in the folder, named by a setting. Its answer
// comes through the dispatch queue on a later frame; the sign-in switch makes
// it refuse ("Canceled").
class ZKLocalGameService final : public ZKGameServiceProvider
{
public:
    static constexpr const char* FileName = "Platform/gameservice.json";
    static constexpr const char* NameKey = "Platform.GameService.Name";

    ZKLocalGameService(std::filesystem::path dataFolder, std::string displayName);
    ~ZKLocalGameService() override { *m_alive = false; }
    std::string GetUserDisplayName() const override { return m_authenticated ? m_name : std::string(); }
    void Initialize() override {}
    std::string GetUserId() const override { return m_id; }
    void Release() override {}
    bool IsAuthenticated() const override { return m_authenticated; }
    void SignIn(SignInCallback callback, bool silent) override;

private:
    std::string LoadOrMakeId() const;
    std::filesystem::path m_folder;
    std::string m_name;
    std::string m_id;
    bool m_authenticated = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class ZKGameCenter final
{
public:
    static void Initialize(std::unique_ptr<ZKGameServiceProvider> provider);
    static void Release();
    static bool IsSignedIn();
    static void SignIn(ZKGameServiceProvider::SignInCallback callback, bool silent);
    // Empty while signed out, whatever the service still knows.
    static std::string GetUserID();
    static std::string GetUserDisplayName();
};

// Signs in to the game service and keeps the player's id and name in the
// account save, marked for writing only when either changed.
class ZKPlayGamesLogin final
{
public:
    struct Account
    {
        std::function<ZKLocalUserData*()> UserData;
        std::function<void()> MarkDirty;
    };
    static void SetAccount(Account account);

    static bool IsSignedIn() { return ZKGameCenter::IsSignedIn(); }
    // Signed in already: (true, "") before it returns.
    static void SignIn(ZKGameServiceProvider::SignInCallback callback);
    static void Login(ZKGameServiceProvider::SignInCallback callback);
    static void OnLoginResult(bool ok, std::string message, const ZKGameServiceProvider::SignInCallback& callback);
};
