#pragma once

#include "ZKAnalytics.h"

#include <string_view>

// The marketing tracker channel: no tracker service runs here, so each event
// lands in the analytics file, marked as the tracker's.
class ZKTrackerFacade final
{
public:
    static constexpr const char* ChannelKey = "Channel";
    static constexpr const char* ChannelName = "tracker";

    static void LogEvent(std::string_view name, ZKAnalytics::Parameters parameters = {});
};
