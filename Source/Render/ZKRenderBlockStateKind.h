/*
 * Expands the state list into the kind enumeration and gives the bounds that tell a listed kind
 * from None or a stray value.
 */
#pragma once

#include "ZKRenderBlockStateList.h"

#include <cstdint>
#include <string_view>

enum class ZKRenderBlockStateKind : int32_t
{
    None = 0,
#define ZK_RENDER_BLOCK_STATE_KIND_MEMBER(kind, value, origin) kind = value,
    ZK_RENDER_BLOCK_STATES(ZK_RENDER_BLOCK_STATE_KIND_MEMBER)
#undef ZK_RENDER_BLOCK_STATE_KIND_MEMBER
};

constexpr int32_t ZKRenderBlockStateKindFirst = 1;
// Typed by hand, not derived from the list: a kind added as 22 is rejected by
// IsRenderBlockStateKind until this is raised.
constexpr int32_t ZKRenderBlockStateKindLast = 21;
constexpr int32_t ZKRenderBlockStateKindCount = ZKRenderBlockStateKindLast;

constexpr bool IsRenderBlockStateKind(ZKRenderBlockStateKind kind)
{
    const auto value = static_cast<int32_t>(kind);
    return value >= ZKRenderBlockStateKindFirst && value <= ZKRenderBlockStateKindLast;
}

// The member name; empty for None and values outside the list.
std::string_view ToString(ZKRenderBlockStateKind kind);
