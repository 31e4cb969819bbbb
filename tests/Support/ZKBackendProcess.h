/*
 * Runs the backend as a child process and learns its port from the child's standard output. Start
 * makes a pipe, spawns the program with the pipe as its stdout and reads until the first newline;
 * Port then gives the number. Kill, also called by the destructor, ends and reaps the child. Start
 * overwrites the stored process id, so call Kill before starting the same object again.
 */
#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// The zk-backend program as a child process over a database file; its first
// output line is the port it bound (0 asks for a free one).
class ZKBackendProcess final
{
public:
    explicit ZKBackendProcess(std::string program) : m_program(std::move(program)) {}
    ZKBackendProcess(const ZKBackendProcess&) = delete;
    ZKBackendProcess& operator=(const ZKBackendProcess&) = delete;
    ~ZKBackendProcess() { Kill(); }

    bool Start(const std::filesystem::path& db, int port)
    {
        int out[2];
        if (pipe(out) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string portText = std::to_string(port);
        const std::string dbText = db.string();
        char* argv[] = {
            m_program.data(),          const_cast<char*>("--port"),       const_cast<char*>(portText.c_str()),
            const_cast<char*>("--db"), const_cast<char*>(dbText.c_str()), nullptr};
        const int rc = posix_spawn(&m_pid, m_program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its write end: otherwise a child that exits without printing leaves
        // the pipe open, and poll waits out its time instead of seeing the end.
        close(out[1]);
        if (rc != 0)
        {
            m_pid = -1;
            close(out[0]);
            return false;
        }
        // The port line, within a deadline.
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        // The line may come in pieces, so chunks are joined until a newline. The 20 seconds apply
        // to each wait.
        while (line.find('\n') == std::string::npos && poll(&p, 1, 20'000) > 0)
        {
            char buf[64];
            const ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0)
                break;
            line.append(buf, static_cast<size_t>(n));
        }
        close(out[0]);
        m_port = std::atoi(line.c_str());
        // Text without a leading number gives 0 and so false; the child may still be running then,
        // until Kill.
        return m_port > 0;
    }
    void Kill()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGKILL);
            // Waiting reaps the killed child, so no zombie stays.
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }
    int Port() const { return m_port; }
    // The database file and the journal files beside it.
    static void RemoveDb(const std::filesystem::path& db)
    {
        // Removing a file that is not there is no error, so this also works before a first run.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(db.string() + suffix);
    }

private:
    std::string m_program;
    pid_t m_pid = -1;
    int m_port = 0;
};
