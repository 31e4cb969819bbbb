/*
 * Cuts, trims and counts text over raw bytes, finding character starts by skipping UTF-8
 * continuation bytes. Truncate and CharacterCount follow the same rule, so they agree on what one
 * character is; the encoding itself is not validated.
 */
#include "ZKStringUtil.h"

#include <algorithm>

namespace
{
bool IsContinuationByte(char c)
{
    // Continuation bytes have the form 10xxxxxx, so the top two bits decide.
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Byte offset where character number `count` starts (or the size).
size_t OffsetOfCharacter(std::string_view text, size_t count)
{
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (i > 0 && IsContinuationByte(text[i]))
            continue;
        // Tested before counting: for a three-byte character followed by "a", count 1 gives offset
        // 3.
        if (seen == count)
            return i;
        ++seen;
    }
    return text.size();
}

bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}
} // namespace

std::string ZKStringUtil::Truncate(std::string_view text, size_t length, std::string_view suffix)
{
    const size_t cut = OffsetOfCharacter(text, length);
    // The offset equals the size when the text has no more than length characters, so the suffix
    // follows only a real cut.
    if (cut >= text.size())
        return std::string(text);
    std::string out(text.substr(0, cut));
    out += suffix;
    return out;
}

void ZKStringUtil::RemovePrefix(std::string& text, std::string_view prefix)
{
    if (text.empty() || prefix.empty())
        return;
    if (std::string_view(text).starts_with(prefix))
        text.erase(0, prefix.size());
}

std::string ZKStringUtil::TrimLeadingLineBreaks(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsLineBreak(text[i]))
        ++i;
    return std::string(text.substr(i));
}

int ZKStringUtil::CountLeadingLineBreaks(std::string_view text)
{
    int count = 0;
    // A '\r' keeps the run going without being counted: "\r\n\r\nA" gives 2.
    for (size_t i = 0; i < text.size() && IsLineBreak(text[i]); ++i)
        if (text[i] == '\n')
            ++count;
    return count;
}

bool ZKStringUtil::IsValueChar(char c)
{
    if (c >= '0' && c <= '9')
        return true;
    switch (c)
    {
    case ' ':
    case '%':
    case '+':
    case ',':
    case '-':
    case '/':
    case ':':
    case '?':
    case 'k':
    case 'x':
        return true;
    default:
        return false;
    }
}

bool ZKStringUtil::IsValueText(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsValueChar);
}

size_t ZKStringUtil::CharacterCount(std::string_view text)
{
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (i == 0 || !IsContinuationByte(text[i]))
            ++count;
    return count;
}
