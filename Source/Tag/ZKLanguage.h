/*
 * Expands a single X-macro list into the enum, the name lookup and its reverse, so a language
 * added to the list reaches them without further edits. Max_Count alone is written by hand and
 * must stay one above the highest number. The numbers run from 0 without gaps, which lets a plain
 * range check and a counting loop cover the languages.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The languages of the translated texts. The numbers are stored in the
// string-table files.
#define ZK_LANGUAGES(X)                                                                                      \
    X(KOR, 0)                                                                                                \
    X(ENG, 1)                                                                                                \
    X(JPN, 2)                                                                                                \
    X(ZH_HANS, 3)                                                                                            \
    X(ZH_HANT, 4)                                                                                            \
    X(DE, 5)                                                                                                 \
    X(IT, 6)                                                                                                 \
    X(ES, 7)                                                                                                 \
    X(FR, 8)                                                                                                 \
    X(ID, 9)                                                                                                 \
    X(PT_BR, 10)                                                                                             \
    X(VI, 11)                                                                                                \
    X(TR, 12)                                                                                                \
    X(TH, 13)                                                                                                \
    X(RU, 14)                                                                                                \
    X(HI, 15)                                                                                                \
    X(PHI, 16)

// The underlying type is fixed at int32_t, so casting a stored 32-bit number is well defined even
// when it names no language.
enum class ZKLanguage : int32_t
{
#define ZK_LANGUAGE_MEMBER_(name, value) name = value,
    ZK_LANGUAGES(ZK_LANGUAGE_MEMBER_)
#undef ZK_LANGUAGE_MEMBER_
        Max_Count = 17,
};

// Follows the hand-written Max_Count. A new entry numbered 17 without raising Max_Count would give
// the switch in ZKLanguageName two equal cases, which does not compile.
constexpr int ZKLanguageCount = static_cast<int>(ZKLanguage::Max_Count);

constexpr std::string_view ZKLanguageName(ZKLanguage language)
{
    switch (language)
    {
#define ZK_LANGUAGE_NAME_(name, value)                                                                       \
    case ZKLanguage::name:                                                                                   \
        return #name;
        ZK_LANGUAGES(ZK_LANGUAGE_NAME_)
#undef ZK_LANGUAGE_NAME_
    case ZKLanguage::Max_Count:
        break;
    }
    // Reached for Max_Count and for numbers cast from outside the list; the empty view stands for
    // no name.
    return {};
}

// The match is exact and case-sensitive: "ENG" gives ENG, while "eng" gives nullopt, and so does
// "Max_Count", which is not in the list.
constexpr std::optional<ZKLanguage> ZKLanguageFromName(std::string_view name)
{
#define ZK_LANGUAGE_FIND_(n, value)                                                                          \
    if (name == #n)                                                                                          \
        return ZKLanguage::n;
    ZK_LANGUAGES(ZK_LANGUAGE_FIND_)
#undef ZK_LANGUAGE_FIND_
    return std::nullopt;
}

// Takes the raw number so that it can be checked before a cast: 0 to 16 pass, -1 and 17 do not.
constexpr bool ZKLanguageIsValid(int32_t value)
{
    return value >= 0 && value < ZKLanguageCount;
}
