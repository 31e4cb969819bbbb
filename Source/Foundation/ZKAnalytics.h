#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The analytics front end: every event of the game goes through LogEvent to
// one installed sink, and so do the player's id, properties, keys, age,
// gender and payments, each as a record of its own kind. The game's sink appends JSON lines to a file in the data
// folder; tests install a Recorder. A failing sink never reaches the caller:
// analytics must not change what the game does.
class ZKAnalytics final
{
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // What a record is; an event unless told otherwise.
    enum class Kind
    {
        Event,
        User,
        Property,
        CustomKey,
        Age,
        Gender,
        Payment,
    };
    enum class Gender : int32_t
    {
        Male = 0,
        Female = 1,
    };

    struct Event
    {
        std::string name;
        Parameters parameters; // in the order given
        Kind kind = Kind::Event;
    };

    class Sink
    {
    public:
        virtual ~Sink() = default;
        // False when the event could not be kept; the front end logs it.
        virtual bool Record(const Event& event) = 0;
    };

    // One JSON object per line: {"event":"name","params":{"Path":"..."}};
    // the other kinds name theirs in place of "event" ({"property":"UseMap",
    // "params":{"Value":"1"}}).
    class JsonLinesFileSink final : public Sink
    {
    public:
        explicit JsonLinesFileSink(std::filesystem::path file) : m_file(std::move(file)) {}
        bool Record(const Event& event) override;
        const std::filesystem::path& GetFile() const { return m_file; }

    private:
        std::filesystem::path m_file;
    };

    // Keeps the events in memory, for tests.
    class Recorder final : public Sink
    {
    public:
        bool Record(const Event& event) override
        {
            m_events.push_back(event);
            return true;
        }
        const std::vector<Event>& GetEvents() const { return m_events; }
        size_t Count(std::string_view name) const;
        void Clear() { m_events.clear(); }

    private:
        std::vector<Event> m_events;
    };

    // The file of the game's sink inside a data folder.
    static constexpr std::string_view FileName = "analytics.jsonl";

    // The game's sink: events appended to FileName in the data folder.
    static void UseDataFolder(const std::filesystem::path& dataFolder)
    {
        SetSink(std::make_shared<JsonLinesFileSink>(dataFolder / std::string(FileName)));
    }

    // Replaces the sink; null drops events. Returns the previous sink.
    static std::shared_ptr<Sink> SetSink(std::shared_ptr<Sink> sink);
    static void LogEvent(std::string_view name, const Parameters& parameters = {});
    // The signed-in account's user id, which the later records belong to.
    static void InitializeUser(std::string_view userId);
    static void SetProperty(std::string_view name, std::string_view value);
    static void SetCustomKey(std::string_view key, std::string_view value);
    static void SetAge(int32_t age);
    static void SetGender(Gender gender);
    static void LogPayment(std::string_view title, std::string_view productId, int32_t quantity, double price,
                           std::string_view currency, std::string_view transactionId,
                           const Parameters& parameters = {});
    // The JSON key a kind's records are named under.
    static std::string_view KindName(Kind kind);

    static std::string ToJsonLine(const Event& event);
};
