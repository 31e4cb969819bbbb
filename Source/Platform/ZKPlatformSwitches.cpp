/*
 * Keeps one process-wide set of switches and fills it from stored preferences. ReadFrom writes
 * through Get, so the change shows wherever the switches are read next. The two parsers turn a
 * word into an enum value and report whether they knew it, which lets ReadFrom log a warning and
 * carry on with the value it had.
 */
#include "ZKPlatformSwitches.h"

#include "engine/Log.h"
#include "engine/Preferences.h"

#include <cmath>

ZKPlatformSwitches& ZKPlatformSwitches::Get()
{
    static ZKPlatformSwitches switches;
    return switches;
}

// The match is exact and case-sensitive: "nofill" gives NoFill, while "NoFill" returns false and
// leaves out untouched.
bool ZKPlatformSwitches::ParseAdFault(std::string_view word, AdFault& out)
{
    struct Name
    {
        std::string_view word;
        AdFault fault;
    };
    static constexpr Name names[] = {{"none", AdFault::None},
                                     {"nofill", AdFault::NoFill},
                                     {"loaderror", AdFault::LoadError},
                                     {"showfailure", AdFault::ShowFailure},
                                     {"neveranswers", AdFault::NeverAnswers}};
    for (const Name& n : names)
        if (n.word == word)
        {
            out = n.fault;
            return true;
        }
    return false;
}

bool ZKPlatformSwitches::ParseStoreFault(std::string_view word, StoreFault& out)
{
    struct Name
    {
        std::string_view word;
        StoreFault fault;
    };
    static constexpr Name names[] = {{"none", StoreFault::None},
                                     {"cancel", StoreFault::Cancelled},
                                     {"fail", StoreFault::Failed},
                                     {"pending", StoreFault::Pending}};
    for (const Name& n : names)
        if (n.word == word)
        {
            out = n.fault;
            return true;
        }
    return false;
}

void ZKPlatformSwitches::ReadFrom(const engine::Preferences& preferences)
{
    ZKPlatformSwitches& s = Get();
    if (preferences.HasKey(AdsKey) && !ParseAdFault(preferences.GetString(AdsKey), s.Ads))
        engine::Log::Warning(std::string("Platform: unknown ") + AdsKey + "; the adverts work");
    if (preferences.HasKey(StoreKey) && !ParseStoreFault(preferences.GetString(StoreKey), s.Store))
        engine::Log::Warning(std::string("Platform: unknown ") + StoreKey + "; the store works");
    // The current value goes in as the fallback, so an absent key changes nothing.
    s.SignInRefused = preferences.GetInt(SignInKey, s.SignInRefused ? 1 : 0) != 0;
    const float seconds = preferences.GetFloat(AdvertSecondsKey, s.AdvertSeconds);
    // Values outside 0.5 to 60 seconds, or not finite, are dropped rather than clamped: with 5
    // set, a stored 0.2 leaves 5.
    if (std::isfinite(seconds) && seconds >= 0.5f && seconds <= 60.0f)
        s.AdvertSeconds = seconds;
    s.StorePageAddress = preferences.GetString(StorePageKey, s.StorePageAddress);
}
