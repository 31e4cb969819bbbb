#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A reminder's kind; its value is also its channel.
enum class ZKLocalPushType : int32_t
{
    FullStamina = 0,
    ReconnectingInduce = 1,
    DailyReward = 2,
    EveryDay = 3,
    MusicPlay = 4,
    MergeMatchNewOpen = 5,
    MergeMatchReward = 6,
    MaxCount = 7,
};

class ZKLocalPushBase
{
public:
    virtual ~ZKLocalPushBase() = default;
    virtual void ClearDisplayedNotifications() = 0;
    virtual bool Initialize() = 0;
    virtual void Release() = 0;
    virtual void CancelAll() = 0;
    virtual void Schedule(int32_t channel, const std::string& title, const std::string& body, int32_t unused,
                          int64_t delayMs) = 0;
};

// The desktop's notification centre: the reminders are kept in a file of
// the data folder while the game is away, and `zk-game --list-reminders`
// prints them. Errors of the file are logged and otherwise swallowed.
class ZKFileLocalPush final : public ZKLocalPushBase
{
public:
    static constexpr const char* FileName = "Platform/reminders.json";
    struct Reminder
    {
        int32_t channel = 0;
        std::string channelName;
        std::string title;
        std::string body;
        int64_t delayMs = 0;
        std::string fireLocal; // "YYYY-MM-DD hh:mm:ss", the device's clock
    };

    explicit ZKFileLocalPush(std::filesystem::path dataFolder);
    void ClearDisplayedNotifications() override {}
    bool Initialize() override { return true; }
    void Release() override {}
    void CancelAll() override;
    void Schedule(int32_t channel, const std::string& title, const std::string& body, int32_t unused,
                  int64_t delayMs) override;

    // What the file holds; empty when it is missing or unreadable.
    static std::vector<Reminder> Read(const std::filesystem::path& dataFolder);
    // One line per reminder, for --list-reminders.
    static std::string Describe(const std::vector<Reminder>& reminders);

private:
    bool Write(const std::vector<Reminder>& reminders) const;
    std::filesystem::path m_folder;
};

class ZKLocalPush final
{
public:
    // The implementation the game uses; the file one in this build.
    static bool Initialize(std::unique_ptr<ZKLocalPushBase> implementation);
    static void Schedule(int32_t channel, const std::string& title, const std::string& body, int32_t unused,
                         int64_t delayMs);
    static void CancelAll();
    static void ClearDisplayedNotifications();
    static void Release();
    static ZKLocalPushBase* Get();
};

// Which reminders the game leaves behind when it goes away, when they fire
// and with which words: none at night (00:00 to 07:00) or within five
// minutes. What it reads of the game comes through Inputs.
class ZKLocalPushScheduler final
{
public:
    static constexpr uint32_t TitleText = 628738;
    static constexpr int64_t MinDelayMs = 300'000;

    struct Inputs
    {
        std::function<bool()> Ready;     // tables loaded, the registry made
        std::function<bool()> HasUserID; // a signed-in account
        std::function<bool()> UsePush;   // the player's push option
        std::function<int64_t()> HeartFullRemainMs;
        std::function<int64_t()> MusicPlayRemainSec;
        std::function<int32_t()> BestClearLevel;
        std::function<int32_t()> DailyRewardStartStageLevel;
        std::function<int32_t()> ReconnectInduceHour;
        std::function<bool()> IsQuestOpen;
        std::function<bool()> AreAllQuestsComplete;
        std::function<int64_t()> MergeMatchSeasonRemainSec;
        std::function<bool()> HasMergeMatchSeasonReward;
        std::function<int64_t()> MergeMatchRewardRemainSec;
        // A uniform index below n.
        std::function<size_t(size_t n)> Pick;
    };
    static void SetInputs(Inputs inputs);
    static Inputs& GetInputs();

    static void ScheduleAll();
    static void CancelAll();
    // False when the rules drop it.
    static bool ScheduleReminder(ZKLocalPushType kind, uint32_t bodyText, int64_t delayMs);
    static int32_t GetNotificationId(ZKLocalPushType kind);
    static std::string GetTagName(ZKLocalPushType kind);
    static uint32_t PickDailyTextID();
    static uint32_t GetEveryDayTextID();
    static bool IsRegisterLocked() { return s_lockCount > 0; }

private:
    static inline int s_lockCount = 0;
};
