#pragma once

#include "ZKTagFieldKind.h"
#include "ZKTagValue.h"
#include "engine/Result.h"

#include <string>
#include <string_view>

class ZKTagFieldMeta;
class ZKTagEnumMeta;

// Texts to values and back, by field kind. Locale-independent throughout
// (std::from_chars / std::to_chars): "0.5" is one half on every machine.
class ZKTagValueConverter final
{
public:
    // Blanks around the text and a leading sign are allowed; the rest must be
    // the whole number. Bool is "True" or "False" in any letter case. Enum is a
    // member name (case significant) or a decimal number; an unknown name is an
    // error rather than a silent 0. Text kinds give the text itself.
    static engine::Result<ZKTagValue> ParseByKind(ZKTagFieldKind kind, std::string_view text,
                                                  const ZKTagEnumMeta* enumMeta = nullptr);
    static engine::Result<ZKTagValue> ParseByField(const ZKTagFieldMeta& field, std::string_view text);

    // The text form of a value: shortest round-trip numbers, "True"/"False",
    // an enumeration by member name (its number when no member has it).
    static std::string Format(const ZKTagValue& value, const ZKTagEnumMeta* enumMeta = nullptr);

    // The storage alternative a kind reads into (monostate for containers).
    static ZKTagValue DefaultOf(ZKTagFieldKind kind);
};
