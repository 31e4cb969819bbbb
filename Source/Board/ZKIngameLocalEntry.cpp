/*
 * Turns a kind into the text key its entry is stored under, and writes the preferences out for the
 * derived entries.
 */
#include "ZKIngameLocalEntry.h"

#include "engine/Log.h"
#include "engine/Preferences.h"

ZKIngameLocalKind ZKIngameLocalFlagOfSlot(int slot)
{
    switch (slot)
    {
    case 1:
        return ZKIngameLocalKind::ItemExplain2;
    case 2:
        return ZKIngameLocalKind::ItemExplain3;
    default:
        return ZKIngameLocalKind::ItemExplain1;
    }
}

std::string_view ZKIngameLocalKindName(ZKIngameLocalKind kind)
{
    switch (kind)
    {
#define ZK_INGAME_LOCAL_NAME(name, number, entry, version)                                                   \
    case ZKIngameLocalKind::name:                                                                            \
        return #name;
        ZK_INGAME_LOCAL_KINDS(ZK_INGAME_LOCAL_NAME)
#undef ZK_INGAME_LOCAL_NAME
    default:
        return {};
    }
}

std::string ZKIngameLocalEntry::GetKey() const
{
    // StageInfo gives "IngameData_StageInfo_1. 0. 0. 5". Renaming a kind or changing its version
    // changes the key, so a value stored under the old one is no longer found.
    return std::string(Prefix) + "_" + std::string(ZKIngameLocalKindName(m_kind)) + "_" + m_version;
}

std::string ZKIngameLocalEntry::GetSubKey(std::string_view name) const
{
    return GetKey() + "_" + std::string(name);
}

void ZKIngameLocalEntry::Flush() const
{
    // A failed write is only logged; Save returns nothing, so callers carry on with the values in
    // memory.
    if (engine::Status s = m_prefs.Save(); !s.ok())
        engine::Log::Error("in-game local data: the stored preferences could not be written: " +
                           s.error().message);
}
