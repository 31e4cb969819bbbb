#include "ZKAnalytics.h"
#include "ZKJsonText.h"

#include "engine/Log.h"

#include <fstream>
#include <system_error>

namespace
{
std::shared_ptr<ZKAnalytics::Sink>& CurrentSink()
{
    static std::shared_ptr<ZKAnalytics::Sink> sink;
    return sink;
}
} // namespace

size_t ZKAnalytics::Recorder::Count(std::string_view name) const
{
    size_t n = 0;
    for (const Event& e : m_events)
        n += e.name == name ? 1 : 0;
    return n;
}

std::string ZKAnalytics::ToJsonLine(const Event& event)
{
    std::string line = "{\"event\":";
    ZKJsonText::AppendString(line, event.name);
    line += ",\"params\":{";
    for (size_t i = 0; i < event.parameters.size(); ++i)
    {
        if (i > 0)
            line += ',';
        ZKJsonText::AppendString(line, event.parameters[i].first);
        line += ':';
        ZKJsonText::AppendString(line, event.parameters[i].second);
    }
    line += "}}";
    return line;
}

bool ZKAnalytics::JsonLinesFileSink::Record(const Event& event)
{
    std::error_code ec;
    if (m_file.has_parent_path())
        std::filesystem::create_directories(m_file.parent_path(), ec);
    std::ofstream out(m_file, std::ios::binary | std::ios::app);
    if (!out)
        return false;
    out << ToJsonLine(event) << '\n';
    out.flush();
    return static_cast<bool>(out);
}

std::shared_ptr<ZKAnalytics::Sink> ZKAnalytics::SetSink(std::shared_ptr<Sink> sink)
{
    std::swap(CurrentSink(), sink);
    return sink;
}

void ZKAnalytics::LogEvent(std::string_view name, const Parameters& parameters)
{
    const std::shared_ptr<Sink> sink = CurrentSink();
    if (!sink)
        return;
    if (!sink->Record(Event{std::string(name), parameters}))
        engine::Log::Warning("analytics: could not record the event " + std::string(name));
}
