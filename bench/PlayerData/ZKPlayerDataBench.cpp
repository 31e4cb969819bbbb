// The cost of the account save: JSON, scramble and the atomic write of a
// 200 KB account, its read back, and a frame with nothing dirty.
#include "ZKBenchAccount.h"
#include "ZKLocalDataManager.h"
#include "ZKSecurityKeys.h"

#include "engine/AtomicFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Starts from the filled bench account and pads it with achievements until its JSON reaches 200 *
// 1024 = 204,800 bytes.
ZKLocalData_Account BigAccount()
{
    ZKLocalData_Account account;
    ZKFillBenchAccount(account);
    // Each check writes the whole account as JSON, so it is made once per 100 entries; the result
    // can pass the target by up to one batch. An entry's first value is the list's length before
    // it is added, which keeps these numbers distinct.
    while (ZKSaveJson::Write(account).size() < 200 * 1024)
        for (int n = 0; n < 100; ++n)
            account.AchievementData.AchievementDataList.push_back(
                {static_cast<uint32_t>(account.AchievementData.AchievementDataList.size()),
                 1,
                 2,
                 3,
                 false,
                 {}});
    return account;
}

// Built on the first call and shared by the benchmarks from then on. It is const, so a benchmark
// that needs to own an account copies it into its manager.
const ZKLocalData_Account& Account()
{
    static const ZKLocalData_Account account = BigAccount();
    return account;
}

// The process id in the name keeps two runs at the same time out of each other's files. Creating
// the folder again on later calls changes nothing.
fs::path Folder()
{
    static const fs::path folder =
        fs::temp_directory_path() / ("zk-playerdata-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

void Json(benchmark::State& state)
{
    (void)Account(); // built before the clock runs
    size_t size = 0;
    for (auto _ : state)
        size = ZKSaveJson::Write(Account()).size();
    state.counters["bytes"] = static_cast<double>(size);
}

void Scramble(benchmark::State& state)
{
    // The text is made once before the loop, so the JSON cost stays out of the scramble's figure.
    const std::string text = ZKSaveJson::Write(Account());
    for (auto _ : state)
        benchmark::DoNotOptimize(ZKSaveScramble(text, ZKSecurityKeys::Current().NumericKey));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void AtomicWrite(benchmark::State& state)
{
    // Encoded once ahead of the loop, which then times the file write alone. Each pass writes to
    // the same path, so after the first one it replaces an existing file.
    const auto bytes = ZKLocalDataManager::Encode(Account(), ZKSecurityKeys::Current().NumericKey);
    const fs::path file = Folder() / "userdb.mwa";
    for (auto _ : state)
        if (!engine::AtomicFile::Write(file, std::span<const uint8_t>(bytes)))
            state.SkipWithError("write failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

ZKLocalDataManager::Settings BenchSettings()
{
    ZKLocalDataManager::Settings settings;
    settings.DataFolder = Folder();
    return settings;
}

// JSON, scramble and atomic write together, as one frame with the account dirty.
void DirtyFrame(benchmark::State& state)
{
    ZKLocalDataManager manager(BenchSettings());
    manager.Init();
    // Assigned after Init, so the bench account replaces whatever Init left there.
    manager.Account = Account();
    for (auto _ : state)
    {
        // Marked on every pass, because an Update with nothing dirty does no file work and the
        // loop would time empty frames.
        manager.MarkAccountDirty();
        manager.Update();
        // A flag still set after Update means the save did not go through, and the figure would be
        // worthless.
        if (manager.IsAccountDirty())
            state.SkipWithError("write failed");
    }
}

void Read(benchmark::State& state)
{
    {
        // This manager saves the account for the loop to read, and its scope ends before the first
        // timed read.
        ZKLocalDataManager manager(BenchSettings());
        manager.Init();
        manager.Account = Account();
        manager.MarkAccountDirty();
        manager.Update();
    }
    for (auto _ : state)
    {
        // A new manager each pass means the account must come from disk, not from an earlier pass;
        // building and destroying the manager is part of the time.
        ZKLocalDataManager manager(BenchSettings());
        manager.LoadAll();
        // The 600 is the mail count of ZKFillBenchAccount; change the two together.
        if (manager.Account.MailData.MailCount() != 600)
            state.SkipWithError("read failed");
    }
}

// Counts the store's calls: a frame with nothing dirty must make none.
class CountingStore final : public engine::FileStore
{
public:
    // Every override raises the count, then passes the call to the real disk store. The comma
    // operator runs the count first, so a failing call is counted too.
    engine::FileStore& disk = engine::FileStore::Disk();
    int64_t calls = 0;
    std::error_code CreateFolders(const fs::path& f) override { return ++calls, disk.CreateFolders(f); }
    std::error_code OpenNew(const fs::path& f, Handle& h) override { return ++calls, disk.OpenNew(f, h); }
    std::error_code Write(Handle h, std::span<const uint8_t> b, size_t& w) override
    {
        return ++calls, disk.Write(h, b, w);
    }
    std::error_code Flush(Handle h) override { return ++calls, disk.Flush(h); }
    std::error_code Close(Handle h) override { return ++calls, disk.Close(h); }
    std::error_code Rename(const fs::path& a, const fs::path& b) override
    {
        return ++calls, disk.Rename(a, b);
    }
    void Remove(const fs::path& f) override { ++calls, disk.Remove(f); }
    std::error_code FlushFolder(const fs::path& f) override { return ++calls, disk.FlushFolder(f); }
    bool Exists(const fs::path& f) override { return ++calls, disk.Exists(f); }
    std::vector<std::string> List(const fs::path& f) override { return ++calls, disk.List(f); }
    std::error_code ReadAll(const fs::path& f, size_t l, std::vector<uint8_t>& b) override
    {
        return ++calls, disk.ReadAll(f, l, b);
    }
};

void CleanFrame(benchmark::State& state)
{
    // Declared before the manager, which holds a pointer to it, so that it is destroyed after the
    // manager.
    CountingStore store;
    ZKLocalDataManager::Settings settings = BenchSettings();
    settings.Store = &store;
    ZKLocalDataManager manager(std::move(settings));
    manager.Init();
    manager.Account = Account();
    manager.MarkAccountDirty();
    manager.Update();
    // The Update above saved the account through this store; only calls made from here on belong
    // to clean frames.
    store.calls = 0;
    for (auto _ : state)
        manager.Update();
    state.counters["file_calls"] = static_cast<double>(store.calls);
    if (store.calls != 0)
        state.SkipWithError("a frame with nothing dirty touched the files");
}

BENCHMARK(Json)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scramble)->Unit(benchmark::kMicrosecond);
BENCHMARK(AtomicWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(DirtyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(Read)->Unit(benchmark::kMicrosecond);
BENCHMARK(CleanFrame)->Unit(benchmark::kNanosecond);
} // namespace
