#include "ZKUserAuthProxy.h"

#include "ZKDeviceCredential.h"
#include "ZKEmbeddedUserAuthBackend.h"
#include "ZKHttpUserAuthBackend.h"

#include "engine/Log.h"

#include <charconv>

engine::Result<std::pair<std::string, int>> ZKUserAuthProxy::ParseAddress(const std::string& address)
{
    const size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return engine::MakeError("the backend address is not host:port");
    int port = 0;
    const char* begin = address.data() + colon + 1;
    const char* end = address.data() + address.size();
    const auto [stop, ec] = std::from_chars(begin, end, port);
    if (ec != std::errc() || stop != end || port <= 0 || port > 65535)
        return engine::MakeError("the backend address has no valid port");
    return std::make_pair(address.substr(0, colon), port);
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
    if (config.Address.empty())
        return std::make_unique<ZKEmbeddedUserAuthBackend>((config.DataFolder / StoreFileName).string(),
                                                           *credential, config.Post);
    engine::Result<std::pair<std::string, int>> address = ParseAddress(config.Address);
    if (!address)
    {
        engine::Log::Error("Backend: " + address.error().message);
        return nullptr;
    }
    return std::make_unique<ZKHttpUserAuthBackend>(address->first, address->second, *credential, config.Post);
}

void ZKUserAuthProxy::Initialize(const ZKBackendConfig& config)
{
    Initialize(CreateBackend(config));
}

void ZKUserAuthProxy::Initialize(std::unique_ptr<ZKUserAuthBackend> backend)
{
    Release();
    m_backend = std::move(backend);
    if (m_backend)
        m_backend->Initialize();
}

void ZKUserAuthProxy::Release()
{
    if (m_backend)
        m_backend->Release();
    m_backend.reset();
}
