#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

// Outside text as JSON, refused (discarded) when it nests deeper than the
// bound: the parser would otherwise build every level before failing.
inline nlohmann::json ZKParseBoundedJson(std::string_view text, int maxDepth = 32)
{
    const nlohmann::json::parser_callback_t bound = [maxDepth](int depth, nlohmann::json::parse_event_t,
                                                               nlohmann::json&)
    {
        if (depth > maxDepth)
            throw nlohmann::json::out_of_range::create(406, "nested too deeply", nullptr);
        return true;
    };
    try
    {
        return nlohmann::json::parse(text.begin(), text.end(), bound, true);
    }
    catch (const nlohmann::json::exception&)
    {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}
