#pragma once

#include "ZKRoomClient.h"

#include "engine/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class Preferences;
}

// The booted game's way to a person over the room service: the service's
// address (the program's flag, else the stored setting; none keeps PvP to
// bots and AI players) and the one room client of the game, serviced once a
// frame by this component so its notifications reach the main thread.
class ZKPvpNetworkManager final : public engine::Component
{
public:
    // The stored preference with the room service's "host:port".
    static constexpr const char* RoomServerKey = "Pvp.RoomServer";

    struct Address
    {
        std::string Host;
        int Port = 0;
        bool operator==(const Address&) const = default;
    };
    // "host:port" with a port of 1 to 65535; none for anything else.
    static std::optional<Address> ParseAddress(std::string_view text);
    // The address the program was started with; it comes before the setting.
    static void SetRoomServer(std::string address);
    // The address in force, none when neither the flag nor the setting names one.
    static std::optional<Address> RoomServer(const engine::Preferences* preferences);

    // Where the game's backend sign-in token is read when a client connects
    // (the token proves the player to the room service; it is never logged).
    static void SetSignInTokenSource(std::function<std::string()> source);
    static std::string SignInToken();

    // The game's manager, made on first use while an address is in force;
    // null without one (or without a world).
    static ZKPvpNetworkManager* Get();
    // The manager's client, made for the address (replaced when it changed).
    ZKRoomClient& Client(const Address& address);
    // The client made last; null before the first match looked for a person.
    ZKRoomClient* CurrentClient() { return m_client.get(); }

    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ZKRoomNetwork> m_network;
    std::unique_ptr<ZKRoomClient> m_client;
    Address m_address;
};
