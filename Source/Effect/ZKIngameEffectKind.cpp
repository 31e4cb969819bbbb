/*
 * Turns the effect kind list and the clip default list into compile-time checks and run-time
 * lookups. Sequence and ClipRows make the build fail when either list breaks its rules, so the
 * lookups can rely on values running from 0 to 141. The path and name functions are switches
 * expanded from the kind list, while ZKEffectClipTable keeps its clips in an array indexed by the
 * kind's value.
 */
#include "ZKIngameEffectKind.h"

#include "ZKEffectClipDefaults.h"

namespace
{
// Gives the number of rows, or -1 as soon as a value differs from its position. Values 0, 1, 3
// fail at the third row, where next is 2. A new kind therefore goes at the end with the next
// number, and the 142 below grows with it.
constexpr int Sequence()
{
    int next = 0;
#define ZK_EFFECT_KIND_CHECK_(value, kind, path, component)                                                  \
    if (value != next)                                                                                       \
        return -1;                                                                                           \
    ++next;
    ZK_INGAME_EFFECT_KINDS(ZK_EFFECT_KIND_CHECK_)
#undef ZK_EFFECT_KIND_CHECK_
    return next;
}
static_assert(Sequence() == 142, "effect kinds run from 0 without a gap");

// An event time equal to the length passes, and so does a negative one, which means the clip
// raises no event.
constexpr int ClipRows()
{
    int rows = 0;
#define ZK_EFFECT_CLIP_COUNT_(kind, length, eventTime, moveTime, sprite)                                     \
    if (!(length > 0.0f) || eventTime > length || moveTime < 0.0f)                                           \
        return -1;                                                                                           \
    ++rows;
    ZK_EFFECT_CLIP_DEFAULTS(ZK_EFFECT_CLIP_COUNT_)
#undef ZK_EFFECT_CLIP_COUNT_
    return rows;
}
static_assert(ClipRows() == 142, "one clip per kind, each with a length and its event inside it");
} // namespace

std::string_view ZKGetEffectTemplatePath(ZKIngameEffectKind kind)
{
    switch (kind)
    {
#define ZK_EFFECT_KIND_PATH_(value, kind, path, component)                                                   \
    case ZKIngameEffectKind::kind:                                                                           \
        return path;
        ZK_INGAME_EFFECT_KINDS(ZK_EFFECT_KIND_PATH_)
#undef ZK_EFFECT_KIND_PATH_
    case ZKIngameEffectKind::MaxCount:
        break;
    }
    // Reached by MaxCount and by numbers cast from outside the list; callers test for the empty
    // view.
    return {};
}

std::string_view ZKGetEffectKindName(ZKIngameEffectKind kind)
{
    switch (kind)
    {
#define ZK_EFFECT_KIND_NAME_(value, kind, path, component)                                                   \
    case ZKIngameEffectKind::kind:                                                                           \
        return #kind;
        ZK_INGAME_EFFECT_KINDS(ZK_EFFECT_KIND_NAME_)
#undef ZK_EFFECT_KIND_NAME_
    case ZKIngameEffectKind::MaxCount:
        return "MaxCount";
    }
    return {};
}

ZKEffectClipTable::ZKEffectClipTable()
{
#define ZK_EFFECT_CLIP_ROW_(kind, length, eventTime, moveTime, sprite)                                       \
    m_clips[static_cast<int32_t>(ZKIngameEffectKind::kind)] =                                                \
        ZKEffectClip{length, eventTime, moveTime, sprite};
    ZK_EFFECT_CLIP_DEFAULTS(ZK_EFFECT_CLIP_ROW_)
#undef ZK_EFFECT_CLIP_ROW_
}

const ZKEffectClip& ZKEffectClipTable::Get(ZKIngameEffectKind kind) const
{
    // The array has one slot more than there are kinds. Index 142 keeps the default clip, with
    // length 0 and no event, and answers for whatever is not a kind; Set refuses such values, so
    // that slot stays as it was built.
    return ZKIsEffectKind(kind) ? m_clips[static_cast<int32_t>(kind)] : m_clips[ZKIngameEffectKindCount];
}

void ZKEffectClipTable::Set(ZKIngameEffectKind kind, const ZKEffectClip& clip)
{
    if (ZKIsEffectKind(kind))
        m_clips[static_cast<int32_t>(kind)] = clip;
}

const ZKEffectClipTable& ZKEffectClipTable::Defaults()
{
    // Built on the first call and shared by all callers afterwards.
    static const ZKEffectClipTable table;
    return table;
}
