#pragma once

#include "ZKIngameLocalKindList.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{
class Preferences;
}

enum class ZKIngameLocalKind : int32_t
{
#define ZK_INGAME_LOCAL_ENUM(name, number, entry, version) name = number,
    ZK_INGAME_LOCAL_KINDS(ZK_INGAME_LOCAL_ENUM)
#undef ZK_INGAME_LOCAL_ENUM
        MaxCount = 6,
};

// The kind's member name, the text form its keys use; "" for none.
std::string_view ZKIngameLocalKindName(ZKIngameLocalKind kind);
// The "seen" flag of a consume item's explanation by the item's slot on the
// item bar: slots past the third share the first one's.
ZKIngameLocalKind ZKIngameLocalFlagOfSlot(int slot);

// One stored-preference entry: its key, and how it loads, saves and resets.
class ZKIngameLocalEntry
{
public:
    static constexpr std::string_view Prefix = "IngameData";

    ZKIngameLocalEntry(ZKIngameLocalKind kind, std::string_view version, engine::Preferences& prefs)
        : m_kind(kind), m_version(version), m_prefs(prefs)
    {
    }
    virtual ~ZKIngameLocalEntry() = default;
    ZKIngameLocalEntry(const ZKIngameLocalEntry&) = delete;
    ZKIngameLocalEntry& operator=(const ZKIngameLocalEntry&) = delete;

    virtual void Load() = 0;
    virtual void Save() = 0;
    // Back to the defaults, then saved.
    virtual void Reset() = 0;

    ZKIngameLocalKind GetKind() const { return m_kind; }
    const std::string& GetVersion() const { return m_version; }
    // "IngameData_<kind>_<version>", and with "_<name>" for a sub key.
    std::string GetKey() const;
    std::string GetSubKey(std::string_view name) const;

protected:
    engine::Preferences& Prefs() const { return m_prefs; }
    // Writes the stored preferences out; a failure is logged once.
    void Flush() const;

private:
    ZKIngameLocalKind m_kind;
    std::string m_version;
    engine::Preferences& m_prefs;
};
