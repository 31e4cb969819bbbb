/*
 * Forwards text requests to the one store set through SetStore, which it does not own; without a
 * store, reads give the empty text and edits do nothing.
 */
#include "ZKTextLookup.h"

#include "ZKTextTableStore.h"

std::string ZKTextLookup::GetText(uint32_t id)
{
    if (id == 0 || !s_store)
        return {};
    const std::string& text = s_store->GetText(id);
    if (!text.empty())
        return text;
    // Reached only by an entry whose text is empty: id 7 gives "[EmptyString] 7".
    return ZKTextTableStore::EmptyText() + " " + std::to_string(id);
}

void ZKTextLookup::SetText(uint32_t id, std::string text)
{
    if (id != 0 && s_store)
        s_store->SetCurrentText(id, std::move(text));
}

uint32_t ZKTextLookup::AddText(std::string text)
{
    if (!s_store)
        return 0;
    auto id = s_store->NewUid();
    if (!id.ok())
        return 0;
    ZKTextEntry& entry = s_store->GetOrCreateEntry(*id);
    if (entry.Kind != ZKTextEntryKind::EditorTranslate)
        return 0;
    entry.SetText(std::move(text));
    return *id;
}

void ZKTextLookup::RemoveText(uint32_t id)
{
    if (s_store)
        s_store->RemoveText(id);
}
