/*
 * Parses a whole text as a decimal int32: blanks and one plus sign are stripped, then from_chars
 * must consume everything left.
 */
#include "ZKStringArgUtil.h"

#include <charconv>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
} // namespace

engine::Result<int32_t> ZKStringArgUtil::ParseIntOrZero(std::string_view text)
{
    if (text.empty())
        return 0;
    std::string_view s = text;
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    // from_chars takes '-' but not '+'; "+-5" must stay an error.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-')
        s.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range)
        return engine::MakeError("integer out of range: \"" + std::string(text) + "\"");
    // The end check rejects trailing text such as "12a". A text of blanks only is an error here,
    // while an empty one has already returned 0.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty())
        return engine::MakeError("not an integer: \"" + std::string(text) + "\"");
    return value;
}
