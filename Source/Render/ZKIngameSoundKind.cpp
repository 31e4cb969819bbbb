/*
 * Generates both lookups from one macro list, so a row added there reaches the id and the name
 * without an edit here.
 */
#include "ZKIngameSoundKind.h"

uint32_t ZKIngameSoundTable::GetSoundID(ZKIngameSoundKind kind)
{
    switch (kind)
    {
#define ZK_INGAME_SOUND_ID_(name, number, id)                                                                \
    case ZKIngameSoundKind::name:                                                                            \
        return id;
        ZK_INGAME_SOUND_KINDS(ZK_INGAME_SOUND_ID_)
#undef ZK_INGAME_SOUND_ID_
    default:
        return 0;
    }
}

std::string_view ZKIngameSoundTable::GetName(ZKIngameSoundKind kind)
{
    switch (kind)
    {
// The name is turned into a string literal, so the returned view stays valid for the whole run.
#define ZK_INGAME_SOUND_NAME_(name, number, id)                                                              \
    case ZKIngameSoundKind::name:                                                                            \
        return #name;
        ZK_INGAME_SOUND_KINDS(ZK_INGAME_SOUND_NAME_)
#undef ZK_INGAME_SOUND_NAME_
    default:
        return {};
    }
}
