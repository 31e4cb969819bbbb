/*
 * Turns table texts into ZKTagValue and back. ParseByKind picks the storage type from the field
 * kind, and its number cases share ParseNumber, which trims, drops a plus and demands that the
 * whole text is used. Format goes the other way, choosing by the alternative the value holds, and
 * DefaultOf gives the empty value of the type that ParseByKind would yield. No state is kept
 * between calls.
 */
#include "ZKTagValueConverter.h"

#include "ZKTagEnumMeta.h"
#include "ZKTagFieldMeta.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace
{
std::string_view Trim(std::string_view s)
{
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos)
        return {};
    const size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

// from_chars takes no '+'; the tables may write one.
std::string_view DropPlus(std::string_view s)
{
    // A plus before another sign stays, so "+-5" is refused as a number instead of reading as -5;
    // "+5" becomes "5".
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+')
        return s.substr(1);
    return s;
}

template <class T> engine::Result<ZKTagValue> ParseNumber(std::string_view raw)
{
    const std::string_view s = DropPlus(Trim(raw));
    if (s.empty())
        return engine::MakeError("empty number");
    T value{};
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    else
        r = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    // Range is tested before form, so 2147483648 for an Int is called out of range and not
    // malformed.
    if (r.ec == std::errc::result_out_of_range)
        return engine::MakeError("number out of range: '" + std::string(raw) + "'");
    // Stopping early is an error too: "12a" and, for whole numbers, "1.5" leave characters unread.
    // An unsigned type takes no minus, so "-1" fails here for a UInt.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return engine::MakeError("not a number: '" + std::string(raw) + "'");
    return ZKTagValue(value);
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

template <class T> std::string ToChars(T v)
{
    // Room for the longest result: an int64_t takes up to 20 characters and a shortest-form double
    // up to 24, so the call cannot run out of space.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
} // namespace

engine::Result<ZKTagValue> ZKTagValueConverter::ParseByKind(ZKTagFieldKind kind, std::string_view text,
                                                            const ZKTagEnumMeta* enumMeta)
{
    using enum ZKTagFieldKind;
    switch (kind)
    {
    case Int:
        return ParseNumber<int32_t>(text);
    case Int64:
        return ParseNumber<int64_t>(text);
    case UInt:
    case UniqueID:
    case Translation:
        return ParseNumber<uint32_t>(text);
    case UInt64:
        return ParseNumber<uint64_t>(text);
    case Float:
        return ParseNumber<float>(text);
    case Double:
        return ParseNumber<double>(text);
    case Bool:
    {
        const std::string_view t = Trim(text);
        if (EqualsNoCase(t, "True"))
            return ZKTagValue(true);
        if (EqualsNoCase(t, "False"))
            return ZKTagValue(false);
        return engine::MakeError("not True or False: '" + std::string(text) + "'");
    }
    case Enum:
    {
        const std::string_view t = Trim(text);
        // Names come first, numbers second. A number is taken even when no member has it, and a
        // number error gives way to a message that names the enumeration.
        if (enumMeta)
            if (auto v = enumMeta->FindValue(t))
                return ZKTagValue(*v);
        auto number = ParseNumber<int32_t>(t);
        if (number.ok())
            return number;
        return engine::MakeError("'" + std::string(t) + "' is no member of " +
                                 std::string(enumMeta ? enumMeta->GetName() : "the enumeration"));
    }
    default:
        // Text is copied untrimmed, blanks included; a kind without a plain text form ends in the
        // error.
        if (ZKTagIsTextKind(kind))
            return ZKTagValue(std::string(text));
        return engine::MakeError("a " + std::string(ZKTagFieldKindName(kind)) +
                                 " member has no plain text value");
    }
}

engine::Result<ZKTagValue> ZKTagValueConverter::ParseByField(const ZKTagFieldMeta& field,
                                                             std::string_view text)
{
    // EnumMeta is a callable that may be empty; it is called only when set.
    return ParseByKind(field.Kind, text, field.EnumMeta ? &field.EnumMeta() : nullptr);
}

std::string ZKTagValueConverter::Format(const ZKTagValue& value, const ZKTagEnumMeta* enumMeta)
{
    struct Visitor
    {
        const ZKTagEnumMeta* enumMeta;
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(int32_t v) const
        {
            // Only int32_t looks at the enumeration, as that is the type enums travel as. A value
            // 7 without a member becomes "7", which ParseByKind reads back as a number.
            if (enumMeta)
                if (auto name = enumMeta->FindName(v); !name.empty())
                    return std::string(name);
            return ToChars(v);
        }
        std::string operator()(uint32_t v) const { return ToChars(v); }
        std::string operator()(int64_t v) const { return ToChars(v); }
        std::string operator()(uint64_t v) const { return ToChars(v); }
        std::string operator()(float v) const { return ToChars(v); }
        std::string operator()(double v) const { return ToChars(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{enumMeta}, value);
}

ZKTagValue ZKTagValueConverter::DefaultOf(ZKTagFieldKind kind)
{
    using enum ZKTagFieldKind;
    switch (kind)
    {
    // These groupings must stay in step with ParseByKind: a kind that parses into uint32_t has to
    // default to uint32_t as well.
    case Int:
    case Enum:
        return int32_t{};
    case UInt:
    case UniqueID:
    case Translation:
        return uint32_t{};
    case Int64:
        return int64_t{};
    case UInt64:
        return uint64_t{};
    case Float:
        return float{};
    case Double:
        return double{};
    case Bool:
        return false;
    default:
        if (ZKTagIsTextKind(kind))
            return std::string();
        return {};
    }
}
