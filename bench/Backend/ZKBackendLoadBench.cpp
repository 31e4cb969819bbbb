// The backend under load through loopback: 1,000 accounts each sign in and
// upload their copy 10 times from 8 client threads. Reports uploads per
// second and the upload latency percentiles, and checks that no copy was
// lost and no account could read another's.
#include "ZKBackendService.h"
#include "ZKBackendStore.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kAccounts = 1000;
constexpr int kUploads = 10;
constexpr int kThreads = 8;

struct Player
{
    std::string account, token;
};

void BM_BackendLoad(benchmark::State& state, bool onDisk)
{
    const std::filesystem::path db =
        std::filesystem::temp_directory_path() / ("zk-load-" + std::to_string(::getpid()) + ".sqlite");
    for (auto _ : state)
    {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(db.string() + suffix);
        auto store = ZKBackendStore::Open(onDisk ? db.string() : ":memory:");
        if (!store)
        {
            state.SkipWithError(store.error().message.c_str());
            return;
        }
        ZKBackendService service(**store);
        const int port = service.Start(0).value();

        std::vector<Player> players(kAccounts);
        std::vector<std::vector<double>> latencies(kThreads);
        std::atomic<int> failures{0};
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back(
                [&, t]
                {
                    httplib::Client client("127.0.0.1", port);
                    client.set_keep_alive(true);
                    client.set_tcp_nodelay(true);
                    for (int i = t; i < kAccounts; i += kThreads)
                    {
                        auto res = client.Post(
                            "/v1/signin",
                            nlohmann::json{{"credential", "load-device-" + std::to_string(i) + "-credential"}}
                                .dump(),
                            "application/json");
                        if (!res || res->status != 200)
                        {
                            ++failures;
                            continue;
                        }
                        const auto body = nlohmann::json::parse(res->body);
                        players[i] = {body["account"], body["token"]};
                        // Each write names the copy it replaces, as the game's do.
                        std::string replaces;
                        for (int u = 1; u <= kUploads; ++u)
                        {
                            httplib::Headers auth{{"Authorization", "Bearer " + players[i].token}};
                            if (replaces.empty())
                                auth.emplace("If-None-Match", "*");
                            else
                                auth.emplace("If-Match", replaces);
                            const std::string copy =
                                nlohmann::json{{"UID", "player-" + std::to_string(i)}, {"Level", u}}.dump();
                            const auto sent = std::chrono::steady_clock::now();
                            auto put = client.Put(("/v1/userdb/" + players[i].account).c_str(), auth, copy,
                                                  "application/json");
                            latencies[t].push_back(std::chrono::duration<double, std::milli>(
                                                       std::chrono::steady_clock::now() - sent)
                                                       .count());
                            if (!put || put->status != 204)
                                ++failures;
                            else
                                replaces = put->get_header_value("ETag");
                        }
                    }
                });
        for (auto& thread : threads)
            thread.join();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        // Every account holds its last copy, and another's copy is refused.
        int lost = 0, crossReads = 0;
        httplib::Client client("127.0.0.1", port);
        for (int i = 0; i < kAccounts; ++i)
        {
            const httplib::Headers auth{{"Authorization", "Bearer " + players[i].token}};
            auto own = client.Get(("/v1/userdb/" + players[i].account).c_str(), auth);
            const std::string expected =
                nlohmann::json{{"UID", "player-" + std::to_string(i)}, {"Level", kUploads}}.dump();
            if (!own || own->status != 200 || own->body != expected)
                ++lost;
            const Player& other = players[(i + 1) % kAccounts];
            auto cross = client.Get(("/v1/userdb/" + other.account).c_str(), auth);
            if (!cross || cross->status != 403)
                ++crossReads;
        }
        service.Stop();

        std::vector<double> all;
        for (const auto& l : latencies)
            all.insert(all.end(), l.begin(), l.end());
        std::sort(all.begin(), all.end());
        auto pct = [&all](double p)
        { return all.empty() ? 0.0 : all[static_cast<size_t>(p * (all.size() - 1))]; };
        state.counters["uploads_per_s"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_ms"] = pct(0.50);
        state.counters["p90_ms"] = pct(0.90);
        state.counters["p99_ms"] = pct(0.99);
        state.counters["max_ms"] = all.empty() ? 0.0 : all.back();
        state.counters["failed"] = failures.load();
        state.counters["lost"] = lost;
        state.counters["cross_reads"] = crossReads;
        if (lost || crossReads || failures)
            state.SkipWithError("a copy was lost, refused or read by another account");
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(db.string() + suffix);
}
BENCHMARK_CAPTURE(BM_BackendLoad, OnDisk, true)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BackendLoad, InMemory, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
} // namespace
