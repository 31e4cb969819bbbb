#include "ZKAnalytics.h"

#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace
{
std::shared_ptr<ZKAnalytics::Sink>& CurrentSink()
{
    static std::shared_ptr<ZKAnalytics::Sink> sink;
    return sink;
}

void AppendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text)
    {
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
            {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                out += buffer;
            }
            else
                out += c; // UTF-8 passes through unchanged
        }
    }
    out += '"';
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
    AppendJsonString(line, event.name);
    line += ",\"params\":{";
    for (size_t i = 0; i < event.parameters.size(); ++i)
    {
        if (i > 0)
            line += ',';
        AppendJsonString(line, event.parameters[i].first);
        line += ':';
        AppendJsonString(line, event.parameters[i].second);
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
