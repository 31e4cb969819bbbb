#pragma once

#include <cstdint>
#include <functional>

class ZKUserMailBox;

// What the mail, feed and list popups read of the player beyond the shared
// popup services. The game fills it from its modules at boot; tests fill it
// by hand. A missing answer reads as nothing stored, nothing running.
struct ZKSocialServices
{
    // The mailbox module the mail list request fills.
    std::function<const ZKUserMailBox*()> MailBox;
    // Every stored mail loses its new mark.
    std::function<void()> MarkAllMailRead;
    // The device's UTC clock in whole unix seconds.
    std::function<int64_t()> UnixNow;
    std::function<bool()> IsInfiniteHeartActive;
    // Whether `count` more hearts would pass the heart cap.
    std::function<bool(int32_t count)> WouldExceedHeartMax;

    static ZKSocialServices& Get();
    static void Reset();

    int64_t Now() const { return UnixNow ? UnixNow() : 0; }
};
