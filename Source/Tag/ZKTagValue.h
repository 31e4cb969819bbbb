#pragma once

#include <cstdint>
#include <string>
#include <variant>

// One plain value on its way between a member and a codec. The alternative is
// the member's storage type: enumerations travel as int32_t, text kinds as
// std::string. monostate means "no value".
using ZKTagValue =
    std::variant<std::monostate, int32_t, uint32_t, int64_t, uint64_t, float, double, bool, std::string>;
