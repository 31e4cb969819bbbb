#pragma once

#include <functional>

class ZKLocalDataManager;

// Restarts the game through the intro scene (the debug console, the language
// list, the backend sync after it replaced the save). What the account holds
// but has not written yet is written first, so the reload reads it back
// instead of the file before it. A restart asked while a scene loads waits
// for the load to end.
class ZKGameRestart final
{
public:
    struct Services
    {
        ZKLocalDataManager* Data = nullptr;
        std::function<bool()> IsIntro;
        std::function<bool()> IsLoading;
        // The intro's login scene runs its login step again.
        std::function<void()> RestartLogin;
        // Holds (true) or frees (false) the lock that keeps input off while
        // the restart waits.
        std::function<void(bool)> HoldInput;
        std::function<void()> FreeAllInput;
        // Asks for the intro scene behind the intro loading screen.
        std::function<bool()> GoToIntro;
    };

    explicit ZKGameRestart(Services services) : m_services(std::move(services)) {}

    void RestartToIntro();
    // Once a frame: a waiting restart goes once no scene loads.
    void Update();
    bool IsWaiting() const { return m_waiting; }

private:
    Services m_services;
    bool m_waiting = false;
};
