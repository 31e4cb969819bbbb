#pragma once

#include "ZKAnalytics.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"
#include "ZKMemoryFileStore.h"
#include "ZKRequestReceiver.h"
#include "ZKRequestSender.h"
#include "ZKSecurityKeys.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The values of the first event named `event` that `send` writes; none
// when it writes none. The recorder is emptied first.
inline ZKAnalytics::Parameters ZKEventLineOf(ZKAnalytics::Recorder& events, const std::string& event,
                                             const std::function<void()>& send)
{
    events.Clear();
    send();
    for (const auto& e : events.GetEvents())
        if (e.name == event)
            return e.parameters;
    return {};
}

// Counts the saves that reached the disk: one rename per finished write.
class ZKCountingFileStore final : public engine::FileStore
{
public:
    ZKMemoryFileStore inner;
    int renames = 0;

    std::error_code CreateFolders(const std::filesystem::path& f) override { return inner.CreateFolders(f); }
    std::error_code OpenNew(const std::filesystem::path& f, Handle& h) override
    {
        return inner.OpenNew(f, h);
    }
    std::error_code Write(Handle h, std::span<const uint8_t> b, size_t& n) override
    {
        return inner.Write(h, b, n);
    }
    std::error_code Flush(Handle h) override { return inner.Flush(h); }
    std::error_code Close(Handle h) override { return inner.Close(h); }
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        auto ec = inner.Rename(from, to);
        if (!ec)
            ++renames;
        return ec;
    }
    void Remove(const std::filesystem::path& f) override { inner.Remove(f); }
    std::error_code FlushFolder(const std::filesystem::path& f) override { return inner.FlushFolder(f); }
    bool Exists(const std::filesystem::path& f) override { return inner.Exists(f); }
    std::vector<std::string> List(const std::filesystem::path& f) override { return inner.List(f); }
    std::error_code ReadAll(const std::filesystem::path& f, size_t limit, std::vector<uint8_t>& b) override
    {
        return inner.ReadAll(f, limit, b);
    }
};

// A local data manager over memory, a receiver and a processor that the
// sender reaches, torn down with the test.
struct ZKRequestTestWorld
{
    ZKCountingFileStore store;
    std::unique_ptr<ZKLocalDataManager> data;
    ZKRequestReceiver receiver;
    int syncs = 0;
    std::unique_ptr<ZKLocalRequestProcessor> processor;

    ZKRequestTestWorld()
    {
        ZKLocalDataManager::Settings settings;
        settings.DataFolder = "/data";
        settings.Store = &store;
        settings.UnixNow = [] { return int64_t{1798675200}; };
        data = std::make_unique<ZKLocalDataManager>(std::move(settings));
        data->Init();
        processor = std::make_unique<ZKLocalRequestProcessor>(
            ZKLocalRequestProcessor::Services{*data, receiver, [this] { ++syncs; }});
        ZKRequestSender::SetProcessor(processor.get());
    }
    ~ZKRequestTestWorld() { ZKRequestSender::SetProcessor(nullptr); }
    ZKRequestTestWorld(const ZKRequestTestWorld&) = delete;
    ZKRequestTestWorld& operator=(const ZKRequestTestWorld&) = delete;

    // Sends a filled request and answers its response of class Resp (null
    // when none of that class came back).
    template <class Resp> static std::shared_ptr<const Resp> SendFor(const ZKRequestRecordPtr& request)
    {
        std::shared_ptr<const Resp> answer;
        ZKRequestSender::Send(request,
                              [&](const ZKRequestRecordPtr& r)
                              {
                                  if (ZKRecordAs<Resp>(r))
                                      answer = std::static_pointer_cast<const Resp>(r);
                              });
        return answer;
    }

    // The game ends and starts again: the account comes back from its file
    // and a new processor, whose handlers `registerHandlers` adds, serves it.
    void Restart(const std::function<void(ZKLocalRequestProcessor&)>& registerHandlers)
    {
        data->WriteNow();
        data->Account = Saved();
        processor = std::make_unique<ZKLocalRequestProcessor>(
            ZKLocalRequestProcessor::Services{*data, receiver, [] {}});
        ZKRequestSender::SetProcessor(processor.get());
        registerHandlers(*processor);
    }

    // The account as the file on the store holds it.
    ZKLocalData_Account Saved() const
    {
        std::vector<uint8_t> bytes;
        auto& files = store.inner.files;
        auto it = files.find(data->AccountFilePath().string());
        if (it != files.end())
            bytes = it->second;
        auto read =
            ZKLocalDataManager::Decode<ZKLocalData_Account>(bytes, ZKSecurityKeys::Current().NumericKey);
        return read ? *read : ZKLocalData_Account{};
    }
};
