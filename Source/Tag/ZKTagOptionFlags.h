#pragma once

#include <cstdint>

// Option bits of a table's text form.
struct ZKTagOptionFlags final
{
    static constexpr uint32_t None = 0;
    static constexpr uint32_t OptionsGiven = 4;
    static constexpr uint32_t UseConvertPropString = 8;
    static constexpr uint32_t UseConvertValueString = 16;
};
