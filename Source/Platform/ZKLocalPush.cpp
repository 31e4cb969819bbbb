/*
 * Chooses which reminders to leave behind when the game goes away and keeps them as a JSON list in
 * the data folder. The scheduler asks the functions given to SetInputs for the game's state, drops
 * reminders that come too soon or at night, and hands the rest to the facade. The facade forwards
 * to the one installed implementation and does nothing while there is none, so Initialize has to
 * come first. The file implementation holds no list in memory: scheduling reads the file, appends
 * one entry and writes it back. ScheduleAll cancels before it schedules, so repeated calls do not
 * pile up duplicates.
 */
#include "ZKLocalPush.h"

#include "ZKPlatformWindows.h"
#include "ZKTimeUtil.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace
{
using Json = nlohmann::json;
// 1,048,576 bytes; Read treats a larger file as holding no reminders.
constexpr std::uintmax_t MaxFileBytes = 1 << 20;

// The one owner of the implementation, returned by reference so that Initialize and Release can
// replace it. Being a local static, it exists from the first call on, whatever the order of static
// initialisation.
std::unique_ptr<ZKLocalPushBase>& Implementation()
{
    static std::unique_ptr<ZKLocalPushBase> implementation;
    return implementation;
}

// The device's wall clock at now + delay, as "YYYY-MM-DD hh:mm:ss".
std::string FireTime(int64_t delayMs)
{
    // The sum is made in ticks so that day and month changes come out right: 23:30:00 plus a delay
    // of 3,600,000 ms gives 00:30:00 of the next day.
    const ZKDateTime t(ZKTimeUtil::SecondsToTicks(ZKTimeUtil::GetLocalNowSeconds()) +
                           delayMs * ZKDateTime::TicksPerMillisecond,
                       ZKDateTimeKind::Local);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}

// Calling an empty std::function throws, so an input nobody has set answers with the fallback
// instead.
template <class T> T Ask(const std::function<T()>& f, T fallback)
{
    return f ? f() : fallback;
}
} // namespace

// ---- The file ----

ZKFileLocalPush::ZKFileLocalPush(std::filesystem::path dataFolder) : m_folder(std::move(dataFolder)) {}

std::vector<ZKFileLocalPush::Reminder> ZKFileLocalPush::Read(const std::filesystem::path& dataFolder)
{
    std::vector<Reminder> out;
    const std::filesystem::path file = dataFolder / FileName;
    std::error_code ec;
    // With the error code a missing file is no exception; it ends in the same empty answer as an
    // oversized one.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > MaxFileBytes)
        return out;
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The false turns parse exceptions off: broken text yields a discarded value, which is not an
    // array and so returns the empty list below.
    const Json list = Json::parse(text, nullptr, false);
    if (!list.is_array())
        return out;
    for (const Json& e : list)
    {
        // An entry that is no object is skipped without losing the others; a key missing from an
        // object takes its default.
        if (!e.is_object())
            continue;
        Reminder r;
        r.channel = e.value("channel", 0);
        r.channelName = e.value("channelName", std::string());
        r.title = e.value("title", std::string());
        r.body = e.value("body", std::string());
        r.delayMs = e.value("delayMs", int64_t{0});
        r.fireLocal = e.value("fireLocal", std::string());
        out.push_back(std::move(r));
    }
    return out;
}

// A line reads like "2030-01-05 19:00:00  [3 evening]  ZK Match: Come back and play!".
std::string ZKFileLocalPush::Describe(const std::vector<Reminder>& reminders)
{
    if (reminders.empty())
        return "no reminders\n";
    std::string text;
    for (const Reminder& r : reminders)
        text += r.fireLocal + "  [" + std::to_string(r.channel) + " " + r.channelName + "]  " + r.title + ": " +
                r.body + "\n";
    return text;
}

bool ZKFileLocalPush::Write(const std::vector<Reminder>& reminders) const
{
    Json list = Json::array();
    for (const Reminder& r : reminders)
        list.push_back({{"channel", r.channel},
                        {"channelName", r.channelName},
                        {"title", r.title},
                        {"body", r.body},
                        {"delayMs", r.delayMs},
                        {"fireLocal", r.fireLocal}});
    const std::filesystem::path file = m_folder / FileName;
    std::error_code ec;
    // FileName contains a subfolder, which may not exist yet. The error code is not looked at; the
    // result of the write decides.
    std::filesystem::create_directories(file.parent_path(), ec);
    const auto written = engine::AtomicFile::Write(file, list.dump(1));
    if (!written.ok())
        engine::Log::Warning("Reminders: not kept: " + written.error().ToString());
    return written.ok();
}

