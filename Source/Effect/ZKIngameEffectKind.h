#pragma once

#include "ZKIngameEffectKindList.h"

#include <cstdint>
#include <string_view>

enum class ZKIngameEffectKind : int32_t
{
#define ZK_EFFECT_KIND_MEMBER_(value, kind, path, component) kind = value,
    ZK_INGAME_EFFECT_KINDS(ZK_EFFECT_KIND_MEMBER_)
#undef ZK_EFFECT_KIND_MEMBER_
    // No kind: an effect before its first Initialize; the pool keeps no queue for it.
    MaxCount,
};

inline constexpr int32_t ZKIngameEffectKindCount = static_cast<int32_t>(ZKIngameEffectKind::MaxCount);

constexpr bool ZKIsEffectKind(ZKIngameEffectKind kind)
{
    return static_cast<int32_t>(kind) >= 0 && kind < ZKIngameEffectKind::MaxCount;
}

// The kind's template path; empty for MaxCount and values outside the list.
std::string_view ZKGetEffectTemplatePath(ZKIngameEffectKind kind);
std::string_view ZKGetEffectKindName(ZKIngameEffectKind kind);

// Where on screen an effect hangs.
enum class ZKEffectDepthType : int32_t
{
    Low = 0,
    Medium = 1,
    High = 2,
    Floor = 3,
};

// One kind's clip (ZKEffectClipDefaults.h).
struct ZKEffectClip
{
    float Length = 0.0f;
    // When the clip raises its end event; below 0: it raises none.
    float EventTime = -1.0f;
    // A flight's time from start to target.
    float MoveTime = 0.0f;
    // The sprite of the effect atlas its look starts from.
    const char* Sprite = "";
};

// Every kind's clip, starting from the defaults; tests and tools change
// single entries.
class ZKEffectClipTable final
{
public:
    ZKEffectClipTable();
    const ZKEffectClip& Get(ZKIngameEffectKind kind) const;
    void Set(ZKIngameEffectKind kind, const ZKEffectClip& clip);
    static const ZKEffectClipTable& Defaults();

private:
    ZKEffectClip m_clips[ZKIngameEffectKindCount + 1];
};
