/*
 * Converts single values between JSON and the types of save records, and turns text into JSON and
 * back. The record and list templates in the header call these overloads for each member. A value
 * of the wrong kind or range throws a Failure that names its path, and the target is assigned only
 * after the checks pass. Parse reports its errors as a result instead.
 */
#include "ZKSaveJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
using Failure = ZKSaveJsonReader::Failure;

// The parser stores non-negative integers as unsigned and negative ones as signed, so both forms
// are handled. Numbers written with a fraction or exponent, even 3.0, are floating point and
// refused. For int32_t, 2147483647 passes and 2147483648 fails.
template <class T> void ReadInteger(const ZKJson& json, T& value, const ZKSaveJsonReader::Path& path)
{
    if (json.is_number_unsigned())
    {
        const uint64_t v = json.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            throw Failure{path.ToString(), "number out of range"};
        value = static_cast<T>(v);
        return;
    }
    if (json.is_number_integer())
    {
        const int64_t v = json.get<int64_t>();
        // The upper bound is compared as unsigned only for positive values; a negative one would
        // wrap to a huge number and be refused. For uint32_t, -1 already fails the lower bound.
        if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
            throw Failure{path.ToString(), "number out of range"};
        value = static_cast<T>(v);
        return;
    }
    throw Failure{path.ToString(), "expected an integer"};
}
} // namespace

// Builds from the root down: an empty root, then "MailData", then "MailData.MailItemList", then
// "[1]" appended without a dot. Parents are reached by pointer into the callers' frames, so the
// text must be made before the throw unwinds them.
std::string ZKSaveJsonReader::Path::ToString() const
{
    std::string out = parent ? parent->ToString() : std::string();
    if (isIndex)
        return out + "[" + std::to_string(index) + "]";
    if (!out.empty() && !name.empty())
        out += '.';
    return out.append(name);
}

ZKJson ZKSaveJsonWriter::ToJson(float value)
{
    // A stored float that is not finite would be written as null and make the
    // whole save unreadable; 0 keeps the rest of it.
    if (!std::isfinite(value))
        return 0.0;
    // The shortest decimal of the float itself, so 0.1f is written as 0.1.
    char text[32];
    // to_chars writes no terminating zero, and strtod below needs one, so the end pointer is kept
    // to add it.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// The numbers 0 and 1 are not taken as booleans.
void ZKSaveJsonReader::FromJson(const ZKJson& json, bool& value, const Path& path)
{
    if (!json.is_boolean())
        throw Failure{path.ToString(), "expected true or false"};
    value = json.get<bool>();
}

void ZKSaveJsonReader::FromJson(const ZKJson& json, int32_t& value, const Path& path)
{
    ReadInteger(json, value, path);
}

void ZKSaveJsonReader::FromJson(const ZKJson& json, uint32_t& value, const Path& path)
{
    ReadInteger(json, value, path);
}

void ZKSaveJsonReader::FromJson(const ZKJson& json, int64_t& value, const Path& path)
{
    ReadInteger(json, value, path);
}

void ZKSaveJsonReader::FromJson(const ZKJson& json, float& value, const Path& path)
{
    if (!json.is_number())
        throw Failure{path.ToString(), "expected a number"};
    const double v = json.get<double>();
    // The shortest decimal of the largest float lies just above it as a
    // double; every double below halfway to 2^128 still rounds to a finite
    // float, so only those beyond are out of range.
    constexpr double FloatMax = std::numeric_limits<float>::max();
    // The largest float is 2^128 - 2^104, so this is the halfway point to 2^128.
    constexpr double RoundsToInfinity = 0x1p128 - 0x1p103;
    // Negating the comparison refuses NaN too, which a plain >= test would let through.
    if (!(std::fabs(v) < RoundsToInfinity))
        throw Failure{path.ToString(), "number out of range"};
    // Clamping turns a value just above the largest float into exactly that float before the
    // narrowing cast.
    value = static_cast<float>(std::clamp(v, -FloatMax, FloatMax));
}

void ZKSaveJsonReader::FromJson(const ZKJson& json, std::string& value, const Path& path)
{
    if (!json.is_string())
        throw Failure{path.ToString(), "expected a text"};
    value = json.get<std::string>();
}

std::string ZKSaveJson::Dump(const ZKJson& json)
{
    return json.dump(-1, ' ', false, ZKJson::error_handler_t::replace);
}

engine::Result<ZKJson> ZKSaveJson::Parse(std::string_view text)
{
    bool tooDeep = false;
    // The outermost container starts at depth 0, so 32 levels pass and the 33rd sets the flag.
    // From then on everything is discarded.
    const ZKJson::parser_callback_t limit = [&tooDeep](int depth, ZKJson::parse_event_t event, ZKJson&)
    {
        if ((event == ZKJson::parse_event_t::object_start || event == ZKJson::parse_event_t::array_start) &&
            depth >= MaxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    ZKJson json = ZKJson::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/false);
    // Must come before the discarded check, because text that is too deep is discarded as well and
    // would be reported as invalid JSON.
    if (tooDeep)
        return engine::MakeError("nested deeper than " + std::to_string(MaxDepth) + " levels");
    if (json.is_discarded())
        return engine::MakeError("not valid JSON");
    return json;
}
