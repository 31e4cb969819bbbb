/*
 * Expands one field list twice, first into the members of a record class and then into the field
 * metas that describe them. Each description macro calls a builder template with the member's
 * pointer as a template argument. The builder checks the member's type against its kind at compile
 * time and points Access at a constexpr table of functions. Those functions take a plain
 * ZKTagData, cast it to the owning class and move data through ZKTagValue or owning record
 * pointers, so a caller needs no concrete type. Mismatches at run time come back as false or a
 * ZKTagStoreResult.
 */
#pragma once

// How a record or table class is described: once, in an X-macro list from
// which both its members and its class meta are expanded, so the two cannot
// drift apart. docs/tables.md shows the whole recipe.
//
//   #define ZK_SOUND_DATA_FIELDS(F)
//       F(UniqueID, uint32_t, UID, "UID")
//       F(String, std::string, Name, "Name")
//       F(Enum, ZKSoundType, SoundType, "SoundType")
//       F(Float, float, Volume, "Volume", 1.0f)
//       F(Translation, uint32_t, NameUID, "NameUID", Title)
//       F(None, std::string, Title, "")
//   class ZKSoundData : public ZKTagData
//   {
//       ZK_TAG_CLASS(ZKSoundData, ZKTagData, "SoundData", ZK_SOUND_DATA_FIELDS)
//   };
//
// An entry is F(kind, type, member, "TagName" [, extra]):
//   plain kinds   type is the member's type; extra is its default value
//   None          an untagged member (listed, never stored); extra: default
//   Translation   type uint32_t; extra is the member that receives the text
//   List          type is the element type (a record type or a plain type)
//   Map           type is the key type; extra is the value type
//   Class         type is the record type; the member is a std::unique_ptr
//                 holding a default record from construction

#include "ZKTagClassMeta.h"
#include "ZKTagData.h"
#include "ZKTagEnumMeta.h"
#include "ZKTagFieldKind.h"
#include "ZKTagFieldMeta.h"
#include "ZKTagMap.h"
#include "ZKTagValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// ZKTagData itself is excluded because is_base_of also holds for a class and itself. The test
// needs a complete type, so a record class must be defined before another record lists it as an
// element, map value or object.
template <class T>
inline constexpr bool ZKTagIsRecord = std::is_base_of_v<ZKTagData, T> && !std::is_same_v<T, ZKTagData>;

// The match is exact: an enum or an int16_t is not plain. The container code takes whatever is not
// plain for an owning pointer to a record.
template <class T>
inline constexpr bool ZKTagIsPlain =
    std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

// Records sit behind owning pointers, so a record keeps its address when the vector grows and an
// object of a derived class can be held whole.
template <class T>
using ZKTagListOf = std::conditional_t<ZKTagIsRecord<T>, std::vector<std::unique_ptr<T>>, std::vector<T>>;

// Only the value type is wrapped: with uint32_t and float this is ZKTagMap<uint32_t, float>, with
// a record R it is ZKTagMap<uint32_t, std::unique_ptr<R>>.
template <class K, class V>
using ZKTagMapOf = ZKTagMap<K, std::conditional_t<ZKTagIsRecord<V>, std::unique_ptr<V>, V>>;

// The kind that stores a plain value of a type that has no tag of its own
// (list elements, map keys and values).
template <class T> constexpr ZKTagFieldKind ZKTagKindOfType()
{
    // A type outside the branches, an enum included, ends up as String, so callers must narrow T
    // first: ZKTagDescribeElement tests ZKTagIsPlain and ZKTagMapField asserts the key type. A
    // uint32_t gives UInt here, not UniqueID or Translation.
    if constexpr (ZKTagIsRecord<T>)
        return ZKTagFieldKind::Class;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return ZKTagFieldKind::UInt;
    else if constexpr (std::is_same_v<T, uint64_t>)
        return ZKTagFieldKind::UInt64;
    else if constexpr (std::is_same_v<T, int32_t>)
        return ZKTagFieldKind::Int;
    else if constexpr (std::is_same_v<T, int64_t>)
        return ZKTagFieldKind::Int64;
    else if constexpr (std::is_same_v<T, double>)
        return ZKTagFieldKind::Double;
    else if constexpr (std::is_same_v<T, float>)
        return ZKTagFieldKind::Float;
    else if constexpr (std::is_same_v<T, bool>)
        return ZKTagFieldKind::Bool;
    else
        return ZKTagFieldKind::String;
}

