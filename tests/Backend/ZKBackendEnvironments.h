/*
 * Puts three ways of hosting the account backend behind one interface, so the same test can run
 * against each: an object in memory, an SQLite file, and an HTTP service on loopback. The
 * environment owns the shared state, and the backends it makes meet there. PutValue writes to that
 * same state past the backends. For the file and the service, the environment must outlive its
 * backends, because its destructor removes the file or stops the service.
 */
#pragma once

#include "ZKBackendService.h"
#include "ZKBackendStore.h"
#include "ZKEmbeddedUserAuthBackend.h"
#include "ZKFakeUserAuthBackend.h"
#include "ZKHttpUserAuthBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// One backend behind several devices: each Make is another device (its own
// credential) reaching the same accounts and copies.
class ZKBackendEnvironment
{
public:
    virtual ~ZKBackendEnvironment() = default;
    virtual std::unique_ptr<ZKUserAuthBackend> Make(const std::string& credential, ZKPostToMain post) = 0;
    // What the backend's operator keeps as "NAME=INTEGER".
    virtual void PutValue(const std::string& setting) = 0;
};

class ZKFakeEnvironment final : public ZKBackendEnvironment
{
public:
    std::unique_ptr<ZKUserAuthBackend> Make(const std::string& credential, ZKPostToMain post) override
    {
        return std::make_unique<ZKFakeUserAuthBackend>(cloud, credential, std::move(post));
    }
    void PutValue(const std::string& setting) override
    {
        // The setting must hold an '=': "A=12" becomes key "A" and value 12, and stoll throws when
        // no number follows.
        const size_t eq = setting.find('=');
        std::lock_guard lock(cloud->Mutex);
        cloud->Values[setting.substr(0, eq)] = std::stoll(setting.substr(eq + 1));
    }
    std::shared_ptr<ZKFakeUserAuthBackend::Cloud> cloud = std::make_shared<ZKFakeUserAuthBackend::Cloud>();
};

class ZKEmbeddedEnvironment final : public ZKBackendEnvironment
{
public:
    ZKEmbeddedEnvironment()
    {
        // The process id keeps test processes running side by side apart, and the counter keeps
        // environments within one process apart.
        static int serial = 0;
        path = std::filesystem::temp_directory_path() /
               ("zk-embedded-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".sqlite");
        // A process id can come round again, so a file left under this name would bring old
        // accounts into a new test.
        Remove();
    }
    ~ZKEmbeddedEnvironment() override { Remove(); }
    std::unique_ptr<ZKUserAuthBackend> Make(const std::string& credential, ZKPostToMain post) override
    {
        return std::make_unique<ZKEmbeddedUserAuthBackend>(path.string(), credential, std::move(post));
    }
    void PutValue(const std::string& setting) override
    {
        auto store = ZKBackendStore::Open(path.string());
        ASSERT_TRUE(store.ok());
        ASSERT_TRUE((*store)->SetValue(setting).ok());
    }
    void Remove()
    {
        // SQLite's write-ahead log lives in these two side files; remove just returns false for
        // one that isn't there.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path.string() + suffix);
    }
    std::filesystem::path path;
};

class ZKHttpEnvironment final : public ZKBackendEnvironment
{
public:
    ZKHttpEnvironment()
    {
        // Each ":memory:" open is a database of its own, so PutValue has to go through this store
        // and not open another.
        store = std::move(ZKBackendStore::Open(":memory:").value());
        service = std::make_unique<ZKBackendService>(*store);
        port = *service->Start(0);
    }
    ~ZKHttpEnvironment() override { service->Stop(); }
    std::unique_ptr<ZKUserAuthBackend> Make(const std::string& credential, ZKPostToMain post) override
    {
        return std::make_unique<ZKHttpUserAuthBackend>("127.0.0.1", port, credential, std::move(post));
    }
    void PutValue(const std::string& setting) override { ASSERT_TRUE(store->SetValue(setting).ok()); }
    // Declared before the service, so it is destroyed after the service that was built on it.
    std::unique_ptr<ZKBackendStore> store;
    std::unique_ptr<ZKBackendService> service;
    int port = 0;
};
