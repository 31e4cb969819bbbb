/*
 * Puts the tracker's channel mark before an event's own parameters, then logs it.
 */
#include "ZKTrackerFacade.h"

void ZKTrackerFacade::LogEvent(std::string_view name, ZKAnalytics::Parameters parameters)
{
    parameters.insert(parameters.begin(), {ChannelKey, ChannelName});
    ZKAnalytics::LogEvent(name, parameters);
}