// Whether a member of type T may carry a field tag of kind K. Strict, so the
// value a codec reads by kind always lands in the member unchanged.
template <ZKTagFieldKind K, class T> constexpr bool ZKTagKindFits()
{
    using enum ZKTagFieldKind;
    // Three kinds share uint32_t, so the member's type alone cannot tell them apart; the kind
    // written in the list decides.
    if constexpr (K == Int)
        return std::is_same_v<T, int32_t>;
    else if constexpr (K == Int64)
        return std::is_same_v<T, int64_t>;
    else if constexpr (K == UInt || K == UniqueID || K == Translation)
        return std::is_same_v<T, uint32_t>;
    else if constexpr (K == UInt64)
        return std::is_same_v<T, uint64_t>;
    else if constexpr (K == Float)
        return std::is_same_v<T, float>;
    else if constexpr (K == Double)
        return std::is_same_v<T, double>;
    else if constexpr (K == Bool)
        return std::is_same_v<T, bool>;
    else if constexpr (K == Enum)
    {
        // Nested instead of joined with &&, since underlying_type_t may only be named for an enum.
        // The int32_t rule matches ZKTagToValue and ZKTagFromValue, which carry enums as int32_t.
        if constexpr (std::is_enum_v<T>)
            return std::is_same_v<std::underlying_type_t<T>, int32_t>;
        else
            return false;
    }
    else if constexpr (K == None)
        return ZKTagIsPlain<T> || std::is_enum_v<T>;
    else
        return ZKTagIsTextKind(K) && std::is_same_v<T, std::string>;
}

// Declared ahead because ZKTagTypeName and the specialisations below call each other. The primary
// has no body, so a type without a name stops the build.
template <class T> struct ZKTagContainerName;

// The full type name of a declared type, as headers of the text form name it.
template <class T> std::string_view ZKTagTypeName()
{
    // Field metas keep the returned views, so each branch must give text with static lifetime. A
    // record answers with its C++ class name, not with its tag name.
    if constexpr (std::is_same_v<T, int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, uint32_t>)
        return "uint";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "long";
    else if constexpr (std::is_same_v<T, uint64_t>)
        return "ulong";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_enum_v<T>)
        return ZKTagEnumTraits<T>::TypeName;
    else if constexpr (ZKTagIsRecord<T>)
        return T::TagTypeName;
    else
        return ZKTagContainerName<T>::Get();
}

// Names a list after its element: std::vector<uint32_t> becomes "List<uint>".
template <class T> struct ZKTagContainerName<std::vector<T>>
{
    static std::string_view Get()
    {
        // Static, because the view returned below points into this string; a local one would be
        // gone on return. It is built once per element type, on first use.
        static const std::string name = "List<" + std::string(ZKTagTypeName<T>()) + ">";
        return name;
    }
};
// Drops the owning pointer from the name, so a list of ZKSoundData records reads
// "List<ZKSoundData>". Being more specialised, it wins over the plain vector form.
template <class T> struct ZKTagContainerName<std::vector<std::unique_ptr<T>>>
{
    static std::string_view Get() { return ZKTagContainerName<std::vector<T>>::Get(); }
};
// Joins key and value names with a bare comma: uint32_t to float gives "Map<uint,float>".
template <class K, class V> struct ZKTagContainerName<ZKTagMap<K, V>>
{
    static std::string_view Get()
    {
        // Kept static for the same reason as the list name: the view must outlive the call.
        static const std::string name =
            "Map<" + std::string(ZKTagTypeName<K>()) + "," + std::string(ZKTagTypeName<V>()) + ">";
        return name;
    }
};
// Maps of records share the cached name of the unwrapped form, as lists do.
template <class K, class V> struct ZKTagContainerName<ZKTagMap<K, std::unique_ptr<V>>>
{
    static std::string_view Get() { return ZKTagContainerName<ZKTagMap<K, V>>::Get(); }
};

// Copies the member into a value. An enum travels as its int32_t number, so it needs no
// alternative of its own in ZKTagValue.
template <class T> ZKTagValue ZKTagToValue(const T& v)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<int32_t>(v);
    else
        return v;
}

