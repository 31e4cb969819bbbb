#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A popup's words by text id. An id the tables do not hold (or hold without
// words in any language the player reads) is logged once and shows the
// fallback, never the id or an empty box.
namespace ZKPopupText
{
std::string Get(uint32_t textId, std::string_view fallback);
// "{0}" (and "{1}") in the text replaced by the values.
std::string Format(std::string text, std::string_view first, std::string_view second = {});
} // namespace ZKPopupText
