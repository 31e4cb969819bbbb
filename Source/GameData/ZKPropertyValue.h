#pragma once

// Editor-field values of the tuning records, as template data files write
// them, and the generated field tables of those records.
//
//   bool      true / false (True / False)      int, uint, float   1.5
//   vector    x, y                              colour             r, g, b[, a]
//   curve     t v [in out]; t v [in out]; ...   (ZKCurve)
//   lists     1, 2, 3 (numbers)   r, g, b, a; r, g, b, a (colours)   a; b (texts)
//   records   m_List[2].m_Field = value (a list grows to hold the index)
//
// A record lists its fields once, F(type, member, resetFlag, default...):
// resetFlag Debug marks a debug or test field that InitDebugInfo puts back.

#include "ZKCurve.h"
#include "engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

using ZKIntList = std::vector<int32_t>;
using ZKFloatList = std::vector<float>;
using ZKColorList = std::vector<engine::Color>;
using ZKStringList = std::vector<std::string>;

class ZKPropertyValue final
{
public:
    // A record list never grows past this from one file line.
    static constexpr size_t MaxListIndex = 1023;

    // Without blanks, tabs and a carriage return at either end.
    static std::string_view Trim(std::string_view text);

    static ZKColorList Whites(size_t count) { return ZKColorList(count, engine::Color::White()); }

    static bool Parse(std::string_view text, bool& out);
    static bool Parse(std::string_view text, int32_t& out);
    static bool Parse(std::string_view text, uint32_t& out);
    static bool Parse(std::string_view text, float& out);
    static bool Parse(std::string_view text, std::string& out);
    static bool Parse(std::string_view text, engine::Vector2& out);
    static bool Parse(std::string_view text, engine::Color& out);
    static bool Parse(std::string_view text, ZKCurve& out);
    static bool Parse(std::string_view text, ZKIntList& out);
    static bool Parse(std::string_view text, ZKFloatList& out);
    static bool Parse(std::string_view text, ZKColorList& out);
    static bool Parse(std::string_view text, ZKStringList& out);
    template <class E>
    requires std::is_enum_v<E>
    static bool Parse(std::string_view text, E& out)
    {
        int32_t v = 0;
        if (!Parse(text, v))
            return false;
        out = static_cast<E>(v);
        return true;
    }

    // "m_List[2].m_Field" gives ("m_List", "[2].m_Field"); "m_A.m_B" gives ("m_A", ".m_B").
    static std::pair<std::string_view, std::string_view> SplitKey(std::string_view key);

    // Stores the value into a member: plain members take the whole rest-less
    // key, nested records and record lists pass the rest of the key on.
    template <class T> static bool Set(T& member, std::string_view rest, std::string_view value)
    {
        if constexpr (requires { member.SetField(rest, value); })
        {
            if (rest.size() < 2 || rest.front() != '.')
                return false;
            return member.SetField(rest.substr(1), value);
        }
        else if constexpr (IsRecordList<T>::value)
        {
            size_t index = 0;
            std::string_view tail;
            if (!ParseIndex(rest, index, tail) || tail.size() < 2 || tail.front() != '.')
                return false;
            if (member.size() <= index)
                member.resize(index + 1);
            return member[index].SetField(tail.substr(1), value);
        }
        else
            return rest.empty() && Parse(value, member);
    }

private:
    template <class T> struct IsRecordList : std::false_type
    {
    };
    template <class R>
        struct IsRecordList<std::vector<R>> : std::bool_constant < requires(R r, std::string_view s)
    {
        r.SetField(s, s);
    } > {};

    static bool ParseIndex(std::string_view rest, size_t& index, std::string_view& tail);
};

#define ZK_PROPERTY_MEMBER_(type, member, flag, ...) type member{__VA_ARGS__};
#define ZK_PROPERTY_SET_(type, member, flag, ...)                                                            \
    if (head == #member)                                                                                     \
        return ZKPropertyValue::Set(member, rest, value);
#define ZK_PROPERTY_NAME_(type, member, flag, ...) #member,
#define ZK_PROPERTY_RESET_(type, member, flag, ...) ZK_PROPERTY_RESET_##flag(type, member, __VA_ARGS__)
#define ZK_PROPERTY_RESET_Keep(type, member, ...)
#define ZK_PROPERTY_RESET_Debug(type, member, ...) member = type{__VA_ARGS__};

// Members, SetField and the list of field names of a tuning record.
#define ZK_PROPERTY_FIELDS(FIELDS)                                                                           \
    FIELDS(ZK_PROPERTY_MEMBER_)                                                                              \
    /* False for a field the record does not have or a value it cannot read. */                              \
    bool SetField(std::string_view key, std::string_view value)                                              \
    {                                                                                                        \
        const auto [head, rest] = ZKPropertyValue::SplitKey(key);                                            \
        FIELDS(ZK_PROPERTY_SET_)                                                                             \
        return false;                                                                                        \
    }                                                                                                        \
    static const std::vector<std::string_view>& FieldNames()                                                 \
    {                                                                                                        \
        static const std::vector<std::string_view> names{FIELDS(ZK_PROPERTY_NAME_)};                         \
        return names;                                                                                        \
    }
