/*
 * Turns a kind into its member name by expanding the state list into one switch case per entry;
 * None and unlisted values give an empty view.
 */
#include "ZKRenderBlockStateKind.h"

std::string_view ToString(ZKRenderBlockStateKind kind)
{
    switch (kind)
    {
#define ZK_RENDER_BLOCK_STATE_KIND_NAME(name, value, origin)                                                 \
    case ZKRenderBlockStateKind::name:                                                                       \
        return #name;
        ZK_RENDER_BLOCK_STATES(ZK_RENDER_BLOCK_STATE_KIND_NAME)
#undef ZK_RENDER_BLOCK_STATE_KIND_NAME
    case ZKRenderBlockStateKind::None:
        break;
    }
    return {};
}
