/*
 * Turns each analytics call into one Event and hands it to the installed sink. The public methods
 * differ only in how they fill the name, parameters and kind; Keep delivers the record and logs a
 * warning if the sink refuses it. The file sink writes it as a JSON line. The current sink is
 * shared state, and until SetSink installs one, records are dropped.
 */
#include "ZKAnalytics.h"
#include "ZKJsonText.h"

#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace
{
// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
std::shared_ptr<ZKAnalytics::Sink>& CurrentSink()
{
    static std::shared_ptr<ZKAnalytics::Sink> sink;
    return sink;
}
} // namespace

size_t ZKAnalytics::Recorder::Count(std::string_view name) const
{
    size_t n = 0;
    // Compares names only, whatever the kind: a Property and an Event of the same name both count.
    for (const Event& e : m_events)
        n += e.name == name ? 1 : 0;
    return n;
}

std::string ZKAnalytics::ToJsonLine(const Event& event)
{
    std::string line = "{";
    ZKJsonText::AppendString(line, KindName(event.kind));
    line += ':';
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
    // The error code keeps create_directories from throwing; a folder that could not be made shows
    // up as the failed open below.
    std::error_code ec;
    if (m_file.has_parent_path())
        std::filesystem::create_directories(m_file.parent_path(), ec);
    std::ofstream out(m_file, std::ios::binary | std::ios::app);
    if (!out)
        return false;
    out << ToJsonLine(event) << '\n';
    // Flushed before the stream is tested, because a buffered write could otherwise fail after the
    // result was returned.
    out.flush();
    return static_cast<bool>(out);
}

std::shared_ptr<ZKAnalytics::Sink> ZKAnalytics::SetSink(std::shared_ptr<Sink> sink)
{
    // After the swap the parameter holds the former sink, which passes to the caller.
    std::swap(CurrentSink(), sink);
    return sink;
}

namespace
{
void Keep(ZKAnalytics::Event event)
{
    // The copy keeps the sink alive through Record even if SetSink is called meanwhile from inside
    // it.
    const std::shared_ptr<ZKAnalytics::Sink> sink = CurrentSink();
    if (!sink)
        return;
    if (!sink->Record(event))
        engine::Log::Warning("analytics: could not record the " + std::string(ZKAnalytics::KindName(event.kind)) +
                             " " + event.name);
}
} // namespace

std::string_view ZKAnalytics::KindName(Kind kind)
{
    switch (kind)
    {
    case Kind::User: return "user";
    case Kind::Property: return "property";
    case Kind::CustomKey: return "customKey";
    case Kind::Age: return "age";
    case Kind::Gender: return "gender";
    case Kind::Payment: return "payment";
    case Kind::Event: break;
    }
    return "event";
}

void ZKAnalytics::LogEvent(std::string_view name, const Parameters& parameters)
{
    Keep({std::string(name), parameters, Kind::Event});
}

void ZKAnalytics::InitializeUser(std::string_view userId)
{
    // The id takes the place of the name, with no parameters: {"user":"42","params":{}}.
    Keep({std::string(userId), {}, Kind::User});
}

void ZKAnalytics::SetProperty(std::string_view name, std::string_view value)
{
    Keep({std::string(name), {{"Value", std::string(value)}}, Kind::Property});
}

void ZKAnalytics::SetCustomKey(std::string_view key, std::string_view value)
{
    Keep({std::string(key), {{"Value", std::string(value)}}, Kind::CustomKey});
}

void ZKAnalytics::SetAge(int32_t age)
{
    Keep({std::to_string(age), {}, Kind::Age});
}

void ZKAnalytics::SetGender(Gender gender)
{
    Keep({gender == Gender::Female ? "Female" : "Male", {}, Kind::Gender});
}

void ZKAnalytics::LogPayment(std::string_view title, std::string_view productId, int32_t quantity, double price,
                             std::string_view currency, std::string_view transactionId, const Parameters& parameters)
{
    char priceText[32];
    // Two decimals, so 4.9 becomes "4.90"; snprintf cuts longer text to the buffer.
    std::snprintf(priceText, sizeof priceText, "%.2f", price);
    Parameters all = {{"ProductTitle", std::string(title)},
                      {"ProductID", std::string(productId)},
                      {"Quantity", std::to_string(quantity)},
                      {"Price", priceText},
                      {"Currency", std::string(currency)},
                      {"TransactionID", std::string(transactionId)}};
    // The caller's extras follow the six fixed pairs; a repeated key is not merged, so both pairs
    // are written.
    all.insert(all.end(), parameters.begin(), parameters.end());
    Keep({"Payment", std::move(all), Kind::Payment});
}
