#include "ZKAnalyticsEvents.h"

#include "ZKAnalytics.h"

#include <string>

namespace
{
bool g_addressStageFailedSent = false;

void Send(std::string_view name, std::string_view path, std::string_view message)
{
    ZKAnalytics::LogEvent(name, {{"Path", std::string(path)}, {"Msg", std::string(message)}});
}
} // namespace

void ZKAnalyticsEvents::LogAddressStageSuccess(std::string_view path, std::string_view message)
{
    Send("dev_AddressStageSuccess", path, message);
}

void ZKAnalyticsEvents::LogAddressStageFailed(std::string_view path, std::string_view message)
{
    if (g_addressStageFailedSent)
        return;
    g_addressStageFailedSent = true;
    Send("dev_AddressStageFailed", path, message);
}

void ZKAnalyticsEvents::ResetOnceFlags()
{
    g_addressStageFailedSent = false;
}
