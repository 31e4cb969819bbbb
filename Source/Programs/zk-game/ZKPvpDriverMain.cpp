/*
 * Plays one PvP match from the command line, with the bot in the player's place and no window. The
 * arguments become plain values first; then the store is opened, the device signed in and the
 * tables loaded, and a failure at one of these steps prints its error and ends the run with 1. The
 * session's token, the build text and the nickname go to the room client and the match driver,
 * which a timed loop steps until the driver stops or the deadline passes. The transcript is
 * written next, whatever the outcome, and the outcome then picks the exit status.
 */
#include "ZKPvpDriverMain.h"

#include "ZKBackendStore.h"
#include "ZKContentsCommonData.h"
#include "ZKRoomClient.h"
#include "ZKRoomMatchDriver.h"
#include "ZKSimContent.h"
#include "ZKTagCategoryInstance.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

namespace
{
constexpr const char* kUsage =
    "Usage: zk-game --pvp-driver --room-server HOST:PORT --backend-db FILE --credential TEXT\n"
    "               [--transcript FILE] [--score N] [--drop-after N --drop-seconds S]\n"
    "               [--app-version TEXT] [--seconds N]\n"
    "Plays one PvP match over the room service without a window, the bot playing\n"
    "this device's side: signs in to the backend store FILE with the device\n"
    "credential (16 to 256 bytes), connects, waits for an opponent, plays, and\n"
    "prints the outcome (won, lost, draw). Every command played adds a line to\n"
    "the transcript: the turn, its actor and command, and the board after it.\n"
    "  --drop-after N   break the connection after N commands, as a lost network would,\n"
    "  --drop-seconds S and stay away S seconds (default 3) before rejoining\n"
    "  --seconds N      give up after N seconds (default 300)\n"
    "  --app-version TEXT  the build the room service matches on (default: this build's number)\n"
    "Exit status: 0 won or lost, 3 a draw, 1 failed, 2 a bad argument.\n";

// Takes the whole text or nothing: from_chars stops at the first character that does not fit, so
// "12x" ends before the x and is refused, as are an empty text, a leading plus or space and a
// value past 64 bits. After "12x" out already holds 12, so use it only when the answer is true.
bool ParseInt(std::string_view text, int64_t& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

int ZKPvpDriverMain(int argc, char** argv)
{
    std::string server, db, credential, transcriptFile, version;
    // A negative dropAfter switches the deliberate break off, and that is the default, so
    // --drop-seconds alone changes nothing.
    int64_t score = 0, dropAfter = -1, dropSeconds = 3, seconds = 300;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // At most one of the two pointers is set, and it tells both the kind of value the option
        // takes and where it goes. A name in neither table leaves both null and ends as a bad
        // argument.
        int64_t* number = arg == "--score"          ? &score
                          : arg == "--drop-after"   ? &dropAfter
                          : arg == "--drop-seconds" ? &dropSeconds
                          : arg == "--seconds"      ? &seconds
                                                    : nullptr;
        std::string* text = arg == "--room-server"   ? &server
                            : arg == "--backend-db"  ? &db
                            : arg == "--credential"  ? &credential
                            : arg == "--transcript"  ? &transcriptFile
                            : arg == "--app-version" ? &version
                                                     : nullptr;
        if (arg == "--pvp-driver")
            continue;
        if (arg == "--help" || arg == "-h")
        {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // i moves on only once the number has parsed, so "--seconds ten" is reported as a bad
        // '--seconds' rather than a bad 'ten'.
        if (number != nullptr && hasValue && ParseInt(argv[i + 1], *number))
            ++i;
        else if (text != nullptr && hasValue)
            *text = argv[++i];
        else
        {
            std::fprintf(stderr, "zk-game: bad argument '%s'\n%s", argv[i], kUsage);
            return 2;
        }
    }
    // The last colon splits the address, so a host may hold colons itself: "::1:8735" gives host
    // "::1" and port 8735.
    const size_t colon = server.rfind(':');
    int64_t port = 0;
    // The npos test has to come first: npos + 1 wraps to 0, and the whole text would be read as
    // the port.
    if (colon == std::string::npos || !ParseInt(std::string_view(server).substr(colon + 1), port) || port < 1 ||
        port > 65535 || db.empty() || credential.empty())
    {
        std::fputs(kUsage, stderr);
        return 2;
    }

    auto store = ZKBackendStore::Open(db);
    if (!store)
    {
        std::fprintf(stderr, "zk-game: %s\n", store.error().ToString().c_str());
        return 1;
    }
    auto session = (*store)->SignIn(credential);
    if (!session)
    {
        std::fprintf(stderr, "zk-game: sign-in: %s\n", session.error().ToString().c_str());
        return 1;
    }
    auto content = ZKSimContent::LoadText(std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag");
    if (!content)
    {
        std::fprintf(stderr, "zk-game: %s\n", content.error().ToString().c_str());
        return 1;
    }

    // Only clients of the same build meet.
    if (version.empty())
        version = std::to_string((*content)->GetSource().GetAppBuildNumber());
    ZKRoomClientOptions options;
    options.Connection.Host = server.substr(0, colon);
    options.Connection.Port = static_cast<int>(port);
    ZKRoomClient client(std::make_shared<ZKRoomNetwork>(), options);
    const std::string nick = "Player-" + session->AccountId.substr(0, 6);
    ZKRoomIdentity identity{session->Token, version, nick,
                            R"({"NickName":")" + nick + R"(","Score":)" + std::to_string(score) + "}"};
    // The driver is given a pointer into the content, so the content has to outlive it; being
    // declared earlier, it is destroyed later.
    ZKRoomMatchDriver driver({&(*content)->GetSource(), (*content)->GetAITable(),
                              ZKTagCategoryInstance<ZKContentsCommonCategory>::Get()},
                             client, identity, score);

    // Real time, about 60 frames a second, as the game's own loop runs.
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    auto last = Clock::now();
    bool dropped = false;
    while (Clock::now() < until)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!driver.Step(dt))
            break;
        // Tested after the step, so a match that has just ended is not broken off. The comparison
        // is >= because one step may carry the turn past the number, and dropped keeps the break
        // to a single time.
        if (!dropped && dropAfter >= 0 && client.GetCommandTurn() >= dropAfter)
        {
            dropped = true;
            std::printf("dropping the connection for %lld s\n", static_cast<long long>(dropSeconds));
            std::fflush(stdout);
            client.DropConnectionFor(static_cast<float>(dropSeconds));
        }
    }
    if (!transcriptFile.empty())
    {
        std::ofstream out(transcriptFile, std::ios::trunc);
        for (const std::string& line : driver.GetTranscript())
            out << line << '\n';
    }
    const ZKRoomMatchDriver::Outcome outcome = driver.GetOutcome();
    // Playing here means that the loop ran into its deadline with the match still open, which
    // counts as a failure.
    if (outcome == ZKRoomMatchDriver::Outcome::Failed || outcome == ZKRoomMatchDriver::Outcome::Playing)
    {
        std::fprintf(stderr, "zk-game: the match failed: %s\n",
                     outcome == ZKRoomMatchDriver::Outcome::Playing ? "out of time" : driver.GetError().c_str());
        return 1;
    }
    std::printf("%s after %zu commands\n", ZKRoomMatchDriver::OutcomeName(outcome), driver.GetTranscript().size());
    return outcome == ZKRoomMatchDriver::Outcome::Draw ? 3 : 0;
}
