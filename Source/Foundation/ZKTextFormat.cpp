/*
 * Expands a format in one left-to-right pass. Inserted argument texts are not scanned again, so
 * braces inside them stay literal.
 */
#include "ZKTextFormat.h"

std::string ZKTextFormat::Substitute(std::string_view format, const std::string* args, size_t count)
{
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size())
    {
        const char c = format[i];
        // Doubled braces are taken first, so "{{0}}" gives "{0}" and not an argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c)
        {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{')
        {
            const size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1)
            {
                size_t index = 0;
                const char* first = format.data() + i + 1;
                const char* last = format.data() + close;
                auto [end, ec] = std::from_chars(first, last, index);
                // The number must fill the braces: "{0:x}" or an index past the arguments falls
                // through and is copied as written.
                if (ec == std::errc() && end == last && index < count)
                {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}
