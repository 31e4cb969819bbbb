// The backend under load through loopback: 1,000 accounts each sign in and
// upload their copy 10 times from 8 client threads. Reports uploads per
// second and the upload latency percentiles, and checks that no copy was
// lost and no account could read another's.
#include "ZKBackendService.h"
#include "ZKBackendStore.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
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
        ZKBackendServiceOptions options;
        options.SignInBurstPerAddress = 0; // every account signs in from this one address
        options.SignInBurstPerCredential = 0;
        ZKBackendService service(**store, options);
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
// A connection that sends its request line, then a header line now and then,
// never finishing: what a slow or hostile client does. It connects again
// when the service closes it.
void DripHeaders(int port, const std::atomic<bool>& stop)
{
    while (!stop)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
        {
            const std::string line = "GET /v1/switches HTTP/1.1\r\nHost: x\r\n";
            bool open = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) > 0;
            while (open && !stop)
            {
                for (int i = 0; i < 10 && !stop; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                open = ::send(fd, "X: y\r\n", 6, MSG_NOSIGNAL) > 0;
            }
        }
        ::close(fd);
    }
}

// The p99 of a plain call (a player reading its own copy) while clients of
// one address drip their headers (16, or more than the service has workers)
// and 4 others read the lines of a season of 100,000 players.
void BM_PlainCallUnderSlowClientsAndRankReaders(benchmark::State& state)
{
    const std::filesystem::path db =
        std::filesystem::temp_directory_path() / ("zk-slow-" + std::to_string(::getpid()) + ".sqlite");
    constexpr int kSeasonLines = 100'000;
    constexpr int kCalls = 300;
    for (auto _ : state)
    {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(db.string() + suffix);
        auto store = ZKBackendStore::Open(db.string());
        if (!store)
        {
            state.SkipWithError(store.error().message.c_str());
            return;
        }
        std::vector<ZKBackendSession> sessions;
        for (int i = 0; i < 5; ++i)
            sessions.push_back((*store)->SignIn("slow-bench-device-" + std::to_string(i) + "-credential").value());
        auto me = (*store)->Authenticate(sessions[0].Token).value();
        (void)(*store)->PutDocument(me, R"({"Level":12})");
        {
            // The season's lines, written in one go beside the service's own connections.
            sqlite3* raw = nullptr;
            sqlite3_open(db.string().c_str(), &raw);
            sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(raw, "INSERT INTO rank_lines (board, season, account, score) VALUES ('pvp', 7, ?1, ?2)",
                               -1, &st, nullptr);
            for (int i = 0; i < kSeasonLines; ++i)
            {
                const std::string account = "seeded" + std::to_string(i);
                sqlite3_bind_text(st, 1, account.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(st, 2, (i * 7919) % 5000);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(raw);
        }
        ZKBackendService service(**store);
        const int port = service.Start(0).value();

        std::atomic<bool> stop{false};
        std::atomic<int> rankReads{0};
        std::vector<std::thread> others;
        const int slowClients = static_cast<int>(state.range(0));
        for (int i = 0; i < slowClients; ++i)
            others.emplace_back([&] { DripHeaders(port, stop); });
        for (int i = 1; i <= 4; ++i)
            others.emplace_back(
                [&, i]
                {
                    httplib::Client client("127.0.0.1", port);
                    client.set_interface("127.0.0.3");
                    client.set_keep_alive(true);
                    const httplib::Headers auth{{"Authorization", "Bearer " + sessions[i].Token}};
                    const std::string path = "/v1/rank/pvp/" + sessions[i].AccountId + "?season=7";
                    while (!stop)
                        if (auto res = client.Get(path.c_str(), auth); res && res->status == 200)
                            ++rankReads;
                });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));

        httplib::Client client("127.0.0.1", port);
        client.set_interface("127.0.0.2");
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        client.set_read_timeout(10, 0);
        const httplib::Headers auth{{"Authorization", "Bearer " + sessions[0].Token}};
        const std::string path = "/v1/userdb/" + sessions[0].AccountId;
        std::vector<double> latencies;
        int failed = 0;
        for (int i = 0; i < kCalls; ++i)
        {
            const auto sent = std::chrono::steady_clock::now();
            auto res = client.Get(path.c_str(), auth);
            latencies.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
            failed += !res || res->status != 200;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        stop = true;
        for (auto& t : others)
            t.join();
        service.Stop();
        std::sort(latencies.begin(), latencies.end());
        const double p50 = latencies[latencies.size() / 2];
        const double p99 = latencies[static_cast<size_t>(0.99 * (latencies.size() - 1))];
        state.counters["plain_p50_ms"] = p50;
        state.counters["plain_p99_ms"] = p99;
        state.counters["failed"] = failed;
        state.counters["rank_reads"] = rankReads.load();
        std::printf("plain call with %d slow clients of one address and 4 rank readers (%d season lines): "
                    "p50 %.1f ms, p99 %.1f ms (bound 100 ms), %d failed, %d rank reads\n",
                    slowClients, kSeasonLines, p50, p99, failed, rankReads.load());
        if (failed)
            state.SkipWithError("a plain call failed");
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(db.string() + suffix);
}

BENCHMARK(BM_PlainCallUnderSlowClientsAndRankReaders)
    ->Arg(16)
    ->Arg(ZKServerLimits{}.Workers + 16)
    ->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BackendLoad, OnDisk, true)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BackendLoad, InMemory, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
} // namespace
