#pragma once

#include "ZKAnalytics.h"

#include <cstdint>
#include <functional>
#include <string>

class ZKLocalDataManager;

// Tells the player when writing the account file failed, and offers the fix:
// for a full disk, to write again once space is made; for any other failure,
// to quit (after the reminders are scheduled and the preferences flushed).
// The quit notice tries the write once more first, and quits only once the
// account is on the disk: quitting with a failed write would lose what the
// file lacks, so while the write keeps failing the notice comes again.
class ZKSaveNotices final
{
public:
    // Text ids of the notices.
    static constexpr uint32_t TitleText = 510722;
    static constexpr uint32_t DiskFullText = 649218;
    static constexpr uint32_t SaveErrorText = 649474;

    struct Services
    {
        ZKLocalDataManager* Data = nullptr;
        // No input lock, popup or error box busy, the album not capturing.
        std::function<bool()> IsUIIdle;
        // The error box with one confirm button.
        std::function<void(const std::string& title, const std::string& message,
                           std::function<void()> onConfirm)>
            ShowError;
        std::function<std::string(uint32_t)> Text;
        // Schedules the reminders, flushes the preferences and quits.
        std::function<void()> Quit;
        // "UserID", "AuthID", "Version", "InstallerName", "InstallMode".
        std::function<ZKAnalytics::Parameters()> Report;
    };

    explicit ZKSaveNotices(Services services) : m_services(std::move(services)) {}

    // The scenes and the lobby ask at their entry steps.
    void ShowDiskFullError();
    // Every frame.
    void CheckSaveError();
    // Every frame of the booted game: the save-error notice, and the
    // disk-full notice while the disk stays full (nothing is written until
    // its confirm, so no scene's entry may be the only one to ask).
    void Update();

private:
    void Show(uint32_t message, std::function<void()> onConfirm);
    void RetryThenQuit();

    Services m_services;
    bool m_diskFullOpen = false;
    bool m_saveErrorDue = false;
    bool m_saveErrorOpen = false;
};
