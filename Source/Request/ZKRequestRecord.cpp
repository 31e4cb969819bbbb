/*
 * Names a request kind by its member in the kind list and tests whether a raw number is in the
 * kinds' range.
 */
#include "ZKRequestRecord.h"

std::string_view ZKRequestKindName(ZKRequestKind kind)
{
    switch (kind)
    {
#define ZK_REQUEST_KIND_NAME(value, member, stem)                                                            \
    case ZKRequestKind::member:                                                                              \
        return #member;
        ZK_REQUEST_KINDS(ZK_REQUEST_KIND_NAME)
#undef ZK_REQUEST_KIND_NAME
    case ZKRequestKind::None:
        break;
    }
    return {};
}

bool ZKIsRequestKind(int32_t value)
{
    // 0 is None, so 1 to 65 pass.
    return value >= 1 && value < ZKRequestKindCount;
}
