#include "ZKAnalyticsEvents.h"

#include "ZKAnalytics.h"

#include <cstdio>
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

namespace
{
void LogGoods(std::string_view event, const ZKAnalyticsPlayer& who, std::string_view item,
              const char* amountKey, int32_t amount, int32_t total, std::string_view place)
{
    ZKAnalytics::LogEvent(event, {{"UserID", who.UserID},
                                  {"AuthID", who.AuthID},
                                  {"ItemName", std::string(item)},
                                  {amountKey, ZKAnalyticsEvents::Padded(amount, 6)},
                                  {"TotalAmount", ZKAnalyticsEvents::Padded(total, 6)},
                                  {"Place", std::string(place)},
                                  {"BestClearFieldLevel", ZKAnalyticsEvents::Padded(who.BestClearStageLevel, 4)}});
}
} // namespace

void ZKAnalyticsEvents::LogItemUse(std::string_view event, const ZKAnalyticsPlayer& who, std::string_view item,
                                   int32_t used, int32_t total, std::string_view place)
{
    LogGoods(event, who, item, "UseAmount", used, total, place);
}

void ZKAnalyticsEvents::LogItemEarn(std::string_view event, const ZKAnalyticsPlayer& who, std::string_view item,
                                    int32_t earned, int32_t total, std::string_view place)
{
    LogGoods(event, who, item, "RewardAmount", earned, total, place);
}

std::string ZKAnalyticsEvents::StagePlace(std::string_view source, std::string_view stageType, int32_t level)
{
    return std::string(source) + "_" + std::string(stageType) + "_" + Padded(level, 4);
}

std::string ZKAnalyticsEvents::Padded(int64_t n, int width)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width + (n < 0 ? 1 : 0), static_cast<long long>(n));
    return text;
}

void ZKAnalyticsEvents::ResetOnceFlags()
{
    g_addressStageFailedSent = false;
}