void ZKFileLocalPush::CancelAll()
{
    // Leaves a file with an empty array rather than deleting it.
    Write({});
}

void ZKFileLocalPush::Schedule(int32_t channel, const std::string& title, const std::string& body, int32_t,
                               int64_t delayMs)
{
    // The whole list is read and rewritten for each reminder. A file that cannot be read counts as
    // empty, so the write then starts a new list.
    std::vector<Reminder> reminders = Read(m_folder);
    Reminder r;
    r.channel = channel;
    r.channelName = ZKLocalPushScheduler::GetTagName(static_cast<ZKLocalPushType>(channel));
    r.title = title;
    r.body = body;
    r.delayMs = delayMs;
    r.fireLocal = FireTime(delayMs);
    reminders.push_back(std::move(r));
    Write(reminders);
}

// ---- The facade ----

bool ZKLocalPush::Initialize(std::unique_ptr<ZKLocalPushBase> implementation)
{
    Implementation() = std::move(implementation);
    // False for a null implementation as well as for one whose own Initialize fails; the latter
    // stays installed all the same.
    return Implementation() && Implementation()->Initialize();
}

// Null before Initialize and after Release. Ownership stays here, so the pointer must not be kept
// beyond Release.
ZKLocalPushBase* ZKLocalPush::Get()
{
    return Implementation().get();
}

void ZKLocalPush::Schedule(int32_t channel, const std::string& title, const std::string& body, int32_t unused,
                           int64_t delayMs)
{
    if (Implementation())
        Implementation()->Schedule(channel, title, body, unused, delayMs);
}

void ZKLocalPush::CancelAll()
{
    if (Implementation())
        Implementation()->CancelAll();
}

void ZKLocalPush::ClearDisplayedNotifications()
{
    if (Implementation())
        Implementation()->ClearDisplayedNotifications();
}

void ZKLocalPush::Release()
{
    if (Implementation())
        Implementation()->Release();
    Implementation().reset();
}

// ---- The scheduler ----

void ZKLocalPushScheduler::SetInputs(Inputs inputs)
{
    GetInputs() = std::move(inputs);
}

ZKLocalPushScheduler::Inputs& ZKLocalPushScheduler::GetInputs()
{
    static Inputs inputs;
    return inputs;
}

int32_t ZKLocalPushScheduler::GetNotificationId(ZKLocalPushType kind)
{
    return kind == ZKLocalPushType::MaxCount ? 0 : static_cast<int32_t>(kind);
}

std::string ZKLocalPushScheduler::GetTagName(ZKLocalPushType kind)
{
    // Indexed by the enum's value, so the order must follow ZKLocalPushType, and a new kind needs
    // a name here and a higher bound below. 4 gives "musicplay", 7 gives "game".
    static const char* const names[] = {"heart",     "longtimenosee", "morning", "evening",
                                        "musicplay", "mmnewopen",     "mmreward"};
    const auto i = static_cast<int32_t>(kind);
    return i >= 0 && i < 7 ? names[i] : "game";
}

void ZKLocalPushScheduler::CancelAll()
{
    // Stricter than the facade's CancelAll: without tables or a signed-in account the stored
    // reminders stay as they are.
    if (IsRegisterLocked() || !Ask(GetInputs().Ready, false) || !Ask(GetInputs().HasUserID, false))
        return;
    ZKLocalPush::CancelAll();
}

namespace
{
// The words where the string tables have none.
std::string BodyFallback(uint32_t text)
{
    switch (text)
    {
    case 497666:
        return "Your hearts are full again!";
    case 676098:
        return "Your music reward is ready.";
    case 1096451:
        return "Your daily reward is waiting.";
    case 700418:
        return "A new Merge Match season has begun!";
    case 700674:
        return "Your Merge Match reward is waiting.";
    case 1097475:
        return "Your quests are waiting for you.";
    default:
        return "Come back and play!";
    }
}
} // namespace

