#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small text helpers. Texts are UTF-8; lengths count characters (code points),
// so cutting a Korean player name never splits a character.
class ZKStringUtil final
{
public:
    // A text of at most `length` characters comes back unchanged; a longer one
    // is cut to its first `length` characters and the suffix is appended (the
    // suffix is not counted).
    static std::string Truncate(std::string_view text, size_t length, std::string_view suffix);

    // Cuts the prefix from the text when both are non-empty and the text starts
    // with it (byte comparison).
    static void RemovePrefix(std::string& text, std::string_view prefix);

    // The text from its first character that is neither '\r' nor '\n'.
    static std::string TrimLeadingLineBreaks(std::string_view text);
    // The number of '\n' in the leading run of '\r' and '\n'.
    static int CountLeadingLineBreaks(std::string_view text);

    // Characters that may appear in a displayed value such as "+10%" or "3x":
    // digits, space and % + , - / : ? k x (lower case only).
    static bool IsValueChar(char c);
    // False for an empty text; otherwise whether every character is a value character.
    static bool IsValueText(std::string_view text);

    // Number of characters (code points) of a UTF-8 text; a stray continuation
    // byte at the start counts as one character.
    static size_t CharacterCount(std::string_view text);
};
