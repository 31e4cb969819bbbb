/*
 * Drives the zk-sim command line in process: arguments go into ZKSimTool::Run with a fake game and
 * two string streams, and the exit code and both texts come back for checking. The cases pin three
 * outcomes: 0 for a finished run or help, 1 for a run that fails and 2 for a refused command line.
 * Reports and help belong on the output stream, while errors, usage after a refusal and the
 * progress bar go to the error stream. The bar is also driven directly, and the last case passes
 * an opener in place of a game to see when the game gets opened.
 */
#include "ZKSimTool.h"
#include "ZKSimFakeGame.h"
#include "ZKSimProgressBar.h"
#include "ZKSimRunner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
struct Outcome
{
    int Code = 0;
    std::string Out;
    std::string Err;
};

// Gives each run fresh streams, so nothing an earlier run wrote can satisfy a later check. The
// core count is fixed at 4 and does not depend on the machine running the test.
Outcome RunTool(const std::vector<std::string>& args, const ZKISimGame& game, bool progress = false)
{
    std::ostringstream out, err;
    ZKSimTool::Environment env;
    env.Cores = 4;
    env.ShowProgress = progress;
    Outcome o;
    o.Code = ZKSimTool::Run(args, game, out, err, env);
    o.Out = out.str();
    o.Err = err.str();
    return o;
}
} // namespace

