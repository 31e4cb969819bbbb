/*
 * Turns the backend settings into the one running backend and sees to its start and end. The
 * device credential is loaded first, as both kinds of backend are built with it; then an empty
 * address picks the embedded store and a filled one the HTTP backend. A failure on the way is
 * logged and ends as a null backend. Replacing a backend releases the old one before the new one
 * is initialised.
 */
#include "ZKUserAuthProxy.h"

#include "ZKBackendService.h"
#include "ZKDeviceCredential.h"
#include "ZKEmbeddedUserAuthBackend.h"
#include "ZKHttpUserAuthBackend.h"

#include "engine/Log.h"

#include <charconv>
#include <optional>
#include <string_view>

// Splits at the last colon, so colons inside the host stay in it: "[::1]:8080" gives "[::1]" and
// 8080.
engine::Result<std::pair<std::string, int>> ZKUserAuthProxy::ParseAddress(const std::string& address)
{
    const size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return engine::MakeError("the backend address is not host:port");
    int port = 0;
    const char* begin = address.data() + colon + 1;
    const char* end = address.data() + address.size();
    const auto [stop, ec] = std::from_chars(begin, end, port);
    // The number must run to the end of the text: "80a" stops early, an empty port sets ec, and
    // 70000 parses but is out of range.
    if (ec != std::errc() || stop != end || port <= 0 || port > 65535)
        return engine::MakeError("the backend address has no valid port");
    return std::make_pair(address.substr(0, colon), port);
}

engine::Result<ZKBackendEndpoint> ZKUserAuthProxy::ParseEndpoint(const std::string& address)
{
    std::string_view rest = address;
    std::optional<bool> tls;
    for (const auto& [scheme, secure] : {std::pair{"https://", true}, std::pair{"http://", false}})
        if (rest.rfind(scheme, 0) == 0)
        {
            rest.remove_prefix(std::string_view(scheme).size());
            tls = secure;
        }
    engine::Result<std::pair<std::string, int>> hostPort = ParseAddress(std::string(rest));
    if (!hostPort)
        return hostPort.error();
    ZKBackendEndpoint endpoint{hostPort->first, hostPort->second, false, {}};
    const bool loopback = ZKBackendService::IsLoopback(endpoint.Host);
    endpoint.Tls = tls.value_or(!loopback);
    if (!endpoint.Tls && !loopback)
        return engine::MakeError("plain HTTP to " + endpoint.Host +
                                 " is refused: the device credential travels only over TLS beyond loopback");
    return endpoint;
}

std::unique_ptr<ZKUserAuthBackend> ZKUserAuthProxy::CreateBackend(const ZKBackendConfig& config)
{
    engine::Result<std::string> credential =
        ZKDeviceCredential::LoadOrCreate(config.DataFolder / CredentialFileName);
    if (!credential)
    {
        engine::Log::Error("Backend: no device credential: " + credential.error().ToString());
        return nullptr;
    }
    // Captures the path by value, since the backend may call this after config is gone.
    const auto keep = [file = config.DataFolder / CredentialFileName](const std::string& fresh)
    { return ZKDeviceCredential::Replace(file, fresh); };
    if (config.Address.empty())
    {
        auto embedded = std::make_unique<ZKEmbeddedUserAuthBackend>((config.DataFolder / StoreFileName).string(),
                                                                    *credential, config.Post);
        embedded->SetKeepCredential(keep);
        return embedded;
    }
    engine::Result<ZKBackendEndpoint> endpoint = ParseEndpoint(config.Address);
    if (!endpoint)
    {
        engine::Log::Error("Backend: " + endpoint.error().message);
        return nullptr;
    }
    endpoint->CaFile = config.CaFile;
    auto http = std::make_unique<ZKHttpUserAuthBackend>(*endpoint, *credential, config.Post);
    http->SetKeepCredential(keep);
    return http;
}

void ZKUserAuthProxy::Initialize(const ZKBackendConfig& config)
{
    Initialize(CreateBackend(config));
}

// Null is allowed and leaves the proxy with no backend.
void ZKUserAuthProxy::Initialize(std::unique_ptr<ZKUserAuthBackend> backend)
{
    Release();
    m_backend = std::move(backend);
    if (m_backend)
        m_backend->Initialize();
}

// A second call finds nothing held and does nothing.
void ZKUserAuthProxy::Release()
{
    if (m_backend)
        m_backend->Release();
    m_backend.reset();
}
