// The room service on loopback: how long a turn's command takes from its
// send to its arrival in the other client's turn table, and how many
// two-player rooms one service carries at a command a second each before
// the 99th percentile of that passes 50 ms.

#include "ZKBackendStore.h"
#include "ZKRoomClient.h"
#include "ZKRoomConnection.h"
#include "ZKRoomServer.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

struct Service
{
    std::unique_ptr<ZKBackendStore> store = std::move(ZKBackendStore::Open(":memory:").value());
    ZKRoomServer server{Options()};
    int port = server.Start(0).value();

    ZKRoomServerOptions Options()
    {
        ZKRoomServerOptions o;
        o.CheckToken = [this](std::string_view token) -> engine::Result<std::string>
        {
            auto account = store->Authenticate(token);
            if (!account.ok())
                return account.error();
            return account->Id();
        };
        o.Log = [](std::string_view) {};
        return o;
    }
};

// One room's two clients: the maker sends, the joiner receives.
struct Room
{
    std::unique_ptr<ZKRoomClient> sender, receiver;
    Clock::time_point sentAt;
    bool inFlight = false;
    Clock::time_point nextSend;
};

bool Until(const std::function<bool()>& done, std::vector<ZKRoomClient*> clients)
{
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (!done())
    {
        if (Clock::now() > until)
            return false;
        for (ZKRoomClient* c : clients)
            c->UpdateNetworkState(0.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

bool MakeRoom(Service& s, const std::shared_ptr<ZKRoomNetwork>& network, int index, Room& room)
{
    ZKRoomClientOptions o;
    o.Connection.Port = s.port;
    room.sender = std::make_unique<ZKRoomClient>(network, o);
    room.receiver = std::make_unique<ZKRoomClient>(network, o);
    const std::string name = std::to_string(index);
    auto identity = [&](const std::string& who) {
        return ZKRoomIdentity{s.store->SignIn("bench-device-" + who + "-" + name + "-credential").value().Token, "1",
                              who, "{}"};
    };
    if (!room.sender->Connect(identity("a"), {0}, 1) ||
        !Until([&] { return !room.sender->RoomName().empty(); }, {room.sender.get()}))
        return false;
    return room.receiver->Connect(identity("b"), {0}, 1) &&
           Until([&] { return room.sender->IsReadyForPlay() && room.receiver->IsReadyForPlay(); },
                 {room.sender.get(), room.receiver.get()});
}

void Send(Room& room)
{
    ZKPvpPacket_Command c;
    c.Type = ZKPvpCommandType::SwapSuccess;
    c.ActorID = room.sender->GetLocalActorNumber();
    // The other play opens the turn for the sender as well, as the game's
    // does: the room passes a command on once both have.
    (void)room.receiver->OpenTurn(c.ActorID);
    (void)room.sender->OpenTurn(c.ActorID);
    room.sentAt = Clock::now();
    (void)room.sender->SendInputCommand(c);
    room.sender->IncCommandTurn();
    room.inFlight = true;
}

// Polls the receiver; true (and the latency) once the command has arrived.
bool Arrived(Room& room, double& ms)
{
    room.receiver->UpdateNetworkState(0.0f);
    room.sender->UpdateNetworkState(0.0f);
    if (!room.receiver->GetCurrCommand())
        return false;
    ms = std::chrono::duration<double, std::milli>(Clock::now() - room.sentAt).count();
    room.receiver->IncCommandTurn();
    room.inFlight = false;
    return true;
}

double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

void RaiseFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0)
    {
        limit.rlim_cur = limit.rlim_max;
        (void)setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int MaxRoomsByFiles()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 200;
    // Four sockets a room in this one process (two clients, two service ends).
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20) / 4) - 64;
}

void BM_CommandSendToArrival(benchmark::State& state)
{
    Service s;
    auto network = std::make_shared<ZKRoomNetwork>();
    Room room;
    if (!MakeRoom(s, network, 0, room))
    {
        state.SkipWithError("no room");
        return;
    }
    std::vector<double> latencies;
    for (auto _ : state)
    {
        latencies.clear();
        for (int i = 0; i < 1000; ++i)
        {
            Send(room);
            double ms = 0.0;
            while (!Arrived(room, ms))
            {
            }
            latencies.push_back(ms);
        }
    }
    state.counters["p50_ms"] = Percentile(latencies, 0.50);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
}
BENCHMARK(BM_CommandSendToArrival)->Iterations(1)->Unit(benchmark::kMillisecond);

// One load step: the rooms that carried it and its p99 of send to arrival.
// A room that could not be opened (the file limit, a refused join) is
// counted apart: its latency was never measured.
struct Load
{
    int opened = 0;
    int openFailed = 0;
    double p99 = 0.0;
};

// `count` rooms sending a command a second each, their sends spread over the
// second, for `seconds` seconds. Opening stops at the first room that fails:
// the next would meet the same limit.
Load P99AtOneHertz(Service& s, std::vector<Room>& rooms, int count, double seconds)
{
    Load load;
    auto network = std::make_shared<ZKRoomNetwork>();
    for (int i = static_cast<int>(rooms.size()); i < count; ++i)
    {
        rooms.emplace_back();
        if (!MakeRoom(s, network, i, rooms.back()))
        {
            rooms.pop_back();
            load.openFailed = count - i;
            break;
        }
    }
    load.opened = static_cast<int>(rooms.size());
    const auto begin = Clock::now();
    for (int i = 0; i < load.opened; ++i)
        rooms[static_cast<size_t>(i)].nextSend =
            begin + std::chrono::microseconds(1000000LL * i / load.opened);
    std::vector<double> latencies;
    const auto end =
        begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end)
        for (int i = 0; i < load.opened; ++i)
        {
            Room& r = rooms[static_cast<size_t>(i)];
            double ms = 0.0;
            if (r.inFlight && Arrived(r, ms))
                latencies.push_back(ms);
            if (!r.inFlight && Clock::now() >= r.nextSend)
            {
                Send(r);
                r.nextSend += std::chrono::seconds(1);
            }
        }
    load.p99 = Percentile(latencies, 0.99);
    return load;
}

void BM_RoomsCarriedAtOneCommandASecond(benchmark::State& state)
{
    RaiseFileLimit();
    const int ceiling = MaxRoomsByFiles();
    int carried = 0;
    int openFailed = 0;
    double lastP99 = 0.0;
    for (auto _ : state)
    {
        Service s;
        std::vector<Room> rooms;
        rooms.reserve(static_cast<size_t>(ceiling));
        for (int count = 25; count <= ceiling;
             count = std::min(count * 2, count == ceiling ? ceiling + 1 : ceiling))
        {
            const Load load = P99AtOneHertz(s, rooms, count, 3.0);
            openFailed += load.openFailed;
            std::printf("  %5d rooms: p99 %.2f ms", load.opened, load.p99);
            if (load.openFailed > 0)
                std::printf(", %d more failed to open", load.openFailed);
            std::printf("\n");
            if (load.p99 > 50.0)
                break;
            carried = load.opened;
            lastP99 = load.p99;
            if (load.openFailed > 0 || count == ceiling)
                break;
        }
    }
    state.counters["rooms"] = carried;
    state.counters["p99_ms_there"] = lastP99;
    state.counters["open_failed"] = openFailed;
    state.counters["file_limit_rooms"] = ceiling;
}
BENCHMARK(BM_RoomsCarriedAtOneCommandASecond)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace
