#pragma once

#include "ZKGameConstants.h"

#include <string>
#include <string_view>

namespace engine
{
class Preferences;
}

// How the stand-ins misbehave on purpose, so every failure a phone can give
// is reachable on a desktop: from the stored preferences at boot, or set by a
// test. Defaults: everything works.
struct ZKPlatformSwitches
{
    enum class AdFault
    {
        None,
        NoFill,       // the load answers that there is no advert
        LoadError,    // the load answers with an error
        ShowFailure,  // the show fails as it opens
        NeverAnswers, // the show opens nothing and never reports back
    };
    enum class StoreFault
    {
        None,
        Cancelled, // the player backs out of the store's sheet
        Failed,    // the store refuses the payment
        Pending,   // the payment stays open until a later start of the game
    };

    AdFault Ads = AdFault::None;
    StoreFault Store = StoreFault::None;
    bool SignInRefused = false;
    // How long the house advert plays before its reward is earned.
    float AdvertSeconds = 5.0f;
    // The store page of the version check; {id} is the application id. The
    // "local:" scheme answers from the game itself.
    std::string StorePageAddress = ZKGameConstants::DefaultStorePagePattern;

    static constexpr const char* AdsKey = "Platform.Ads.Fault";
    static constexpr const char* StoreKey = "Platform.Store.Fault";
    static constexpr const char* SignInKey = "Platform.SignIn.Refuse";
    static constexpr const char* AdvertSecondsKey = "Platform.Ads.Seconds";
    static constexpr const char* StorePageKey = "Platform.StorePage";

    static ZKPlatformSwitches& Get();
    static void Reset() { Get() = {}; }
    // Unknown words leave a switch as it was.
    static void ReadFrom(const engine::Preferences& preferences);
    static bool ParseAdFault(std::string_view word, AdFault& out);
    static bool ParseStoreFault(std::string_view word, StoreFault& out);
};
