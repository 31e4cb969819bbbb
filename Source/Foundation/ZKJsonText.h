#pragma once

#include <string>
#include <string_view>

// JSON string text as the game's own lines and reports have always written
// it: control bytes as \u00XX (backspace and form feed too, not \b and \f),
// and bytes that are not UTF-8 as U+FFFD so the text stays JSON.
struct ZKJsonText final
{
    static void AppendString(std::string& out, std::string_view text);
};
