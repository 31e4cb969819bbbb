#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The analytics front end: every event of the game goes through LogEvent to
// one installed sink. The game's sink appends JSON lines to a file in the data
// folder; tests install a Recorder. A failing sink never reaches the caller:
// analytics must not change what the game does.
class ZKAnalytics final
{
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    struct Event
    {
        std::string name;
        Parameters parameters; // in the order given
    };

    class Sink
    {
    public:
        virtual ~Sink() = default;
        // False when the event could not be kept; the front end logs it.
        virtual bool Record(const Event& event) = 0;
    };

    // One JSON object per line: {"event":"name","params":{"Path":"..."}}.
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

    static std::string ToJsonLine(const Event& event);
};
