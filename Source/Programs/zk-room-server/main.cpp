// zk-room-server: the real-time room service two game processes play PvP
// through, on the loopback interface.
#include "ZKBackendStore.h"
#include "ZKRoomServer.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace
{
// The caller picks the stream: help that was asked for goes to stdout, while a bad command line
// uses stderr and leaves stdout, where the port is announced, empty.
void Usage(std::FILE* out)
{
    std::fputs("Usage: zk-room-server --backend-db FILE [--port N] [--host ADDR]\n"
               "\n"
               "Serves PvP rooms of two over TCP.\n"
               "  --backend-db FILE\n"
               "             the SQLite store of the backend the games sign in to (zk-backend's\n"
               "             --db, or a game's embedded store): a client is let in only with a\n"
               "             sign-in token that store knows\n"
               "  --port N   the port to listen on (default 8735; 0 picks a free one)\n"
               "  --host ADDR\n"
               "             the address to listen on (default 127.0.0.1); the traffic is not\n"
               "             encrypted, so keep it on loopback\n"
               "  --help     this text\n"
               "The bound port is printed on the first line of standard output.\n",
               out);
}
} // namespace

int main(int argc, char** argv)
{
    int port = 8735;
    std::string db;
    ZKRoomServerOptions options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
        {
            Usage(stdout);
            return 0;
        }
        if ((arg == "--backend-db" || arg == "--host") && i + 1 < argc)
        {
            (arg == "--host" ? options.Host : db) = argv[++i];
            continue;
        }
        if (arg == "--port" && i + 1 < argc)
        {
            const std::string_view value = argv[++i];
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            // The end check refuses a number with a tail such as "80x". 0 passes on purpose, as it
            // asks for a free port.
            if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535)
            {
                // The precision bounds the print to the view's own length, since a string_view
                // does not promise a closing zero.
                std::fprintf(stderr, "zk-room-server: not a port: %.*s\n", static_cast<int>(value.size()),
                             value.data());
                return 2;
            }
            continue;
        }
        std::fprintf(stderr, "zk-room-server: unknown argument %s\n", argv[i]);
        Usage(stderr);
        return 2;
    }
    if (db.empty())
    {
        std::fputs("zk-room-server: --backend-db names the store whose sign-ins are let in\n", stderr);
        Usage(stderr);
        return 2;
    }
    engine::Result<std::unique_ptr<ZKBackendStore>> store = ZKBackendStore::Open(db);
    if (!store)
    {
        std::fprintf(stderr, "zk-room-server: %s\n", store.error().ToString().c_str());
        return 1;
    }
    // The token check below keeps this reference, so the store must outlive the server. It does,
    // being declared first and so destroyed last.
    ZKBackendStore& backend = **store;
    // Set before the server is built from the options. It turns a token into the id of its
    // account, or passes on the store's error when the token is not accepted.
    options.CheckToken = [&backend](std::string_view token) -> engine::Result<std::string>
    {
        engine::Result<ZKBackendAccount> account = backend.Authenticate(token);
        if (!account)
            return account.error();
        return account->Id();
    };
    ZKRoomServer server(options);
    engine::Result<int> bound = server.Start(port);
    if (!bound)
    {
        std::fprintf(stderr, "zk-room-server: %s\n", bound.error().ToString().c_str());
        return 1;
    }
    // Prints the port really bound, not the one asked for: with --port 0 the two differ, and a
    // starting process learns the number from this line.
    std::printf("%d\n", *bound);
    // Standard output into a pipe is buffered in full, and Wait blocks from here on, so without
    // the flush a reader of the port would be left waiting.
    std::fflush(stdout);
    // Runs until the process is ended.
    server.Wait();
    return 0;
}