// Stores only when the value holds exactly the member's type; nothing is converted. An int32_t 5
// offered to a uint32_t member returns false and leaves dst as it was.
template <class T> bool ZKTagFromValue(T& dst, ZKTagValue&& v)
{
    if constexpr (std::is_enum_v<T>)
    {
        if (auto* p = std::get_if<int32_t>(&v))
        {
            // Takes the number as it is, whether or not an enumerator has it.
            dst = static_cast<T>(*p);
            return true;
        }
        return false;
    }
    else
    {
        if (auto* p = std::get_if<T>(&v))
        {
            // Moved so that a string hands over its buffer instead of being copied.
            dst = std::move(*p);
            return true;
        }
        return false;
    }
}

// Left undefined, so that only a pointer to a data member, matched by the specialisation below,
// can be used.
template <auto M> struct ZKTagMemberOf;
// Splits a member pointer such as &ZKSoundData::Volume into its owning class and its type, here
// ZKSoundData and float.
template <class C, class T, T C::*M> struct ZKTagMemberOf<M>
{
    using Owner = C;
    using Type = T;
    // The cast is unchecked: the object must be a C or derived from it. Callers therefore have to
    // pair an object with metas of its own class or of a base.
    static T& Of(ZKTagData& o) { return static_cast<C&>(o).*M; }
    static const T& Of(const ZKTagData& o) { return static_cast<const C&>(o).*M; }
};

// Access for members holding a single value. Each member gets its own instantiation, which is how
// plain function pointers know their member without extra state.
template <auto M> struct ZKTagScalarAccess
{
    using Member = ZKTagMemberOf<M>;
    static ZKTagValue Get(const ZKTagData& o) { return ZKTagToValue(Member::Of(o)); }
    static bool Set(ZKTagData& o, ZKTagValue&& v) { return ZKTagFromValue(Member::Of(o), std::move(v)); }
    // Only the operations that fit this shape are named; the rest keep the defaults of Ops. The
    // table has static storage, so a field meta can keep its address.
    static constexpr ZKTagFieldMeta::Ops ops{.get = &Get, .set = &Set};
};

// Passes ownership from a base pointer to a typed one. On WrongType p still owns its record and
// out is unchanged.
template <class T> ZKTagStoreResult ZKTagAdopt(std::unique_ptr<ZKTagData>&& p, std::unique_ptr<T>& out)
{
    // A null p also gives null here, so an absent record is refused as WrongType. A class derived
    // from T is accepted.
    T* typed = dynamic_cast<T*>(p.get());
    if (!typed)
        return ZKTagStoreResult::WrongType;
    // Released before out takes over, so there is one owner at a time; typed keeps the address.
    // The reset then destroys whatever out held before.
    p.release();
    out.reset(typed);
    return ZKTagStoreResult::Stored;
}

// The second parameter defaults to the member's own type, so callers write only the member pointer
// and the container type picks the specialisation.
template <auto M, class T = typename ZKTagMemberOf<M>::Type> struct ZKTagContainerAccess;

// Lists of plain values, read by index and filled by Reset followed by one Append per element.
template <auto M, class E> struct ZKTagContainerAccess<M, std::vector<E>>
{
    using Member = ZKTagMemberOf<M>;
    static size_t Size(const ZKTagData& o) { return Member::Of(o).size(); }
    static void Reset(ZKTagData& o, size_t n)
    {
        auto& list = Member::Of(o);
        // Assigning a new list drops the old elements, so a second read does not add to the first.
        // The count only reserves room; Append may go beyond it.
        list = typename Member::Type();
        list.reserve(n);
    }
    // The index is not checked and must be below Size.
    static ZKTagValue ScalarAt(const ZKTagData& o, size_t i) { return ZKTagToValue(Member::Of(o)[i]); }
    static ZKTagStoreResult Append(ZKTagData& o, ZKTagValue&& v)
    {
        // Converted into a local first, so a value of the wrong type adds no element.
        E e{};
        if (!ZKTagFromValue(e, std::move(v)))
            return ZKTagStoreResult::WrongType;
        Member::Of(o).push_back(std::move(e));
        return ZKTagStoreResult::Stored;
    }
    static constexpr ZKTagFieldMeta::Ops ops{
        .size = &Size, .reset = &Reset, .scalarAt = &ScalarAt, .append = &Append};
};

