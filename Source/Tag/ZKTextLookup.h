#pragma once

#include <cstdint>
#include <string>

class ZKTextTableStore;

// The translated text of a text id in the current language. The data-table
// manager points it at the loaded root's string tables.
class ZKTextLookup final
{
public:
    static void SetStore(ZKTextTableStore* store) { s_store = store; }
    static ZKTextTableStore* GetStore() { return s_store; }

    // Id 0: the empty text. No store: the empty text. An id without entry:
    // "[EmptyString]"; an entry without a text in the current language:
    // "[EmptyString] <id>".
    static std::string GetText(uint32_t id);

    // Editor operations.
    static void SetText(uint32_t id, std::string text);
    static uint32_t AddText(std::string text); // 0 when no id can be given
    static void RemoveText(uint32_t id);

private:
    static inline ZKTextTableStore* s_store = nullptr;
};
