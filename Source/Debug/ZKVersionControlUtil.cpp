/*
 * Builds git command lines for one file and runs them as a child process, collecting what it
 * prints and its exit code. Start puts the blocking Run on another thread. Failures come back as
 * text in the Outcome rather than as exceptions from Run's own checks.
 */
#include "ZKVersionControlUtil.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// For "/w/data/a.json" and a status this gives git -C /w/data status --short -- a.json. Git runs
// in the file's folder, so the bare file name is enough; a name without a folder uses ".".
std::vector<std::string> InFolderOf(const std::filesystem::path& file, std::vector<std::string> rest)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::vector<std::string> arguments = {"git", "-C", folder.string()};
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    arguments.push_back("--");
    arguments.push_back(file.filename().string());
    return arguments;
}
} // namespace

std::vector<std::string> ZKVersionControlUtil::StatusArguments(const std::filesystem::path& file)
{
    return InFolderOf(file, {"status", "--short"});
}

std::vector<std::string> ZKVersionControlUtil::CommitArguments(const std::filesystem::path& file,
                                                               const std::string& message)
{
    // Naming the file makes git commit just that file, leaving other staged changes out.
    return InFolderOf(file, {"commit", "-m", message});
}

std::filesystem::path ZKVersionControlUtil::Resolve(const std::filesystem::path& base,
                                                    const std::string& typed)
{
    const std::filesystem::path path(typed);
    // Tidied by text alone, so "a/../b" becomes "b" without the disk being read.
    return (path.is_absolute() ? path : base / path).lexically_normal();
}

ZKVersionControlUtil::Outcome ZKVersionControlUtil::Run(const std::vector<std::string>& arguments)
{
    Outcome outcome;
    if (arguments.empty())
    {
        outcome.output = "no program";
        return outcome;
    }
    int out[2];
    // Close-on-exec keeps the pipe's own ends out of the child; the copies made below as its
    // output and error stay open.
    if (pipe2(out, O_CLOEXEC) != 0)
    {
        outcome.output = std::string("no pipe: ") + std::strerror(errno);
        return outcome;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end in null; its pointers reach into arguments, which outlives the
    // spawn.
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to close, or the read loop would never see the end of the output.
    close(out[1]);
    // posix_spawnp returns its error number instead of setting errno.
    if (spawned != 0)
    {
        close(out[0]);
        outcome.output = arguments[0] + " did not start: " + std::strerror(spawned);
        return outcome;
    }
    outcome.started = true;
    char buffer[4096];
    for (;;)
    {
        // Read to the end before waiting: a child blocked on a full pipe would never exit.
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0)
            outcome.output.append(buffer, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    // A child ended by a signal has no exit code and gives -1.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::future<ZKVersionControlUtil::Outcome> ZKVersionControlUtil::Start(std::vector<std::string> arguments)
{
    // The future waits in its destructor, so a caller that drops it blocks until the program ends.
    return std::async(std::launch::async, [arguments = std::move(arguments)] { return Run(arguments); });
}