// Lists of records. It offers record operations in place of ScalarAt and Append, and is chosen
// over the plain form because it is more specialised.
template <auto M, class E> struct ZKTagContainerAccess<M, std::vector<std::unique_ptr<E>>>
{
    using Member = ZKTagMemberOf<M>;
    static size_t Size(const ZKTagData& o) { return Member::Of(o).size(); }
    static void Reset(ZKTagData& o, size_t n)
    {
        auto& list = Member::Of(o);
        list = typename Member::Type();
        list.reserve(n);
    }
    // The list keeps ownership; the pointer lasts only as long as the record stays in it.
    static const ZKTagData* RecordAt(const ZKTagData& o, size_t i) { return Member::Of(o)[i].get(); }
    static ZKTagStoreResult AppendRecord(ZKTagData& o, std::unique_ptr<ZKTagData>&& p)
    {
        std::unique_ptr<E> e;
        // Adopts before pushing, so a wrong class leaves the list as it was and the record with
        // the caller.
        const ZKTagStoreResult r = ZKTagAdopt(std::move(p), e);
        if (r == ZKTagStoreResult::Stored)
            Member::Of(o).push_back(std::move(e));
        return r;
    }
    static constexpr ZKTagFieldMeta::Ops ops{
        .size = &Size, .reset = &Reset, .recordAt = &RecordAt, .appendRecord = &AppendRecord};
};

// Serves maps of plain values and maps of records with one set of operations; the half that does
// not fit the value type answers with an empty result or WrongType.
template <auto M, class K, class V> struct ZKTagContainerAccess<M, ZKTagMap<K, V>>
{
    using Member = ZKTagMemberOf<M>;
    // Holds for owning pointers, as ZKTagDescribeElement lets only plain values and records
    // through.
    static constexpr bool Records = !ZKTagIsPlain<V>;
    static size_t Size(const ZKTagData& o) { return Member::Of(o).Size(); }
    static void Reset(ZKTagData& o, size_t n)
    {
        auto& map = Member::Of(o);
        map = typename Member::Type();
        map.Reserve(n);
    }
    // KeyAt and the value readers use the same position, so equal indexes give the key and value
    // of one entry.
    static ZKTagValue KeyAt(const ZKTagData& o, size_t i) { return ZKTagToValue(Member::Of(o).At(i).first); }
    static ZKTagValue ScalarAt(const ZKTagData& o, size_t i)
    {
        if constexpr (Records)
            return {};
        else
            return ZKTagToValue(Member::Of(o).At(i).second);
    }
    static const ZKTagData* RecordAt(const ZKTagData& o, size_t i)
    {
        if constexpr (Records)
            return Member::Of(o).At(i).second.get();
        else
            return nullptr;
    }
    static ZKTagStoreResult Insert(ZKTagData& o, ZKTagValue&& key, ZKTagValue&& value)
    {
        if constexpr (Records)
            return ZKTagStoreResult::WrongType;
        else
        {
            K k{};
            V v{};
            // Key and value are both converted before the map is touched, so a mismatch in either
            // inserts nothing.
            if (!ZKTagFromValue(k, std::move(key)) || !ZKTagFromValue(v, std::move(value)))
                return ZKTagStoreResult::WrongType;
            return Member::Of(o).Insert(std::move(k), std::move(v)) ? ZKTagStoreResult::Stored
                                                                    : ZKTagStoreResult::Duplicate;
        }
    }
    static ZKTagStoreResult InsertRecord(ZKTagData& o, ZKTagValue&& key, std::unique_ptr<ZKTagData>&& p)
    {
        if constexpr (!Records)
            return ZKTagStoreResult::WrongType;
        else
        {
            K k{};
            V v;
            if (!ZKTagFromValue(k, std::move(key)))
                return ZKTagStoreResult::WrongType;
            // Tested before adopting, so a duplicate leaves the record with the caller. If key 7
            // comes twice, the second call returns Duplicate and p still owns its record.
            if (Member::Of(o).Contains(k))
                return ZKTagStoreResult::Duplicate;
            const ZKTagStoreResult r = ZKTagAdopt(std::move(p), v);
            // The result of Insert can be ignored, as the key was just found to be absent.
            if (r == ZKTagStoreResult::Stored)
                Member::Of(o).Insert(std::move(k), std::move(v));
            return r;
        }
    }
    static constexpr ZKTagFieldMeta::Ops ops{.size = &Size,
                                             .reset = &Reset,
                                             .scalarAt = &ScalarAt,
                                             .recordAt = &RecordAt,
                                             .keyAt = &KeyAt,
                                             .insert = &Insert,
                                             .insertRecord = &InsertRecord};
};

