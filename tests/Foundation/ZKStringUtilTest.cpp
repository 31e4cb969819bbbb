/*
 * Checks the text helpers against tables of inputs and expected results, from cutting and trimming
 * to parsing and placeholder formatting. The helpers are called as plain static functions with no
 * set-up, so the tests share no state and can run in any order. The rows define the edge
 * behaviour, above all what happens to empty, malformed or out-of-range text.
 */
#include "ZKStringUtil.h"
#include "ZKStringArgUtil.h"
#include "ZKStringCharsetCheck.h"
#include "ZKTextFormat.h"

#include <gtest/gtest.h>

#include <climits>

TEST(ZKStringUtil, Truncate)
{
    struct Case
    {
        const char* text;
        size_t length;
        const char* out;
    };
    // The length counts characters, and the suffix comes on top of it, only when something was
    // cut: "abcd" at 4 stays whole, "abc" at 0 leaves just the suffix. In the last row a four-byte
    // sequence counts as one character, so a limit of 2 drops only the "b".
    const Case cases[] = {
        {"abcdef", 4, "abcd..."},
        {"abcd", 4, "abcd"},
        {"", 4, ""},
        {"abc", 0, "..."},
        // Korean names are cut by character, never inside one.
        {"\xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99", 2, "\xED\x99\x8D\xEA\xB8\xB8..."},
        {"\xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99", 3, "\xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99"},
        {"a\xF0\x9F\x98\x80"
         "b",
         2, "a\xF0\x9F\x98\x80..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKStringUtil::Truncate(c.text, c.length, "..."), c.out) << c.text << " " << c.length;
    // The literal is split because a hex escape swallows every hex digit after it, and "a" is one.
    // Three bytes plus one make 2 characters.
    EXPECT_EQ(ZKStringUtil::CharacterCount("\xED\x99\x8D"
                                           "a"),
              2u);
}

TEST(ZKStringUtil, LineBreaks)
{
    struct Case
    {
        const char* text;
        const char* trimmed;
        int count;
    };
    // The count goes by line feeds: "\r\n" is one break, and the extra "\r" in "\r\r\n" is trimmed
    // but adds nothing. Breaks after the first other character stay.
    const Case cases[] = {
        {"\r\nA", "A", 1}, {"\n\n", "", 2}, {"", "", 0}, {"A\n", "A\n", 0}, {"\r\r\nB\n", "B\n", 1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ZKStringUtil::TrimLeadingLineBreaks(c.text), c.trimmed);
        EXPECT_EQ(ZKStringUtil::CountLeadingLineBreaks(c.text), c.count);
    }
}

TEST(ZKStringUtil, RemovePrefix)
{
    struct Case
    {
        const char* text;
        const char* prefix;
        const char* out;
    };
    // Matching is case-sensitive, and a text shorter than the prefix is left as it is.
    const Case cases[] = {
        {"ui_icon", "ui_", "icon"}, {"ui_icon", "UI_", "ui_icon"}, {"ui", "ui_", "ui"}, {"", "x", ""},
        {"abc", "", "abc"},
    };
    for (const auto& c : cases)
    {
        std::string text = c.text;
        ZKStringUtil::RemovePrefix(text, c.prefix);
        EXPECT_EQ(text, c.out);
    }
}

TEST(ZKStringUtil, ValueText)
{
    struct Case
    {
        const char* text;
        bool value;
    };
    // Lower-case "x" and "k" pass while their capitals fail. Comma, colon and slash pass, but a
    // decimal point does not, and neither does empty text.
    const Case cases[] = {
        {"+10%", true}, {"3x", true},  {"1,000 / 2:30 ?", true}, {"5k", true}, {"-3", true},
        {"3X", false},  {"5K", false}, {"1.5", false},           {"", false},  {"a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKStringUtil::IsValueText(c.text), c.value) << c.text;
}

TEST(ZKStringCharsetCheck, Kinds)
{
    struct Case
    {
        ZKCharsetKind kind;
        const char* text;
        bool ok;
    };
    // Empty text fails for both kinds, and so does a kind outside the enum, even with digits.
    const Case cases[] = {
        {ZKCharsetKind::OnlyNumber, "0123", true},      {ZKCharsetKind::OnlyNumber, "12a", false},
        {ZKCharsetKind::OnlyNumber, "", false},         {ZKCharsetKind::NumberAlphabet, "abcXYZ09", true},
        {ZKCharsetKind::NumberAlphabet, "ab c", false}, {ZKCharsetKind::NumberAlphabet, "caf\xC3\xA9", false},
        {ZKCharsetKind::NumberAlphabet, "", false},     {static_cast<ZKCharsetKind>(7), "123", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKStringCharsetCheck::Check(c.kind, c.text), c.ok) << c.text;
}

TEST(ZKStringArgUtil, JoinArgs)
{
    EXPECT_EQ(ZKStringArgUtil::JoinArgs(), "");
    // Each argument brings its own leading space, so a non-empty result starts with one.
    EXPECT_EQ(ZKStringArgUtil::JoinArgs("a", std::string("b"), 'c'), " a b c");
    EXPECT_EQ(ZKStringArgUtil::JoinArgs(-7, 1.5f, true, 0.1), " -7 1.5 True 0.1");
}

TEST(ZKStringArgUtil, ParseIntOrZero)
{
    struct Case
    {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Empty text is a success with value 0, yet a lone space is an error, although spaces around
    // digits are accepted. One above INT32_MAX is an error and does not wrap.
    const Case cases[] = {
        {"", true, 0},
        {"42", true, 42},
        {"-17", true, -17},
        {"+5", true, 5},
        {" 12 ", true, 12},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"12a", false, 0},
        {"1.5", false, 0},
        {"1,000", false, 0},
        {"+", false, 0},
        {"+-5", false, 0},
        {" ", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& c : cases)
    {
        auto r = ZKStringArgUtil::ParseIntOrZero(c.text);
        // Stops the test on a mismatch, so the value is never read from a failed result.
        ASSERT_EQ(r.ok(), c.ok) << '"' << c.text << '"';
        if (c.ok)
            EXPECT_EQ(*r, c.value) << c.text;
        else
            EXPECT_NE(r.error().message.find(c.text), std::string::npos);
    }
}

TEST(ZKTextFormat, Placeholders)
{
    struct Case
    {
        const char* format;
        const char* out;
    };
    // The arguments are 3 and "x", so index 2 has none and its placeholder stays as written.
    // Doubled braces give single ones.
    const Case cases[] = {
        {"{0} of {1}", "3 of x"}, {"{1}{0}{1}", "x3x"}, {"{{0}} {0}", "{0} 3"},
        {"{2} {", "{2} {"},       {"{a}{}", "{a}{}"},   {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKTextFormat::Format(c.format, 3, "x"), c.out) << c.format;
    EXPECT_EQ(ZKTextFormat::Format("{0}"), "{0}");
}
