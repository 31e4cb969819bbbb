#pragma once

#include <string_view>

// The named analytics events of the game, with their parameters.
class ZKAnalyticsEvents final
{
public:
    // A downloaded stage file was read.
    static void LogAddressStageSuccess(std::string_view path, std::string_view message);
    // A downloaded stage could not be fetched or read. Sent once per process:
    // a broken download folder would otherwise send one per stage.
    static void LogAddressStageFailed(std::string_view path, std::string_view message);

    // Forgets which once-per-process events were sent (tests, a new session).
    static void ResetOnceFlags();
};
