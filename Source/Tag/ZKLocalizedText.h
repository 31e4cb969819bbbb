#pragma once

#include "ZKLanguage.h"
#include "ZKTextEntry.h"

#include <cstdint>
#include <map>
#include <string>

// The editor's entry: the text in every language.
class ZKLocalizedText final : public ZKTextEntry
{
public:
    explicit ZKLocalizedText(ZKLanguage language);

    uint32_t Uid = 0;
    ZKLanguage Language;

    void SetText(std::string text) override { Texts[Language] = std::move(text); }
    // The store's empty text when the language is missing.
    const std::string& GetText() const override;
    void Clear() override { Texts.clear(); }

    // Adds the empty text for a missing language.
    const std::string& GetTextOf(ZKLanguage language) { return Texts[language]; }
    void SetTextOf(ZKLanguage language, std::string text) { Texts[language] = std::move(text); }
    const std::string& GetDefaultText() const;
    int GetTextCount() const { return static_cast<int>(Texts.size()); }
    const std::map<ZKLanguage, std::string>& GetTexts() const { return Texts; }

private:
    std::map<ZKLanguage, std::string> Texts;
};
