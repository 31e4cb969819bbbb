#pragma once

#include "ZKISimGame.h"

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

    static int Run(const std::vector<std::string>& args, const ZKISimGame& game, std::ostream& out,
                   std::ostream& err, const Environment& env);

    static constexpr uint64_t DefaultPlays = 1000;
    static constexpr uint64_t MaxPlays = 1000000;
    static constexpr uint64_t MaxJobs = 1024;
};
