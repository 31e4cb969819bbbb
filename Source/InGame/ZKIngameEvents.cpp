/*
 * Turns a play's info, the app identity and a few counts from the caller into the key and value
 * lists of analytics events. The builders only read their arguments and return a new list, so
 * sending it is left to the caller. Numbers go in as text, either plain or through Digits where a
 * fixed width is wanted.
 */
#include "ZKIngameEvents.h"

#include "ZKIIngameHost.h"
#include "ZKIngameInfoData.h"

#include <array>

namespace ZKIngameEvents
{
// The width counts digits only, not the sign: Digits(-7, 4) gives "-0007", and Digits(12345, 4)
// stays "12345" because nothing is cut off. The width must not be negative, since the cast to
// size_t would make it a huge padding length.
std::string Digits(int64_t value, int width)
{
    // The magnitude as unsigned, so the lowest value has one too.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < static_cast<size_t>(width))
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

const char* CommandKindName(ZKPlayCommandKind kind)
{
    // The position in this list is the kind's numeric value, so the order must match the enum. An
    // entry too many does not compile, but a missing one would leave a null pointer at the end.
    static constexpr std::array<const char*, ZKPlayCommandKindCount> names{
        "SwapBlock", "SwapBlockInDirect", "ExecuteSelectActiveBlock", "UseItem",
        "UseSkill",  "BuyItemConsumeItemShop", "Revival", "BuyItemCashShop"};
    const auto i = static_cast<int32_t>(kind);
    // Kinds outside the enum's range, negative ones included, get a printable name instead of
    // reading past the array.
    return i >= 0 && i < ZKPlayCommandKindCount ? names[static_cast<size_t>(i)] : "Unknown";
}

ZKAnalytics::Parameters FailedLoadLastStage(const ZKIngameInfoData& info, uint32_t swapPoint,
                                            const ZKPlayCommand& command, const ZKIngameAppIdentity& app)
{
    return {{"FieldUID", std::to_string(info.FieldUID)},
            {"FieldLevel", Digits(info.FieldLevel, 4)},
            {"TotalFSDCount", std::to_string(swapPoint)},
            {"CommandType", CommandKindName(command.Kind)},
            {"Value01", std::to_string(command.Value01)},
            {"Value02", std::to_string(command.Value02)},
            {"Value03", std::to_string(command.Value03)},
            {"InstallerName", app.InstallerName},
            {"InstallMode", app.InstallMode}};
}

ZKAnalytics::Parameters DrawGame(const ZKIngameInfoData& info, const ZKIngameAppIdentity& app)
{
    return {{"FieldUID", std::to_string(info.FieldUID)},
            {"FieldLevel", Digits(info.FieldLevel, 4)},
            {"AppVersion", app.AppVersion},
            {"StageUID", std::to_string(info.StageUID)}};
}

ZKAnalytics::Parameters ForceChangeTurnPvp(const ZKIngameInfoData& info, const ZKIngameAppIdentity& app)
{
    return {{"AppVersion", app.AppVersion}, {"StageUID", std::to_string(info.StageUID)}};
}

ZKAnalytics::Parameters FailedStage(const ZKIngameInfoData& info, int64_t stageVersion,
                                    const int64_t (&missionRemain)[3], int64_t playSeconds)
{
    return {{"FieldLevel", Digits(info.FieldLevel, 4)},
            {"SVersion", Digits(stageVersion, 8)},
            {"RemainMissionCount01", std::to_string(missionRemain[0])},
            {"RemainMissionCount02", std::to_string(missionRemain[1])},
            {"RemainMissionCount03", std::to_string(missionRemain[2])},
            {"PlayTimeSec", Digits(playSeconds, 6)}};
}
} // namespace ZKIngameEvents
