/*
 * Builds the kind enumeration and its name lookup from one X-macro list, so a kind added to the
 * list gains its enumerator and its name together. Two constexpr predicates then sort the kinds:
 * the scalar test hands whatever it does not list to the text test, so every text kind is also
 * scalar. None, Category, Map, List and Class belong to neither group. The predicates list their
 * kinds by hand, so a new entry in the list answers false in both until it is added there.
 */
#pragma once

#include <cstdint>
#include <string_view>

// The field kinds of the data tables. The numbers are part of both table forms.
#define ZK_TAG_FIELD_KINDS(X)                                                                                \
    X(Int, 1)                                                                                                \
    X(Int64, 2)                                                                                              \
    X(UInt, 3)                                                                                               \
    X(UInt64, 4)                                                                                             \
    X(Float, 5)                                                                                              \
    X(Double, 6)                                                                                             \
    X(String, 7)                                                                                             \
    X(Bool, 8)                                                                                               \
    X(Prefab, 9)                                                                                             \
    X(Sound, 10)                                                                                             \
    X(Material, 11)                                                                                          \
    X(Shader, 12)                                                                                            \
    X(Texture, 13)                                                                                           \
    X(Category, 14)                                                                                          \
    X(Map, 15)                                                                                               \
    X(List, 16)                                                                                              \
    X(Class, 17)                                                                                             \
    X(UniqueID, 18)                                                                                          \
    X(Sprite, 19)                                                                                            \
    X(Atlas, 20)                                                                                             \
    X(Enum, 21)                                                                                              \
    X(Translation, 22)

// None marks an untagged member: listed in its class meta, never stored.
enum class ZKTagFieldKind : int32_t
{
    // Stands outside the list, whose numbers start at 1, so code expanded from the list has to
    // treat None separately.
    None = 0,
#define ZK_TAG_KIND_MEMBER_(name, value) name = value,
    ZK_TAG_FIELD_KINDS(ZK_TAG_KIND_MEMBER_)
#undef ZK_TAG_KIND_MEMBER_
};

// The member name of a kind ("UniqueID"); empty for None.
constexpr std::string_view ZKTagFieldKindName(ZKTagFieldKind kind)
{
    // There is no default: a number cast to the enumeration that matches no member passes through
    // the switch to the empty result, just as None does.
    switch (kind)
    {
#define ZK_TAG_KIND_NAME_(name, value)                                                                       \
    case ZKTagFieldKind::name:                                                                               \
        return #name;
        // Each entry becomes one case, so X(Int, 1) gives a case for Int returning "Int". The view
        // points at a string literal and stays valid for the whole run.
        ZK_TAG_FIELD_KINDS(ZK_TAG_KIND_NAME_)
#undef ZK_TAG_KIND_NAME_
    case ZKTagFieldKind::None:
        break;
    }
    return {};
}

// Kinds whose value is a text (asset names and paths are texts too).
constexpr bool ZKTagIsTextKind(ZKTagFieldKind kind)
{
    // ZKTagScalarCodec reads and writes a std::string for exactly these kinds, so a kind added
    // here changes its stored form as well.
    switch (kind)
    {
    case ZKTagFieldKind::String:
    case ZKTagFieldKind::Prefab:
    case ZKTagFieldKind::Sound:
    case ZKTagFieldKind::Material:
    case ZKTagFieldKind::Shader:
    case ZKTagFieldKind::Texture:
    case ZKTagFieldKind::Sprite:
    case ZKTagFieldKind::Atlas:
        return true;
    default:
        return false;
    }
}

// Kinds stored as one plain value (numbers, truth values, texts).
constexpr bool ZKTagIsScalarKind(ZKTagFieldKind kind)
{
    switch (kind)
    {
    case ZKTagFieldKind::Int:
    case ZKTagFieldKind::Int64:
    case ZKTagFieldKind::UInt:
    case ZKTagFieldKind::UInt64:
    case ZKTagFieldKind::Float:
    case ZKTagFieldKind::Double:
    case ZKTagFieldKind::Bool:
    case ZKTagFieldKind::UniqueID:
    case ZKTagFieldKind::Enum:
    // Translation counts as a number, not a text: the codec stores its uint32_t id.
    case ZKTagFieldKind::Translation:
        return true;
    default:
        // Sprite (19) is not listed above, so it gets here and the text test answers true; List
        // (16) takes the same way and gets false.
        return ZKTagIsTextKind(kind);
    }
}
