/*
 * Asks the registered source for the stage entry on each call, so no pointer to it is held between
 * calls. With no source, no data or no entry, saving returns false and loading returns nothing.
 */
#include "ZKLastStageStore.h"

#include "ZKIngameLocalData.h"

#include <utility>

void ZKLastStageStore::SetSource(Source source)
{
    s_source = std::move(source);
}

ZKIngameStageInfoEntry* ZKLastStageStore::Entry()
{
    ZKIngameLocalData* data = s_source ? s_source() : nullptr;
    return data ? data->GetEntry<ZKIngameStageInfoEntry>(ZKIngameLocalKind::StageInfo) : nullptr;
}

bool ZKLastStageStore::Save(int32_t fieldType, int32_t fieldLevel, std::vector<uint8_t> bytes)
{
    ZKIngameStageInfoEntry* entry = Entry();
    if (!entry)
        return false;
    entry->SetStageInfo(fieldType, fieldLevel, std::move(bytes));
    entry->Save();
    return true;
}

void ZKLastStageStore::Clear()
{
    // Empty command bytes mean that no play is kept, the same test Load makes, so such an entry is
    // left untouched.
    if (ZKIngameStageInfoEntry* entry = Entry(); entry && !entry->GetData().ExecuteCommandBytes.empty())
        entry->Reset();
}

std::optional<ZKIngameStageInfoData> ZKLastStageStore::Load()
{
    const ZKIngameStageInfoEntry* entry = Entry();
    if (!entry || entry->GetData().ExecuteCommandBytes.empty())
        return std::nullopt;
    return entry->GetData();
}
