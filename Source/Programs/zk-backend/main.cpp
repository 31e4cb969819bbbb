// zk-backend: the game's backend (sign-in, the save copy, remote switches,
// rank scores) as an HTTP service on the loopback interface, or HTTPS on any.
#include "ZKBackendService.h"
#include "ZKBackendStore.h"

#include "engine/Log.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// The stream is a parameter because requested help goes to standard output and help after a bad
// argument to standard error. The defaults in the text are typed by hand and must be kept in step
// with those in main.
void Usage(std::FILE* out)
{
    std::fputs("Usage: zk-backend [--port N] [--db FILE] [--host ADDR --cert FILE --key FILE]\n"
               "                  [--switch NAME=on|off]... [--value NAME=INTEGER]...\n"
               "\n"
               "Serves the game's backend over HTTP on 127.0.0.1, or over HTTPS.\n"
               "  --port N   the port to listen on (default 8734; 0 picks a free one)\n"
               "  --db FILE  the SQLite store (default zk-backend.sqlite in the working folder)\n"
               "  --cert FILE, --key FILE\n"
               "             serve HTTPS with this certificate chain and private key (PEM)\n"
               "  --host ADDR\n"
               "             the address to listen on (default 127.0.0.1); plain HTTP is\n"
               "             served on loopback only, so any other needs --cert and --key\n"
               "  --switch NAME=on|off\n"
               "             turns a remote switch (pvp, mergematch, periodevent) on or off in\n"
               "             the store before serving; it stays so until set again\n"
               "  --value NAME=INTEGER\n"
               "             keeps a remote value (pvpris_r, pvpmls_r, ...) or a mode's\n"
               "             configuration version (pvpv, mmv) in the store; players only read it\n"
               "  --help     this text\n"
               "The bound port is printed on the first line of standard output.\n",
               out);
}
} // namespace

// Exit codes: 0 after --help or a normal end, 1 when the store cannot be opened or the service
// cannot start, 2 for a bad argument or a rejected setting.
int main(int argc, char** argv)
{
    int port = 8734;
    std::string db = "zk-backend.sqlite";
    // Settings are only collected while parsing, because the store they go into opens later, once
    // --db is known wherever it stands on the command line. The views point into argv, which
    // outlives them.
    std::vector<std::string_view> switches;
    std::vector<std::string_view> values;
    ZKBackendServiceOptions options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
        {
            Usage(stdout);
            return 0;
        }
        // The `i + 1 < argc` test here and in the branches below means an option given last,
        // without its value, falls through to the unknown argument message. `++i` consumes the
        // value so the loop does not read it as an option.
        if (arg == "--switch" && i + 1 < argc)
        {
            switches.push_back(argv[++i]);
            continue;
        }
        if (arg == "--value" && i + 1 < argc)
        {
            values.push_back(argv[++i]);
            continue;
        }
        if ((arg == "--host" || arg == "--cert" || arg == "--key") && i + 1 < argc)
        {
            std::string& target = arg == "--host" ? options.Host
                                  : arg == "--cert" ? options.CertificateFile
                                                    : options.KeyFile;
            target = argv[++i];
            continue;
        }
        if ((arg == "--port" || arg == "--db") && i + 1 < argc)
        {
            const std::string_view value = argv[++i];
            if (arg == "--db")
            {
                db = value;
                continue;
            }
            // The whole text must be a number: "80x" stops before the x and fails the end test,
            // and an empty value or one too large for int sets ec. "-1" parses, so it takes the
            // range test to reject it.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535)
            {
                std::fprintf(stderr, "zk-backend: not a port: %.*s\n", static_cast<int>(value.size()),
                             value.data());
                return 2;
            }
            continue;
        }
        std::fprintf(stderr, "zk-backend: unknown argument %s\n", argv[i]);
        Usage(stderr);
        return 2;
    }

    engine::Result<std::unique_ptr<ZKBackendStore>> store = ZKBackendStore::Open(db);
    if (!store)
    {
        std::fprintf(stderr, "zk-backend: %s\n", store.error().ToString().c_str());
        return 1;
    }
    // Values and switches are written before the service starts, so the first request already
    // meets them. The first one refused ends the program.
    for (const std::string_view setting : values)
        if (engine::Status set = (*store)->SetValue(setting); !set)
        {
            std::fprintf(stderr, "zk-backend: %s\n", set.error().ToString().c_str());
            return 2;
        }
    for (const std::string_view setting : switches)
    {
        if (engine::Status set = (*store)->SetSwitch(setting); !set)
        {
            std::fprintf(stderr, "zk-backend: %s\n", set.error().ToString().c_str());
            return 2;
        }
    }
    // The comparison differs only when exactly one of the two files is given; both or neither
    // pass.
    if (options.CertificateFile.empty() != options.KeyFile.empty())
    {
        std::fputs("zk-backend: --cert and --key go together\n", stderr);
        return 2;
    }
    // Used only for the wording of the log line below; the service receives the options
    // themselves.
    const bool tls = !options.CertificateFile.empty();
    // The first `*` unwraps the Result and the second the unique_ptr. The service is declared
    // after the store, so it is destroyed before it.
    ZKBackendService service(**store, options);
    engine::Result<int> bound = service.Start(port);
    if (!bound)
    {
        std::fprintf(stderr, "zk-backend: %s\n", bound.error().ToString().c_str());
        return 1;
    }
    // Prints the bound port rather than the requested one, since the two differ when port 0 asks
    // for a free one. The flush matters because output to a pipe is usually buffered and the
    // program goes on to block in Wait; a parent process reading the port could otherwise wait
    // without end.
    std::printf("%d\n", *bound);
    std::fflush(stdout);
    engine::Log::Info(std::string("zk-backend: serving ") + (tls ? "HTTPS" : "HTTP") + " on " + options.Host + ":" +
                      std::to_string(*bound));
    // Runs until the process is ended; every answered write is already on disk.
    service.Wait();
    return 0;
}
