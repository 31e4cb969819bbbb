#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the console does with a typed level before it enters a mode: nothing
// for an empty field, the number prompt for text that is not a whole number,
// the refusal for a level without a row or above the mode's bound.
struct ZKCheatLevelEntry
{
    enum class Verdict
    {
        Empty,
        NotNumber,
        Refused,
        Enter,
    };
    Verdict verdict = Verdict::Empty;
    int32_t level = 0;

    // hasRow: the mode's table holds a row of that level.
    static ZKCheatLevelEntry Check(std::string_view typed, int32_t bound,
                                   const std::function<bool(int32_t)>& hasRow);
    // A whole number as typed (spaces around it and a leading sign allowed);
    // none when it is not one or does not fit 32 bits.
    static std::optional<int32_t> ParseInt(std::string_view typed);
    // The same for an unsigned 32-bit number.
    static std::optional<uint32_t> ParseUInt(std::string_view typed);

    static constexpr const char* NumberPrompt = "숫자를 입력해 주세요";
    static constexpr const char* EnterRefusal = "입장 불가능한 Level입니다. {0}까지 입장가능합니다.";
    static constexpr const char* DownloadRefusal = "다운 불가능한 Level입니다. {0}까지 가능합니다.";
    // The refusal with the bound in it.
    static std::string RefusalText(const char* pattern, int32_t bound);
};
