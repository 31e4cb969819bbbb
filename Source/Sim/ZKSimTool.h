#pragma once

#include "ZKISimGame.h"

#include "engine/Result.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The command line of zk-sim, apart from main so that tests drive it with a
// stand-in game. Returns the process exit code: 0 done, 1 the run failed
// (unknown stage, a play that failed), 2 the command line was wrong.
class ZKSimTool final
{
public:
    struct Environment
    {
        unsigned Cores = 1;
        // Draw the progress bar on err (only when err is a terminal).
        bool ShowProgress = false;
    };

    // Opened only when a run needs it, so --help and a wrong line do not
    // wait for the tables.
    using GameOpener = std::function<engine::Result<std::shared_ptr<const ZKISimGame>>()>;

    static int Run(const std::vector<std::string>& args, const GameOpener& openGame, std::ostream& out,
                   std::ostream& err, const Environment& env);
    static int Run(const std::vector<std::string>& args, const ZKISimGame& game, std::ostream& out,
                   std::ostream& err, const Environment& env);

    static constexpr uint64_t DefaultPlays = 1000;
    static constexpr uint64_t MaxPlays = 1000000;
    static constexpr uint64_t MaxJobs = 1024;
};
