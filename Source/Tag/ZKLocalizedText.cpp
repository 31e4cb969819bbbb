/*
 * Looks texts up in the per-language map without adding entries and falls back to the store's
 * empty text, so the getters still have a text to refer to after Clear.
 */
#include "ZKLocalizedText.h"

#include "ZKTextTableStore.h"

ZKLocalizedText::ZKLocalizedText(ZKLanguage language)
    : ZKTextEntry(ZKTextEntryKind::EditorTranslate), Language(language)
{
    // Seeds every language, so GetTextCount is 17 from the start.
    for (int i = 0; i < ZKLanguageCount; ++i)
        Texts.emplace(static_cast<ZKLanguage>(i), std::string());
}

const std::string& ZKLocalizedText::GetText() const
{
    auto it = Texts.find(Language);
    return it == Texts.end() ? ZKTextTableStore::EmptyText() : it->second;
}

const std::string& ZKLocalizedText::GetDefaultText() const
{
    auto it = Texts.find(ZKTextTableStore::DefaultLanguage);
    return it == Texts.end() ? ZKTextTableStore::EmptyText() : it->second;
}