bool ZKLocalPushScheduler::ScheduleReminder(ZKLocalPushType kind, uint32_t bodyText, int64_t delayMs)
{
    // The limit itself is dropped too: 300,000 ms schedules nothing, 300,001 ms does if it falls
    // outside the night.
    if (!ZKTimeUtil::IsOutsideNightHours(delayMs) || delayMs <= MinDelayMs)
        return false;
    ZKLocalPush::Schedule(GetNotificationId(kind), ZKPlatformText(TitleText, "ZK Match"),
                          ZKPlatformText(bodyText, BodyFallback(bodyText)), 0, delayMs);
    return true;
}

uint32_t ZKLocalPushScheduler::PickDailyTextID()
{
    std::vector<uint32_t> candidates;
    const Inputs& in = GetInputs();
    if (Ask(in.BestClearLevel, 0) >= Ask(in.DailyRewardStartStageLevel, 0))
        candidates.push_back(1096451);
    // Added unconditionally, so the list is never empty and index 0 below is valid.
    candidates.push_back(1097219);
    const size_t i = in.Pick ? in.Pick(candidates.size()) : 0;
    // An index out of range from Pick falls back to the first candidate.
    return candidates[i < candidates.size() ? i : 0];
}

uint32_t ZKLocalPushScheduler::GetEveryDayTextID()
{
    const Inputs& in = GetInputs();
    if (!Ask(in.IsQuestOpen, false))
        return 497922;
    return Ask(in.AreAllQuestsComplete, false) ? 1097731 : 1097475;
}

void ZKLocalPushScheduler::ScheduleAll()
{
    const Inputs& in = GetInputs();
    if (IsRegisterLocked() || !Ask(in.Ready, false) || !Ask(in.HasUserID, false))
        return;
    // Comes before the push option is checked, so switching the option off also removes reminders
    // left earlier.
    CancelAll();
    if (!Ask(in.UsePush, false))
        return;
    if (const int64_t heart = Ask(in.HeartFullRemainMs, int64_t{0}); heart > 0)
        ScheduleReminder(ZKLocalPushType::FullStamina, 497666, heart);
    // One hour is added to the time left: 600 s become 4,200 s, or 4,200,000 ms.
    if (const int64_t music = Ask(in.MusicPlayRemainSec, int64_t{0}); music >= 1)
        ScheduleReminder(ZKLocalPushType::MusicPlay, 676098, ZKTimeUtil::SecondsToMilliseconds(music + 3600));
    // Drawn once, so the daily and the reconnect reminder carry the same words.
    const uint32_t morning = PickDailyTextID();
    ScheduleReminder(ZKLocalPushType::DailyReward, morning, ZKTimeUtil::GetMillisecondsUntilLocalTime(9, 0, 0, 0));
    // An hour past midnight runs on into the following days.
    const int32_t hour = 9 + Ask(in.ReconnectInduceHour, 0);
    // With 48 hours, 57 splits into 9 o'clock and 2 days. With 20, 29 becomes 5 o'clock and 1 day,
    // which the night rule then drops.
    ScheduleReminder(ZKLocalPushType::ReconnectingInduce, morning,
                     ZKTimeUtil::GetMillisecondsUntilLocalTime(hour % 24, 0, 0, hour / 24));
    ScheduleReminder(ZKLocalPushType::EveryDay, GetEveryDayTextID(),
                     ZKTimeUtil::GetMillisecondsUntilLocalTime(19, 0, 0, 0));
    if (const int64_t season = Ask(in.MergeMatchSeasonRemainSec, int64_t{0}); season >= 1)
        ScheduleReminder(ZKLocalPushType::MergeMatchNewOpen, 700418, ZKTimeUtil::SecondsToMilliseconds(season));
    // Needs both a reward to collect and time left on it.
    if (const int64_t reward = Ask(in.MergeMatchRewardRemainSec, int64_t{0});
        Ask(in.HasMergeMatchSeasonReward, false) && reward > 0)
        ScheduleReminder(ZKLocalPushType::MergeMatchReward, 700674, ZKTimeUtil::SecondsToMilliseconds(reward));
}
