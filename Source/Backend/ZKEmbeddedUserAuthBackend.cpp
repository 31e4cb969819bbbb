/*
 * Builds the remote backend over a transport that works on a store opened from a local path. When
 * opening fails, the error is logged and the transport gets a null store, so construction itself
 * still completes.
 */
#include "ZKEmbeddedUserAuthBackend.h"

#include "ZKStoreTransport.h"

#include "engine/Log.h"

namespace
{
std::unique_ptr<ZKBackendStore> OpenStore(const std::string& path)
{
    engine::Result<std::unique_ptr<ZKBackendStore>> store = ZKBackendStore::Open(path);
    if (!store)
    {
        engine::Log::Error("Backend: " + store.error().ToString());
        return nullptr;
    }
    return std::move(*store);
}
} // namespace

ZKEmbeddedUserAuthBackend::ZKEmbeddedUserAuthBackend(const std::string& storePath,
                                                     std::string deviceCredential, ZKPostToMain post)
    : ZKRemoteUserAuthBackend(std::make_unique<ZKStoreTransport>(OpenStore(storePath)),
                              std::move(deviceCredential), std::move(post))
{
}
