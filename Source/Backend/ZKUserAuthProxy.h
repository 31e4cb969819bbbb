#pragma once

#include "ZKHttpUserAuthBackend.h"
#include "ZKUserAuthBackend.h"

#include "engine/Result.h"

#include <filesystem>
#include <memory>
#include <string>

struct ZKBackendConfig
{
    // "host:port" of a zk-backend ("https://" or "http://" before it names
    // the scheme; without, TLS for any host but loopback); empty: the store
    // inside the game.
    std::string Address;
    // Where the embedded store and the device credential live.
    std::filesystem::path DataFolder;
    ZKPostToMain Post;
    // Certificates to trust for the backend instead of the system's.
    std::string CaFile;
};

// Owns the one backend of the process and hands it to the sync.
class ZKUserAuthProxy final
{
public:
    static constexpr const char* StoreFileName = "Backend/backend.sqlite";
    static constexpr const char* CredentialFileName = "Backend/device.key";

    // The HTTP backend when an address is configured, else the embedded
    // store. Null (and logged) when the credential cannot be kept or the
    // address is not host:port.
    static std::unique_ptr<ZKUserAuthBackend> CreateBackend(const ZKBackendConfig& config);
    static engine::Result<std::pair<std::string, int>> ParseAddress(const std::string& address);
    // The address as an endpoint; plain HTTP to a host beyond loopback is
    // refused, as the credential would travel in clear.
    static engine::Result<ZKBackendEndpoint> ParseEndpoint(const std::string& address);

    void Initialize(const ZKBackendConfig& config);
    void Initialize(std::unique_ptr<ZKUserAuthBackend> backend);
    void Release();
    // Null while none is created: nobody can sign in.
    ZKUserAuthBackend* Backend() { return m_backend.get(); }

private:
    std::unique_ptr<ZKUserAuthBackend> m_backend;
};
