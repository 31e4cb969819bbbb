#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The members of an enumeration stored in the tables, by name and value, so
// the text form can write and read them by member name.
class ZKTagEnumMeta final
{
public:
    using Member = std::pair<std::string_view, int32_t>;

    ZKTagEnumMeta(std::string_view name, std::vector<Member> members)
        : m_name(name), m_members(std::move(members))
    {
    }

    std::string_view GetName() const { return m_name; }
    const std::vector<Member>& GetMembers() const { return m_members; }

    // Letter case is significant, as in member names.
    std::optional<int32_t> FindValue(std::string_view memberName) const
    {
        for (const auto& [name, value] : m_members)
            if (name == memberName)
                return value;
        return std::nullopt;
    }

    // The first member with that value; empty when none has it.
    std::string_view FindName(int32_t value) const
    {
        for (const auto& [name, v] : m_members)
            if (v == value)
                return name;
        return {};
    }

private:
    std::string_view m_name;
    std::vector<Member> m_members;
};

// Specialised by ZK_TAG_ENUM for every enumeration a table field may hold.
template <class E> struct ZKTagEnumTraits;

#define ZK_TAG_ENUM_MEMBER_(member, value) member = value,
#define ZK_TAG_ENUM_ENTRY_(member, value) {#member, value},

// Declares `enum class Name : int32_t` from an X-macro list of (member, value)
// and its member table:
//   #define ZK_SOUND_TYPES(X) X(None, 0) X(Effect, 1) X(Music, 2)
//   ZK_TAG_ENUM(ZKSoundType, ZK_SOUND_TYPES)
#define ZK_TAG_ENUM(Name, LIST)                                                                              \
    enum class Name : int32_t                                                                                \
    {                                                                                                        \
        LIST(ZK_TAG_ENUM_MEMBER_)                                                                            \
    };                                                                                                       \
    template <> struct ZKTagEnumTraits<Name>                                                                 \
    {                                                                                                        \
        static constexpr std::string_view TypeName = #Name;                                                  \
        static const ZKTagEnumMeta& Meta()                                                                   \
        {                                                                                                    \
            static const ZKTagEnumMeta meta(#Name, {LIST(ZK_TAG_ENUM_ENTRY_)});                              \
            return meta;                                                                                     \
        }                                                                                                    \
    };