// Access for a member that owns one record.
template <auto M> struct ZKTagObjectAccess
{
    using Member = ZKTagMemberOf<M>;
    static const ZKTagData* Object(const ZKTagData& o) { return Member::Of(o).get(); }
    static ZKTagStoreResult SetObject(ZKTagData& o, std::unique_ptr<ZKTagData>&& p)
    {
        // Success destroys the record held until now, normally the default one from construction.
        // On failure that record stays, and a null p cannot empty the member.
        return ZKTagAdopt(std::move(p), Member::Of(o));
    }
    static constexpr ZKTagFieldMeta::Ops ops{.object = &Object, .setObject = &SetObject};
};

// A free function whose address fits RecordClass. The nested class's meta is fetched when that
// pointer is called, so describing a field does not build it.
template <class T> const ZKTagClassMeta& ZKTagClassMetaOf()
{
    return T::StaticClassMeta();
}

template <ZKTagFieldKind K, auto M>
ZKTagFieldMeta ZKTagScalarField(std::string_view member, std::string_view tag)
{
    using T = typename ZKTagMemberOf<M>::Type;
    // Makes a wrong pairing, such as Float with an int32_t member, a build error rather than a
    // failed store while loading.
    static_assert(ZKTagKindFits<K, T>(), "the member's type does not fit its field kind");
    ZKTagFieldMeta f;
    f.Kind = K;
    f.MemberName = member;
    // Untagged members get an empty tag whatever the list says.
    f.TagName = K == ZKTagFieldKind::None ? std::string_view{} : tag;
    f.TypeName = ZKTagTypeName<T>();
    // Decided by the member's type, not its kind, so an untagged enum member carries its enum meta
    // too.
    if constexpr (std::is_enum_v<T>)
        f.EnumMeta = &ZKTagEnumTraits<T>::Meta;
    f.Access = &ZKTagScalarAccess<M>::ops;
    return f;
}

// Describes a uint32_t id together with the string member that shows its text.
template <auto M, auto TextMember>
ZKTagFieldMeta ZKTagTranslationField(std::string_view member, std::string_view tag, std::string_view textName)
{
    // TextMember serves only this check; the meta keeps the member's name, not a pointer to it.
    static_assert(std::is_same_v<typename ZKTagMemberOf<TextMember>::Type, std::string>,
                  "a translation's text member must be a std::string");
    // Goes through the scalar builder, which also asserts that the id is a uint32_t.
    ZKTagFieldMeta f = ZKTagScalarField<ZKTagFieldKind::Translation, M>(member, tag);
    f.TextName = textName;
    return f;
}

// The element of a list or the value of a map: a plain value, or an owning
// pointer to a record.
template <class E> void ZKTagDescribeElement(ZKTagFieldMeta& f)
{
    // Looks at the stored type, so a record arrives here as std::unique_ptr<R> and is unwrapped to
    // R.
    if constexpr (ZKTagIsPlain<E>)
    {
        f.ElementKind = ZKTagKindOfType<E>();
        f.ElementTypeName = ZKTagTypeName<E>();
    }
    else
    {
        using R = typename E::element_type;
        static_assert(ZKTagIsRecord<R>, "list elements and map values are plain values or records");
        f.ElementKind = ZKTagFieldKind::Class;
        f.ElementTypeName = ZKTagTypeName<R>();
        // Stores the function, not its result.
        f.RecordClass = &ZKTagClassMetaOf<R>;
    }
}

template <auto M> ZKTagFieldMeta ZKTagListField(std::string_view member, std::string_view tag)
{
    using L = typename ZKTagMemberOf<M>::Type;
    using E = typename L::value_type;
    ZKTagFieldMeta f;
    f.Kind = ZKTagFieldKind::List;
    f.MemberName = member;
    f.TagName = tag;
    // Names the whole list, while ElementTypeName names one element: "List<uint>" against "uint".
    f.TypeName = ZKTagTypeName<L>();
    ZKTagDescribeElement<E>(f);
    f.Access = &ZKTagContainerAccess<M>::ops;
    return f;
}

