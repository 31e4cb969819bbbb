/*
 * Tests a text byte by byte against ASCII ranges, with Check choosing the test by kind.
 */
#include "ZKStringCharsetCheck.h"

#include <algorithm>

namespace
{
bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
} // namespace

bool ZKStringCharsetCheck::Check(ZKCharsetKind kind, std::string_view text)
{
    if (text.empty())
        return false;
    switch (kind)
    {
    case ZKCharsetKind::OnlyNumber:
        return IsDigitsOnly(text);
    case ZKCharsetKind::NumberAlphabet:
        return IsAlphanumericOnly(text);
    }
    // Reached only for a value outside the listed kinds, as both cases return.
    return false;
}

bool ZKStringCharsetCheck::IsDigitsOnly(std::string_view text)
{
    // all_of is true for an empty range, so the separate test is what fails an empty text.
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool ZKStringCharsetCheck::IsAlphanumericOnly(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || IsAsciiLetter(c); });
}
