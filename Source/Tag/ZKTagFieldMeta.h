#pragma once

#include "ZKTagFieldKind.h"
#include "ZKTagValue.h"

#include <cstddef>
#include <memory>
#include <string_view>

#include "ZKTagData.h"
class ZKTagClassMeta;
class ZKTagEnumMeta;

// What storing a value into a member gave.
enum class ZKTagStoreResult
{
    Stored,
    Duplicate, // a map key that is already present
    WrongType, // a value or record the member cannot hold
};

// One member of a described class: its tag (kind, verbatim tag name, declared
// type) and the accessors the codecs use. Built by the ZK_TAG_* macros of
// ZKTagDescribe.h from the same list that declares the member.
class ZKTagFieldMeta final
{
public:
    // Accessors generated per member; those that do not apply to the kind are null.
    struct Ops
    {
        // Plain members (scalars, enumerations, texts, translation ids, untagged ones).
        ZKTagValue (*get)(const ZKTagData&) = nullptr;
        bool (*set)(ZKTagData&, ZKTagValue&&) = nullptr;
        // Lists and maps.
        size_t (*size)(const ZKTagData&) = nullptr;
        void (*reset)(ZKTagData&, size_t reserve) = nullptr; // a new empty container
        ZKTagValue (*scalarAt)(const ZKTagData&, size_t) = nullptr;
        const ZKTagData* (*recordAt)(const ZKTagData&, size_t) = nullptr;
        ZKTagValue (*keyAt)(const ZKTagData&, size_t) = nullptr;
        ZKTagStoreResult (*append)(ZKTagData&, ZKTagValue&&) = nullptr;
        ZKTagStoreResult (*appendRecord)(ZKTagData&, std::unique_ptr<ZKTagData>&&) = nullptr;
        ZKTagStoreResult (*insert)(ZKTagData&, ZKTagValue&& key, ZKTagValue&& value) = nullptr;
        ZKTagStoreResult (*insertRecord)(ZKTagData&, ZKTagValue&& key,
                                         std::unique_ptr<ZKTagData>&&) = nullptr;
        // Nested records (Class members).
        const ZKTagData* (*object)(const ZKTagData&) = nullptr;
        ZKTagStoreResult (*setObject)(ZKTagData&, std::unique_ptr<ZKTagData>&&) = nullptr;
    };

    ZKTagFieldKind Kind = ZKTagFieldKind::None; // None: untagged
    std::string_view MemberName;
    std::string_view TagName;  // verbatim, trailing blanks included
    std::string_view TypeName; // full type name of the declared type
    std::string_view TextName; // Translation: the member that receives the text

    // Lists: the element; maps: key and value; Class: the value is the record type.
    ZKTagFieldKind ElementKind = ZKTagFieldKind::None;
    ZKTagFieldKind KeyKind = ZKTagFieldKind::None;
    std::string_view ElementTypeName;
    std::string_view KeyTypeName;
    // The record class of list elements, map values or a Class member; null
    // for plain values. A function, so classes may refer to each other.
    const ZKTagClassMeta& (*RecordClass)() = nullptr;
    const ZKTagEnumMeta& (*EnumMeta)() = nullptr;

    const Ops* Access = nullptr;

    // The key under which the class meta finds the member: the tag name, or
    // the member's own name when it is untagged.
    std::string_view GetKey() const { return Kind == ZKTagFieldKind::None ? MemberName : TagName; }
    bool IsStored() const { return Kind != ZKTagFieldKind::None && Kind != ZKTagFieldKind::Category; }
    bool HoldsRecords() const { return RecordClass != nullptr; }
};
