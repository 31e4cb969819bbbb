/*
 * Holds the one game service behind static calls, supplies the desktop's own service, and copies
 * the signed-in player's id and name into the account save. ZKPlayGamesLogin::Login goes through
 * ZKGameCenter to the provider, and the answer returns to OnLoginResult, which updates the save
 * before it calls the caller back. The provider and the account hooks are function-local statics
 * shared by these calls. Initialize must come before a sign-in can succeed, and SetAccount before
 * a login can reach the save.
 */
#include "ZKGameCenter.h"

#include "ZKDispatchQueue.h"
#include "ZKLocalUserData.h"
#include "ZKPlatformSwitches.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <iterator>
#include <random>

namespace
{
using Json = nlohmann::json;

std::unique_ptr<ZKGameServiceProvider>& Provider()
{
    static std::unique_ptr<ZKGameServiceProvider> provider;
    return provider;
}

ZKPlayGamesLogin::Account& AccountHooks()
{
    static ZKPlayGamesLogin::Account account;
    return account;
}

bool IsPlayerId(const std::string& id)
{
    // "PC_" takes 3 of the 19 characters, which leaves exactly 16 hex digits.
    if (id.size() != 19 || id.rfind("PC_", 0) != 0)
        return false;
    for (size_t i = 3; i < id.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(id[i])))
            return false;
    return true;
}
} // namespace

// ---- The desktop's game service ----

ZKLocalGameService::ZKLocalGameService(std::filesystem::path dataFolder, std::string displayName)
    : m_folder(std::move(dataFolder)), m_name(std::move(displayName))
{
}

std::string ZKLocalGameService::LoadOrMakeId() const
{
    const std::filesystem::path file = m_folder / FileName;
    std::error_code ec;
    // A missing file sets ec and a file of 4096 bytes or more fails the size test; both lead to a
    // new id.
    if (std::filesystem::file_size(file, ec) < 4096 && !ec)
    {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Parsing without exceptions turns broken text into a value that is not an object, so a
        // damaged file is replaced instead of throwing.
        const Json kept = Json::parse(text, nullptr, false);
        if (kept.is_object() && kept.contains("id") && kept["id"].is_string() &&
            IsPlayerId(kept["id"].get<std::string>()))
            return kept["id"].get<std::string>();
    }
    std::random_device random;
    std::uniform_int_distribution<uint64_t> bits;
    char id[24];
    // Zero padding keeps the length fixed: 255 gives "PC_00000000000000ff", 19 characters, which
    // IsPlayerId accepts on the next start.
    std::snprintf(id, sizeof id, "PC_%016llx", static_cast<unsigned long long>(bits(random)));
    std::filesystem::create_directories(file.parent_path(), ec);
    // A failed write is only logged: the id still serves this run, and the next run makes another.
    if (const auto written = engine::AtomicFile::Write(file, Json{{"id", id}}.dump()); !written.ok())
        engine::Log::Warning("Game service: the player id was not kept: " + written.error().ToString());
    return id;
}

void ZKLocalGameService::SignIn(SignInCallback callback, bool /*silent*/)
{
    ZKDispatchQueue::Post(
        [this, alive = m_alive, callback = std::move(callback)]
        {
            // The service may be destroyed while the call waits in the queue; the shared flag
            // outlives it, so no member is touched afterwards.
            if (!*alive)
                return;
            if (ZKPlatformSwitches::Get().SignInRefused)
            {
                if (callback)
                    callback(false, "Canceled");
                return;
            }
            // The folder is read at the first successful sign-in only; later ones reuse m_id.
            if (m_id.empty())
                m_id = LoadOrMakeId();
            m_authenticated = true;
            if (callback)
                callback(true, {});
        });
}

// ---- The facade ----

void ZKGameCenter::Initialize(std::unique_ptr<ZKGameServiceProvider> provider)
{
    Provider() = std::move(provider);
    if (Provider())
        Provider()->Initialize();
}

void ZKGameCenter::Release()
{
    if (Provider())
        Provider()->Release();
    Provider().reset();
}

bool ZKGameCenter::IsSignedIn()
{
    return Provider() && Provider()->IsAuthenticated();
}

void ZKGameCenter::SignIn(ZKGameServiceProvider::SignInCallback callback, bool silent)
{
    // Without a provider the callback is answered at once, before SignIn returns.
    if (Provider())
        Provider()->SignIn(std::move(callback), silent);
    else if (callback)
        callback(false, "InternalError");
}

std::string ZKGameCenter::GetUserID()
{
    return IsSignedIn() ? Provider()->GetUserId() : std::string();
}

std::string ZKGameCenter::GetUserDisplayName()
{
    return IsSignedIn() ? Provider()->GetUserDisplayName() : std::string();
}

// ---- The login ----

void ZKPlayGamesLogin::SetAccount(Account account)
{
    AccountHooks() = std::move(account);
}

void ZKPlayGamesLogin::SignIn(ZKGameServiceProvider::SignInCallback callback)
{
    if (ZKGameCenter::IsSignedIn())
    {
        if (callback)
            callback(true, {});
        return;
    }
    ZKGameCenter::SignIn(std::move(callback), false);
}

void ZKPlayGamesLogin::Login(ZKGameServiceProvider::SignInCallback callback)
{
    SignIn([callback = std::move(callback)](bool ok, const std::string& message)
           { OnLoginResult(ok, message, callback); });
}

void ZKPlayGamesLogin::OnLoginResult(bool ok, std::string message,
                                     const ZKGameServiceProvider::SignInCallback& callback)
{
    if (!ok)
    {
        // Callers can rely on a failure text that is not empty.
        if (message.empty())
            message = "unknown";
        if (callback)
            callback(false, message);
        return;
    }
    ZKLocalUserData* user = AccountHooks().UserData ? AccountHooks().UserData() : nullptr;
    if (user)
    {
        const std::string id = ZKGameCenter::GetUserID();
        const std::string name = ZKGameCenter::GetUserDisplayName();
        // An empty id from the service never overwrites the saved one.
        const bool newId = !id.empty() && id != user->PlayGameID;
        if (newId || (!name.empty() && name != user->PlayGameUserName))
        {
            if (newId)
                user->PlayGameID = id;
            // With a new id the name is replaced too, even by an empty one, so the old player's
            // name does not stay beside it.
            user->PlayGameUserName = name;
            if (AccountHooks().MarkDirty)
                AccountHooks().MarkDirty();
        }
    }
    if (callback)
        callback(true, message);
}
