/*
 * Turns a zk-sim command line into a benchmark run or a batch of plays of one stage. Parse checks
 * the whole line first, so usage errors and --help are answered before the game is opened. After
 * that the game finds the stage, ZKSimRunner plays it on several threads and ZKSimReport sums up
 * the results. Reports go to out, while errors and the progress bar go to err, so piped output
 * holds nothing else.
 */
#include "ZKSimTool.h"

#include "ZKSimBench.h"
#include "ZKSimProgressBar.h"
#include "ZKSimReport.h"
#include "ZKSimRunner.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace
{
// The limits and defaults are plain text here, so a change to the constants in ZKSimTool or to
// Command must be repeated in it.
constexpr const char* Usage =
    "Usage: zk-sim STAGE [--plays N] [--seed S] [--jobs J] [--json]\n"
    "       zk-sim --bench [--jobs J]\n"
    "\n"
    "Plays STAGE (a stage uid or its name) N times with the bot and reports how hard\n"
    "it is: clear rate with its 95% confidence interval, turns used, mission\n"
    "completion and a histogram of turns used.\n"
    "\n"
    "  --plays N   plays to run, 1 to 1000000 (default 1000)\n"
    "  --seed S    base seed, 0 to 4294967295 (default 1); play i's seed follows\n"
    "              from S and i, so a run repeats exactly\n"
    "  --jobs J    threads, 1 to 1024 (default: every core); the report does not\n"
    "              depend on J\n"
    "  --json      print one JSON object instead of the text report\n"
    "  --bench     play the fixed benchmark set and print its signature line\n"
    "  --help      this text\n";

// Numbers stay 64 bits wide until they are range-checked. An empty Jobs means that the core count
// decides.
struct Command
{
    bool Help = false;
    bool Bench = false;
    bool Json = false;
    std::optional<std::string> Stage;
    uint64_t Plays = ZKSimTool::DefaultPlays;
    uint64_t Seed = 1;
    std::optional<uint64_t> Jobs;
    std::optional<std::string> RunOption; // the last of --plays, --seed, --json given
};

// The whole text must be digits: "12x" stops early at the x, "-1" has no leading digit, and a
// number too large for 64 bits sets an error code. All of these give nullopt, as does a value
// outside min to max.
std::optional<uint64_t> ParseWhole(std::string_view text, uint64_t min, uint64_t max)
{
    uint64_t value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || value < min ||
        value > max)
        return std::nullopt;
    return value;
}

// Fills the command, or returns what was wrong with the line.
std::optional<std::string> Parse(const std::vector<std::string>& args, Command& cmd)
{
    struct NumberOption
    {
        std::string_view Name;
        uint64_t Min;
        uint64_t Max;
        uint64_t* Target;
    };
    // Parsed into a plain number because the table needs a uint64_t to point at; it is copied to
    // cmd.Jobs only when the option was given.
    uint64_t jobs = 0;
    const NumberOption numbers[] = {
        {"--plays", 1, ZKSimTool::MaxPlays, &cmd.Plays},
        {"--seed", 0, UINT32_MAX, &cmd.Seed},
        {"--jobs", 1, ZKSimTool::MaxJobs, &jobs},
    };
    for (size_t i = 0; i < args.size(); ++i)
    {
        std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h")
        {
            cmd.Help = true;
            continue;
        }
        if (arg == "--bench")
        {
            cmd.Bench = true;
            continue;
        }
        if (arg == "--json")
        {
            cmd.Json = true;
            cmd.RunOption = "--json";
            continue;
        }
        bool matched = false;
        // Both "--plays 50" and "--plays=50" are taken. A longer word such as "--playsome" matches
        // neither form and ends up as an unknown option.
        for (const NumberOption& n : numbers)
        {
            std::optional<std::string_view> value;
            if (arg == n.Name)
            {
                if (i + 1 >= args.size())
                    return std::string(n.Name) + " needs a value";
                // Steps past the value so that the outer loop does not read it as a stage.
                // Whatever follows is taken, so "--plays --json" fails as a bad number.
                value = args[++i];
            }
            else if (arg.size() > n.Name.size() && arg.substr(0, n.Name.size()) == n.Name &&
                     arg[n.Name.size()] == '=')
                value = arg.substr(n.Name.size() + 1);
            else
                continue;
            const auto parsed = ParseWhole(*value, n.Min, n.Max);
            if (!parsed)
                return std::string(n.Name) + " needs a whole number from " + std::to_string(n.Min) + " to " +
                       std::to_string(n.Max) + ", not '" + std::string(*value) + "'";
            *n.Target = *parsed;
            // --jobs stays out of RunOption because it is the one number option that --bench
            // accepts.
            if (n.Target == &jobs)
                cmd.Jobs = jobs;
            else
                cmd.RunOption = std::string(n.Name);
            matched = true;
            break;
        }
        if (matched)
            continue;
        // A lone "-" is not an option and is taken as the stage name.
        if (arg.size() > 1 && arg[0] == '-')
            return "unknown option '" + std::string(arg) + "'";
        if (cmd.Stage)
            return "one stage at a time ('" + *cmd.Stage + "' and '" + std::string(arg) + "')";
        cmd.Stage = std::string(arg);
    }
    // These checks wait until every argument is read, so the order of options does not matter.
    if (!cmd.Help && !cmd.Bench && !cmd.Stage)
        return "which stage? (a stage uid or name)";
    if (cmd.Bench && cmd.Stage)
        return "--bench plays its own stages, not '" + *cmd.Stage + "'";
    // Its set is fixed so that the line means the same everywhere.
    if (cmd.Bench && cmd.RunOption)
        return "--bench plays a fixed set; " + *cmd.RunOption + " does not apply to it";
    return std::nullopt;
}
} // namespace

