/*
 * Writes and reads small records as one flat JSON object, with the caller's field list as the
 * schema. Reading first checks the shape during the parse, then matches each name to a field and
 * tests its numbers against that field's bounds. The first mismatch refuses the text.
 */
#include "ZKLocalJson.h"

#include <nlohmann/json.hpp>

#include <set>

namespace
{
using Json = nlohmann::ordered_json;

// The stored text is one flat object: lists of numbers one level down,
// nothing deeper, and no name twice (the parsed object would keep only one).
std::optional<Json> ParseFlat(std::string_view text)
{
    bool refused = false;
    std::set<std::string> names;
    // Depth is 0 at the root and 1 for its members, so a root array, a nested object or a list
    // within a list is refused.
    const Json::parser_callback_t check = [&](int depth, Json::parse_event_t event, Json& parsed)
    {
        if ((event == Json::parse_event_t::object_start && depth > 0) ||
            (event == Json::parse_event_t::array_start && depth != 1) ||
            (event == Json::parse_event_t::key && depth == 1 &&
             !names.insert(parsed.get<std::string>()).second))
            refused = true;
        return !refused;
    };
    Json json = Json::parse(text.begin(), text.end(), check, /*allow_exceptions=*/false);
    if (refused || json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

std::optional<int64_t> Number(const Json& json, int64_t min, int64_t max)
{
    if (!json.is_number_integer())
        return std::nullopt;
    // A larger unsigned value would turn negative in the conversion below and might then pass the
    // bounds.
    if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return std::nullopt;
    const int64_t v = json.get<int64_t>();
    if (v < min || v > max)
        return std::nullopt;
    return v;
}
} // namespace

std::string ZKLocalJson::Write(const std::vector<Field>& fields)
{
    Json out = Json::object();
    for (const Field& f : fields)
        out[f.Name] = f.IsList ? Json(f.List) : Json(f.Value);
    return out.dump();
}

// Fields missing from the text keep their values. Fields are filled as they are read, so after a
// false some may already be overwritten.
bool ZKLocalJson::Read(std::string_view text, std::vector<Field>& fields)
{
    if (text.size() > MaxTextLength)
        return false;
    const std::optional<Json> json = ParseFlat(text);
    if (!json)
        return false;
    for (const auto& [name, value] : json->items())
    {
        size_t i = 0;
        while (i < fields.size() && fields[i].Name != name)
            ++i;
        if (i == fields.size())
            return false;
        Field& f = fields[i];
        if (!f.IsList)
        {
            const auto v = Number(value, f.Min, f.Max);
            if (!v)
                return false;
            f.Value = *v;
            continue;
        }
        // The count is checked before the old list is cleared.
        if (!value.is_array() || value.size() > f.MaxCount)
            return false;
        f.List.clear();
        for (const Json& element : value)
        {
            const auto v = Number(element, f.Min, f.Max);
            if (!v)
                return false;
            f.List.push_back(*v);
        }
    }
    return true;
}