template <auto M> ZKTagFieldMeta ZKTagMapField(std::string_view member, std::string_view tag)
{
    using Map = typename ZKTagMemberOf<M>::Type;
    // The lambda exists to deduce K and V from the map type. Its argument is a null pointer that
    // is not dereferenced, so no map is created.
    return [&]<class K, class V>(ZKTagMap<K, V>*)
    {
        // Restricts keys to types that ZKTagKindOfType can name; an enum key does not compile.
        static_assert(std::is_same_v<K, uint32_t> || std::is_same_v<K, int32_t>,
                      "map keys are 32-bit integers");
        ZKTagFieldMeta f;
        f.Kind = ZKTagFieldKind::Map;
        f.MemberName = member;
        f.TagName = tag;
        f.TypeName = ZKTagTypeName<Map>();
        f.KeyKind = ZKTagKindOfType<K>();
        f.KeyTypeName = ZKTagTypeName<K>();
        ZKTagDescribeElement<V>(f);
        f.Access = &ZKTagContainerAccess<M>::ops;
        return f;
    }(static_cast<Map*>(nullptr));
}

template <auto M> ZKTagFieldMeta ZKTagClassField(std::string_view member, std::string_view tag)
{
    using R = typename ZKTagMemberOf<M>::Type::element_type;
    static_assert(ZKTagIsRecord<R>, "a Class member holds a record");
    ZKTagFieldMeta f;
    f.Kind = ZKTagFieldKind::Class;
    f.MemberName = member;
    f.TagName = tag;
    f.TypeName = ZKTagTypeName<R>();
    // Repeats the record's kind and type as element data, so lists, maps and single objects of
    // records all give their class in the same fields.
    f.ElementKind = ZKTagFieldKind::Class;
    f.ElementTypeName = f.TypeName;
    f.RecordClass = &ZKTagClassMetaOf<R>;
    f.Access = &ZKTagObjectAccess<M>::ops;
    return f;
}

// Gives the link to the base class's meta, or null where the base has none, which ends the chain.
template <class Base> const ZKTagClassMeta* ZKTagBaseMetaOf()
{
    if constexpr (requires { Base::StaticClassMeta(); })
        return &Base::StaticClassMeta();
    else
        return nullptr;
}

// The factory stored in the class meta. The record comes back as a ZKTagData pointer, and
// ZKTagAdopt recovers its type when it is stored.
template <class T> std::unique_ptr<ZKTagData> ZKTagCreate()
{
    return std::make_unique<T>();
}

// Member declarations, by kind.
#define ZK_TAG_MEMBER_(kind, type, member, tag, ...) ZK_TAG_MEMBER_##kind(type, member, __VA_ARGS__)
// The extra becomes the initialiser: 1.0f gives "float Volume{1.0f};". Without one the braces are
// empty, so numbers start at zero and bools at false. Braces also reject a narrowing default such
// as 1.5 for an int32_t.
#define ZK_TAG_MEMBER_PLAIN_(type, member, ...) type member{__VA_ARGS__};
// The kind is pasted onto the macro prefix, so a scalar kind needs an alias here and another among
// the descriptions below; without them its entry does not compile.
#define ZK_TAG_MEMBER_None ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Int ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Int64 ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_UInt ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_UInt64 ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Float ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Double ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_String ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Bool ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Prefab ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Sound ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Material ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Shader ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Texture ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_UniqueID ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Sprite ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Atlas ZK_TAG_MEMBER_PLAIN_
#define ZK_TAG_MEMBER_Enum ZK_TAG_MEMBER_PLAIN_
// The extra names the text member and is no default, so it is dropped and the id starts at zero.
#define ZK_TAG_MEMBER_Translation(type, member, ...) type member{};
// Starts empty; ZKTagListOf decides whether elements are stored directly or through owning
// pointers.
#define ZK_TAG_MEMBER_List(type, member, ...) ZKTagListOf<type> member;
// Here the extra is the value type, not a default.
#define ZK_TAG_MEMBER_Map(type, member, ...) ZKTagMapOf<type, __VA_ARGS__> member;
// Creates the record at once, so readers find an object even if the field is never stored. The
// owning pointer makes the enclosing class non-copyable.
#define ZK_TAG_MEMBER_Class(type, member, ...) std::unique_ptr<type> member = std::make_unique<type>();

