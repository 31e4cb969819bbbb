#pragma once

#include "ZKTextEntry.h"

#include <string>
#include <utility>

// The game's entry: only the current language's text. Empty until set.
class ZKSingleText final : public ZKTextEntry
{
public:
    ZKSingleText() : ZKTextEntry(ZKTextEntryKind::Single) {}

    void SetText(std::string text) override { m_text = std::move(text); }
    const std::string& GetText() const override { return m_text; }
    void Clear() override { m_text.clear(); }

private:
    std::string m_text;
};
