#include "ZKJsonText.h"

#include <nlohmann/json.hpp>

void ZKJsonText::AppendString(std::string& out, std::string_view text)
{
    const std::string quoted =
        nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    out.reserve(out.size() + quoted.size());
    // Walk escape by escape so an escaped backslash before a 'b' stays as it is.
    for (size_t i = 0; i < quoted.size(); ++i)
    {
        if (quoted[i] != '\\' || i + 1 == quoted.size())
        {
            out += quoted[i];
            continue;
        }
        const char next = quoted[++i];
        if (next == 'b')
            out += "\\u0008";
        else if (next == 'f')
            out += "\\u000c";
        else
        {
            out += '\\';
            out += next;
        }
    }
}