TEST(SimTool, WrongCommandLinesAreRefusedWithTheReason)
{
    ZKSimFakeGame game;
    struct Case
    {
        std::vector<std::string> Args;
        // A fragment the error text must contain, so a case can pin the offending value without
        // spelling out the whole message.
        const char* Says;
    };
    // Numbers are probed just outside their ranges: 0 and 1000001 for 1 to 1000000, and
    // 4294967296, one more than 32 unsigned bits can hold. An empty value after the equals sign is
    // quoted as '' while a missing value has its own message. Clashes with --bench are caught
    // whether it comes first or second.
    const Case cases[] = {
        {{}, "which stage?"},
        {{"101", "--plays", "abc"}, "--plays needs a whole number from 1 to 1000000, not 'abc'"},
        {{"101", "--plays", "0"}, "--plays needs a whole number from 1 to 1000000, not '0'"},
        {{"101", "--plays", "-5"}, "not '-5'"},
        {{"101", "--plays", "12x"}, "not '12x'"},
        {{"101", "--plays", "1000001"}, "not '1000001'"},
        {{"101", "--plays"}, "--plays needs a value"},
        {{"101", "--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"101", "--jobs=0"}, "--jobs needs a whole number from 1 to 1024, not '0'"},
        {{"101", "--jobs="}, "not ''"},
        {{"101", "--fast"}, "unknown option '--fast'"},
        {{"101", "102"}, "one stage at a time"},
        {{"--bench", "101"}, "--bench plays its own stages"},
        {{"--bench", "--plays", "5"}, "--bench plays a fixed set; --plays does not apply to it"},
        {{"--json", "--bench"}, "--json does not apply"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const Outcome o = RunTool(c.Args, game);
        EXPECT_EQ(o.Code, 2);
        EXPECT_NE(o.Err.find(c.Says), std::string::npos) << o.Err;
        EXPECT_NE(o.Err.find("Usage:"), std::string::npos);
        EXPECT_TRUE(o.Out.empty());
    }
}

TEST(SimTool, AnUnknownStageOrAFailedPlayEndsTheRunWithItsError)
{
    ZKSimFakeGame game;
    const Outcome unknown = RunTool({"999"}, game);
    EXPECT_EQ(unknown.Code, 1);
    EXPECT_EQ(unknown.Err, "zk-sim: no stage '999'\n");
    EXPECT_TRUE(unknown.Out.empty());

    // Play indexes count from zero but messages count from one, so index 2 is reported as play 3.
    // No --seed is passed below, so the case also relies on 1 being the default seed.
    game.FailingSeeds = {ZKSimRunner::SeedOf(1, 2)};
    const Outcome failed = RunTool({"101", "--plays", "10"}, game);
    EXPECT_EQ(failed.Code, 1);
    EXPECT_NE(failed.Err.find("zk-sim: play 3 (seed "), std::string::npos) << failed.Err;
    // The two plays before the failing one must not leave a partial report.
    EXPECT_TRUE(failed.Out.empty());
}

TEST(SimTool, TheReportDependsOnTheSeedAndCountButNotOnTheThreadCount)
{
    ZKSimFakeGame game;
    const Outcome one = RunTool({"101", "--plays", "300", "--seed", "42", "--jobs", "1"}, game);
    // The stage is given by name, the options use the equals form and seven threads share the
    // work; none of this may show in the report.
    const Outcome many = RunTool({"Plain 9x9", "--plays=300", "--seed=42", "--jobs=7"}, game);
    ASSERT_EQ(one.Code, 0) << one.Err;
    ASSERT_EQ(many.Code, 0) << many.Err;
    EXPECT_EQ(one.Out, many.Out);
    EXPECT_EQ(one.Out.rfind("Stage 101 \"Plain 9x9\": 300 plays from seed 42\n", 0), 0u) << one.Out;
    const Outcome otherSeed = RunTool({"101", "--plays", "300", "--seed", "43"}, game);
    // The first line names the seed and would differ anyway. Comparing from the first newline on
    // shows that the results themselves changed.
    EXPECT_NE(otherSeed.Out.substr(otherSeed.Out.find('\n')), one.Out.substr(one.Out.find('\n')));

    const Outcome json = RunTool({"101", "--plays", "300", "--seed", "42", "--json"}, game);
    ASSERT_EQ(json.Code, 0);
    EXPECT_EQ(json.Out.rfind(R"({"stage":{"uid":101,"name":"Plain 9x9"},"seed":42,"plays":300,)", 0), 0u);
    EXPECT_EQ(json.Out.back(), '\n');
    // The first newline is also the last character, so the JSON is a single line.
    EXPECT_EQ(json.Out.find('\n'), json.Out.size() - 1);
}

TEST(SimTool, TheProgressBarGoesToTheErrorStreamOnlyWhenAsked)
{
    ZKSimFakeGame game;
    const Outcome quiet = RunTool({"101", "--plays", "50"}, game, false);
    EXPECT_TRUE(quiet.Err.empty());
    const Outcome shown = RunTool({"101", "--plays", "50"}, game, true);
    EXPECT_NE(shown.Err.find("100% 50/50"), std::string::npos) << shown.Err;
    EXPECT_EQ(shown.Out, quiet.Out);
}

TEST(SimTool, HelpAndBench)
{
    ZKSimFakeGame game;
    const Outcome help = RunTool({"--help"}, game);
    EXPECT_EQ(help.Code, 0);
    EXPECT_EQ(help.Out.rfind("Usage: zk-sim STAGE", 0), 0u);

    const Outcome bench = RunTool({"--bench"}, game);
    ASSERT_EQ(bench.Code, 0) << bench.Err;
    EXPECT_EQ(bench.Out.rfind("plays 18 clears ", 0), 0u) << bench.Out;
    // One job must give the same text as the default job count.
    EXPECT_EQ(RunTool({"--bench", "--jobs", "1"}, game).Out, bench.Out);
}

TEST(SimProgressBar, RedrawsOnlyWhenThePercentMovesAndWipesItsLine)
{
    std::ostringstream out;
    ZKSimProgressBar bar(out, 10);
    // The percent is a whole number: updates 1 to 9 show 0%, update 10 shows 1% and update 1000
    // shows 100%. That makes 101 redraws, each counted by the carriage return it starts with.
    for (size_t done = 1; done <= 1000; ++done)
        bar.Update(done, 1000);
    const std::string drawn = out.str();
    size_t redraws = 0;
    for (char c : drawn)
        redraws += c == '\r';
    EXPECT_EQ(redraws, 101u); // 0% to 100%
    EXPECT_NE(drawn.find("\r[#####.....] 50% 500/1000"), std::string::npos);
    EXPECT_EQ(drawn.substr(drawn.rfind('\r')), "\r[##########] 100% 1000/1000");
    bar.Finish();
    // Finish appends a carriage return and the terminal code that erases the whole line, so later
    // text starts on an empty one.
    EXPECT_EQ(out.str().substr(drawn.size()), "\r\x1b[2K");
}

TEST(SimTool, TheGameIsOpenedOnlyForARunAndAFailedOpeningIsTheRunsError)
{
    int opened = 0;
    const ZKSimTool::GameOpener failing = [&]
    {
        ++opened;
        return engine::Result<std::shared_ptr<const ZKISimGame>>(
            engine::MakeError("cannot open the file", "TagRoot.txt"));
    };
    std::ostringstream out, err;
    // Help and a refused option are settled before the opener is called, so the counter stays at
    // 0.
    EXPECT_EQ(ZKSimTool::Run({"--help"}, failing, out, err, {}), 0);
    EXPECT_EQ(ZKSimTool::Run({"101", "--plays", "x"}, failing, out, err, {}), 2);
    EXPECT_EQ(opened, 0);
    // A separate stream is needed because err already holds the refusal from the run above.
    std::ostringstream runErr;
    EXPECT_EQ(ZKSimTool::Run({"101"}, failing, out, runErr, {}), 1);
    EXPECT_EQ(runErr.str(), "zk-sim: TagRoot.txt: cannot open the file\n");
    EXPECT_EQ(opened, 1);
}
