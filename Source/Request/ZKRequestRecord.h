#pragma once

#include "ZKRequestKindList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

enum class ZKRequestKind : int32_t
{
    None = 0,
#define ZK_REQUEST_KIND_MEMBER(value, member, stem) member = value,
    ZK_REQUEST_KINDS(ZK_REQUEST_KIND_MEMBER)
#undef ZK_REQUEST_KIND_MEMBER
};

constexpr int32_t ZKRequestKindCount = 66; // None and the 65 kinds
#define ZK_REQUEST_KIND_COUNT_ONE(value, member, stem) +1
static_assert(1 ZK_REQUEST_KINDS(ZK_REQUEST_KIND_COUNT_ONE) == ZKRequestKindCount);
#undef ZK_REQUEST_KIND_COUNT_ONE

// The member name ("EnterNormalStage_Level"); empty outside the kinds.
std::string_view ZKRequestKindName(ZKRequestKind kind);
bool ZKIsRequestKind(int32_t value);

#define ZK_REQUEST_FORWARD(value, member, stem)                                                              \
    struct ZK##stem##Request;                                                                                \
    struct ZK##stem##Response;
ZK_REQUEST_KINDS(ZK_REQUEST_FORWARD)
#undef ZK_REQUEST_FORWARD

// Which kind a record class belongs to, and whether it is the answer. Only
// the classes of the kind list have traits, so no other class can become a
// record.
template <class R> struct ZKRecordTraits;
// The two record classes of a kind.
template <ZKRequestKind K> struct ZKRequestTraits;

#define ZK_REQUEST_TRAITS(value, member, stem)                                                               \
    template <> struct ZKRecordTraits<ZK##stem##Request>                                                     \
    {                                                                                                        \
        static constexpr ZKRequestKind Kind = ZKRequestKind::member;                                         \
        static constexpr bool IsResponse = false;                                                            \
    };                                                                                                       \
    template <> struct ZKRecordTraits<ZK##stem##Response>                                                    \
    {                                                                                                        \
        static constexpr ZKRequestKind Kind = ZKRequestKind::member;                                         \
        static constexpr bool IsResponse = true;                                                             \
    };                                                                                                       \
    template <> struct ZKRequestTraits<ZKRequestKind::member>                                                \
    {                                                                                                        \
        using Request = ZK##stem##Request;                                                                   \
        using Response = ZK##stem##Response;                                                                 \
    };
ZK_REQUEST_KINDS(ZK_REQUEST_TRAITS)
#undef ZK_REQUEST_TRAITS

template <ZKRequestKind K> using ZKRequestOfKind = typename ZKRequestTraits<K>::Request;
template <ZKRequestKind K> using ZKResponseOfKind = typename ZKRequestTraits<K>::Response;

template <class Self> class ZKRecordOf;

// The base of every request and response record. Its kind and direction are
// fixed by the record's class (ZKRecordOf) and never change, so a record whose
// kind says Login is a ZKLoginRequest or a ZKLoginResponse and nothing else.
class ZKRequestRecord
{
public:
    virtual ~ZKRequestRecord() = default;

    bool IsSuccess = true;
    const ZKRequestKind RequestKind;

    bool IsResponse() const { return m_isResponse; }

private:
    ZKRequestRecord(ZKRequestKind kind, bool isResponse) : RequestKind(kind), m_isResponse(isResponse) {}
    template <class> friend class ZKRecordOf;

    const bool m_isResponse;
};

// The base a record class names itself in: struct ZKLoginRequest final :
// ZKRecordOf<ZKLoginRequest>. Only the named class can build it.
template <class Self> class ZKRecordOf : public ZKRequestRecord
{
public:
    static constexpr ZKRequestKind Kind = ZKRecordTraits<Self>::Kind;

private:
    friend Self;
    ZKRecordOf() : ZKRequestRecord(ZKRecordTraits<Self>::Kind, ZKRecordTraits<Self>::IsResponse) {}
};

// A record class: ZK_RECORD(ZKLoginRequest) { fields };
#define ZK_RECORD(Name) struct Name final : ZKRecordOf<Name>

using ZKRequestRecordPtr = std::shared_ptr<ZKRequestRecord>;
// Every request answers through this, with its response (also a refused one).
using ZKRequestCallback = std::function<void(const ZKRequestRecordPtr&)>;

// The record as the class R when it is one; none otherwise. Callers read
// their response through this instead of casting.
template <class R> const R* ZKRecordAs(const ZKRequestRecord* record)
{
    if (!record || record->RequestKind != ZKRecordTraits<R>::Kind ||
        record->IsResponse() != ZKRecordTraits<R>::IsResponse || typeid(*record) != typeid(R))
        return nullptr;
    return static_cast<const R*>(record);
}
template <class R> const R* ZKRecordAs(const ZKRequestRecordPtr& record)
{
    return ZKRecordAs<R>(record.get());
}
