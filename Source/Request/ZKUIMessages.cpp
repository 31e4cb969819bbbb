/*
 * Maps a message id to its member name through a switch expanded from ZK_MESSAGE_KINDS, so list
 * entries need no edit here.
 */
#include "ZKUIMessages.h"

std::string_view ZKMessageKindName(int32_t id)
{
    switch (static_cast<ZKMessageKind>(id))
    {
#define ZK_MESSAGE_KIND_NAME(value, member)                                                                  \
    case ZKMessageKind::member:                                                                              \
        return #member;
        ZK_MESSAGE_KINDS(ZK_MESSAGE_KIND_NAME)
#undef ZK_MESSAGE_KIND_NAME
    }
    return {};
}