int ZKSimTool::Run(const std::vector<std::string>& args, const ZKISimGame& game, std::ostream& out,
                   std::ostream& err, const Environment& env)
{
    // Not owned: an aliasing pointer with no control block.
    const std::shared_ptr<const ZKISimGame> borrowed(std::shared_ptr<const ZKISimGame>(), &game);
    // The lambda holds borrowed by reference, which works because the other Run calls it before
    // returning.
    return Run(
        args, [&] { return engine::Result<std::shared_ptr<const ZKISimGame>>(borrowed); }, out, err, env);
}

// Each stage of the run returns its own exit code at once, so nothing is written to out unless the
// work before it succeeded.
int ZKSimTool::Run(const std::vector<std::string>& args, const GameOpener& openGame, std::ostream& out,
                   std::ostream& err, const Environment& env)
{
    Command cmd;
    if (const auto wrong = Parse(args, cmd))
    {
        err << "zk-sim: " << *wrong << "\n\n" << Usage;
        return 2;
    }
    if (cmd.Help)
    {
        out << Usage;
        return 0;
    }
    // A core count of 0 becomes one thread.
    const unsigned jobs = static_cast<unsigned>(cmd.Jobs.value_or(env.Cores > 0 ? env.Cores : 1));
    auto opened = openGame();
    if (!opened.ok())
    {
        err << "zk-sim: " << opened.error().ToString() << "\n";
        return 1;
    }
    // A reference into the pointer that opened holds, so opened must live until the last play is
    // done.
    const ZKISimGame& game = **opened;

    if (cmd.Bench)
    {
        auto sig = ZKSimBench::Run(game, ZKSimBench::Entries(), jobs);
        if (!sig.ok())
        {
            err << "zk-sim: " << sig.error().ToString() << "\n";
            return 1;
        }
        out << sig->ToLine() << "\n";
        return 0;
    }

    auto stage = game.FindStage(*cmd.Stage);
    if (!stage.ok())
    {
        err << "zk-sim: " << stage.error().ToString() << "\n";
        return 1;
    }
    ZKSimRunner::Options options;
    options.Plays = cmd.Plays;
    // Nothing is lost in the cast, since Parse refuses seeds above UINT32_MAX.
    options.BaseSeed = static_cast<uint32_t>(cmd.Seed);
    options.Jobs = jobs;
    ZKSimProgressBar bar(err);
    // Left empty when the bar is off; the runner tests it before calling.
    ZKSimRunner::ProgressFunction progress;
    if (env.ShowProgress)
        progress = [&](size_t done, size_t total) { bar.Update(done, total); };
    // The play function runs on several threads at once, all sharing this game and stage. The
    // progress function runs on this thread only, so the bar needs no lock.
    auto plays = ZKSimRunner::Run(
        options, [&](int32_t seed) { return game.Play(*stage, seed); }, progress);
    // Must come before the error or the report is written, or that text would start on the bar's
    // line. It does nothing visible if no bar was drawn.
    bar.Finish();
    if (!plays.ok())
    {
        err << "zk-sim: " << plays.error().ToString() << "\n";
        return 1;
    }
    const ZKSimReport report = ZKSimReport::Make(*stage, options.BaseSeed, *plays);
    // The JSON gets its newline here, while the text report already ends its lines itself.
    out << (cmd.Json ? report.ToJson() + "\n" : report.ToText());
    return 0;
}
