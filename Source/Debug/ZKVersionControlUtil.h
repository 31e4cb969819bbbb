#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <vector>

// The editor's way to version control: git started as a program of its
// own, its arguments handed over one by one (no shell, so nothing typed
// is ever read as a command), its input empty so it never waits on a
// prompt. The console's form shows a file's changes and commits it.
class ZKVersionControlUtil final
{
public:
    struct Outcome
    {
        bool started = false;
        int exitCode = -1;
        // What git wrote, its errors included; why it did not start otherwise.
        std::string output;
    };

    ZKVersionControlUtil() = delete;

    // git's arguments for the file's short status and for its commit with
    // the message; the file is named after "--", so no name is an option.
    static std::vector<std::string> StatusArguments(const std::filesystem::path& file);
    static std::vector<std::string> CommitArguments(const std::filesystem::path& file,
                                                    const std::string& message);
    // Runs the program (arguments[0], found on the PATH) on a thread of its
    // own, so the game goes on; the outcome comes when it has ended.
    static std::future<Outcome> Start(std::vector<std::string> arguments);
    static Outcome Run(const std::vector<std::string>& arguments);
    // The file the console's form names: a path relative to `base`, or absolute.
    static std::filesystem::path Resolve(const std::filesystem::path& base, const std::string& typed);
};
