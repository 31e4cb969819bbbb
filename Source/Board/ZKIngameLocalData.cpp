/*
 * Builds one entry for each kind in the list, loads them all, and forwards flag reads and writes
 * to them through typed lookups. Init has to run before the accessors: until then, and again after
 * SaveAndClear, the list is empty, so reads give false and writes do nothing. Entries share the
 * one preferences object, which must outlive this registry.
 */
#include "ZKIngameLocalData.h"

#include "ZKIngameExplainShownEntry.h"
#include "ZKIngameLocalFlag.h"
#include "ZKIngameSeedHistoryEntry.h"
#include "ZKIngameStageInfoEntry.h"

bool ZKIngameLocalData::Init()
{
    m_entries.clear();
    // The kinds are numbered 0 to 5 and MaxCount is 6, so counting reaches each of them; a number
    // without a case yields null and is skipped.
    for (int k = 0; k < static_cast<int>(ZKIngameLocalKind::MaxCount); ++k)
        if (auto e = CreateEntry(static_cast<ZKIngameLocalKind>(k)))
            m_entries.push_back(std::move(e));
    for (auto& e : m_entries)
        e->Load();
    return true;
}

void ZKIngameLocalData::SaveAndClear()
{
    for (auto& e : m_entries)
        e->Save();
    m_entries.clear();
}

void ZKIngameLocalData::ResetAll()
{
    for (auto& e : m_entries)
        e->Reset();
}

std::unique_ptr<ZKIngameLocalEntry> ZKIngameLocalData::CreateEntry(ZKIngameLocalKind kind) const
{
    switch (kind)
    {
#define ZK_INGAME_LOCAL_CREATE(name, number, entry, version)                                                 \
    case ZKIngameLocalKind::name:                                                                            \
        return std::make_unique<entry>(kind, version, m_prefs);
        // Expands to one case per kind; StageInfo, for example, returns a ZKIngameStageInfoEntry
        // with version "1. 0. 0. 5".
        ZK_INGAME_LOCAL_KINDS(ZK_INGAME_LOCAL_CREATE)
#undef ZK_INGAME_LOCAL_CREATE
    default:
        return nullptr;
    }
}

bool ZKIngameLocalData::GetFlag(ZKIngameLocalKind kind) const
{
    const auto* flag = GetEntry<ZKIngameLocalFlag>(kind);
    return flag && flag->GetValue();
}

void ZKIngameLocalData::SetFlag(ZKIngameLocalKind kind, bool value)
{
    // A kind whose entry is of another class is ignored. No Save is needed here, as SetValue
    // writes a change itself.
    if (auto* flag = GetEntry<ZKIngameLocalFlag>(kind))
        flag->SetValue(value);
}

bool ZKIngameLocalData::IsExplainShown(bool candy) const
{
    const auto* e = GetEntry<ZKIngameExplainShownEntry>(ZKIngameLocalKind::MakeSpecialBlock);
    return e && e->IsShown(candy);
}

void ZKIngameLocalData::SetExplainShown(bool candy, bool value)
{
    if (auto* e = GetEntry<ZKIngameExplainShownEntry>(ZKIngameLocalKind::MakeSpecialBlock))
        e->SetShown(candy, value);
}
