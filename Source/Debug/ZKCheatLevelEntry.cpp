/*
 * Turns typed text into a number and a verdict, without showing or entering anything itself. Check
 * and the two public parsers share one strict template, so the same text is read by the same rules
 * wherever it is typed.
 */
#include "ZKCheatLevelEntry.h"

#include "ZKTextFormat.h"

#include <charconv>

namespace
{
std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks gives an empty view, which Parse rejects.
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

template <class T> std::optional<T> Parse(std::string_view typed)
{
    std::string_view s = Trim(typed);
    // from_chars does not accept a leading plus, so it is taken off first: "+7" reads as 7.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "12a" stops at the "a" and gives none. "99999999999" gives
    // none through the error code, as it does not fit.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}
} // namespace

std::optional<int32_t> ZKCheatLevelEntry::ParseInt(std::string_view typed)
{
    return Parse<int32_t>(typed);
}

std::optional<uint32_t> ZKCheatLevelEntry::ParseUInt(std::string_view typed)
{
    // from_chars would read "-1" as an unsigned wrap-around; a sign is never a reward id.
    if (Trim(typed).starts_with('-'))
        return std::nullopt;
    return Parse<uint32_t>(typed);
}

ZKCheatLevelEntry ZKCheatLevelEntry::Check(std::string_view typed, int32_t bound,
                                           const std::function<bool(int32_t)>& hasRow)
{
    // Only a field with no characters at all is Empty; one holding just spaces goes on and ends as
    // NotNumber.
    if (typed.empty())
        return {Verdict::Empty, 0};
    const auto level = ParseInt(typed);
    if (!level)
        return {Verdict::NotNumber, 0};
    // The range is tested before the table is asked, so hasRow sees only levels from 1 to the
    // bound. With a bound of 50, both 0 and 51 are refused. An empty hasRow refuses every level.
    if (*level < 1 || *level > bound || !hasRow || !hasRow(*level))
        return {Verdict::Refused, *level};
    return {Verdict::Enter, *level};
}

std::string ZKCheatLevelEntry::RefusalText(const char* pattern, int32_t bound)
{
    return ZKTextFormat::Format(pattern, bound);
}
