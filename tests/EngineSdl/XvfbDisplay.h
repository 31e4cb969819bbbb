#pragma once

// A display of its own for a test that needs a real window: Xvfb started on
// a free display number (it tells which through -displayfd), DISPLAY pointing
// at it and SDL on X11 while the test runs. No Xvfb: `Reason` says why.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define ZK_XVFB_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZK_XVFB_LSAN 1
#endif
#endif
#ifdef ZK_XVFB_LSAN
#include <sanitizer/lsan_interface.h>
#endif

class XvfbDisplay
{
public:
    explicit XvfbDisplay(const char* screen = "720x1280x24")
    {
#ifdef ZK_XVFB_LSAN
        // SDL's X11 video (through D-Bus) and Mesa's OpenGL keep a little
        // memory they never give back: what this thread allocates while the
        // display is up is not the leak check's to judge.
        __lsan_disable();
#endif
        int fds[2];
        if (pipe(fds) != 0)
        {
            m_reason = "no pipe";
            return;
        }
        m_pid = fork();
        if (m_pid == 0)
        {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        // Xvfb writes the number and a newline once it takes clients.
        while (m_pid > 0 && poll(&p, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
        {
            m_reason = "Xvfb did not start (is it installed?)";
            return;
        }
        if (const char* d = std::getenv("DISPLAY"))
            m_display = d;
        if (const char* v = std::getenv("SDL_VIDEODRIVER"))
            m_driver = v;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        m_up = true;
    }
    ~XvfbDisplay()
    {
        if (m_up)
        {
            Restore("DISPLAY", m_display);
            Restore("SDL_VIDEODRIVER", m_driver);
        }
        if (m_pid > 0)
        {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
#ifdef ZK_XVFB_LSAN
        __lsan_enable();
#endif
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Empty when the display is up.
    const std::string& Reason() const
    {
        return m_reason;
    }

private:
    static void Restore(const char* name, const std::optional<std::string>& was)
    {
        if (was)
            setenv(name, was->c_str(), 1);
        else
            unsetenv(name);
    }
    pid_t m_pid = -1;
    bool m_up = false;
    std::string m_reason;
    std::optional<std::string> m_display, m_driver;
};