// Member descriptions, by kind.
#define ZK_TAG_FIELD_(kind, type, member, tag, ...) ZK_TAG_FIELD_##kind(kind, member, tag, __VA_ARGS__)
// Ends in a comma so that consecutive entries form one initialiser list, where a trailing comma is
// allowed. The default value is ignored, as the member declaration already applies it.
#define ZK_TAG_FIELD_PLAIN_(kind, member, tag, ...)                                                          \
    ZKTagScalarField<ZKTagFieldKind::kind, &ZKTagSelf::member>(#member, tag),
#define ZK_TAG_FIELD_None ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Int ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Int64 ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_UInt ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_UInt64 ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Float ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Double ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_String ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Bool ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Prefab ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Sound ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Material ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Shader ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Texture ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_UniqueID ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Sprite ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Atlas ZK_TAG_FIELD_PLAIN_
#define ZK_TAG_FIELD_Enum ZK_TAG_FIELD_PLAIN_
// Pointer and name both come from the same word, so renaming the text member in one place only
// breaks the build. An entry without the extra does not compile.
#define ZK_TAG_FIELD_Translation(kind, member, tag, text)                                                    \
    ZKTagTranslationField<&ZKTagSelf::member, &ZKTagSelf::text>(#member, tag, #text),
// The element type is not passed on; the builder reads it from the member just declared, and the
// map and class forms do likewise.
#define ZK_TAG_FIELD_List(kind, member, tag, ...) ZKTagListField<&ZKTagSelf::member>(#member, tag),
#define ZK_TAG_FIELD_Map(kind, member, tag, ...) ZKTagMapField<&ZKTagSelf::member>(#member, tag),
#define ZK_TAG_FIELD_Class(kind, member, tag, ...) ZKTagClassField<&ZKTagSelf::member>(#member, tag),

// The body of a described class. ZKTagSelf lets the field macros name the class, which they do not
// receive. The meta is a local static, built on the first call, when all members are declared, so
// an entry may point to a text member further down. It lists only this class's fields; inherited
// ones are reached through the base meta. GetTagClassMeta gives the meta of the object's actual
// class through a ZKTagData reference. Members after the macro are public unless a new access
// label follows.
#define ZK_TAG_BODY_(Self, BaseT, TagKind, TagNameText, FIELDS)                                              \
public:                                                                                                      \
    using ZKTagSelf = Self;                                                                                  \
    using ZKTagBase = BaseT;                                                                                 \
    using BaseT::BaseT;                                                                                      \
    /* read only where the class is another's field */                                                       \
    [[maybe_unused]] static constexpr std::string_view TagTypeName = #Self;                                  \
    FIELDS(ZK_TAG_MEMBER_)                                                                                   \
    static const ZKTagClassMeta& StaticClassMeta()                                                           \
    {                                                                                                        \
        static const ZKTagClassMeta meta(                                                                    \
            ZKTagFieldKind::TagKind, #Self, TagNameText, ZKTagBaseMetaOf<BaseT>(),                           \
            std::vector<ZKTagFieldMeta>{FIELDS(ZK_TAG_FIELD_)}, &ZKTagCreate<Self>);                         \
        return meta;                                                                                         \
    }                                                                                                        \
    const ZKTagClassMeta* GetTagClassMeta() const override                                                   \
    {                                                                                                        \
        return &StaticClassMeta();                                                                           \
    }

// A record class: ZK_TAG_CLASS(ZKSoundData, ZKTagData, "SoundData", ZK_SOUND_DATA_FIELDS)
#define ZK_TAG_CLASS(Self, BaseT, TagNameText, FIELDS) ZK_TAG_BODY_(Self, BaseT, Class, TagNameText, FIELDS)
// A table class: ZK_TAG_CATEGORY(ZKSoundCategory, ZKTagCategory, "SoundCategory", ZK_SOUND_CATEGORY_FIELDS)
#define ZK_TAG_CATEGORY(Self, BaseT, TagNameText, FIELDS)                                                    \
    ZK_TAG_BODY_(Self, BaseT, Category, TagNameText, FIELDS)
