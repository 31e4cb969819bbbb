/*
 * Turns the text of a template value into a typed value and takes apart the keys that lead to
 * nested fields. Vectors, colours and lists are built on the same number and split helpers. Apart
 * from the curve, which has its own parser, a failed Parse leaves its target untouched, because
 * results are gathered in locals and stored at the end.
 */
#include "ZKPropertyValue.h"

#include <charconv>

namespace
{
template <class T> bool ParseNumber(std::string_view text, T& out)
{
    text = ZKPropertyValue::Trim(text);
    // from_chars does not accept a leading plus, so "+5" would fail without this.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    T v{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up: "12abc" stops after 12, and "1.5" read as an integer stops
    // at the point, so both are refused. A number outside the range of T sets ec.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty())
        return false;
    out = v;
    return true;
}

// Splits at the separator; an empty text gives no parts.
std::vector<std::string_view> SplitList(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    text = ZKPropertyValue::Trim(text);
    if (text.empty())
        return parts;
    // Empty parts between or after separators are kept: "1,2," gives "1", "2" and "". A number
    // list therefore refuses a trailing comma, while a text list gains an empty entry.
    while (true)
    {
        const size_t at = text.find(separator);
        parts.push_back(ZKPropertyValue::Trim(text.substr(0, at)));
        if (at == std::string_view::npos)
            break;
        text = text.substr(at + 1);
    }
    return parts;
}

// Empty text succeeds with an empty list, so callers that need a fixed count check the size
// themselves.
template <class T> bool ParseNumberList(std::string_view text, std::vector<T>& out)
{
    std::vector<T> values;
    for (std::string_view part : SplitList(text, ','))
    {
        T v{};
        if (!ParseNumber(part, v))
            return false;
        values.push_back(v);
    }
    out = std::move(values);
    return true;
}
} // namespace

bool ZKPropertyValue::Parse(std::string_view text, bool& out)
{
    text = ZKPropertyValue::Trim(text);
    if (text == "true" || text == "True")
        out = true;
    else if (text == "false" || text == "False")
        out = false;
    else
        return false;
    return true;
}

bool ZKPropertyValue::Parse(std::string_view text, int32_t& out)
{
    return ParseNumber(text, out);
}

bool ZKPropertyValue::Parse(std::string_view text, uint32_t& out)
{
    return ParseNumber(text, out);
}

bool ZKPropertyValue::Parse(std::string_view text, float& out)
{
    return ParseNumber(text, out);
}

bool ZKPropertyValue::Parse(std::string_view text, std::string& out)
{
    // Kept as given, blanks included; values from ReadComponentFields arrive already trimmed.
    out = std::string(text);
    return true;
}

bool ZKPropertyValue::Parse(std::string_view text, engine::Vector2& out)
{
    ZKFloatList v;
    if (!ParseNumberList(text, v) || v.size() != 2)
        return false;
    out = {v[0], v[1]};
    return true;
}

bool ZKPropertyValue::Parse(std::string_view text, engine::Color& out)
{
    ZKFloatList v;
    if (!ParseNumberList(text, v) || v.size() < 3 || v.size() > 4)
        return false;
    // Three numbers mean opaque: "1, 0, 0" becomes 1, 0, 0, 1. The components are not held to a
    // range.
    out = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
    return true;
}

bool ZKPropertyValue::Parse(std::string_view text, ZKCurve& out)
{
    return out.Parse(text);
}

bool ZKPropertyValue::Parse(std::string_view text, ZKIntList& out)
{
    return ParseNumberList(text, out);
}

bool ZKPropertyValue::Parse(std::string_view text, ZKFloatList& out)
{
    return ParseNumberList(text, out);
}

bool ZKPropertyValue::Parse(std::string_view text, ZKColorList& out)
{
    ZKColorList colors;
    for (std::string_view part : SplitList(text, ';'))
    {
        engine::Color c;
        if (!Parse(part, c))
            return false;
        colors.push_back(c);
    }
    out = std::move(colors);
    return true;
}

bool ZKPropertyValue::Parse(std::string_view text, ZKStringList& out)
{
    ZKStringList texts;
    for (std::string_view part : SplitList(text, ';'))
        texts.emplace_back(part);
    out = std::move(texts);
    return true;
}

std::pair<std::string_view, std::string_view> ZKPropertyValue::SplitKey(std::string_view key)
{
    // The '.' or '[' stays at the front of the second part, because Set and ParseIndex use it to
    // tell a nested record from a list element.
    const size_t at = key.find_first_of(".[");
    if (at == std::string_view::npos)
        return {key, {}};
    return {key.substr(0, at), key.substr(at)};
}

// "[2].m_Field" gives index 2 and tail ".m_Field"; both outputs are written only on success.
bool ZKPropertyValue::ParseIndex(std::string_view rest, size_t& index, std::string_view& tail)
{
    if (rest.empty() || rest.front() != '[')
        return false;
    const size_t close = rest.find(']');
    if (close == std::string_view::npos)
        return false;
    size_t v = 0;
    const std::string_view digits = rest.substr(1, close - 1);
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // Set resizes the list to fit the index, so the limit has to be applied here first: 1023
    // passes, 1024 is refused.
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || digits.empty() || v > MaxListIndex)
        return false;
    index = v;
    tail = rest.substr(close + 1);
    return true;
}

std::string_view ZKPropertyValue::Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // Rows are split at the newline alone, so a CRLF file leaves a carriage return at the end of
    // each.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}
