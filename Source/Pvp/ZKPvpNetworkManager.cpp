/*
 * Finds the room server's address and keeps one room client for it. An address set in code goes
 * before the stored preference, and without a valid one Get returns no manager. Client then builds
 * or reuses the connection object, Update drives it each call, and OnDestroy disconnects it.
 */
#include "ZKPvpNetworkManager.h"

#include "ZKSingleton.h"
#include "ZKSingletonObjectNames.h"

#include "engine/Preferences.h"
#include "engine/World.h"

#include <charconv>

namespace
{
// A function-local static is built on first use, so it can be set at any point of startup.
std::string& FlagAddress()
{
    static std::string address;
    return address;
}

std::function<std::string()>& TokenSource()
{
    static std::function<std::string()> source;
    return source;
}
} // namespace

void ZKPvpNetworkManager::SetSignInTokenSource(std::function<std::string()> source)
{
    TokenSource() = std::move(source);
}

// Asks the source anew on each call, so a changed token is picked up; without a source the token
// is empty.
std::string ZKPvpNetworkManager::SignInToken() { return TokenSource() ? TokenSource()() : std::string(); }

// Splits at the last colon, so "::1:7777" gives host "::1" and port 7777. The whole rest must be a
// number from 1 to 65535: "host:", "host:80x" and "host:0" are all refused.
std::optional<ZKPvpNetworkManager::Address> ZKPvpNetworkManager::ParseAddress(std::string_view text)
{
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    const std::string_view digits = text.substr(colon + 1);
    int port = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || port < 1 || port > 65535)
        return std::nullopt;
    return Address{std::string(text.substr(0, colon)), port};
}

void ZKPvpNetworkManager::SetRoomServer(std::string address) { FlagAddress() = std::move(address); }

// The preference is read only when the set address is empty. A malformed set address therefore
// gives no server, even if the preference holds a good one.
std::optional<ZKPvpNetworkManager::Address> ZKPvpNetworkManager::RoomServer(const engine::Preferences* preferences)
{
    std::string text = FlagAddress();
    if (text.empty() && preferences != nullptr)
        text = preferences->GetString(RoomServerKey);
    if (text.empty())
        return std::nullopt;
    return ParseAddress(text);
}

ZKPvpNetworkManager* ZKPvpNetworkManager::Get()
{
    engine::World* world = engine::World::Current();
    if (world == nullptr || !RoomServer(&world->GetPreferences()))
        return nullptr;
    ZKSingleton<ZKPvpNetworkManager>::CreateObject(std::string(ZKSingletonObjectName::ZKPvpNetworkManager), true);
    return ZKSingleton<ZKPvpNetworkManager>::Instance();
}

// The returned reference lasts until a call with another address, or OnDestroy, since both destroy
// the client. The network object is made once and shared by successive clients.
ZKRoomClient& ZKPvpNetworkManager::Client(const Address& address)
{
    if (!m_client || !(address == m_address))
    {
        if (m_client)
            m_client->Disconnect();
        m_client.reset();
        if (!m_network)
            m_network = std::make_shared<ZKRoomNetwork>();
        ZKRoomClientOptions options;
        options.Connection.Host = address.Host;
        options.Connection.Port = address.Port;
        m_client = std::make_unique<ZKRoomClient>(m_network, options);
        m_address = address;
    }
    return *m_client;
}

void ZKPvpNetworkManager::Update()
{
    if (m_client)
        // On the game's scaled clock, as the turn clocks run: a slowed play
        // does not use up the away allowance faster than its turns.
        m_client->UpdateNetworkState(GetWorld().GetClock().GetDeltaTime());
}

void ZKPvpNetworkManager::OnDestroy()
{
    if (m_client)
        m_client->Disconnect();
    m_client.reset();
    // Clears the singleton only if it still points here, so destroying this object can't
    // unregister another one.
    if (ZKSingleton<ZKPvpNetworkManager>::Instance() == this)
        ZKSingleton<ZKPvpNetworkManager>::ClearInstance();
}
