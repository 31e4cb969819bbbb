/*
 * Get turns a text id into words, falling back to the caller's own text, and Format puts values
 * into the result.
 */
#include "ZKPopupText.h"

#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"

#include "engine/Log.h"

#include <mutex>
#include <set>

namespace
{
bool IsMissing(const std::string& text)
{
    // Text that merely begins with the store's empty marker counts as missing too.
    return text.empty() || text.starts_with(ZKTextTableStore::EmptyText());
}

void ReplaceAll(std::string& text, std::string_view key, std::string_view value)
{
    // The search resumes behind the inserted value, so a value holding the key itself cannot loop
    // forever.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}
} // namespace

std::string ZKPopupText::Get(uint32_t textId, std::string_view fallback)
{
    std::string text = ZKTextLookup::GetText(textId);
    if (!IsMissing(text))
        return text;
    static std::mutex mutex;
    static std::set<uint32_t> logged;
    {
        std::lock_guard lock(mutex);
        // insert reports true only for an id's first miss, which keeps repeats out of the log.
        if (logged.insert(textId).second)
            engine::Log::Warning("popup text " + std::to_string(textId) + " is missing; showing \"" +
                                 std::string(fallback) + "\"");
    }
    return std::string(fallback);
}

std::string ZKPopupText::Format(std::string text, std::string_view first, std::string_view second)
{
    // With one value given, second is empty and any "{1}" is removed.
    ReplaceAll(text, "{0}", first);
    ReplaceAll(text, "{1}", second);
    return text;
}
